#include "core/sound/track_list.h"

#include "core/util/text.h"

#include <algorithm>

namespace brelvan::sound {

namespace fs = std::filesystem;

std::vector<fs::path> listMusicTracks(const fs::path& soundsFolder) {
    std::vector<fs::path> tracks;
    std::error_code error;
    for (fs::directory_iterator entry(soundsFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.') || !text::iendsWith(name, ".mid")) {
            continue;
        }
        std::error_code kindError;
        if (entry->is_regular_file(kindError)) {
            tracks.push_back(entry->path());
        }
    }
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

} // namespace brelvan::sound
