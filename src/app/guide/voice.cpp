/*
 * Gives the guide two voices. SilentVoice only times the balloon by the text's reading time.
 * SpokenVoice renders each sentence with synthesize and plays it through a QAudioSink that reads
 * an in-memory buffer, falling back to the silent timing when there is no output or no sound. Each
 * speak first stops the sentence before it.
 */
#include "app/guide/voice.h"

#include "core/guide/spoken_text.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace brelvan::app {

namespace {

// The balloon stays a moment after the last word.
constexpr int Linger = 400;

} // namespace

int SilentVoice::speak(const QString& text) {
    return guide::readingTime(text.toStdString());
}

SpokenVoice::SpokenVoice(SpeakingVoice voice, std::function<bool()> hasAudioOutput,
                         std::function<int()> level)
    : voice_(voice)
    , hasAudioOutput_(std::move(hasAudioOutput))
    , level_(std::move(level)) {}

SpokenVoice::~SpokenVoice() {
    stop();
}

bool SpokenVoice::canPlay() {
    // Asked once and cached; a missing callback counts as no output.
    if (!canPlay_) {
        canPlay_ = hasAudioOutput_ && hasAudioOutput_();
    }
    return *canPlay_;
}

int SpokenVoice::speak(const QString& text) {
    // Stopping first ends the old sink and closes the buffer, so it can take the new samples and
    // be opened again.
    stop();
    if (!canPlay()) {
        return silent_.speak(text);
    }
    const std::optional<SpeechSound> sound = synthesize(text, voice_);
    if (!sound || sound->samples.isEmpty()) {
        return silent_.speak(text);
    }
    QAudioFormat format;
    format.setSampleRate(sound->sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    playing_.setData(sound->samples);
    playing_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    if (level_) {
        // The level is clamped to 0..100 and scaled to the sink's 0.0..1.0: e.g. 150 gives 1.0, 40
        // gives 0.4.
        sink_->setVolume(std::clamp(level_(), 0, 100) / 100.0);
    }
    sink_->start(&playing_);
    // E.g. 1000 ms of speech keeps the balloon up for 1400 ms.
    return sound->milliseconds() + Linger;
}

void SpokenVoice::stop() {
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    playing_.close();
}

} // namespace brelvan::app
