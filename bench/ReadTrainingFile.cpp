// How fast a 1 MB training file is read: the reader against merely reading
// the same bytes with fread. Prints both rates and their ratios; the goal is
// 200 MB/s of processor time or more, with the allocator as it comes.
//
// Both sides do the same file work per run: open the file by its path, read
// it in blocks of about 64 KB into a buffer that is already there, close it.
// The reader side also makes a record, parses every line into it (looking up
// each goal's sound in the sounds folder once per name) and destroys it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "TrainingTextMaker.h"
#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

std::string filePath;
size_t fileSize = 0;

void ReadWithFread() {
    std::FILE* file = std::fopen(filePath.c_str(), "rb");
    static std::vector<char> buffer(1 << 16);
    size_t total = 0, got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) total += got;
    std::fclose(file);
    benchmark::DoNotOptimize(total);
}

void ReadTraining() {
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    int code = file.ReadPath(filePath, line);
    if (code != 0) std::fprintf(stderr, "unexpected code %d at line %d\n", code, line);
    benchmark::DoNotOptimize(file.buildOrders.data());
}

void BM_Fread(benchmark::State& state) {
    for (auto _ : state) ReadWithFread();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize));
}
BENCHMARK(BM_Fread)->Unit(benchmark::kMillisecond);

void BM_ReadTrainingFile(benchmark::State& state) {
    for (auto _ : state) ReadTraining();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize));
}
BENCHMARK(BM_ReadTrainingFile)->Unit(benchmark::kMillisecond);

// Median wall-clock and processor seconds of `runs` calls. On a busy machine
// the processor time tells the reader's own cost better than the wall clock.
struct Timing {
    double wall;
    double processor;
};

template <typename Work>
Timing MedianSeconds(Work work, int runs) {
    std::vector<double> wall, processor;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        std::clock_t startClock = std::clock();
        work();
        processor.push_back(static_cast<double>(std::clock() - startClock) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    return {wall[wall.size() / 2], processor[processor.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    TempProgramFolder program;
    program.AddCatalogueSounds();

    std::string text;
    int goals = 0;
    while (text.size() < 1000000) text = bench::TrainingText(goals += 1000);
    filePath = program.Write("big.trn", text);
    fileSize = text.size();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Timing fread = MedianSeconds(ReadWithFread, 200);
    Timing reader = MedianSeconds(ReadTraining, 50);
    double megabytes = static_cast<double>(fileSize) / 1e6;
    std::printf("file: %zu bytes, %d goals\n", fileSize, goals);
    std::printf("fread:  %9.1f MB/s wall, %9.1f MB/s processor (medians)\n", megabytes / fread.wall,
                megabytes / std::max(fread.processor, 1e-6));
    std::printf("reader: %9.1f MB/s wall, %9.1f MB/s processor (medians)\n", megabytes / reader.wall,
                megabytes / std::max(reader.processor, 1e-6));
    std::printf("ratio reader/fread: %.4f wall, %.4f processor\n", fread.wall / reader.wall,
                std::max(fread.processor, 1e-6) / std::max(reader.processor, 1e-6));
    return 0;
}
