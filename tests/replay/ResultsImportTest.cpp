#include <gtest/gtest.h>

#include <string>

#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"
#include "replay/ResultsImport.h"

namespace tempora::replay {
namespace {

// A results file as the program writes it: the player's build order with
// confirmation times and delays, then the planned one.
const char* const kResults =
    "[main]\r\nplayer=Demo\r\ntrfile=protoss.trn\r\napm=142\r\ndate=05/06/2026\r\n"
    "[PLAYERBO]\r\nmatchup=PvZ\r\nauthor=<unknown>\r\ndescription=<no desc>\r\ndate=\r\n"
    "at=00:21+00:03,Build Pylon[26],75.wav\r\nat=01:02,Build Gateway @10[51],78.wav\r\n"
    "[PvZ two gates]\r\nmatchup=PvZ\r\nauthor=Somebody\r\ndescription=Early pressure\r\ndate=01/05/2004\r\n"
    "at=00:18,Build Pylon[26],75.wav\r\nat=01:05,Build Gateway[51],78.wav\r\n";

TEST(ResultsImportTest, ThePlayersConfirmedTimesBecomeTheBuildOrder) {
    TempProgramFolder folder;
    const std::string path = folder.Write("Demo-260605-2107.res", kResults);
    std::string text, error;
    ASSERT_TRUE(ImportResults(path, text, error)) << error;

    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText(text, line), kReadOk) << text;
    EXPECT_EQ(file.author, "Demo");
    EXPECT_EQ(file.date, "05/06/2026");
    EXPECT_EQ(file.description, "From the results Demo-260605-2107.res, training protoss.trn");
    ASSERT_EQ(file.buildOrders.size(), 1u);
    const BuildOrder& order = file.buildOrders[0];
    EXPECT_EQ(order.title, "Demo PvZ as played on 05/06/2026");
    EXPECT_EQ(MatchupLabel(order.GetMatchup()), "PvZ");
    ASSERT_EQ(order.goals.size(), 2u);
    // The confirmed times, not the planned ones, and no delay left as a repeat.
    EXPECT_EQ(order.goals[0].time, 21);
    EXPECT_EQ(order.goals[0].repeat, 0);
    EXPECT_EQ(order.goals[0].text.str(), "Build Pylon");
    EXPECT_EQ(order.goals[0].duration, 26);
    EXPECT_EQ(order.goals[1].time, 62);
    EXPECT_EQ(order.goals[1].text.str(), "Build Gateway @10");
    // The catalogue's sound, also where no sounds folder is at hand, and also
    // for a goal that names its supply.
    EXPECT_NE(text.find("at=00:21,Build Pylon[26],75"), std::string::npos) << text;
    EXPECT_NE(text.find("at=01:02,Build Gateway @10[51],78"), std::string::npos) << text;
}

// A results file renamed to a name longer than a line's piece: the
// descriptions that name it are cut, and the file reads back.
TEST(ResultsImportTest, ALongFileNameIsCutInTheDescriptions) {
    TempProgramFolder folder;
    const std::string name = std::string(240, 'd') + ".res";
    const std::string path = folder.Write(name, kResults);
    std::string text, error;
    ASSERT_TRUE(ImportResults(path, text, error)) << error;

    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText(text, line), kReadOk) << "line " << line;
    EXPECT_EQ(file.description, ("From the results " + name).substr(0, kLinePieceLength - 12));
    ASSERT_EQ(file.buildOrders.size(), 1u);
    EXPECT_EQ(file.buildOrders[0].goals.size(), 2u);
}

TEST(ResultsImportTest, WhatCannotBeImportedSaysWhy) {
    TempProgramFolder folder;
    struct Case {
        const char* content;  // null: no file
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "cannot be opened"},
        {"[main]\r\nplayer=Demo\r\nbogus=1\r\n", "is no results file: error -2 at line 3"},
        {"[main]\r\nplayer=Demo\r\n[PLAYERBO]\r\nmatchup=PvZ\r\n", "records no confirmed goal"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        const std::string path = test.content ? folder.Write("game.res", test.content) : folder.Native("none.res");
        std::string text, error;
        EXPECT_FALSE(ImportResults(path, text, error));
        EXPECT_EQ(error, test.error);
    }
}

}  // namespace
}  // namespace tempora::replay
