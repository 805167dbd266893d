/*
 * This file holds the round engine's core plumbing: dealing cards from the shoe onto the felt,
 * settling single hands, refusal messages and the training check, and redrawing the felt and chip
 * groups. Every public command opens a Command, and only the outermost one announces SaveDue when
 * it ends, so nested commands cause one save. The player hands, the dealer hand, cardPlaces_ and
 * handRecords_ are kept side by side, all indexed from 1 for hands. repaint and resetFelt rebuild
 * the felt from those structures alone. The visible phase is worked out from phase_ and the
 * bet-spot flags rather than stored.
 */
#include "core/table/table_engine.h"

#include "core/presentation/chip_rules.h"
#include "core/presentation/hand_totals.h"
#include "core/presentation/table_layout.h"
#include "core/settings/file_ops.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/hand_facts.h"
#include "core/util/text.h"

namespace brelvan::table {

// The table's shoe tells the felt and the listeners when it is built anew.
class TableEngine::FeltShoeView : public ShoeView {
public:
    explicit FeltShoeView(TableEngine& engine)
        : engine_(engine) {}

    // A reshuffle goes out as a round event. The other shoe notifications draw straight on the
    // felt.
    void shuffled() override { engine_.publish(event::ShoeShuffled{}); }
    void setCutCardVisible(bool visible) override { engine_.felt_.setCutCardVisible(visible); }
    void setShufflePointMarker(double fraction) override {
        engine_.felt_.setShufflePointMarker(fraction);
    }
    void drawPercentBar(int percent) override { engine_.felt_.drawPercentBar(percent); }

private:
    TableEngine& engine_;
};

TableEngine::Command::~Command() {
    // Nested commands only decrement the depth. The save is announced when the count returns to
    // zero, inside guarded so that a fault there is handled under its own tag.
    if (--engine_.commandDepth_ == 0) {
        guarded(fault_tag::StoreAfterCommand, [&] { engine_.publish(event::SaveDue{}); });
    }
}

// No shoe is built here: dealCard returns nothing until shoe_ is set. shoeView_ keeps a reference
// back to this engine.
TableEngine::TableEngine(Dependencies dependencies)
    : rules_(dependencies.rules)
    , options_(dependencies.options)
    , selections_(dependencies.selections)
    , notices_(dependencies.notices)
    , player_(dependencies.player)
    , random_(dependencies.random)
    , felt_(dependencies.felt)
    , prompts_(dependencies.prompts)
    , events_(dependencies.events)
    , checker_(dependencies.checker)
    , shoeView_(std::make_unique<FeltShoeView>(*this)) {}

TableEngine::~TableEngine() = default;

ShoeView* TableEngine::feltShoeView() {
    // The engine keeps ownership; callers get a pointer that lives as long as the engine.
    return shoeView_.get();
}

std::vector<std::string> TableEngine::cardsOnTable() const {
    // Card keys are collected for the player hands in order, then for the dealer's cards.
    std::vector<std::string> keys;
    for (const auto& hand : playerHands_) {
        for (const Card& card : *hand) {
            keys.push_back(card.absoluteIndex);
        }
    }
    for (const Card& card : dealerHand_) {
        keys.push_back(card.absoluteIndex);
    }
    return keys;
}

Phase TableEngine::phase() const {
    // Between rounds the bet spot tells whether the next command deals.
    if (phase_ == Phase::Betting && (betCommitted_ || betRides())) {
        return Phase::BetCommitted;
    }
    return phase_;
}

bool TableEngine::betRides() const {
    // A bet rides only after a dealt round, and only while the spot has a non-empty chip group and
    // betPlaced_ is set.
    return roundDealt_ && betChips_ && betChips_->count() > 0 && betPlaced_;
}

// ---- hands and cards ----

Hand& TableEngine::addPlayerHand() {
    Hand& hand = playerHands_.add();
    // The records are resized with every new hand so that hand n's record is always at n-1.
    handRecords_.resize(static_cast<std::size_t>(playerHands_.count()));
    publish(event::HandOpened{balances()});
    return hand;
}

void TableEngine::addPlayerCard(int handIndex, const Card& card, layout::Point at) {
    // A hand index that does not exist is ignored, and so is the card.
    if (Hand* hand = playerHands_.item(handIndex)) {
        hand->add(card);
        cardPlaces_.addPlayerCard(handIndex, at);
        updateHandTotals();
    }
}

void TableEngine::addDealerCard(const Card& card, layout::Point at) {
    dealerHand_.add(card);
    cardPlaces_.addDealerCard(at);
    updateHandTotals();
}

// The card leaves the shoe and is dealt onto the felt; a card reaching into the chip area is
// repeated on its own surface.
std::optional<Card> TableEngine::dealCard(layout::Point at, Face face, const std::string& rank) {
    if (!shoe_) {
        return std::nullopt;
    }
    // An empty rank takes the next card; a named rank deals that rank from the shoe.
    const auto card = rank.empty() ? shoe_->deal(face) : shoe_->dealSpecific(rank, face);
    if (!card) {
        return std::nullopt;
    }
    publish(event::CardLeavingShoe{});
    felt_.setCardStatus(card->absolute, face);
    felt_.dealCardOnFelt(card->absolute, at.x, at.y);
    // Positions on the chip area are relative to its origin. The flag tells resetFelt to clear and
    // redraw the rack later.
    if (layout::reachesChipArea(at.x, at.y)) {
        felt_.drawCardOnChipArea(card->absolute, at.x - layout::ChipAreaOrigin.x,
                                 at.y - layout::ChipAreaOrigin.y);
        cardOverChipArea_ = true;
    }
    // The fill bar and the cut card are updated after every card, so each reflects the shoe's
    // state after this deal.
    felt_.drawPercentBar(shoe_->percentDelt());
    publish(event::CardDealt{*card, card->faceUp});
    felt_.setCutCardVisible(shoe_->cutCardReached());
    return card;
}

// A further card fans down and right from the hand's last card, turning where it would
// reach the action panel or a plate.
void TableEngine::dealToHand(int handIndex) {
    // The position is worked out before the deal. If the shoe gives no card, the hand is left as
    // it was.
    const layout::Point at = cardPlaces_.nextPlayerCard(handIndex);
    if (const auto card = dealCard(at, Face::Up)) {
        addPlayerCard(handIndex, *card, at);
    }
}

// Play moves to the next split hand, which receives its second card at once.
void TableEngine::moveToNextHand() {
    // The index moves first so that the card is dealt to the next hand.
    ++currentHand_;
    showHandArrow();
    dealToCurrentHand(DealtBy::Engine);
}

bool TableEngine::earlierHandStanding() const {
    // This checks only the hands before the current one that exist. For example, if hand 1 is at
    // 24 and hand 2 at 19 while hand 3 is being played, hand 2 makes the result true.
    for (int i = 1; i < currentHand_ && i <= playerHands_.count(); ++i) {
        if (playerHands_.item(i)->hardTotal() <= 21) {
            return true;
        }
    }
    return false;
}

bool TableEngine::isSplitAceHand(const Hand& hand) const {
    return brelvan::isSplitAceHand(rules_, handFacts(hand, playerHands_.count()));
}

void TableEngine::turnHoleCardUp() {
    // The dealer's hole card is the dealer hand's second card. If there is none, nothing turns and
    // there is no pause.
    Card* hole = dealerHand_.item(2);
    if (!hole) {
        return;
    }
    // The state is read before the flip so that HoleCardTurned goes out only the first time.
    const bool alreadyUp = hole->faceUp;
    felt_.setCardStatus(hole->absolute, Face::Up);
    hole->faceUp = true;
    const layout::Point at = cardPlaces_.dealerCard(2);
    felt_.drawCardOnFelt(hole->absolute, at.x, at.y);
    updateHandTotals();
    // A card is seen once, when it first shows.
    if (!alreadyUp) {
        publish(event::HoleCardTurned{*hole});
    }
    prompts_.pause(options_.drawPause);
}

// ---- settlement ----

void TableEngine::payout(int handIndex, bool blackJack) {
    Hand* hand = playerHands_.item(handIndex);
    if (!hand) {
        return;
    }
    hand->payout(blackJack);
    // Index handIndex-1 matches the records kept in step by addPlayerHand.
    handRecords_[static_cast<std::size_t>(handIndex - 1)].settled = true;
    drawBettedChips();
    // The current bet is read back from the spot chips as they were just redrawn. The bet stops
    // being committed.
    currentBet_ = betChips_ ? betChips_->totalValue() : 0;
    felt_.updateBetLabel(currentBet_);
    betCommitted_ = false;
    publish(event::ChipsMoved{});
    settled(event::HandResult::Win);
}

void TableEngine::payIn(int handIndex, Hand::StakeKept kept) {
    guarded(fault_tag::PayIn, [&] {
        Hand* hand = playerHands_.item(handIndex);
        if (!hand) {
            return;
        }
        hand->payIn(kept);
        handRecords_[static_cast<std::size_t>(handIndex - 1)].settled = true;
        publish(event::ChipsMoved{});
        drawBettedChips();
        // This overrides the value drawBettedChips set from the chip count.
        betPlaced_ = false;
        settled(event::HandResult::Loss);
    });
}

void TableEngine::countLoss(int handIndex) {
    // The loss is always counted. The hand is marked only when the index is in range.
    ++gameLosses_;
    if (handIndex >= 1 && handIndex <= playerHands_.count()) {
        handRecords_[static_cast<std::size_t>(handIndex - 1)].lossCounted = true;
    }
}

// ---- refusals and checks ----

void TableEngine::refuse(const std::string& message) {
    prompts_.showMessage(message, "", false);
    actionRefused_ = true;
}

std::string TableEngine::houseRulesMessage(const std::string& lead, const std::string& tail) const {
    const std::string name = settings::fileBaseName(selections_.houseRulesFile.string());
    return lead + "House Rules" + (name.empty() ? "" : " for " + name) + " " + tail;
}

bool TableEngine::checkPlay(Play play, PlayCheck check) {
    const Hand* hand = currentHand();
    const Card* upCard = dealerHand_.item(1);
    // Outside Training Mode, or without a current hand or a dealer up card, every play passes.
    if (!selections_.trainingMode || !hand || !upCard) {
        return true;
    }
    const int hands = playerHands_.count();
    const HandFacts facts = handFacts(*hand, hands);
    // The checker is told what is allowed, using the same refusal rules plus money. A double needs
    // any table money, and a split needs money of at least the bet. Surrender is judged on the
    // first hand.
    const table::PlaySituation situation{
        .hand = *hand,
        .dealerUpCard = *upCard,
        .handCount = hands,
        .mayDouble = doubleDownRefusal(rules_, facts) == Refusal::None && tableMoney_ > 0,
        .maySplit = splitRefusal(rules_, facts) == Refusal::None &&
                    resplitRefusal(rules_, facts) == Refusal::None && tableMoney_ >= hand->bet(),
        .maySurrender =
            surrenderRefusal(rules_, handFacts(*playerHands_.item(1), hands)) == Refusal::None,
        .overridden = check == PlayCheck::Overridden,
    };
    return checker_.checkPlay(play, situation);
}

std::string TableEngine::refusalMessage(Refusal refusal) const {
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::DoubleOnlyOnNineTenOrEleven:
        return houseRulesMessage("", "only allow Doubling Down on 9, 10 or 11.");
    case Refusal::DoubleOnlyOnTenOrEleven:
        return houseRulesMessage("", "only allow Doubling Down on 10 or 11.");
    case Refusal::DoubleOnlyOnFirstTwoCards:
        return houseRulesMessage("", "only allow Doubling Down on the first 2 cards.");
    case Refusal::NoDoubleAfterSplit:
        return houseRulesMessage("", "do not allow Doubling Down after a Split.");
    case Refusal::NoDoubleOnSoftHands:
        return houseRulesMessage("", "do not allow Doubling Down on Soft Hands.");
    case Refusal::NoDoubleOnSplitAces:
        return houseRulesMessage("Sorry, You can't Double Down because ",
                                 "don't allow Drawing to a Split Ace.");
    case Refusal::SplitLimitReached:
        // For example, a maxSplits of 3 gives "only allow you to split 3 times."
        return rules_.maxSplits == 1
                   ? houseRulesMessage("", "only allow you to split once.")
                   : houseRulesMessage("", "only allow you to split " +
                                               std::to_string(rules_.maxSplits) + " times.");
    case Refusal::SplitAfterDrawing:
        return "You can't split after you've already taken a card.";
    case Refusal::SplitOnlyPairs:
        return houseRulesMessage("", "only allow you to split pairs.");
    case Refusal::SplitOnlySameValue:
        return houseRulesMessage("", "only allow you to split cards with the same value.");
    case Refusal::NoResplittingAces:
        return houseRulesMessage("Sorry, ", "don't allow resplitting of Aces.");
    case Refusal::NoSurrender:
        return houseRulesMessage("", "do not allow Surrendering.");
    case Refusal::SurrenderOnlyOnFirstTwoCards:
        return "Sorry, You can only Surrender on your first 2 cards.";
    }
    // Reached only for a value outside the listed cases.
    return {};
}

// With a player whose bank holds a stake, offers a fresh stake at the table.
TableEngine::TopUp TableEngine::offerBankTopUp(const std::string& shortOf) {
    // This is not offered with no player selected, or when the bank holds less than a game's
    // stake. account() announces SaveDue first.
    if (!player_.selected() || account().balance() < stake_) {
        return TopUp::NotOffered;
    }
    if (!prompts_.askYesNo(shortOf + "\nDo you want to take another " + std::to_string(stake_) +
                               " from your Bank Account?",
                           "Attention")) {
        return TopUp::Declined;
    }
    // Taking the top-up sets the table money to the stake; it replaces the old amount rather than
    // adding to it.
    tableMoney_ = stake_;
    rebuildRack();
    return TopUp::Taken;
}

// ---- the felt ----

// The round is over: its cards, totals and result stay on the felt for the player to read,
// until the next bet or deal clears them. Called once no bet is in play any more, so that the
// balances stored as the round's end is announced count the bet left on the spot.
void TableEngine::showResult() {
    betPlaced_ = betSpotChips_.count() > 0;
    // A game given up meanwhile has no round to announce.
    const bool announce = phase_ != Phase::RoundOver && phase_ != Phase::NoGame;
    if (phase_ != Phase::NoGame) {
        phase_ = Phase::RoundOver;
    }
    // The arrow is hidden and the felt repainted without it.
    if (arrowShown_) {
        arrowShown_ = false;
        repaint();
    }
    if (announce) {
        publish(event::RoundOver{balances()});
    }
}

void TableEngine::clearFinishedRound() {
    if (phase_ == Phase::RoundOver) {
        resetFelt();
    }
}

void TableEngine::resetFelt() {
    const Command command(*this);
    guarded(fault_tag::ResetFelt, [&] {
        // Hands, records and card places are cleared together so that the 1-based indexes stay in
        // step.
        playerHands_ = Hands();
        dealerHand_ = Hand();
        handRecords_.clear();
        cardPlaces_.clear();
        betPlaced_ = betSpotChips_.count() > 0;
        arrowShown_ = false;
        // Only a finished round moves back to Betting, so NoGame set by abandonGame stays.
        if (phase_ == Phase::RoundOver) {
            phase_ = Phase::Betting;
        }
        felt_.clearFelt();
        // The totals belong to the cards: they go with them, and the next deal shows them again.
        felt_.setHandTotals("");
        felt_.setHandTotalsVisible(false);
        // The rack is redrawn only when a card was drawn over the chip area.
        if (cardOverChipArea_) {
            felt_.clearChipArea();
            felt_.drawRackChips(rackChips_);
            cardOverChipArea_ = false;
        }
    });
}

void TableEngine::abandonGame() {
    const Command command(*this);
    // An undealt bet goes back to the money. The bets of a dealt round are dropped unsettled.
    if (!handInPlay()) {
        returnUndealtBet();
    }
    // NoGame is set before clearBetSpot so that drawBettedChips doesn't count the abandoned
    // round's hand stakes and leaves the spot empty.
    phase_ = Phase::NoGame;
    // The table looks as it did before the first game, so that no one takes it for a game
    // that ignores them.
    clearBetSpot();
    resetFelt();
    felt_.updateBetLabel(0);
    felt_.updateStatus(NoGameStatus);
}

void TableEngine::repaint() {
    felt_.clearFelt();
    const Hand* first = playerHands_.item(1);
    // With no cards in the first hand nothing is drawn after the clear, not the dealer's cards and
    // not the arrow.
    if (!first || first->count() == 0) {
        return;
    }
    auto draw = [this](const Card& card, layout::Point at) {
        felt_.setCardStatus(card.absolute, card.faceUp ? Face::Up : Face::Down);
        felt_.drawCardOnFelt(card.absolute, at.x, at.y);
    };
    for (int h = 1; h <= playerHands_.count(); ++h) {
        const Hand& hand = *playerHands_.item(h);
        for (int c = 1; c <= hand.count(); ++c) {
            const layout::Point at = cardPlaces_.playerCard(h, c);
            const Card& card = *hand.item(c);
            draw(card, at);
            if (layout::reachesChipArea(at.x, at.y)) {
                felt_.drawCardOnChipArea(card.absolute, at.x - layout::ChipAreaOrigin.x,
                                         at.y - layout::ChipAreaOrigin.y);
                cardOverChipArea_ = true;
            }
        }
    }
    for (int c = 1; c <= dealerHand_.count(); ++c) {
        draw(*dealerHand_.item(c), cardPlaces_.dealerCard(c));
    }
    if (shoe_) {
        felt_.setCutCardVisible(shoe_->cutCardReached());
    }
    if (arrowShown_) {
        // The arrow points at the first card of the current hand.
        if (const Hand* hand = playerHands_.item(currentHand_); hand && hand->count() > 0) {
            const layout::Point first = cardPlaces_.playerCard(currentHand_, 1);
            felt_.drawHandArrow(layout::arrowLeft(first.x), layout::arrowTop(first.x, first.y));
        }
    }
}

void TableEngine::showHandArrow() {
    arrowShown_ = true;
    repaint();
}

void TableEngine::updateHandTotals() {
    felt_.setHandTotals(handTotalsText(playerHands_, currentHand_, dealerHand_));
}

void TableEngine::updateWins() {
    // For example, 3 wins, 2 losses and 1 push reads "3 - 2 - 1".
    felt_.updateWins(std::to_string(gameWins_) + " - " + std::to_string(gameLosses_) + " - " +
                     std::to_string(gamePushes_));
}

// ---- chips ----

void TableEngine::rebuildRack() {
    guarded(fault_tag::RebuildRack, [&] {
        rackChips_ = rackChips(tableMoney_);
        felt_.drawRackChips(rackChips_);
        // The balance label shows the total of the chips as rebuilt.
        felt_.updateCurrentBalance(rackChips_.totalValue());
    });
}

void TableEngine::drawBettedChips(bool reset) {
    guarded(fault_tag::DrawBetChips, [&] {
        // During a round the spot shows the hands' stakes. The insurance bet has its own
        // line: counted here too, a settled insurance would come back with the bet.
        std::int32_t amount = reset ? 0 : currentBet_;
        // During a round the spot shows the sum of every hand's stake, even with reset. For
        // example, two split hands of 25 show 50.
        if (handInPlay()) {
            amount = 0;
            for (const auto& hand : playerHands_) {
                amount += hand->bet();
            }
        }
        betChips_ = greedyChips(amount);
        // The drawn copy is kept apart from betChips_.
        betSpotChips_ = *betChips_;
        felt_.drawBetChips(betSpotChips_);
        betPlaced_ = betSpotChips_.count() > 0;
    });
}

void TableEngine::drawInsuranceChips() {
    guarded(fault_tag::DrawInsuranceChips, [&] {
        insuranceChips_ = greedyChips(insuranceBet_);
        felt_.drawInsuranceChips(insuranceChips_);
    });
}

void TableEngine::clearBetSpot() {
    betChips_.reset();
    // The chip group is dropped, then the empty spot is drawn.
    drawBettedChips(true);
    betPlaced_ = false;
    betCommitted_ = false;
}

void TableEngine::ensureBetChips() {
    // This creates an empty chip group only when there is none; an existing group is kept.
    if (!betChips_) {
        betChips_.emplace();
    }
}

} // namespace brelvan::table
