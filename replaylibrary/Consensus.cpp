/*
 * Merges the step lists of several games into one. Steps are gathered across the games under their
 * action and its running count within a game, groups found in too few games are dropped, and the
 * rest are reduced to medians and a spread. Nothing is kept between calls.
 */
#include "replaylibrary/Consensus.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tempora::replaylibrary {
namespace {

// The median of sorted[first, first + n).
int MedianOfSorted(const std::vector<int>& sorted, size_t first, size_t n) {
    const int* values = sorted.data() + first;
    // `n` must be at least 1. An even count takes the mean of the middle two in whole numbers: 10
    // and 15 give 12.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return MedianOfSorted(values, 0, values.size());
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
            // The counter is raised before use, so a game's second "Build Gateway" goes under 2. A
            // game adds at most one sample to a key, so the number of frames is also the number of
            // games.
            Occurrences& step = byStep[{game[i].action, ++seen[game[i].action]}];
            step.actionId = game[i].actionId;
            step.frames.push_back(game[i].frame);
            step.supplies.push_back(game[i].supply);
            step.positionSum += static_cast<double>(i);
        }
    }
    std::vector<std::pair<double, ConsensusStep>> kept;
    for (auto& [key, step] : byStep) {
        // Of five games three must have the step (2 * 2 < 5 drops it); of four, two are enough.
        if (step.frames.size() * 2 < games.size()) continue;
        ConsensusStep consensus;
        consensus.action = key.first;
        consensus.actionId = step.actionId;
        consensus.games = static_cast<int>(step.frames.size());
        consensus.medianFrame = Median(step.frames);
        consensus.supply = Median(step.supplies);
        std::sort(step.frames.begin(), step.frames.end());
        // The quartiles as the medians of the lower and the upper half (the
        // middle value, of an odd count, in both): two games span both.
        const size_t half = (step.frames.size() + 1) / 2;
        // With frames 10, 20, 30, 40 and 50 `half` is 3, so low is 20 and high is 40.
        consensus.lowFrame = MedianOfSorted(step.frames, 0, half);
        consensus.highFrame = MedianOfSorted(step.frames, step.frames.size() - half, half);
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
