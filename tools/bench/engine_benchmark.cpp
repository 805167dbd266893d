// The model and the round engine alone, with a window that shows nothing: building and
// shuffling a shoe, and rounds per second on six decks with no pauses and no statistics, for
// a player who hits below 17 and stands otherwise.

#include "core/model/random_source.h"
#include "core/players/player_file.h"
#include "core/settings/load_settings.h"
#include "core/table/null_services.h"
#include "core/table/round_events.h"
#include "core/table/table_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brelvan;

void BM_RoundsOnSixDecks(benchmark::State& state) {
    settings::Settings rules;
    settings::SettingsStores stores;
    settings::LoadRulesHooks hooks;
    settings::loadSettings(rules, stores, settings::ProgramFolder("/nonexistent"), hooks);
    rules.options.decks = 6;
    rules.notices.noCurrentPlayer = false;
    rules.houseRules.insurance = false;
    StandardRandom random(7);
    players::PlayerFile player(stores.player);
    table::SilentFelt felt;
    table::SilentPrompts prompts;
    table::RoundEvents events;
    table::AnyPlay checker;
    table::TableEngine engine({rules.houseRules, rules.options, rules.selections, rules.notices,
                               player, random, felt, prompts, events, checker});
    engine.newGame();

    for (auto _ : state) {
        if (!engine.betCommitted() && !(engine.betPlaced() && engine.betChipsTotal() > 0)) {
            if (engine.tableMoney() < rules.options.tableMin) {
                engine.newGame();
            }
            engine.commitBet();
        }
        engine.deal();
        while (engine.handInPlay()) {
            const Hand* hand = engine.playerHands().item(engine.currentHandIndex());
            if (hand && hand->bestTotal() < 17) {
                engine.hitOrDeal();
            } else {
                engine.stand();
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoundsOnSixDecks)->Unit(benchmark::kMicrosecond);

void BM_BuildAndShuffleEightDecks(benchmark::State& state) {
    StandardRandom random(7);
    Shoe shoe(ShoeRules{"1/3 Cards Remaining"}, random);
    for (auto _ : state) {
        shoe.init(8);
        benchmark::DoNotOptimize(shoe.count());
    }
}
BENCHMARK(BM_BuildAndShuffleEightDecks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
