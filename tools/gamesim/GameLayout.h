#pragma once
// Where the game keeps the values that Tempora reads and writes, as game
// addresses (the process address is the game address + kProcessOffset).
// The simulator keeps its own copy of this table on purpose: it stands in for
// the game, so a wrong address on the program's side shows up as a failed
// end-to-end test instead of being shared silently.
#include <cstdint>

namespace tempora::gamesim {

constexpr std::uint32_t kProcessOffset = 0x200000;

constexpr std::uint32_t kFrameCounter = 0x3014BC;  // 4, unsigned; 24 frames a second
constexpr std::uint32_t kEndWatch = 0x443C50;      // 4; changes when a game ends
constexpr std::uint32_t kChatText = 0x450CA8;      // 11 lines of kChatLineSize bytes
constexpr std::uint32_t kChatExpiry = 0x4517BC;    // 11 x 4: tick count when a line goes
constexpr std::uint32_t kChatIndex = 0x4517F0;     // 1: the line written next
constexpr std::uint32_t kLocalName = 0x453048;     // 32: zero-ended, empty outside a game
constexpr std::uint32_t kPlayerTable = 0x453088;   // 8 slots of kPlayerSlotSize
constexpr std::uint32_t kGameTypeTag = 0x4532A0;   // 4 characters, "TENB" = multiplayer
constexpr std::uint32_t kReplayFlag = 0x45E368;    // 1
constexpr std::uint32_t kSupplyText = 0x490090;    // 16: lead byte, "used/max"
constexpr std::uint32_t kGas = 0x490138;           // 4, signed
constexpr std::uint32_t kMinerals = 0x49013C;      // 4, signed

constexpr int kChatLines = 11;
constexpr std::uint32_t kChatLineSize = 218;
constexpr std::uint32_t kLocalNameSize = 32;
constexpr int kPlayerSlots = 8;
constexpr std::uint32_t kPlayerSlotSize = 36;
constexpr std::uint32_t kSlotRaceOffset = 9;
constexpr std::uint32_t kSlotNameOffset = 11;
constexpr std::uint32_t kSlotNameSize = 25;
constexpr std::uint32_t kSupplyTextSize = 16;

// The span of game addresses the simulator must hold, end exclusive.
constexpr std::uint32_t kFirstAddress = kFrameCounter;
constexpr std::uint32_t kEndAddress = kMinerals + 4;

constexpr int kFramesPerSecond = 24;

}  // namespace tempora::gamesim
