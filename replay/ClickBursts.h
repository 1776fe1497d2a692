#pragma once
#include <map>
#include <utility>
#include <vector>

#include "replay/OpeningModel.h"

namespace tempora::replay {

class PlayerOrders;

// Clicks of the same order (a structure, a building's morph, a research or
// an upgrade) at most this far apart are one burst (five seconds): a player
// clicks again when the game refuses, and stops once it accepts. Units are
// left out: players press a unit's key several times to queue it, and stop
// whatever the game did.
constexpr int kBurstGapFrames = 119;
// A click followed by clicks of the same for more than this (two seconds)
// was not the one the game took; a key pressed quickly several times is one
// press.
constexpr int kSecondsOfClicksFrames = 48;

// The player's own evidence of what the game accepted, read from the bursts
// of clicks of each order: where the model's money cannot know (workers
// pulled off gas, a fight), an order given once was most likely accepted,
// and one given again and again was refused until the last time.
class ClickBursts {
public:
    ClickBursts(const PlayerOrders& orders, int untilFrame);

    // The frame of the last click of the burst `order` belongs to (its own
    // frame when it is the last, or for an order of another kind).
    int BurstEnd(const PlayerOrder& order) const;
    // The player kept clicking it for seconds after: the game refused it.
    bool ClickedOnAfter(const PlayerOrder& order) const {
        return BurstEnd(order) - order.frame > kSecondsOfClicksFrames;
    }
    // Whether the player gave the same order again within the burst gap (in
    // the same frame too). The orders must be asked about in their order,
    // each once: their clicks are counted.
    bool ClickedAgain(const PlayerOrder& order);

private:
    struct Burst {
        int first = 0;  // frame of its first click
        int last = 0;   // frame of its last click
        int lastClick = 0;  // the count of the order's clicks before its last one
    };
    using Key = std::pair<OrderKind, int>;
    const Burst* BurstOf(const PlayerOrder& order) const;

    std::map<Key, std::vector<Burst>> bursts_;  // each order's bursts, in time order
    std::map<Key, int> clicksAsked_;
};

// Whether the bursts of an order's clicks tell what the game accepted.
bool BurstsTell(OrderKind kind);

}  // namespace tempora::replay
