#include "core/settings/atomic_file.h"

#include "core/settings/file_ops.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelvan::settings {

namespace fs = std::filesystem;

namespace {

// How the writer's temporary files start, and the length of the unique part mkstemp puts at
// their end.
constexpr std::string_view TemporaryPrefix = ".brelvan-unsaved-";
constexpr std::size_t UniqueSuffixLength = 6;
// Links deeper than this are taken for a loop, as the system itself does.
constexpr int MaxLinkHops = 40;

enum class FileRefusal { NotAPlainFile = 1, LinkLeavesFolder };

class FileRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "brelvan.file"; }
    std::string message(int code) const override {
        return static_cast<FileRefusal>(code) == FileRefusal::LinkLeavesFolder
                   ? "Links to a file outside the data folder"
                   : "Not a plain file";
    }
};

std::error_code refusal(FileRefusal why) {
    static const FileRefusalCategory Category;
    return {static_cast<int>(why), Category};
}

std::error_code lastSystemError() {
    return {errno, std::generic_category()};
}

// A folder, a device or a pipe in the place of a settings file is read as no file at all; the
// error tells the user which it is.
std::error_code kindError(mode_t mode) {
    if (S_ISDIR(mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    return S_ISREG(mode) ? std::error_code() : refusal(FileRefusal::NotAPlainFile);
}

FileStamp stampFrom(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A file without write permission counts as read-only, also for a user (root) whom the
// system would let write it anyway.
bool isReadOnly(const struct stat& info, const fs::path& path) {
    return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a write replaces: the end of a chain of symbolic links, so that the link the user
// made stays and the file it names receives the change.
fs::path writeTarget(const fs::path& path, std::error_code& error) {
    fs::path current = path;
    for (int hops = 0; hops < MaxLinkHops; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return {};
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

// Whether `file` (a link's end) lies in `folder` or below it, both with every link resolved.
bool liesIn(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    const fs::path base = fs::weakly_canonical(folder, error);
    const fs::path resolved = error ? fs::path() : fs::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    const fs::path relative = resolved.lexically_relative(base);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

bool mayWriteThroughLink(const fs::path& link, const fs::path& target,
                         const OutsideLinkTargetCheck& mayReplaceOutside) {
    if (liesIn(link.has_parent_path() ? link.parent_path() : fs::path("."), target)) {
        return true;
    }
    if (!mayReplaceOutside) {
        return false;
    }
    const auto contents = readWholeFile(target);
    return contents && mayReplaceOutside(*contents);
}

bool replaceWith(const fs::path& path, std::string_view contents, std::error_code& error) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if ((error = kindError(info.st_mode))) {
            return false;
        }
        if (isReadOnly(info, path)) {
            error = std::make_error_code(std::errc::permission_denied);
            return false;
        }
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        error = lastSystemError();
        return false;
    }

    const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (directory / (std::string(TemporaryPrefix) + "XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = lastSystemError();
        return false;
    }
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
    if (!written) {
        error = lastSystemError();
    }
    const bool closed = ::close(fd) == 0;
    if (written && !closed) {
        error = lastSystemError();
    }
    if (!written || !closed || ::rename(pattern.c_str(), path.c_str()) != 0) {
        if (!error) {
            error = lastSystemError();
        }
        ::unlink(pattern.c_str());
        return false;
    }
    syncDirectory(directory);
    return true;
}

} // namespace

bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

std::optional<FileStamp> stampOf(const fs::path& path, std::error_code& error) {
    error.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            error = lastSystemError();
        }
        return std::nullopt;
    }
    if ((error = kindError(info.st_mode))) {
        return std::nullopt;
    }
    return stampFrom(info);
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::error_code ignored;
    return readWholeFile(path, ignored);
}

std::optional<std::string> readWholeFile(const fs::path& path, std::error_code& error,
                                         FileStamp* stamp) {
    error.clear();
    // Not blocking, so that a pipe in the file's place cannot hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) {
            error = lastSystemError();
        }
        return std::nullopt;
    }
    std::optional<std::string> contents;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = lastSystemError();
    } else if (!(error = kindError(info.st_mode))) {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                error = lastSystemError();
                break;
            }
            if (got == 0) {
                contents = std::move(bytes);
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        // The stamp of what was read, also when the file grew while it was read.
        if (contents && stamp && ::fstat(fd, &info) == 0) {
            *stamp = stampFrom(info);
        }
    }
    ::close(fd);
    return contents;
}

bool writeFileAtomically(const fs::path& path, std::string_view contents) {
    std::error_code ignored;
    return writeFileAtomically(path, contents, ignored);
}

bool writeFileAtomically(const fs::path& path, std::string_view contents, std::error_code& error,
                         const OutsideLinkTargetCheck& mayReplaceOutside) {
    error.clear();
    const fs::path target = writeTarget(path, error);
    if (error) {
        return false;
    }
    if (target != path && !mayWriteThroughLink(path, target, mayReplaceOutside)) {
        error = refusal(FileRefusal::LinkLeavesFolder);
        return false;
    }
    return replaceWith(target, contents, error);
}

namespace {

bool isUniqueSuffix(std::string_view unique) {
    return unique.size() == UniqueSuffixLength &&
           std::all_of(unique.begin(), unique.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A temporary file of the earlier naming: "." + the target's name + "." + six characters.
// Hidden files of users can have that form too (".notes.backup"), so only one whose target is
// a file of the program's beside it, and whose six characters mix upper case, lower case
// and digits as mkstemp's do and words do not, counts as the writer's.
bool isEarlierTemporaryFile(const fs::path& folder, std::string_view name,
                            std::span<const std::string_view> ownFiles) {
    if (name.size() < UniqueSuffixLength + 3 || name.front() != '.') {
        return false;
    }
    const std::size_t dot = name.size() - UniqueSuffixLength - 1;
    const std::string_view unique = name.substr(dot + 1);
    bool upper = false;
    bool lower = false;
    bool digit = false;
    for (const unsigned char c : unique) {
        upper = upper || std::isupper(c) != 0;
        lower = lower || std::islower(c) != 0;
        digit = digit || std::isdigit(c) != 0;
    }
    if (name[dot] != '.' || !isUniqueSuffix(unique) || !upper || !lower || !digit) {
        return false;
    }
    const std::string target(name.substr(1, dot - 1));
    const bool ownFile =
        std::any_of(ownFiles.begin(), ownFiles.end(), [&target](std::string_view pattern) {
            return matchesPattern(target, pattern);
        });
    std::error_code error;
    return ownFile && fs::symlink_status(folder / target, error).type() == fs::file_type::regular;
}

} // namespace

bool isTemporaryFileName(std::string_view name) {
    return name.starts_with(TemporaryPrefix) && isUniqueSuffix(name.substr(TemporaryPrefix.size()));
}

int removeStaleTemporaryFiles(const fs::path& folder, std::span<const std::string_view> ownFiles) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code entryError;
        if ((isTemporaryFileName(name) || isEarlierTemporaryFile(folder, name, ownFiles)) &&
            it->symlink_status(entryError).type() == fs::file_type::regular &&
            fs::remove(it->path(), entryError)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace brelvan::settings
