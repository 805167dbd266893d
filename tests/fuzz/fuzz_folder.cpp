#include "fuzz_folder.h"

#include "core/settings/store_problems.h"
#include "core/shell/fault.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace brelvan::fuzz {

const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "brelvan-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        const std::filesystem::path made = pattern;
        // The folder goes when the fuzzer ends, however many inputs it ran.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

void silenceReports() {
    setFaultHandler([](const FaultReport&) {});
    settings::setStoreProblemHandler([](const settings::StoreProblem&) {});
}

} // namespace brelvan::fuzz
