/*
 * Turns build orders into the text of a training file and reads that text back with TrainingFile,
 * so writer and reader are held to one grammar. The first test fixes the exact characters, the
 * second compares two build orders field by field after a trip through a file, and the third
 * strains single goal lines with long texts, long sound names and late times. A change to the
 * grammar has to be made on both sides for these to pass.
 */
#include <gtest/gtest.h>

#include "coaching/BuildOrderWriter.h"
#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// Fills the derived fields too: nextDue starts at the planned time, kind comes from the text and
// hasDuration from a duration above 0. A repeat or duration of 0 and an empty sound mean that the
// goal has none.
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

// Parts a goal lacks are left out of its line with their punctuation: 120 with a repeat of 90
// becomes "02:00+01:30", and without duration or sound the line ends after the text. Lines end in
// CR LF, and an empty author or description is written as a placeholder.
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

// The values are picked to collide with the grammar: brackets inside a title, "=" inside a
// description, blanks before a text, and 59:59 as the repeat.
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

    // The sections are simply joined; the second title line is what ends the first build order.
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
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(read.goals.size(), expected.goals.size());
        for (size_t g = 0; g < read.goals.size(); ++g) {
            EXPECT_EQ(read.goals[g].text, expected.goals[g].text);
            EXPECT_EQ(read.goals[g].time, expected.goals[g].time);
            EXPECT_EQ(read.goals[g].repeat, expected.goals[g].repeat);
            EXPECT_EQ(read.goals[g].duration, expected.goals[g].duration);
            EXPECT_EQ(read.goals[g].sound, expected.goals[g].sound);
            // The kind is not part of the written line, so the reader has to work it out again
            // from the text.
            EXPECT_EQ(read.goals[g].kind, expected.goals[g].kind);
        }
    }
}

// A line longer than a piece would be read back as two lines, and a time past
// 59:59 is refused: either way a results file could not be read again.
TEST(BuildOrderWriter, EveryGoalLineReadsBackAsOneGoal) {
    TempProgramFolder program;
    program.Write("sounds/75.wav", "RIFF");
    // "at=01:05," and 245 characters make 254, which still fits. With "+00:30", "[2147483647]" and
    // ",75.wav" the same goal would need 279, so its text is cut while repeat, duration and sound
    // survive.
    const std::string longText(245, 'x');
    // A sound name that does not fit is dropped whole rather than shortened, since a shortened
    // name would mean another file.
    const std::string longSound(243, 's');
    struct Case {
        Goal goal;
        const char* what;
        int time, repeat;
        bool keepsWholeText, keepsSound;
    } cases[] = {
        {MakeGoal(65, longText.c_str(), 30, 2147483647, "75.wav"), "long text, huge duration", 65, 30, false, true},
        {MakeGoal(65, longText.c_str(), 0, 0, ""), "long text alone", 65, 0, true, true},
        {MakeGoal(5, "x", 3000, 9, longSound.c_str()), "sound too long to fit", 5, 3000, true, false},
        {MakeGoal(5, "", 0, 0, longSound.c_str()), "no text, long sound", 5, 0, true, false},
        {MakeGoal(3600, "Late", 4000, 0, "75.wav"), "an hour into the game, an hour late", 3599, 3599, true, true},
        {MakeGoal(6000, "Later", 0, 0, ""), "a hundred minutes", 3599, 0, true, true},
    };
    for (const Case& c : cases) {
        BuildOrder buildOrder;
        buildOrder.title = "B";
        buildOrder.goals = {c.goal};
        const std::string text = BuildOrderSectionText(buildOrder);
        const size_t at = text.find("at=");
        // The length is counted from "at=" up to the line end, without the CR LF. No earlier line
        // of the section contains "at=", so the first hit is the goal.
        EXPECT_LE(text.find("\r\n", at) - at, kLinePieceLength) << c.what;

        TrainingFile file(false, FileKind::Results);
        int line = 0;
        ASSERT_EQ(file.ReadText(text, line), 0) << c.what << ": line " << line;
        ASSERT_EQ(file.buildOrders.size(), 1u) << c.what;
        ASSERT_EQ(file.buildOrders[0].goals.size(), 1u) << c.what;
        const Goal& read = file.buildOrders[0].goals[0];
        EXPECT_EQ(read.time, c.time) << c.what;
        EXPECT_EQ(read.repeat, c.repeat) << c.what;
        EXPECT_EQ(read.duration, c.goal.duration) << c.what;
        const std::string& written = c.goal.text;
        if (c.keepsWholeText) {
            EXPECT_EQ(read.text.str(), written) << c.what;
        } else {
            EXPECT_LT(read.text.size(), written.size()) << c.what;
            // A cut text may lose characters from its end only; what is left must match the start
            // of the original.
            EXPECT_EQ(written.compare(0, read.text.size(), read.text.str()), 0) << c.what << ": a prefix";
        }
        EXPECT_EQ(read.sound.str(), c.keepsSound ? c.goal.sound.str() : "") << c.what;
    }
}

}  // namespace
}  // namespace tempora
