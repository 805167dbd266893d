/*
 * Builds a shoe of numDecks × 52 cards, shuffles it through an index permutation and deals from
 * the front of a deque. init sets the deck count and calls newDeck. newDeck works out the shuffle
 * point from the rule text, builds the cards in deck, suit and rank order with keys "1C", "2C" and
 * so on, shuffles them, and can then drop the cards lying on the table. deal rebuilds first when
 * the shoe is empty, not yet built, or has a reshuffle pending. Faults are caught and reported,
 * and the call gives nothing.
 */
#include "core/model/shoe.h"

#include "core/model/rounding.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/util/text.h"

#include <algorithm>
#include <utility>

namespace brelvan {

namespace {

struct ShufflePointRule {
    const char* text;
    int divisor; // 0: no cards left; -1: after every round
};

// The rule text is trimmed and matched without regard to letter case. Text that matches no row
// leaves shufflePoint_ and the view's marker as they were.
constexpr ShufflePointRule ShufflePointRules[] = {
    {"After Every Round", -1},  {"1/2 Cards Remaining", 2}, {"1/3 Cards Remaining", 3},
    {"1/4 Cards Remaining", 4}, {"1/6 Cards Remaining", 6}, {"1/8 Cards Remaining", 8},
    {"0 Cards Remaining", 0},
};

} // namespace

Shoe::Shoe(ShoeRules rules, RandomSource& random)
    : rules_(std::move(rules))
    , random_(random) {}

void Shoe::init(int numDecks) {
    numDecks_ = std::clamp(numDecks, 1, 8); // a damaged settings file never empties the shoe
    totalCards_ = 52 * numDecks_;
    newDeck();
}

void Shoe::setShufflePoint() {
    for (const ShufflePointRule& rule : ShufflePointRules) {
        if (!text::iequals(text::trim(rules_.shufflePointText), rule.text)) {
            continue;
        }
        double marker = 0.0;
        if (rule.divisor < 0) {
            shufflePoint_ = EveryRound;
            // "After every round" puts the marker at the full width of the bar.
            marker = 1.0;
        } else if (rule.divisor == 0) {
            shufflePoint_ = 0;
        } else {
            // With 6 decks and the 1/4 rule, 312 / 4 = 78 cards remaining. With 1 deck and the 1/8
            // rule, 52 / 8 = 6.5, which rounds to even as 6.
            shufflePoint_ = static_cast<std::int16_t>(
                roundHalfEven(static_cast<double>(totalCards_) / rule.divisor));
            marker = 1.0 / rule.divisor;
        }
        if (view_) {
            view_->setShufflePointMarker(marker);
        }
        return;
    }
}

void Shoe::newDeck(bool exclude) {
    try {
        if (view_) {
            view_->setCutCardVisible(false);
        }
        cards_.clear();
        // Sized totalCards_ + 1 so that slots 1..totalCards_ can be used; slot 0 stays 0.
        shuffleOrder_.assign(static_cast<std::size_t>(totalCards_) + 1, 0);
        setShufflePoint();

        int sequence = 0;
        for (int deck = 1; deck <= numDecks_; ++deck) {
            for (int suit = 1; suit <= 4; ++suit) {
                for (int rank = 1; rank <= 13; ++rank) {
                    Card card = makeCard(rank, suit);
                    // The sequence runs across decks, so each key is unique in the shoe: the
                    // second deck's Ace of Clubs is "53C".
                    card.absoluteIndex = std::to_string(++sequence) + "C";
                    cards_.push_back(std::move(card));
                }
            }
        }
        for (int i = 1; i <= totalCards_; ++i) {
            shuffleOrder_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
        }
        built_ = true;
        // The shuffle runs before any cards are left out, while cards_ still holds all totalCards_
        // cards in build order.
        shuffle();

        // Leaves out the cards now lying on the table, matched by key. The shoe then holds fewer
        // than totalCards_ cards.
        if (exclude && tableCards_) {
            for (const std::string& key : tableCards_->cardsOnTable()) {
                const auto found = std::find_if(cards_.begin(), cards_.end(), [&](const Card& c) {
                    return c.absoluteIndex == key;
                });
                if (found != cards_.end()) {
                    cards_.erase(found);
                }
            }
        }
        if (view_) {
            view_->drawPercentBar(percentDelt());
        }
    } catch (const std::exception& error) {
        reportFault(fault_tag::ShoeRefill, error);
    }
}

void Shoe::shuffle() {
    // Swaps from the top down: each position i is swapped with a j drawn from 1..i, and j may
    // equal i.
    for (int i = totalCards_; i >= 1; --i) {
        const int j = random_.between(1, i);
        std::swap(shuffleOrder_[static_cast<std::size_t>(i)],
                  shuffleOrder_[static_cast<std::size_t>(j)]);
    }
    std::deque<Card> shuffled;
    for (int i = 1; i <= totalCards_; ++i) {
        // shuffleOrder_ holds 1-based positions in the built order, hence the - 1.
        shuffled.push_back(
            cards_[static_cast<std::size_t>(shuffleOrder_[static_cast<std::size_t>(i)] - 1)]);
    }
    cards_ = std::move(shuffled);
    if (view_) {
        view_->shuffled();
    }
}

void Shoe::rebuildIfDue(bool emptyOnly) {
    // dealSpecific passes emptyOnly, so it rebuilds only an empty shoe. deal also builds a shoe
    // that was never built.
    if (cards_.empty() || (!emptyOnly && !built_)) {
        newDeck(true);
    }
    // The pending flag is checked after the empty test. The rebuild leaves out the cards on the
    // table, and the flag is then cleared.
    if (reshufflePending) {
        newDeck(true);
        reshufflePending = false;
    }
}

std::optional<Card> Shoe::deal(Face face) {
    try {
        rebuildIfDue(false);
        return dealAt(cards_.begin(), face);
    } catch (const std::exception& error) {
        reportFault(fault_tag::ShoeDeal, error);
        return std::nullopt;
    }
}

std::optional<Card> Shoe::dealSpecific(std::string_view rankName, Face face) {
    try {
        rebuildIfDue(true);
        auto position = std::find_if(cards_.begin(), cards_.end(),
                                     [&](const Card& card) { return card.name == rankName; });
        if (position == cards_.end()) {
            // When no card has that name, the top card is dealt. An empty deque gives end() here,
            // and dealAt throws.
            position = cards_.begin();
        }
        return dealAt(position, face);
    } catch (const std::exception& error) {
        reportFault(fault_tag::ShoeDealRank, error);
        return std::nullopt;
    }
}

Card Shoe::dealAt(std::deque<Card>::iterator position, Face face) {
    if (position == cards_.end()) {
        // The throw is caught by deal or dealSpecific, which reports it and gives nullopt.
        throw Fault(fault_code::SubscriptOutOfRange, "The shoe has no cards");
    }
    // The card is moved out before erase, because erase invalidates the iterator.
    Card card = std::move(*position);
    cards_.erase(position);
    card.faceUp = face == Face::Up;
    return card;
}

const Card* Shoe::item(int index) const {
    if (index >= 1 && index <= count()) {
        return &cards_[static_cast<std::size_t>(index - 1)];
    }
    reportFault(fault_tag::ShoeCardLookup, fault_code::SubscriptOutOfRange,
                "Subscript out of range");
    return nullptr;
}

const Card* Shoe::item(std::string_view key) const {
    const auto found = std::find_if(cards_.begin(), cards_.end(),
                                    [&](const Card& card) { return card.absoluteIndex == key; });
    if (found != cards_.end()) {
        return &*found;
    }
    reportFault(fault_tag::ShoeCardLookup, fault_code::InvalidCall,
                "Invalid procedure call or argument");
    return nullptr;
}

int Shoe::percentDelt() const {
    // Before init, or once the shoe is empty, this gives 0.
    if (totalCards_ == 0 || cards_.empty()) {
        return 0;
    }
    // Despite its name, this is the share still in the shoe: 234 of 312 cards gives 75.
    return roundHalfEven(static_cast<double>(cardsRemaining()) / totalCards_ * 100.0);
}

} // namespace brelvan
