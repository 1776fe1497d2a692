#pragma once
#include <string>
#include <vector>

#include "coaching/BuildOrder.h"
#include "replay/OpeningModel.h"

namespace tempora::replay {

struct GamePlayer {
    std::string name;  // as the replay holds it (UTF-8)
    GameRace race = GameRace::Zerg;
};

// One replay, as far as a training file needs it.
struct ImportedGame {
    std::string fileName;  // without its folder
    std::string map;
    int frames = 0;
    int speed = 6;                    // the game speed (6: Fastest)
    long long startTime = 0;          // Unix seconds
    std::vector<GamePlayer> players;  // everyone who played, in slot order
    struct Imported {
        int player = 0;  // index into players
        Opening opening;
    };
    std::vector<Imported> imported;
};

struct ImportOptions {
    bool workers = false;  // list the workers too
};

// The build order of one imported player: a goal per step at the second it
// was ordered, "<catalogue text> @<supply>", with the catalogue's duration
// and sound; the section named as players say it: the player, the matchup
// and the opening, the first structure by its supply ("chobo85 ZvT 6 Pool").
BuildOrder ImportedBuildOrder(const ImportedGame& game, const ImportedGame::Imported& imported,
                              const ImportOptions& options);

// The whole training file of one or more replays: [main] titled with the
// build orders' names and dated by the first replay, then one section per
// imported player, replay after replay.
std::string ImportedTrainingText(const std::vector<ImportedGame>& games, const ImportOptions& options);

// "dd/mm/yyyy" of a Unix time, in UTC.
std::string GameDate(long long unixSeconds);

// The file name an import is saved under: the imported players, the
// matchup and opening of one player, and the date ("chobo85 - ZvT 6 Pool -
// 2017-05-02.trn", "chobo85 & babee - 2017-05-02.trn"), fit for any file system.
std::string ImportFileName(const ImportedGame& game);

}  // namespace tempora::replay
