#pragma once

#include "core/model/card.h"
#include "core/model/random_source.h"
#include "core/model/shoe_view.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelvan {

// What a shoe needs to know of the game options.
struct ShoeRules {
    // "After Every Round", "1/2 Cards Remaining" ... "0 Cards Remaining", in any letter case.
    std::string shufflePointText;
};

// A shoe of one or more 52-card decks: built, shuffled and dealt one card at a time, marking
// its shuffle point. It hands out cards; where a dealt card lies is its taker's business.
class Shoe {
public:
    // A shuffle point meaning "after every round".
    static constexpr std::int16_t EveryRound = -1;

    Shoe(ShoeRules rules, RandomSource& random);

    // Rules changed during a game take effect with the next new shoe.
    void setRules(ShoeRules rules) { rules_ = std::move(rules); }

    // Sets the number of decks (kept within 1..8) and builds a fresh, shuffled shoe.
    void init(int numDecks);
    void newDeck(bool exclude = false);
    void shuffle();

    // The dealt card, lying as `face` says, or nothing when the deal faulted (the fault is
    // reported). A shoe due for building is built and shuffled first.
    std::optional<Card> deal(Face face);
    // The first card of that rank in shoe order; the top card when none has that name.
    std::optional<Card> dealSpecific(std::string_view rankName, Face face);

    // A card still in the shoe by 1-based position or by key; a missing one is reported.
    const Card* item(int index) const;
    const Card* item(std::string_view key) const;

    int count() const { return static_cast<int>(cards_.size()); }
    int cardsRemaining() const { return count(); }
    // The share of the shoe still to be dealt, in whole percent.
    int percentDelt() const;
    // The cards left have come down to the shuffle point: the cut card shows.
    bool cutCardReached() const { return shufflePoint_ >= cardsRemaining(); }
    int numDecks() const { return numDecks_; }
    int totalCards() const { return totalCards_; }
    bool isBuilt() const { return built_; }

    void setPictureBox(ShoeView* view) { view_ = view; }
    void setTableCards(const TableCards* tableCards) { tableCards_ = tableCards; }

    // Cards remaining at which the shoe is due; EveryRound for after every round.
    std::int16_t shufflePoint() const { return shufflePoint_; }
    bool reshufflePending = false;

    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }

private:
    Card dealAt(std::deque<Card>::iterator position, Face face);
    void setShufflePoint();
    void rebuildIfDue(bool emptyOnly);

    ShoeRules rules_;
    RandomSource& random_;
    ShoeView* view_ = nullptr;
    const TableCards* tableCards_ = nullptr;
    std::deque<Card> cards_;
    std::vector<std::int16_t> shuffleOrder_;
    int numDecks_ = 0;
    int totalCards_ = 0;
    std::int16_t shufflePoint_ = 0;
    bool built_ = false;
};

} // namespace brelvan
