#pragma once
#include <string>

namespace tempora {

// A race as the coach numbers it: the game's own race number plus 1, so that
// 0 can mean "any race" in a build order's matchup.
enum class Race : int { Any = 0, Zerg = 1, Terran = 2, Protoss = 3 };

// "Z", "T", "P", or "*" for Any and for any value that is no race.
const char* RaceLetter(Race race);

// Reads a race letter of a "matchup" value, ignoring case: z, t, p, and x or *
// for Any. False for anything else.
bool RaceFromLetter(char letter, Race& race);

// The race the game reports for a player (0 Zerg, 1 Terran, 2 Protoss); any
// other number (6 is "no race") gives Any.
Race RaceFromGameCode(int gameRace);

}  // namespace tempora
