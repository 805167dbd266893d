// The opening deal of a round: the bet check, the reshuffle, four cards, the insurance offer,
// the dealer's peek and every round that a blackjack decides at once.

#include "core/table/table_engine.h"

#include "core/model/rounding.h"
#include "core/presentation/table_layout.h"
#include "core/shell/fault.h"

#include <cmath>

namespace brelvan::table {

namespace {

constexpr std::string_view FaultTag = "frmMain.NewHand";

} // namespace

void TableEngine::NewHand() {
    ActionRefused = false;
    // A fault in one step is reported and the deal goes on with the next.
    auto step = [](auto&& body) { guarded(FaultTag, body); };
    bool dealerPlayedOut = false;
    bool stop = false;

    step([&] {
        // A bet left riding on the spot (let it ride, a push) is the round's bet, whatever
        // the bet label said before: a doubled stake that pushed rides whole.
        if (BetPlaced && BetSpotChips.TotalValue() > 0) {
            CurrentBet = BetSpotChips.TotalValue();
            felt_.UpdateBetLabel(CurrentBet);
        }
        InsuranceBet = 0;
        RoundBet = CurrentBet;
        SplitPositionCounter = 2;
        ArrowShown = false;
        HandInProgress = true;
        roundSideBet_ = rules_.sideBet;
        insuranceSettled_ = false;
        sevensPaidOnTwoCards_ = sevensSettledOnThreeCards_ = overUnderSettled_ = false;
        felt_.UpdateStatus("Playing...");
        ResetFelt();
        CurrentHand = 1;
        RoundDealt = true;
    });

    step([&] {
        if (!shoe_ || !shoe_->isBuilt()) {
            GameActive = false;
            HandInProgress = false;
            NewGame();
            HandInProgress = GameActive && shoe_ && shoe_->isBuilt();
        }
    });
    if (!shoe_ || !shoe_->isBuilt()) {
        HandInProgress = false;
        return;
    }

    step([&] {
        const int remaining = shoe_->CardsRemaining();
        const int point = shoe_->ShufflePoint();
        shoe_->ReshufflePending = remaining < point || point == Shoe::EveryRound;
        if (remaining == point) {
            shoe_->ReshufflePending = true;
            felt_.setCutCardVisible(true);
        }
    });

    if (!ValidateHand()) {
        // Nothing was dealt: the table waits for a bet again.
        HandInProgress = false;
        BetCommitted = false;
        felt_.UpdateStatus("Bets Please...");
        UpdateWins();
        return;
    }

    Hand* first = nullptr;
    step([&] {
        PlayerHands = Hands();
        DealerHand = Hand();
        handRecords_.clear();
        first = &addPlayerHand();
        felt_.setHandTotalsVisible(options_.showHandTotals);
    });
    if (!first) {
        HandInProgress = false;
        return;
    }

    // The opening deal: player, dealer, player, dealer's hole card.
    step([&] {
        auto deal = [&](Hand& hand, layout::Point at, int face, const std::string& rank = {}) {
            const auto card = rank.empty() ? shoe_->Deal(at.x, at.y, face)
                                           : shoe_->DealSpecific(rank, at.x, at.y, face);
            if (card) {
                addCard(hand, *card);
            }
        };
        const int pause = options_.dealPause;
        if (!options_.toughHands) {
            deal(*first, layout::PlayerFirstCard, 1);
            first->setBet(CurrentBet);
            prompts_.pause(pause);
            deal(DealerHand, layout::DealerUpCard, 1);
            prompts_.pause(pause);
            deal(*first, layout::PlayerSecondCard, 1);
            prompts_.pause(pause);
            prompts_.pause(pause);
        } else if (random_.between(1, 2) == 1) {
            // Soft hands: an Ace and a small card ("1" names no card: the top card comes).
            deal(*first, layout::PlayerFirstCard, 1, "Ace");
            prompts_.pause(pause);
            deal(DealerHand, layout::DealerUpCard, 1);
            prompts_.pause(pause);
            deal(*first, layout::PlayerSecondCard, 1, std::to_string(random_.between(1, 8)));
            prompts_.pause(pause);
        } else {
            const int rank = random_.between(1, 9);
            const std::string name = rank == 1 ? "Ace" : std::to_string(rank);
            deal(*first, layout::PlayerFirstCard, 1, name);
            prompts_.pause(pause);
            deal(DealerHand, layout::DealerUpCard, 1);
            prompts_.pause(pause);
            deal(*first, layout::PlayerSecondCard, 1, name);
            prompts_.pause(pause);
            prompts_.pause(pause);
        }
        deal(DealerHand, layout::DealerHoleCard, 0);
        prompts_.pause(pause);
        if (options_.toughHands) {
            first->setBet(CurrentBet);
        }
        DealerBlackjack = false;
    });

    step([&] {
        DealerBlackjack = DealerHand.SoftTotal() == 21;
        overUnderTotal_ = first->Count() >= 2 ? first->Item(1)->Value + first->Item(2)->Value : 0;
    });

    // Super Sevens: a first card other than 7 loses the side bet now.
    step([&] {
        if (roundSideBet_ != SideBetRule::SuperSevens) {
            return;
        }
        if (first->Count() > 0 && first->Item(1)->Value == 7) {
            SideBet_Handle();
        } else if (SideBetStake != 0) {
            lights_.superSevensWon = false;
            lights_.superSevensLost = true;
            felt_.setSideBetLights(lights_);
            SideBetAmount = 1;
            settleSideBet(false, 0, -SideBetStake);
        }
    });

    // What the rest of the deal goes by; the hands themselves may be cleared by a play-out.
    const bool dealerShowsAce = DealerHand.Count() > 0 && DealerHand.Item(1)->Name == "Ace";
    const bool dealerShowsTen = DealerHand.Count() > 0 && DealerHand.Item(1)->Value == 10;
    const bool playerBlackjack = first->SoftTotal() == 21;
    const std::int32_t firstBet = first->Bet();

    // Insurance is offered against an Ace.
    step([&] {
        InsuranceTaken = false;
        if (!rules_.insurance || !dealerShowsAce) {
            return;
        }
        if (!prompts_.askYesNo("Would You Like Insurance?", "Insurance") ||
            !prompts_.askYesNo("Insurance is a Sucker Bet. \nUnless you are counting cards you "
                               "never take Insurance...Never.\nAre you SURE you want Insurance?",
                               "Attention")) {
            return;
        }
        if (2.0 * TableMoney <= firstBet) {
            prompts_.ShowMessage("Sorry, you don't have enough money for Insurance.  You need at "
                                 "least half of your initial bet. ",
                                 "", false);
            return;
        }
        InsuranceTaken = true;
        InsuranceBet = halfOfAmount(firstBet);
        DrawInsuranceChips();
        TableMoney -= InsuranceBet;
        StoredBalance -= InsuranceBet;
        RebuildRack();
        moneyMoved();
        felt_.UpdateCurrentBalance(TableMoney);
        publish(event::ChipsMoved{});
    });

    // The dealer's peek for blackjack.
    step([&] {
        const bool peeks =
            (rules_.dealerPeeks == PeekRule::UnderAce && dealerShowsAce) ||
            (rules_.dealerPeeks == PeekRule::UnderAceOrTen && (dealerShowsAce || dealerShowsTen));
        if (!peeks) {
            return;
        }
        if (DealerBlackjack) {
            prompts_.ShowMessage("Dealer has BlackJack.", "", false);
            if (!InsuranceTaken) {
                PlayOutDealerHand(false, true);
                dealerPlayedOut = true;
            }
        } else if (InsuranceTaken) {
            prompts_.ShowMessage("Dealer does not have BlackJack.", "", false);
        }
        if (InsuranceTaken) {
            HandleInsurance(false);
        }
    });

    // A player blackjack.
    step([&] {
        if (!playerBlackjack) {
            return;
        }
        felt_.UpdateStatus("BlackJack!");
        static const char* const animations[] = {"", "Announce", "Congratulate", "Congratulate",
                                                 "Congratulate_2"};
        if (selections_.agent >= 1 && selections_.agent <= 4) {
            prompts_.ShowMessage("Player has BlackJack!", animations[selections_.agent], false);
        }
        settled(event::HandResult::Blackjack);
        stop = true;
        if (dealerPlayedOut) {
            return;
        }
        // An insurance that the peek did not settle is settled as the hole card turns.
        const bool insuranceHandled = insuranceSettled_;
        auto playerWins = [&] {
            felt_.UpdateStatus("Player Wins");
            payout(1, true);
            ++GameWins;
            prompts_.pause(options_.drawPause);
            PlayOutDealerHand(true, insuranceHandled);
            HandInProgress = false;
            BetCommitted = false;
            showResult();
            FinishRound();
        };
        if (rules_.blackjackAutoWin) {
            playerWins();
        } else if (DealerBlackjack) {
            if (rules_.dealerPeeks == PeekRule::Never && InsuranceTaken && !insuranceSettled_) {
                HandleInsurance(false);
            }
            felt_.UpdateStatus("Push");
            ++GamePushes;
            if (!handRecords_.empty()) {
                handRecords_[0].settled = true;
            }
            settled(event::HandResult::Push);
            PlayOutDealerHand(true, true);
            HandInProgress = false;
            BetCommitted = false;
            showResult();
        } else {
            playerWins();
        }
    });

    // A dealer blackjack found at the peek takes an insured hand.
    step([&] {
        if (stop || dealerPlayedOut || !InsuranceTaken || !DealerBlackjack ||
            (rules_.dealerPeeks != PeekRule::UnderAce &&
             rules_.dealerPeeks != PeekRule::UnderAceOrTen)) {
            return;
        }
        felt_.UpdateStatus("Dealer Wins");
        ++GameLosses;
        if (Hand* hand = PlayerHands.Item(1)) {
            hand->setBet(0);
            handRecords_[0].settled = true;
        }
        ClearBetSpot();
        settled(event::HandResult::Loss);
        PlayOutDealerHand(true, true);
        HandInProgress = false;
        BetCommitted = false;
        showResult();
        FinishRound();
    });

    UpdateWins();
}

} // namespace brelvan::table
