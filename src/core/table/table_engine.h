#pragma once

#include "core/model/chips.h"
#include "core/model/hand.h"
#include "core/model/random_source.h"
#include "core/model/shoe.h"
#include "core/presentation/card_places.h"
#include "core/rules/play_rules.h"
#include "core/settings/settings.h"
#include "core/table/felt.h"
#include "core/table/play_checker.h"
#include "core/table/player_account.h"
#include "core/table/prompts.h"
#include "core/table/round_events.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brelvan::table {

// What the status line says while no game is active.
inline constexpr const char* NoGameStatus = "Start a New Game";

// Where a table stands between commands.
enum class Phase {
    NoGame,       // before the first New Game, or after the bank broke
    Betting,      // chips may be added to and taken from the bet
    BetCommitted, // the bet is on the spot and paid for; the next command deals
    PlayerTurn,   // a round is in play and waits for the player
    RoundOver,    // the round's cards and result stay on the felt until the next bet or deal
};

// The table's round engine: games, bets, the opening deal, the player's actions, the
// dealer's hand, insurance and side bets. It owns the round's state, shows it on its felt,
// asks through its prompts and announces what happens as round events.
class TableEngine : private TableCards {
public:
    struct Dependencies {
        const HouseRules& rules;
        const settings::GameOptions& options;
        const settings::WindowSelections& selections;
        const settings::Notices& notices;
        table::PlayerAccount& player;
        RandomSource& random;
        Felt& felt;
        Prompts& prompts;
        RoundEvents& events;
        table::PlayChecker& checker;
    };

    explicit TableEngine(Dependencies dependencies);
    ~TableEngine() override;

    // ---- commands: the game and its bets ----
    void newGame();
    enum class BetAdjustment { AddChip, RemoveChip };
    // Adds a chip of `amount` to the bet, or takes one off, within the table's limits.
    void adjustBet(BetAdjustment adjustment, std::int32_t amount);
    void commitBet();
    // A bet not yet dealt goes back to the money.
    void removeBet();

    // ---- commands: a round ----
    // Deals a new round on the committed bet.
    void deal();
    // The first action button: a card to the current hand during a round, else a new deal.
    // In Training Mode each play is checked, unless the command says otherwise.
    void hitOrDeal(PlayCheck check = PlayCheck::Checked);
    void stand(PlayCheck check = PlayCheck::Checked);
    void doubleDown(PlayCheck check = PlayCheck::Checked);
    void split(PlayCheck check = PlayCheck::Checked);
    void surrender(PlayCheck check = PlayCheck::Checked);

    // ---- commands: side bets ----
    void increaseSideBet();
    void decreaseSideBet();
    void chooseOverUnder(OverUnder choice);
    // The house rules' side bet may have changed: the plates start empty.
    void sideBetRuleChanged();

    // ---- commands: the table ----
    // The felt shows no cards.
    void resetFelt();
    // A tour begins: the round on the table is given up without settling, a bet not yet dealt
    // goes back to the money, and the table waits for a new game as it does at start-up.
    void abandonGame();

    // How the program is closing: by the player, who may change their mind, or because it
    // must (the guide is lost), when a hand in play is given up without asking.
    enum class Closing { MayCancel, Forced };
    // Whether the table may close: during a round with a player selected the player is asked
    // first; an undealt bet goes back to the bank.
    bool closeTable(Closing closing = Closing::MayCancel);
    // The bank has dealt with an unfinished hand itself: the next New Game does not ask.
    void skipFinishHandQuestion() { noFinishHandPrompt_ = true; }
    // The bank window changed the player's balance and stake: the game goes on with them.
    // `balance` is the whole bank, as bankBalance() gives it.
    void bankChanged(std::int32_t balance, std::int32_t stake) {
        storedBalance_ = balance - paidBetOnSpot();
        stake_ = stake;
    }

    // ---- queries: what the table stands at ----
    Phase phase() const;
    bool gameActive() const { return phase_ != Phase::NoGame; }
    bool handInPlay() const { return phase_ == Phase::PlayerTurn; }
    bool canAdjustBet() const { return gameActive() && !handInPlay(); }
    // The bet on the spot rides into the next round and needs no commit.
    bool betRides() const;
    bool canCommitBet() const { return gameActive() && !betCommitted_ && !betRides(); }
    // A click on the betting spot is about the bet: one not committed yet, or one that rides.
    bool spotTakesBet() const { return gameActive() && !betCommitted_; }
    bool canRemoveBet() const { return !handInPlay(); }
    bool canPlaceSideBet() const { return gameActive() && !handInPlay(); }
    bool overUnderMarkVisible() const { return overUnderMarkVisible_; }
    OverUnder overUnderChoice() const { return overUnderChoice_; }
    bool betCommitted() const { return betCommitted_; }
    bool betPlaced() const { return betPlaced_; }
    bool roundDealt() const { return roundDealt_; }
    bool insuranceTaken() const { return insuranceTaken_; }
    bool arrowShown() const { return arrowShown_; }
    // The last command was refused for a house rule or for money; every command starts clear.
    bool actionRefused() const { return actionRefused_; }

    std::int32_t tableMoney() const { return tableMoney_; }
    std::int32_t storedBalance() const { return storedBalance_; }
    // All the money the player has, as the player's file keeps it: the stored balance and,
    // between rounds, the bet waiting on the spot, which left the balance when it was committed
    // and is the player's until it is dealt. Only the bets of a round in play are left out.
    std::int32_t bankBalance() const { return storedBalance_ + paidBetOnSpot(); }
    // The money the current game was started with.
    std::int32_t stake() const { return stake_; }
    std::int32_t currentBet() const { return currentBet_; }
    std::int32_t roundBet() const { return roundBet_; }
    std::int32_t sideBetStake() const { return sideBetStake_; }
    std::int32_t sideBetAmount() const { return sideBetAmount_; }
    std::int32_t insuranceBet() const { return insuranceBet_; }
    int gameWins() const { return gameWins_; }
    int gameLosses() const { return gameLosses_; }
    int gamePushes() const { return gamePushes_; }

    const Hands& playerHands() const { return playerHands_; }
    const Hand& dealerHand() const { return dealerHand_; }
    // 1-based; the hand the player is playing.
    int currentHandIndex() const { return currentHand_; }
    const Hand* currentHandOrNull() const { return playerHands_.item(currentHand_); }
    // Where a card of a player hand lies on the felt (both 1-based).
    layout::Point playerCardPlace(int hand, int card) const {
        return cardPlaces_.playerCard(hand, card);
    }
    // The chips on the betting spot and in the rack, as drawn.
    const Chips& chipsOnSpot() const { return betSpotChips_; }
    const Chips& chipsInRack() const { return rackChips_; }
    // The chips of the bet, placed or not yet.
    std::int32_t betChipsTotal() const { return betChips_ ? betChips_->totalValue() : 0; }
    const Shoe* shoe() const { return shoe_.get(); }
    bool playerSelected() const { return player_.selected(); }

private:
    class FeltShoeView;
    friend class TableStaging;

    // One command of the table, from its start to its return. Commands call one another (a
    // hit that deals, a deal that starts a game); the outermost one announces SaveDue as it
    // returns, so that what a command changed is written to the player's file once.
    class Command {
    public:
        explicit Command(TableEngine& engine)
            : engine_(engine) {
            ++engine_.commandDepth_;
        }
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        TableEngine& engine_;
    };
    int commandDepth_ = 0;

    // Where the round stands: NoGame, Betting, PlayerTurn or RoundOver. Between rounds the
    // bet spot's state tells Betting from BetCommitted (see phase()).
    Phase phase_ = Phase::NoGame;
    // The bet spot and the round's money, under the names the table's rules use.
    bool betPlaced_ = false;
    bool betCommitted_ = false;
    bool roundDealt_ = false;
    std::int32_t tableMoney_ = 0;
    std::int32_t storedBalance_ = 0;
    std::int32_t stake_ = 0;
    std::int32_t currentBet_ = 0;
    std::int32_t roundBet_ = 0;
    std::int32_t sideBetStake_ = 0;
    std::int32_t sideBetAmount_ = 0;
    std::int32_t insuranceBet_ = 0;
    std::int16_t gameWins_ = 0;
    std::int16_t gameLosses_ = 0;
    std::int16_t gamePushes_ = 0;
    std::int32_t currentHand_ = 0;
    std::int16_t splitPositionCounter_ = 2;
    bool dealerBlackjack_ = false;
    bool insuranceTaken_ = false;
    bool arrowShown_ = false;
    bool actionRefused_ = false;
    bool cardOverChipArea_ = false;
    bool noFinishHandPrompt_ = false;

    Hands playerHands_;
    Hand dealerHand_;
    std::optional<Chips> betChips_;
    // The chips shown on the betting spot: the bet's group as it was last drawn. Chips added
    // to the bet before it is committed are not on the spot yet.
    Chips betSpotChips_;
    Chips rackChips_;
    Chips insuranceChips_;

    // What the round remembers of each player hand, by position.
    struct HandRecord {
        bool settled = false; // its stake was settled (won, lost or kept)
        bool lossCounted = false;
    };

    std::vector<std::string> cardsOnTable() const override;
    // Between rounds, the bet on the spot that the stored balance has already paid for: a
    // committed bet, or the stake and winnings of the last round left riding.
    std::int32_t paidBetOnSpot() const {
        return !handInPlay() && (betCommitted_ || betRides()) ? betChipsTotal() : 0;
    }
    ShoeView* feltShoeView();

    // ---- the phase ----
    // The round in play is over for the player's turn; its result is not shown yet.
    void leavePlayerTurn() {
        if (phase_ == Phase::PlayerTurn) {
            phase_ = Phase::Betting;
        }
    }
    // The round ends: no bet of it is in play any more, its result is shown and the side
    // bets and a bet that does not ride leave the table.
    enum class BetAfterRound { Settled, StaysOnSpot };
    void endRound(BetAfterRound bet = BetAfterRound::Settled);

    // ---- the game ----
    bool finishHandFirst();
    bool bringMoneyToTable();
    void buildShoe();
    void greet();
    bool validateHand();
    void finishRound(bool keepBetOnSpot = false);
    void clearSideBets();

    // ---- the opening deal, in its order ----
    void startRound();
    bool ensureShoe();
    void markReshuffle();
    Hand* openFirstHand();
    void dealOpeningCards(Hand& first);
    void settleSevensOnFirstCard(const Hand& first);
    void offerInsurance(std::int32_t firstBet, bool dealerShowsAce);
    bool dealerPeeks(bool dealerShowsAce, bool dealerShowsTen);
    bool settlePlayerBlackjack(bool dealerPlayedOut);
    void winWithBlackjack();
    void settleInsuredDealerBlackjack();

    // ---- the player's cards ----
    // A card the engine deals on its own (a split hand's second card) is part of the command
    // that dealt it: it is not checked and refuses silently.
    enum class DealtBy { Player, Engine };
    void dealToCurrentHand(DealtBy by, PlayCheck check = PlayCheck::Checked);
    void settleThirdCardSevens(const Hand& hand);
    void settleTwentyOne();
    void settleBust(int handIndex, const Hand& hand);
    // The money for a double: the full stake again, or what is left at the table; none when
    // refused.
    std::optional<std::int32_t> doubleStake(const Hand& hand);
    void takeDoubleStake(Hand& hand, std::int32_t amount);
    void finishDoubledHand(int handIndex, const Hand& hand);
    // The second card moves to a new hand with a stake equal to the first.
    Hand& splitOff(Hand& hand);
    bool maySplit(const Hand& hand, PlayCheck check);
    void finishSplitAces(const Hand& newHand);

    // ---- the dealer ----
    // The hole card turns, the side bets and an open insurance settle; the player hands are
    // already settled.
    void revealHoleCard();
    // The hole card turns, the dealer draws to the house rule and every open hand settles.
    void playDealer();
    void revealAndSettleInsurance();
    void drawDealerCards();
    // Settles one hand against the dealer's total; returns whether it pushed.
    bool settleAgainstDealer(int index, int dealerTotal, bool singleTwoCardHand);
    // The player's turn is over and the result shows; a push keeps the bet committed.
    void finishDealerPlay(bool pushed);

    // ---- insurance ----
    void settleInsurance(bool fromDealerPlay);
    void payInsurance();
    void loseInsurance();

    // ---- settlement with the table's side of it: the bet spot, the statistics ----
    void payout(int handIndex, bool blackJack);
    void payIn(int handIndex, Hand::StakeKept kept);
    void countLoss(int handIndex);
    void settleDoubledBust(int handIndex);
    bool isSixCardWin(const Hand& hand) const;
    void settleSixCardWin(int handIndex);

    // ---- side bets ----
    void settleSideBets();
    void settleSideBet(bool won, std::int32_t prize, std::int32_t netToBank);
    void settleSuperSevens(Hand& hand);
    void settleOverUnder();
    void refreshSideBetLabels();

    // ---- hands and cards ----
    Hand& addPlayerHand();
    Hand* currentHand() { return playerHands_.item(currentHand_); }
    void addPlayerCard(int handIndex, const Card& card, layout::Point at);
    void addDealerCard(const Card& card, layout::Point at);
    // The shoe's next card, or its first of `rank` when one is named, dealt onto the felt at
    // `at`; the caller adds it to its hand.
    std::optional<Card> dealCard(layout::Point at, Face face, const std::string& rank = {});
    void dealToHand(int handIndex);
    void moveToNextHand();
    bool onLastHand() const { return currentHand_ >= playerHands_.count(); }
    bool singleHand() const { return playerHands_.count() == 1; }
    bool earlierHandStanding() const;
    void turnHoleCardUp();
    bool isSplitAceHand(const Hand& hand) const;

    // ---- refusals and checks ----
    enum class TopUp { NotOffered, Declined, Taken };
    TopUp offerBankTopUp(const std::string& shortOf);
    void refuse(const std::string& message);
    // lead + "House Rules" + " for " + the house-rules file's name when one is chosen + " " + tail.
    std::string houseRulesMessage(const std::string& lead, const std::string& tail) const;
    bool checkPlay(Play play, PlayCheck check);
    std::string refusalMessage(Refusal refusal) const;

    // ---- events ----
    void publish(const RoundEvent& event) { events_.publish(event); }
    // The player's account reads and writes the player's file: what the command recorded so
    // far is saved first.
    table::PlayerAccount& account() {
        publish(event::SaveDue{});
        return player_;
    }
    event::Balances balances() const { return {bankBalance(), stake_}; }
    void moneyMoved() { publish(event::BalancesChanged{balances()}); }
    void settled(event::HandResult result) { publish(event::HandSettled{result, balances()}); }

    // ---- the felt and the chips ----
    void repaint();
    void showHandArrow();
    void updateHandTotals();
    void updateWins();
    void rebuildRack();
    void drawBettedChips(bool reset = false);
    void drawInsuranceChips();
    void clearBetSpot();
    // The chip group on the bet spot, created empty when there is none.
    void ensureBetChips();
    // A bet on the spot that no round has taken goes back to the money.
    void returnUndealtBet();
    void showResult();
    // A finished round's cards leave the felt when the player moves on to the next one.
    void clearFinishedRound();

    const HouseRules& rules_;
    const settings::GameOptions& options_;
    const settings::WindowSelections& selections_;
    const settings::Notices& notices_;
    table::PlayerAccount& player_;
    RandomSource& random_;
    Felt& felt_;
    Prompts& prompts_;
    RoundEvents& events_;
    table::PlayChecker& checker_;
    std::unique_ptr<FeltShoeView> shoeView_;
    std::unique_ptr<Shoe> shoe_;
    std::vector<HandRecord> handRecords_;
    // Where each card of the round lies on the felt, beside playerHands_ and dealerHand_.
    layout::CardPlaces cardPlaces_;
    Felt::SideBetLights lights_;
    // The side bet of the round under way: the rule in force when its cards were dealt.
    SideBetRule roundSideBet_ = SideBetRule::Off;
    OverUnder overUnderChoice_ = OverUnder::Under;
    bool overUnderMarkVisible_ = false;
    bool doubledThisRound_ = false;
    bool insuranceSettled_ = false;
    // Each side bet is settled once a deal: Super Sevens once on two cards and once on
    // three, Over/Under once.
    bool sevensPaidOnTwoCards_ = false;
    bool sevensSettledOnThreeCards_ = false;
    bool overUnderSettled_ = false;
    // The player's first two cards, which the Over/Under bet is on, also after a split.
    int overUnderTotal_ = 0;
};

} // namespace brelvan::table
