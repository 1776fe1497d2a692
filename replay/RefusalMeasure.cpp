#include "replay/RefusalMeasure.h"

#include <algorithm>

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
    const ClickBursts bursts(orders, untilFrame);
    for (const OpeningStep& step : opening.steps) {
        if (step.kind != StepKind::Research && step.kind != StepKind::Upgrade) continue;
        ++measure.researches;
        PlayerOrder click;
        click.frame = step.frame;
        click.kind = step.kind == StepKind::Research ? OrderKind::Research : OrderKind::Upgrade;
        click.what = step.id;
        if (bursts.ClickedOnAfter(click)) ++measure.clickedAfter;
    }
    return measure;
}

}  // namespace tempora::replay
