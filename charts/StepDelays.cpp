/*
 * Reduces a game's review to its matched and missed steps, and gathers those of many games into
 * one entry per step. DelaysOf does the first for each game; CollectStepDelays takes the resulting
 * lists, and Mean and Spread work on the delays it collects.
 */
#include "charts/StepDelays.h"

#include <cmath>

namespace tempora {

double StepDelays::Mean() const {
    if (delays.empty()) return 0;
    double sum = 0;
    for (int delay : delays) sum += delay;
    return sum / static_cast<double>(delays.size());
}

double StepDelays::Spread() const {
    if (delays.size() < 2) return 0;
    const double mean = Mean();
    double squares = 0;
    for (int delay : delays) squares += (delay - mean) * (delay - mean);
    // Divides by one less than the count, the sample form: 2, 4 and 6 give sqrt(8 / 2) = 2.
    return std::sqrt(squares / static_cast<double>(delays.size() - 1));
}

std::vector<ReviewedDelay> DelaysOf(const review::Review& review) {
    std::vector<ReviewedDelay> delays;
    for (const review::ReviewedStep& step : review.steps) {
        // Steps with no verdict are left out, or the matched flag below would count them as
        // missed.
        if (step.status == review::StepStatus::Unknown || step.status == review::StepStatus::AfterGame) continue;
        delays.push_back({step.goal, step.status == review::StepStatus::Matched, step.deltaSeconds});
    }
    return delays;
}

std::vector<StepDelays> CollectStepDelays(const std::vector<const std::vector<ReviewedDelay>*>& games) {
    std::vector<StepDelays> steps;
    for (const std::vector<ReviewedDelay>* game : games) {
        // A goal written twice in a build order (two Gateways) is two steps:
        // the n-th of a text goes with the n-th step of that text.
        for (size_t i = 0; i < game->size(); ++i) {
            const ReviewedDelay& step = (*game)[i];
            size_t nth = 0;
            for (size_t before = 0; before < i; ++before) nth += (*game)[before].goal == step.goal ? 1 : 0;
            size_t found = steps.size();
            for (size_t index = 0, count = 0; index < steps.size(); ++index) {
                // `count` rises only on equal text, so a second Gateway (nth = 1) passes over the
                // first entry and takes the next.
                if (steps[index].goal == step.goal && count++ == nth) {
                    found = index;
                    break;
                }
            }
            if (found == steps.size()) steps.push_back(StepDelays{step.goal, {}, 0});
            if (step.matched) {
                steps[found].delays.push_back(step.delay);
            } else {
                ++steps[found].missed;
            }
        }
    }
    return steps;
}

}  // namespace tempora
