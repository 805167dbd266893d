#pragma once

#include "core/settings/store_problems.h"

#include <vector>

namespace brelvan::test {

// Collects every settings-file problem reported while it lives, instead of showing it; each
// recorder starts a new run, so every file may be reported once again.
class StoreProblemRecorder {
public:
    StoreProblemRecorder()
        : previous_(settings::setStoreProblemHandler(
              [this](const settings::StoreProblem& problem) { problems_.push_back(problem); })) {}
    ~StoreProblemRecorder() { settings::setStoreProblemHandler(previous_); }
    StoreProblemRecorder(const StoreProblemRecorder&) = delete;
    StoreProblemRecorder& operator=(const StoreProblemRecorder&) = delete;

    const std::vector<settings::StoreProblem>& problems() const { return problems_; }

private:
    std::vector<settings::StoreProblem> problems_;
    settings::StoreProblemHandler previous_;
};

} // namespace brelvan::test
