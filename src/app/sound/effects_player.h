#pragma once

#include "core/settings/program_folder.h"
#include "core/sound/effect_mixer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace brelvan::app {

class EffectsOutput;

// Plays the short sound effects of the Sounds folder ("\cardplac.wav", "\chips.wav" ...) and
// returns when the effect has played to its end: the round engine paces itself on that.
// Every effect goes into one output stream, opened at the first effect and kept for the run;
// the end is the effect's own length from the moment it starts. While it waits, a local event
// loop keeps the window painting; no CPU is spent. A missing file, a file that cannot be
// played and a system without an audio output are all silent and return at once.
class EffectsPlayer : public QObject {
    Q_OBJECT

public:
    // `audioOutput` is asked once, when the first effect is to play.
    EffectsPlayer(settings::ProgramFolder folder, std::function<bool()> audioOutput,
                  QObject* parent = nullptr);
    ~EffectsPlayer() override;

    // `fileName` as the callers name it, with or without its leading backslash; it is found
    // in the Sounds folder without regard to letter case and never outside it.
    void play(std::string_view fileName);
    // The full path of a ".wav" file.
    void playSoundFile(const QString& path);

    // Volume of the effects (and of the guide's voice), 0..100.
    int level() const { return level_; }
    void setLevel(int level);

    // The longest one effect plays and holds the window, whatever its file says.
    static constexpr int LongestEffectMs = 8000;

private:
    struct Effect {
        sound::MixSound sound;
        int durationMs = 0;
    };

    const Effect* loaded(const QString& path);
    EffectsOutput* output();

    settings::ProgramFolder folder_;
    std::function<bool()> audioOutput_;
    std::optional<bool> hasOutput_;
    std::unique_ptr<EffectsOutput> output_;
    std::map<QString, Effect> effects_;
    int level_ = 100;
};

} // namespace brelvan::app
