#pragma once
#include <cstddef>
#include <cstdint>

namespace tempora::replay {

// The largest replay the reader takes: a four-hour game of eight players,
// with room to spare. Past these a file is refused before anything is
// allocated for it, so that a file of a few bytes cannot make the reader ask
// for gigabytes. (The real replays at hand: 31 minutes of two players at
// most, 17,683 commands in about 220 KB, 12.5 bytes a command.)

// Four hours at the Fastest speed, where a second has the most frames.
constexpr uint32_t kMaxReplayFrames = 4 * 60 * 60 * 1000 / 42;
// Eight players for four hours at 520 commands a minute each (the real
// players give about 280).
constexpr size_t kMaxReplayCommands = 1000000;
// Those commands at 16 bytes each, their blocks' heads included.
constexpr size_t kMaxCommandSectionBytes = 16 * 1024 * 1024;

}  // namespace tempora::replay
