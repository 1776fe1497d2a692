/*
 * Converts races to letters, and letters or the game's numbers to races; an unknown letter leaves
 * the caller's race untouched.
 */
#include "coaching/Race.h"

namespace tempora {

const char* RaceLetter(Race race) {
    switch (race) {
    case Race::Zerg: return "Z";
    case Race::Terran: return "T";
    case Race::Protoss: return "P";
    default: return "*";
    }
}

bool RaceFromLetter(char letter, Race& race) {
    switch (letter) {
    case 'z': case 'Z': race = Race::Zerg; return true;
    case 't': case 'T': race = Race::Terran; return true;
    case 'p': case 'P': race = Race::Protoss; return true;
    case 'x': case 'X': case '*': race = Race::Any; return true;
    default: return false;
    }
}

Race RaceFromGameCode(int gameRace) {
    // The range is checked before the cast: 2 becomes 3, Protoss, while -1 or 6 gives Any.
    return gameRace >= 0 && gameRace <= 2 ? static_cast<Race>(gameRace + 1) : Race::Any;
}

}  // namespace tempora
