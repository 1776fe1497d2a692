// How fast a replay becomes a training file: read with its commands, every
// player's opening modelled, the file's text written. A 30-minute replay:
// the classic and the 1.21 sample of ../shared/replays, and a generated one.
// Goal: under 5 ms of processor time each (the "CPU" column).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GeneratedReplay.h"
#include "fakes/SharedReplays.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"

using namespace tempora;
using namespace tempora::replay;

namespace {

void Import(benchmark::State& state, const std::string& file) {
    if (file.empty()) return state.SkipWithError("../shared/replays is absent");
    size_t written = 0;
    for (auto _ : state) {
        Replay replay;
        std::string error;
        ReadReplay(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true, replay, error);
        std::vector<uint8_t> ids;
        for (const Player& player : PlayersWhoPlayed(replay)) ids.push_back(player.id);
        const std::string text =
            ImportedTrainingText({ImportReplay(replay, "bench.rep", ids, kDefaultUntilFrames)}, ImportOptions{});
        written = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes_written"] = static_cast<double>(written);
}

void BM_ImportClassicSample(benchmark::State& state) { Import(state, SharedReplaySample("classic-tvz-2008.rep")); }
void BM_Import121Sample(benchmark::State& state) { Import(state, SharedReplaySample("r121-zvp-2023.rep")); }
void BM_ImportGenerated(benchmark::State& state) { Import(state, GeneratedReplay()); }

}  // namespace

BENCHMARK(BM_ImportClassicSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import121Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
