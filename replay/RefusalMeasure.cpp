/*
 * Compares what the model refused and accepted with the player's own clicks. MeasureRefusals first
 * indexes by name the units the model took, then splits the orders refused for gas into repeated
 * key presses and real signs of a wrong balance, and last asks ClickBursts whether accepted
 * researches and upgrades were still being clicked.
 */
#include "replay/RefusalMeasure.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "replay/ClickBursts.h"
#include "replay/PlayerOrders.h"

namespace tempora::replay {

// The bound is inclusive: of 750, 800 and 900 banked, a bound of 800 counts two.
int RefusalMeasure::RefusedForGasBanking(int minerals) const {
    return static_cast<int>(std::count_if(bankedWhenRefusedForGas.begin(), bankedWhenRefusedForGas.end(),
                                          [minerals](int banked) { return banked >= minerals; }));
}

RefusalMeasure MeasureRefusals(const Opening& opening, const PlayerOrders& orders, int untilFrame) {
    RefusalMeasure measure;
    std::map<std::string, std::vector<int>> unitsTaken;  // the frames of each unit the model took, in order
    for (const OpeningStep& step : opening.steps) {
        if (step.kind == StepKind::Unit) unitsTaken[step.name].push_back(step.frame);
    }
    for (auto& [name, frames] : unitsTaken) std::sort(frames.begin(), frames.end());
    const auto pressedAgainAfterTaken = [&](const DroppedOrder& dropped) {
        const auto taken = unitsTaken.find(dropped.what);
        if (taken == unitsTaken.end()) return false;
        // The entry before upper_bound is the last one taken at or before the press, which needs
        // the sorted frames; begin() means none came so early. With units taken at 5000 and 5100,
        // a press at 5110 is measured from 5100.
        const auto after = std::upper_bound(taken->second.begin(), taken->second.end(), dropped.frame);
        return after != taken->second.begin() && dropped.frame - *std::prev(after) <= kSecondsOfClicksFrames;
    };
    for (const DroppedOrder& dropped : opening.dropped) {
        if (dropped.kind != Refusal::Money || dropped.frame < kMeasureFromFrames || dropped.frame > untilFrame) continue;
        // Gas alone must be short: 900 minerals for a cost of 150 with 20 gas for 100 goes on, 100
        // minerals for 150 does not.
        if (dropped.minerals < dropped.needsMinerals || dropped.gas >= dropped.needsGas) continue;
        if (pressedAgainAfterTaken(dropped)) {
            ++measure.pressedAgainAfterTaken;
        } else {
            measure.bankedWhenRefusedForGas.push_back(dropped.minerals);
        }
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
