#include "replaylibrary/Consensus.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tempora::replaylibrary {
namespace {

// The value at a fraction of the sorted values, by nearest rank.
int Quantile(const std::vector<int>& sorted, int numerator, int denominator) {
    return sorted[(sorted.size() - 1) * static_cast<size_t>(numerator) / static_cast<size_t>(denominator)];
}

int Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Occurrences {
    int actionId = 0;
    std::vector<int> frames;
    std::vector<int> supplies;
    double positionSum = 0;  // to order steps of the same median frame
};

}  // namespace

std::vector<ConsensusStep> Consensus(const std::vector<std::vector<StepSample>>& games) {
    std::map<std::pair<std::string, int>, Occurrences> byStep;  // (action, n-th) -> samples
    for (const auto& game : games) {
        std::map<std::string, int> seen;
        for (size_t i = 0; i < game.size(); ++i) {
            Occurrences& step = byStep[{game[i].action, ++seen[game[i].action]}];
            step.actionId = game[i].actionId;
            step.frames.push_back(game[i].frame);
            step.supplies.push_back(game[i].supply);
            step.positionSum += static_cast<double>(i);
        }
    }
    std::vector<std::pair<double, ConsensusStep>> kept;
    for (auto& [key, step] : byStep) {
        if (step.frames.size() * 2 < games.size()) continue;
        ConsensusStep consensus;
        consensus.action = key.first;
        consensus.actionId = step.actionId;
        consensus.games = static_cast<int>(step.frames.size());
        consensus.medianFrame = Median(step.frames);
        consensus.supply = Median(step.supplies);
        std::sort(step.frames.begin(), step.frames.end());
        consensus.lowFrame = Quantile(step.frames, 1, 4);
        consensus.highFrame = Quantile(step.frames, 3, 4);
        kept.emplace_back(step.positionSum / static_cast<double>(step.frames.size()), consensus);
    }
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        if (a.second.medianFrame != b.second.medianFrame) return a.second.medianFrame < b.second.medianFrame;
        return a.first < b.first;
    });
    std::vector<ConsensusStep> steps;
    for (auto& entry : kept) steps.push_back(std::move(entry.second));
    return steps;
}

}  // namespace tempora::replaylibrary
