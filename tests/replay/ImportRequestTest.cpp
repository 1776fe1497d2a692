/*
 * Checks the path from a file the player picks to the text and name of the training file made from
 * it. The tests put a generated replay into a temporary folder, load it into an ImportRequest and
 * then ask that same request for its players or its text, so Load has to succeed before Write. A
 * refusal comes back as false with the reason in an error string, which is compared whole or by
 * its start. The helpers for names, clocks and paths are tested on their own, and the last test
 * needs real replays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"
#include "replay/ImportRequest.h"
#include "replay/OpeningModel.h"
#include "replay/ReplayImport.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::replay {
namespace {

// Writes a replay of three players and returns its path, ready for Load. Alpha and Beta get one
// building order each and Watcher none, which is what keeps Watcher out of the list of players.
// The fourth number of a player is the race: 2 reads back as Protoss and 0 as Zerg.
std::string WriteTestReplay(const TempProgramFolder& folder, const std::string& name) {
    testing::ReplayContent content;
    content.players = {{0, 0, 2, 2, 1, "Alpha"}, {1, 1, 2, 0, 2, "Beta"}, {2, 2, 2, 1, 3, "Watcher"}};
    content.commands = testing::CommandBytes()
                           .At(700).Build(0, 0x1F, 20, 30, 156).At(900).Build(1, 0x19, 40, 40, 142).bytes();
    const testing::Bytes bytes = testing::WriteReplay(content);
    // The pair of iterators carries the length, so a zero byte inside the replay does not end the
    // string early.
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
    // Chooses Beta alone. The title keeps the slash of "4/5 Pool", but a file name cannot hold
    // one, so the name has an underscore in its place.
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, text, name, error)) << error;
    EXPECT_EQ(name, "Beta - ZvP 4_5 Pool - 2023-11-14.trn");
    EXPECT_NE(text.find("title=Beta ZvP 4/5 Pool\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Beta ZvP 4/5 Pool]"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Alpha"), std::string::npos) << text;
    // An empty choice is refused even though the same request has just written a text for Beta.
    EXPECT_FALSE(request.Write({}, kDefaultUntilFrames, text, name, error));
    EXPECT_EQ(error, "no player chosen");
}

// The plain words first, the reader's detail after, naming the file.
TEST(ImportRequestTest, AFileThatCannotBeImportedSaysWhyInPlainWords) {
    TempProgramFolder folder;
    std::string replay;
    ReadWholeFile(WriteTestReplay(folder, "game.rep"), replay);
    // The four bytes of the replay ID stand at offset 12, behind three 4-byte words. Cutting at 16
    // keeps the whole ID and nothing after it, so the form is recognised and the reading fails at
    // the very next field.
    std::string newForm = replay;
    std::copy_n("seRS", 4, newForm.begin() + 12);  // a 1.21 replay ID, its tagged sections' offset cut off
    newForm.resize(16);
    struct Case {
        const char* name;
        std::string content;
        std::string refusal;  // a prefix of the message
    } cases[] = {
        {"notes.rep", "my notes, not a replay", "notes.rep is not a replay of the game."},
        {"empty.rep", "", "empty.rep is not a replay of the game."},
        {"r.rep", replay.substr(0, replay.size() - 20), "r.rep is damaged or incomplete (section "},
        {"new.rep", newForm, "new.rep is damaged or incomplete (section 1 (replay ID): the file ends before"},
        {"x.res", "[main]\r\ntitle=t\r\n", "x.res records no confirmed goal."},
    };
    for (const Case& c : cases) {
        ImportRequest request;
        std::string error;
        EXPECT_FALSE(request.Load(folder.Write(c.name, c.content), error)) << c.name;
        EXPECT_EQ(error.substr(0, c.refusal.size()), c.refusal) << error;
        // The table gives only the start of these messages; the closing bracket shows that the
        // reader's detail came through to its end.
        if (c.refusal.find("damaged") != std::string::npos) {
            EXPECT_EQ(error.back(), ')') << error;
        }
    }
    ImportRequest request;
    std::string error;
    // This name was never written to the folder. The message gives the file's name without its
    // path.
    EXPECT_FALSE(request.Load(folder.Native("missing.rep"), error));
    EXPECT_EQ(error, "missing.rep cannot be opened.");
}

// The count decides between "order" and "orders"; both file names go in unchanged, ampersand
// included.
TEST(ImportRequestTest, TheEventLogLineSaysWhatWasWritten) {
    EXPECT_EQ(ImportedLine(2, "r.rep", "a & b - 2017-05-02.trn"),
              "Imported 2 build orders from r.rep into a & b - 2017-05-02.trn");
    EXPECT_EQ(ImportedLine(1, "Demo.res", "Demo.trn"), "Imported 1 build order from Demo.res into Demo.trn");
}

// --player as players type it: the exact name first, then any letter case;
// two names that differ only in case are both given when neither is exact.
TEST(ImportRequestTest, PlayersNamedInAnyLetterCase) {
    std::vector<Player> players(3);
    players[0].name = "Flash";
    players[1].name = "flash";
    players[2].name = "Bisu";
    struct Case {
        const char* typed;
        std::vector<std::string> found;
    } cases[] = {
        {"Flash", {"Flash"}}, {"flash", {"flash"}}, {"FLASH", {"Flash", "flash"}},
        {"bisu", {"Bisu"}},   {"Bisu", {"Bisu"}},   {"Stork", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        // The matches keep the order of the players, so FLASH gives Flash before flash. An empty
        // name finds nobody.
        for (const Player& player : PlayersNamed(players, c.typed)) found.push_back(player.name);
        EXPECT_EQ(found, c.found) << c.typed;
    }
}

// The number goes before the extension and starts at 2. The answer depends on what the folder
// holds at the moment of the call, so each name has to be written before the next one is given
// out.
TEST(ImportRequestTest, AnImportNeverOverwritesAFile) {
    TempProgramFolder folder;
    EXPECT_EQ(UnusedFileName(folder.Path(), "a.trn"), "a.trn");
    folder.Write("a.trn", "x");
    EXPECT_EQ(UnusedFileName(folder.Path(), "a.trn"), "a (2).trn");
    folder.Write("a (2).trn", "x");
    EXPECT_EQ(UnusedFileName(folder.Path(), "a.trn"), "a (3).trn");
}

// The Replays page's player filter names the player the import starts with.
TEST(ImportRequestTest, ThePlayerTheFilterNamesIsPreselected) {
    // The result is a position in this list, not a player's id: chobo85 has id 2 and is expected
    // at 1. Without a star the filter must match the whole name, so "chobo" falls back to 0.
    const std::vector<ImportablePlayer> players{{1, "babee", "Terran", 180}, {2, "chobo85", "Zerg", 150}};
    const struct {
        const char* filter;
        int expected;
    } cases[] = {{"chobo85", 1}, {"CHOBO*", 1}, {"*85", 1}, {"babee", 0}, {"", 0}, {"nobody", 0}, {"chobo", 0}};
    for (const auto& c : cases) EXPECT_EQ(PlayerToPreselect(players, c.filter), c.expected) << c.filter;
    // An empty list gives 0 too, so 0 alone does not prove that there is a player at that
    // position.
    EXPECT_EQ(PlayerToPreselect({}, "chobo85"), 0);
}

// "Make plan" twice gives one file: the same text finds the file made before;
// another text goes beside it, never over it.
TEST(ImportRequestTest, TheSamePlanAgainFindsTheFileMadeBefore) {
    TempProgramFolder folder;
    const std::string dir = folder.Path() + "training/";
    folder.Write("training/6 Pool ZvT (1 game).trn", "plan one");
    folder.Write("training/6 Pool ZvT (1 game) (2).trn", "plan two");
    bool already = true;
    EXPECT_EQ(FileNameForText(dir, "6 Pool ZvT (1 game).trn", "plan one", already), "6 Pool ZvT (1 game).trn");
    EXPECT_TRUE(already);
    EXPECT_EQ(FileNameForText(dir, "6 Pool ZvT (1 game).trn", "plan two", already), "6 Pool ZvT (1 game) (2).trn");
    EXPECT_TRUE(already);
    // Neither file holds this text, so the next free number is given and the flag, left true by
    // the call before, must be cleared. The "(1 game)" belongs to the name and is not counted up.
    EXPECT_EQ(FileNameForText(dir, "6 Pool ZvT (1 game).trn", "plan three", already), "6 Pool ZvT (1 game) (3).trn");
    EXPECT_FALSE(already);
    EXPECT_EQ(MadePlanLine("6 Pool ZvT (1 game).trn", false),
              "Made the plan 6 Pool ZvT (1 game).trn from the replay library");
    EXPECT_EQ(MadePlanLine("6 Pool ZvT (1 game).trn", true),
              "The plan 6 Pool ZvT (1 game).trn is in the training folder already");
}

// A frame lasts 42 ms and the result is rounded down: 7:00 is 420 s, so 420000 / 42 = 10000, and
// 0:30 gives 714.28, so 714. A number alone means minutes. Minutes have at most three digits;
// seconds need exactly two and stay below 60.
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

// Only the last extension counts, in any letter case, so a.res.rep is a replay, and "res" without
// a dot has no extension. Both kinds of slash end a folder name.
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
    // Ends the test as skipped, not failed, where the real replays are not installed.
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    ImportRequest request;
    std::string error;
    ASSERT_TRUE(request.Load(SharedReplays() + "r118-zvt-6pool-2017.rep", error)) << error;
    EXPECT_EQ(request.GameSummary(), "TvZ on | iCCup | Fighting Spirit, 2017-10-01, 18:02 long");

    std::string without, with, name;
    // The two calls differ only in the options, so a Drone in the second text alone comes from the
    // request for workers.
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, without, name, error)) << error;
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, with, name, error, ImportOptions{true})) << error;
    EXPECT_EQ(without.find("Drone"), std::string::npos) << without;
    EXPECT_NE(with.find(",Hatch Drone @"), std::string::npos) << with;
    EXPECT_NE(with.find(",Build Spawning Pool @6"), std::string::npos) << with;
}

}  // namespace
}  // namespace tempora::replay
