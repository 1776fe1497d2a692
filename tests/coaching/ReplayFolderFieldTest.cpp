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

}  // namespace
}  // namespace tempora
