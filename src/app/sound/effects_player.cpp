#include "app/sound/effects_player.h"

#include "app/sound/effects_output.h"
#include "core/sound/sound_conversion.h"
#include "core/sound/wave_file.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <string>

namespace brelvan::app {

namespace {

// Lets the last samples reach the ear before the next sound is asked for.
constexpr int EndMarginMs = 30;
// More than the longest effect takes in any format we read; a longer file is read this far.
constexpr std::size_t LargestFileBytes = 32 << 20;

float gainOf(int level) {
    return static_cast<float>(level) / 100.0f;
}

void waitFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

EffectsPlayer::EffectsPlayer(settings::ProgramFolder folder, std::function<bool()> audioOutput,
                             QObject* parent)
    : QObject(parent)
    , folder_(std::move(folder))
    , audioOutput_(std::move(audioOutput)) {}

EffectsPlayer::~EffectsPlayer() = default;

void EffectsPlayer::play(std::string_view fileName) {
    std::string name(fileName);
    if (!name.empty() && name.front() != '\\' && name.front() != '/') {
        name.insert(name.begin(), '\\');
    }
    // An empty result means the name tried to leave the folder.
    const auto path = folder_.resolveStored("\\Sounds" + name);
    if (!path.empty()) {
        playSoundFile(QString::fromStdString(path.string()));
    }
}

void EffectsPlayer::playSoundFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return;
    }
    EffectsOutput* out = output();
    const Effect* effect = out != nullptr ? loaded(path) : nullptr;
    if (effect == nullptr) {
        return;
    }
    out->play(effect->sound);
    waitFor(effect->durationMs + EndMarginMs);
}

void EffectsPlayer::setLevel(int level) {
    level_ = std::clamp(level, 0, 100);
    if (output_) {
        output_->setGain(gainOf(level_));
    }
}

const EffectsPlayer::Effect* EffectsPlayer::loaded(const QString& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) {
        return &found->second;
    }
    const auto wave = sound::readWave(std::filesystem::path(path.toStdString()), LargestFileBytes);
    if (!wave) {
        return nullptr; // tried again next time, in case the file is mended
    }
    constexpr sound::MixFormat Format = EffectsOutput::Format;
    constexpr std::size_t LongestFrames = std::size_t(LongestEffectMs) * Format.sampleRate / 1000;
    auto samples = std::make_shared<const std::vector<float>>(
        sound::convertSound(*wave, Format, LongestFrames));
    const auto frames = samples->size() / Format.channels;
    if (frames == 0) {
        return nullptr;
    }
    const int durationMs = static_cast<int>(frames * 1000 / Format.sampleRate);
    return &effects_.emplace(path, Effect{std::move(samples), durationMs}).first->second;
}

EffectsOutput* EffectsPlayer::output() {
    if (!hasOutput_) {
        hasOutput_ = audioOutput_ && audioOutput_();
    }
    if (*hasOutput_ && !output_) {
        output_ = std::make_unique<EffectsOutput>();
        output_->setGain(gainOf(level_));
    }
    return output_.get();
}

} // namespace brelvan::app
