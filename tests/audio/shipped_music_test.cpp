#include "core/sound/track_list.h"
#include "midi_duration.h"
#include "pulse_server.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::test {
namespace {

namespace fs = std::filesystem;

const fs::path Shipped(BRELVAN_SHIPPED_SOUNDS);

TEST(ShippedMusicTest, AtLeastFourTracksOfOneToThreeMinutes) {
    const auto tracks = sound::listMusicTracks(Shipped);
    EXPECT_GE(tracks.size(), 4u);
    EXPECT_TRUE(fs::is_regular_file(Shipped / "Echoes.mid")) << "the default track";
    for (const fs::path& track : tracks) {
        const double seconds = midiDuration(track);
        EXPECT_GE(seconds, 60) << track;
        EXPECT_LE(seconds, 180) << track;
    }
}

TEST(ShippedMusicTest, ATrackRendersAsLongAsItPlays) {
    for (const char* tool : {"fluidsynth", "sox"}) {
        if (!toolExists(QString::fromLatin1(tool))) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    const fs::path font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    if (!fs::is_regular_file(font)) {
        GTEST_SKIP() << "no General MIDI sound font";
    }
    TempFolder folder;
    const fs::path track = Shipped / "Lanterns.mid";
    const QString rendered = QString::fromStdString((folder / "rendered.wav").string());
    runTool(QStringLiteral("fluidsynth"),
            {QStringLiteral("-n"), QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-F"),
             rendered, QString::fromStdString(font.string()),
             QString::fromStdString(track.string())},
            90000);
    const SoundMeasure sound = measureSound(rendered);
    // The last notes ring on for a moment after the track's end.
    const double seconds = midiDuration(track);
    EXPECT_GE(sound.seconds, seconds - 0.5);
    EXPECT_LE(sound.seconds, seconds + 4.0);
    EXPECT_GT(sound.rms, 0.003);
}

} // namespace
} // namespace brelvan::test
