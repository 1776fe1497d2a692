/*
 * Turns a replay already read into the game record behind a training file. ImportReplay lists the
 * players who gave orders, then models an opening for each chosen ID from that player's orders;
 * PlayersNamed finds players by a typed name.
 */
#include "replay/ReplayImport.h"

#include "base/TextCompare.h"
#include "replay/PlayerOrders.h"

namespace tempora::replay {

std::vector<Player> PlayersWhoPlayed(const Replay& replay) {
    std::vector<Player> players;
    for (const Player& player : replay.header.players) {
        if (GaveOrders(replay, player.id)) players.push_back(player);
    }
    return players;
}

std::vector<Player> PlayersNamed(const std::vector<Player>& players, const std::string& name) {
    std::vector<Player> named;
    for (const Player& player : players) {
        // An exact match drops the looser ones already found: for "Ann", a list of "ANN" and "Ann"
        // gives the second alone.
        if (player.name == name) return {player};
        if (EqualsIgnoringCase(player.name, name)) named.push_back(player);
    }
    return named;
}

ImportedGame ImportReplay(const Replay& replay, const std::string& fileName, const std::vector<uint8_t>& playerIds,
                          int untilFrame) {
    ImportedGame game;
    game.fileName = fileName;
    game.map = replay.header.mapName;
    game.frames = static_cast<int>(replay.header.frames);
    game.speed = replay.header.speed;
    game.startTime = replay.header.startTime;
    const std::vector<Player> players = PlayersWhoPlayed(replay);
    for (const Player& player : players) {
        game.players.push_back(GamePlayer{player.name, static_cast<GameRace>(player.race)});
    }
    for (uint8_t id : playerIds) {
        for (size_t i = 0; i < players.size(); ++i) {
            // A player of another race gets no opening but stays in game.players; an ID that
            // nobody played under is passed over without an error.
            if (players[i].id != id || players[i].race > race::kProtoss) continue;
            ImportedGame::Imported imported;
            // The index fits game.players too, which was filled from the same list in the same
            // order.
            imported.player = static_cast<int>(i);
            imported.opening =
                ModelOpening(static_cast<GameRace>(players[i].race), OrdersOf(replay, id, untilFrame), untilFrame);
            game.imported.push_back(std::move(imported));
        }
    }
    return game;
}

}  // namespace tempora::replay
