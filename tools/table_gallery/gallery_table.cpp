#include "gallery_table.h"

namespace brelvan::gallery {

settings::RulesAndOptions GalleryTable::houseRules() {
    settings::RulesAndOptions rules;
    rules.NumDecks = 2;
    rules.NumPlayers = 1;
    rules.DealSpeed = settings::DealSpeedSetting::Fast;
    rules.TableMin = 5;
    rules.TableMax = 10000;
    rules.BetIncrement = 5;
    rules.ShufflePointText = "1/3 Cards Remaining";
    rules.DeckBack = 6;
    rules.ShowHandTotals = true;
    rules.SplitBase = settings::SplitRule::SameRank;
    rules.NumSplits = 4;
    rules.DoubleDown = settings::DoublingRule::AnyTotal;
    rules.DealerPeeks = settings::PeekRule::UnderAce;
    rules.Surrender = settings::SurrenderRule::Late;
    rules.Sidebet = settings::SideBetRule::Off;
    rules.DoubleDownAfterSplit = true;
    rules.DoubleDownSoft = true;
    rules.ResplitAces = true;
    rules.Insurance = true;
    return rules; // pauses, sounds and music stay 0
}

app::TableWindowView::Callbacks GalleryTable::callbacks() {
    app::TableWindowView::Callbacks callbacks;
    // Every question is answered Yes: the insurance is taken.
    callbacks.askYesNo = [](const std::string&, const std::string&) { return true; };
    callbacks.currentCount = [this] { return std::to_string(count_.RunningCount); };
    return callbacks;
}

GalleryTable::GalleryTable()
    : rules_(houseRules())
    , felt_(nullptr, &rackRandom_)
    , view_(felt_, cards_, callbacks())
    , engine_({rules_, player_, shoe_, view_, view_, events_, checker_}) {
    cards_.setDealDuration(0);
    cards_.SetCurrentBack(rules_.DeckBack);
    cards_.InitializeDeck(&felt_);
    view_.showSideBetAreas(rules_.Sidebet);
}

void GalleryTable::newGame(const std::vector<std::string>& topCards) {
    shoe_.stack(rules_.NumDecks, topCards);
    view_.showSideBetAreas(rules_.Sidebet);
    engine_.newGame();
}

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
    for (int split = 0; split < 4; ++split) {
        table.split();
    }
    table.stand();
    table.stand();
    table.hitOrDeal();
    table.stand();
    table.hitOrDeal();
}

} // namespace brelvan::gallery
