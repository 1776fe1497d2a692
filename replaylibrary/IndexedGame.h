#pragma once
#include <string>
#include <vector>

namespace tempora::replaylibrary {

// One step of a player's opening as the library keeps it (workers aside).
struct IndexedStep {
    int frame = 0;
    int supply = 0;
    int actionId = 0;    // the action catalogue's id, 0 when it has none
    std::string action;  // "Build Spawning Pool"
};

struct IndexedPlayer {
    int slot = 0;
    std::string name;  // UTF-8
    char race = '?';   // 'Z', 'T', 'P'
    int team = 0;
    int apm = 0;
    std::string matchup;  // "ZvT"
    std::string opening;  // "9 Pool"
    std::vector<IndexedStep> steps;  // up to 7:00, in order
};

// What the library keeps of one replay.
struct IndexedGame {
    std::string form;  // "classic", "1.18", "1.21"
    long long startTime = 0;  // Unix seconds
    std::string map;   // without its colour codes
    int length = 0;    // seconds of game time
    int gameType = 0;
    std::vector<IndexedPlayer> players;  // every human who played, in slot order
};

// Reads a replay held in memory and models each human player's opening once.
// False with `error` saying what is wrong and where.
bool IndexReplay(const std::string& content, IndexedGame& game, std::string& error);

// The text of a map name without the game's colour codes and the blanks
// around it.
std::string PlainMapName(const std::string& map);

}  // namespace tempora::replaylibrary
