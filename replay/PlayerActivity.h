#pragma once
#include <cstdint>
#include <string>

#include "replay/Replay.h"

namespace tempora::replay {

// How much a player did: the commands they gave (not counting what the game
// sends for them: keep-alives, syncs, leaving, chat), how long they played
// (until they left, else to the end) and their commands per minute over it.
struct PlayerActivity {
    int commands = 0;
    uint32_t playedFrames = 0;
    int perMinute = 0;
};

PlayerActivity ActivityOf(const Replay& replay, uint8_t playerId);

// The words of the summary: "classic", "1.18", "1.21"; "Zerg", "Terran",
// "Protoss" (else the number); "Fastest" and the other speeds (else the number).
const char* FormName(ReplayForm form);
std::string RaceName(uint8_t race);
std::string SpeedName(uint8_t speed);

// Game time of `frames` at `speed` as MM:SS (minutes past 59 as they are).
std::string GameTime(uint32_t frames, uint8_t speed);

// Unix seconds as an ISO 8601 UTC time, "2008-06-01T12:34:56Z".
std::string UtcTime(uint32_t unixSeconds);

}  // namespace tempora::replay
