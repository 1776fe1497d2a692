/*
 * Hand-made review steps and supply blocks go into a Review, and SummaryLine must turn them into
 * exactly one expected sentence. Small builders fill in just the fields that a kind of step needs,
 * and a table pairs each set of steps with its line. No replay or plan is read, so the wording and
 * the arithmetic of the summary are checked alone.
 */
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
    // Without a planned supply the difference stays 0; otherwise a real supply would count as an
    // offset from nothing. Planned 9 and real 10 give 1.
    step.deltaSupply = plannedSupply > 0 ? realSupply - plannedSupply : 0;
    return step;
}

// For steps with no match: the offsets and the real supply keep their defaults. A missed step
// needs its name, as the summary lists that and not the goal's text.
ReviewedStep Other(const char* goal, StepStatus status, const char* name = "", int plannedSupply = 0) {
    ReviewedStep step;
    step.goal = goal;
    step.status = status;
    step.name = name;
    step.plannedSupply = plannedSupply;
    return step;
}

ReviewedStep BySupply(ReviewedStep step) {
    step.bySupply = true;
    step.deltaSeconds = 0;
    return step;
}

// The status is Unknown as for an unreadable goal; the repeats flag alone keeps it out of the step
// count and out of "not recognised".
ReviewedStep Reminder(const char* goal) {
    ReviewedStep step = Other(goal, StepStatus::Unknown);
    step.repeats = true;
    return step;
}

struct SummaryCase {
    std::vector<ReviewedStep> steps;
    std::vector<SupplyBlock> blocks;
    const char* line;
    int gameEnded = -1;
};

TEST(ReviewSummary, SaysTheReviewInOneLine) {
    // In the first case the matched offsets 2, 12 and 4 average 6 s, the largest one is named, and
    // the blocks of 12 s and 9 s add up to 21 s.
    const std::vector<SummaryCase> cases = {
        {{Matched("Build Pylon @8", "Pylon", 2, 8, 8), Matched("Build Spawning Pool @9", "Spawning Pool", 12, 9, 10),
          Other("Build Evolution Chamber @12", StepStatus::Missed, "Evolution Chamber", 12),
          Other("Scout", StepStatus::Unknown), Matched("Build Extractor", "Extractor", 4)},
         {{70, 12}, {150, 9}},
         "3 of 5 steps played, 1 not recognised, 6 s late on average; Spawning Pool 12 s late @10 instead of @9; "
         "missed Evolution Chamber; supply blocked twice (21 s)"},
        // The step furthest off may be early; the same supply is not repeated.
        {{Matched("Build Gateway @10", "Gateway", -9, 10, 10), Matched("Build Pylon", "Pylon", 3)},
         {{30, 4}},
         "2 of 2 steps played, 3 s early on average; Gateway 9 s early; supply blocked once (4 s)"},
        {{Matched("Build Pylon", "Pylon", 0)}, {{1, 1}, {2, 1}, {3, 1}},
         "1 of 1 step played, on time on average; supply blocked 3 times (3 s)"},
        {{Other("Build Pylon", StepStatus::Missed, "Pylon"), Other("Evolve to Lair", StepStatus::Missed, "Lair")},
         {},
         "0 of 2 steps played; missed Pylon, Lair"},
        // A reminder is no step; goals due after the game's end are neither played nor missed.
        {{Matched("Build Pylon", "Pylon", 0), Reminder("Train Probe"), Other("Build Nexus", StepStatus::AfterGame)},
         {},
         "1 of 2 steps played, on time on average; the game ended at 02:10, before 1 step",
         130},
        // A plan paced by supply alone is off in supply, not in seconds.
        {{BySupply(Matched("Build Spawning Pool @9", "Spawning Pool", 0, 9, 10)),
          BySupply(Matched("Build Extractor @9", "Extractor", 0, 9, 9))},
         {},
         "2 of 2 steps played; Spawning Pool @10 instead of @9"},
        {{Other("Scout", StepStatus::Unknown)}, {}, "no goal of the build order names a game action"},
    };
    for (const SummaryCase& c : cases) {
        Review review;
        review.steps = c.steps;
        review.supplyBlocks = c.blocks;
        review.gameEnded = c.gameEnded;
        EXPECT_EQ(SummaryLine(review), c.line);
    }
}

}  // namespace
}  // namespace tempora::review
