/*
 * Condenses a Review into a single line of clauses joined by commas and semicolons. SummaryLine
 * tallies the steps by status in one pass, then appends a clause only where its tally or list has
 * something to tell, so a game without trouble gives a short line. FurthestOff makes its own pass
 * to choose the one step worth naming, and DelayWords phrases both that step's delay and the
 * average.
 */
#include "review/ReviewSummary.h"

#include <cmath>
#include <cstdlib>

#include "coaching/SimulationListing.h"

namespace tempora::review {
namespace {

std::string Times(size_t count) {
    return count == 1 ? "once" : count == 2 ? "twice" : std::to_string(count) + " times";
}

std::string Steps(int count) { return std::to_string(count) + (count == 1 ? " step" : " steps"); }

std::string SupplyWords(const ReviewedStep& step) {
    return " @" + std::to_string(step.realSupply) + " instead of @" + std::to_string(step.plannedSupply);
}

// The matched step furthest off the plan: in seconds among the goals with a
// time, else in supply among those paced by supply alone. Null when all were
// on time.
const ReviewedStep* FurthestOff(const Review& review) {
    const ReviewedStep* furthest = nullptr;
    for (const ReviewedStep& step : review.steps) {
        if (step.status != StepStatus::Matched || step.bySupply || step.deltaSeconds == 0) continue;
        // The comparison is strict: of a step 12 s late and a later one 12 s early, the first in
        // the list stays.
        if (!furthest || std::abs(step.deltaSeconds) > std::abs(furthest->deltaSeconds)) furthest = &step;
    }
    // Seconds and supply are not weighed against each other: a timed step off by 1 s wins over a
    // supply step that is far off.
    if (furthest) return furthest;
    for (const ReviewedStep& step : review.steps) {
        if (step.status != StepStatus::Matched || !step.bySupply || step.deltaSupply == 0) continue;
        if (!furthest || std::abs(step.deltaSupply) > std::abs(furthest->deltaSupply)) furthest = &step;
    }
    return furthest;
}

}  // namespace

std::string DelayWords(int deltaSeconds) {
    if (deltaSeconds == 0) return "on time";
    return std::to_string(std::abs(deltaSeconds)) + (deltaSeconds > 0 ? " s late" : " s early");
}

std::string SummaryLine(const Review& review) {
    int steps = 0, unknown = 0, matched = 0, afterGame = 0, timed = 0, delaySum = 0;
    std::string missed;
    for (const ReviewedStep& step : review.steps) {
        if (step.repeats) continue;
        ++steps;
        switch (step.status) {
        case StepStatus::Unknown: ++unknown; break;
        case StepStatus::AfterGame: ++afterGame; break;
        case StepStatus::Missed: missed += (missed.empty() ? "missed " : ", ") + step.name; break;
        case StepStatus::Matched:
            ++matched;
            if (!step.bySupply) {
                ++timed;
                delaySum += step.deltaSeconds;
            }
            break;
        }
    }
    // Holds for a plan without steps too (0 == 0), so the line never begins "0 of 0 steps".
    if (unknown == steps) return "no goal of the build order names a game action";
    std::string line = std::to_string(matched) + " of " + Steps(steps) + " played";
    if (unknown > 0) line += ", " + std::to_string(unknown) + " not recognised";
    if (timed > 0) {
        // Early and late cancel out: 12, -3 and 10 sum to 19, and 19 / 3 = 6.33 gives "6 s late".
        // Halves round away from zero.
        const int average = static_cast<int>(std::lround(static_cast<double>(delaySum) / timed));
        line += ", " + DelayWords(average) + " on average";
    }
    if (const ReviewedStep* furthest = FurthestOff(review)) {
        line += "; " + furthest->name;
        // A goal by supply has a delta of 0 seconds, which would read "on time" here.
        if (!furthest->bySupply) line += " " + DelayWords(furthest->deltaSeconds);
        if (furthest->plannedSupply > 0 && furthest->deltaSupply != 0) line += SupplyWords(*furthest);
    }
    if (!missed.empty()) line += "; " + missed;
    // gameEnded is -1 unless goals were due after the end, so it is read only under this count.
    if (afterGame > 0) {
        line += "; the game ended at " + SimulatedTimeText(review.gameEnded) + ", before " + Steps(afterGame);
    }
    if (!review.supplyBlocks.empty()) {
        int seconds = 0;
        for (const SupplyBlock& block : review.supplyBlocks) seconds += block.seconds;
        line += "; supply blocked " + Times(review.supplyBlocks.size()) + " (" + std::to_string(seconds) + " s)";
    }
    return line;
}

}  // namespace tempora::review
