/*
 * Checks the questions asked of the library: searches and counts under a GameFilter, the summaries
 * of openings with their shared steps, and the training plan made from them. The fixture opens a
 * new library for each test, and AddGame writes rows straight into its tables, so no replay is
 * needed and each number can be worked out by hand. Summaries that are kept in the library must be
 * refreshed after the games are added, while a search reads what AddGame has just committed. The
 * last test passes the plan's text on to TrainingFile, which has to read it back.
 */
#include <gtest/gtest.h>

#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"
#include "replaylibrary/ConsensusPlan.h"
#include "replaylibrary/LibraryFile.h"
#include "replaylibrary/LibraryQueries.h"
#include "replaylibrary/OpeningSummaries.h"

namespace tempora::replaylibrary {
namespace {

// A library of generated games: each game one Zerg (the named player, with
// the steps given) against a Terran.
class LibraryQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        database_ = OpenLibrary(folder_.Path() + "replays.db", LibraryOpen::Create, error);
        ASSERT_TRUE(database_) << error;
    }
    // Writes one game with its file, its two players and the steps of the first of them. The games
    // are a day apart in the order of the calls, which makes the last one added the newest; the
    // expected lists below rely on that.
    void AddGame(const std::string& zerg, const std::string& opening, const std::vector<StepSample>& steps,
                 const std::string& map = "Fighting Spirit") {
        const int64_t id = ++games_;
        // The rows of a game are committed together, so a failure halfway leaves no game without
        // its players.
        Transaction transaction(*database_);
        Statement game(*database_, "INSERT INTO games VALUES(?, ?, '1.21', ?, ?, 900, 15)");
        game.Bind(1, id).Bind(2, "hash" + std::to_string(id)).Bind(3, 1500000000 + id * 86400).Bind(4, map).Run();
        Statement file(*database_, "INSERT INTO files VALUES(?, 1, 1, ?, NULL)");
        file.Bind(1, "/r/" + std::to_string(id) + ".rep").Bind(2, id).Run();
        Statement player(*database_, "INSERT INTO players VALUES(?, ?, ?, ?, ?, 150, ?, ?)");
        // The Zerg takes slot 0 and the Terran slot 1. The steps below are stored for slot 0, and
        // Players reads its names from there.
        player.Bind(1, id).Bind(2, 0).Bind(3, zerg).Bind(4, "Z").Bind(5, 1).Bind(6, opening).Bind(7, "ZvT").Run();
        player.Bind(1, id).Bind(2, 1).Bind(3, "terran").Bind(4, "T").Bind(5, 2).Bind(6, "BBS").Bind(7, "TvZ").Run();
        Statement step(*database_, "INSERT INTO steps VALUES(?, 0, ?, ?, ?, ?, ?)");
        // The statement is used again for each step with its parameters bound anew; the index i
        // keeps the steps in the order given.
        for (size_t i = 0; i < steps.size(); ++i) {
            step.Bind(1, id).Bind(2, static_cast<int64_t>(i)).Bind(3, steps[i].frame).Bind(4, steps[i].supply);
            step.Bind(5, steps[i].actionId).Bind(6, steps[i].action).Run();
        }
        transaction.Commit();
    }
    // Gives the Zerg's name for each game found, in the order of the search, so a test can compare
    // the choice and the order at once.
    std::vector<std::string> Players(const GameFilter& filter) {
        std::vector<std::string> names;
        for (const FoundGame& game : SearchGames(*database_, filter)) names.push_back(game.players[0].name);
        return names;
    }

    TempProgramFolder folder_;
    std::unique_ptr<Database> database_;
    // It goes on counting when a test replaces database_, so the ids need not start at 1 in a
    // second library.
    int64_t games_ = 0;
};

// The names come in pairs that SQL's LIKE would confuse: as a pattern 100% would also match 1000,
// and a_b would match axb. The star is the one wildcard, and without it the whole name has to
// match: FLASH finds Flash but not flashy.
TEST_F(LibraryQueriesTest, NamesAreMatchedAsTextNeverAsPatternsOrSql) {
    const char* names[] = {"100%", "1000", "a_b", "axb", "O'Brien", "\"quoted\"", "\xEC\x9D\xB4\xEC\x98\x81\xED\x98\xB8",
                           "Flash", "flashy"};
    for (const char* name : names) AddGame(name, "9 Pool", {});
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;  // newest first
    };
    const Case cases[] = {
        {"100%", {"100%"}},
        {"a_b", {"a_b"}},
        {"O'Brien", {"O'Brien"}},
        {"\"quoted\"", {"\"quoted\""}},
        {"\xEC\x9D\xB4\xEC\x98\x81\xED\x98\xB8", {"\xEC\x9D\xB4\xEC\x98\x81\xED\x98\xB8"}},
        {"FLASH", {"Flash"}},
        {"flash*", {"flashy", "Flash"}},
        {"*0*", {"1000", "100%"}},
        {"' OR 1=1 --", {}},
    };
    for (const Case& c : cases) {
        GameFilter filter;
        filter.player = c.pattern;
        EXPECT_EQ(Players(filter), c.expected) << c.pattern;
    }
    // A map is matched by a part of its name, as circuit in the next test shows, so the percent
    // sign must be looked for as a character; no map name has one.
    GameFilter map;
    map.map = "%";
    EXPECT_TRUE(SearchGames(*database_, map).empty());
}

TEST_F(LibraryQueriesTest, SearchCombinesTheFiltersOnOnePlayer) {
    AddGame("a", "9 Pool", {}, "Fighting Spirit");
    AddGame("b", "12 Hatch", {}, "Circuit Breaker");
    AddGame("c", "9 Pool", {}, "Circuit Breaker");
    GameFilter filter;
    // Game a fails on the map and game b on the opening, which leaves c. The opening and the map
    // are given in lower case to show that case does not matter.
    filter.matchup = "ZvT";
    filter.opening = "9 pool";
    filter.map = "circuit";
    EXPECT_EQ(Players(filter), std::vector<std::string>{"c"});
    filter.matchup = "TvZ";  // the Terran of that game played BBS, not 9 Pool
    EXPECT_TRUE(Players(filter).empty());
    GameFilter after;
    // The day is that of the second game's time, and that game is found too: the bound includes
    // the day it names.
    ASSERT_TRUE(ParseDay(DayOf(1500000000 + 2 * 86400), after.after));
    EXPECT_EQ(Players(after), (std::vector<std::string>{"c", "b"}));
}

// A page of the newest games, and how many match in all.
TEST_F(LibraryQueriesTest, SearchGivesTheNewestGamesUpToItsLimitAndCountsThemAll) {
    // Odd numbers play 9 Pool, so 1, 3, 5 and 7 make the four games counted below.
    for (int i = 1; i <= 7; ++i) AddGame("p" + std::to_string(i), i % 2 ? "9 Pool" : "12 Hatch", {});
    GameFilter filter;
    filter.limit = 3;
    EXPECT_EQ(Players(filter), (std::vector<std::string>{"p7", "p6", "p5"}));
    // The limit cuts the list but not the count, which is how a caller can show three games and
    // still say seven.
    EXPECT_EQ(CountGames(*database_, filter), 7);
    filter.opening = "9 pool";
    EXPECT_EQ(Players(filter), (std::vector<std::string>{"p7", "p5", "p3"}));
    EXPECT_EQ(CountGames(*database_, filter), 4);
    filter.limit = 0;  // every game
    EXPECT_EQ(Players(filter), (std::vector<std::string>{"p7", "p5", "p3", "p1"}));
    filter.map = "nowhere";
    EXPECT_EQ(CountGames(*database_, filter), 0);
}

// Ten generated 9 Pools: a step in half the games is kept, one in fewer is not;
// the second Extractor is another step than the first.
TEST_F(LibraryQueriesTest, OpeningsAndPlanTakeTheStepsMostGamesShare) {
    for (int i = 0; i < 10; ++i) {
        // The pool comes at frames 1000, 1010 and so on to 1090. The first Extractor has supply 9
        // in five games and 10 in the other five, a tie that must come out as 9.
        std::vector<StepSample> steps = {{"Build Spawning Pool", 138, 1000 + i * 10, 9},
                                         {"Build Extractor", 135, 1500 + i * 10, i < 5 ? 9 : 10}};
        if (i < 5) steps.push_back({"Build Extractor", 135, 2000, 12});  // half the games
        if (i < 4) steps.push_back({"Build Hatchery", 127, 1200, 10});  // fewer than half
        AddGame(i % 2 ? "Jaedong" : "Effort", "9 Pool", steps);
    }
    AddGame("other", "12 Hatch", {{"Build Hatchery", 127, 900, 12}});
    // AddGame does not touch the kept summaries, so they have to be brought up to date before
    // SummariseOpenings reads them.
    RefreshAllOpeningSummaries(*database_);
    GameFilter zvt;
    zvt.matchup = "ZvT";
    const auto openings = SummariseOpenings(*database_, zvt);
    GameFilter byPlayers = zvt;
    byPlayers.player = "*";  // read from the games themselves, not the kept summaries
    const auto live = SummariseOpenings(*database_, byPlayers);
    ASSERT_EQ(live.size(), openings.size());
    for (size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(live[i].opening, openings[i].opening);
        EXPECT_EQ(live[i].steps.size(), openings[i].steps.size());
    }
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].opening, "9 Pool");
    EXPECT_EQ(openings[0].games, 10);
    // The share is taken of the eleven ZvT games, the 12 Hatch game included.
    EXPECT_NEAR(openings[0].share, 10.0 / 11, 1e-9);
    const auto& steps = openings[0].steps;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].action, "Build Spawning Pool");
    // With ten times the median is the mean of the fifth and sixth, 1040 and 1050. The low and
    // high ends are the third and the eighth, 1020 and 1070, which hold the middle half between
    // them.
    EXPECT_EQ(steps[0].medianFrame, 1045);
    EXPECT_EQ(steps[0].lowFrame, 1020);
    EXPECT_EQ(steps[0].highFrame, 1070);
    EXPECT_EQ(steps[1].action, "Build Extractor");
    EXPECT_EQ(steps[1].supply, 9);
    EXPECT_EQ(steps[2].action, "Build Extractor");
    // Both Extractors are kept because steps of one action are told apart by their turn: the
    // second is in five games of ten, just enough.
    EXPECT_EQ(steps[2].games, 5);

    GameFilter plan = zvt;
    plan.opening = "9 Pool";
    std::string text, error;
    ASSERT_TRUE(ConsensusPlanText("ZvT", "9 Pool", PlayedOpenings(*database_, plan), text, error)) << error;
    // At 42 milliseconds a frame the median of 1045 frames is about 43.9 seconds, and the plan
    // cuts it to 00:43. The Hatchery, in four games of ten, must not appear.
    EXPECT_NE(text.find("at=00:43,Build Spawning Pool @9"), std::string::npos) << text;
    EXPECT_NE(text.find("10 games"), std::string::npos) << text;
    EXPECT_NE(text.find("Effort, Jaedong"), std::string::npos) << text;
    EXPECT_EQ(text.find("Hatchery"), std::string::npos) << text;

    // With no game left there is nothing to agree on, and the call fails instead of writing an
    // empty plan.
    plan.player = "nobody";
    EXPECT_FALSE(ConsensusPlanText("ZvT", "9 Pool", PlayedOpenings(*database_, plan), text, error));
}

// Every plan the library writes reads back, however many players its games
// name and however long their names: the description is one line.
TEST_F(LibraryQueriesTest, EveryPlanReadsBackWhateverItsGamesNameAsPlayers) {
    for (const int players : {1, 11, 12, 13, 40}) {
        std::string error;  // a library of its own for each count
        // The assignment replaces the library SetUp opened, and the count in the file's name keeps
        // the games of one round out of the next.
        database_ = OpenLibrary(folder_.Path() + std::to_string(players) + ".db", LibraryOpen::Create, error);
        ASSERT_TRUE(database_) << error;
        for (int i = 0; i < players; ++i) {
            std::string name = "Player" + std::to_string(i) + "_longnames";
            // The names are 17 or 18 characters long before this and are cut to 16. The number
            // stands in front of the cut, so they stay different players.
            name.resize(16, 'x');
            AddGame(name, "9 Pool", {{"Build Spawning Pool", 138, 1000 + i, 9}});
        }
        GameFilter plan;
        plan.matchup = "ZvT";
        plan.opening = "9 Pool";
        std::string text;
        ASSERT_TRUE(ConsensusPlanText("ZvT", "9 Pool", PlayedOpenings(*database_, plan), text, error)) << error;
        TrainingFile file(false, FileKind::Training);
        int line = 0;
        EXPECT_EQ(file.ReadText(text, line), kReadOk) << players << " players, line " << line << ":\n" << text;
        // The text looked for ends at "game", so it fits both 1 game and 40 games.
        EXPECT_EQ(file.description.rfind("The steps of " + std::to_string(players) + " game", 0), 0u) << players;
    }
}

}  // namespace
}  // namespace tempora::replaylibrary
