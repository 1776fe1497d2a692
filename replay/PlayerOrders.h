#pragma once
#include <cstdint>
#include <functional>

#include "replay/OpeningModel.h"
#include "replay/Replay.h"

namespace tempora::replay {

// The build-order commands of one player (by player ID) up to `untilFrame`
// as orders for the opening model, in frame order, read from the replay as
// they are taken: nothing is copied per order. A lifted building landing and
// a nydus exit place nothing and are left out, as are interceptors and
// scarabs.
class PlayerOrders {
public:
    PlayerOrders(const Replay& replay, uint8_t playerId, int untilFrame)
        : replay_(replay), playerId_(playerId), untilFrame_(untilFrame) {}
    // Calls `take` with each order; its selection is valid during the call.
    // Without `withSelection` the orders come without it, sooner.
    void ForEach(const std::function<void(const PlayerOrder&)>& take, bool withSelection = true) const;

private:
    const Replay& replay_;
    uint8_t playerId_;
    int untilFrame_;
};

inline PlayerOrders OrdersOf(const Replay& replay, uint8_t playerId, int untilFrame) {
    return PlayerOrders(replay, playerId, untilFrame);
}

// Whether the player gave any build-order command (an observer gives none).
bool GaveOrders(const Replay& replay, uint8_t playerId);

}  // namespace tempora::replay
