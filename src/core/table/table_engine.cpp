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

    void shuffled() override { engine_.publish(event::ShoeShuffled{}); }
    void setCutCardVisible(bool visible) override { engine_.felt_.setCutCardVisible(visible); }
    void setShufflePointMarker(double fraction) override {
        engine_.felt_.setShufflePointMarker(fraction);
    }
    void DrawPercentBar(int percent) override { engine_.felt_.DrawPercentBar(percent); }

private:
    TableEngine& engine_;
};

TableEngine::Command::~Command() {
    if (--engine_.commandDepth_ == 0) {
        guarded(fault_tag::StoreAfterCommand, [&] { engine_.publish(event::SaveDue{}); });
    }
}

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
    return shoeView_.get();
}

std::vector<std::string> TableEngine::cardsOnTable() const {
    std::vector<std::string> keys;
    for (const auto& hand : PlayerHands) {
        for (const Card& card : *hand) {
            keys.push_back(card.AbsoluteIndex);
        }
    }
    for (const Card& card : DealerHand) {
        keys.push_back(card.AbsoluteIndex);
    }
    return keys;
}

Phase TableEngine::phase() const {
    // Between rounds the bet spot tells whether the next command deals.
    if (phase_ == Phase::Betting && (BetCommitted || betRides())) {
        return Phase::BetCommitted;
    }
    return phase_;
}

bool TableEngine::betRides() const {
    return RoundDealt && BetChips && BetChips->Count() > 0 && BetPlaced;
}

// ---- hands and cards ----

Hand& TableEngine::addPlayerHand() {
    Hand& hand = PlayerHands.Add();
    handRecords_.resize(static_cast<std::size_t>(PlayerHands.Count()));
    publish(event::HandOpened{balances()});
    return hand;
}

void TableEngine::addPlayerCard(int handIndex, const Card& card, layout::Point at) {
    if (Hand* hand = PlayerHands.Item(handIndex)) {
        hand->Add(card);
        cardPlaces_.addPlayerCard(handIndex, at);
        updateHandTotals();
    }
}

void TableEngine::addDealerCard(const Card& card, layout::Point at) {
    DealerHand.Add(card);
    cardPlaces_.addDealerCard(at);
    updateHandTotals();
}

// The card leaves the shoe and is dealt onto the felt; a card reaching into the chip area is
// repeated on its own surface.
std::optional<Card> TableEngine::dealCard(layout::Point at, Face face, const std::string& rank) {
    if (!shoe_) {
        return std::nullopt;
    }
    const auto card = rank.empty() ? shoe_->Deal(face) : shoe_->DealSpecific(rank, face);
    if (!card) {
        return std::nullopt;
    }
    publish(event::CardLeavingShoe{});
    felt_.SetCardStatus(card->Absolute, face);
    felt_.dealCardOnFelt(card->Absolute, at.x, at.y);
    if (layout::reachesChipArea(at.x, at.y)) {
        felt_.drawCardOnChipArea(card->Absolute, at.x - layout::ChipAreaOrigin.x,
                                 at.y - layout::ChipAreaOrigin.y);
        CardOverChipArea = true;
    }
    felt_.DrawPercentBar(shoe_->PercentDelt());
    publish(event::CardDealt{*card, card->FACEUP});
    felt_.setCutCardVisible(shoe_->cutCardReached());
    return card;
}

// A further card fans down and right from the hand's last card, turning where it would
// reach the action panel or a plate.
void TableEngine::dealToHand(int handIndex) {
    const layout::Point at = cardPlaces_.nextPlayerCard(handIndex);
    if (const auto card = dealCard(at, Face::Up)) {
        addPlayerCard(handIndex, *card, at);
    }
}

// Play moves to the next split hand, which receives its second card at once.
void TableEngine::moveToNextHand() {
    ++CurrentHand;
    showHandArrow();
    dealToCurrentHand(DealtBy::Engine);
}

bool TableEngine::earlierHandStanding() const {
    for (int i = 1; i < CurrentHand && i <= PlayerHands.Count(); ++i) {
        if (PlayerHands.Item(i)->HardTotal() <= 21) {
            return true;
        }
    }
    return false;
}

bool TableEngine::isSplitAceHand(const Hand& hand) const {
    return brelvan::isSplitAceHand(rules_, handFacts(hand, PlayerHands.Count()));
}

void TableEngine::turnHoleCardUp() {
    Card* hole = DealerHand.Item(2);
    if (!hole) {
        return;
    }
    const bool alreadyUp = hole->FACEUP;
    felt_.SetCardStatus(hole->Absolute, Face::Up);
    hole->FACEUP = true;
    const layout::Point at = cardPlaces_.dealerCard(2);
    felt_.drawCardOnFelt(hole->Absolute, at.x, at.y);
    updateHandTotals();
    // A card is seen once, when it first shows.
    if (!alreadyUp) {
        publish(event::HoleCardTurned{*hole});
    }
    prompts_.pause(options_.drawPause);
}

// ---- settlement ----

void TableEngine::payout(int handIndex, bool blackJack) {
    Hand* hand = PlayerHands.Item(handIndex);
    if (!hand) {
        return;
    }
    hand->Payout(blackJack);
    handRecords_[static_cast<std::size_t>(handIndex - 1)].settled = true;
    drawBettedChips();
    CurrentBet = BetChips ? BetChips->TotalValue() : 0;
    felt_.UpdateBetLabel(CurrentBet);
    BetCommitted = false;
    publish(event::ChipsMoved{});
    settled(event::HandResult::Win);
}

void TableEngine::payIn(int handIndex, Hand::StakeKept kept) {
    guarded(fault_tag::PayIn, [&] {
        Hand* hand = PlayerHands.Item(handIndex);
        if (!hand) {
            return;
        }
        hand->PayIn(kept);
        handRecords_[static_cast<std::size_t>(handIndex - 1)].settled = true;
        publish(event::ChipsMoved{});
        drawBettedChips();
        BetPlaced = false;
        settled(event::HandResult::Loss);
    });
}

void TableEngine::countLoss(int handIndex) {
    ++GameLosses;
    if (handIndex >= 1 && handIndex <= PlayerHands.Count()) {
        handRecords_[static_cast<std::size_t>(handIndex - 1)].lossCounted = true;
    }
}

// ---- refusals and checks ----

void TableEngine::refuse(const std::string& message) {
    prompts_.ShowMessage(message, "", false);
    ActionRefused = true;
}

std::string TableEngine::houseRulesMessage(const std::string& lead, const std::string& tail) const {
    const std::string name = settings::FileBaseName(selections_.houseRulesFile.string());
    return lead + "House Rules" + (name.empty() ? "" : " for " + name) + " " + tail;
}

bool TableEngine::checkPlay(Play play, PlayCheck check) {
    const Hand* hand = currentHand();
    const Card* upCard = DealerHand.Item(1);
    if (!selections_.trainingMode || !hand || !upCard) {
        return true;
    }
    const int hands = PlayerHands.Count();
    const HandFacts facts = handFacts(*hand, hands);
    const table::PlaySituation situation{
        .hand = *hand,
        .dealerUpCard = *upCard,
        .handCount = hands,
        .mayDouble = doubleDownRefusal(rules_, facts) == Refusal::None && TableMoney > 0,
        .maySplit = splitRefusal(rules_, facts) == Refusal::None &&
                    resplitRefusal(rules_, facts) == Refusal::None && TableMoney >= hand->Bet(),
        .maySurrender =
            surrenderRefusal(rules_, handFacts(*PlayerHands.Item(1), hands)) == Refusal::None,
        .overridden = check == PlayCheck::Overridden,
    };
    return checker_.CheckPlay(play, situation);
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
    return {};
}

// With a player whose bank holds a stake, offers a fresh stake at the table.
TableEngine::TopUp TableEngine::offerBankTopUp(const std::string& shortOf) {
    if (!player_.selected() || account().balance() < Stake) {
        return TopUp::NotOffered;
    }
    if (!prompts_.askYesNo(shortOf + "\nDo you want to take another " + std::to_string(Stake) +
                               " from your Bank Account?",
                           "Attention")) {
        return TopUp::Declined;
    }
    TableMoney = Stake;
    rebuildRack();
    return TopUp::Taken;
}

// ---- the felt ----

// The round is over: its cards, totals and result stay on the felt for the player to read,
// until the next bet or deal clears them. Called once no bet is in play any more, so that the
// balances stored as the round's end is announced count the bet left on the spot.
void TableEngine::showResult() {
    BetPlaced = BetSpotChips.Count() > 0;
    // A game given up meanwhile has no round to announce.
    const bool announce = phase_ != Phase::RoundOver && phase_ != Phase::NoGame;
    if (phase_ != Phase::NoGame) {
        phase_ = Phase::RoundOver;
    }
    if (ArrowShown) {
        ArrowShown = false;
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
        PlayerHands = Hands();
        DealerHand = Hand();
        handRecords_.clear();
        cardPlaces_.clear();
        BetPlaced = BetSpotChips.Count() > 0;
        ArrowShown = false;
        if (phase_ == Phase::RoundOver) {
            phase_ = Phase::Betting;
        }
        felt_.clearFelt();
        // The totals belong to the cards: they go with them, and the next deal shows them again.
        felt_.setHandTotals("");
        felt_.setHandTotalsVisible(false);
        if (CardOverChipArea) {
            felt_.clearChipArea();
            felt_.drawRackChips(RackChips);
            CardOverChipArea = false;
        }
    });
}

void TableEngine::abandonGame() {
    const Command command(*this);
    if (!handInPlay()) {
        returnUndealtBet();
    }
    phase_ = Phase::NoGame;
    // The table looks as it did before the first game, so that no one takes it for a game
    // that ignores them.
    clearBetSpot();
    resetFelt();
    felt_.UpdateBetLabel(0);
    felt_.UpdateStatus(NoGameStatus);
}

void TableEngine::repaint() {
    felt_.clearFelt();
    const Hand* first = PlayerHands.Item(1);
    if (!first || first->Count() == 0) {
        return;
    }
    auto draw = [this](const Card& card, layout::Point at) {
        felt_.SetCardStatus(card.Absolute, card.FACEUP ? Face::Up : Face::Down);
        felt_.drawCardOnFelt(card.Absolute, at.x, at.y);
    };
    for (int h = 1; h <= PlayerHands.Count(); ++h) {
        const Hand& hand = *PlayerHands.Item(h);
        for (int c = 1; c <= hand.Count(); ++c) {
            const layout::Point at = cardPlaces_.playerCard(h, c);
            const Card& card = *hand.Item(c);
            draw(card, at);
            if (layout::reachesChipArea(at.x, at.y)) {
                felt_.drawCardOnChipArea(card.Absolute, at.x - layout::ChipAreaOrigin.x,
                                         at.y - layout::ChipAreaOrigin.y);
                CardOverChipArea = true;
            }
        }
    }
    for (int c = 1; c <= DealerHand.Count(); ++c) {
        draw(*DealerHand.Item(c), cardPlaces_.dealerCard(c));
    }
    if (shoe_) {
        felt_.setCutCardVisible(shoe_->cutCardReached());
    }
    if (ArrowShown) {
        if (const Hand* hand = PlayerHands.Item(CurrentHand); hand && hand->Count() > 0) {
            const layout::Point first = cardPlaces_.playerCard(CurrentHand, 1);
            felt_.drawHandArrow(layout::arrowLeft(first.x), layout::arrowTop(first.x, first.y));
        }
    }
}

void TableEngine::showHandArrow() {
    ArrowShown = true;
    repaint();
}

void TableEngine::updateHandTotals() {
    felt_.setHandTotals(handTotalsText(PlayerHands, CurrentHand, DealerHand));
}

void TableEngine::updateWins() {
    felt_.UpdateWins(std::to_string(GameWins) + " - " + std::to_string(GameLosses) + " - " +
                     std::to_string(GamePushes));
}

// ---- chips ----

void TableEngine::rebuildRack() {
    guarded(fault_tag::RebuildRack, [&] {
        RackChips = rackChips(TableMoney);
        felt_.drawRackChips(RackChips);
        felt_.UpdateCurrentBalance(RackChips.TotalValue());
    });
}

void TableEngine::drawBettedChips(bool reset) {
    guarded(fault_tag::DrawBetChips, [&] {
        // During a round the spot shows the hands' stakes. The insurance bet has its own
        // line: counted here too, a settled insurance would come back with the bet.
        std::int32_t amount = reset ? 0 : CurrentBet;
        if (handInPlay()) {
            amount = 0;
            for (const auto& hand : PlayerHands) {
                amount += hand->Bet();
            }
        }
        BetChips = greedyChips(amount);
        BetSpotChips = *BetChips;
        felt_.drawBetChips(BetSpotChips);
        BetPlaced = BetSpotChips.Count() > 0;
    });
}

void TableEngine::drawInsuranceChips() {
    guarded(fault_tag::DrawInsuranceChips, [&] {
        InsuranceChips = greedyChips(InsuranceBet);
        felt_.drawInsuranceChips(InsuranceChips);
    });
}

void TableEngine::clearBetSpot() {
    BetChips.reset();
    drawBettedChips(true);
    BetPlaced = false;
    BetCommitted = false;
}

void TableEngine::ensureBetChips() {
    if (!BetChips) {
        BetChips.emplace();
    }
}

} // namespace brelvan::table
