// The game and its bets: a new game, the bet on the spot, the check before a deal and the
// end of a round.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/util/text.h"

namespace brelvan::table {

namespace {

const std::string FinishHandQuestion = "If you don't finish playing this hand you will lose all "
                                       "bets on the table.\nDo you want to finish this hand?";

} // namespace

void TableEngine::newGame() {
    const Command command(*this);
    ActionRefused = false;
    guarded(fault_tag::NewGame, [&] {
        if (finishHandFirst()) {
            return;
        }

        // A fresh shoe and empty hands.
        shoe_ = std::make_unique<Shoe>(ShoeRules{options_.shufflePointText}, random_);
        DealerHand = Hand();
        PlayerHands = Hands();
        phase_ = Phase::Betting;
        BetCommitted = false;
        GameWins = GameLosses = GamePushes = 0;

        // Nothing of the last game stays on the felt.
        clearBetSpot();
        resetFelt();
        felt_.setShufflePointMarkerVisible(true);
        clearSideBets();
        RoundDealt = false;

        // The guide stands beside the table, where it points at the spot.
        prompts_.placeGuideBesideTable();

        if (!bringMoneyToTable()) {
            return;
        }
        RoundBet = CurrentBet = options_.tableMin;
        felt_.UpdateBetLabel(CurrentBet);
        buildShoe();

        // The rack and the status window show the new game.
        rebuildRack();
        felt_.UpdateStatus("Bets Please...");
        resetFelt();
        updateWins();
        greet();
        publish(event::GameStarted{});
    });
}

// A round in play is finished or given up first; an undealt bet goes back. Returns whether
// the player chose to finish the hand, which keeps the game.
bool TableEngine::finishHandFirst() {
    if (handInPlay()) {
        const bool ask = playerSelected() && !prompts_.tourRunning() && !noFinishHandPrompt_;
        noFinishHandPrompt_ = false;
        if (ask && prompts_.askYesNo(FinishHandQuestion, "Attention")) {
            repaint();
            return true;
        }
        return false;
    }
    noFinishHandPrompt_ = false;
    returnUndealtBet();
    return false;
}

// The money brought to the table: the player's stake, or 100 without a player. Returns false
// when the player's bank is broken.
bool TableEngine::bringMoneyToTable() {
    if (player_.selected()) {
        Stake = account().stake();
        StoredBalance = player_.balance();
        if (StoredBalance < Stake) {
            Stake = StoredBalance;
        }
        if (Stake <= 0) {
            prompts_.ShowMessage("Sorry, You have broken your bank.  You must deposit more "
                                 "money before you can continue.",
                                 "", false);
            return false;
        }
        TableMoney = Stake;
        felt_.UpdateGambler(player_.name());
        return true;
    }
    if (!prompts_.tourRunning() && notices_.noCurrentPlayer) {
        prompts_.ShowNotice("You don't have a current Player selected. \n"
                            "Selecting a Player will allow you to keep track of your playing "
                            "statistics. \n"
                            "If you'd like to create or select a Player you can do so from the "
                            "File \\ Bank && Players menu. ",
                            5);
        repaint();
    }
    Stake = TableMoney = 100;
    felt_.UpdateGambler("None");
    return true;
}

// The shoe deals onto the felt and leaves out the cards lying on the table.
void TableEngine::buildShoe() {
    shoe_->setPictureBox(feltShoeView());
    shoe_->setTableCards(this);
    shoe_->Init(options_.decks);
    PlayerHands = Hands();
    felt_.setDecksLabel(shoe_->NumDecks() == 1 ? "1 Deck"
                                               : std::to_string(shoe_->NumDecks()) + " Decks");
}

// The greeting; the music listens for the game to start.
void TableEngine::greet() {
    const std::string name = player_.name();
    if (playerSelected() && name != "None") {
        prompts_.ShowMessage("Good Luck " + name + "." + "|Welcome, " + name + "!", "Greet", false);
    } else {
        prompts_.ShowMessage("Good Luck Playing Brelvan.|Welcome to Brelvan.|Good Luck!|Have Fun!",
                             "Greet", false);
    }
}

void TableEngine::adjustBet(BetAdjustment adjustment, std::int32_t amount) {
    const Command command(*this);
    guarded(fault_tag::AdjustBet, [&] {
        clearFinishedRound();
        ensureBetChips();
        if (BetPlaced) {
            if (BetChips->TotalValue() != 0) {
                return;
            }
            BetChips.emplace();
            BetPlaced = false;
        }
        switch (adjustment) {
        case BetAdjustment::AddChip:
            if (options_.tableMax >= CurrentBet + amount && TableMoney >= CurrentBet + amount) {
                CurrentBet += amount;
                BetChips->Add(amount);
            }
            break;
        case BetAdjustment::RemoveChip:
            if (CurrentBet - amount >= options_.tableMin) {
                CurrentBet -= amount;
                BetChips->Remove(amount);
            }
            break;
        }
        felt_.UpdateBetLabel(CurrentBet);
    });
}

bool TableEngine::validateHand() {
    bool accepted = false;
    guarded(fault_tag::CheckBet, [&] {
        if (TableMoney <= 0 && BetChips && BetChips->Count() == 0) {
            prompts_.ShowMessage("Looks like you're out of money.  Please start a new game.|Sorry, "
                                 "you're broke.  Please start a new game.|Sorry Buddy, you need to "
                                 "start a new game.",
                                 "", false);
            return;
        }
        if (!BetCommitted && (!BetChips || BetChips->Count() == 0 || !BetPlaced)) {
            felt_.UpdateStatus("Bets Please...");
            prompts_.ShowMessage("Please place your bet by clicking the Red $ sign.", "",
                                 BetChips.has_value());
            return;
        }
        if (CurrentBet > options_.tableMax) {
            prompts_.ShowMessage("The maximum bet at this table is " +
                                     felt_.formatCurrency(options_.tableMax) +
                                     ". Please decrease your bet.",
                                 "", true);
            return;
        }
        if (CurrentBet < options_.tableMin) {
            // All the money there is falls short: asking for a bigger bet would go on forever.
            const std::int32_t money = TableMoney + (BetCommitted ? CurrentBet : 0);
            if (money < options_.tableMin) {
                if (prompts_.askYesNo("Your " + felt_.formatCurrency(money) +
                                          " doesn't cover the minimum bet at this table of " +
                                          felt_.formatCurrency(options_.tableMin) +
                                          ".\nDo you want to start a new game?",
                                      "Attention")) {
                    leavePlayerTurn(); // nothing was dealt: no hand to finish first
                    newGame();
                }
                return;
            }
            prompts_.ShowMessage("The minimum bet at this table is " +
                                     felt_.formatCurrency(options_.tableMin) +
                                     ". Please increase your bet.",
                                 "", true);
            return;
        }
        if (SideBetStake != 0 && rules_.sideBet == SideBetRule::OverUnder &&
            CurrentBet < SideBetStake) {
            prompts_.ShowMessage("Your side bet can't be greater than your regular bet.", "",
                                 false);
            return;
        }
        accepted = true;
    });
    return accepted;
}

void TableEngine::finishRound(bool keepBetOnSpot) {
    felt_.setCutCardVisible(false);
    clearSideBets();
    if (!options_.letItRide && !keepBetOnSpot && !handInPlay()) {
        removeBet();
    }
}

void TableEngine::clearSideBets() {
    SideBetStake = 0;
    overUnderMarkVisible_ = false;
    felt_.setOverUnderMark(false, overUnderChoice_);
    felt_.setSideBetAmounts("$0");
    lights_ = {};
    felt_.setSideBetLights(lights_);
}

void TableEngine::removeBet() {
    const Command command(*this);
    guarded(fault_tag::RemoveBet, [&] {
        if (!BetPlaced || prompts_.guideBusy()) {
            return;
        }
        if (handInPlay()) {
            prompts_.ShowMessage(
                "The Pit Boss doesn't like it if you try to remove your bet while a "
                "hand is in play.|You can't remove your bet while you're playing a "
                "hand.",
                "GetAttention", false);
            return;
        }
        if (BetChips) {
            const std::int32_t total = BetChips->TotalValue();
            TableMoney += total;
            StoredBalance += total;
            moneyMoved();
            felt_.UpdateCurrentBalance(TableMoney);
            CurrentBet = RoundBet;
            felt_.UpdateBetLabel(CurrentBet);
            clearBetSpot();
            rebuildRack();
        }
        for (const auto& hand : PlayerHands) {
            hand->setBet(0);
        }
        moneyMoved();
    });
}

void TableEngine::commitBet() {
    const Command command(*this);
    clearFinishedRound();
    if (TableMoney < CurrentBet) {
        CurrentBet = TableMoney;
        felt_.UpdateBetLabel(CurrentBet);
        RoundBet = TableMoney;
    }
    if (TableMoney != 0) {
        publish(event::ChipsMoved{});
    }
    drawBettedChips();
    if (BetChips) {
        const std::int32_t total = BetChips->TotalValue();
        TableMoney -= total;
        StoredBalance -= total;
        // Committed first, so that the balances stored count the bet as the player's still.
        BetCommitted = true;
        moneyMoved();
        publish(event::BetCommitted{total});
        rebuildRack();
    }
    felt_.UpdateCurrentBalance(TableMoney);
}

bool TableEngine::closeTable(Closing closing) {
    const Command command(*this);
    if (handInPlay()) {
        if (!playerSelected()) {
            return true;
        }
        if (closing == Closing::MayCancel && prompts_.askYesNo(FinishHandQuestion, "Attention")) {
            return false;
        }
        account().forfeitHands(PlayerHands.Count());
        return true;
    }
    returnUndealtBet();
    return true;
}

void TableEngine::returnUndealtBet() {
    if (BetPlaced) {
        removeBet();
        publish(event::BetWithdrawn{balances()});
    }
}

} // namespace brelvan::table
