#pragma once
#include <string>
#include <vector>

namespace tempora::replaylibrary {

// One step of one game, as the consensus takes it.
struct StepSample {
    std::string action;  // "Build Gateway"
    int actionId = 0;
    int frame = 0;
    int supply = 0;
};

// A step most games of an opening share: the n-th time its action was
// ordered in a game, at its median frame and supply, with the middle half of
// the frames (the quartiles) as its spread.
struct ConsensusStep {
    std::string action;
    int actionId = 0;
    int games = 0;  // how many games have it
    int medianFrame = 0;
    int lowFrame = 0;
    int highFrame = 0;
    int supply = 0;  // median
};

// The steps that appear in at least half of `games`, in their usual order
// (by median frame): the second Gateway of a game is another step than its
// first.
std::vector<ConsensusStep> Consensus(const std::vector<std::vector<StepSample>>& games);

}  // namespace tempora::replaylibrary
