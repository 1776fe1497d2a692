// How fast a 1 MB training file is read: the reader against merely reading
// the same bytes with fread. Prints both rates and their ratio; the goal is
// 100 MB/s or more and at least a third of the fread rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "TrainingTextMaker.h"
#include "app/Folders.h"
#include "coaching/TrainingFile.h"

using namespace tempora;
namespace fs = std::filesystem;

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

// Median seconds of `runs` calls.
template <typename Work>
double MedianSeconds(Work work, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder = fs::temp_directory_path() / "tempora-bench-read";
    fs::create_directories(folder / "sounds");
    SetExecutablePath((folder / "bench").string());
    bench::WriteCatalogueSounds((folder / "sounds").string() + kPathSeparator);

    std::string text;
    int goals = 0;
    while (text.size() < 1000000) text = bench::TrainingText(goals += 1000);
    filePath = (folder / "big.trn").string();
    std::FILE* out = std::fopen(filePath.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    fileSize = text.size();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    double freadSeconds = MedianSeconds(ReadWithFread, 50);
    double readSeconds = MedianSeconds(ReadTraining, 50);
    double megabytes = static_cast<double>(fileSize) / 1e6;
    std::printf("file: %zu bytes, %d goals\n", fileSize, goals);
    std::printf("fread:  %8.1f MB/s (median of 50)\n", megabytes / freadSeconds);
    std::printf("reader: %8.1f MB/s (median of 50)\n", megabytes / readSeconds);
    std::printf("ratio reader/fread: %.2f\n", freadSeconds / readSeconds);
    fs::remove_all(folder);
    return 0;
}
