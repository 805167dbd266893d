#pragma once

#include "core/counting/count_state.h"
#include "core/settings/settings.h"
#include "core/table/round_events.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace brelvan::counting {

// Where the count is shown.
class CountDisplay {
public:
    virtual ~CountDisplay() = default;
    // Shows `value` as it is, or without one the running count and the true count.
    virtual void updateCurrentCount(std::optional<std::int32_t> value = std::nullopt) = 0;
};

// Keeps the table's running count as cards are seen: every face-up card, the hole card once
// it is turned, back to the start count with each new shoe. In Counting Mode only. A new game
// shows the start count alone. A card keeps the count value it was dealt with: a counting
// system put in use while the hole card lies face down values only the cards still in the
// shoe.
class TableCount : public table::RoundListener {
public:
    TableCount(CountState& count, const settings::Settings& rules, CountDisplay& display);

    void onRoundEvent(const table::RoundEvent& event) override;

private:
    void see(std::int16_t value);

    CountState& count_;
    const settings::Settings& rules_;
    CountDisplay& display_;
    // The count value of each card lying face down, by its key in the shoe, as it was dealt.
    std::map<std::string, std::int16_t> faceDownValues_;
};

} // namespace brelvan::counting
