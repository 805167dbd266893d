#pragma once

#include "core/settings/store_problems.h"

#include <QString>

#include <functional>

namespace brelvan::app {

class UserPrompts;

// The plain words that tell the user which settings file failed, why, and what it means.
QString storeProblemText(const settings::StoreProblem& problem);

// Shows settings-file problems in a message box; the program goes on.
class StoreProblemReporter {
public:
    StoreProblemReporter(UserPrompts& prompts, std::function<void()> closeSplash);

    void operator()(const settings::StoreProblem& problem);

private:
    UserPrompts& prompts_;
    std::function<void()> closeSplash_;
};

} // namespace brelvan::app
