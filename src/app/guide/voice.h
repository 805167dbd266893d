#pragma once

#include "app/guide/speech_synthesis.h"

#include <QBuffer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAudioSink;

namespace brelvan::app {

// What the character sounds like as it speaks.
class Voice {
public:
    virtual ~Voice() = default;
    // Starts saying the text; returns how long the balloon stays, in milliseconds.
    virtual int speak(const QString& text) = 0;
    virtual void stop() = 0;
};

// No sound: the balloon stays for as long as the text takes to read.
class SilentVoice : public Voice {
public:
    int speak(const QString& text) override;
    void stop() override {}
};

// Speaks with espeak-ng through the system's audio output; without one, or when the
// synthesizer fails, the balloon stays for the text's reading time.
class SpokenVoice : public Voice {
public:
    // `hasAudioOutput` is asked once, at the first sentence; `level` (0..100, the effects'
    // volume, which the voice shares) as each sentence starts.
    SpokenVoice(SpeakingVoice voice, std::function<bool()> hasAudioOutput,
                std::function<int()> level = {});
    ~SpokenVoice() override;

    int speak(const QString& text) override;
    void stop() override;

private:
    bool canPlay();

    SpeakingVoice voice_;
    std::function<bool()> hasAudioOutput_;
    std::function<int()> level_;
    std::optional<bool> canPlay_;
    SilentVoice silent_;
    QBuffer playing_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace brelvan::app
