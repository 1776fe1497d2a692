/*
 * Runs FolderIndexer over a temporary folder of real replays, changes the folder and runs it
 * again, checking both the report and the database rows. Put writes the files and Add indexes them
 * with a new FolderIndexer, so what one run knows of the last comes from the database. Step works
 * through the files in portions and Finish completes the run. The tests are skipped where the
 * shared replays are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"
#include "replaylibrary/FolderIndexer.h"
#include "replaylibrary/LibraryFile.h"
#include "replaylibrary/LibraryQueries.h"

namespace tempora::replaylibrary {
namespace {

// -1 means the query gave no row, which no real count can equal.
int64_t Count(Database& database, const char* sql) {
    Statement count(database, sql);
    return count.Step() ? count.Int(0) : -1;
}

class FolderIndexerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so no test meets a null
        // database_.
        if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
        std::string error;
        database_ = OpenLibrary(folder_.Path() + "replays.db", LibraryOpen::Create, error);
        ASSERT_TRUE(database_) << error;
    }
    void Put(const std::string& name, const char* sample) {
        folder_.Write("reps/" + name, SharedReplaySample(sample));
    }
    IndexReport Add() {
        FolderIndexer indexer(*database_, folder_.Path() + "reps");
        while (indexer.Step(2)) {
        }
        return indexer.Finish();
    }

    // Members are destroyed in reverse order, so the database goes before the folder object that
    // its file lies under.
    TempProgramFolder folder_;
    std::unique_ptr<Database> database_;
};

TEST_F(FolderIndexerTest, AddsSkipsRereadsAndDropsFilesAsTheFolderChanges) {
    Put("a.rep", "r118-zvt-6pool-2017.rep");
    Put("sub/b.REP", "r121-zvp-2023.rep");
    Put("sub/same-as-b.rep", "r121-zvp-2023.rep");
    folder_.Write("reps/damaged.rep", SharedReplaySample("classic-tvz-2008.rep").substr(0, 3000));
    folder_.Write("reps/notes.txt", "not a replay");

    IndexReport first = Add();
    // The damaged file counts as added, and notes.txt does not count. The .REP in capitals is
    // taken too.
    EXPECT_EQ(first.added, 4);
    EXPECT_EQ(first.duplicates, 1);
    EXPECT_EQ(first.games, 2) << "b.REP and its copy are one game";
    ASSERT_EQ(first.damaged.size(), 1u);
    EXPECT_NE(first.damaged[0].path.find("damaged.rep"), std::string::npos);
    EXPECT_NE(first.damaged[0].reason.find("section"), std::string::npos) << first.damaged[0].reason;
    EXPECT_EQ(Count(*database_, "SELECT count(*) FROM games"), 2);
    EXPECT_EQ(Count(*database_, "SELECT count(*) FROM players"), 4);

    IndexReport again = Add();
    EXPECT_EQ(again.unchanged, 4);
    EXPECT_EQ(again.added + again.changed + again.dropped, 0);
    EXPECT_EQ(again.damaged.size(), 1u) << "a damaged file stays listed until it changes";
    EXPECT_EQ(again.games, 2) << "the games of files left as they were count too";

    // a.rep becomes another game; b's first copy vanishes, the game stays with its twin.
    Put("a.rep", "r121-zvt-rawchunk-2025.rep");
    folder_.Remove("reps/sub/b.REP");
    IndexReport changed = Add();
    EXPECT_EQ(changed.changed, 1);
    EXPECT_EQ(changed.dropped, 1);
    // The new a.rep brings one game and the copy of b keeps the other: 2 again.
    EXPECT_EQ(Count(*database_, "SELECT count(*) FROM games"), 2);
    GameFilter sixPool;
    sixPool.opening = "6 Pool";
    EXPECT_TRUE(SearchGames(*database_, sixPool).empty()) << "the 6 Pool game left with its file";
    GameFilter overpool;
    overpool.opening = "overpool";
    overpool.matchup = "ZvP";
    const auto found = SearchGames(*database_, overpool);
    ASSERT_EQ(found.size(), 1u);
    // The game's path now names the copy, as b.REP, which held the same game, is gone.
    EXPECT_NE(found[0].path.find("same-as-b.rep"), std::string::npos);
    // Steps must go with their game, or rows would be left that belong to none.
    EXPECT_EQ(Count(*database_, "SELECT count(*) FROM steps WHERE game_id NOT IN (SELECT id FROM games)"), 0);
    GameFilter zvt;
    zvt.matchup = "ZvT";
    std::vector<std::string> kept;
    for (const OpeningSummary& summary : SummariseOpenings(*database_, zvt)) kept.push_back(summary.opening);
    EXPECT_EQ(kept, std::vector<std::string>{"12 Hatch"}) << "the 6 Pool's summary left with its game";
}

TEST_F(FolderIndexerTest, DropsVanishedFilesWhateverLettersTheFolderIsNamedIn) {
    // The folder's name counts more bytes than letters: the files below it
    // are found by their path's bytes.
    for (const std::string folder : {"reps", "\xEB\xA6\xAC\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4", "caf\xC3\xA9"}) {
        folder_.Write(folder + "/a.rep", SharedReplaySample("r118-zvt-6pool-2017.rep"));
        folder_.Write(folder + "/b.rep", SharedReplaySample("r121-zvp-2023.rep"));
        FolderIndexer first(*database_, folder_.Path() + folder);
        // Finish without any Step before it still reads both files.
        EXPECT_EQ(first.Finish().added, 2) << folder;
        folder_.Remove(folder + "/a.rep");
        FolderIndexer again(*database_, folder_.Path() + folder);
        const IndexReport report = again.Finish();
        EXPECT_EQ(report.dropped, 1) << folder;
        EXPECT_EQ(report.unchanged, 1) << folder;
        folder_.Remove(folder + "/b.rep");
        FolderIndexer last(*database_, folder_.Path() + folder);
        EXPECT_EQ(last.Finish().dropped, 1) << folder;
        // All three folders share one database, so each round has to end with no games left before
        // the next.
        EXPECT_EQ(Count(*database_, "SELECT count(*) FROM games"), 0) << folder;
    }
}

TEST_F(FolderIndexerTest, AMissingFolderDropsNothing) {
    Put("a.rep", "r118-zvt-6pool-2017.rep");
    Add();
    std::filesystem::rename(folder_.Native("reps"), folder_.Native("moved"));
    FolderIndexer indexer(*database_, folder_.Path() + "reps");
    EXPECT_FALSE(indexer.Exists());
    // A folder that cannot be found is not taken for an emptied one, so its games outlast a folder
    // moved away for a time.
    EXPECT_EQ(indexer.Finish().dropped, 0);
    EXPECT_EQ(Count(*database_, "SELECT count(*) FROM games"), 1);
}

TEST_F(FolderIndexerTest, AnAddLeftUnfinishedWritesNothing) {
    Put("a.rep", "r118-zvt-6pool-2017.rep");
    Put("b.rep", "r121-zvp-2023.rep");
    {
        FolderIndexer indexer(*database_, folder_.Path() + "reps");
        indexer.Step(1);
    }  // a failure midway: the indexer goes without Finish()
    EXPECT_EQ(Count(*database_, "SELECT count(*) FROM files"), 0);
    // Both files count as added, so the broken run left no trace that would make the next one skip
    // a file.
    EXPECT_EQ(Add().added, 2);
}

}  // namespace
}  // namespace tempora::replaylibrary
