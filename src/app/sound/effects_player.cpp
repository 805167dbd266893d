#include "app/sound/effects_player.h"

#include "core/sound/wave_duration.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace brelvan::app {

namespace {

constexpr int LoadTimeoutMs = 2000;
// Lets the last samples reach the output before the next sound is asked for.
constexpr int EndMarginMs = 30;

// Runs a local event loop until the effect has loaded (or failed to), or `timeoutMs` passed.
void waitUntilLoaded(QSoundEffect& effect, int timeoutMs) {
    const auto loaded = [&effect] {
        return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error;
    };
    if (loaded()) {
        return;
    }
    QEventLoop loop;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (loaded()) {
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs a local event loop for `milliseconds`, or until the effect goes away.
void waitWhilePlaying(QSoundEffect& effect, int milliseconds) {
    QEventLoop loop;
    QObject::connect(&effect, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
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
        PlaySoundFile(QString::fromStdString(path.string()));
    }
}

void EffectsPlayer::PlaySoundFile(const QString& path) {
    if (!QFileInfo(path).isFile() || !hasOutput()) {
        return;
    }
    Effect* effect = loaded(path);
    if (effect == nullptr) {
        return;
    }
    QSoundEffect* sound = effect->sound.get();
    sound->play();
    if (!sound->isPlaying()) {
        return;
    }
    // The sound's own length is its end. This Qt's end signal cannot say it: it comes when
    // the sound server has taken the last samples, which is well before they are heard when
    // the server reads ahead, and up to two seconds after when it drains its buffer first.
    waitWhilePlaying(*sound, effect->durationMs + EndMarginMs);
}

void EffectsPlayer::setLevel(int level) {
    level_ = std::clamp(level, 0, 100);
    for (auto& [path, effect] : effects_) {
        effect.sound->setVolume(static_cast<float>(level_) / 100.0f);
    }
}

EffectsPlayer::Effect* EffectsPlayer::loaded(const QString& path) {
    auto found = effects_.find(path);
    if (found == effects_.end()) {
        // A file without a sound's header is no sound: not handed to the player at all.
        const auto duration = sound::waveDuration(std::filesystem::path(path.toStdString()));
        if (!duration) {
            return nullptr;
        }
        Effect effect{std::make_unique<QSoundEffect>(),
                      std::min(LongestEffectMs, static_cast<int>(duration->count()))};
        effect.sound->setVolume(static_cast<float>(level_) / 100.0f);
        effect.sound->setSource(QUrl::fromLocalFile(path));
        found = effects_.emplace(path, std::move(effect)).first;
    }
    QSoundEffect* sound = found->second.sound.get();
    waitUntilLoaded(*sound, LoadTimeoutMs);
    if (sound->status() != QSoundEffect::Ready) {
        effects_.erase(found); // tried again next time, in case the file is mended
        return nullptr;
    }
    return &found->second;
}

bool EffectsPlayer::hasOutput() {
    if (!hasOutput_) {
        hasOutput_ = audioOutput_ && audioOutput_();
    }
    return *hasOutput_;
}

} // namespace brelvan::app
