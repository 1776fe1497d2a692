#include "replay/RefusalMeasure.h"

#include <algorithm>
#include <map>
#include <utility>

#include "replay/PlayerOrders.h"

namespace tempora::replay {

int RefusalMeasure::RefusedForGasBanking(int minerals) const {
    return static_cast<int>(std::count_if(bankedWhenRefusedForGas.begin(), bankedWhenRefusedForGas.end(),
                                          [minerals](int banked) { return banked >= minerals; }));
}

RefusalMeasure MeasureRefusals(const Opening& opening, const PlayerOrders& orders, int untilFrame) {
    RefusalMeasure measure;
    for (const DroppedOrder& dropped : opening.dropped) {
        if (dropped.kind != Refusal::Money || dropped.frame < kMeasureFromFrames || dropped.frame > untilFrame) continue;
        if (dropped.minerals >= dropped.needsMinerals && dropped.gas < dropped.needsGas)
            measure.bankedWhenRefusedForGas.push_back(dropped.minerals);
    }
    // Every click of each research and upgrade, by its kind and id.
    std::map<std::pair<OrderKind, int>, std::vector<int>> clicks;
    orders.ForEach([&](const PlayerOrder& order) {
        if (order.frame <= untilFrame && (order.kind == OrderKind::Research || order.kind == OrderKind::Upgrade))
            clicks[{order.kind, order.what}].push_back(order.frame);
    });
    for (const OpeningStep& step : opening.steps) {
        if (step.kind != StepKind::Research && step.kind != StepKind::Upgrade) continue;
        ++measure.researches;
        const auto& frames = clicks[{step.kind == StepKind::Research ? OrderKind::Research : OrderKind::Upgrade, step.id}];
        // The burst of clicks the accepted one belongs to, to its last click.
        int last = step.frame;
        for (auto it = std::upper_bound(frames.begin(), frames.end(), step.frame);
             it != frames.end() && *it - last <= kBurstGapFrames; ++it) {
            last = *it;
        }
        if (last - step.frame > kSecondsOfClicksFrames) ++measure.clickedAfter;
    }
    return measure;
}

}  // namespace tempora::replay
