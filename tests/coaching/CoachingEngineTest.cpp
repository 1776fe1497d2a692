/*
 * Drives the coaching engine second by second through a game that is only simulated: a training
 * file is loaded into a library, a matchup picks the build order, and CoachingCheck finds a due
 * goal, writes it to the chat and plays its sound. Goals with a duration then wait in the file's
 * pendingGoals until Confirm moves the oldest into a recording, which Complete saves as a results
 * file. The goals carry the state between these calls, so the order of calls matters: SetMatchup
 * sets which goals are waiting, and each announcement changes one of them. The two lines of text
 * shown to the player are checked against the same state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Folders.h"
#include "coaching/CoachingEngine.h"
#include "coaching/NextGoals.h"
#include "coaching/TrainingLibrary.h"
#include "fakes/MessageSinks.h"
#include "fakes/Recorders.h"
#include "fakes/SimulatedGameText.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

namespace fs = std::filesystem;

// The Coaching page's default: goals are announced five seconds before their time.
constexpr int kAhead = 5;

// 15 December 2026, 14:07 local time.
std::tm FixedTime() {
    // tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. The engine
    // takes its clock as a function, which lets the tests expect an exact file name and date.
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 15;
    time.tm_hour = 14;
    time.tm_min = 7;
    return time;
}

// With goals announced five seconds ahead, the PvZ build order speaks at 13, 55 and 85. Its first
// two goals have durations and so wait for F9; the third does not. The TvZ build order is there to
// be passed over.
const char* const kTwoGates =
    "[main]\r\ntitle=Gates\r\nauthor=Coach\r\ndescription=Two gates\r\ndate=01/12/2026\r\napm=120\r\n"
    "[two gates]\r\nmatchup=PvZ\r\n"
    "at=00:18,Build Pylon[10]\r\n"
    "at=01:00,Build Gateway[20]\r\n"
    "at=01:30,Train Zealot\r\n"
    "[terran gates]\r\nmatchup=TvZ\r\nat=00:10,Build Supply Depot\r\n";

// Members are built in the order they are declared, so messages has to stand before library and
// sounds before engine, which are constructed from them. The simulated game supplies the text
// object the engine writes to and the chat lines the tests read.
class CoachingEngineTest : public ::testing::Test, public SimulatedGameText {
protected:
    TempProgramFolder folder;

    void SetUp() override {
        folder.Write("sounds/75.wav", "RIFF");
    }

    // A library holding one file read from `content`, chosen for `matchup` at time 0.
    void Load(const std::string& content, Matchup matchup = {Race::Protoss, Race::Zerg}) {
        // The library takes ownership of the file, and the matchup is set after that because it
        // chooses among the files already there. Load has to return void, since ASSERT_EQ leaves
        // the function it stands in with a plain return.
        auto file = std::make_unique<TrainingFile>(false, FileKind::Training);
        int line = 0;
        ASSERT_EQ(file->ReadText(content, line), 0) << "line " << line;
        file->fileName = "gates.trn";
        library.files.push_back(std::move(file));
        library.SetMatchup(matchup, 0);
    }
    TrainingFile& File() { return *library.CurrentFile(); }
    // Needs a build order in use: for a matchup without one the pointer is null. The index counts
    // goals in file order, from 0.
    Goal& PlannedGoal(int index) { return File().CurrentBuildOrderRef()->goals.at(index); }
    std::string Sound(const std::string& name) const { return SoundsFolder() + name; }
    // Runs the coaching check once a second; returns the seconds at which a goal was announced.
    std::vector<int> CheckSeconds(int from, int to, Race race = Race::Protoss) {
        std::vector<int> announced;
        for (int now = from; now <= to; ++now) {
            // A check announces at most one goal and changes its state, so a second range has to
            // carry on from the first unless SetMatchup is called between them. Both ends of the
            // range are checked.
            if (engine.CoachingCheck(library, now, race, true, kAhead, false, text)) announced.push_back(now);
        }
        return announced;
    }

    SilentMessages messages;
    TrainingLibrary library{messages};
    RecordingSoundPlayer sounds;
    CoachingEngine engine{sounds, FixedTime};
};

// A waiting goal is due once now reaches nextDue - ahead: 60 - 5 = 55, so 54 is too early. It then
// becomes Running if it has a duration, otherwise Done. A repeating goal keeps to its planned
// rhythm of 60, 90, 120 and so on: called at 299 it is next due at 300, called at 300 at 330.
// Goals that are Running, Done or Confirmed are not due again.
TEST(CoachingIsDue, FallsDueAnnounceAheadBeforeItsTimeAndTakesItsStatus) {
    struct Case {
        int time, repeat, duration, ahead, now;
        GoalStatus before;
        bool due;
        GoalStatus after;
        int nextDue;
    } cases[] = {
        {60, 0, 0, 5, 54, GoalStatus::Waiting, false, GoalStatus::Waiting, 60},
        {60, 0, 0, 5, 55, GoalStatus::Waiting, true, GoalStatus::Done, 60},
        {60, 0, 20, 5, 55, GoalStatus::Waiting, true, GoalStatus::Running, 60},
        {60, 0, 0, 0, 59, GoalStatus::Waiting, false, GoalStatus::Waiting, 60},
        {60, 0, 0, 0, 500, GoalStatus::Waiting, true, GoalStatus::Done, 60},
        {60, 0, 20, 5, 70, GoalStatus::Running, false, GoalStatus::Running, 60},
        {60, 0, 0, 5, 70, GoalStatus::Done, false, GoalStatus::Done, 60},
        {60, 30, 0, 5, 70, GoalStatus::Confirmed, false, GoalStatus::Confirmed, 60},
        // A repeating goal goes back to Waiting, its next time at least one interval on.
        {60, 30, 20, 5, 55, GoalStatus::Waiting, true, GoalStatus::Waiting, 90},
        {60, 30, 0, 0, 60, GoalStatus::Waiting, true, GoalStatus::Waiting, 90},
        {60, 30, 0, 5, 300, GoalStatus::Waiting, true, GoalStatus::Waiting, 330},
        {60, 30, 0, 5, 299, GoalStatus::Waiting, true, GoalStatus::Waiting, 300},
    };
    for (const auto& c : cases) {
        Goal goal;
        goal.time = goal.nextDue = c.time;
        goal.repeat = c.repeat;
        goal.duration = c.duration;
        goal.hasDuration = c.duration > 0;
        goal.status = c.before;
        // IsDue is more than a question: it changes status and nextDue when it says yes, so it is
        // called once per goal and the two checks below read what it left.
        EXPECT_EQ(CoachingEngine::IsDue(goal, c.now, c.ahead), c.due) << c.time << " at " << c.now;
        EXPECT_EQ(goal.status, c.after) << c.time << " at " << c.now;
        EXPECT_EQ(goal.nextDue, c.nextDue) << c.time << " at " << c.now;
    }
}

// With pacing on, a goal for supply 10 with 1 ahead is due at a supply of 9. Failing that it comes
// 30 seconds after its time, at 90 and not at 89; the five seconds of announcing ahead do not
// shorten this. An unreadable supply is ignored whatever its number, which leaves the 30 seconds
// as the way out. Repeating goals, and goals without a supply, go by the clock.
TEST(CoachingIsDue, AGoalNamingASupplyFallsDueAtThatSupplyOrAtItsTimePlusTheGrace) {
    // A goal planned at 01:00; the clock alone announces it at 00:55.
    struct Case {
        const char* what;
        int supply;  // the supply the goal names, 0 for none
        bool paced;  // the option
        bool readable;
        int used, ahead, repeat, now;
        bool due;
    } cases[] = {
        {"supply reached before the time", 10, true, true, 9, 1, 0, 20, true},
        {"supply above the one named", 10, true, true, 30, 1, 0, 0, true},
        {"one short of N - ahead", 10, true, true, 8, 1, 0, 20, false},
        {"the clock alone no longer calls it", 10, true, true, 8, 1, 0, 55, false},
        {"just before time plus grace", 10, true, true, 8, 1, 0, 89, false},
        {"time plus grace before the supply", 10, true, true, 8, 1, 0, 90, true},
        {"no supply ahead", 10, true, true, 9, 0, 0, 20, false},
        {"no supply ahead, reached", 10, true, true, 10, 0, 0, 20, true},
        {"supply ahead as large as N", 10, true, true, 0, 10, 0, 0, true},
        {"unreadable supply waits", 10, true, false, 50, 1, 0, 60, false},
        {"unreadable supply, time plus grace", 10, true, false, 0, 1, 0, 90, true},
        {"option off: the clock", 10, false, true, 9, 1, 0, 20, false},
        {"option off: the clock, due", 10, false, true, 0, 1, 0, 55, true},
        {"no supply named: the clock", 0, true, true, 200, 1, 0, 54, false},
        {"no supply named: the clock, due", 0, true, true, 0, 1, 0, 55, true},
        {"a repeating goal keeps the clock", 10, true, true, 9, 1, 30, 20, false},
        {"a repeating goal keeps the clock, due", 10, true, true, 0, 1, 30, 55, true},
        {"huge settings do not overflow", 200, true, true, INT_MAX, INT_MAX, 0, INT_MAX, true},
    };
    for (const auto& c : cases) {
        Goal goal;
        goal.time = goal.nextDue = 60;
        // The supply is set directly, without a text, because IsDue goes by this field. The
        // largest value in the table, 200, still fits in eight bits.
        goal.supply = static_cast<std::uint8_t>(c.supply);
        goal.repeat = c.repeat;
        SupplyPacing pacing;
        pacing.enabled = c.paced;
        pacing.readable = c.readable;
        pacing.used = c.used;
        pacing.ahead = c.ahead;
        EXPECT_EQ(CoachingEngine::IsDue(goal, c.now, kAhead, pacing), c.due) << c.what;
        // A repeating goal waits again for its next time.
        EXPECT_EQ(goal.status, c.due && c.repeat == 0 ? GoalStatus::Done : GoalStatus::Waiting) << c.what;
    }
    // A goal already announced does not fall due again however high the supply.
    Goal done;
    // Both the supply of 100 and the time of 200 would call this goal; its status alone holds it
    // back.
    done.time = done.nextDue = 60;
    done.supply = 10;
    done.status = GoalStatus::Done;
    SupplyPacing high;
    high.enabled = high.readable = true;
    high.used = 100;
    EXPECT_FALSE(CoachingEngine::IsDue(done, 200, kAhead, high));
}

// With one supply ahead the goals wait for 7, 9 and 11. The last reaches 11 at 95 s, just before
// its time plus grace at 70 + 30 = 100, so it is the supply that calls it. The drop at 60 s does
// not bring back goals already announced.
TEST_F(CoachingEngineTest, SupplyGoalsFollowTheSupplyAsItRisesAndFallsBack) {
    Load("[b]\r\nmatchup=PvZ\r\n"
         "at=00:20,Build Pylon @8[20]\r\n"
         "at=00:40,Build Gateway @10[40]\r\n"
         "at=01:00,Build Assimilator\r\n"
         "at=01:10,Build Gateway @12\r\n");
    SupplyPacing pacing;
    pacing.enabled = pacing.readable = true;
    pacing.ahead = 1;
    // The player's supply second by second: 7 at 30 s, 9 at 50 s, then a loss
    // at 60 s drops it to 6, and it climbs back to 11 at 95 s.
    auto supplyAt = [](int second) { return second < 30 ? 5 : second < 50 ? 7 : second < 60 ? 9 : second < 95 ? 6 : 11; };
    std::vector<std::pair<int, std::string>> announced;
    for (int now = 0; now <= 120; ++now) {
        pacing.used = supplyAt(now);
        // A check that returns true has added one chat line, so the number of announcements so far
        // is the index of the new line.
        if (engine.CoachingCheck(library, now, Race::Protoss, true, kAhead, false, text, pacing))
            announced.emplace_back(now, game.ChatLine(static_cast<int>(announced.size())));
    }
    EXPECT_EQ(announced, (std::vector<std::pair<int, std::string>>{
                             {30, "Tempora: Build Pylon @8"},       // at 7, ten seconds after its time
                             {50, "Tempora: Build Gateway @10"},    // at 9
                             {55, "Tempora: Build Assimilator"},    // the clock, five seconds ahead
                             {95, "Tempora: Build Gateway @12"},    // back at 11 after the loss
                         }));
    // The delays are still counted from the planned times.
    std::unique_ptr<GameResults> recording;
    // The pylon was planned for 20 and is confirmed at 40, giving a delay of 20. Counted from its
    // announcement at 30 it would be 10. In a recording the repeat field holds this delay.
    ASSERT_TRUE(engine.Confirm(library, 40, recording, "Slow", Race::Protoss, true));
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->buildOrders.at(0).goals.at(0).repeat, 20);
}

// The next announcement would come at 205, after the last second checked.
TEST_F(CoachingEngineTest, RepeatingGoalIsAnnouncedOncePerInterval) {
    Load("[common]\r\nat=01:00+00:30,Train Probe\r\n");
    EXPECT_EQ(CheckSeconds(0, 200), (std::vector<int>{55, 85, 115, 145, 175}));
}

TEST_F(CoachingEngineTest, GoalsSharingATimeComeOnePerCheckInFileOrder) {
    Load("[b]\r\nmatchup=PvZ\r\nat=01:00,Build Pylon\r\nat=01:00,Build Gateway\r\nat=01:00,Build Forge\r\n");
    EXPECT_EQ(CheckSeconds(50, 60), (std::vector<int>{55, 56, 57}));
    EXPECT_EQ(game.ChatLine(0), "Tempora: Build Pylon");
    EXPECT_EQ(game.ChatLine(1), "Tempora: Build Gateway");
    EXPECT_EQ(game.ChatLine(2), "Tempora: Build Forge");
}

// Common goals are searched first, so "Train Probe" wins although "Build Pylon" has been due since
// second 13. The search has to stop at the first hit, because asking a goal whether it is due also
// marks it; a goal marked but not returned would be lost to the player.
TEST_F(CoachingEngineTest, CommonAndChosenGoalsDueTogetherAreEachAnnounced) {
    Load(std::string(kTwoGates) + "[common]\r\nat=00:20,Train Probe\r\n");
    // Both "Build Pylon" (00:18) and "Train Probe" (00:20) are due at second 15.
    Goal* first = CoachingEngine::FindDueGoal(File(), 15, Race::Protoss, kAhead);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "Train Probe");
    EXPECT_EQ(PlannedGoal(0).status, GoalStatus::Waiting) << "not marked without being announced";
    Goal* second = CoachingEngine::FindDueGoal(File(), 16, Race::Protoss, kAhead);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "Build Pylon");
    EXPECT_EQ(CoachingEngine::FindDueGoal(File(), 17, Race::Protoss, kAhead), nullptr);
}

// The time given to SetMatchup decides which goals count as passed: with 300 the goals at 18, 60
// and 90 are skipped, with 0 they are waiting again. That reset also undoes the skipping of the
// first call.
TEST_F(CoachingEngineTest, BuildOrderChosenLateSkipsPassedGoalsUnlessChosenAtTimeZero) {
    Load(kTwoGates);
    // F7 at 05:00 chooses at the game time: the passed goals are never announced.
    library.SetMatchup({Race::Protoss, Race::Zerg}, 300);
    EXPECT_EQ(CheckSeconds(300, 310), std::vector<int>{});
    // F6 chooses the new file's build order at time 0: they come one per check.
    library.SetMatchup({Race::Protoss, Race::Zerg}, 0);
    EXPECT_EQ(CheckSeconds(300, 310), (std::vector<int>{300, 301, 302}));
}

// A missing matchup line and a written "*" differ: the first serves any player, while "*vZ" does
// not serve a Protoss player. Each case reads a new file, since a goal found once is no longer
// waiting.
TEST_F(CoachingEngineTest, BuildOrderWithAMatchupServesOnlyItsPlayerRace) {
    struct Case { const char* matchup; Race race; bool announces; } cases[] = {
        {"", Race::Zerg, true},            // no matchup line: every game
        {"matchup=PvZ\r\n", Race::Protoss, true},
        {"matchup=PvT\r\n", Race::Protoss, true},  // the opponent is not compared
        {"matchup=PvZ\r\n", Race::Terran, false},
        {"matchup=*vZ\r\n", Race::Protoss, false},
    };
    for (const auto& c : cases) {
        auto file = std::make_unique<TrainingFile>(false, FileKind::Training);
        int line = 0;
        ASSERT_EQ(file->ReadText(std::string("[common]\r\n") + c.matchup + "at=00:10,Build Pylon\r\n", line), 0);
        EXPECT_EQ(CoachingEngine::FindDueGoal(*file, 10, c.race, kAhead) != nullptr, c.announces) << c.matchup;
    }
    // A file that is switched off announces nothing.
    Load("[common]\r\nat=00:10,Build Pylon\r\n");
    File().off = true;
    EXPECT_EQ(CoachingEngine::FindDueGoal(File(), 10, Race::Protoss, kAhead), nullptr);
}

// The sound is given as "75" in the file and played as "75.wav" from the sounds folder. "Build
// Assimilator" has no duration, so it is announced but does not join the list, and neither does
// "Train Zealot" later.
TEST_F(CoachingEngineTest, AnnouncedGoalGoesToTheChatWithItsSoundAndWaitsForF9) {
    Load(std::string(kTwoGates) + "[common]\r\nat=00:30,Build Assimilator,75\r\n");
    EXPECT_EQ(CheckSeconds(0, 60), (std::vector<int>{13, 25, 55}));
    EXPECT_EQ(game.ChatLine(0), "Tempora: Build Pylon");
    EXPECT_EQ(game.ChatLine(1), "Tempora: Build Assimilator");
    EXPECT_EQ(game.ChatLine(2), "Tempora: Build Gateway");
    // message.wav for a goal without a sound of its own, else its own file.
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{Sound("message.wav"), Sound("75.wav"), Sound("message.wav")}));

    // Only the goals with a duration wait for F9, oldest first.
    ASSERT_EQ(File().pendingGoals.size(), 2u);
    EXPECT_EQ(File().pendingGoals[0]->text, "Build Pylon");
    EXPECT_EQ(File().pendingGoals[1]->text, "Build Gateway");
    EXPECT_EQ(File().pendingGoals[1]->status, GoalStatus::Running);
    EXPECT_EQ(CheckSeconds(61, 90), std::vector<int>{85});
    EXPECT_EQ(game.ChatLine(3), "Tempora: Train Zealot");
    EXPECT_EQ(File().pendingGoals.size(), 2u);
}

TEST_F(CoachingEngineTest, NothingIsListedWithoutF9OrInAReplay) {
    Load(kTwoGates);
    struct Case { bool waitForF9, replay; } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        // Choosing the matchup at time 0 makes the pylon wait again; without this the second case
        // would find it already announced. The goal is still announced in both cases and only the
        // list stays empty.
        library.SetMatchup({Race::Protoss, Race::Zerg}, 0);
        EXPECT_TRUE(engine.CoachingCheck(library, 13, Race::Protoss, c.waitForF9, kAhead, c.replay, text));
        EXPECT_TRUE(File().pendingGoals.empty());
    }
    // Without a current file nothing happens.
    TrainingLibrary empty{messages};
    EXPECT_FALSE(engine.CoachingCheck(empty, 100, Race::Protoss, true, kAhead, false, text));
}

// "1/1" counts the build orders that fit the matchup: the file has two, but one of them is for
// TvZ.
TEST_F(CoachingEngineTest, StatusLineShowsMatchupBuildOrderAndToDoList) {
    TrainingLibrary empty{messages};
    empty.matchup = {Race::Protoss, Race::Zerg};
    EXPECT_EQ(CoachingEngine::StatusLine(empty), "PvZ (F7) <no file> (F8) ");

    Load(kTwoGates);
    EXPECT_EQ(CoachingEngine::StatusLine(library), "PvZ (F7) 1/1 two gates (F8) ");
    CheckSeconds(13, 55);
    EXPECT_EQ(CoachingEngine::StatusLine(library),
              "PvZ (F7) 1/1 two gates (F8) To do :Build Pylon, Build Gateway (F9)");

    // A list too long for the line is cut, and the line still ends with the key.
    for (int i = 0; i < 40; ++i) File().pendingGoals.push_back(&PlannedGoal(1));
    const std::string line = CoachingEngine::StatusLine(library);
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.substr(line.size() - 5), " (F9)");
    EXPECT_EQ(line.substr(0, 43), "PvZ (F7) 1/1 two gates (F8) To do :Build Py");
}

TEST_F(CoachingEngineTest, NextGoalsLineShowsTheTwoSoonestWaitingGoalsWithSupplyOrTime) {
    Load("[b]\r\nmatchup=PvZ\r\n"
         "at=00:18,Build Pylon @8\r\n"
         "at=01:00,Build Gateway\r\n"
         "at=00:50,Build Gateway @10\r\n"
         "at=01:30+00:30,Train Zealot\r\n"
         "[common]\r\nat=00:10,Check the minimap\r\n");
    // The blank after \xB7 ends the hex escape; a "B" right behind it would be read as another hex
    // digit.
    EXPECT_EQ(NextGoalsLine(library, true), "Next: Build Pylon @8 \xB7 Build Gateway @10")
        << "soonest first, whatever the order in the file; the common goals are not listed";
    EXPECT_EQ(NextGoalsLine(library, false), "Next: Build Pylon @8 00:18 \xB7 Build Gateway @10 00:50")
        << "without pacing a supply goal comes by the clock, so its time is shown";
    PlannedGoal(0).status = GoalStatus::Done;
    EXPECT_EQ(NextGoalsLine(library, true), "Next: Build Gateway @10 \xB7 Build Gateway 01:00");
    PlannedGoal(1).status = GoalStatus::Running;
    PlannedGoal(2).status = GoalStatus::Confirmed;
    // Sorting and display use nextDue and not the planned time, so 120 appears as 02:00 instead of
    // 01:30.
    PlannedGoal(3).nextDue = 120;  // a repeating goal shows when it comes next
    EXPECT_EQ(NextGoalsLine(library, true), "Next: Train Zealot 02:00");
    PlannedGoal(3).status = GoalStatus::Done;
    EXPECT_EQ(NextGoalsLine(library, true), "") << "nothing waiting";

    // Choosing the matchup again sets the goals back to waiting. Otherwise the line would be empty
    // anyway and the check of the off switch would prove nothing.
    library.SetMatchup({Race::Protoss, Race::Zerg}, 0);
    File().off = true;
    EXPECT_EQ(NextGoalsLine(library, true), "") << "a file that is off announces nothing";
    File().off = false;
    library.SetMatchup({Race::Terran, Race::Zerg}, 0);
    EXPECT_EQ(NextGoalsLine(library, true), "") << "no build order for the matchup";
    TrainingLibrary empty{messages};
    EXPECT_EQ(NextGoalsLine(empty, true), "");
}

// Two texts of 200 characters go well past 255, so the end is lost; unlike the to-do line, this
// one has no key hint to keep.
TEST_F(CoachingEngineTest, NextGoalsLineIsCutToTheToDoLinesLength) {
    Load("[b]\r\nmatchup=PvZ\r\nat=00:10," + std::string(200, 'x') + "\r\nat=00:20," + std::string(200, 'y') + "\r\n");
    const std::string line = NextGoalsLine(library, true);
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.substr(0, 8), "Next: xx");
}

// The recording does not exist until a confirmation is accepted: Confirm creates it from the
// file's [main] values and adds to it afterwards. The file name is made of the player, the date as
// yymmdd and the time as hhmm.
TEST_F(CoachingEngineTest, F9RecordsTheOldestGoalWithItsActualTimeAndDelay) {
    Load(kTwoGates);
    std::unique_ptr<GameResults> recording;
    EXPECT_FALSE(engine.Confirm(library, 10, recording, "Kerrigan", Race::Protoss, true))
        << "an empty to-do list changes nothing";
    EXPECT_EQ(recording, nullptr);

    CheckSeconds(13, 55);  // Build Pylon at 13, Build Gateway at 55
    EXPECT_FALSE(engine.Confirm(library, 56, recording, "Kerrigan", Race::Protoss, false))
        << "F9 does nothing without the wait-for-F9 option";
    EXPECT_EQ(File().pendingGoals.size(), 2u);

    ASSERT_TRUE(engine.Confirm(library, 57, recording, "Kerrigan", Race::Protoss, true));
    ASSERT_TRUE(engine.Confirm(library, 72, recording, "Kerrigan", Race::Protoss, true));
    EXPECT_TRUE(File().pendingGoals.empty());
    EXPECT_EQ(PlannedGoal(1).status, GoalStatus::Confirmed);

    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->title, "Gates");
    EXPECT_EQ(recording->author, "Coach");
    EXPECT_EQ(recording->description, "Two gates");
    EXPECT_EQ(recording->apm, 120);
    EXPECT_EQ(recording->player, "Kerrigan");
    EXPECT_EQ(recording->trfile, "gates.trn");
    EXPECT_EQ(recording->fileName, "Kerrigan-261215-1407.res");
    ASSERT_EQ(recording->buildOrders.size(), 1u);
    const BuildOrder& player = recording->buildOrders[0];
    EXPECT_EQ(player.title, "PLAYERBO");
    EXPECT_EQ(player.author, "<unknown>");
    EXPECT_EQ(player.description, "<no desc>");
    EXPECT_EQ(player.playerRace, Race::Protoss);
    ASSERT_EQ(player.goals.size(), 2u);
    // A recorded goal reuses the fields of a planned one: time is the second F9 was pressed and
    // repeat is the delay, 57 - 18 = 39 and 72 - 60 = 12. Duration is carried over.
    struct Recorded { const char* text; int time, repeat, duration; } expected[] = {
        {"Build Pylon", 57, 39, 10},     // planned 00:18
        {"Build Gateway", 72, 12, 20},  // planned 01:00
    };
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(player.goals[i].text, expected[i].text);
        EXPECT_EQ(player.goals[i].time, expected[i].time);
        EXPECT_EQ(player.goals[i].repeat, expected[i].repeat);
        EXPECT_EQ(player.goals[i].duration, expected[i].duration);
    }
}

// Choosing at 50 skips the pylon planned for 18, so the gateway is the oldest goal in the list. It
// is announced at 55 and confirmed at 57, three seconds before its time: 57 - 60 = -3.
TEST_F(CoachingEngineTest, ConfirmationAheadOfThePlannedTimeHasANegativeDelay) {
    Load(kTwoGates);
    library.SetMatchup({Race::Protoss, Race::Zerg}, 50);  // Build Pylon has passed
    EXPECT_EQ(CheckSeconds(50, 55), std::vector<int>{55});
    std::unique_ptr<GameResults> recording;
    ASSERT_TRUE(engine.Confirm(library, 57, recording, "Kerrigan", Race::Protoss, true));
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->buildOrders[0].goals.at(0).time, 57);
    EXPECT_EQ(recording->buildOrders[0].goals.at(0).repeat, -3);
}

// The file has nothing for ZvZ, but its common goal is still announced, at 20 - 5 = 15, and
// listed. Confirm takes it off the list and returns true, yet makes no recording, so a caller must
// check the pointer as well as the result.
TEST_F(CoachingEngineTest, WithoutABuildOrderInUseAConfirmationIsNotRecorded) {
    Load(std::string(kTwoGates) + "[common]\r\nat=00:20,Build Pylon[10]\r\n", {Race::Zerg, Race::Zerg});
    ASSERT_EQ(File().CurrentBuildOrderRef(), nullptr);
    CheckSeconds(15, 15);
    std::unique_ptr<GameResults> recording;
    EXPECT_TRUE(engine.Confirm(library, 30, recording, "Kerrigan", Race::Zerg, true));
    EXPECT_TRUE(File().pendingGoals.empty());
    EXPECT_EQ(recording, nullptr);
}

// Complete puts the actions per minute of the game, 143, in place of the 120 planned in the file,
// and adds the planned build order after the played one. The saved file is then read back. The
// planned order keeps its three goals, including the pylon skipped at the start, so played and
// planned can be compared.
TEST_F(CoachingEngineTest, CompletionWritesAResultsFileWithBothBuildOrders) {
    Load(kTwoGates);
    library.SetMatchup({Race::Protoss, Race::Zerg}, 50);  // Build Pylon has passed
    EXPECT_EQ(CheckSeconds(50, 55), std::vector<int>{55});
    std::unique_ptr<GameResults> recording;
    ASSERT_TRUE(engine.Confirm(library, 72, recording, "Kerrigan", Race::Protoss, true));
    ASSERT_EQ(engine.Complete(*recording, library, 143), 0);

    const fs::path written = folder.Native("results/Kerrigan-261215-1407.res");
    ASSERT_TRUE(fs::exists(written));
    GameResults back;
    ASSERT_EQ(back.Load(written.string()), 0);
    EXPECT_EQ(back.player, "Kerrigan");
    EXPECT_EQ(back.apm, 143);
    EXPECT_EQ(back.date, "15/12/2026");
    ASSERT_EQ(back.buildOrders.size(), 2u);
    EXPECT_EQ(back.buildOrders[0].title, "PLAYERBO");
    EXPECT_EQ(back.buildOrders[0].playerRace, Race::Protoss);
    EXPECT_EQ(back.buildOrders[0].opponentRace, Race::Zerg);
    ASSERT_EQ(back.buildOrders[0].goals.size(), 1u);
    EXPECT_EQ(back.buildOrders[0].goals[0].time, 72);
    EXPECT_EQ(back.buildOrders[0].goals[0].repeat, 12);
    EXPECT_EQ(back.buildOrders[1].title, "two gates");
    EXPECT_EQ(back.buildOrders[1].goals.size(), 3u);
    EXPECT_EQ(back.buildOrders[1].goals[1].time, 60);
}

// The opponent saved is the one of the matchup at the end, Protoss, though the goal was confirmed
// under PvZ. A build order with a fixed title and no goals takes the second place, so the results
// file still holds two.
TEST_F(CoachingEngineTest, GameEndingWithoutABuildOrderForTheMatchupStillKeepsTheConfirmations) {
    Load(kTwoGates);
    library.SetMatchup({Race::Protoss, Race::Zerg}, 50);  // Build Pylon has passed
    EXPECT_EQ(CheckSeconds(50, 55), std::vector<int>{55});
    std::unique_ptr<GameResults> recording;
    ASSERT_TRUE(engine.Confirm(library, 72, recording, "Kerrigan", Race::Protoss, true));
    // F7 to a matchup without a build order before the game ends.
    library.SetMatchup({Race::Protoss, Race::Protoss}, 80);
    ASSERT_EQ(File().CurrentBuildOrderRef(), nullptr);
    ASSERT_EQ(engine.Complete(*recording, library, 90), 0);

    GameResults back;
    ASSERT_EQ(back.Load(folder.Native("results/Kerrigan-261215-1407.res")), 0);
    ASSERT_EQ(back.buildOrders.size(), 2u);
    EXPECT_EQ(back.buildOrders[0].opponentRace, Race::Protoss);
    ASSERT_EQ(back.buildOrders[0].goals.size(), 1u);
    EXPECT_EQ(back.buildOrders[0].goals[0].text, "Build Gateway");
    EXPECT_EQ(back.buildOrders[1].title, CoachingEngine::kNoPlannedTitle);
    EXPECT_TRUE(back.buildOrders[1].goals.empty());
}

}  // namespace
}  // namespace tempora
