#include "app/sound/effects_player.h"
#include "app/sound/sound_outputs.h"
#include "core/sound/wave_file.h"
#include "effect_onsets.h"
#include "pulse_server.h"
#include "temp_folder.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace brelvan::app {
namespace {

class EffectsAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::soundServer->running()) {
            GTEST_SKIP() << test::soundServer->why().toStdString();
        }
        const auto sounds = folder.path() / "Sounds";
        std::filesystem::create_directories(sounds);
        for (const char* name :
             {"cardflip.wav", "cardplac.wav", "cardshuf.wav", "chips.wav", "Lose.wav"}) {
            std::filesystem::copy_file(std::filesystem::path(BRELVAN_SHIPPED_SOUNDS) / name,
                                       sounds / name);
        }
    }

    test::TempFolder folder;
};

TEST_F(EffectsAudioTest, TheServerIsAnOutputToo) {
    EXPECT_TRUE(hasSoundCard());
    EXPECT_TRUE(hasAudioOutput());
}

TEST_F(EffectsAudioTest, AnEffectIsHeardAndPlaysToItsEnd) {
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [] { return true; });
    const QString recording = QString::fromStdString((folder / "effects.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording));

    QElapsedTimer clock;
    clock.start();
    effects.play("\\cardshuf.wav");
    const qint64 shuffleMs = clock.restart();
    effects.play("\\CHIPS.WAV"); // names are matched without regard to case
    const qint64 chipsMs = clock.restart();
    effects.play("\\chips.wav");
    const qint64 againMs = clock.elapsed();
    test::soundServer->stopRecording();

    // The shuffle lasts 1.1 s and the chips 0.4 s: each call returns when its sound is over,
    // and not much later, as the deal is paced by it.
    EXPECT_GE(shuffleMs, 1090);
    EXPECT_LT(shuffleMs, 1800);
    EXPECT_GE(chipsMs, 390);
    EXPECT_LT(chipsMs, 1000);
    EXPECT_GE(againMs, 390);
    EXPECT_LT(againMs, 900) << "a sound already loaded starts at once";
    const test::SoundMeasure heard = test::measureSound(recording);
    EXPECT_GT(heard.seconds, 1.0);
    EXPECT_GT(heard.rms, 0.005) << "the output stayed silent";
}

TEST_F(EffectsAudioTest, TheEffectsVolumeReachesTheOutput) {
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [] { return true; });
    effects.setLevel(0);
    const QString recording = QString::fromStdString((folder / "muted.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording));
    effects.play("\\cardshuf.wav");
    test::soundServer->stopRecording();
    EXPECT_LT(test::measureSound(recording).rms, 0.0005) << "effects at level 0 are silent";
}

TEST_F(EffectsAudioTest, MissingOrOutsideFilesAreSilentAndImmediate) {
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [] { return true; });
    folder.write("Data/secret.wav", "RIFF");
    QElapsedTimer clock;
    clock.start();
    effects.play("\\win.wav");
    effects.play("\\..\\Data\\secret.wav");
    effects.playSoundFile(QString::fromStdString((folder / "Sounds/none.wav").string()));
    EXPECT_LT(clock.elapsed(), 500);
}

TEST_F(EffectsAudioTest, ABrokenFileIsSilentAndImmediate) {
    folder.write("Sounds/broken.wav", "RIFF....WAVEfmt nothing more");
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [] { return true; });
    QElapsedTimer clock;
    clock.start();
    effects.play("broken.wav");
    EXPECT_LT(clock.elapsed(), 500);
}

TEST_F(EffectsAudioTest, WithoutAnOutputNothingWaits) {
    bool asked = false;
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [&] {
        asked = true;
        return false;
    });
    QElapsedTimer clock;
    clock.start();
    effects.play("\\cardshuf.wav");
    effects.play("\\Lose.wav");
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(asked);
}

// The CPU time this process has used, user and system, in milliseconds.
qint64 cpuMs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses: utime and stime are the
    // 12th and 13th of them.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values(13);
    for (std::string& value : values) {
        fields >> value;
    }
    return (std::stoll(values[11]) + std::stoll(values[12])) * 1000 / sysconf(_SC_CLK_TCK);
}

// A table dealing as fast as it can, round after round: the bet's chips, four cards, the
// hole card turned, the dealer's draws, the chips paid or taken, and now and then a shuffle.
// Every effect is found in the recording, in step with the call that played it.
TEST_F(EffectsAudioTest, EveryEffectOfFiftyFastRoundsIsHeardInStep) {
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [] { return true; });
    const QString recording = QString::fromStdString((folder / "rounds.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording, 5));

    struct Played {
        std::string effect;
        std::int64_t fileBytes;
    };
    std::vector<Played> played;
    const auto play = [&](const std::string& effect, int pauseMs) {
        played.push_back({effect, std::int64_t(QFileInfo(recording).size())});
        effects.play("\\" + effect);
        if (pauseMs > 0) {
            QTest::qWait(pauseMs);
        }
    };
    constexpr int Rounds = 50;
    for (int round = 0; round < Rounds; ++round) {
        if (round % 10 == 0) {
            play("cardshuf.wav", 0);
        }
        play("chips.wav", 20);
        for (int card = 0; card < 4; ++card) {
            play("cardplac.wav", (round + card) % 3 * 20);
        }
        play("cardflip.wav", 0);
        for (int draw = 0; draw < round % 3; ++draw) {
            play("cardplac.wav", 10);
        }
        play("chips.wav", 0);
    }
    test::soundServer->stopRecording();

    const std::optional<test::Recording> heard = test::readRecording(recording);
    ASSERT_TRUE(heard);
    std::map<std::string, test::Loudness> loudness;
    for (const Played& p : played) {
        if (!loudness.contains(p.effect)) {
            const auto wave =
                sound::readWave(std::filesystem::path(BRELVAN_SHIPPED_SOUNDS) / p.effect, 1 << 20);
            ASSERT_TRUE(wave) << p.effect;
            loudness[p.effect] = test::loudnessOf(wave->samples, wave->channels, wave->sampleRate);
        }
    }
    // Every effect is heard, none near a second late, and the clicks are in step with their calls:
    // within 50 ms. A machine as loaded as a shared build server (a dozen jobs on two cores)
    // delays some by up to a few hundred milliseconds, so four in five must be in step.
    constexpr int InStepMs = 50;
    constexpr int LatestMs = 800;
    std::vector<int> lags;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Played& p = played[i];
        const std::optional<int> lag = test::effectOnset(
            heard->loudness, loudness[p.effect], heard->msAtFileSize(p.fileBytes), -20, 1500);
        const std::string which = "effect " + std::to_string(i) + ", " + p.effect;
        ASSERT_TRUE(lag) << which << ", not heard";
        EXPECT_LE(*lag, LatestMs) << which << ", heard " << *lag << " ms late";
        lags.push_back(*lag);
    }
    std::sort(lags.begin(), lags.end());
    std::cout << played.size() << " effects begin to be heard after the call: " << lags.front()
              << " ms at least, " << lags[lags.size() / 2] << " ms in the middle, "
              << lags[lags.size() * 99 / 100] << " ms for 99 in 100, " << lags.back()
              << " ms at most\n";
    const auto inStep =
        std::count_if(lags.begin(), lags.end(), [](int lag) { return lag <= InStepMs; });
    EXPECT_GE(inStep * 5, std::ssize(lags) * 4) << inStep << " of " << lags.size() << " in step";
}

// Waits in an event loop that sleeps until its timer, as the window does (QTest::qWait
// polls).
void waitIdle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Between effects the output costs nothing: no thread of the program keeps feeding it.
TEST_F(EffectsAudioTest, AnIdleOutputUsesNoProcessorTime) {
    EffectsPlayer effects(settings::ProgramFolder(folder.path()), [] { return true; });
    effects.play("\\chips.wav");
    QElapsedTimer since;
    since.start();
    // Just after an effect, and once the output has had time to rest.
    for (const qint64 fromMs : {300, 3000}) {
        QTest::qWait(static_cast<int>(std::max<qint64>(0, fromMs - since.elapsed())));
        const qint64 before = cpuMs();
        waitIdle(2000);
        const qint64 used = cpuMs() - before;
        std::cout << "idle from " << fromMs << " ms after the effect: " << used
                  << " ms of processor time in 2 s\n";
        EXPECT_LE(used, 20) << "from " << fromMs << " ms after the effect";
    }
}

} // namespace
} // namespace brelvan::app
