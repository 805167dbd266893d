#include "core/settings/store_problems.h"

#include <iostream>
#include <map>
#include <set>
#include <utility>

namespace brelvan::settings {

namespace {

const char* kindText(StoreProblem::Kind kind) {
    switch (kind) {
    case StoreProblem::Kind::Unreadable:
        return "Unreadable: ";
    case StoreProblem::Kind::NotSaved:
        return "Not saved: ";
    case StoreProblem::Kind::BadContents:
        break;
    }
    return "Cannot use: ";
}

void reportToStandardError(const StoreProblem& problem) {
    std::cerr << kindText(problem.kind) << problem.file.string() << ": " << problem.reason << '\n';
}

struct Reporting {
    StoreProblemHandler handler = reportToStandardError;
    std::map<std::filesystem::path, std::set<StoreProblem::Kind>> reported;
};

// A file is told of once for its reading and saving, and once for what it holds; a file that
// could not be read has nothing in it to tell of.
bool alreadyTold(const std::set<StoreProblem::Kind>& told, StoreProblem::Kind kind) {
    using Kind = StoreProblem::Kind;
    if (kind == Kind::BadContents) {
        return told.contains(Kind::BadContents) || told.contains(Kind::Unreadable);
    }
    return told.contains(Kind::Unreadable) || told.contains(Kind::NotSaved);
}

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
    std::set<StoreProblem::Kind>& told = state.reported[problem.file.lexically_normal()];
    if (!alreadyTold(told, problem.kind)) {
        told.insert(problem.kind);
        state.handler(problem);
    }
}

} // namespace brelvan::settings
