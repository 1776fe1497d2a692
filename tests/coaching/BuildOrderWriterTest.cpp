#include <gtest/gtest.h>

#include "coaching/BuildOrderWriter.h"
#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

Goal MakeGoal(int time, const char* text, int repeat, int duration, const char* sound) {
    Goal goal;
    goal.time = goal.nextDue = time;
    goal.text = text;
    goal.kind = GoalKindOf(text);
    goal.repeat = repeat;
    goal.duration = duration;
    goal.hasDuration = duration > 0;
    goal.sound = sound;
    return goal;
}

TEST(BuildOrderWriter, WritesTheSectionInTheReadersGrammar) {
    BuildOrder buildOrder;
    buildOrder.title = "PvZ two gates";
    buildOrder.playerRace = Race::Protoss;
    buildOrder.opponentRace = Race::Zerg;
    buildOrder.goals = {MakeGoal(18, "Build Pylon", 0, 26, "75.wav"),
                        MakeGoal(120, "Train Zealot", 90, 0, ""),
                        MakeGoal(3599, "Check", 0, 0, "")};
    EXPECT_EQ(BuildOrderSectionText(buildOrder),
              "[PvZ two gates]\r\n"
              "matchup=PvZ\r\n"
              "author=<unknown>\r\n"
              "description=<no desc>\r\n"
              "date=\r\n"
              "at=00:18,Build Pylon[26],75.wav\r\n"
              "at=02:00+01:30,Train Zealot\r\n"
              "at=59:59,Check\r\n");

    BuildOrder anyRace;
    anyRace.title = "x";
    anyRace.playerRace = static_cast<Race>(7);  // not a race: written as "*"
    EXPECT_NE(BuildOrderSectionText(anyRace).find("matchup=*v*\r\n"), std::string::npos);
}

TEST(BuildOrderWriter, ReadsBackWhatItWrote) {
    TempProgramFolder program;
    program.Write("sounds/75.wav", "RIFF");
    program.Write("sounds/78.wav", "RIFF");
    BuildOrder first;
    first.title = "TvZ [bio]";
    first.playerRace = Race::Terran;
    first.opponentRace = Race::Any;
    first.author = "A";
    first.description = "with = sign";
    first.date = "01/02/2003";
    first.goals = {MakeGoal(0, "Train SCV", 17, 17, ""), MakeGoal(65, "Build Barracks", 0, 68, "75.wav")};
    BuildOrder second;
    second.title = "PvP";
    second.playerRace = Race::Protoss;
    second.opponentRace = Race::Protoss;
    // A goal read from "at=00:30,[0]" has no text and no duration; it must not
    // be written as a line without a text field, which the reader rejects.
    second.goals = {MakeGoal(3540, "  Upgrade Armor", 3599, 226, "78.wav"), MakeGoal(30, "", 0, 0, ""),
                    MakeGoal(40, "", 0, 0, "75.wav")};

    std::string path = program.Write("out.trn", BuildOrderSectionText(first) + BuildOrderSectionText(second));

    TrainingFile file(false, FileKind::Results);
    int line = 0;
    ASSERT_EQ(file.ReadPath(path, line), 0);
    ASSERT_EQ(file.buildOrders.size(), 2u);
    const BuildOrder* written[] = {&first, &second};
    for (size_t b = 0; b < 2; ++b) {
        const BuildOrder& expected = *written[b];
        const BuildOrder& read = file.buildOrders[b];
        EXPECT_EQ(read.title, expected.title);
        EXPECT_EQ(read.playerRace, expected.playerRace);
        EXPECT_EQ(read.opponentRace, expected.opponentRace);
        EXPECT_EQ(read.author, expected.author);
        EXPECT_EQ(read.description, expected.description);
        EXPECT_EQ(read.date, expected.date);
        ASSERT_EQ(read.goals.size(), expected.goals.size());
        for (size_t g = 0; g < read.goals.size(); ++g) {
            EXPECT_EQ(read.goals[g].text, expected.goals[g].text);
            EXPECT_EQ(read.goals[g].time, expected.goals[g].time);
            EXPECT_EQ(read.goals[g].repeat, expected.goals[g].repeat);
            EXPECT_EQ(read.goals[g].duration, expected.goals[g].duration);
            EXPECT_EQ(read.goals[g].sound, expected.goals[g].sound);
            EXPECT_EQ(read.goals[g].kind, expected.goals[g].kind);
        }
    }
}

}  // namespace
}  // namespace tempora
