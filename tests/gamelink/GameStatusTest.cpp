/*
 * Drives GameStatus against a simulated game whose memory the tests set by hand. Reset takes the
 * current frame as reference, DetectStart waits for a restarted frame counter and a local name,
 * and DetectEnd then watches whatever the kind of game calls for. The tests move the frame between
 * Reset and DetectStart, because the reset frame itself does not count as a restart.
 */
#include <gtest/gtest.h>

#include "fakes/SimulatedGame.h"
#include "gamelink/GameStatus.h"

using namespace tempora;

namespace {

// Members are built in the order they are declared, and each leans on one above it: the game on
// the clock, the process on the game, the memory on the process. Moving one up would hand out a
// reference to an object that does not exist yet.
struct GameStatusDetection : ::testing::Test {
    VirtualClock clock;
    SimulatedGame game{clock};
    std::unique_ptr<GameProcess> process = game.Open();
    GameMemory memory{*process};
    SimulatedDesktop desktop{game};
    GameStatus status;
};

}  // namespace

TEST_F(GameStatusDetection, AGameStartsOnlyWithANameAndAClockRestartBelow150) {
    game.HoldFrames(5000);  // a game already under way when the link attaches
    game.SetLocalName("Demo");
    status.Reset(memory);
    EXPECT_FALSE(status.DetectStart(memory));
    game.HoldFrames(150);
    EXPECT_FALSE(status.DetectStart(memory)) << "150 is not below 150";

    // The restart and the name may come in separate polls. Frame 3 sets clockRestarted while the
    // name is still empty, so the name alone completes the start later, with the counter still at
    // 3.
    game.SetLocalName("");
    status.Reset(memory);
    game.HoldFrames(3);
    EXPECT_FALSE(status.DetectStart(memory)) << "in the menus the name is empty";
    EXPECT_TRUE(status.clockRestarted);
    game.SetLocalName("Demo");
    EXPECT_TRUE(status.DetectStart(memory));
    EXPECT_EQ(status.PlayerName(), "Demo");
    EXPECT_EQ(status.lastFrame, 3u);

    status.Reset(memory);
    EXPECT_FALSE(status.nameSeen);
    EXPECT_FALSE(status.DetectStart(memory)) << "the same frame as at the reset is no restart";
}

TEST_F(GameStatusDetection, TheKindDecidesTheStartTextsAndHowTheGameEnds) {
    struct Case {
        bool tenb;
        std::uint8_t replayFlag;
        const char* log;
        const char* message;
    } cases[] = {
        {false, 0, "Game started (Single Player)", "Game started (Press F11 when game is over)"},
        {true, 0, "Game started (Multiplayer)", "Game started"},
        {true, 1, "Replay started", "Replay started"},
        {false, 1, "Replay started", "Replay started"},
    };
    for (const Case& c : cases) {
        GameStatus fresh;
        game.SetLocalName("Demo");
        game.SetMultiplayer(c.tenb);
        game.SetReplayFlag(c.replayFlag);
        game.HoldFrames(1);
        // The counter goes from 1 to 2 here, so a restart does not require it to fall: a frame
        // below 150 that differs from the one at the reset is enough.
        fresh.Reset(memory);
        game.HoldFrames(2);
        ASSERT_TRUE(fresh.DetectStart(memory)) << c.log;
        EXPECT_STREQ(StartLogText(fresh.Kind()), c.log);
        EXPECT_STREQ(StartMessageText(fresh.Kind()), c.message);

        // The 500 is a marker: a detected end writes 0 over the minerals, so the amount left shows
        // whether DetectEnd acted.
        game.SetMinerals(500);
        EXPECT_FALSE(fresh.DetectEnd(memory, desktop)) << c.log;
        game.ChangeEndWatch();
        const bool endsByWatch = c.tenb || c.replayFlag;
        EXPECT_EQ(fresh.DetectEnd(memory, desktop), endsByWatch) << c.log;
        EXPECT_EQ(game.Minerals(), endsByWatch ? 0 : 500) << c.log;
        if (!endsByWatch) {
            game.f11Down = true;
            EXPECT_TRUE(fresh.DetectEnd(memory, desktop)) << "F11 ends a single-player game";
            EXPECT_EQ(game.Minerals(), 0);
            // All cases share one simulated game, so the key is released before the next case uses
            // it.
            game.f11Down = false;
        }
        EXPECT_FALSE(fresh.nameSeen) << "an end resets the status";
    }
}

TEST_F(GameStatusDetection, AReplayEndsWhenItsFlagLeavesOne) {
    game.SetLocalName("Demo");
    game.SetReplayFlag(1);
    game.HoldFrames(0);
    status.Reset(memory);
    game.HoldFrames(10);
    ASSERT_TRUE(status.DetectStart(memory));
    EXPECT_FALSE(status.DetectEnd(memory, desktop));
    // Moving to 2 rather than 0 shows that a flag which is merely not zero does not keep the
    // replay going. The end watch is left alone, so the flag by itself ends it.
    game.SetReplayFlag(2);
    EXPECT_TRUE(status.DetectEnd(memory, desktop));
    EXPECT_TRUE(status.replay) << "the kind stays until the next start";
}
