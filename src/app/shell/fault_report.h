#pragma once

#include "core/shell/fault.h"

#include <QString>

#include <functional>

namespace brelvan::app {

class UserPrompts;

// The part of a fault report that goes to the clipboard: the fault, the version, the
// procedure and where to send it.
QString faultReportText(const FaultReport& report);

// Shows fault reports to the user and copies them to the clipboard.
class FaultReporter {
public:
    struct Actions {
        std::function<void()> closeSplash;
        // The guide's component is gone: release it and close the program normally.
        std::function<void()> shutDownForLostGuide;
    };

    FaultReporter(UserPrompts& prompts, Actions actions);

    void operator()(const FaultReport& report);

    static bool isGuideConnectionLost(std::int32_t faultNumber);

private:
    UserPrompts& prompts_;
    Actions actions_;
};

} // namespace brelvan::app
