#include "core/settings/store_problems.h"

#include <iostream>
#include <set>
#include <utility>

namespace brelvan::settings {

namespace {

void reportToStandardError(const StoreProblem& problem) {
    std::cerr << (problem.kind == StoreProblem::Kind::NotSaved ? "Not saved: " : "Unreadable: ")
              << problem.file.string() << ": " << problem.reason << '\n';
}

struct Reporting {
    StoreProblemHandler handler = reportToStandardError;
    std::set<std::filesystem::path> reported;
};

Reporting& reporting() {
    static Reporting state;
    return state;
}

} // namespace

StoreProblemHandler setStoreProblemHandler(StoreProblemHandler handler) {
    Reporting& state = reporting();
    state.reported.clear();
    if (!handler) {
        handler = reportToStandardError;
    }
    return std::exchange(state.handler, std::move(handler));
}

void reportStoreProblem(const StoreProblem& problem) {
    Reporting& state = reporting();
    if (state.reported.insert(problem.file.lexically_normal()).second) {
        state.handler(problem);
    }
}

} // namespace brelvan::settings
