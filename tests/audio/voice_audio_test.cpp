#include "app/guide/voice.h"
#include "app/sound/sound_outputs.h"
#include "pulse_server.h"
#include "temp_folder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

TEST(VoiceAudioTest, TheCharacterIsHeardForAsLongAsTheBalloonStays) {
    if (!test::soundServer->running()) {
        GTEST_SKIP() << test::soundServer->why().toStdString();
    }
    test::TempFolder folder;
    SpokenVoice voice({"en", 160, 50, 50}, hasAudioOutput);
    const QString recording = QString::fromStdString((folder / "voice.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording));
    const int balloonMs = voice.speak(QStringLiteral("Please place your bet by clicking the "
                                                     "Red dollar sign."));
    QTest::qWait(balloonMs);
    voice.stop();
    test::soundServer->stopRecording();

    const test::SoundMeasure heard = test::measureSound(recording);
    EXPECT_GT(heard.seconds, 2.0);
    EXPECT_GT(heard.rms, 0.005) << "the output stayed silent";
}

TEST(VoiceAudioTest, TheEffectsVolumeReachesTheVoice) {
    if (!test::soundServer->running()) {
        GTEST_SKIP() << test::soundServer->why().toStdString();
    }
    test::TempFolder folder;
    SpokenVoice voice({"en", 160, 50, 50}, hasAudioOutput, [] { return 0; });
    const QString recording = QString::fromStdString((folder / "muted.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording));
    QTest::qWait(voice.speak(QStringLiteral("Dealer has BlackJack.")));
    voice.stop();
    test::soundServer->stopRecording();
    EXPECT_LT(test::measureSound(recording).rms, 0.0005) << "a voice at level 0 is silent";
}

TEST(VoiceAudioTest, WithoutAnOutputTheBalloonStaysForTheReadingTime) {
    SpokenVoice voice({"en", 160, 50, 50}, [] { return false; });
    const QString text = QStringLiteral("Dealer has BlackJack.");
    EXPECT_EQ(voice.speak(text), SilentVoice().speak(text));
}

} // namespace
} // namespace brelvan::app
