#include "core/settings/program_folder.h"

#include "core/settings/atomic_file.h"
#include "core/settings/file_ops.h"
#include "core/util/text.h"

#include <array>
#include <cstdlib>
#include <set>
#include <sstream>
#include <system_error>

namespace brelvan::settings {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SeededListName = ".seeded";

std::set<std::string> readSeededList(const fs::path& root) {
    std::set<std::string> seeded;
    if (const auto contents = readWholeFile(root / SeededListName)) {
        std::istringstream lines(*contents);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                seeded.insert(line);
            }
        }
    }
    return seeded;
}

} // namespace

ProgramFolder ProgramFolder::fromEnvironment() {
    if (const char* home = std::getenv("BRELVAN_HOME"); home && *home) {
        return ProgramFolder(home);
    }
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return ProgramFolder(fs::path(dataHome) / "brelvan");
    }
    const char* home = std::getenv("HOME");
    return ProgramFolder(fs::path(home && *home ? home : ".") / ".local" / "share" / "brelvan");
}

fs::path ProgramFolder::resolveStored(std::string_view stored) const {
    if (text::trim(stored).empty()) {
        return {};
    }
    fs::path resolved = root_;
    std::size_t start = 0;
    while (start <= stored.size()) {
        const auto separator = stored.find_first_of("\\/", start);
        const std::string part(stored.substr(start, separator == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : separator - start));
        if (part == "." || part == "..") {
            return {};
        }
        if (!part.empty()) {
            resolved /= matchEntry(resolved, part);
        }
        if (separator == std::string_view::npos) {
            break;
        }
        start = separator + 1;
    }
    return resolved;
}

bool ProgramFolder::prepare(const fs::path& shippedFiles) const {
    std::error_code error;
    fs::create_directories(data(), error);
    if (error) {
        return false;
    }
    fs::create_directories(sounds(), error);

    std::set<std::string> seeded = readSeededList(root_);
    bool changed = false;
    for (const char* folder : {"Data", "Sounds"}) {
        const fs::path source = shippedFiles / folder;
        for (fs::directory_iterator it(source, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (!it->is_regular_file() || name.front() == '.') {
                continue;
            }
            const std::string relative = std::string(folder) + "/" + name;
            if (seeded.count(relative) != 0) {
                continue;
            }
            const fs::path target = root_ / folder / matchEntry(root_ / folder, name);
            std::error_code copyError;
            if (!fs::exists(target, copyError)) {
                fs::copy_file(it->path(), target, copyError);
            }
            if (!copyError) {
                seeded.insert(relative);
                changed = true;
            }
        }
        error.clear();
    }
    if (changed) {
        std::string list;
        for (const std::string& name : seeded) {
            list += name + "\n";
        }
        writeFileAtomically(root_ / SeededListName, list);
    }
    return true;
}

void ProgramFolder::removeStaleTemporaryFiles() const {
    settings::removeStaleTemporaryFiles(root_, std::array{SeededListName});
    settings::removeStaleTemporaryFiles(data(), DataFilePatterns);
}

} // namespace brelvan::settings
