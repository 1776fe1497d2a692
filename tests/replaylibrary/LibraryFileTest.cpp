/*
 * Checks what OpenLibrary does with the file it finds, in each of its modes: Existing upgrades an
 * older library and makes no new one, Create refuses a file it cannot use and leaves it as it was,
 * Rebuild replaces it. The tests prepare a file in a temporary folder through a plain Database,
 * close that connection where the file must be settled first, and then open the path as a library.
 * A refusal comes back as a null result with the reason in the error text.
 */
#include <gtest/gtest.h>

#include "fakes/TempProgramFolder.h"
#include "replaylibrary/LibraryFile.h"
#include "replaylibrary/LibraryQueries.h"
#include "replaylibrary/LibrarySchema.h"

namespace tempora::replaylibrary {
namespace {

TEST(LibraryFile, AFileOfTheFirstVersionIsUpgradedInPlaceKeepingItsGames) {
    TempProgramFolder folder;
    const std::string path = folder.Path() + "replays.db";
    {
        // The block closes this connection before OpenLibrary gets the same file. UpgradeSchema is
        // asked for version 1 alone, so the rows below go into the first layout.
        Database old(path, Database::Mode::ReadWrite);
        UpgradeSchema(old, 1);
        // These players rows hold seven values and no matchup. The search for ZvT further down
        // finds the game only if the upgrade has worked the matchup out for rows that were already
        // there.
        old.Execute(
            "INSERT INTO games VALUES(1, 'h', '1.21', 1500000000, 'Fighting Spirit', 600, 15);"
            "INSERT INTO files VALUES('/r/a.rep', 10, 20, 1, NULL);"
            "INSERT INTO players VALUES(1, 0, 'zergling', 'Z', 1, 200, '9 Pool');"
            "INSERT INTO players VALUES(1, 1, 'marine', 'T', 2, 150, 'BBS');");
    }
    std::string error;
    auto database = OpenLibrary(path, LibraryOpen::Existing, error);
    ASSERT_TRUE(database) << error;
    EXPECT_EQ(SchemaVersionOf(*database), kSchemaVersion);
    Statement index(*database, "SELECT count(*) FROM sqlite_master WHERE name = 'games_by_time'");
    EXPECT_TRUE(index.Step() && index.Int(0) == 1) << "the newest games come from an index";
    GameFilter filter;
    filter.matchup = "ZvT";
    filter.opening = "9 Pool";
    const auto games = SearchGames(*database, filter);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].players.size(), 2u);
    EXPECT_EQ(games[0].players[1].matchup, "TvZ");
    EXPECT_EQ(games[0].path, "/r/a.rep");
}

TEST(LibraryFile, ADamagedOrForeignFileIsReportedAndKeptUntilARebuild) {
    TempProgramFolder folder;
    const std::string path = folder.Write("replays.db", std::string(4096, 'x'));
    std::string error;
    // Create means make a library where there is none, not overwrite what is there: the 4096 bytes
    // must still be the same after the refusal.
    EXPECT_FALSE(OpenLibrary(path, LibraryOpen::Create, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("--rebuild"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("replays.db"), std::string(4096, 'x'));

    // Unlike the file above, this one is a sound SQLite database. It is refused because of the
    // table it holds, so being readable is not enough.
    const std::string other = folder.Path() + "other.db";
    { Database(other, Database::Mode::ReadWrite).Execute("CREATE TABLE notes(text)"); }
    EXPECT_FALSE(OpenLibrary(other, LibraryOpen::Create, error));
    EXPECT_NE(error.find("another program"), std::string::npos) << error;

    // Rebuild is the one mode that may discard the contents: the same path that Create refused now
    // opens at the current schema version.
    auto rebuilt = OpenLibrary(path, LibraryOpen::Rebuild, error);
    ASSERT_TRUE(rebuilt) << error;
    EXPECT_EQ(SchemaVersionOf(*rebuilt), kSchemaVersion);
}

TEST(LibraryFile, AskingALibraryThatIsNotThereMakesNone) {
    TempProgramFolder folder;
    std::string error;
    // SQLite by default creates a database that is opened for writing and is absent, so Existing
    // has to fail before an empty file is left behind.
    EXPECT_FALSE(OpenLibrary(folder.Path() + "replays.db", LibraryOpen::Existing, error));
    EXPECT_NE(error.find("no replay library"), std::string::npos) << error;
    EXPECT_FALSE(folder.Exists("replays.db"));
}

TEST(LibraryFile, AFileOfANewerProgramIsLeftAlone) {
    TempProgramFolder folder;
    const std::string path = folder.Path() + "replays.db";
    { Database(path, Database::Mode::ReadWrite).Execute("PRAGMA user_version = 99"); }
    std::string error;
    EXPECT_FALSE(OpenLibrary(path, LibraryOpen::Create, error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
    // The check opens read-only and past OpenLibrary, so that looking at the version cannot itself
    // change it.
    Database check(path, Database::Mode::ReadOnly);
    EXPECT_EQ(SchemaVersionOf(check), 99);
}

}  // namespace
}  // namespace tempora::replaylibrary

namespace tempora::replaylibrary {
namespace {

TEST(LibraryFile, ALibraryIsAskedWhileAnotherProgramWritesToIt) {
    TempProgramFolder folder;
    const std::string path = folder.Path() + "replays.db";
    std::string error;
    ASSERT_TRUE(OpenLibrary(path, LibraryOpen::Create, error)) << error;
    Database writer(path, Database::Mode::ReadWrite);
    // The transaction stays open to the end of the test, so both the opening and the search below
    // run beside it. Existing must therefore succeed without needing the library to itself.
    Transaction held(writer);
    auto reader = OpenLibrary(path, LibraryOpen::Existing, error);
    ASSERT_TRUE(reader) << error;
    EXPECT_TRUE(SearchGames(*reader, GameFilter{}).empty());
}

}  // namespace
}  // namespace tempora::replaylibrary
