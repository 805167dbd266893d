#pragma once

#include "core/counting/table_count.h"
#include "core/players/player_statistics.h"
#include "core/sound/table_sounds.h"
#include "core/table/felt.h"
#include "core/table/play_checker.h"
#include "core/table/prompts.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brelvan::test {

// A table that records everything the engine shows and everything its listeners play and
// count, answers its questions from a queue (No when none is queued) and never waits.
class ScriptedTableView : public table::Felt,
                          public table::Prompts,
                          public counting::CountDisplay,
                          public sound::SoundOutput {
public:
    void setCardStatus(int cardNumber, Face face) override;
    void dealCardOnFelt(int cardNumber, int x, int y) override;
    void drawCardOnFelt(int cardNumber, int x, int y) override;
    void drawCardOnChipArea(int cardNumber, int x, int y) override;
    void clearFelt() override;
    void clearChipArea() override;
    void drawHandArrow(double x, int y) override;
    void setCutCardVisible(bool visible) override { cutCardVisible = visible; }
    void setShufflePointMarker(double fraction) override { marker = fraction; }
    void setShufflePointMarkerVisible(bool visible) override { markerVisible = visible; }
    void drawPercentBar(int percent) override { this->percent = percent; }
    void drawRackChips(const Chips& rack) override;
    void drawBetChips(const Chips& bet) override;
    void drawInsuranceChips(const Chips& insurance) override;
    void updateStatus(const std::string& text) override;
    void updateWins(const std::string& text) override { wins = text; }
    void updateCurrentBalance(std::int32_t amount) override { balance = amount; }
    void updateBetLabel(std::int32_t amount) override { betLabel = amount; }
    void updateGambler(const std::string& name) override { gambler = name; }
    void updateCurrentCount(std::optional<std::int32_t> value = std::nullopt) override {
        ++countUpdates;
        countShown = value;
    }
    void setDecksLabel(const std::string& text) override { decks = text; }
    void setHandTotals(const std::string& text) override { handTotals = text; }
    void setHandTotalsVisible(bool visible) override { handTotalsVisible = visible; }
    void setSideBetAmounts(const std::string& text) override;
    void setSuperSevensAmount(const std::string& text) override;
    void setSideBetLights(const SideBetLights& lights) override;
    void setOverUnderMark(bool visible, table::OverUnder choice) override;
    void pause(int milliseconds) override;
    void showMessage(const std::string& text, const std::string& animation,
                     bool pointAtBet) override;
    void waitForWizard() override { log.push_back("wait for guide"); }
    bool askYesNo(const std::string& text, const std::string& title) override;
    void showNotice(const std::string& text, int number) override;
    void playEffect(const std::string& file) override;
    void startMusic() override { ++musicStarts; }
    void placeGuideBesideTable() override {}
    bool guideBusy() const override { return busy; }
    bool tourRunning() const override { return touring; }
    std::string formatCurrency(std::int32_t amount) const override;

    void answer(bool yes) { answers.push_back(yes); }
    // How many entries of the log start with `prefix`.
    int count(const std::string& prefix) const;
    // Whether any lighting of the side-bet plates had this light on.
    bool everLit(bool SideBetLights::*light) const;
    void clearRecords();

    std::vector<std::string> log;
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> sounds;
    std::vector<int> notices;
    std::deque<bool> answers;
    std::vector<int> pauses;
    // Runs at every pause, while the round's cards still lie on the table.
    std::function<void()> onPause;
    std::vector<int> dealt; // card numbers dealt onto the felt, in order
    Chips rack;
    Chips betSpot;
    Chips insurance;
    std::string wins;
    std::string gambler;
    std::string decks;
    std::string handTotals;
    std::string sideBetAmounts = "$0";
    std::string superSevensAmount;
    SideBetLights lights;
    std::vector<SideBetLights> lightsHistory;
    std::int32_t balance = 0;
    std::int32_t betLabel = 0;
    double marker = -1;
    int percent = -1;
    int countUpdates = 0;
    // The value the last update showed; nothing when it showed the current count.
    std::optional<std::int32_t> countShown;
    int musicStarts = 0;
    bool cutCardVisible = false;
    bool markerVisible = false;
    bool handTotalsVisible = false;
    bool overUnderMarkVisible = false;
    bool overUnderOver = false;
    bool busy = false;
    bool touring = false;
};

// Records every statistics call as "type/counted".
class RecordingStatistics : public players::PlayerStatistics {
public:
    void record(players::Result result, bool countHand, const players::TableMoney&) override {
        calls.push_back(std::to_string(static_cast<int>(result)) + (countHand ? "+" : ""));
    }
    void store() override {}
    int count(players::Result result) const;
    std::vector<std::string> calls;
};

// Accepts every play, or refuses those whose action codes it is told to, or leaves the
// judgement to the checker it is given; it remembers what it was asked.
class ScriptedChecker : public table::PlayChecker {
public:
    bool checkPlay(Play play, const table::PlaySituation& situation) override {
        const char code = playLetter(play);
        asked.emplace_back(1, code);
        lastSituation = {situation.handCount, situation.mayDouble, situation.maySplit,
                         situation.maySurrender};
        if (judge) {
            return judge->checkPlay(play, situation);
        }
        return refuse.find(code) == std::string::npos;
    }
    std::string refuse;
    table::PlayChecker* judge = nullptr;
    std::vector<std::string> asked;
    struct Allowed {
        int handCount = 0;
        bool mayDouble = false, maySplit = false, maySurrender = false;
    };
    Allowed lastSituation;
};

} // namespace brelvan::test
