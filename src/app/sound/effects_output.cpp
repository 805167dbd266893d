#include "app/sound/effects_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brelvan::app {

namespace {

// What the sound server may hold ahead of the ear: enough to ride out a thread kept waiting on
// a busy machine. The server starts a stream only once it holds nearly all of this, so an
// effect that starts in silence fills it at once and is heard at once.
constexpr int BufferMs = 200;
// While sound plays, only this much is kept ahead, so that an effect that starts while
// another is still heard is mixed in beside it rather than queued behind it.
constexpr int LeadMs = 50;
// How often the thread tops the stream up while anything plays.
constexpr int FeedEveryMs = 10;
// Silence for this long lets the stream rest, so that the sound server may idle the device.
constexpr int RestAfterMs = 2000;
// Sound waiting this long with no room made for it means the stream has died without saying.
constexpr int StallMs = 400;

constexpr qint64 FrameBytes = EffectsOutput::Format.channels * sizeof(std::int16_t);

} // namespace

// Owns the sink and the mixer on the output's thread. The sink is fed by writing to it rather
// than letting it read: this Qt reads a fixed period at a time, and a stream whose server asks
// for more before it starts than a whole number of periods never starts at all.
class EffectsOutput::Feeder : public QObject {
public:
    Feeder()
        : feed_(this)
        , rest_(this) {
        feed_.setTimerType(Qt::PreciseTimer);
        feed_.setInterval(FeedEveryMs);
        connect(&feed_, &QTimer::timeout, this, [this] { feed(); });
        rest_.setSingleShot(true);
        rest_.setInterval(RestAfterMs);
        connect(&rest_, &QTimer::timeout, this, [this] { rest(); });
    }

    void play(sound::MixSound sound) {
        if (!sink_ || sink_->state() == QAudio::StoppedState) {
            open();
        } else if (sink_->state() == QAudio::SuspendedState) {
            sink_->resume();
        }
        if (mixer_.idle()) {
            lastFed_.restart();
        }
        rest_.stop();
        mixer_.start(std::move(sound));
        feed();
        feed_.start();
    }

    void setGain(float gain) { mixer_.setGain(gain); }

private:
    // A new stream on the default output; what waited for the old one is dropped, as it is
    // late already.
    void open() {
        mixer_.clear();
        device_ = nullptr;
        sink_.reset();
        QAudioFormat format;
        format.setSampleRate(Format.sampleRate);
        format.setChannelCount(Format.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(format);
        sink_->setBufferSize(format.bytesForDuration(BufferMs * qint64{1000}));
        device_ = sink_->start();
    }

    // Tops the server up with the mix (all its room when it has run dry); once nothing plays,
    // stops and soon rests.
    void feed() {
        if (mixer_.idle()) {
            feed_.stop();
            rest_.start();
            return;
        }
        if (device_ == nullptr || sink_->state() == QAudio::StoppedState ||
            lastFed_.elapsed() > StallMs) {
            feed_.stop();
            open();
            return;
        }
        const qint64 room = sink_->bytesFree();
        const qint64 held = sink_->bufferSize() - room;
        const qint64 lead = sink_->format().bytesForDuration(LeadMs * qint64{1000});
        const qint64 wanted =
            (held <= 0 ? room : std::min(room, lead - held)) / FrameBytes * FrameBytes;
        if (wanted <= 0) {
            return;
        }
        buffer_.resize(static_cast<std::size_t>(wanted) / sizeof(std::int16_t));
        const std::size_t bytes = mixer_.mix(buffer_) * sizeof(std::int16_t);
        device_->write(reinterpret_cast<const char*>(buffer_.data()), static_cast<qint64>(bytes));
        lastFed_.restart();
    }

    void rest() {
        if (sink_ && mixer_.idle() &&
            (sink_->state() == QAudio::IdleState || sink_->state() == QAudio::ActiveState)) {
            sink_->suspend();
        }
    }

    sound::EffectMixer mixer_;
    std::vector<std::int16_t> buffer_;
    QTimer feed_;
    QTimer rest_;
    QElapsedTimer lastFed_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr; // the sink's
};

EffectsOutput::EffectsOutput()
    : feeder_(new Feeder) {
    feeder_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, feeder_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("effects output"));
    thread_.start();
}

EffectsOutput::~EffectsOutput() {
    thread_.quit();
    thread_.wait();
}

void EffectsOutput::play(sound::MixSound sound) {
    QMetaObject::invokeMethod(
        feeder_, [feeder = feeder_, sound = std::move(sound)] { feeder->play(sound); },
        Qt::QueuedConnection);
}

void EffectsOutput::setGain(float gain) {
    QMetaObject::invokeMethod(
        feeder_, [feeder = feeder_, gain] { feeder->setGain(gain); }, Qt::QueuedConnection);
}

} // namespace brelvan::app
