#include "core/analysis/scratch_memory.h"

#include <mutex>
#include <vector>

namespace brelvan::analysis {

namespace {

// Pools that no loan holds: at most one for each thread that ever analysed at once.
std::mutex shelfLock;
std::vector<std::unique_ptr<std::pmr::unsynchronized_pool_resource>>& shelf() {
    static std::vector<std::unique_ptr<std::pmr::unsynchronized_pool_resource>> pools;
    return pools;
}

} // namespace

ScratchMemory::ScratchMemory() {
    {
        std::lock_guard lock(shelfLock);
        if (!shelf().empty()) {
            memory_ = std::move(shelf().back());
            shelf().pop_back();
        }
    }
    if (!memory_) {
        // Large enough pools for the dealer's table of a whole up card.
        std::pmr::pool_options options;
        options.largest_required_pool_block = 8 << 20;
        memory_ = std::make_unique<std::pmr::unsynchronized_pool_resource>(options);
    }
}

ScratchMemory::~ScratchMemory() {
    std::lock_guard lock(shelfLock);
    shelf().push_back(std::move(memory_));
}

} // namespace brelvan::analysis
