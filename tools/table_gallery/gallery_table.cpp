/*
 * Sets up a gallery table with fixed house rules and with callbacks that answer every question Yes
 * and report the running count. Construction wires the felt, view and engine, then gives the card
 * library zero deal time and the chosen back. A game goes newGame, then placeBet, then engine
 * calls. playFiveHandSplit scripts one such round.
 */
#include "gallery_table.h"

namespace brelvan::gallery {

// Two decks allow the repeated 8C in playFiveHandSplit. Same-rank splitting up to four times gives
// its five hands.
settings::Settings GalleryTable::houseRules() {
    settings::Settings rules;
    rules.options.decks = 2;
    rules.options.players = 1;
    rules.options.dealSpeed = settings::DealSpeedSetting::Fast;
    rules.options.tableMin = 5;
    rules.options.tableMax = 10000;
    rules.options.betIncrement = 5;
    rules.options.shufflePointText = "1/3 Cards Remaining";
    rules.options.deckBack = 6;
    rules.options.showHandTotals = true;
    rules.houseRules.splitBy = SplitRule::SameRank;
    rules.houseRules.maxSplits = 4;
    rules.houseRules.doubleOn = DoublingRule::AnyTotal;
    rules.houseRules.dealerPeeks = PeekRule::UnderAce;
    rules.houseRules.surrender = SurrenderRule::Late;
    rules.houseRules.sideBet = SideBetRule::Off;
    rules.houseRules.doubleAfterSplit = true;
    rules.houseRules.doubleSoft = true;
    rules.houseRules.resplitAces = true;
    rules.houseRules.insurance = true;
    return rules; // pauses, sounds and music stay 0
}

app::TableWindowView::Callbacks GalleryTable::callbacks() {
    app::TableWindowView::Callbacks callbacks;
    // Every question is answered Yes: the insurance is taken.
    callbacks.askYesNo = [](const std::string&, const std::string&) { return true; };
    // Reads count_ each time it is called, not when the callbacks are built.
    callbacks.currentCount = [this] { return std::to_string(count_.runningCount); };
    return callbacks;
}

// Members are built in header order, so rules_ and the other engine inputs exist before felt_,
// view_ and engine_ use them.
GalleryTable::GalleryTable()
    : rules_(houseRules())
    , felt_(nullptr, &rackRandom_)
    , view_(felt_, cards_, nullptr, callbacks())
    , engine_({rules_.houseRules, rules_.options, rules_.selections, rules_.notices, player_, shoe_,
               view_, view_, events_, checker_}) {
    cards_.setDealDuration(0);
    cards_.setCurrentBack(rules_.options.deckBack);
    cards_.initializeDeck(&felt_);
    view_.showSideBetAreas(rules_.houseRules.sideBet);
}

void GalleryTable::newGame(const std::vector<std::string>& topCards) {
    // The shoe is stacked before the engine starts the game, so a shuffle it makes draws the
    // queued values.
    shoe_.stack(rules_.options.decks, topCards);
    view_.showSideBetAreas(rules_.houseRules.sideBet);
    engine_.newGame();
}

// The bet is moved by the difference and then committed. For example, from 5 to 25 adds 20; an
// equal amount only commits.
void GalleryTable::placeBet(std::int32_t amount) {
    if (amount > engine_.currentBet()) {
        engine_.adjustBet(table::TableEngine::BetAdjustment::AddChip,
                          amount - engine_.currentBet());
    } else if (amount < engine_.currentBet()) {
        engine_.adjustBet(table::TableEngine::BetAdjustment::RemoveChip,
                          engine_.currentBet() - amount);
    }
    engine_.commitBet();
}

void GalleryTable::playFiveHandSplit() {
    newGame({"8C", "10D", "8H", "7S", // the opening deal
             "8D", "8S", "8C", "3C",  // the first hand's cards, one per split
             "9C",                    // the second hand
             "2D", "6H",              // the third, and its hit
             "3S", "4C"});            // the fourth, and its hit
    placeBet(10);
    table::TableEngine& table = engine();
    table.deal();
    // Each split takes the next stacked card for the first hand. The eights keep it splittable
    // until four splits give five hands.
    for (int split = 0; split < 4; ++split) {
        table.split();
    }
    // The first two hands stand, the third hits and stands, and the fourth hits and stays in play.
    table.stand();
    table.stand();
    table.hitOrDeal();
    table.stand();
    table.hitOrDeal();
}

} // namespace brelvan::gallery
