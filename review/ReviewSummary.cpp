#include "review/ReviewSummary.h"

#include <cmath>
#include <cstdlib>

#include "review/GoalAction.h"

namespace tempora::review {
namespace {

std::string Times(size_t count) {
    return count == 1 ? "once" : count == 2 ? "twice" : std::to_string(count) + " times";
}

}  // namespace

std::string DelayWords(int deltaSeconds) {
    if (deltaSeconds == 0) return "on time";
    return std::to_string(std::abs(deltaSeconds)) + (deltaSeconds > 0 ? " s late" : " s early");
}

std::string SummaryLine(const Review& review) {
    int known = 0, matched = 0, delaySum = 0;
    const ReviewedStep* furthest = nullptr;
    std::string missed;
    for (const ReviewedStep& step : review.steps) {
        if (step.status == StepStatus::Unknown) continue;
        ++known;
        if (step.status == StepStatus::Missed) {
            std::string object = step.goal;
            if (step.plannedSupply > 0) object.erase(object.rfind(" @"));
            missed += (missed.empty() ? "missed " : ", ") + ActionObject(object);
            continue;
        }
        ++matched;
        delaySum += step.deltaSeconds;
        if (!furthest || std::abs(step.deltaSeconds) > std::abs(furthest->deltaSeconds)) furthest = &step;
    }
    if (known == 0) return "no goal of the build order names a game action";
    std::string line = std::to_string(matched) + " of " + std::to_string(known) + " steps";
    if (matched > 0) {
        const int average = static_cast<int>(std::lround(static_cast<double>(delaySum) / matched));
        line += ", " + DelayWords(average) + " on average";
    }
    if (furthest && furthest->deltaSeconds != 0) {
        line += "; " + furthest->name + " " + DelayWords(furthest->deltaSeconds);
        if (furthest->plannedSupply > 0 && furthest->deltaSupply != 0) {
            line += " @" + std::to_string(furthest->realSupply) + " instead of @" +
                    std::to_string(furthest->plannedSupply);
        }
    }
    if (!missed.empty()) line += "; " + missed;
    if (!review.supplyBlocks.empty()) {
        int seconds = 0;
        for (const SupplyBlock& block : review.supplyBlocks) seconds += block.seconds;
        line += "; supply blocked " + Times(review.supplyBlocks.size()) + " (" + std::to_string(seconds) + " s)";
    }
    return line;
}

}  // namespace tempora::review
