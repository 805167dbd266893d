#pragma once

#include "core/counting/count_state.h"
#include "core/settings/rules_and_options.h"
#include "core/table/round_events.h"

#include <cstdint>
#include <optional>

namespace brelvan::counting {

// Where the count is shown.
class CountDisplay {
public:
    virtual ~CountDisplay() = default;
    // Shows `value` as it is, or without one the running count and the true count.
    virtual void UpdateCurrentCount(std::optional<std::int32_t> value = std::nullopt) = 0;
};

// Keeps the table's running count as cards are seen: every face-up card, the hole card once
// it is turned, back to the start count with each new shoe. In Counting Mode only. A new game
// shows the start count alone.
class TableCount : public table::RoundListener {
public:
    TableCount(CountState& count, const settings::RulesAndOptions& rules, CountDisplay& display);

    void onRoundEvent(const table::RoundEvent& event) override;

private:
    void see(const cCard& card);

    CountState& count_;
    const settings::RulesAndOptions& rules_;
    CountDisplay& display_;
};

} // namespace brelvan::counting
