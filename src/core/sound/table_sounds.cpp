#include "core/sound/table_sounds.h"

namespace brelvan::sound {

void TableSounds::effect(const char* file) {
    if (rules_.options.sounds) {
        output_.playEffect(file);
    }
}

void TableSounds::onRoundEvent(const table::RoundEvent& event) {
    namespace e = table::event;
    if (const auto* leaving = std::get_if<e::CardLeavingShoe>(&event)) {
        if (!leaving->quiet) {
            effect("\\cardplac.wav");
        }
    } else if (std::holds_alternative<e::ShoeShuffled>(event)) {
        effect("\\cardshuf.wav");
    } else if (std::holds_alternative<e::HoleCardTurned>(event)) {
        effect("\\cardflip.wav");
    } else if (std::holds_alternative<e::ChipsMoved>(event)) {
        effect("\\chips.wav");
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
