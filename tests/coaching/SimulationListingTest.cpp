#include <gtest/gtest.h>

#include "coaching/CoachingEngine.h"
#include "coaching/SimulationListing.h"
#include "coaching/TrainingFile.h"

using namespace tempora;

namespace {

std::unique_ptr<TrainingFile> FileOf(const std::string& text) {
    auto file = std::make_unique<TrainingFile>(false, FileKind::Training);
    int line = 0;
    EXPECT_EQ(file->ReadText(text, line), 0) << "line " << line;
    return file;
}

}  // namespace

TEST(SimulationListing, ListsEachGoalAsTheSimulationDialogDoes) {
    Goal goal;
    goal.text = "Build Gateway";
    goal.duration = 51;
    goal.sound = "78.wav";
    EXPECT_EQ(SimulationLine(55, goal), "00:55 Build Gateway[51] 78.wav");
    goal.duration = 0;
    goal.sound.clear();
    EXPECT_EQ(SimulationLine(6001, goal), "100:01 Build Gateway ") << "no duration, no sound";
}

// The dialog's list reads as a player says a build order: the supply apart
// from the action, the duration in seconds, no "[...]" of the file.
TEST(SimulationListing, TheDialogListsEachGoalReadably) {
    const struct {
        int time;
        const char* text;
        int duration;
        const char* sound;
        const char* line;
    } cases[] = {
        {300, "Build Gateway @9", 51, "78.wav", "05:00  @9  Build Gateway  (51 s)  78.wav"},
        {55, "Build Gateway", 51, "78.wav", "00:55  Build Gateway  (51 s)  78.wav"},
        {6001, "Build Pylon @200", 0, "", "100:01  @200  Build Pylon"},
        {1, "Meet @ the ramp", 0, "1.wav", "00:01  Meet @ the ramp  1.wav"},
        {2, "Build Pylon @0", 26, "", "00:02  Build Pylon @0  (26 s)"},
    };
    for (const auto& c : cases) {
        Goal goal;
        goal.text = c.text;
        goal.duration = c.duration;
        goal.sound = c.sound;
        EXPECT_EQ(SimulationListLine(c.time, goal), c.line) << c.text;
    }
}

TEST(SimulationListing, RunsTheEngineOverSimulatedSecondsForTheMatchup) {
    auto file = FileOf(
        "[main]\r\ntitle=t\r\n"
        "[PvZ]\r\nmatchup=PvZ\r\n"
        "at=01:00,Build Gateway[51]\r\n"
        "at=01:00,Build Pylon\r\n"
        "at=01:30+00:20,Train Zealot[34]\r\n"
        "[PvT]\r\nmatchup=PvT\r\nat=00:30,Build Forge\r\n");
    const std::vector<std::string> lines = SimulateFile(*file, Matchup{Race::Protoss, Race::Zerg}, 5, 140);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "00:55 Build Gateway[51] ",
                         "00:56 Build Pylon ",  // the same planned time: one goal per second
                         "01:25 Train Zealot[34] ",
                         "01:45 Train Zealot[34] ",  // once per interval, announced ahead each time
                         "02:05 Train Zealot[34] ",
                     }));

    EXPECT_EQ(SimulateFile(*file, Matchup{Race::Protoss, Race::Terran}, 0, 60),
              std::vector<std::string>{"00:30 Build Forge "})
        << "choosing again re-arms the goals";
    EXPECT_TRUE(SimulateFile(*file, Matchup{Race::Zerg, Race::Zerg}, 0, 600).empty()) << "no build order for ZvZ";
    file->off = true;
    EXPECT_TRUE(SimulateFile(*file, Matchup{Race::Protoss, Race::Terran}, 0, 60).empty()) << "a file switched off";
}

TEST(SimulationListing, SupplyGoalsComeByTheClockMarkedWithTheirSupply) {
    // The simulation has no supply: a supply goal is listed as the clock
    // would announce it, and its "@N" tells that the game paces it otherwise.
    auto file = FileOf("[PvZ]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon @8[26],75\r\nat=00:50,Build Gateway @10\r\n");
    EXPECT_EQ(SimulateFile(*file, Matchup{Race::Protoss, Race::Zerg}, 5, 100),
              (std::vector<std::string>{"00:13 Build Pylon @8[26] ", "00:45 Build Gateway @10 "}));
}
