#pragma once

#include "core/settings/settings.h"
#include "core/table/round_events.h"

#include <string>

namespace brelvan::sound {

// Where the table's sounds go. Each effect plays to its end before the call returns: the
// table's pace depends on it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // `file` is a ".wav" of the Sounds folder, written "\name.wav".
    virtual void playEffect(const std::string& file) = 0;
    virtual void startMusic() = 0;
};

// The sounds of the table: a card placed, the shoe shuffled, the hole card flipped, chips
// moving, a hand won or lost, the big Super 7's prizes, a mistake written to the error log,
// and the music as a game starts; each as the player's options allow. Every sound of the
// table and the drills is decided here.
class TableSounds : public table::RoundListener {
public:
    TableSounds(const settings::Settings& rules, SoundOutput& output)
        : rules_(rules)
        , output_(output) {}

    void onRoundEvent(const table::RoundEvent& event) override;
    // While paused no hand's result sounds.
    void pauseResults() { resultsPaused_ = true; }
    void resumeResults() { resultsPaused_ = false; }

    // Super 7's prizes from this amount up sound a fanfare.
    static constexpr std::int32_t FanfarePrize = 500;

private:
    void effect(const char* file);
    void resultSound(table::event::HandResult result);

    const settings::Settings& rules_;
    SoundOutput& output_;
    bool resultsPaused_ = false;
};

} // namespace brelvan::sound
