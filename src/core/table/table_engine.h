#pragma once

#include "counting/count_state.h"
#include "model/chips.h"
#include "model/deck.h"
#include "model/hand.h"
#include "model/random_source.h"
#include "players/player_statistics.h"
#include "settings/rules_and_options.h"
#include "settings/settings_stores.h"
#include "table/table_view.h"
#include "training/play_checker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brelvan::table {

// The table's round engine: games, bets, the opening deal, the player's actions, the
// dealer's hand, insurance and side bets. It owns the round's state and tells the player
// everything through its TableView.
class TableEngine : private TableCards {
public:
    struct Dependencies {
        settings::RulesAndOptions& rules;
        settings::SettingsStores& stores;
        CountState& count;
        RandomSource& random;
        TableView& view;
        players::PlayerStatistics& statistics;
        training::PlayChecker& checker;
    };

    explicit TableEngine(Dependencies dependencies);
    ~TableEngine() override;

    // ---- the game and its bets ----
    void NewGame();
    // Action 1 adds a chip of `amount` to the bet, 2 removes one.
    void AdjustPlayersBet(int action, std::int32_t amount);
    bool ValidateHand();
    void FinishRound(bool keepBetOnSpot = false);
    void ClearSideBets();
    void RemoveBetPlayed();
    void CommitBet();
    // The chip group on the bet spot, created empty when there is none.
    void ensureBetChips();

    // ---- a round ----
    void NewHand();
    void DealToPlayer();
    void Stand();
    void DoubleDown();
    void Split();
    void Surrender();
    void PlayOutDealerHand(bool revealOnly = false, bool insuranceHandled = false);

    // ---- insurance ----
    void HandleInsurance(bool fromDealerPlay);
    void InsurancePayOut();
    void LoseInsurance();

    // ---- side bets ----
    void IncreaseSideBet();
    void DecreaseSideBet();
    void SideBet_Handle();
    // The Over/Under choice: Over when `over`, else Under.
    void chooseOverUnder(bool over);
    bool overUnderMarkVisible() const { return overUnderMarkVisible_; }
    bool overUnderIsOver() const { return overUnderChoice_ == 1; }

    // ---- the felt and the chips ----
    void ResetFelt();
    void Repaint();
    void ShowHandArrow();
    void UpdateHandTotals();
    void UpdateWins();
    void RebuildRack();
    void DrawBettedChips(bool reset = false);
    void DrawInsuranceChips();
    void ClearBetSpot();

    // Whether the table may close: during a round with a player selected the player is asked
    // first; an undealt bet goes back to the bank.
    bool closeTable();

    bool playerSelected() const { return stores_.player.has_value(); }
    const cDeck* shoe() const { return shoe_.get(); }

    // ---- round state, read by the window, the input and the play checker ----
    bool GameActive = false;
    bool HandInProgress = false;
    bool BetPlaced = false;
    bool BetCommitted = false;
    bool RoundDealt = false;
    std::int32_t TableMoney = 0;
    std::int32_t StoredBalance = 0;
    std::int32_t Stake = 0;
    std::int32_t CurrentBet = 0;
    std::int32_t RoundBet = 0;
    std::int32_t SideBetStake = 0;
    std::int32_t SideBetAmount = 0;
    std::int32_t InsuranceBet = 0;
    std::int16_t GameWins = 0;
    std::int16_t GameLosses = 0;
    std::int16_t GamePushes = 0;
    std::int32_t CurrentHand = 0;
    std::int16_t SplitPositionCounter = 2;
    bool DealerBlackjack = false;
    bool InsuranceTaken = false;
    bool ArrowShown = false;
    bool AutoDeal = false;
    bool ActionRefused = false;
    bool CardOverChipArea = false;
    // Set by the bank window when it has dealt with an unfinished hand itself.
    bool NoFinishHandPrompt = false;

    cHands PlayerHands;
    cHand DealerHand;
    std::optional<cChips> BetChips;
    // The chips shown on the betting spot: the bet's group as it was last drawn. Chips added
    // to the bet before it is committed are not on the spot yet.
    cChips BetSpotChips;
    cChips RackChips;
    cChips InsuranceChips;

private:
    class FeltShoeView;

    // What the round remembers of each player hand, by position.
    struct HandRecord {
        bool settled = false; // its stake was settled (won, lost or kept)
        bool lossCounted = false;
    };

    std::vector<std::string> cardsOnTable() const override;
    ShoeView* feltShoeView();

    // Settlement with the table's side of it: the bet spot, the statistics and the sound.
    void payout(int handIndex, bool blackJack);
    void payIn(int handIndex, int type);
    void countLoss(int handIndex);
    void settleDoubledBust(int handIndex);

    cHand& addPlayerHand();
    cHand* currentHand() { return PlayerHands.Item(CurrentHand); }
    void addCard(cHand& hand, const cCard& card);
    std::optional<cCard> dealFaceUp(int x, int y);
    void dealToHand(cHand& hand);
    void moveToNextHand();
    bool onLastHand() const { return CurrentHand >= PlayerHands.Count(); }
    bool singleHand() const { return PlayerHands.Count() == 1; }
    bool earlierHandStanding() const;
    void turnHoleCardUp();
    bool isSplitAceHand(const cHand& hand) const;
    enum class TopUp { NotOffered, Declined, Taken };
    TopUp offerBankTopUp(const std::string& shortOf);
    void refuse(const std::string& message);
    // lead + "House Rules" + " for " + the house-rules file's name when one is chosen + " " + tail.
    std::string houseRulesMessage(const std::string& lead, const std::string& tail) const;
    bool checkPlay(std::string_view action);
    void playChips();
    void report(int result, bool countHand = false);
    void settleSuperSevens(cHand& hand);
    void settleOverUnder();
    void refreshSideBetLabels();
    std::string playerName() const;

    settings::RulesAndOptions& rules_;
    settings::SettingsStores& stores_;
    CountState& count_;
    RandomSource& random_;
    TableView& view_;
    players::PlayerStatistics& statistics_;
    training::PlayChecker& checker_;
    std::unique_ptr<FeltShoeView> shoeView_;
    std::unique_ptr<cDeck> shoe_;
    std::vector<HandRecord> handRecords_;
    TableView::SideBetLights lights_;
    int overUnderChoice_ = 2; // 1 Over, 2 Under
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
