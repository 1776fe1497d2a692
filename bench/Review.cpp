// How fast a game is reviewed: a 30-minute replay read with its commands,
// the player's opening modelled up to the plan's last goal and a minute
// more, and aligned with a 40-goal plan. Goal: under 5 ms of processor time
// (the "CPU" column).
#include <benchmark/benchmark.h>

#include <string>

#include "GeneratedReplay.h"
#include "fakes/SharedReplays.h"
#include "replay/ReplayReader.h"
#include "review/ReplayReview.h"

using namespace tempora;
using namespace tempora::replay;

namespace {

// 40 goals of the player's race, one every 15 seconds up to 10:00: Pylons,
// Gateways and Probes, a goal without a game action among them.
BuildOrder FortyGoals() {
    BuildOrder plan;
    plan.playerRace = Race::Protoss;
    const char* texts[] = {"Build Pylon @8", "Train Probe", "Build Gateway @10", "Scout"};
    for (int i = 0; i < 40; ++i) {
        Goal goal;
        goal.time = 15 * (i + 1);
        goal.text = texts[i % 4];
        plan.goals.push_back(goal);
    }
    return plan;
}

void Review(benchmark::State& state, const std::string& file) {
    if (file.empty()) return state.SkipWithError("../shared/replays is absent");
    const BuildOrder plan = FortyGoals();
    size_t steps = 0;
    for (auto _ : state) {
        Replay replay;
        std::string error;
        ReadReplay(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true, replay, error);
        Player player;
        review::ChooseReviewedPlayer(replay, "", -1, Race::Protoss, player, error);
        const review::Review review = review::ReviewReplay(replay, player, plan);
        steps = review.steps.size();
        benchmark::DoNotOptimize(review.summary.data());
    }
    state.counters["goals"] = static_cast<double>(steps);
}

void BM_ReviewGenerated(benchmark::State& state) { Review(state, GeneratedReplay()); }
void BM_Review121Sample(benchmark::State& state) { Review(state, SharedReplaySample("r121-zvp-2023.rep")); }

}  // namespace

BENCHMARK(BM_ReviewGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Review121Sample)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
