#include <gtest/gtest.h>

#include "replay/PlayerActivity.h"

namespace tempora::replay {
namespace {

Command At(uint32_t frame, uint8_t player, uint8_t type) { return Command{frame, player, type, {}}; }

// Two minutes at Fastest (2 * 60000 / 42 frames): player 0 plays them all,
// player 1 leaves after one minute, player 2 only watches and chats.
Replay TwoMinutes() {
    Replay replay;
    replay.header.speed = 6;
    replay.header.frames = 2857;
    for (uint32_t frame = 0; frame < 2857; frame += 24) replay.commands.push_back(At(frame, 0, 0x14));
    for (uint32_t frame = 0; frame < 1428; frame += 12) replay.commands.push_back(At(frame, 1, 0x09));
    replay.commands.push_back(At(1429, 1, 0x57));  // leaves
    replay.commands.push_back(At(100, 2, 0x5C));
    replay.commands.push_back(At(100, 2, 0x05));
    replay.commands.push_back(At(200, 2, 0x37));
    return replay;
}

TEST(PlayerActivityTest, CommandsPerMinuteCountTheTimeThePlayerPlayed) {
    const Replay replay = TwoMinutes();
    const PlayerActivity all = ActivityOf(replay, 0);
    EXPECT_EQ(all.commands, 120);
    EXPECT_EQ(all.playedFrames, 2857u);
    EXPECT_EQ(all.perMinute, 60);
    const PlayerActivity left = ActivityOf(replay, 1);
    EXPECT_EQ(left.commands, 119);
    EXPECT_EQ(left.playedFrames, 1429u);
    EXPECT_EQ(left.perMinute, 119);
    // Chat, keep-alives and syncs are not the player's commands: an observer.
    const PlayerActivity observer = ActivityOf(replay, 2);
    EXPECT_EQ(observer.commands, 0);
    EXPECT_EQ(observer.perMinute, 0);
    // Nobody in a replay of no frames.
    Replay empty;
    empty.commands.push_back(At(0, 0, 0x14));
    EXPECT_EQ(ActivityOf(empty, 0).perMinute, 0);
}

TEST(PlayerActivityTest, GameTimesAndStartTimes) {
    EXPECT_EQ(GameTime(45149, 6), "31:36");
    EXPECT_EQ(GameTime(0, 6), "00:00");
    EXPECT_EQ(GameTime(1000, 0), "02:47");  // Slowest: 167 ms a frame
    EXPECT_EQ(GameTime(0xFFFFFFFF, 6), "3006477:06");  // no overflow
    EXPECT_EQ(UtcTime(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(UtcTime(951782400), "2000-02-29T00:00:00Z");
    EXPECT_EQ(UtcTime(1700000000), "2023-11-14T22:13:20Z");
    EXPECT_EQ(UtcTime(0xFFFFFFFF), "2106-02-07T06:28:15Z");
    EXPECT_EQ(FormName(ReplayForm::V118), std::string("1.18"));
    EXPECT_EQ(RaceName(race::kProtoss), "Protoss");
    EXPECT_EQ(RaceName(6), "6");
    EXPECT_EQ(SpeedName(6), "Fastest");
}

}  // namespace
}  // namespace tempora::replay
