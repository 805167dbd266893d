#include "core/counting/table_count.h"

namespace brelvan::counting {

TableCount::TableCount(CountState& count, const settings::RulesAndOptions& rules,
                       CountDisplay& display)
    : count_(count)
    , rules_(rules)
    , display_(display) {}

void TableCount::see(const cCard& card) {
    if (!rules_.CountingMode) {
        return;
    }
    count_.RunningCount += count_.valueOf(card.Value);
    display_.UpdateCurrentCount();
}

void TableCount::onRoundEvent(const table::RoundEvent& event) {
    if (std::holds_alternative<table::event::ShoeShuffled>(event)) {
        count_.RunningCount = count_.StartCount;
    } else if (std::holds_alternative<table::event::GameStarted>(event)) {
        display_.UpdateCurrentCount(count_.StartCount);
    } else if (const auto* dealt = std::get_if<table::event::CardDealt>(&event)) {
        if (dealt->faceUp) {
            see(dealt->card);
        }
    } else if (const auto* turned = std::get_if<table::event::HoleCardTurned>(&event)) {
        see(turned->card);
    }
}

} // namespace brelvan::counting
