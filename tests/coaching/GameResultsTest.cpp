/*
 * Checks the results file of a coached game from recording to reading back, using real files in a
 * temporary program folder. Recording() supplies a GameResults with the player's own build order;
 * Write adds the speed, the date and the planned build order, and Load reads the file into a fresh
 * object. The file name is built from the player and the minute the game started, so two games can
 * share a file, and many tests deal with what the second Write must replace, append or leave
 * alone. The profile functions for replacing and reading keys are tested here too.
 */
#include <gtest/gtest.h>

#include "coaching/GameResults.h"
#include "coaching/ProfileFile.h"
#include "fakes/FullDisk.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// The C library counts years from 1900 and months from 0: 2004 and 6 are stored as 104 and 5. The
// fields not set here, such as the weekday, stay 0.
std::tm At(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}

// A goal as it stands before a game: it is next due at its planned time, its kind is derived from
// its text, and a duration of 0 or less counts as none.
Goal Planned(int time, const char* text, int duration, const char* sound) {
    Goal goal;
    goal.time = goal.nextDue = time;
    goal.text = text;
    goal.kind = GoalKindOf(text);
    goal.duration = duration;
    goal.hasDuration = duration > 0;
    goal.sound = sound;
    return goal;
}

// Tests pass this to Write as the plan; it lands in the file after the build orders held by the
// recording itself.
BuildOrder PlannedBuildOrder() {
    BuildOrder planned;
    planned.title = "PvZ two gates";
    planned.playerRace = Race::Protoss;
    planned.opponentRace = Race::Zerg;
    planned.author = "Somebody";
    planned.description = "Early pressure";
    planned.date = "01/05/2004";
    planned.goals = {Planned(18, "Build Pylon", 26, "75.wav"), Planned(70, "Build Gateway", 51, "78.wav")};
    return planned;
}

// A recording as the coaching engine leaves it: two confirmed goals, 3 s late and 2 s early.
std::unique_ptr<GameResults> Recording(const std::string& player) {
    auto results = std::make_unique<GameResults>();
    results->player = player;
    results->trfile = "pvz.trn";
    // The name is fixed here from the starting minute, 21:07. The later time passed to Write
    // changes the date in the file but not its name.
    results->fileName = ResultsFileName(player, At(2004, 6, 5, 21, 7));
    BuildOrder mine;
    mine.title = "PLAYERBO";
    mine.playerRace = Race::Protoss;
    mine.opponentRace = Race::Terran;
    BuildOrder planned = PlannedBuildOrder();
    // WithTimeAndRepeat copies text, duration and sound from the planned goal and replaces the two
    // numbers. Here repeat holds the distance from the plan in seconds: planned at 18 and
    // confirmed at 21 gives 3, planned at 70 and confirmed at 68 gives -2.
    mine.goals.push_back(planned.goals[0].WithTimeAndRepeat(21, 3));
    mine.goals.push_back(planned.goals[1].WithTimeAndRepeat(68, -2));
    results->buildOrders.push_back(mine);
    return results;
}

TEST(GameResults, WritesTheFileTheChartsReadBack) {
    TempProgramFolder program;
    program.Write("sounds/75.wav", "RIFF");
    program.Write("sounds/78.wav", "RIFF");
    auto recording = Recording("Player1");
    // Write has to create the results folder itself on the first game.
    EXPECT_FALSE(program.Exists("results"));
    ASSERT_EQ(recording->Write(142, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), 0);

    // The name holds the year in two digits, then month, day and starting time: 5 June 2004, 21:07
    // becomes 040605-2107.
    EXPECT_EQ(recording->fileName, "Player1-040605-2107.res");
    // The exact bytes matter, because Load parses this text again. A delay of 3 seconds is written
    // as "+00:03" after the time, while a negative one is left out. An empty author or description
    // gets a placeholder, an empty date stays empty, and dates put the day before the month.
    EXPECT_EQ(program.Read("results/Player1-040605-2107.res"),
              "[main]\r\nplayer=Player1\r\ntrfile=pvz.trn\r\napm=142\r\ndate=05/06/2004\r\n"
              "[PLAYERBO]\r\nmatchup=PvT\r\nauthor=<unknown>\r\ndescription=<no desc>\r\ndate=\r\n"
              "at=00:21+00:03,Build Pylon[26],75.wav\r\nat=01:08,Build Gateway[51],78.wav\r\n"
              "[PvZ two gates]\r\nmatchup=PvZ\r\nauthor=Somebody\r\ndescription=Early pressure\r\n"
              "date=01/05/2004\r\nat=00:18,Build Pylon[26],75.wav\r\nat=01:10,Build Gateway[51],78.wav\r\n");

    GameResults loaded;
    EXPECT_EQ(loaded.Load(program.Native("results/Player1-040605-2107.res")), 0);
    // The result of the last Load is also kept in the object, for code that did not see the return
    // value.
    EXPECT_EQ(loaded.loadResult, 0);
    EXPECT_EQ(loaded.player, "Player1");
    EXPECT_EQ(loaded.trfile, "pvz.trn");
    EXPECT_EQ(loaded.apm, 142);
    EXPECT_EQ(loaded.date, "05/06/2004");
    // Must stop the test on failure, as the lines below index into the list.
    ASSERT_EQ(loaded.buildOrders.size(), 2u);
    EXPECT_EQ(loaded.buildOrders[0].title, "PLAYERBO");
    EXPECT_EQ(loaded.buildOrders[0].GetMatchup(), (Matchup{Race::Protoss, Race::Terran}));
    // The delay survives the round trip through "+00:03"; the sign of an early goal does not, so
    // such a goal comes back with 0.
    EXPECT_EQ(loaded.buildOrders[0].goals[0].repeat, 3);
    EXPECT_EQ(loaded.buildOrders[0].goals[1].repeat, 0);  // early: no delay written
    EXPECT_EQ(loaded.buildOrders[0].goals[1].sound, "78.wav");
    EXPECT_EQ(loaded.buildOrders[1].title, "PvZ two gates");
    EXPECT_EQ(loaded.buildOrders[1].goals[1].time, 70);
}

// A game coached by the clock keeps how far the clock was off; a value that is
// no whole number of milliseconds within a day is not known.
TEST(GameResults, KeepsHowFarAClockedGamesClockWasOff) {
    TempProgramFolder program;
    auto recording = Recording("Player1");
    // The offset is written because the flag is set. It is in milliseconds and may be negative,
    // and its line follows the date in [main].
    recording->clockOffKnown = true;
    recording->clockOffMs = -400;
    ASSERT_EQ(recording->Write(142, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), 0);
    const std::string content = program.Read("results/Player1-040605-2107.res");
    EXPECT_NE(content.find("date=05/06/2004\r\nclockoff=-400\r\n[PLAYERBO]"), std::string::npos) << content;
    GameResults loaded;
    ASSERT_EQ(loaded.Load(program.Native("results/Player1-040605-2107.res")), 0);
    EXPECT_TRUE(loaded.clockOffKnown);
    EXPECT_EQ(loaded.clockOffMs, -400);

    // These are, in turn, empty, a fraction, a number with a unit and a number above the 86400000
    // milliseconds of a day. A refused value costs nothing but the offset: Load still returns 0.
    for (const char* value : {"", "2.5", "2000ms", "99999999999"}) {
        program.Write("results/odd.res", std::string("[main]\r\nplayer=P\r\nclockoff=") + value + "\r\n");
        GameResults odd;
        EXPECT_EQ(odd.Load(program.Native("results/odd.res")), 0) << value;
        EXPECT_FALSE(odd.clockOffKnown) << value;
    }
}

// The file of an earlier game in the same minute holds that game's clock
// offset: a second game whose clock's offset is not known must not keep it.
TEST(GameResults, ASecondGameInTheSameMinuteKeepsNoClockOffsetOfTheFirst) {
    TempProgramFolder program;
    const std::string name = "results/Player1-040605-2107.res";
    auto clocked = Recording("Player1");
    clocked->clockOffKnown = true;
    clocked->clockOffMs = 2040;
    ASSERT_EQ(clocked->Write(142, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), 0);
    // Replacing the offset by another known one is the simple case: the key is there and gets a
    // new value.
    auto second = Recording("Player1");
    second->clockOffKnown = true;
    second->clockOffMs = -300;
    ASSERT_EQ(second->Write(120, PlannedBuildOrder(), At(2004, 6, 5, 21, 31)), 0);
    EXPECT_NE(program.Read(name).find("clockoff=-300\r\n"), std::string::npos) << program.Read(name);
    // This recording leaves clockOffKnown false. Merely not writing the key would not do, since
    // Write carries over the existing file and the -300 would pass for this game's offset; the
    // line has to be removed.
    ASSERT_EQ(Recording("Player1")->Write(99, PlannedBuildOrder(), At(2004, 6, 5, 21, 32)), 0);

    const std::string content = program.Read(name);
    EXPECT_EQ(content.find("clockoff"), std::string::npos) << content;
    GameResults loaded;
    ASSERT_EQ(loaded.Load(program.Native(name)), 0);
    EXPECT_FALSE(loaded.clockOffKnown);
    EXPECT_EQ(loaded.apm, 99);
}

TEST(GameResults, ASecondGameInTheSameMinuteReplacesTheMainValuesAndAppends) {
    TempProgramFolder program;
    ASSERT_EQ(Recording("Player1")->Write(142, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), 0);
    // Both recordings have the same starting minute and so the same file name. The time passed
    // here lies after midnight, which changes the date in [main] to 06/06/2004 but not the name.
    ASSERT_EQ(Recording("Player1")->Write(99, PlannedBuildOrder(), At(2004, 6, 6, 0, 1)), 0);

    std::string content = program.Read("results/Player1-040605-2107.res");
    // There must be a single [main], at the very start: the search from position 1 would find a
    // second one.
    EXPECT_EQ(content.find("[main]"), 0u);
    EXPECT_EQ(content.find("[main]", 1), std::string::npos);
    EXPECT_NE(content.find("apm=99\r\ndate=06/06/2004\r\n[PLAYERBO]"), std::string::npos);

    GameResults loaded;
    EXPECT_EQ(loaded.Load(program.Native("results/Player1-040605-2107.res")), 0);
    EXPECT_EQ(loaded.apm, 99);
    // Two build orders from each Write: the player's and the planned one.
    EXPECT_EQ(loaded.buildOrders.size(), 4u);
}

TEST(GameResults, AWriteThatFailsHalfwayLeavesTheFileOfTheGameBeforeOrNone) {
    TempProgramFolder program;
    const std::string name = "results/Player1-040605-2107.res";
    {
        // While this object lives, writing fails once the given number of bytes is used up. The
        // block ends its life, so the Write after it succeeds.
        FullDiskAfter full(100);
        EXPECT_EQ(Recording("Player1")->Write(142, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), -30);
    }
    // The whole folder is listed rather than one name looked up, so a leftover temporary file
    // would be noticed too.
    EXPECT_EQ(program.List("results"), std::vector<std::string>{}) << "no file, not a torn one";

    ASSERT_EQ(Recording("Player1")->Write(142, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), 0);
    const std::string first = program.Read(name);
    // A second game in the same minute rewrites the first one's file: wherever
    // the disk fills up, that file stays as it was.
    for (size_t bytes : {size_t{0}, size_t{40}, first.size(), first.size() + 100}) {
        // The limits fall at the very start, within the early lines, at the length of the old
        // file, and within the part the second game appends. The old file therefore may not be
        // touched before the new content is complete.
        FullDiskAfter full(bytes);
        EXPECT_EQ(Recording("Player1")->Write(99, PlannedBuildOrder(), At(2004, 6, 6, 0, 1)), -30) << bytes;
        EXPECT_EQ(program.Read(name), first) << "failed after " << bytes << " bytes";
    }
    EXPECT_EQ(program.List("results"), std::vector<std::string>{"Player1-040605-2107.res"});
}

TEST(GameResults, AGoalConfirmedAfterAnHourIsWrittenAt5959AndTheFileLoads) {
    TempProgramFolder program;
    // Times are written as minutes and seconds up to 59:59, and both values lie beyond that: 3600
    // would be 60:00 and 6000 would be 100:00. They are held at 3599 seconds.
    for (int confirmedAt : {3600, 6000}) {
        // A name for each time, because a shared file would collect the build orders of both games
        // and hold four instead of two.
        auto recording = Recording("Late" + std::to_string(confirmedAt));
        recording->buildOrders[0].goals[0].time = confirmedAt;
        ASSERT_EQ(recording->Write(50, PlannedBuildOrder(), At(2004, 6, 5, 22, 0)), 0);
        GameResults loaded;
        ASSERT_EQ(loaded.Load(program.Native("results/" + recording->fileName)), 0) << confirmedAt;
        EXPECT_EQ(loaded.loadResult, 0);
        ASSERT_EQ(loaded.buildOrders.size(), 2u);
        EXPECT_EQ(loaded.buildOrders[0].goals[0].time, 59 * 60 + 59) << confirmedAt;
    }
    GameResults missing;
    // A file that cannot be opened gives -30, the same number Write returns when it fails.
    EXPECT_EQ(missing.Load(program.Native("results/none.res")), -30);
    EXPECT_EQ(missing.loadResult, -30);
}

TEST(GameResults, APlayerNameNeverLeavesTheResultsFolder) {
    // Separators, characters that Windows forbids in file names and control characters each become
    // one underscore. Dots stay, because without a separator ".._.._evil" is an ordinary name and
    // leads to no parent folder.
    struct Case {
        const char* player;
        const char* fileName;
    } cases[] = {
        {"Player1", "Player1-040605-2107.res"},
        {"..\\..\\evil", ".._.._evil-040605-2107.res"},
        {"a/b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i-040605-2107.res"},
        {"tab\there\r\n", "tab_here__-040605-2107.res"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultsFileName(c.player, At(2004, 6, 5, 21, 7)), c.fileName) << c.player;
    }

    TempProgramFolder program;
    auto recording = Recording("x");
    // Write cannot rely on the name having come from ResultsFileName, as the field can be set
    // directly. It replaces the slash itself, so the file lands inside results.
    recording->fileName = "../escaped.res";  // a name made elsewhere is made safe too
    ASSERT_EQ(recording->Write(1, PlannedBuildOrder(), At(2004, 6, 5, 21, 7)), 0);
    EXPECT_TRUE(program.Exists("results/.._escaped.res"));
    EXPECT_FALSE(program.Exists("escaped.res"));
}

TEST(GameResults, ReportsAFileThatCannotBeWritten) {
    TempProgramFolder program;
    // A plain file of that name keeps the folder from being created, so Write has nowhere to put
    // its file and must report it.
    program.Write("results", "a file where the folder should be");
    EXPECT_EQ(Recording("Player1")->Write(1, PlannedBuildOrder(), At(2004, 6, 5, 21, 7)), -30);
}

TEST(ProfileFile, ReplacesKeysInPlaceAndAddsWhatIsMissing) {
    TempProgramFolder program;
    // The section is matched ignoring case, and keys of the same name in [other] and [tail] stay
    // as they are. "Apm = 5" is replaced where it stands, in the spelling of the new key; the
    // missing player goes after the section's last entry, before the blank line. Bare line feeds
    // come out as CR LF.
    std::string text = WithProfileStrings("; top\n[other]\nplayer=keep\n\n[MAIN]\nApm = 5\n\n[tail]\ndate=keep\n",
                                          "main", {{"player", "P"}, {"apm", "7"}});
    EXPECT_EQ(text, "; top\r\n[other]\r\nplayer=keep\r\n\r\n[MAIN]\r\napm=7\r\nplayer=P\r\n\r\n[tail]\r\ndate=keep\r\n");
    std::string path = program.Write("x.ini", text);
    EXPECT_EQ(GetProfileString(path, "Main", "APM", "-"), "7");
    EXPECT_EQ(GetProfileString(path, "tail", "date", "-"), "keep");
    // The fallback comes back although other sections hold a player: a lookup stays within its
    // section. A missing section or file gives the fallback as well.
    EXPECT_EQ(GetProfileString(path, "tail", "player", "-"), "-");
    EXPECT_EQ(GetProfileString(path, "none", "date", "-"), "-");

    // A section that does not exist yet is added, and with an empty text it becomes the whole
    // content.
    path = program.Write("x.ini", WithProfileStrings(text, "new", {{"k", "v"}}));
    EXPECT_EQ(GetProfileString(path, "new", "k", "-"), "v");
    EXPECT_EQ(GetProfileString(program.Native("missing.ini"), "new", "k", "-"), "-");
    EXPECT_EQ(WithProfileStrings("", "main", {{"a", "1"}, {"b", "2"}}), "[main]\r\na=1\r\nb=2\r\n");
}

}  // namespace
}  // namespace tempora

namespace tempora {
namespace {

// A game coached without any F9 press, reviewed from its replay, is
// recorded all the same: the player's build order holds no goal, and the
// file still reads back with both build orders.
TEST(GameResults, AGameWithoutConfirmationsIsWrittenAndReadBack) {
    TempProgramFolder program;
    auto recording = Recording("Player1");
    // Leaves the build order itself in place, so the file still gets its [PLAYERBO] section and
    // the charts still find two entries.
    recording->buildOrders.front().goals.clear();
    ASSERT_EQ(recording->Write(80, PlannedBuildOrder(), At(2004, 6, 5, 21, 30)), 0);
    // The next section must follow directly after the empty date, with no "at=" line in between.
    EXPECT_NE(program.Read("results/Player1-040605-2107.res")
                  .find("[PLAYERBO]\r\nmatchup=PvT\r\nauthor=<unknown>\r\ndescription=<no desc>\r\ndate=\r\n"
                        "[PvZ two gates]"),
              std::string::npos);
    GameResults loaded;
    EXPECT_EQ(loaded.Load(program.Native("results/Player1-040605-2107.res")), 0);
    ASSERT_EQ(loaded.buildOrders.size(), 2u);
    EXPECT_TRUE(loaded.buildOrders[0].goals.empty());
    EXPECT_EQ(loaded.buildOrders[1].goals.size(), 2u);
}

}  // namespace
}  // namespace tempora
