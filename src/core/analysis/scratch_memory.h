#pragma once

#include <memory>
#include <memory_resource>

namespace brelvan::analysis {

// Memory that an analysis works in, kept from one analysis to the next. Touching fresh pages
// costs more than the analysis's arithmetic on some machines, so the tables of each up card
// reuse the pages of those before them. Each loan serves one thread at a time.
class ScratchMemory {
public:
    ScratchMemory();
    ~ScratchMemory();
    ScratchMemory(const ScratchMemory&) = delete;
    ScratchMemory& operator=(const ScratchMemory&) = delete;

    std::pmr::memory_resource* memory() const { return memory_.get(); }

private:
    std::unique_ptr<std::pmr::unsynchronized_pool_resource> memory_;
};

} // namespace brelvan::analysis
