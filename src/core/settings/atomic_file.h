#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace brelvan::settings {

// What tells one version of a file from another: which file it is (so that a file replaced
// by a rename counts as new), its size and when it was last modified.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    friend bool operator==(const FileStamp& a, const FileStamp& b);
};

// The stamp of the plain file at `path` (links followed). Nothing when there is none; `error`
// then says why: empty for a missing file, "is a directory" or "not a plain file" for
// something that is not a file.
std::optional<FileStamp> stampOf(const std::filesystem::path& path, std::error_code& error);

// Reads a whole plain file as bytes; nothing when it is missing, not a plain file or
// unreadable (`error` as for stampOf). `stamp`, when given, receives the stamp of exactly
// the version that was read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::error_code& error,
                                         FileStamp* stamp = nullptr);

// Whether a write through a symbolic link may replace the file the link leads to when that
// file lies outside the link's own folder, given what the file holds. A missing or unreadable
// file outside is never written.
using OutsideLinkTargetCheck = std::function<bool(std::string_view contents)>;

// Replaces `path` with `contents` so that the file on disk is either the old one or the new
// one, never a mix: a temporary file beside the target is written, flushed to disk and then
// renamed over the target. A symbolic link stays and the file it leads to is written when that
// file lies in the link's own folder (or below it); one outside is written only when
// `mayReplaceOutside` accepts it, so that a link cannot turn a save into damage to some other
// file of the user's or the system's. A read-only target (no write permission) is left alone.
// Returns false when nothing was changed; `error` then says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::error_code& error,
                         const OutsideLinkTargetCheck& mayReplaceOutside = {});

// Whether `name` is one of the writer's temporary files: ".brelvan-unsaved-" and six letters
// or digits, a prefix no user gives a file.
bool isTemporaryFileName(std::string_view name);

// Removes the temporary files that writes cut short (by a kill or a power cut) left in
// `folder`, and returns how many. Files of an earlier naming ("." + the target's name + "."
// and six characters) are removed only when they are unmistakably the writer's: the target is
// a file beside them that matches one of `ownFiles` (the program's files there, as patterns
// such as "*.KVS"), and the six characters mix upper case, lower case and digits, as no word
// does. Only while no other copy of the program writes there.
int removeStaleTemporaryFiles(const std::filesystem::path& folder,
                              std::span<const std::string_view> ownFiles);

} // namespace brelvan::settings
