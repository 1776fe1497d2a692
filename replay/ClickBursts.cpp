/*
 * Groups a player's repeated clicks of the same order into bursts and answers from them. The
 * constructor counts and groups the clicks up to a frame; BurstOf then finds an order's burst,
 * from which BurstEnd and ClickedAgain reply. ClickedAgain keeps a second count, which must run in
 * step with the constructor's.
 */
#include "replay/ClickBursts.h"

#include <algorithm>
#include <iterator>

#include "replay/PlayerOrders.h"

namespace tempora::replay {

bool BurstsTell(OrderKind kind) {
    switch (kind) {
        case OrderKind::Build:
        case OrderKind::BuildingMorph:
        case OrderKind::Research:
        case OrderKind::Upgrade: return true;
        default: return false;
    }
}

ClickBursts::ClickBursts(const PlayerOrders& orders, int untilFrame) {
    std::map<Key, int> clicks;
    orders.ForEach([&](const PlayerOrder& order) {
        if (order.frame > untilFrame || !BurstsTell(order.kind)) return;
        const Key key{order.kind, order.what};
        auto& bursts = bursts_[key];
        const int click = clicks[key]++;
        // The gap runs from the burst's latest click: clicks at frames 0, 119 and 238 are one
        // burst, and one at 358 opens the next.
        if (bursts.empty() || order.frame - bursts.back().last > kBurstGapFrames)
            bursts.push_back(Burst{order.frame, order.frame, click});
        bursts.back().last = order.frame;
        bursts.back().lastClick = click;
    }, false);
}

const ClickBursts::Burst* ClickBursts::BurstOf(const PlayerOrder& order) const {
    const auto found = bursts_.find({order.kind, order.what});
    if (found == bursts_.end()) return nullptr;
    const auto& bursts = found->second;
    // The last burst that began at or before the order.
    auto it = std::upper_bound(bursts.begin(), bursts.end(), order.frame,
                               [](int frame, const Burst& burst) { return frame < burst.first; });
    return it == bursts.begin() ? nullptr : &*std::prev(it);
}

int ClickBursts::BurstEnd(const PlayerOrder& order) const {
    const Burst* burst = BurstOf(order);
    // An order past untilFrame can come after the end of the burst found, hence the max.
    return burst ? std::max(order.frame, burst->last) : order.frame;
}

bool ClickBursts::ClickedAgain(const PlayerOrder& order) {
    const Burst* burst = BurstOf(order);
    const int click = clicksAsked_[{order.kind, order.what}]++;
    // Three clicks numbered 0 to 2 give lastClick 2, so the answers are true, true, false, even
    // within one frame.
    return burst && click < burst->lastClick;
}

}  // namespace tempora::replay
