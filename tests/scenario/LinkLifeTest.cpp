/*
 * Follows the link through its life: waiting for the window, attaching to the process, taking
 * games, and letting go when the process ends or a stop is requested. Each test scripts the
 * window, process and player table by time, runs the world, and then checks the log, the hook
 * counts and the elapsed simulated time. "BW Closed" ends a pass of the link even when it never
 * attached, so counting that line counts the passes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/GameWorld.h"

using namespace tempora;

namespace {

using Lines = std::vector<std::string>;

int Count(const Lines& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace

TEST(LinkLife, WaitsForTheGameAttachesFollowsAndStartsAgainWhenItCloses) {
    GameWorld world;
    SimulatedGame& game = world.game;
    game.windowOpen = false;
    game.At(3000, [&] { game.windowOpen = true; });
    game.At(10000, [&] { game.EndProcess(); });
    world.StopAt(20000);

    // Two passes: the first attaches and follows the game until 10000, the second finds no window
    // and waits until the stop at 20000.
    EXPECT_EQ(world.Run(), 2);
    EXPECT_EQ(world.log.lines,
              (Lines{"Please start BW", "Waiting for game...", "BW Closed", "Please start BW", "BW Closed"}));
    // Only the first pass got as far as the hook, and it must take it out again. A second install
    // would mean hooking without a game window.
    EXPECT_EQ(world.hook.installs, 1);
    EXPECT_EQ(world.hook.removals, 1);
    EXPECT_FALSE(world.hook.installed);
    EXPECT_GE(world.clock.Slept(), 2000u) << "two seconds to settle after the window appeared";
    EXPECT_LE(world.clock.Elapsed(), 20000u + GameLink::kWindowPollMs) << "Exit ends the wait within 250 ms";
}

TEST(LinkLife, TheQuitMessageWhileWaitingStopsTheProgram) {
    GameWorld world;
    world.game.windowOpen = false;
    // No stop time is set here, so the quit message alone has to end the run.
    world.game.Quit(1000);
    EXPECT_EQ(world.Run(), 1);
    EXPECT_TRUE(world.run.g_bStopRequested);
    EXPECT_EQ(world.log.lines, (Lines{"Please start BW", "BW Closed"}));
    EXPECT_EQ(world.hook.installs, 0);
}

TEST(LinkLife, AProcessThatCannotBeOpenedIsRetriedAboutOnceASecond) {
    GameWorld world;
    world.game.processOpenable = false;
    world.StopAt(10000);
    world.Run();
    const int failures = Count(world.log.lines, "Can't link to BW");
    // Ten seconds at about one try a second, with one try of slack on either side. Far more
    // failures would mean a loop without its pause.
    EXPECT_GE(failures, 9);
    EXPECT_LE(failures, 11);
    EXPECT_EQ(Count(world.log.lines, "BW Closed"), failures);
    EXPECT_EQ(Count(world.log.lines, "Please start BW"), 0) << "the window is there all along";
    EXPECT_EQ(world.hook.installs, 0);
}

TEST(LinkLife, AGameAlreadyUnderWayIsNotTakenButTheNextOneIs) {
    GameWorld world;
    SimulatedGame& game = world.game;
    game.SetLocalName("Demo");
    game.SetPlayer(0, "Demo", 2);
    game.SetMultiplayer(true);
    game.RunFrames(5000);  // the link attaches in the middle of a game
    // Ends the game that was under way at the attach. As it was never taken, this must not log a
    // finish; the single start and finish counted below belong to the game from 90000 to 100000.
    game.At(60000, [&] { game.ChangeEndWatch(); });
    game.LeaveGame(61000);
    game.BeginGame(90000, {});
    game.At(100000, [&] { game.ChangeEndWatch(); });
    world.StopAt(120000);
    world.Run();
    EXPECT_EQ(Count(world.log.lines, "Game started (Multiplayer)"), 1);
    EXPECT_EQ(Count(world.log.lines, "Game finished"), 1);
    // The race byte 2 is reported as 3, since the link keeps 0 for a race it does not know.
    EXPECT_EQ(world.link.PlayerRace(), 3) << "race byte 2 is Protoss";
}

TEST(LinkLife, AnEmptyLocalNameNeverStartsAGame) {
    GameWorld world;
    SimulatedGame& game = world.game;
    game.HoldFrames(90000);
    game.BeginGame(1000, {});
    game.At(1000, [&] { game.SetLocalName(""); });
    game.At(30000, [&] { game.EndProcess(); });
    world.StopAt(31000);
    world.Run();
    EXPECT_EQ(world.log.lines, (Lines{"Waiting for game...", "BW Closed", "Please start BW", "BW Closed"}));
    // The start tick still being 0 shows that no start was recorded, not merely that its log line
    // is absent.
    EXPECT_EQ(world.link.GameStartTick(), 0u);
}

TEST(LinkLife, TheStopRequestEndsTheTicksWithinTheirTimeBounds) {
    struct Case {
        std::uint32_t stopAt;
        // Each bound adds the longest wait of the phase the request falls in to the pause after a
        // game. A stop at 500 comes before the game begins at 1000, one at 30000 in the middle of
        // it.
        std::uint32_t bound;  // what may pass after the request
    } cases[] = {
        {500, GameLink::kStartPollMs + GameLink::kAfterGameMs},      // waiting for a start
        {30000, GameLink::kTickMs + GameLink::kAfterGameMs},         // ticking, then the pause after a game
    };
    for (const Case& c : cases) {
        GameWorld world;
        world.game.HoldFrames(90000);
        world.game.BeginGame(1000, {});
        world.StopAt(c.stopAt);
        EXPECT_EQ(world.Run(), 1) << c.stopAt;
        EXPECT_LE(world.clock.Elapsed(), c.stopAt + c.bound) << c.stopAt;
        EXPECT_EQ(world.log.lines.back(), "BW Closed");
        EXPECT_FALSE(world.hook.installed);
    }
}

TEST(LinkLife, AGamePassSurvivesTheProcessEndingAtAnyMoment) {
    // The process ends while the link waits for a start, while it ticks, and
    // while it looks for the local player of a multiplayer game.
    for (std::uint32_t endAt : {400u, 5000u, 1200u}) {
        GameWorld world;
        SimulatedGame& game = world.game;
        game.HoldFrames(90000);
        game.BeginGame(1000, {});
        // At 1200 the player table never names the local player: the end comes
        // while the link looks for the player.
        if (endAt == 1200u) game.At(1000, [&] { game.SetPlayer(0, "Other", 1); });
        game.At(endAt, [&] { game.EndProcess(); });
        // Five more seconds let the link notice the end and begin a new wait for the window, which
        // the stop then cuts off.
        world.StopAt(endAt + 5000);
        world.Run();
        // The end of the process is not the end of a game: no finish may be logged, even at 5000
        // when a game was being followed.
        EXPECT_EQ(Count(world.log.lines, "Game finished"), 0) << endAt;
        // One line from the pass that lost its process, one from the wait that the stop ended.
        EXPECT_EQ(Count(world.log.lines, "BW Closed"), 2) << endAt;
        EXPECT_LE(world.clock.Elapsed(), endAt + 5000 + GameLink::kWindowPollMs) << endAt;
    }
}
