#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "review/ReviewSummary.h"

namespace tempora::review {
namespace {

ReviewedStep Matched(const char* goal, const char* name, int delta, int plannedSupply = 0, int realSupply = 0) {
    ReviewedStep step;
    step.goal = goal;
    step.status = StepStatus::Matched;
    step.name = name;
    step.deltaSeconds = delta;
    step.plannedSupply = plannedSupply;
    step.realSupply = realSupply;
    step.deltaSupply = plannedSupply > 0 ? realSupply - plannedSupply : 0;
    return step;
}

ReviewedStep Other(const char* goal, StepStatus status, int plannedSupply = 0) {
    ReviewedStep step;
    step.goal = goal;
    step.status = status;
    step.plannedSupply = plannedSupply;
    return step;
}

struct SummaryCase {
    std::vector<ReviewedStep> steps;
    std::vector<SupplyBlock> blocks;
    const char* line;
};

TEST(ReviewSummary, SaysTheReviewInOneLine) {
    const std::vector<SummaryCase> cases = {
        {{Matched("Build Pylon @8", "Pylon", 2, 8, 8), Matched("Build Spawning Pool @9", "Spawning Pool", 12, 9, 10),
          Other("Build Evolution Chamber @12", StepStatus::Missed, 12), Other("Scout", StepStatus::Unknown),
          Matched("Build Extractor", "Extractor", 4)},
         {{70, 12}, {150, 9}},
         "3 of 4 steps, 6 s late on average; Spawning Pool 12 s late @10 instead of @9; missed Evolution "
         "Chamber; supply blocked twice (21 s)"},
        // The step furthest off may be early; the same supply is not repeated.
        {{Matched("Build Gateway @10", "Gateway", -9, 10, 10), Matched("Build Pylon", "Pylon", 3)},
         {{30, 4}},
         "2 of 2 steps, 3 s early on average; Gateway 9 s early; supply blocked once (4 s)"},
        {{Matched("Build Pylon", "Pylon", 0)}, {{1, 1}, {2, 1}, {3, 1}},
         "1 of 1 steps, on time on average; supply blocked 3 times (3 s)"},
        {{Other("Build Pylon", StepStatus::Missed), Other("Build Gateway", StepStatus::Missed)},
         {},
         "0 of 2 steps; missed Pylon, Gateway"},
        {{Other("Scout", StepStatus::Unknown)}, {}, "no goal of the build order names a game action"},
    };
    for (const SummaryCase& c : cases) {
        Review review;
        review.steps = c.steps;
        review.supplyBlocks = c.blocks;
        EXPECT_EQ(SummaryLine(review), c.line);
    }
}

}  // namespace
}  // namespace tempora::review
