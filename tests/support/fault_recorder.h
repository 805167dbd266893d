#pragma once

#include "core/shell/fault.h"

#include <string>
#include <vector>

namespace brelvan::test {

// Collects every fault reported while it lives, instead of showing it.
class FaultRecorder {
public:
    FaultRecorder();
    ~FaultRecorder();
    FaultRecorder(const FaultRecorder&) = delete;
    FaultRecorder& operator=(const FaultRecorder&) = delete;

    const std::vector<FaultReport>& reports() const { return reports_; }
    std::vector<std::string> tags() const;
    void clear() { reports_.clear(); }

private:
    std::vector<FaultReport> reports_;
    FaultHandler previous_;
};

} // namespace brelvan::test
