#include "core/sound/effect_mixer.h"

#include <algorithm>
#include <cmath>

namespace brelvan::sound {

void EffectMixer::start(MixSound sound) {
    if (!sound || sound->empty()) {
        return;
    }
    if (voices_.size() >= MostVoices) {
        voices_.erase(voices_.begin());
    }
    voices_.push_back({std::move(sound), 0});
}

void EffectMixer::setGain(float gain) {
    gain_ = std::clamp(gain, 0.0f, 1.0f);
}

std::size_t EffectMixer::mix(std::span<std::int16_t> out) {
    if (voices_.empty()) {
        return 0;
    }
    for (std::int16_t& sample : out) {
        float sum = 0;
        for (Voice& voice : voices_) {
            if (voice.position < voice.sound->size()) {
                sum += (*voice.sound)[voice.position++];
            }
        }
        const float scaled = std::clamp(sum * gain_, -1.0f, 1.0f) * 32767.0f;
        sample = static_cast<std::int16_t>(std::lround(scaled));
    }
    std::erase_if(voices_,
                  [](const Voice& voice) { return voice.position >= voice.sound->size(); });
    return out.size();
}

} // namespace brelvan::sound
