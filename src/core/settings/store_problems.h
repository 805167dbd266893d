#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace brelvan::settings {

// A settings file the program cannot use as it should: one that cannot be read (a folder in
// its place, no permission), a change that could not be saved (read-only file or folder,
// full disk), or a file read whole that holds what the program cannot use (values out of
// range or of the wrong kind, nothing the program looks for, files it names that are gone).
// The user is told in plain words; the program goes on with what it has.
struct StoreProblem {
    enum class Kind { Unreadable, NotSaved, BadContents };

    std::filesystem::path file;
    Kind kind = Kind::Unreadable;
    // Unreadable, NotSaved: the system's own words ("Permission denied", "Is a directory").
    // BadContents: one line per thing that is wrong, each with what is used instead.
    std::string reason;
};

using StoreProblemHandler = std::function<void(const StoreProblem&)>;

// Installs the routine that tells the user (the window does this at start-up) and starts a
// new run: each file is reported again once. Returns the previous routine.
StoreProblemHandler setStoreProblemHandler(StoreProblemHandler handler);

// Hands the problem to the routine, at most once per file per run: a file that cannot be
// read cannot be saved either, and one message says enough; what a file holds is told once
// however often it is read (and not at all for a file that could not be read).
void reportStoreProblem(const StoreProblem& problem);

} // namespace brelvan::settings
