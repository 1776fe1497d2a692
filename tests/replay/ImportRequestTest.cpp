#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"
#include "replay/ImportRequest.h"
#include "replay/OpeningModel.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::replay {
namespace {

std::string WriteTestReplay(const TempProgramFolder& folder, const std::string& name) {
    testing::ReplayContent content;
    content.players = {{0, 0, 2, 2, 1, "Alpha"}, {1, 1, 2, 0, 2, "Beta"}, {2, 2, 2, 1, 3, "Watcher"}};
    content.commands = testing::CommandBytes()
                           .At(700).Build(0, 0x1F, 20, 30, 156).At(900).Build(1, 0x19, 40, 40, 142).bytes();
    const testing::Bytes bytes = testing::WriteReplay(content);
    return folder.Write(name, std::string(bytes.begin(), bytes.end()));
}

TEST(ImportRequestTest, ThePlayersWhoGaveCommandsAndTheirFile) {
    TempProgramFolder folder;
    ImportRequest request;
    std::string error;
    ASSERT_TRUE(request.Load(WriteTestReplay(folder, "game.rep"), error)) << error;
    EXPECT_FALSE(request.IsResults());
    // The observer never gave a command.
    ASSERT_EQ(request.Players().size(), 2u);
    EXPECT_EQ(request.Players()[0].name, "Alpha");
    EXPECT_EQ(request.Players()[0].race, "Protoss");
    EXPECT_EQ(request.Players()[1].race, "Zerg");
    EXPECT_EQ(request.Players()[1].apm, 1);

    std::string text, name;
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, text, name, error)) << error;
    EXPECT_EQ(name, "Beta - Test Map - 2023-11-14.trn");
    EXPECT_NE(text.find("[Beta ZvP 4 Spawning Pool]"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Alpha"), std::string::npos) << text;
    EXPECT_FALSE(request.Write({}, kDefaultUntilFrames, text, name, error));
    EXPECT_EQ(error, "no player chosen");
}

TEST(ImportRequestTest, AFileThatIsNoReplaySaysWhy) {
    TempProgramFolder folder;
    ImportRequest request;
    std::string error;
    EXPECT_FALSE(request.Load(folder.Native("missing.rep"), error));
    EXPECT_EQ(error, "cannot be opened");
    EXPECT_FALSE(request.Load(folder.Write("text.rep", "not a replay at all"), error));
    EXPECT_FALSE(error.empty());
}

TEST(ImportRequestTest, AnImportNeverOverwritesAFile) {
    TempProgramFolder folder;
    EXPECT_EQ(UnusedFileName(folder.Path(), "a.trn"), "a.trn");
    folder.Write("a.trn", "x");
    EXPECT_EQ(UnusedFileName(folder.Path(), "a.trn"), "a (2).trn");
    folder.Write("a (2).trn", "x");
    EXPECT_EQ(UnusedFileName(folder.Path(), "a.trn"), "a (3).trn");
}

TEST(ImportRequestTest, GameClock) {
    struct Case {
        const char* text;
        bool valid;
        int frames;
    };
    const Case cases[] = {{"07:00", true, 10000}, {"0:30", true, 714},  {"120:00", true, 171428},
                          {"7:60", false, 0},     {"7", true, 10000},   {"7:5", false, 0},
                          {"a7:00", false, 0},    {"1234:00", false, 0}, {"", false, 0},
                          {"0", true, 0},         {"999", true, 1427142}, {"1000", false, 0},
                          {"-7", false, 0},       {"7 ", false, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        int frames = 0;
        EXPECT_EQ(ParseGameClock(test.text, frames), test.valid);
        EXPECT_EQ(frames, test.frames);
    }
}

}  // namespace
}  // namespace tempora::replay

namespace tempora::replay {
namespace {

TEST(ImportRequestTest, PathsOfTheFilesChosen) {
    struct Case {
        const char* path;
        bool results;
        const char* name;
    };
    const Case cases[] = {{"C:\\games\\Demo-260605-2107.res", true, "Demo-260605-2107.res"},
                          {"/home/p/replays/game.REP", false, "game.REP"},
                          {"LastReplay.RES", true, "LastReplay.RES"},
                          {"a.res.rep", false, "a.res.rep"},
                          {"res", false, "res"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(IsResultsPath(test.path), test.results);
        EXPECT_EQ(FileNameOf(test.path), test.name);
    }
}

}  // namespace
}  // namespace tempora::replay

namespace tempora::replay {
namespace {

// What the players dialog shows above the list, and its "Include workers",
// on a real game: a 6 Pool against Terran.
TEST(ImportRequestTest, TheGameAboveThePlayersAndTheWorkersOnRequest) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    ImportRequest request;
    std::string error;
    ASSERT_TRUE(request.Load(SharedReplays() + "r118-zvt-6pool-2017.rep", error)) << error;
    EXPECT_EQ(request.GameSummary(), "TvZ on | iCCup | Fighting Spirit, 2017-10-01, 18:02 long");

    std::string without, with, name;
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, without, name, error)) << error;
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, with, name, error, ImportOptions{true})) << error;
    EXPECT_EQ(without.find("Drone"), std::string::npos) << without;
    EXPECT_NE(with.find(",Hatch Drone @"), std::string::npos) << with;
    EXPECT_NE(with.find(",Build Spawning Pool @6"), std::string::npos) << with;
}

}  // namespace
}  // namespace tempora::replay
