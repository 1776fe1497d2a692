// How long loading a training folder takes: 1,000 training files of 50 goals
// each, listed in tempora.cfg, warm cache. The goal is a median under 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "TrainingTextMaker.h"
#include "base/Folders.h"
#include "coaching/TrainingLibrary.h"

using namespace tempora;
namespace fs = std::filesystem;

namespace {

class NoMessages : public UserMessages {
public:
    void Show(const std::string&, const std::string&) override {}
};

constexpr int kFiles = 1000;

void LoadOnce() {
    NoMessages messages;
    TrainingLibrary library(messages);
    library.LoadFolder("bench");
    if (library.files.size() != kFiles) std::fprintf(stderr, "loaded %zu files\n", library.files.size());
    benchmark::DoNotOptimize(library.files.data());
}

void BM_LoadTrainingFolder(benchmark::State& state) {
    for (auto _ : state) LoadOnce();
}
BENCHMARK(BM_LoadTrainingFolder)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    fs::path program = fs::temp_directory_path() / "tempora-bench-folder";
    fs::path training = program / "training" / "bench";
    fs::create_directories(training);
    fs::create_directories(program / "sounds");
    SetExecutablePath((program / "bench").string());
    bench::WriteCatalogueSounds((program / "sounds").string() + kPathSeparator);
    std::string text = bench::TrainingText(50);
    std::string config;
    for (int i = 0; i < kFiles; ++i) {
        std::string name = "file" + std::to_string(i) + ".trn";
        std::FILE* out = std::fopen((training / name).string().c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
        config += "0=" + name + "\r\n";
    }
    std::FILE* out = std::fopen((training / "tempora.cfg").string().c_str(), "wb");
    std::fwrite(config.data(), 1, config.size(), out);
    std::fclose(out);

    LoadOnce();  // warms the cache
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        auto start = std::chrono::steady_clock::now();
        LoadOnce();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%d files of 50 goals with tempora.cfg: median %.1f ms, best %.1f ms, worst %.1f ms (21 loads)\n",
                kFiles, times[times.size() / 2], times.front(), times.back());
    fs::remove_all(program);
    return 0;
}
