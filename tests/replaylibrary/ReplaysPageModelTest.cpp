/*
 * Checks the Replays page without its window: the model that indexes folders and answers for the
 * lists, the texts and rows it shows, and the layout of its parts. A test adds folders, calls
 * IndexSlice until it returns false, and then sets the filter fields and reads the games and
 * openings. The folders are kept in the profile and the games in the library file, so a second
 * model on the same two goes on where the first left off. The fixture puts real replays and a file
 * that is none into a temporary folder, and skips its tests where the shared replays are absent.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"
#include "platform/MemoryProfile.h"
#include "replaylibrary/LibraryFile.h"
#include "replaylibrary/ReplaysPageModel.h"
#include "tests/replay/HostileReplays.h"

namespace tempora::replaylibrary {
namespace {

class ReplaysPageModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here keeps the body of the test from running, also for the tests that fill the
        // library themselves.
        if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
        for (const char* name : {"r118-zvt-6pool-2017.rep", "r121-zvt-rawchunk-2025.rep", "r121-zvp-2023.rep"})
            folder_.Write(std::string("reps/") + name, SharedReplaySample(name));
        // With this file reps holds four files, three of them games; the folder more adds a fourth
        // game.
        folder_.Write("reps/broken.rep", "no replay at all");
        folder_.Write("more/classic-tvz-2008.rep", SharedReplaySample("classic-tvz-2008.rep"));
    }
    // Indexes in slices of one replay, as the page's timer does; the number of slices.
    int IndexAll(ReplaysPageModel& model) {
        int slices = 0;
        int percent = -1;
        while (model.IndexSlice(1)) {
            ++slices;
            EXPECT_GE(model.Percent(), percent) << "the progress never goes back";
            percent = model.Percent();
            EXPECT_LT(percent, 100);
            EXPECT_EQ(model.Status().rfind("Indexing " + folder_.Path(), 0), 0u) << model.Status();
        }
        return slices;
    }
    std::string Db() const { return folder_.Path() + "replays.db"; }

    TempProgramFolder folder_;
    MemoryProfile profile_;
};

TEST_F(ReplaysPageModelTest, IndexesFoldersInSlicesAndNamesTheDamagedFiles) {
    ReplaysPageModel model(profile_, Db());
    ASSERT_TRUE(model.Open()) << model.LibraryError();
    model.AddFolder(folder_.Path() + "reps");
    model.AddFolder(folder_.Path() + "more");
    model.AddFolder(folder_.Path() + "gone");
    EXPECT_TRUE(model.Indexing());
    // There are five files in the two folders, the broken one included, and a slice of one replay
    // must not take two of them.
    EXPECT_GE(IndexAll(model), 5) << "one replay a slice";
    EXPECT_FALSE(model.Indexing());
    EXPECT_EQ(model.Percent(), 100);

    // A folder that is missing stands in the same list as the broken file, in the order the
    // folders were added, but the status counts it apart.
    ASSERT_EQ(model.Damaged().size(), 2u);
    EXPECT_NE(model.Damaged()[0].path.find("broken.rep"), std::string::npos);
    EXPECT_EQ(model.Damaged()[1].reason, "the folder is not there");
    EXPECT_EQ(model.Status(),
              "Indexed 4 games; 1 file is not a replay: broken.rep (not a replay); 1 folder is not there: " +
                  folder_.Path() + "gone");
    EXPECT_EQ(model.Games().size(), 4u);

    // The folders are kept; Refresh of an unchanged collection finds the same.
    ReplaysPageModel again(profile_, Db());
    // The second model was given no folder, so what it lists can only have come from the profile.
    EXPECT_EQ(again.Folders(), model.Folders());
    again.Refresh();
    IndexAll(again);
    // The broken file has not changed either and must still be named, not passed over in silence
    // on the second run.
    EXPECT_EQ(again.Status(), model.Status());
    // A folder added twice is listed once.
    again.AddFolder(folder_.Path() + "reps");
    EXPECT_EQ(again.Folders().size(), 3u);
}

TEST_F(ReplaysPageModelTest, FiltersGamesAndOpeningsAndMakesAPlan) {
    ReplaysPageModel model(profile_, Db());
    // Open is not called here: indexing opens the library by itself.
    model.AddFolder(folder_.Path() + "reps");
    IndexAll(model);

    struct Case {
        const char* matchup;
        const char* player;
        const char* opening;
        size_t games;
    } cases[] = {
        {"", "", "", 3},        {"ZvT", "", "", 2},           {"TvZ", "", "", 2},     {"ZvP", "", "", 1},
        {"", "CHOBO*", "", 1},  {"ZvT", "chobo85", "6 pool", 1}, {"ZvT", "", "6 Pool", 1}, {"PvP", "", "", 0},
        {"", "%", "", 0},       {"", "_*", "", 0},
    };
    // The three fields are set in each round, so no filter is left over from the case before. Two
    // of the three games are ZvT, and the same two answer to TvZ, because a game is found from
    // either player's side. The percent sign and the underscore are looked for as characters, and
    // no name has them there.
    for (const Case& c : cases) {
        model.matchup = c.matchup;
        model.player = c.player;
        model.opening = c.opening;
        EXPECT_EQ(model.Games().size(), c.games) << c.matchup << " " << c.player << " " << c.opening;
    }

    model.matchup = "ZvT";
    model.player = "chobo85";
    model.opening = "";
    const std::vector<GameRow> games = model.Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].date, "2017-10-01");
    EXPECT_EQ(games[0].length, "18:02");
    EXPECT_NE(std::find(games[0].players.begin(), games[0].players.end(), "chobo85 (Z, 6 Pool)"),
              games[0].players.end());
    EXPECT_NE(games[0].path.find("r118-zvt-6pool-2017.rep"), std::string::npos);

    model.player = "";
    const std::vector<OpeningRow> openings = model.Openings();
    ASSERT_EQ(openings.size(), 2u);
    // Both openings have one game, so their order is left open and the row is picked by its name.
    const OpeningRow sixPool = openings[0].opening == "6 Pool" ? openings[0] : openings[1];
    EXPECT_EQ(sixPool.name, "6 Pool");
    EXPECT_EQ(sixPool.matchup, "ZvT");
    EXPECT_EQ(sixPool.games, "1");
    // One of the two ZvT games is half of them; the ZvP game does not count towards the share.
    EXPECT_EQ(sixPool.share, "50%");
    // The last digit is left out, so any time from 50 to 59 seconds passes. The row drops the word
    // Build, which the plan further down keeps.
    EXPECT_EQ(sixPool.steps.rfind("Spawning Pool 00:5", 0), 0u) << sixPool.steps;
    EXPECT_NE(sixPool.steps.find(" @6"), std::string::npos) << sixPool.steps;

    // These four are the matchups of the three games seen from both sides, so their openings
    // together must be the whole list.
    size_t perMatchup = 0;
    for (const char* each : {"ZvT", "TvZ", "ZvP", "PvZ"}) {
        model.matchup = each;
        perMatchup += model.Openings().size();
    }
    model.matchup = "";
    const std::vector<OpeningRow> every = model.Openings();
    EXPECT_EQ(every.size(), perMatchup) << "without a matchup, the openings of every matchup";
    // The name carries the matchup when the list mixes several, and is the bare opening when the
    // filter has fixed one, as for sixPool above.
    for (const OpeningRow& row : every) EXPECT_EQ(row.name, row.matchup + " " + row.opening);

    // A plan from a row of every matchup's list, and one of no game.
    std::string text, fileName, error;
    // The row was taken while the filter said ZvT, and the filter is now empty: the plan has to
    // follow the row's own matchup and opening.
    ASSERT_TRUE(model.MakePlan(sixPool, text, fileName, error)) << error;
    EXPECT_EQ(fileName, "6 Pool ZvT (1 game).trn");
    EXPECT_NE(text.find("Build Spawning Pool @6"), std::string::npos) << text;
    EXPECT_NE(text.find("chobo85"), std::string::npos) << text;
    EXPECT_FALSE(model.MakePlan({"ZvT", "Nexus first", "Nexus first", "0", "0%", "", {}}, text, fileName, error));
    EXPECT_FALSE(error.empty());
}

// A library larger than a page lists its newest games and says how many match.
TEST_F(ReplaysPageModelTest, ListsAPageOfTheNewestGamesOfALargeLibrary) {
    // A page holds 500 games, so this makes 520 and leaves 20 for the second page.
    const int64_t kGames = static_cast<int64_t>(ReplaysPageModel::kGamesShown) + 20;
    {
        std::string error;
        auto database = OpenLibrary(Db(), LibraryOpen::Create, error);
        ASSERT_TRUE(database) << error;
        // One transaction holds the 1040 inserts, which spares SQLite a commit for each of them.
        // The block then closes the library before the model opens it.
        Transaction transaction(*database);
        Statement game(*database, "INSERT INTO games VALUES(?, ?, '1.21', ?, 'Circuit', 600, 15)");
        Statement player(*database, "INSERT INTO players VALUES(?, 0, ?, 'Z', 1, 150, '9 Pool', 'ZvT')");
        for (int64_t id = 1; id <= kGames; ++id) {
            game.Bind(1, id).Bind(2, "hash" + std::to_string(id)).Bind(3, 1500000000 + id * 86400).Run();
            // The games get one player and no file or steps, which is enough for them to be
            // listed.
            player.Bind(1, id).Bind(2, "p" + std::to_string(id)).Run();
        }
        transaction.Commit();
    }
    ReplaysPageModel model(profile_, Db());
    ASSERT_TRUE(model.Open()) << model.LibraryError();
    const std::vector<GameRow> rows = model.Games();
    ASSERT_EQ(rows.size(), ReplaysPageModel::kGamesShown);
    EXPECT_EQ(model.GamesFound(), kGames);
    ASSERT_FALSE(rows.front().players.empty());
    // The space after the number ends the name, so that a longer number beginning with the same
    // digits would not pass.
    EXPECT_EQ(rows.front().players[0].rfind("p" + std::to_string(kGames) + " ", 0), 0u) << rows.front().players[0];
    // An empty page gives an empty text, so a failed step shows as a wrong name and not as a read
    // past the end.
    const auto firstName = [](const std::vector<GameRow>& page) {
        return page.empty() || page.front().players.empty() ? std::string() : page.front().players[0];
    };

    // The older games a page at a time, and back to the newest.
    EXPECT_FALSE(model.HasNewerGames());
    ASSERT_TRUE(model.HasOlderGames());
    model.ShowOlderGames();
    const std::vector<GameRow> older = model.Games();
    ASSERT_EQ(older.size(), 20u);
    EXPECT_EQ(firstName(older), "p20 (Z, 9 Pool)");
    EXPECT_EQ(older.back().players[0], "p1 (Z, 9 Pool)");
    EXPECT_FALSE(model.HasOlderGames());
    EXPECT_TRUE(model.HasNewerGames());
    // FirstShown counts from 0, and 500 is shown as 501.
    EXPECT_EQ(GamesFoundText(model.FirstShown(), older.size(), model.GamesFound(), 1),
              "501 to 520 of 520 games, 1 opening");
    model.ShowOlderGames();  // there are none older: the page stays
    EXPECT_EQ(firstName(model.Games()), "p20 (Z, 9 Pool)");
    model.ShowNewerGames();
    EXPECT_EQ(firstName(model.Games()), "p520 (Z, 9 Pool)");
    EXPECT_FALSE(model.HasNewerGames());

    // Another filter starts again at its newest games.
    model.ShowOlderGames();
    // The page is moved away from the newest games first, or the return to the start could not be
    // seen.
    ASSERT_EQ(firstName(model.Games()), "p20 (Z, 9 Pool)");
    model.player = "p1*";  // p1, p10 to p19 and p100 to p199
    // The star lets 1 name of one digit through, 10 of two and 100 of three, together 111. They
    // fit on one page, which starts at 0 again.
    EXPECT_EQ(model.Games().size(), 111u);
    EXPECT_EQ(model.FirstShown(), 0u);
    EXPECT_EQ(model.GamesFound(), 111);
}

// The arguments are the first game's place counted from 0, the games listed, the games found and
// the openings. The range appears when fewer are listed than found: from 500 with 105 listed it
// runs from 501 to 605.
TEST(GamesFoundText, CountsTheGamesListedAndThePageOfThem) {
    EXPECT_EQ(GamesFoundText(0, 0, 0, 0), "No game matches these filters.");
    EXPECT_EQ(GamesFoundText(0, 1, 1, 1), "1 game, 1 opening");
    EXPECT_EQ(GamesFoundText(0, 5, 5, 7), "5 games, 7 openings");
    EXPECT_EQ(GamesFoundText(0, 500, 605, 7), "1 to 500 of 605 games, 7 openings");
    EXPECT_EQ(GamesFoundText(500, 105, 605, 7), "501 to 605 of 605 games, 7 openings");
}

TEST_F(ReplaysPageModelTest, ALockedLibraryStopsTheIndexingWithItsNameAndTheNextRunGoesOn) {
    ReplaysPageModel model(profile_, Db());
    ASSERT_TRUE(model.Open()) << model.LibraryError();
    {
        Database other(Db(), Database::Mode::ReadWrite);
        // An exclusive transaction keeps other connections from writing, and the slice must give
        // up with a message instead of trying for ever.
        other.Execute("BEGIN EXCLUSIVE");
        model.AddFolder(folder_.Path() + "reps");
        EXPECT_FALSE(model.IndexSlice(10));
        EXPECT_EQ(model.Status(), Db() + ": is in use by another program; close it and try again");
        other.Execute("ROLLBACK");
    }
    // The folder was added while the library was locked and is not added again, so it must have
    // been kept although its indexing failed.
    model.Refresh();
    IndexAll(model);
    EXPECT_EQ(model.Status(), "Indexed 3 games; 1 file is not a replay: broken.rep (not a replay)");
    EXPECT_EQ(model.Games().size(), 3u);
}

TEST_F(ReplaysPageModelTest, ADamagedLibraryIsReportedByNameAndLeftAsItIs) {
    const std::string garbage(4096, 'x');
    // The library file is overwritten before the model is made, so the model meets the damage at
    // its first opening.
    folder_.Write("replays.db", garbage);
    ReplaysPageModel model(profile_, Db());
    EXPECT_FALSE(model.Open());
    EXPECT_EQ(model.LibraryError().rfind(Db() + ": is not a replay library or is damaged", 0), 0u)
        << model.LibraryError();
    model.AddFolder(folder_.Path() + "reps");
    // Indexing must not replace the damaged file to get on: it ends at once with the same message,
    // and the bytes are compared at the end.
    EXPECT_FALSE(model.IndexSlice(10));
    EXPECT_EQ(model.Status(), model.LibraryError());
    EXPECT_TRUE(model.Games().empty());
    EXPECT_EQ(folder_.Read("replays.db"), garbage);
}

// A slice stops once its time is spent, whatever the files hold: the page
// waits for the slice, and a hostile replay (a million orders replacing each
// other, a few tenths of a second) takes a slice of its own.
TEST(ReplaysPageSlices, AHostileReplayTakesASliceOfItsOwn) {
    TempProgramFolder folder;
    MemoryProfile profile;
    for (size_t i = 0; i < 3; ++i) {
        // The number of orders differs by one from file to file, so the three are not copies of
        // each other and none can be passed over as one.
        const replay::testing::Bytes file = replay::testing::ReplacedPlacementsReplay(1000000 - i);
        folder.Write("hostile/" + std::to_string(i) + ".rep", std::string(file.begin(), file.end()));
    }
    ReplaysPageModel model(profile, folder.Path() + "replays.db");
    model.AddFolder(folder.Path() + "hostile");
    // The limit of four replays would take the three files at once. That work is left after the
    // first slice shows that its time stopped it, not the count.
    EXPECT_TRUE(model.IndexSlice(4)) << model.Status();
    EXPECT_LT(model.Percent(), 100);
    while (model.IndexSlice(4)) {
    }
    EXPECT_EQ(model.Percent(), 100);
    // Such a replay is slow but valid, so it must be indexed and not listed among the damaged.
    EXPECT_TRUE(model.Damaged().empty());
}

}  // namespace
}  // namespace tempora::replaylibrary

namespace tempora::replaylibrary {
namespace {

// An opening's steps as a table of their own: each step with its median time,
// the middle half of its times, its supply and in how many games.
TEST(StepRows, AnOpeningsStepsAsATable) {
    // The numbers after the action are its id, the games, the median, low and high frames, and the
    // supply, where 0 means unknown. A frame is slightly longer than a twenty-fourth of a second:
    // 3048 / 24 would be 127 seconds, but at 42 milliseconds it is 128.016, shown as 02:08.
    const std::vector<ConsensusStep> steps{{"Build Spawning Pool", 0, 4, 52 * 24, 49 * 24, 55 * 24, 6},
                                           {"Train Zergling", 0, 3, 83 * 24, 80 * 24, 90 * 24, 7},
                                           {"Build Extractor", 0, 2, 3048, 3048, 3048, 0}};
    const std::vector<StepRow> rows = StepRows(steps, 4);
    ASSERT_EQ(rows.size(), 3u);
    const auto text = [](const StepRow& row) {
        return row.step + "|" + row.median + "|" + row.middle + "|" + row.supply + "|" + row.games;
    };
    // The word Build is dropped from the step while Train stays, and the 4 passed to StepRows is
    // the total that the games are counted against.
    EXPECT_EQ(text(rows[0]), "Spawning Pool|00:52|00:49-00:55|@6|4 of 4");
    EXPECT_EQ(text(rows[1]), "Train Zergling|01:23|01:20-01:30|@7|3 of 4");
    EXPECT_EQ(text(rows[2]), "Extractor|02:08|02:08-02:08||2 of 4") << "no supply known: none said";
}

}  // namespace
}  // namespace tempora::replaylibrary

#include "replaylibrary/ReplaysPageLayout.h"

namespace tempora::replaylibrary {
namespace {

// The lists take the page's room as it grows, side by side below the games,
// never over each other nor over the buttons; the margins stay.
TEST(ReplaysPageLayout, TheListsGrowWithThePage) {
    // The first size is the tightest: at 548 by 425 the buttons start at 399 and the lower lists
    // end at 393, which leaves 233 for the two rows of lists and the gap of 6 between them.
    for (const auto& [width, height] : {std::pair{548, 425}, std::pair{1264, 830}, std::pair{1900, 1000}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // After the page's size come the top of the lists, the height of the buttons and the
        // margin, which is also the gap between the parts.
        const ReplaysPageLayout layout = LayOutReplaysPage(width, height, 160, 26, 6);
        EXPECT_EQ(layout.buttonsTop, height - 26);
        EXPECT_EQ(layout.games.left, 6);
        EXPECT_EQ(layout.games.right, width - 6);
        EXPECT_EQ(layout.games.top, 160);
        EXPECT_EQ(layout.openings.top, layout.games.bottom + 6);
        EXPECT_EQ(layout.steps.top, layout.openings.top);
        EXPECT_EQ(layout.steps.left, layout.openings.right + 6);
        EXPECT_EQ(layout.steps.right, width - 6);
        EXPECT_EQ(layout.openings.bottom, height - 26 - 6);
        EXPECT_EQ(layout.steps.bottom, layout.openings.bottom);
        // The exact split is left open; what must hold at each size is that the games are higher
        // than the lists below them, and the steps wider than the openings.
        EXPECT_GT(layout.games.Height(), layout.openings.Height()) << "the games take the larger share";
        EXPECT_GT(layout.steps.Width(), layout.openings.Width());
    }
}

}  // namespace
}  // namespace tempora::replaylibrary
