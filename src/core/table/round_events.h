#pragma once

#include "core/model/card.h"
#include "core/settings/settings.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace brelvan::table {

// What happens at the table, announced by the round engine as it happens. Statistics, the
// count, sounds and the guide listen; the engine never names them.
namespace event {

struct GameStarted {};
// A fresh shoe was built and shuffled.
struct ShoeShuffled {};
// A card is about to leave the shoe; a quiet deal makes no sound.
struct CardLeavingShoe {
    bool quiet = false;
};
// A card arrived on the table, face up or down; `faceUp` cards are seen.
struct CardDealt {
    Card card;
    bool faceUp = true;
};
// The dealer's hole card was turned face up for the first time.
struct HoleCardTurned {
    Card card;
};
// The bet went onto the spot and left the table money.
struct BetCommitted {
    std::int32_t amount = 0;
};
// Chips went onto or came off the table.
struct ChipsMoved {};
// The money at the table or in the bank changed.
struct BalancesChanged {};
// A hand joined the round (the first hand, or one made by a split).
struct HandOpened {};
// A bet that was never dealt went back to the bank.
struct BetWithdrawn {};

enum class HandResult { Win, Loss, Push, Blackjack, Surrender };
struct HandSettled {
    HandResult result;
};

struct SideBetSettled {
    SideBetRule bet;
    bool won = false;
    // The winnings paid, 0 for a loss.
    std::int32_t prize = 0;
};

// The round's result is on the table; no bet is in play any more.
struct RoundOver {};

} // namespace event

using RoundEvent =
    std::variant<event::GameStarted, event::ShoeShuffled, event::CardLeavingShoe, event::CardDealt,
                 event::HoleCardTurned, event::BetCommitted, event::ChipsMoved,
                 event::BalancesChanged, event::HandOpened, event::BetWithdrawn, event::HandSettled,
                 event::SideBetSettled, event::RoundOver>;

class RoundListener {
public:
    virtual ~RoundListener() = default;
    // Called on the table's thread as the event happens; the round goes on when it returns,
    // so a listener that takes time (a sound played to its end) paces the table.
    virtual void onRoundEvent(const RoundEvent& event) = 0;
};

// The listeners of one table, told in the order they subscribed.
class RoundEvents {
public:
    void subscribe(RoundListener& listener) { listeners_.push_back(&listener); }
    void unsubscribe(const RoundListener& listener);
    void publish(const RoundEvent& event) const;

private:
    std::vector<RoundListener*> listeners_;
};

} // namespace brelvan::table
