#pragma once
#include <cstdint>
#include <vector>

#include "replay/OpeningModel.h"
#include "replay/Replay.h"

namespace tempora::replay {

// The build-order commands of one player (by player ID) up to `untilFrame`
// as orders for the opening model, in frame order. A lifted building landing
// and a nydus exit place nothing and are left out, as are interceptors and
// scarabs.
std::vector<PlayerOrder> OrdersOf(const Replay& replay, uint8_t playerId, int untilFrame);

// Whether the player gave any build-order command (an observer gives none).
bool GaveOrders(const Replay& replay, uint8_t playerId);

}  // namespace tempora::replay
