#include "app/guide/character_component.h"

#include "app/guide/genie_design.h"
#include "app/guide/merlin_design.h"
#include "app/guide/peedy_design.h"
#include "app/guide/robby_design.h"
#include "app/guide/voice.h"
#include "app/sound/sound_outputs.h"

#include <optional>

namespace brelvan::app {

namespace {

struct Catalogued {
    std::unique_ptr<CharacterDesign> design;
    SpeakingVoice voice;
};

// Each character's look and voice: the wizard old and slow, the parrot high and quick, the
// robot flat and even, the genie deep and grand.
std::optional<Catalogued> catalogued(const QString& file) {
    const QString name = file.toLower();
    if (name == QLatin1String("merlin")) {
        return Catalogued{std::make_unique<MerlinDesign>(), {"en-gb-x-rp+grandpa", 145, 35, 70}};
    }
    if (name == QLatin1String("peedy")) {
        return Catalogued{std::make_unique<PeedyDesign>(), {"en-us+Tweaky", 180, 80, 90}};
    }
    if (name == QLatin1String("robby")) {
        return Catalogued{std::make_unique<RobbyDesign>(), {"en-us+robosoft", 155, 45, 5}};
    }
    if (name == QLatin1String("genie")) {
        return Catalogued{std::make_unique<GenieDesign>(), {"en-gb-x-rp+m7", 140, 20, 60}};
    }
    return std::nullopt;
}

} // namespace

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
        std::make_unique<SpokenVoice>(character->voice, HasAudioOutput), random_);
    return LoadResult::Loaded;
}

GuideCharacter* CharacterComponent::character(const QString& id) const {
    const auto found = loaded_.find(id);
    return found == loaded_.end() ? nullptr : found->second.get();
}

bool CharacterComponent::unload(const QString& id) {
    return loaded_.erase(id) > 0;
}

} // namespace brelvan::app
