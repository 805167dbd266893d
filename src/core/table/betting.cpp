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
    actionRefused_ = false;
    guarded(fault_tag::NewGame, [&] {
        if (finishHandFirst()) {
            return;
        }

        // A fresh shoe and empty hands.
        shoe_ = std::make_unique<Shoe>(ShoeRules{options_.shufflePointText}, random_);
        dealerHand_ = Hand();
        playerHands_ = Hands();
        phase_ = Phase::Betting;
        betCommitted_ = false;
        gameWins_ = gameLosses_ = gamePushes_ = 0;

        // Nothing of the last game stays on the felt.
        clearBetSpot();
        resetFelt();
        felt_.setShufflePointMarkerVisible(true);
        clearSideBets();
        roundDealt_ = false;

        // The guide stands beside the table, where it points at the spot.
        prompts_.placeGuideBesideTable();

        if (!bringMoneyToTable()) {
            return;
        }
        roundBet_ = currentBet_ = options_.tableMin;
        felt_.updateBetLabel(currentBet_);
        buildShoe();

        // The rack and the status window show the new game.
        rebuildRack();
        felt_.updateStatus("Bets Please...");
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
        stake_ = account().stake();
        storedBalance_ = player_.balance();
        if (storedBalance_ < stake_) {
            stake_ = storedBalance_;
        }
        if (stake_ <= 0) {
            prompts_.showMessage("Sorry, You have broken your bank.  You must deposit more "
                                 "money before you can continue.",
                                 "", false);
            return false;
        }
        tableMoney_ = stake_;
        felt_.updateGambler(player_.name());
        return true;
    }
    if (!prompts_.tourRunning() && notices_.noCurrentPlayer) {
        prompts_.showNotice("You don't have a current Player selected. \n"
                            "Selecting a Player will allow you to keep track of your playing "
                            "statistics. \n"
                            "If you'd like to create or select a Player you can do so from the "
                            "File \\ Bank && Players menu. ",
                            5);
        repaint();
    }
    stake_ = tableMoney_ = 100;
    felt_.updateGambler("None");
    return true;
}

// The shoe deals onto the felt and leaves out the cards lying on the table.
void TableEngine::buildShoe() {
    shoe_->setPictureBox(feltShoeView());
    shoe_->setTableCards(this);
    shoe_->init(options_.decks);
    playerHands_ = Hands();
    felt_.setDecksLabel(shoe_->numDecks() == 1 ? "1 Deck"
                                               : std::to_string(shoe_->numDecks()) + " Decks");
}

// The greeting; the music listens for the game to start.
void TableEngine::greet() {
    const std::string name = player_.name();
    if (playerSelected() && name != "None") {
        prompts_.showMessage("Good Luck " + name + "." + "|Welcome, " + name + "!", "Greet", false);
    } else {
        prompts_.showMessage("Good Luck Playing Brelvan.|Welcome to Brelvan.|Good Luck!|Have Fun!",
                             "Greet", false);
    }
}

void TableEngine::adjustBet(BetAdjustment adjustment, std::int32_t amount) {
    const Command command(*this);
    guarded(fault_tag::AdjustBet, [&] {
        clearFinishedRound();
        ensureBetChips();
        if (betPlaced_) {
            if (betChips_->totalValue() != 0) {
                return;
            }
            betChips_.emplace();
            betPlaced_ = false;
        }
        switch (adjustment) {
        case BetAdjustment::AddChip:
            if (options_.tableMax >= currentBet_ + amount && tableMoney_ >= currentBet_ + amount) {
                currentBet_ += amount;
                betChips_->add(amount);
            }
            break;
        case BetAdjustment::RemoveChip:
            if (currentBet_ - amount >= options_.tableMin) {
                currentBet_ -= amount;
                betChips_->remove(amount);
            }
            break;
        }
        felt_.updateBetLabel(currentBet_);
    });
}

bool TableEngine::validateHand() {
    bool accepted = false;
    guarded(fault_tag::CheckBet, [&] {
        if (tableMoney_ <= 0 && betChips_ && betChips_->count() == 0) {
            prompts_.showMessage("Looks like you're out of money.  Please start a new game.|Sorry, "
                                 "you're broke.  Please start a new game.|Sorry Buddy, you need to "
                                 "start a new game.",
                                 "", false);
            return;
        }
        if (!betCommitted_ && (!betChips_ || betChips_->count() == 0 || !betPlaced_)) {
            felt_.updateStatus("Bets Please...");
            prompts_.showMessage("Please place your bet by clicking the Red $ sign.", "",
                                 betChips_.has_value());
            return;
        }
        if (currentBet_ > options_.tableMax) {
            prompts_.showMessage("The maximum bet at this table is " +
                                     felt_.formatCurrency(options_.tableMax) +
                                     ". Please decrease your bet.",
                                 "", true);
            return;
        }
        if (currentBet_ < options_.tableMin) {
            // All the money there is falls short: asking for a bigger bet would go on forever.
            const std::int32_t money = tableMoney_ + (betCommitted_ ? currentBet_ : 0);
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
            prompts_.showMessage("The minimum bet at this table is " +
                                     felt_.formatCurrency(options_.tableMin) +
                                     ". Please increase your bet.",
                                 "", true);
            return;
        }
        if (sideBetStake_ != 0 && rules_.sideBet == SideBetRule::OverUnder &&
            currentBet_ < sideBetStake_) {
            prompts_.showMessage("Your side bet can't be greater than your regular bet.", "",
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
    sideBetStake_ = 0;
    overUnderMarkVisible_ = false;
    felt_.setOverUnderMark(false, overUnderChoice_);
    felt_.setSideBetAmounts("$0");
    lights_ = {};
    felt_.setSideBetLights(lights_);
}

void TableEngine::removeBet() {
    const Command command(*this);
    guarded(fault_tag::RemoveBet, [&] {
        if (!betPlaced_ || prompts_.guideBusy()) {
            return;
        }
        if (handInPlay()) {
            prompts_.showMessage(
                "The Pit Boss doesn't like it if you try to remove your bet while a "
                "hand is in play.|You can't remove your bet while you're playing a "
                "hand.",
                "GetAttention", false);
            return;
        }
        if (betChips_) {
            const std::int32_t total = betChips_->totalValue();
            tableMoney_ += total;
            storedBalance_ += total;
            moneyMoved();
            felt_.updateCurrentBalance(tableMoney_);
            currentBet_ = roundBet_;
            felt_.updateBetLabel(currentBet_);
            clearBetSpot();
            rebuildRack();
        }
        for (const auto& hand : playerHands_) {
            hand->setBet(0);
        }
        moneyMoved();
    });
}

void TableEngine::commitBet() {
    const Command command(*this);
    clearFinishedRound();
    if (tableMoney_ < currentBet_) {
        currentBet_ = tableMoney_;
        felt_.updateBetLabel(currentBet_);
        roundBet_ = tableMoney_;
    }
    if (tableMoney_ != 0) {
        publish(event::ChipsMoved{});
    }
    drawBettedChips();
    if (betChips_) {
        const std::int32_t total = betChips_->totalValue();
        tableMoney_ -= total;
        storedBalance_ -= total;
        // Committed first, so that the balances stored count the bet as the player's still.
        betCommitted_ = true;
        moneyMoved();
        publish(event::BetCommitted{total});
        rebuildRack();
    }
    felt_.updateCurrentBalance(tableMoney_);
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
        account().forfeitHands(playerHands_.count());
        return true;
    }
    returnUndealtBet();
    return true;
}

void TableEngine::returnUndealtBet() {
    if (betPlaced_) {
        removeBet();
        publish(event::BetWithdrawn{balances()});
    }
}

} // namespace brelvan::table
