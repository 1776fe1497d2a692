/*
 * Checks how the reviews of several games are merged into one list of steps, where a repeated goal
 * is matched by its occurrence within the game.
 */
#include <gtest/gtest.h>

#include "charts/StepDelays.h"

namespace tempora {
namespace {

TEST(StepDelays, EachStepOverTheGamesThatPlayedIt) {
    // Two Gateways in the plan are two steps, each with its own delays.
    const std::vector<ReviewedDelay> first = {
        {"Build Pylon @8", true, 4}, {"Build Gateway", true, 10}, {"Build Gateway", false, 0}};
    const std::vector<ReviewedDelay> second = {
        {"Build Pylon @8", true, 8}, {"Build Gateway", true, 2}, {"Build Gateway", true, 30}};
    const std::vector<ReviewedDelay> third = {{"Build Pylon @8", false, 0}, {"Build Forge", true, -3}};
    const std::vector<StepDelays> steps = CollectStepDelays({&first, &second, &third});
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].goal, "Build Pylon @8");
    EXPECT_EQ(steps[0].delays, (std::vector<int>{4, 8}));
    EXPECT_EQ(steps[0].missed, 1);
    EXPECT_DOUBLE_EQ(steps[0].Mean(), 6);
    // The sample deviation: 4 and 8 each lie 2 from the mean of 6, so the root of (4 + 4) / (2 -
    // 1) is 2.83.
    EXPECT_NEAR(steps[0].Spread(), 2.83, 0.01);
    EXPECT_EQ(steps[1].delays, (std::vector<int>{10, 2}));
    EXPECT_EQ(steps[2].delays, std::vector<int>{30});
    // Missed in the first game; the third has no Gateway at all, which does not count.
    EXPECT_EQ(steps[2].missed, 1);
    EXPECT_EQ(steps[2].Spread(), 0) << "no spread under two games";
    EXPECT_EQ(steps[3].goal, "Build Forge");
    EXPECT_EQ(steps[3].delays, std::vector<int>{-3});
}

}  // namespace
}  // namespace tempora
