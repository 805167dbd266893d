/*
 * Checks which files listMusicTracks picks from a folder: names ending in .mid in any letter case,
 * but not hidden dot-files, other extensions or directories, in the order shown with capitalised
 * names first. A folder that does not exist gives an empty list.
 */
#include "core/sound/track_list.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::sound {
namespace {

TEST(TrackListTest, MusicFilesOfAnyCaseButNotHiddenOnes) {
    test::TempFolder sounds;
    for (const char* name : {"Echoes.mid", "harbour.MID", ".draft.mid", "cardplac.wav",
                             "notes.mid.txt", "Lanterns.Mid"}) {
        sounds.write(name, "MThd");
    }
    // A directory named like a track must still be left out.
    std::filesystem::create_directory(sounds / "folder.mid");

    EXPECT_EQ(listMusicTracks(sounds.path()),
              (std::vector<std::filesystem::path>{sounds / "Echoes.mid", sounds / "Lanterns.Mid",
                                                  sounds / "harbour.MID"}));
}

TEST(TrackListTest, AMissingFolderHasNoTracks) {
    test::TempFolder root;
    EXPECT_TRUE(listMusicTracks(root / "Sounds").empty());
}

} // namespace
} // namespace brelvan::sound
