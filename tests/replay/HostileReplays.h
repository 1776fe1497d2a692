#pragma once
// Replays made to cost the opening model as much as the reader lets them:
// the tests, the fuzz seeds and the benchmark share them.
#include <cstdint>

#include "ReplayWriter.h"

namespace tempora::replay::testing {

// The game's ids, as a replay writes them.
constexpr uint16_t kHostilePylon = 156, kHostileAssimilator = 157;
constexpr uint8_t kHostileGroundWeapons = 13;
// The frame the orders come at: 1:24 of game time, when the first Pylon
// can be paid.
constexpr uint32_t kHostileFrame = 2000;

// A block of commands holds at most 255 bytes: the orders of one frame come
// in blocks of this many.
constexpr size_t kOrdersABlock = 24;

inline Bytes HostileReplay(const CommandBytes& commands) {
    ReplayContent content;
    content.players = {{0, 0, 2, 2, 1, "Alpha"}, {1, 1, 2, 0, 2, "Beta"}};
    content.frames = kHostileFrame + 1;
    content.commands = commands.bytes();
    return WriteReplay(content);
}

// A Protoss who orders a Pylon and an Assimilator in turn on the same tile in
// the same frame, `count` orders: each one replaces the one before.
inline Bytes ReplacedPlacementsReplay(size_t count) {
    CommandBytes commands;
    for (size_t n = 0; n < count; ++n) {
        if (n % kOrdersABlock == 0) commands.At(kHostileFrame);
        commands.Build(0, 0x1F, 40, 40, n % 2 ? kHostileAssimilator : kHostilePylon);
    }
    return HostileReplay(commands);
}

// A Protoss who orders the weapons upgrade `count` times without a Forge:
// every order is refused.
inline Bytes RefusedUpgradesReplay(size_t count) {
    CommandBytes commands;
    for (size_t n = 0; n < count; ++n) {
        if (n % kOrdersABlock == 0) commands.At(kHostileFrame);
        commands.Upgrade(0, kHostileGroundWeapons);
    }
    return HostileReplay(commands);
}

// A Protoss who orders `count` Pylons on 32 tiles apart in turn, with twelve
// units selected: the first few are paid, the rest are refused.
inline Bytes PylonOrdersReplay(size_t count) {
    CommandBytes commands;
    commands.At(kHostileFrame).Select(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true);
    for (size_t n = 0; n < count; ++n) {
        if (n % kOrdersABlock == 0) commands.At(kHostileFrame);
        commands.Build(0, 0x1F, n % 32 * 3, 40, kHostilePylon);
    }
    return HostileReplay(commands);
}

}  // namespace tempora::replay::testing
