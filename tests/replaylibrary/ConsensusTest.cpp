#include <gtest/gtest.h>

#include <vector>

#include "replaylibrary/Consensus.h"

namespace tempora::replaylibrary {
namespace {

// The spread of a step is the middle half of its frames: the medians of the
// lower and the upper half, so that two games span both their times.
TEST(Consensus, SpreadsAStepOverTheMiddleHalfOfItsFrames) {
    struct Case {
        std::vector<int> frames;
        int median, low, high;
    };
    const std::vector<Case> cases = {
        {{1248}, 1248, 1248, 1248},
        {{1248, 1368}, 1308, 1248, 1368},  // Overlords at 0:52 and 0:57
        {{1368, 1248, 1300}, 1300, 1274, 1334},
        {{100, 200, 300, 400}, 250, 150, 350},
        {{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 45, 20, 70},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<StepSample>> games;
        for (const int frame : c.frames) games.push_back({{"Train Overlord", 42, frame, 9}});
        const std::vector<ConsensusStep> steps = Consensus(games);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].medianFrame, c.median) << c.frames.size() << " games";
        EXPECT_EQ(steps[0].lowFrame, c.low) << c.frames.size() << " games";
        EXPECT_EQ(steps[0].highFrame, c.high) << c.frames.size() << " games";
    }
}

}  // namespace
}  // namespace tempora::replaylibrary
