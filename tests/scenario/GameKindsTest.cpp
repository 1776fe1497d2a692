/*
 * Plays whole games in a simulated world and checks what the link logs, draws and writes back for
 * each kind of start and end. A test first schedules events at absolute times in milliseconds and
 * sets a stop time. Only then does it call world.Run(), which plays the schedule through. The
 * checks after it read the finished log by index, so they depend on the exact order of the lines:
 * the wait, the start text, then the finish or the closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "fakes/GameWorld.h"

using namespace tempora;

namespace {

using Lines = std::vector<std::string>;

int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// A game of each kind begins at 1 s (on a poll of the link) and is ended the
// way its kind ends; a single-player game does not watch the end watch.
enum class Ending { F11, EndWatch, ReplayFlag };

}  // namespace

TEST(GameKinds, EachKindStartsWithItsTextsAndEndsItsOwnWay) {
    struct Case {
        bool multiplayer;
        std::uint8_t replayFlag;
        Ending ending;
        const char* logText;
        const char* messageText;
    } cases[] = {
        {false, 0, Ending::F11, "Game started (Single Player)", "Game started (Press F11 when game is over)"},
        {true, 0, Ending::EndWatch, "Game started (Multiplayer)", "Game started"},
        {false, 1, Ending::ReplayFlag, "Replay started", "Replay started"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so that log lines, drawn texts and the clock start from
        // nothing.
        GameWorld world;
        SimulatedGame& game = world.game;
        game.HoldFrames(90000);
        SimulatedGame::GameSetup setup;
        setup.multiplayer = c.multiplayer;
        setup.replayFlag = c.replayFlag;
        game.BeginGame(1000, setup);
        // Any value but 0 would do: it makes the 0 read after the run proof of a write at the end.
        game.At(1000, [&] { game.SetMinerals(700); });
        // The F11 case gets its end watch change at 20000 but its F11 only at 31000. If the watch
        // ended a single-player game too, "Game finished" would carry 20000 and the check of
        // times[2] would fail.
        const std::uint32_t endAt = c.ending == Ending::EndWatch ? 20000 : 31000;
        if (c.ending == Ending::F11) game.At(20000, [&] { game.ChangeEndWatch(); });
        if (c.ending == Ending::F11) game.PressF11(endAt);
        if (c.ending == Ending::EndWatch) game.At(endAt, [&] { game.ChangeEndWatch(); });
        if (c.ending == Ending::ReplayFlag) game.At(endAt, [&] { game.SetReplayFlag(0); });
        const bool replay = c.replayFlag != 0;
        // Starts as the opposite of the expected value, so a probe that never ran also fails the
        // last check of the loop.
        bool coachingOff = !replay;
        // Read one second before the end, at 19000 or 30000, because the state is wanted while the
        // game is still on.
        world.Probe(endAt - 1000, [&] { coachingOff = world.link.CoachingOff(); });
        world.StopAt(40000);
        world.Run();

        // The whole log is compared: after the finish the link waits for another game, and the
        // stop at 40000 closes it. No APM summary may slip in, as no actions were made.
        EXPECT_EQ(world.log.lines, (Lines{"Waiting for game...", c.logText, "Game finished", "Waiting for game...",
                                          "BW Closed"}))
            << c.logText;
        EXPECT_EQ(world.log.times[2], endAt) << "the end is seen at the first tick after it (ticks fall on it here)";
        EXPECT_EQ(game.Minerals(), 0) << "the end writes the minerals with 0";
        const int width = world.desktop.MeasureWidth(c.messageText);
        // TextsAt gives one entry for each drawing, so the start message must be drawn exactly
        // eight times, in an area 20 wider than its text.
        EXPECT_EQ(world.desktop.TextsAt(Rect{0, 0, width + 20, 13}), Lines(8, c.messageText)) << c.logText;

        // Timer and APM line must be missing in a replay and present in the other two kinds, hence
        // the comparison with the flag instead of two branches.
        EXPECT_EQ(world.desktop.TextsAt(InGameText::kTimerArea).empty(), replay) << c.logText;
        EXPECT_EQ(world.desktop.TextsAt(InGameText::kApmArea).empty(), replay) << c.logText;
        EXPECT_TRUE(world.AllProbesRan()) << c.logText;
        EXPECT_EQ(coachingOff, replay) << "during the game, " << c.logText;
    }
}

TEST(GameKinds, ASinglePlayerGameLeftWithoutF11LastsUntilTheProcessEnds) {
    GameWorld world;
    world.game.HoldFrames(90000);
    SimulatedGame::GameSetup setup;
    setup.multiplayer = false;
    world.game.BeginGame(1000, setup);
    // The player leaves at 60 s and nine minutes pass before the process ends. The log must go
    // from the start text straight to "BW Closed", with no finish in between.
    world.game.LeaveGame(60000);
    world.game.At(600000, [&] { world.game.EndProcess(); });
    world.StopAt(601000);
    world.Run();
    EXPECT_EQ(Count(world.log.lines, "Game finished"), 0);
    EXPECT_EQ(world.log.lines[1], "Game started (Single Player)");
    EXPECT_EQ(world.log.lines[2], "BW Closed");
}

TEST(GameKinds, TheApmSummaryFollowsTheGameWhenTheAverageIsAboveTen) {
    // 300 letters between second 80 and second 137 of a game that ends at
    // second 140: 300 actions a minute before the correction, 276 after it.
    GameWorld world;
    SimulatedGame& game = world.game;
    game.HoldFrames(90000);
    game.BeginGame(1000, {});
    // The last letter falls at 81000 + 190 x 299 = 137810 ms, which is second 136.8 of the game.
    // All 300 thus lie in the 60 seconds from second 80 to the end at second 140, and 300 x 0.92
    // gives the 276 expected below.
    for (int i = 0; i < 300; ++i) game.Key(1000 + 80000 + 190 * static_cast<std::uint32_t>(i), 'A' + i % 26);
    game.At(1000 + 140000, [&] { game.ChangeEndWatch(); });
    world.StopAt(1000 + 141000);
    world.Run();

    // An assertion that stops the test, since the lines below index up to 4 and a shorter log
    // would be read past its end.
    ASSERT_GE(world.log.lines.size(), 5u);
    EXPECT_EQ(world.log.lines[2], "Game finished");
    EXPECT_EQ(world.log.lines[3], "APM = 276 (300 actions)");
    // The peak must fall in minute 1 or 2, because the keys run from 00:01:20 to 00:02:16. The
    // exact second and the height of the peak are left open.
    EXPECT_TRUE(std::regex_match(world.log.lines[4], std::regex(R"(Highest APM = \d{3} at 00:0[12]:\d\d:)")))
        << world.log.lines[4];

    // The line drawn on the game: "---" before second 80, the average after.
    const Lines apmLines = world.desktop.TextsAt(InGameText::kApmArea);
    EXPECT_EQ(apmLines.front(), "APM = --- (000) ");
    // Only the tens are fixed: the last text on the game may show a slightly different average
    // than the summary's 276.
    EXPECT_TRUE(std::regex_match(apmLines.back(), std::regex(R"(APM = 27\d \(\d{3}\) )"))) << apmLines.back();
}

TEST(GameKinds, NoSummaryForAQuietGameOrAReplay) {
    for (std::uint8_t replayFlag : {std::uint8_t{0}, std::uint8_t{1}}) {
        GameWorld world;
        SimulatedGame& game = world.game;
        game.HoldFrames(90000);
        SimulatedGame::GameSetup setup;
        setup.replayFlag = replayFlag;
        game.BeginGame(1000, setup);
        // A replay watched with busy hands; the quiet game gets 5 actions only.
        const int actions = replayFlag ? 600 : 5;
        for (int i = 0; i < actions; ++i) game.Key(81000 + 100 * static_cast<std::uint32_t>(i), 'Q');
        game.At(200000, [&] { game.ChangeEndWatch(); });
        world.StopAt(202000);
        world.Run();
        EXPECT_EQ(world.log.lines[2], "Game finished");
        // A summary would stand right after the finish, so finding the next wait at this index
        // proves there is none.
        EXPECT_EQ(world.log.lines[3], "Waiting for game...") << "no summary lines";
    }
}

TEST(GameKinds, AStartForcedByHandDrawsWhicheverWindowIsInFront) {
    GameWorld world;
    SimulatedGame& game = world.game;
    game.HoldFrames(90000);
    game.inFront = false;
    // BeginGame is not called in this test: the forced start alone has to produce the game, and it
    // is logged as a single-player one.
    game.Post(5000, [&] { world.link.ForceGameStart(); });
    game.At(5000, [&] { game.RunFrames(0); });
    game.PressF11(65000);
    world.StopAt(70000);
    world.Run();
    EXPECT_EQ(world.log.lines[1], "Game started (Single Player)");
    EXPECT_EQ(world.log.lines[2], "Game finished");
    EXPECT_EQ(world.link.PlayerRace(), 1) << "a forced start takes the player as Zerg";
    const std::vector<std::string> timer = world.desktop.TextsAt(InGameText::kTimerArea);
    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(timer.empty()) << "drawn although another window is in front";
    // The game lasts from 5000 to 65000, which is 60 seconds, and the last time drawn is one
    // second short of that.
    EXPECT_EQ(timer.back(), "00:00:59");
}

TEST(GameKinds, AMultiplayerGameWhosePlayerIsNeverFoundGoesOnAfterTenSeconds) {
    GameWorld world;
    SimulatedGame& game = world.game;
    game.HoldFrames(90000);
    game.BeginGame(1000, {});
    // Puts another name in slot 0 at the moment the game begins, so the search for the local
    // player finds no match.
    game.At(1000, [&] { game.SetPlayer(0, "Someone", 1); });
    game.At(61000, [&] { game.ChangeEndWatch(); });
    world.StopAt(62000);
    world.Run();
    EXPECT_EQ(world.log.lines[1], "Game started (Multiplayer)");
    EXPECT_EQ(world.log.lines[2], "Game finished");
    EXPECT_EQ(world.link.PlayerRace(), 0) << "the race stays unknown";
    const std::vector<SimulatedDesktop::Drawn>& drawn = world.desktop.drawn;
    // Looks for the first drawing whose left and top edges are those of the timer; its width and
    // height are not compared.
    const auto firstTimer = std::find_if(drawn.begin(), drawn.end(), [](const SimulatedDesktop::Drawn& d) {
        return d.area.left == InGameText::kTimerArea.left && d.area.top == InGameText::kTimerArea.top;
    });
    ASSERT_NE(firstTimer, drawn.end());
    // The timer first appears after the start at 1000, all the fruitless lookups and one further
    // tick. An earlier time would mean the link gave up too soon, a later one that it went on
    // waiting.
    EXPECT_EQ(firstTimer->atMs, 1000u + GameLink::kPlayerLookups * GameLink::kPlayerLookupMs + GameLink::kTickMs);
}
