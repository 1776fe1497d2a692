// How fast a replay becomes a training file: read with its commands, every
// player's opening modelled, the file's text written. A 30-minute replay:
// the classic and the 1.21 sample of ../shared/replays, and a generated one.
// Goal: under 5 ms of processor time each (the "CPU" column).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fakes/SharedReplays.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"  // tests/replay

using namespace tempora;
using namespace tempora::replay;

namespace {

// 30 minutes at Fastest of a Protoss against a Zerg at some 300 commands a
// minute each: selections all the time, a Probe every few seconds, Pylons and
// Gateways now and then, larvae morphed.
std::string GeneratedReplay() {
    testing::ReplayContent content;
    content.frames = 30 * 1428;
    testing::CommandBytes commands;
    for (uint32_t frame = 0; frame < content.frames; frame += 3) {
        commands.At(frame).Select(frame % 2, {frame & 0xFFF, (frame + 1) & 0xFFF}, true);
        if (frame % 300 == 0) commands.Build(0, 0x1F, frame % 128, frame / 128 % 96, frame % 600 ? 0x9C : 0xA0);
        if (frame % 90 == 0) commands.Train(0, 0x40);
        if (frame % 90 == 3) commands.UnitMorph(1, frame % 900 == 3 ? 0x2A : 0x29);
    }
    content.commands = commands.bytes();
    const testing::Bytes bytes = testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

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
