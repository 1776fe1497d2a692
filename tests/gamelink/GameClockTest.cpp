#include <gtest/gtest.h>

#include <functional>

#include "gamelink/GameClock.h"
#include "gamelink/GameMemory.h"

using namespace tempora;

namespace {
constexpr std::uint32_t kKey = 1000000;  // the tick count of the start key
}

// Each case: what the player does to the clock, and its time at a moment after the key.
TEST(GameClock, CountsTheGamesFramesFromTheKeyThroughPausesAndNudges) {
    struct Case {
        const char* name;
        std::uint32_t aheadMs;
        std::function<void(GameClock&)> play;
        std::uint32_t atMs;        // after the key
        std::uint32_t countedMs;   // real milliseconds the clock counts
    } cases[] = {
        {"just started", 0, [](GameClock&) {}, 0, 0},
        {"a minute", 0, [](GameClock&) {}, 60000, 60000},
        {"started by the usual delay", 1600, [](GameClock&) {}, 60000, 61600},
        {"paused 10 s from 20 s",
         0, [](GameClock& c) { c.TogglePause(kKey + 20000); c.TogglePause(kKey + 30000); }, 60000, 50000},
        {"still paused",
         0, [](GameClock& c) { c.TogglePause(kKey + 20000); }, 60000, 20000},
        {"one second later twice, one earlier",
         0, [](GameClock& c) { c.Nudge(+1); c.Nudge(+1); c.Nudge(-1); }, 60000, 61000},
        {"never before the game's start",
         0, [](GameClock& c) { c.Nudge(-1); c.Nudge(-1); }, 1500, 0},
        {"stopped at 90 s", 0, [](GameClock& c) { c.Stop(kKey + 90000); }, 200000, 90000},
        {"stopped while paused",
         0, [](GameClock& c) { c.TogglePause(kKey + 10000); c.Stop(kKey + 15000); }, 200000, 10000},
    };
    for (const Case& c : cases) {
        GameClock clock;
        clock.Start(kKey, c.aheadMs);
        c.play(clock);
        EXPECT_EQ(clock.CountedMs(kKey + c.atMs), c.countedMs) << c.name;
        // 42 ms a frame at Fastest, turned into game time as the live link does.
        EXPECT_EQ(clock.Frames(kKey + c.atMs), c.countedMs / 42) << c.name;
        EXPECT_EQ(clock.GameTimeMs(kKey + c.atMs), GameTimeFromFrames(c.countedMs / 42)) << c.name;
    }
}

// A clock key counts from its event's stamp when that is believable.
TEST(GameClock, TakesAKeysOwnStampOverItsHandling) {
    struct Case {
        const char* name;
        std::uint32_t pressedAt, handledAt, tick;
    } cases[] = {
        {"handled at once", kKey, kKey, kKey},
        {"handled 0.9 s late", kKey, kKey + 900, kKey},
        {"handled 10 s late", kKey, kKey + 10000, kKey},
        {"no stamp", 0, kKey + 900, kKey + 900},
        {"a stamp after the handling", kKey + 50, kKey, kKey},
        {"a stamp a minute old: another count's", kKey, kKey + 60000, kKey + 60000},
        {"across the wrap of the tick count", 0xFFFFFF00u, 0x100u, 0xFFFFFF00u},
    };
    for (const Case& c : cases) EXPECT_EQ(GameClock::KeyTick(c.pressedAt, c.handledAt), c.tick) << c.name;
}

TEST(GameClock, SpeaksTheTimeOfAPlanAndOfAReplay) {
    GameClock clock;
    clock.Start(0xFFFFF000u, 0);  // the tick count wraps during the game
    // Seven minutes of the game are 10,000 frames at 42 ms: the replay's length.
    EXPECT_EQ(clock.Frames(0xFFFFF000u + 420000u), 10000u);
    EXPECT_EQ(clock.GameTimeMs(0xFFFFF000u + 420000u), 416666u);
    EXPECT_FALSE(clock.WasPaused());
    clock.TogglePause(5);
    EXPECT_TRUE(clock.Paused());
    EXPECT_TRUE(clock.WasPaused());
}
