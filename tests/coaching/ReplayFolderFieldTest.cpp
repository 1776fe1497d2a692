#include <gtest/gtest.h>

#include "coaching/ReplayFolderField.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// A folder that exists, or none typed, is taken; a path that is no folder is
// refused with the field's name and the path, as a game played then would go
// unreviewed.
TEST(ReplayFolderField, AFolderThatDoesNotExistIsRefusedNamingTheField) {
    TempProgramFolder folder;
    folder.Write("replays/LastReplay.rep", "x");
    EXPECT_EQ(ReplayFolderRefusal(""), "");
    EXPECT_EQ(ReplayFolderRefusal(folder.Path() + "replays"), "");
    const std::string missing = folder.Path() + "no such folder";
    EXPECT_EQ(ReplayFolderRefusal(missing),
              "\"Replay folder\" names no folder: " + missing +
                  " does not exist, so a game played now would not be reviewed. Type a folder that exists, or leave "
                  "the field empty for the game's own.");
    EXPECT_NE(ReplayFolderRefusal(folder.Path() + "replays/LastReplay.rep"), "") << "a file is no folder";
}

// The line under the field names the folder in use: the one typed, else the
// game's own once it is found; none when the one typed is no folder.
TEST(ReplayFolderField, TheLineUnderTheFieldSaysWhichFolderIsInUse) {
    TempProgramFolder folder;
    folder.Write("replays/LastReplay.rep", "x");
    const std::string typed = folder.Path() + "replays";
    const std::string gamesOwn = "C:\\Games\\BW\\maps\\replays";
    struct Case {
        std::string typed, gamesOwn, line;
    } cases[] = {
        {typed, "", "Replays are looked for in " + typed},
        {typed, gamesOwn, "Replays are looked for in " + typed},  // the one typed wins
        {"", gamesOwn, "Replays are looked for in the game's own folder: " + gamesOwn},
        {"", "", "Replays are looked for in the game's own folder, once the game is found."},
        {folder.Path() + "no such folder", gamesOwn, "No replay folder in use: games are not reviewed."},
        {typed + "/LastReplay.rep", "", "No replay folder in use: games are not reviewed."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplayFolderInUseLine(c.typed, c.gamesOwn), c.line) << "[" << c.typed << "] [" << c.gamesOwn << "]";
}

}  // namespace
}  // namespace tempora
