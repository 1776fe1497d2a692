// How long loading a training folder takes: 1,000 training files of 50 goals
// each, listed in tempora.cfg, warm cache. The goal is a median under 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "TrainingTextMaker.h"
#include "coaching/TrainingLibrary.h"
#include "fakes/MessageSinks.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

constexpr int kFiles = 1000;

// Builds a new library on each call, so no load reuses an earlier one's records; the library's
// destruction falls inside the measured time too.
void LoadOnce() {
    SilentMessages messages;
    TrainingLibrary library(messages);
    library.LoadFolder("bench");
    // A load that finds fewer files would look faster than it is, so a wrong count goes to stderr;
    // the run still continues.
    if (library.files.size() != kFiles) std::fprintf(stderr, "loaded %zu files\n", library.files.size());
    benchmark::DoNotOptimize(library.files.data());
}

void BM_LoadTrainingFolder(benchmark::State& state) {
    for (auto _ : state) LoadOnce();
}
BENCHMARK(BM_LoadTrainingFolder)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN because the folder must be filled before any benchmark
// runs and stay until the last load.
int main(int argc, char** argv) {
    TempProgramFolder program;
    program.AddCatalogueSounds();
    std::string text = bench::TrainingText(50);
    std::string config;
    for (int i = 0; i < kFiles; ++i) {
        std::string name = "file" + std::to_string(i) + ".trn";
        // The subfolder must match the name LoadOnce passes to LoadFolder.
        program.Write("training/bench/" + name, text);
        // The key is 0 on every line, not the index: i = 12 adds "0=file12.trn".
        config += "0=" + name + "\r\n";
    }
    program.Write("training/bench/tempora.cfg", config);

    LoadOnce();  // warms the cache
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<double> times;
    // An odd count gives a true middle: after sorting, times[10] has ten loads on either side.
    for (int i = 0; i < 21; ++i) {
        auto start = std::chrono::steady_clock::now();
        LoadOnce();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%d files of 50 goals with tempora.cfg: median %.1f ms, best %.1f ms, worst %.1f ms (21 loads)\n",
                kFiles, times[times.size() / 2], times.front(), times.back());
    return 0;
}
