#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replay/ImportedTraining.h"
#include "replay/Replay.h"

namespace tempora::replay {

// The players of a replay who gave build-order commands, in slot order: an
// observer never does, and neither does an empty computer slot.
std::vector<Player> PlayersWhoPlayed(const Replay& replay);

// The players called `name` as a player types it: the one of exactly that
// name, else every one whose name differs from it only in the case of the
// letters A to Z. None when nobody is called so; several when the name
// stands for two players whose names differ only in case.
std::vector<Player> PlayersNamed(const std::vector<Player>& players, const std::string& name);

// The openings of the chosen players (by player ID) up to `untilFrame`,
// with everything a training file needs from the replay.
ImportedGame ImportReplay(const Replay& replay, const std::string& fileName, const std::vector<uint8_t>& playerIds,
                          int untilFrame);

}  // namespace tempora::replay
