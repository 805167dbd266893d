#pragma once

#include "app/guide/guide_character.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace brelvan {
class RandomSource;
}

namespace brelvan::app {

// Loads, hands out and unloads the guide characters. Our characters are drawn by the
// program, so a character's "file" names one of its built-in designs.
class CharacterComponent {
public:
    enum class LoadResult { Loaded, AlreadyLoaded, NoSuchCharacter };

    explicit CharacterComponent(RandomSource& random);
    ~CharacterComponent();

    LoadResult load(const QString& id, const QString& file);
    // The loudness of the characters' voices, 0..100, asked as each sentence starts.
    void setVoiceLevel(std::function<int()> level) { voiceLevel_ = std::move(level); }
    // The loaded character of that ID, or none.
    GuideCharacter* character(const QString& id) const;
    // False when no character of that ID was loaded.
    bool unload(const QString& id);

private:
    RandomSource& random_;
    std::function<int()> voiceLevel_;
    std::map<QString, std::unique_ptr<GuideCharacter>> loaded_;
};

} // namespace brelvan::app
