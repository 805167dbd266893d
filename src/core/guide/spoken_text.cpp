#include "core/guide/spoken_text.h"

#include "core/guide/split_text.h"
#include "core/model/random_source.h"
#include "core/util/text.h"

#include <algorithm>
#include <vector>

namespace brelvan::guide {

namespace {

constexpr int MillisecondsPerWord = 330; // about 180 words a minute
constexpr int ShortestTime = 1800;
constexpr int LongestTime = 20000;

} // namespace

std::string chooseAlternative(std::string_view text, RandomSource& random) {
    std::vector<std::string> parts;
    if (splitText(text, "|", parts) == 0) {
        return {};
    }
    std::vector<std::string> worded;
    std::copy_if(parts.begin(), parts.end(), std::back_inserter(worded),
                 [](const std::string& part) { return !text::trim(part).empty(); });
    if (worded.empty()) {
        return parts.front();
    }
    return worded[static_cast<std::size_t>(random.between(0, static_cast<int>(worded.size()) - 1))];
}

int readingTime(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool blank = text::isBlank(c) || c == '\r' || c == '\n';
        if (!blank && !inWord) {
            ++words;
        }
        inWord = !blank;
    }
    return std::clamp(1000 + words * MillisecondsPerWord, ShortestTime, LongestTime);
}

} // namespace brelvan::guide
