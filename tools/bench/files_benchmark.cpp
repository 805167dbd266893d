// Reading very large data files: each of the files start-up reads (the main settings with the
// house rules and game options in it, a strategy, a counting system) with 50 MB of further
// sections after what the program reads, from its first read to the values in the record.
// Each iteration reads a new version of the file, as a start does: one untouched for an hour
// (justWritten:0), or one saved a moment ago (justWritten:1), whose stamp cannot vouch for an
// earlier parse.

#include "core/counting/counting_system.h"
#include "core/settings/load_settings.h"
#include "core/training/strategy_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace brelvan;
namespace fs = std::filesystem;

constexpr std::size_t LargeFileBytes = 50 * 1024 * 1024;

// Sections of plausible entries until `contents` holds `size` bytes.
void addFillerSections(std::string& contents, std::size_t size) {
    const std::string entryText = "=" + std::string(60, 'x') + "\r\n";
    for (int number = 0; contents.size() < size; ++number) {
        contents += "\r\n[Filler " + std::to_string(number) + "]\r\n";
        for (int i = 0; i < 100; ++i) {
            contents += "Entry";
            contents += std::to_string(i);
            contents += entryText;
        }
    }
}

std::string mainSettings() {
    return "[Options]\r\nTrainingMode=False\r\nCountingMode=False\r\nNumDecks=6\r\n"
           "DealSpeed=Fast\r\n[House Rules]\r\nSplitBase=2\r\nNumSplits=4\r\n"
           "[Messages]\r\nTours=False\r\n";
}

std::string strategy() {
    std::string contents;
    for (const char* section : {"Soft", "Pairs", "Hard"}) {
        contents += "[" + std::string(section) + "]\r\n";
        for (int cell = 1; cell <= 100; ++cell) {
            contents += std::to_string(cell);
            contents += "=H\r\n";
        }
    }
    return contents;
}

std::string countingSystem() {
    std::string contents = "[System]\r\nStartCount=0\r\n";
    for (int card = 1; card <= 10; ++card) {
        contents += std::to_string(card) + "=" + (card >= 2 && card <= 6 ? "1" : "-1") + "\r\n";
    }
    return contents;
}

// A data folder holding one large file, removed at the end.
class LargeFileFolder {
public:
    LargeFileFolder(const std::string& name, std::string contents) {
        std::string pattern = (fs::temp_directory_path() / "brelvan-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        fs::create_directories(root_ / "Data");
        file_ = root_ / "Data" / name;
        addFillerSections(contents, LargeFileBytes);
        std::ofstream(file_, std::ios::binary) << contents;
    }
    ~LargeFileFolder() { fs::remove_all(root_); }
    LargeFileFolder(const LargeFileFolder&) = delete;
    LargeFileFolder& operator=(const LargeFileFolder&) = delete;

    settings::ProgramFolder folder() const { return settings::ProgramFolder(root_); }
    const fs::path& file() const { return file_; }

    // Changes the last filler character, and gives the file the time of a save just now or
    // an hour ago.
    void nextVersion(bool justWritten) {
        ++version_;
        const char changed = static_cast<char>('a' + version_ % 26);
        const int fd = ::open(file_.c_str(), O_WRONLY);
        ::pwrite(fd, &changed, 1, static_cast<off_t>(fs::file_size(file_) - 3));
        ::close(fd);
        const timespec now{0, UTIME_NOW};
        const timespec times[2] = {{0, UTIME_OMIT},
                                   justWritten ? now : timespec{std::time(nullptr) - 3600, 0}};
        ::utimensat(AT_FDCWD, file_.c_str(), times, 0);
    }

private:
    fs::path root_;
    fs::path file_;
    long version_ = 0;
};

// Each iteration makes a new version of the file (untimed), then reads it with `read`.
template <class Read>
void readEachVersion(benchmark::State& state, LargeFileFolder& data, Read read) {
    for (auto _ : state) {
        state.PauseTiming();
        data.nextVersion(state.range(0) != 0);
        state.ResumeTiming();
        read();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargeFileBytes));
}

// Start-up's reading of the main settings file, house rules and game options included.
void BM_LargeMainSettingsFile(benchmark::State& state) {
    LargeFileFolder data("KVQ.DAT", mainSettings());
    readEachVersion(state, data, [&data] {
        settings::Settings rules;
        settings::SettingsStores stores;
        stores.main.init(data.file());
        settings::LoadRulesHooks hooks;
        settings::loadSettings(rules, stores, data.folder(), hooks);
        benchmark::DoNotOptimize(rules);
    });
}

void BM_LargeStrategyFile(benchmark::State& state) {
    LargeFileFolder data("Large.KVS", strategy());
    readEachVersion(state, data, [&data] {
        StrategyTables tables;
        benchmark::DoNotOptimize(training::readStrategyFile(data.file(), tables));
    });
}

void BM_LargeCountingSystemFile(benchmark::State& state) {
    LargeFileFolder data("Large.KVC", countingSystem());
    readEachVersion(state, data, [&data] {
        counting::CountingSystem system;
        benchmark::DoNotOptimize(counting::readCountingSystem(data.file(), system));
    });
}

void largeFileRead(benchmark::internal::Benchmark* run) {
    run->ArgName("justWritten")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_LargeMainSettingsFile)->Apply(largeFileRead);
BENCHMARK(BM_LargeStrategyFile)->Apply(largeFileRead);
BENCHMARK(BM_LargeCountingSystemFile)->Apply(largeFileRead);

} // namespace

BENCHMARK_MAIN();
