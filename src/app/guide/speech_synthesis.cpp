/*
 * Turns text into 16-bit mono samples with espeak-ng in synchronous mode. synthesize starts the
 * engine once through synthesizerRate, sets the voice and its parameters, and points the
 * file-level buffer at a new sound. espeak_Synth then feeds that buffer through the collect
 * callback, and the pointer is cleared again before the sound is returned.
 */
#include "app/guide/speech_synthesis.h"

#include <espeak-ng/speak_lib.h>

namespace brelvan::app {

namespace {

// espeak-ng is one synthesizer for the whole process, made at the first sentence; its
// callback hands the samples of the sentence being rendered to this buffer.
QByteArray* currentSamples = nullptr;

// Each sample is two bytes, so count samples append count * 2 bytes; returning 0 lets espeak-ng go
// on rendering.
int collect(short* samples, int count, espeak_EVENT*) {
    if (samples && count > 0 && currentSamples) {
        currentSamples->append(reinterpret_cast<const char*>(samples),
                               static_cast<qsizetype>(count) * 2);
    }
    return 0;
}

int synthesizerRate() {
    // The lambda runs once per process; a failed start (rate 0 or below) is kept too, so every
    // later synthesize returns none without trying again.
    static const int Rate = [] {
        const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (sampleRate > 0) {
            espeak_SetSynthCallback(collect);
        }
        return sampleRate;
    }();
    return Rate;
}

} // namespace

int SpeechSound::milliseconds() const {
    // The byte count halved gives samples: e.g. 44100 bytes at 22050 Hz are 22050 samples, 22050 *
    // 1000 / 22050 = 1000 ms.
    return sampleRate > 0 ? static_cast<int>(samples.size() / 2 * 1000LL / sampleRate) : 0;
}

std::optional<SpeechSound> synthesize(const QString& text, const SpeakingVoice& voice) {
    const int sampleRate = synthesizerRate();
    if (sampleRate <= 0 || espeak_SetVoiceByName(voice.name) != EE_OK) {
        return std::nullopt;
    }
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    SpeechSound sound;
    sound.sampleRate = sampleRate;
    currentSamples = &sound.samples;
    const QByteArray words = text.toUtf8();
    // The size counts the terminating zero as well.
    const espeak_ERROR result = espeak_Synth(words.constData(), words.size() + 1, 0, POS_CHARACTER,
                                             0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    currentSamples = nullptr;
    if (result != EE_OK) {
        return std::nullopt;
    }
    return sound;
}

} // namespace brelvan::app
