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

// The player's money as the player's file keeps it, at the moment of the event: the whole bank
// (see TableEngine::bankBalance) and the stake of the current game.
struct Balances {
    std::int32_t bank = 0;
    std::int32_t stake = 0;
};

struct GameStarted {};
// A fresh shoe was built and shuffled.
struct ShoeShuffled {};
// A card is about to leave the shoe for the table.
struct CardLeavingShoe {};
// What was announced so far is to be in the player's file now: a command of the table is
// done, or the table is about to read the player's account from that file.
struct SaveDue {};
// Training Mode wrote a wrong play to the error log.
struct MistakeLogged {};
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
struct BalancesChanged {
    Balances balances;
};
// A hand joined the round (the first hand, or one made by a split).
struct HandOpened {
    Balances balances;
};
// A bet that was never dealt went back to the bank.
struct BetWithdrawn {
    Balances balances;
};

enum class HandResult { Win, Loss, Push, Blackjack, Surrender };
struct HandSettled {
    HandResult result;
    Balances balances;
};

struct SideBetSettled {
    SideBetRule bet;
    bool won = false;
    // The winnings paid, 0 for a loss.
    std::int32_t prize = 0;
    // What the player's statistics add to the side bet's totals: the prize of a win, the
    // stake of a loss.
    std::int32_t amount = 0;
    Balances balances;
};

// The round's result is on the table; no bet is in play any more.
struct RoundOver {
    Balances balances;
};

} // namespace event

using RoundEvent =
    std::variant<event::GameStarted, event::ShoeShuffled, event::CardLeavingShoe, event::CardDealt,
                 event::HoleCardTurned, event::BetCommitted, event::ChipsMoved,
                 event::BalancesChanged, event::HandOpened, event::BetWithdrawn, event::HandSettled,
                 event::SideBetSettled, event::RoundOver, event::MistakeLogged, event::SaveDue>;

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
