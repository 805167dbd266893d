// The model and the round engine alone, with a window that shows nothing: building and
// shuffling a shoe, and rounds per second on six decks with no pauses and no statistics, for
// a player who hits below 17 and stands otherwise.

#include "counting/count_state.h"
#include "model/random_source.h"
#include "settings/load_rules_and_options.h"
#include "table/table_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brelvan;

class SilentTable : public table::TableView {
public:
    void SetCardStatus(int, int) override {}
    void dealCardOnFelt(int, int, int) override {}
    void drawCardOnFelt(int, int, int) override {}
    void drawCardOnChipArea(int, int, int) override {}
    void clearFelt() override {}
    void clearChipArea() override {}
    void drawHandArrow(double, int) override {}
    void setCutCardVisible(bool) override {}
    void setShufflePointMarker(double) override {}
    void setShufflePointMarkerVisible(bool) override {}
    void DrawPercentBar(int) override {}
    void drawRackChips(const cChips&) override {}
    void drawBetChips(const cChips&) override {}
    void drawInsuranceChips(const cChips&) override {}
    void UpdateStatus(const std::string&) override {}
    void UpdateWins(const std::string&) override {}
    void UpdateCurrentBalance(std::int32_t) override {}
    void UpdateBetLabel(std::int32_t) override {}
    void UpdateGambler(const std::string&) override {}
    void UpdateCurrentCount() override {}
    void setDecksLabel(const std::string&) override {}
    void setHandTotals(const std::string&) override {}
    void setHandTotalsVisible(bool) override {}
    void setSideBetAmounts(const std::string&) override {}
    void setSuperSevensAmount(const std::string&) override {}
    void setSideBetLights(const SideBetLights&) override {}
    void setOverUnderMark(bool, bool) override {}
    void pause(int) override {}
    void ShowMessage(const std::string&, const std::string&, bool) override {}
    void WaitForWizard() override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void ShowNotice(const std::string&, int) override {}
    void playSound(const std::string&) override {}
    void startMusic() override {}
    void placeGuideBesideTable() override {}
    bool guideBusy() const override { return false; }
    bool tourRunning() const override { return false; }
    std::string formatCurrency(std::int32_t amount) const override {
        return std::to_string(amount);
    }
};

class NoStatistics : public players::PlayerStatistics {
public:
    void UpdatePlayerStats(int, bool) override {}
};

class NoChecks : public training::PlayChecker {
public:
    bool CheckPlay(std::string_view) override { return true; }
};

void BM_RoundsOnSixDecks(benchmark::State& state) {
    settings::RulesAndOptions rules;
    settings::SettingsStores stores;
    settings::LoadRulesHooks hooks;
    settings::LoadRulesAndOptions(rules, stores, settings::ProgramFolder("/nonexistent"), hooks);
    rules.NumDecks = 6;
    rules.Sounds = 0;
    rules.Music = 0;
    rules.NoCurrentPlayer = false;
    rules.Insurance = 0;
    CountState count;
    StandardRandom random(7);
    SilentTable view;
    NoStatistics statistics;
    NoChecks checker;
    table::TableEngine engine({rules, stores, count, random, view, statistics, checker});
    engine.NewGame();

    for (auto _ : state) {
        if (!engine.BetCommitted &&
            !(engine.BetPlaced && engine.BetChips && engine.BetChips->TotalValue() > 0)) {
            if (engine.TableMoney < rules.TableMin) {
                engine.NewGame();
            }
            engine.CommitBet();
        }
        engine.NewHand();
        while (engine.HandInProgress) {
            const cHand* hand = engine.PlayerHands.Item(engine.CurrentHand);
            if (hand && hand->bestTotal() < 17) {
                engine.DealToPlayer();
            } else {
                engine.Stand();
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoundsOnSixDecks)->Unit(benchmark::kMicrosecond);

void BM_BuildAndShuffleEightDecks(benchmark::State& state) {
    settings::RulesAndOptions rules;
    rules.ShufflePointText = "1/3 Cards Remaining";
    CountState count;
    StandardRandom random(7);
    cDeck shoe(rules, count, random);
    for (auto _ : state) {
        shoe.Init(8);
        benchmark::DoNotOptimize(shoe.Count());
    }
}
BENCHMARK(BM_BuildAndShuffleEightDecks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
