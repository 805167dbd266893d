#include "app/guide/character_component.h"

#include "app/guide/merlin_design.h"
#include "app/guide/voice.h"
#include "app/sound/sound_outputs.h"

namespace brelvan::app {

namespace {

// An old man's voice for the wizard: low, slow and a little sing-song.
constexpr SpeakingVoice MerlinVoice{"en-gb-x-rp+grandpa", 145, 35, 70};

std::unique_ptr<CharacterDesign> designFor(const QString& file) {
    if (file.compare(QStringLiteral("merlin"), Qt::CaseInsensitive) == 0) {
        return std::make_unique<MerlinDesign>();
    }
    return nullptr;
}

} // namespace

CharacterComponent::CharacterComponent(RandomSource& random)
    : random_(random) {}

CharacterComponent::~CharacterComponent() = default;

CharacterComponent::LoadResult CharacterComponent::load(const QString& id, const QString& file) {
    if (loaded_.count(id)) {
        return LoadResult::AlreadyLoaded;
    }
    auto design = designFor(file);
    if (!design) {
        return LoadResult::NoSuchCharacter;
    }
    loaded_[id] = std::make_unique<GuideCharacter>(
        std::move(design), std::make_unique<SpokenVoice>(MerlinVoice, HasAudioOutput), random_);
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
