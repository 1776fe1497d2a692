// How fast replays are read: a 30-minute replay with its commands (the
// classic and the 1.21 sample of ../shared/replays, and a generated one), and
// a folder of 1,000 replays. The figures, each pair measured in one run as
// processor time:
//   explode_vs_dynamite  our explode over the independent decoder on the
//                        classic sample's chunks (goal: at most 1)
//   read_vs_inflate      the whole read of the 1.21 sample over the bare
//                        inflate of the chunks it decompresses (goal: at most 1.5)
//   info_header_seconds  the headers of the 1,000 files, read from disk (goal: under 0.5)
//   info_seconds         the same files with their commands, as `replay info` reads them
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <ctime>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libdynamite.h>
}

#include "base/FileSystem.h"
#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"
#include "replay/Explode.h"
#include "replay/PlayerActivity.h"
#include "replay/ReplayLimits.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"  // tests/replay
#include "replay/StoredChunks.h"

using namespace tempora;
using namespace tempora::replay;

namespace {

// 30 minutes at Fastest of a 1v1 at some 300 commands a minute each.
std::string GeneratedReplay() {
    testing::ReplayContent content;
    content.frames = 30 * 1428;
    testing::CommandBytes commands;
    for (uint32_t frame = 0; frame < content.frames; frame += 3) {
        commands.At(frame).Select(frame % 2, {frame & 0xFFF, (frame + 1) & 0xFFF});
        if (frame % 300 == 0) commands.Build(frame % 2, 0x1F, frame % 128, frame / 128 % 96, 0x9C);
        if (frame % 90 == 0) commands.Train(frame % 2, 0x41);
    }
    content.commands = commands.bytes();
    content.mapData = testing::Bytes(100000, 7);
    const testing::Bytes bytes = testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

// The densest file the reader takes: as many commands as a replay may have,
// Keep Alives of two bytes in full blocks, in a few kilobytes of zlib.
std::string DensestAllowedReplay() {
    testing::ReplayContent content;
    content.form = ReplayForm::V118;
    testing::CommandBytes commands;
    for (size_t made = 0; made < kMaxReplayCommands; ++made) {
        if (made % 127 == 0) commands.At(1);
        commands.Add(0, 0x05);
    }
    content.commands = commands.bytes();
    const testing::Bytes bytes = testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

void ReadWithCommands(benchmark::State& state, const std::string& file) {
    if (file.empty()) {
        state.SkipWithError("../shared/replays is absent");
        return;
    }
    size_t commands = 0;
    for (auto _ : state) {
        Replay replay;
        std::string error;
        ReadReplay(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true, replay, error);
        commands = replay.commands.size();
        benchmark::DoNotOptimize(replay);
    }
    state.counters["commands"] = static_cast<double>(commands);
}

void BM_ReadClassicSample(benchmark::State& state) {
    ReadWithCommands(state, SharedReplaySample("classic-tvz-2008.rep"));
}
void BM_Read121Sample(benchmark::State& state) { ReadWithCommands(state, SharedReplaySample("r121-zvp-2023.rep")); }
void BM_ReadGenerated(benchmark::State& state) { ReadWithCommands(state, GeneratedReplay()); }
void BM_ReadDensestAllowed(benchmark::State& state) {
    const std::string file = DensestAllowedReplay();
    state.counters["file_bytes"] = static_cast<double>(file.size());
    ReadWithCommands(state, file);
}

struct Input {
    const testing::StoredChunk* chunk;
    size_t at;
};
size_t ReadInput(void* buffer, size_t size, void* cookie) {
    Input& input = *static_cast<Input*>(cookie);
    const size_t count = std::min(size, input.chunk->length - input.at);
    std::memcpy(buffer, input.chunk->data + input.at, count);
    input.at += count;
    return count;
}
size_t DropOutput(void*, size_t size, void*) { return size; }

// The processor time of `work`, in seconds: the ratios compare work done,
// whatever else the machine is busy with.
template <typename Work>
double Seconds(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_ExplodeAgainstDynamite(benchmark::State& state) {
    const std::string file = SharedReplaySample("classic-tvz-2008.rep");
    if (file.empty()) return state.SkipWithError("../shared/replays is absent");
    std::vector<testing::StoredChunk> chunks;
    for (const auto& chunk : testing::StoredChunks(file)) {
        if (chunk.Compressed()) chunks.push_back(chunk);
    }
    std::vector<uint8_t> out(0x2000);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += Seconds([&] {
            for (const auto& chunk : chunks) {
                size_t written = 0;
                Explode(chunk.data, chunk.length, out.data(), chunk.expected, written);
                benchmark::DoNotOptimize(out.data());
            }
        });
        theirs += Seconds([&] {
            for (const auto& chunk : chunks) {
                Input input{&chunk, 0};
                dynamite_explode(ReadInput, DropOutput, &input);
            }
        });
    }
    state.counters["chunks"] = static_cast<double>(chunks.size());
    state.counters["explode_vs_dynamite"] = ours / theirs;
}

void BM_ReadAgainstInflate(benchmark::State& state) {
    const std::string file = SharedReplaySample("r121-zvp-2023.rep");
    if (file.empty()) return state.SkipWithError("../shared/replays is absent");
    // The chunks the read decompresses: header and commands (the map is skipped).
    std::vector<testing::StoredChunk> chunks;
    for (const auto& chunk : testing::StoredChunks(file)) {
        if (chunk.Compressed() && chunk.section <= 4) chunks.push_back(chunk);
    }
    std::vector<uint8_t> out(0x2000);
    double read = 0, inflated = 0;
    for (auto _ : state) {
        read += Seconds([&] {
            Replay replay;
            std::string error;
            ReadReplay(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true, replay, error);
            benchmark::DoNotOptimize(replay);
        });
        inflated += Seconds([&] {
            for (const auto& chunk : chunks) {
                uLongf size = static_cast<uLongf>(chunk.expected);
                uncompress(out.data(), &size, chunk.data, static_cast<uLong>(chunk.length));
                benchmark::DoNotOptimize(out.data());
            }
        });
    }
    state.counters["chunks"] = static_cast<double>(chunks.size());
    state.counters["read_vs_inflate"] = read / inflated;
}

// A folder of 1,000 replays read from disk: header only (info_header_seconds,
// the goal of 0.5 s), and as `replay info` reads them, with the commands
// read for the players' activity (info_seconds).
void BM_InfoOfThousandReplays(benchmark::State& state) {
    TempProgramFolder program;
    const std::string generated = GeneratedReplay();
    const std::string samples[] = {SharedReplaySample("classic-tvz-2008.rep"),
                                   SharedReplaySample("r118-zvt-6pool-2017.rep"),
                                   SharedReplaySample("r121-zvp-2023.rep"), generated};
    for (int i = 0; i < 1000; ++i) {
        const std::string& content = samples[i % 4].empty() ? generated : samples[i % 4];
        program.Write("replays/game" + std::to_string(i) + ".rep", content);
    }
    auto readAll = [&program](bool commands) {
        for (const std::string& name : FilesWithExtension(program.Native("replays"), ".rep")) {
            std::string content;
            ReadWholeFile(program.Native("replays/" + name), content);
            Replay replay;
            std::string error;
            ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), commands, replay, error);
            for (const Player& player : replay.header.players) {
                benchmark::DoNotOptimize(ActivityOf(replay, player.id));
            }
        }
    };
    double headerOnly = 0, whole = 0;
    for (auto _ : state) {
        headerOnly = Seconds([&] { readAll(false); });
        whole = Seconds([&] { readAll(true); });
    }
    state.counters["info_header_seconds"] = headerOnly;
    state.counters["info_seconds"] = whole;
}

}  // namespace

BENCHMARK(BM_ReadClassicSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read121Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDensestAllowed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeAgainstDynamite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAgainstInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InfoOfThousandReplays)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
