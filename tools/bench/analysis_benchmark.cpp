// The exact analysis of a full shoe: six decks, dealer stands on soft 17, doubles on any two
// cards and after splits, splits to four hands, one card to each split Ace; both strategies
// and the computed tables. The workers share the up cards, so the wall time is the figure.

#include "core/analysis/analyser.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brelvan::analysis;

void AnalyseSixDecks(benchmark::State& state) {
    Rules rules;
    rules.decks = 6;
    rules.hitSoft17 = false;
    rules.doubleAfterSplit = true;
    rules.maxHands = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyse(rules));
    }
}
BENCHMARK(AnalyseSixDecks)->Unit(benchmark::kMillisecond)->UseRealTime();

void AnalyseOneDeck(benchmark::State& state) {
    Rules rules;
    rules.decks = 1;
    rules.maxHands = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyse(rules));
    }
}
BENCHMARK(AnalyseOneDeck)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
