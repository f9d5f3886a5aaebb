// How fast the balance tool plays: one whole normal match, headless, on one core.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/Simulation.h"

namespace kestrava {
namespace {

// A level 3 match played by the bot with its usual settings; a new seed each time, so the
// figure is a mean over many different duels rather than one story repeated.
void BM_SimulateNormalMatch(benchmark::State& state) {
    SimulationSettings settings;
    settings.level = 3;
    settings.errorRate = 0.2f;
    int index = 0;
    double played = 0.0;
    for (auto _ : state) {
        const MatchOutcome match = SimulateMatch(settings, index++);
        played += match.PlaySeconds();
        benchmark::DoNotOptimize(match.frames);
    }
    // Seconds of play per second of real time: the multiple of real time.
    state.counters["xRealTime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["playSeconds"] = benchmark::Counter(played / index);
}
BENCHMARK(BM_SimulateNormalMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The balance tool's usual run, `kestrava simulate --level 0 --seed 1`: a first-time player's
// normal match with the lessons, the bot's default settings, matches seeded 1, 2, 3 and so on.
void BM_SimulateFirstMatch(benchmark::State& state) {
    SimulationSettings settings;
    settings.level = 0;
    settings.seed = 1;
    int index = 0;
    double played = 0.0;
    for (auto _ : state) {
        const MatchOutcome match = SimulateMatch(settings, index++ % 500);
        played += match.PlaySeconds();
        benchmark::DoNotOptimize(match.frames);
    }
    state.counters["xRealTime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["playSeconds"] = benchmark::Counter(played / index);
}
BENCHMARK(BM_SimulateFirstMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// What every match of BM_SimulateFirstMatch pays besides its play: the session (a world with its
// services, the scenes registered, a throwaway save folder), the save written, the match scene
// built and its first three frames, then all of it taken down. The match is cut off after its
// first frame of play, as one that is stuck would be.
void BM_MatchFixedCost(benchmark::State& state) {
    SimulationSettings settings;
    settings.level = 0;
    settings.seed = 1;
    settings.stuckAfterSeconds = 0.0;
    int index = 0;
    for (auto _ : state) {
        const MatchOutcome match = SimulateMatch(settings, index++ % 500);
        benchmark::DoNotOptimize(match.frames);
    }
}
BENCHMARK(BM_MatchFixedCost)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
