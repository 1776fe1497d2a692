// The replay library: indexing 1,000 replays from disk and adding the folder
// again unchanged; searching and summarising a library of 100,000 generated
// games, and the size of its file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"
#include "replaylibrary/FolderIndexer.h"
#include "replaylibrary/LibraryFile.h"
#include "replaylibrary/LibraryQueries.h"
#include "replaylibrary/OpeningSummaries.h"

namespace tempora::replaylibrary {
namespace {

std::unique_ptr<Database> NewLibrary(const std::string& path) {
    std::string error;
    return OpenLibrary(path, LibraryOpen::Rebuild, error);
}

void Index(Database& database, const std::string& folder) {
    FolderIndexer indexer(database, folder);
    indexer.Finish();
}

// A copy of a real replay that no other copy equals: the classic form is
// read up to its last section, so bytes after it are never reached; 1.18 and
// 1.21 end in tagged sections, so the copy gets one more of its own.
std::string NumberedCopy(const std::string& sample, bool classic, int number) {
    const std::string text = std::to_string(number);
    if (classic) return sample + text;
    std::string tag = "TMPR";
    for (int shift = 0; shift < 32; shift += 8) tag += static_cast<char>(text.size() >> shift & 0xFF);
    return sample + tag + text;
}

// 1,000 different files from the five real replays, each read and modelled.
const TempProgramFolder& ThousandReplays() {
    static TempProgramFolder folder;
    static bool made = false;
    if (!made) {
        const char* samples[] = {"classic-tvz-2008.rep", "classic-pvt-cp949-2010.rep", "r118-zvt-6pool-2017.rep",
                                 "r121-zvp-2023.rep", "r121-zvt-rawchunk-2025.rep"};
        for (int i = 0; i < 1000; ++i) {
            const std::string name = samples[i % 5];
            folder.Write("reps/" + std::to_string(i) + ".rep",
                         NumberedCopy(SharedReplaySample(name.c_str()), name.rfind("classic", 0) == 0, i));
        }
        made = true;
    }
    return folder;
}

void BM_IndexThousandReplays(benchmark::State& state) {
    if (!PathExists(SharedReplays())) return state.SkipWithError("no real replays beside the checkout");
    const TempProgramFolder& folder = ThousandReplays();
    IndexReport report;
    for (auto _ : state) {
        auto database = NewLibrary(folder.Path() + "replays.db");
        FolderIndexer indexer(*database, folder.Path() + "reps");
        report = indexer.Finish();
    }
    state.counters["games"] = report.added - static_cast<double>(report.damaged.size()) - report.duplicates;
    state.counters["damaged"] = static_cast<double>(report.damaged.size());
}
BENCHMARK(BM_IndexThousandReplays)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddUnchangedThousandReplays(benchmark::State& state) {
    if (!PathExists(SharedReplays())) return state.SkipWithError("no real replays beside the checkout");
    const TempProgramFolder& folder = ThousandReplays();
    auto database = NewLibrary(folder.Path() + "again.db");
    Index(*database, folder.Path() + "reps");
    for (auto _ : state) Index(*database, folder.Path() + "reps");
}
BENCHMARK(BM_AddUnchangedThousandReplays)->Unit(benchmark::kMillisecond);

// 100,000 games of two players, each with 20 steps, over nine matchups and
// eight openings a race.
const std::string& GeneratedLibrary() {
    static TempProgramFolder folder;
    static std::string path;
    if (path.empty()) {
        path = folder.Path() + "large.db";
        auto database = NewLibrary(path);
        Transaction transaction(*database);
        Statement game(*database, "INSERT INTO games VALUES(?, ?, '1.21', ?, 'Fighting Spirit', 900, 15)");
        Statement file(*database, "INSERT INTO files VALUES(?, 100000, 1, ?, NULL)");
        Statement player(*database, "INSERT INTO players VALUES(?, ?, ?, ?, ?, 200, ?, ?)");
        Statement step(*database, "INSERT INTO steps VALUES(?, ?, ?, ?, ?, 138, ?)");
        const char races[] = {'Z', 'T', 'P'};
        const char* actions[] = {"Build Spawning Pool", "Build Extractor", "Build Hatchery", "Hatch Overlord",
                                 "Hatch Zergling"};
        for (int64_t id = 1; id <= 100000; ++id) {
            game.Bind(1, id).Bind(2, "hash" + std::to_string(id)).Bind(3, 1400000000 + id * 600).Run();
            file.Bind(1, "C:\\replays\\pack\\game" + std::to_string(id) + ".rep").Bind(2, id).Run();
            const char a = races[id % 3], b = races[(id / 3) % 3];
            for (int slot = 0; slot < 2; ++slot) {
                const char self = slot ? b : a, other = slot ? a : b;
                player.Bind(1, id).Bind(2, slot).Bind(3, "player" + std::to_string((id * 7 + slot) % 5000));
                player.Bind(4, std::string(1, self)).Bind(5, slot + 1);
                player.Bind(6, std::to_string(id % 8 + 5) + " Pool");
                player.Bind(7, std::string(1, self) + "v" + std::string(1, other)).Run();
                for (int s = 0; s < 20; ++s) {
                    step.Bind(1, id).Bind(2, slot).Bind(3, s).Bind(4, 500 + s * 200 + static_cast<int>(id % 50));
                    step.Bind(5, 9 + s).Bind(6, actions[(s + id) % 5]).Run();
                }
            }
        }
        // What the adds that indexed them would have kept.
        RefreshAllOpeningSummaries(*database);
        transaction.Commit();
    }
    return path;
}

void BM_SearchMatchupAndOpening(benchmark::State& state) {
    std::string error;
    auto database = OpenLibrary(GeneratedLibrary(), LibraryOpen::Existing, error);
    GameFilter filter;
    filter.matchup = "ZvT";
    filter.opening = "9 Pool";
    size_t found = 0;
    for (auto _ : state) found = SearchGames(*database, filter).size();
    state.counters["games"] = static_cast<double>(found);
    state.counters["file MB"] =
        static_cast<double>(std::filesystem::file_size(GeneratedLibrary())) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SearchMatchupAndOpening)->Unit(benchmark::kMillisecond);

// The Replays page's first rows with no filter: every game, as it listed
// them before, and a page of the newest with the count of all.
void BM_EveryGameOfTheLibrary(benchmark::State& state) {
    std::string error;
    auto database = OpenLibrary(GeneratedLibrary(), LibraryOpen::Existing, error);
    size_t found = 0;
    for (auto _ : state) found = SearchGames(*database, GameFilter{}).size();
    state.counters["games"] = static_cast<double>(found);
}
BENCHMARK(BM_EveryGameOfTheLibrary)->Unit(benchmark::kMillisecond);

// A page of the newest 500 and the count of all, of every game (range 0) or
// of one matchup's (range 1).
void BM_FirstPageOfTheLibrary(benchmark::State& state) {
    std::string error;
    auto database = OpenLibrary(GeneratedLibrary(), LibraryOpen::Existing, error);
    GameFilter filter;
    filter.limit = 500;
    if (state.range(0)) filter.matchup = "ZvT";
    size_t found = 0;
    int64_t all = 0;
    for (auto _ : state) {
        all = CountGames(*database, filter);
        found = SearchGames(*database, filter).size();
    }
    state.counters["games"] = static_cast<double>(found);
    state.counters["of"] = static_cast<double>(all);
}
BENCHMARK(BM_FirstPageOfTheLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpeningsOfAMatchup(benchmark::State& state) {
    std::string error;
    auto database = OpenLibrary(GeneratedLibrary(), LibraryOpen::Existing, error);
    GameFilter filter;
    filter.matchup = "ZvT";
    for (auto _ : state) benchmark::DoNotOptimize(SummariseOpenings(*database, filter));
}
BENCHMARK(BM_OpeningsOfAMatchup)->Unit(benchmark::kMillisecond);

// What an add that changed games of one opening spends keeping its summary.
void BM_RefreshOneOpening(benchmark::State& state) {
    std::string error;
    auto database = OpenLibrary(GeneratedLibrary(), LibraryOpen::Existing, error);
    for (auto _ : state) {
        Transaction transaction(*database);
        RefreshOpeningSummaries(*database, {{"ZvT", "9 Pool"}});
        transaction.Commit();
    }
}
BENCHMARK(BM_RefreshOneOpening)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tempora::replaylibrary
BENCHMARK_MAIN();
