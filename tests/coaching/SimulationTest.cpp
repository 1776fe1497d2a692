/*
 * Runs a Simulation without a dialog or a real timer: the tests call Start, Tick, Scroll, OnKey
 * and ChooseRaces themselves and compare the lines, labels and times that come back. A Rehearsal
 * holds the training files and stored races a Simulation is built on, so it is filled first and
 * has to outlive it. Which goals still come depends on what earlier ticks and choices did, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "coaching/CoachingEngine.h"
#include "coaching/Simulation.h"
#include "coaching/TrainingLibrary.h"
#include "fakes/KeyCodes.h"
#include "fakes/LibraryFiles.h"
#include "fakes/MessageSinks.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

// PvZ has two build orders and PvT one, so a switch shows in the labels 1/2, 2/2 and 1/1. Train
// Probe repeats each minute from 01:30: announced 5 seconds ahead, it comes at 01:25, 02:25 and
// 03:25.
const char* kProtoss =
    "[main]\r\ntitle=Gateways\r\n"
    "[PvZ]\r\nmatchup=PvZ\r\nat=01:00,Build Gateway[51]\r\nat=01:30+01:00,Train Probe\r\n"
    "[PvZ late]\r\nmatchup=PvZ\r\nat=02:00,Build Forge\r\n"
    "[PvT]\r\nmatchup=PvT\r\nat=00:40,Build Assimilator\r\n";

constexpr int kNotStored = INT_MIN;  // no race was ever chosen

// The library of a folder, with a simulation open on its first file.
struct Rehearsal {
    // Races count 0 Zerg, 1 Terran, 2 Protoss, so the default is PvZ. They are stored here because
    // a Simulation reads them when it is constructed.
    explicit Rehearsal(std::vector<const char*> texts, int race = 2, int opponent = 0) {
        for (const char* text : texts) EXPECT_EQ(AddTrainingFile(library, text), 0) << text;
        if (race != kNotStored) profile.WriteInt("SIMULATION", "RACE", race);
        if (opponent != kNotStored) profile.WriteInt("SIMULATION", "OPPRACE", opponent);
    }

    // The lines of `ticks` ticks of the timer.
    std::vector<std::string> Run(Simulation& simulation, int ticks) {
        std::vector<std::string> lines;
        for (int i = 0; i < ticks; ++i) {
            for (const auto& found : simulation.Tick()) lines.push_back(found.line);
        }
        return lines;
    }

    RecordingMessages messages;
    TrainingLibrary library{messages};
    MemoryProfile profile;
};

constexpr int kAhead = 5;  // seconds a goal is announced before its time

// The ticks end at 16, 32, 48 and 64 seconds, and the goal planned for 60 is due at 55, within the
// fourth. Its line says 00:55 and not 01:04: a tick has to account for the seconds it passes, not
// only for its end.
TEST(Simulation, AtSixteenTimesTheGoalAtOneMinuteComesAtTheFourthTick) {
    Rehearsal rehearsal({kProtoss});
    Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);
    EXPECT_EQ(simulation.FileText(), "Gateways (f0.trn)");
    EXPECT_EQ(simulation.BuildOrderText(), "1/2 PvZ");
    ASSERT_TRUE(simulation.SetSpeed(16));
    EXPECT_FALSE(simulation.SetSpeed(3));
    EXPECT_EQ(simulation.Speed(), 16);
    simulation.Start();

    for (int tick = 1; tick <= 3; ++tick) EXPECT_TRUE(simulation.Tick().empty()) << "tick " << tick;
    auto fourth = simulation.Tick();
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_EQ(fourth[0].line, "00:55  Build Gateway  (51 s)");
    EXPECT_EQ(fourth[0].goal->text, "Build Gateway");
    EXPECT_EQ(simulation.Time(), 64);
}

TEST(Simulation, StartingAgainKeepsAnnouncedGoalsUntilARaceIsChosen) {
    Rehearsal rehearsal({kProtoss});
    Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);
    simulation.SetSpeed(16);
    simulation.Start();
    EXPECT_EQ(rehearsal.Run(simulation, 10),
              (std::vector<std::string>{"00:55  Build Gateway  (51 s)", "01:25  Train Probe", "02:25  Train Probe"}));

    simulation.Stop();
    EXPECT_FALSE(simulation.Running());
    EXPECT_EQ(simulation.Time(), 160) << "stopping keeps the time";
    simulation.Start();
    EXPECT_EQ(simulation.Time(), 0);
    // Fifteen ticks are 240 seconds. Start sets the clock back but leaves the goals as they were:
    // Build Gateway is done, and Train Probe stands at its third time, 03:30. Its fourth would be
    // announced at 265, after the last tick.
    EXPECT_EQ(rehearsal.Run(simulation, 15), (std::vector<std::string>{"03:25  Train Probe"}))
        << "only the repeating goal comes again";

    // While the clock stands, a race button re-arms every goal: the next
    // start begins at 00:00.
    simulation.Stop();
    // These are the races already in use: choosing them re-arms the goals even though the matchup
    // stays the same.
    simulation.ChooseRaces(2, 0);
    EXPECT_EQ(rehearsal.profile.GetInt("SIMULATION", "RACE", -9), 2);
    EXPECT_EQ(rehearsal.profile.GetInt("SIMULATION", "OPPRACE", -9), 0);
    simulation.Start();
    EXPECT_EQ(rehearsal.Run(simulation, 4).front(), "00:55  Build Gateway  (51 s)") << "re-armed";

    // Chosen while the clock runs, the goals planned before its time are passed over.
    simulation.ChooseRaces(2, 1);
    EXPECT_EQ(rehearsal.profile.GetInt("SIMULATION", "OPPRACE", -9), 1);
    EXPECT_EQ(simulation.BuildOrderText(), "1/1 PvT");
    EXPECT_TRUE(rehearsal.Run(simulation, 10).empty()) << "the 00:40 goal lies before 01:04";
}

// OnKey tells whether the key changed anything, and each step goes on from the state the last one
// left. F7 picks the build order anew, so the label starts at 1/1 instead of keeping the second
// place F8 had reached.
TEST(Simulation, KeysSwitchFileMatchupAndBuildOrderAsInAGame) {
    Rehearsal rehearsal({kProtoss, "[main]\r\ntitle=Second\r\n[PvZ]\r\nmatchup=PvZ\r\nat=00:10,Go\r\n"});
    Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);

    EXPECT_TRUE(simulation.OnKey(kF8));
    EXPECT_EQ(simulation.BuildOrderText(), "2/2 PvZ late");
    EXPECT_TRUE(simulation.OnKey(kF7));
    EXPECT_EQ(simulation.OpponentIndex(), 1) << "the opponent's buttons follow F7";
    EXPECT_EQ(simulation.PlayerIndex(), 2);
    EXPECT_EQ(simulation.BuildOrderText(), "1/1 PvT");
    EXPECT_FALSE(simulation.OnKey(kF8)) << "no other build order for PvT";
    EXPECT_TRUE(simulation.OnKey(kF6));
    EXPECT_EQ(simulation.FileText(), "Second (f1.trn)");
    EXPECT_FALSE(simulation.OnKey(0x41)) << "other keys are the dialog's";

    // With no player race F7 cannot turn the opponent: nothing changes.
    simulation.ChooseRaces(Simulation::kNoRace, 0);
    EXPECT_EQ(simulation.PlayerIndex(), Simulation::kNoRace);
    EXPECT_EQ(rehearsal.profile.GetInt("SIMULATION", "RACE", -9), Simulation::kNoRace);
    EXPECT_FALSE(simulation.OnKey(kF7));
    EXPECT_EQ(simulation.OpponentIndex(), 0);
}

// The two races are checked separately: 7 falls back to kNoRace while the valid opponent stored
// beside it is kept.
TEST(Simulation, OpensOnTheStoredRacesAndCopesWithAnEmptyLibrary) {
    Rehearsal rehearsal({kProtoss}, 7, 1);  // a stored value that names no race
    Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);
    EXPECT_EQ(simulation.PlayerIndex(), Simulation::kNoRace);
    EXPECT_EQ(simulation.OpponentIndex(), 1);
    EXPECT_EQ(simulation.BuildOrderText(), "<no BO for match up>");

    Rehearsal empty({});
    Simulation nothing(empty.library, 0, empty.profile);
    EXPECT_EQ(nothing.FileText(), "");
    EXPECT_EQ(nothing.BuildOrderText(), "<no file>");
    nothing.SetSpeed(16);
    nothing.Start();
    // 300 ticks of 16 seconds make 4800; Time keeps them all while ScrollPosition stops at
    // kScrollEnd.
    EXPECT_TRUE(empty.Run(nothing, 300).empty());
    EXPECT_EQ(nothing.Time(), 4800) << "the clock runs on past the scroll bar's end";
    EXPECT_EQ(nothing.ScrollPosition(), Simulation::kScrollEnd);
}

// Without races chosen before, the dialog opens on the matchup of the file's
// first build order rather than on Zerg against Zerg it may have none for.
TEST(Simulation, WithoutStoredRacesOpensOnTheFirstBuildOrdersMatchup) {
    const char* terran = "[TvP]\r\nmatchup=TvP\r\nat=00:20,Build Barracks\r\n";
    const char* anyRace = "[Any]\r\nat=00:20,Scout\r\n";
    const char* none = "[main]\r\ntitle=Empty\r\n";
    // The file's first matchup is used only when neither race is stored. With race 1 stored and no
    // opponent, the opponent becomes 0 and the file's PvZ is not consulted. A build order without
    // a matchup gives kNoRace on both sides; a file without build orders gives 0 and 0.
    struct Case {
        const char* text;
        int race, opponent;  // as stored, or kNotStored
        int player, against;
        const char* buildOrder;
    } cases[] = {
        {kProtoss, kNotStored, kNotStored, 2, 0, "1/2 PvZ"},
        {terran, kNotStored, kNotStored, 1, 2, "1/1 TvP"},
        {anyRace, kNotStored, kNotStored, Simulation::kNoRace, Simulation::kNoRace, "1/1 Any"},
        {none, kNotStored, kNotStored, 0, 0, "<no BO for match up>"},
        {kProtoss, 0, 0, 0, 0, "<no BO for match up>"},                  // the races chosen last win
        {kProtoss, 1, kNotStored, 1, 0, "<no BO for match up>"},
        {kProtoss, Simulation::kNoRace, 2, Simulation::kNoRace, 2, "<no BO for match up>"},
    };
    for (const Case& c : cases) {
        Rehearsal rehearsal({c.text}, c.race, c.opponent);
        Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);
        EXPECT_EQ(simulation.PlayerIndex(), c.player) << c.text << " " << c.race;
        EXPECT_EQ(simulation.OpponentIndex(), c.against) << c.text << " " << c.race;
        EXPECT_EQ(simulation.BuildOrderText(), c.buildOrder) << c.text << " " << c.race;
    }
}

TEST(Simulation, TheScrollBarMovesTheTimeWithinItsRange) {
    using Move = Simulation::ScrollMove;
    // A line is 1 second and a page 15, cut off at 0 and 3600, and `moved` is false when the time
    // stays the same. Moves count from where the bar stands: with the clock at 4000 it stands at
    // 3600, so one line back gives 3599, while ToEnd finds it there already and leaves 4000.
    struct Case {
        int from;
        Move move;
        int dragged;
        bool moved;
        int to;
    } cases[] = {
        {100, Move::LineBack, 0, true, 99},   {100, Move::LineOn, 0, true, 101},
        {100, Move::PageBack, 0, true, 85},   {100, Move::PageOn, 0, true, 115},
        {100, Move::Drag, 300, true, 300},    {100, Move::ToStart, 0, true, 0},
        {100, Move::ToEnd, 0, true, 3600},    {100, Move::Release, 0, false, 100},
        {5, Move::PageBack, 0, true, 0},      {0, Move::LineBack, 0, false, 0},
        {3590, Move::PageOn, 0, true, 3600},  {100, Move::Drag, 100, false, 100},
        {4000, Move::LineBack, 0, true, 3599},  // past the end, the bar stands at its end
        {4000, Move::ToEnd, 0, false, 4000},
    };
    for (const Case& c : cases) {
        Rehearsal rehearsal({});
        Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);
        // To reach 100, six ticks of 16 give 96 and four single seconds the rest; the library is
        // empty, so no goal comes on the way.
        simulation.SetSpeed(16);
        simulation.Start();
        // The clock is brought to `from` by ticks of 16 and single seconds.
        while (simulation.Time() + 16 <= c.from) simulation.Tick();
        simulation.SetSpeed(1);
        while (simulation.Time() < c.from) simulation.Tick();
        EXPECT_EQ(simulation.Scroll(c.move, c.dragged), c.moved) << c.from << " " << static_cast<int>(c.move);
        EXPECT_EQ(simulation.Time(), c.to) << c.from << " " << static_cast<int>(c.move);
    }
}

TEST(Simulation, GoalsPassedByMovingForwardFallDueOnePerSecond) {
    Rehearsal rehearsal({kProtoss});
    Simulation simulation(rehearsal.library, kAhead, rehearsal.profile);
    // The clock opens at one second a tick. Scrolling to 300 marks nothing done, unlike choosing
    // races while it runs, so both passed goals are still due. The third tick is silent because
    // Train Probe now waits for 05:30.
    simulation.Start();
    ASSERT_TRUE(simulation.Scroll(Simulation::ScrollMove::Drag, 300));
    EXPECT_EQ(rehearsal.Run(simulation, 3),
              (std::vector<std::string>{"05:01  Build Gateway  (51 s)", "05:02  Train Probe"}))
        << "a repeating goal falls due once, then waits for its next time after the clock";
}

}  // namespace
}  // namespace tempora
