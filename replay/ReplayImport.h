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

// The openings of the chosen players (by player ID) up to `untilFrame`,
// with everything a training file needs from the replay.
ImportedGame ImportReplay(const Replay& replay, const std::string& fileName, const std::vector<uint8_t>& playerIds,
                          int untilFrame);

}  // namespace tempora::replay
