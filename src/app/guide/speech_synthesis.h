#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace brelvan::app {

// How a character sounds, in espeak-ng's terms.
struct SpeakingVoice {
    const char* name; // voice and variant, as "en-gb+m3"
    int rate;         // words a minute
    int pitch;        // 0..100
    int range;        // 0..100: how much the pitch moves
};

// Speech as 16-bit mono samples.
struct SpeechSound {
    QByteArray samples;
    int sampleRate = 0;

    int milliseconds() const;
};

// Renders the text with espeak-ng; none when the synthesizer or its voice data is missing.
std::optional<SpeechSound> synthesize(const QString& text, const SpeakingVoice& voice);

} // namespace brelvan::app
