#include "fault_recorder.h"

namespace brelvan::test {

FaultRecorder::FaultRecorder()
    : previous_(
          setFaultHandler([this](const FaultReport& report) { reports_.push_back(report); })) {}

FaultRecorder::~FaultRecorder() {
    setFaultHandler(previous_);
}

std::vector<std::string> FaultRecorder::tags() const {
    std::vector<std::string> result;
    for (const auto& report : reports_) {
        result.push_back(report.tag);
    }
    return result;
}

} // namespace brelvan::test
