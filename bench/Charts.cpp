// How fast charts are drawn and shared: 100 results blocks on the recording
// canvas (goal: under 2 ms), the SVG of one results file read from disk
// (under 5 ms), and the HTML report over 1,000 results files (under 1 s).
// The report keeps only a summary per game: its memory is printed per game
// kept and does not include the charts, which are written as they are made.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>

#include "charts/ChartImages.h"
#include "charts/ChartSheets.h"
#include "charts/ChartableResults.h"
#include "charts/ResultsReport.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

// A results file of a 10-minute game: 30 planned goals, 25 of them confirmed
// with delays of 0 to 20 seconds.
std::string ResultsText(int game) {
    static const char* const goals[] = {"Build Pylon[26],75", "Build Gateway[51],78", "Train Zealot[34],62",
                                        "Build Assimilator[34],76", "Research Goon Range[141],96",
                                        "Check the minimap"};
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/2026", 1 + game % 28, 1 + (game / 28) % 12);
    std::string played = "[PLAYERBO]\r\nmatchup=" + std::string(game % 2 ? "PvZ" : "PvT") +
                         "\r\nauthor=<unknown>\r\ndescription=<no desc>\r\ndate=\r\n";
    std::string planned = "[PvZ two gates]\r\nmatchup=PvZ\r\nauthor=bench\r\ndescription=generated\r\ndate=\r\n";
    char line[96];
    for (int i = 0; i < 30; ++i) {
        const int time = 10 + i * 19;
        std::snprintf(line, sizeof line, "at=%02d:%02d,%s\r\n", time / 60, time % 60, goals[i % 6]);
        planned += line;
        if (i >= 25) continue;
        const int delay = (i * 7 + game) % 21;
        const int actual = time + delay;
        if (delay > 0) {
            std::snprintf(line, sizeof line, "at=%02d:%02d+00:%02d,%s\r\n", actual / 60, actual % 60, delay,
                          goals[i % 6]);
        } else {
            std::snprintf(line, sizeof line, "at=%02d:%02d,%s\r\n", actual / 60, actual % 60, goals[i % 6]);
        }
        played += line;
    }
    return "[main]\r\nplayer=Bench" + std::to_string(game % 3) + "\r\ntrfile=protoss.trn\r\napm=" +
           std::to_string(80 + game % 90) + "\r\ndate=" + date + "\r\n" + played + planned;
}

// A program folder whose "results" hold 1,000 games; the benchmarks write it
// on first use, before their timed loops, and it goes when the program ends.
struct ThousandGames {
    ThousandGames() {
        for (int game = 0; game < 1000; ++game) {
            char name[64];
            std::snprintf(name, sizeof name, "results/Bench-%04d.res", game);
            folder.Write(name, ResultsText(game));
        }
    }
    TempProgramFolder folder;
};

const TempProgramFolder& Program() {
    static const ThousandGames games;
    return games.folder;
}

void BM_HundredResultsBlocksOnRecordingCanvas(benchmark::State& state) {
    std::vector<std::unique_ptr<GameResults>> results;
    for (int i = 0; i < 100; ++i) {
        results.push_back(LoadChartableResults(Program().Native("results/Bench-000" + std::to_string(i % 10) + ".res")));
    }
    ResultsChartRenderer renderer;
    RecordingCanvas canvas;
    canvas.ops.reserve(20000);
    for (auto _ : state) {
        canvas.ops.clear();
        DrawResultsBlocks(canvas, renderer, results, {0, 0, 1200, 100 * kResultsBlockHeight}, {0, 0, 1200, INT_MAX});
        benchmark::DoNotOptimize(canvas.ops.data());
    }
    state.counters["ops"] = static_cast<double>(canvas.ops.size());
}
BENCHMARK(BM_HundredResultsBlocksOnRecordingCanvas)->Unit(benchmark::kMillisecond);

void BM_SvgOfOneResultsFile(benchmark::State& state) {
    const std::string path = Program().Native("results/Bench-0001.res");
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<GameResults>> one;
        one.push_back(LoadChartableResults(path));
        const std::string svg = StandaloneSvg(ResultsChartSvg(one, 0));
        size = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SvgOfOneResultsFile)->Unit(benchmark::kMillisecond);

// Discards what is written, counting it.
class CountingBuffer : public std::streambuf {
public:
    std::size_t count = 0;

protected:
    int overflow(int c) override {
        ++count;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<std::size_t>(n);
        return n;
    }
};

void BM_ReportOverThousandResultsFiles(benchmark::State& state) {
    const std::string folder = Program().Native("results");
    std::size_t written = 0, games = 0, summaryBytes = 0;
    for (auto _ : state) {
        ResultsReport report;
        report.AddPath(folder);
        CountingBuffer buffer;
        std::ostream out(&buffer);
        report.Write(out);
        written = buffer.count;
        games = report.Games().size();
        summaryBytes = games * sizeof(GameSummary);
        for (const GameSummary& game : report.Games()) {
            summaryBytes += game.path.capacity() + game.date.capacity() + game.player.capacity() +
                            game.buildOrder.capacity() + game.matchup.capacity();
        }
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["html_MB"] = written / 1e6;
    state.counters["summary_bytes_per_game"] = games ? static_cast<double>(summaryBytes) / games : 0;
}
BENCHMARK(BM_ReportOverThousandResultsFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
