#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replay/Command.h"

namespace tempora::replay {

// The three forms of the file: before 1.18 (implode chunks), 1.18 to 1.20
// (zlib chunks) and from 1.21 (zlib chunks, tagged sections at the end).
enum class ReplayForm { Classic, V118, V121 };

enum class PlayerType : uint8_t { Computer = 1, Human = 2 };

namespace race {
constexpr uint8_t kZerg = 0;
constexpr uint8_t kTerran = 1;
constexpr uint8_t kProtoss = 2;
}  // namespace race

// One occupied slot of the header. A human slot may be an observer who never
// gives a command.
struct Player {
    uint16_t slot = 0;
    uint8_t id = 0;  // the ID the commands name the player by
    uint8_t type = 0;  // a PlayerType
    uint8_t race = 0;
    uint8_t team = 0;
    std::string name;  // UTF-8
    uint32_t color = 0;

    bool IsHuman() const { return type == static_cast<uint8_t>(PlayerType::Human); }
};

// The replay header. Texts are UTF-8, whatever code page the file used.
struct ReplayHeader {
    ReplayForm form = ReplayForm::Classic;
    uint8_t engine = 0;  // 0 original, 1 expansion
    uint32_t frames = 0;
    uint32_t startTime = 0;  // Unix seconds
    std::string title;
    uint16_t mapWidth = 0;
    uint16_t mapHeight = 0;
    uint8_t speed = 0;  // 6 = Fastest
    uint16_t gameType = 0;
    std::string hostName;
    std::string mapName;
    std::vector<Player> players;  // the occupied slots, in slot-record order
};

// A replay as read: its header and, when asked for, its commands in the
// order of the file (by frame).
struct Replay {
    ReplayHeader header;
    std::vector<Command> commands;
};

// The commands of one player (by player ID), in order.
std::vector<Command> CommandsOf(const Replay& replay, uint8_t playerId);

// The length of a frame in milliseconds at a game speed (42 at Fastest).
int FrameMilliseconds(uint8_t speed);

}  // namespace tempora::replay
