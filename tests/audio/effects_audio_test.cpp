#include "app/sound/effects_player.h"
#include "app/sound/sound_outputs.h"
#include "pulse_server.h"
#include "temp_folder.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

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
        for (const char* name : {"cardshuf.wav", "chips.wav", "Lose.wav"}) {
            std::filesystem::copy_file(std::filesystem::path(BRELVAN_SHIPPED_SOUNDS) / name,
                                       sounds / name);
        }
    }

    test::TempFolder folder;
};

TEST_F(EffectsAudioTest, TheServerIsAnOutputToo) {
    EXPECT_TRUE(HasSoundCard());
    EXPECT_TRUE(HasAudioOutput());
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
    effects.PlaySoundFile(QString::fromStdString((folder / "Sounds/none.wav").string()));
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

} // namespace
} // namespace brelvan::app
