// The replay watch's looks in a folder of 10,000 replays: written before the
// game (listed, never read), and written since the game started (each read
// and judged once). A look's worst time is what the window waits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "fakes/TempProgramFolder.h"
#include "review/ReplayWatch.h"

namespace tempora::review {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 10000;

// 10,000 small damaged replays, over the folder and two subfolders.
const TempProgramFolder& TenThousandReplays() {
    static TempProgramFolder folder;
    static bool made = false;
    if (!made) {
        const char* subfolders[] = {"replays/", "replays/2025/", "replays/2025/ladder/"};
        for (int i = 0; i < kFiles; ++i)
            folder.Write(std::string(subfolders[i % 3]) + "game" + std::to_string(i) + ".rep",
                         "not a replay " + std::to_string(i));
        made = true;
    }
    return folder;
}

// Looks of one watch until it has listed the folder twice and read what it
// may: the worst and the mean look, in wall time and in processor time (the
// build machine is shared, and its wall times wait for other work).
void MeasureLooks(benchmark::State& state, fs::file_time_type gameStart, int looks) {
    const TempProgramFolder& folder = TenThousandReplays();
    double worst = 0, total = 0, worstCpu = 0, totalCpu = 0;
    size_t logged = 0;
    for (auto _ : state) {
        ReplayWatch watch(CoachedGame{"Demo", Race::Protoss, 0, 10000}, folder.Path() + "replays", gameStart, 0);
        for (int look = 0; look < looks; ++look) {
            const auto begin = std::chrono::steady_clock::now();
            const std::clock_t cpuBegin = std::clock();
            logged += watch.Look(static_cast<std::uint32_t>(look) * ReplayWatch::kLookMs).log.size();
            const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            worst = std::max(worst, ms);
            total += ms;
            worstCpu = std::max(worstCpu, cpuMs);
            totalCpu += cpuMs;
        }
    }
    state.counters["worst look ms"] = worst;
    state.counters["mean look ms"] = total / static_cast<double>(looks * state.iterations());
    state.counters["worst look cpu ms"] = worstCpu;
    state.counters["mean look cpu ms"] = totalCpu / static_cast<double>(looks * state.iterations());
    state.counters["files judged"] = static_cast<double>(logged) / static_cast<double>(state.iterations());
}

void BM_LooksAmongTenThousandOlderReplays(benchmark::State& state) {
    MeasureLooks(state, fs::file_time_type::clock::now() + std::chrono::hours(1), 60);
}
BENCHMARK(BM_LooksAmongTenThousandOlderReplays)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LooksThatMeetTenThousandNewReplays(benchmark::State& state) {
    MeasureLooks(state, fs::file_time_type::clock::now() - std::chrono::hours(1), 100);
}
BENCHMARK(BM_LooksThatMeetTenThousandNewReplays)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tempora::review

BENCHMARK_MAIN();
