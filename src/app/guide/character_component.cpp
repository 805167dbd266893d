/*
 * Keeps the loaded guide characters in a map keyed by ID. Each character owns its catalogued
 * design and a spoken voice built from the catalogue entry. Loading an ID that is already present
 * leaves the existing character as it was.
 */
#include "app/guide/character_component.h"

#include "app/guide/character_catalogue.h"
#include "app/guide/voice.h"
#include "app/sound/sound_outputs.h"

namespace brelvan::app {

CharacterComponent::CharacterComponent(RandomSource& random)
    : random_(random) {}

CharacterComponent::~CharacterComponent() = default;

CharacterComponent::LoadResult CharacterComponent::load(const QString& id, const QString& file) {
    if (loaded_.count(id)) {
        return LoadResult::AlreadyLoaded;
    }
    std::optional<Catalogued> character = catalogued(file);
    if (!character) {
        return LoadResult::NoSuchCharacter;
    }
    loaded_[id] = std::make_unique<GuideCharacter>(
        std::move(character->design),
        std::make_unique<SpokenVoice>(character->voice, hasAudioOutput,
                                      [this] { return voiceLevel_ ? voiceLevel_() : 100; }),
        random_);
    return LoadResult::Loaded;
}

GuideCharacter* CharacterComponent::character(const QString& id) const {
    const auto found = loaded_.find(id);
    return found == loaded_.end() ? nullptr : found->second.get();
}

bool CharacterComponent::unload(const QString& id) {
    // erase gives the number of entries removed, which is 0 or 1 for a map.
    return loaded_.erase(id) > 0;
}

} // namespace brelvan::app
