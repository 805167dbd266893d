#include "core/counting/table_count.h"

namespace brelvan::counting {

TableCount::TableCount(CountState& count, const settings::Settings& rules, CountDisplay& display)
    : count_(count)
    , rules_(rules)
    , display_(display) {}

void TableCount::see(std::int16_t value) {
    if (!rules_.selections.countingMode) {
        return;
    }
    count_.runningCount += value;
    display_.updateCurrentCount();
}

void TableCount::onRoundEvent(const table::RoundEvent& event) {
    if (std::holds_alternative<table::event::ShoeShuffled>(event)) {
        count_.runningCount = count_.startCount;
        faceDownValues_.clear();
    } else if (std::holds_alternative<table::event::GameStarted>(event)) {
        display_.updateCurrentCount(count_.startCount);
    } else if (const auto* dealt = std::get_if<table::event::CardDealt>(&event)) {
        const std::int16_t value = count_.valueOf(dealt->card.value);
        if (dealt->faceUp) {
            see(value);
        } else {
            faceDownValues_[dealt->card.absoluteIndex] = value;
        }
    } else if (const auto* turned = std::get_if<table::event::HoleCardTurned>(&event)) {
        const auto faceDown = faceDownValues_.extract(turned->card.absoluteIndex);
        see(faceDown ? faceDown.mapped() : count_.valueOf(turned->card.value));
    }
}

} // namespace brelvan::counting
