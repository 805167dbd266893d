#include "core/sound/table_sounds.h"

namespace brelvan::sound {

void TableSounds::effect(const char* file) {
    if (rules_.options.sounds) {
        output_.playEffect(file);
    }
}

// A hand's result sounds with the Win/Lose Sounds option alone, whatever the other sounds.
void TableSounds::resultSound(table::event::HandResult result) {
    if (!rules_.options.winLoseSounds || resultsPaused_) {
        return;
    }
    if (result == table::event::HandResult::Win) {
        output_.playEffect("\\win.wav");
    } else if (result == table::event::HandResult::Loss) {
        output_.playEffect("\\Lose.wav");
    }
}

void TableSounds::onRoundEvent(const table::RoundEvent& event) {
    namespace e = table::event;
    if (std::holds_alternative<e::CardLeavingShoe>(event)) {
        effect("\\cardplac.wav");
    } else if (std::holds_alternative<e::MistakeLogged>(event)) {
        effect("\\err.wav");
    } else if (std::holds_alternative<e::ShoeShuffled>(event)) {
        effect("\\cardshuf.wav");
    } else if (std::holds_alternative<e::HoleCardTurned>(event)) {
        effect("\\cardflip.wav");
    } else if (std::holds_alternative<e::ChipsMoved>(event)) {
        effect("\\chips.wav");
    } else if (const auto* settled = std::get_if<e::HandSettled>(&event)) {
        resultSound(settled->result);
    } else if (const auto* side = std::get_if<e::SideBetSettled>(&event)) {
        if (side->won && side->prize >= FanfarePrize) {
            effect("\\win.wav");
        }
    } else if (std::holds_alternative<e::GameStarted>(event)) {
        if (rules_.options.music) {
            output_.startMusic();
        }
    }
}

} // namespace brelvan::sound
