// What a hostile replay costs the opening model: a million orders, as many as
// the reader lets a file hold, that replace one another on one tile (101 KB),
// that are all refused (45 KB), or that place Pylons on tiles of their own.
// The read is left out; each figure is the processor time of modelling the
// player's opening (goal: well under 1 s for a million orders) and the steps
// and drops it keeps (the drops listed stop at kListedDrops, the rest are
// counted). Their peak memory is measured with /usr/bin/time -v on
// `tempora-cli library add` of the same files.
#include <benchmark/benchmark.h>

#include <string>

#include "replay/HostileReplays.h"  // tests/replay
#include "replay/PlayerOrders.h"
#include "replay/ReplayLimits.h"
#include "replay/ReplayReader.h"

using namespace tempora::replay;

namespace {

void ModelHostile(benchmark::State& state, testing::Bytes (*make)(size_t)) {
    const testing::Bytes file = make(kMaxReplayCommands - 1);
    Replay replay;
    std::string error;
    if (!ReadReplay(file.data(), file.size(), true, replay, error)) return state.SkipWithError(error.c_str());
    Opening opening;
    for (auto _ : state) {
        opening = ModelOpening(GameRace::Protoss, OrdersOf(replay, 0, kDefaultUntilFrames), kDefaultUntilFrames);
        benchmark::DoNotOptimize(opening.steps.data());
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["steps"] = static_cast<double>(opening.steps.size());
    state.counters["listed_drops"] = static_cast<double>(opening.dropped.size());
}

void BM_ReplacedPlacements(benchmark::State& state) { ModelHostile(state, testing::ReplacedPlacementsReplay); }
void BM_RefusedUpgrades(benchmark::State& state) { ModelHostile(state, testing::RefusedUpgradesReplay); }
void BM_PylonOrders(benchmark::State& state) { ModelHostile(state, testing::PylonOrdersReplay); }

}  // namespace

BENCHMARK(BM_ReplacedPlacements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedUpgrades)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PylonOrders)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
