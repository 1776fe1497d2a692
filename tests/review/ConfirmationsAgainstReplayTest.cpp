#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "fakes/ChartGoals.h"
#include "coaching/SimulationListing.h"
#include "review/ConfirmationsAgainstReplay.h"
#include "review/OpeningFacts.h"
#include "review/OpeningReview.h"
#include "tests/review/ReviewPlans.h"

namespace tempora::review {
namespace {

ReviewedStep Step(const std::string& goal, int planned, int real, int supply = 0) {
    ReviewedStep step;
    step.goal = goal;
    step.planned = planned;
    step.plannedSupply = supply;
    step.status = real > 0 ? StepStatus::Matched : real == 0 ? StepStatus::Missed : StepStatus::Unknown;
    step.real = real > 0 ? real : 0;
    step.deltaSeconds = step.real - planned;
    return step;
}

// The demo's case and its neighbours: a goal confirmed with F9 that the replay
// shows missed (no order for it, or only one made later beside the plan), or
// ordered well after the key was pressed, is said; a confirmation a few
// seconds before the order, a goal never confirmed and one that names no game
// action are not.
TEST(ConfirmationsAgainstReplay, SaysWhereTheF9RowAndTheReplayDisagree) {
    Review review;
    review.summary = "3 of 6 steps";
    review.reviewedUntil = 280;
    review.steps = {Step("Build Pylon @8[26]", 18, 20, 8),  Step("Build Gateway @10[51]", 50, 0, 10),
                    Step("Build Gateway @12[51]", 65, 150, 12), Step("Build Forge", 80, 0),
                    Step("Build Pylon @14", 90, 0, 14),    Step("Scout", 100, -1),
                    Step("Build Assimilator", 190, 200)};
    review.extra = {ExtraStep{"Build Gateway", 180, 17}, ExtraStep{"Build Gateway", 30, 9}};
    BuildOrder confirmed;
    confirmed.goals = {MakeGoal(20, "Build Pylon @8[26]"),      MakeGoal(45, "Build Gateway @10[51]", 0, -5),
                       MakeGoal(70, "Build Gateway @12[51]", 0, 5), MakeGoal(95, "Build Pylon @14", 0, 5),
                       MakeGoal(100, "Scout"),                   MakeGoal(185, "Build Assimilator")};
    EXPECT_EQ(ConfirmationDisagreements(confirmed, review),
              (std::vector<std::string>{
                  "Gateway @10: confirmed with F9 at 00:45, but the replay shows no Gateway for it until 03:00",
                  "Gateway @12: confirmed with F9 at 01:10, but the replay shows it ordered at 02:30",
                  "Pylon @14: confirmed with F9 at 01:35, but the replay shows no Pylon for it up to 04:40"}));

    AddConfirmationDisagreements(review, confirmed);
    EXPECT_EQ(review.summary,
              "3 of 6 steps; Gateway @10: confirmed with F9 at 00:45, but the replay shows no Gateway for it until "
              "03:00; Gateway @12: confirmed with F9 at 01:10, but the replay shows it ordered at 02:30; Pylon @14: "
              "confirmed with F9 at 01:35, but the replay shows no Pylon for it up to 04:40");

    // The same goal confirmed twice pairs with the plan's steps in turn.
    Review twice;
    twice.summary = "1 of 2 steps";
    twice.reviewedUntil = 125;
    twice.steps = {Step("Build Gateway", 50, 52), Step("Build Gateway", 65, 0)};
    BuildOrder both;
    both.goals = {MakeGoal(50, "Build Gateway"), MakeGoal(66, "Build Gateway")};
    AddConfirmationDisagreements(twice, both);
    EXPECT_EQ(twice.summary,
              "1 of 2 steps; Gateway: confirmed with F9 at 01:06, but the replay shows no Gateway for it up to 02:05");
    BuildOrder none;
    AddConfirmationDisagreements(twice, none);
    EXPECT_EQ(twice.summary.find("; Gateway"), twice.summary.rfind("; Gateway")) << "nothing confirmed, nothing added";
}

// A plan paced by supply alone is looked at up to a minute after its last
// supply was reached (10 at 01:00), not to the game's end: a Gateway ordered
// later than that was not looked at, so the sentence says how far the review
// looked.
TEST(ConfirmationsAgainstReplay, SaysHowFarTheReviewLookedNotTheGamesEnd) {
    BuildOrder plan;
    plan.goals = {MakeGoal(0, "Build Pylon"), MakeGoal(0, "Build Gateway")};
    plan.goals[0].supply = 9;
    plan.goals[1].supply = 10;
    replay::Opening opening;
    for (const auto& [seconds, supply, action] :
         std::vector<std::tuple<int, int, const char*>>{{30, 9, "Build Pylon"}, {60, 10, "Build Pylon"}, {200, 12, "Build Gateway"}}) {
        replay::OpeningStep step;
        step.frame = FrameOf(seconds);
        step.supply = supply;
        step.action = CatalogueId(action);
        step.name = "played";
        opening.steps.push_back(step);
    }
    Review review = ReviewOpening(plan, opening, replay::GameRace::Protoss, FrameOf(600));
    ASSERT_EQ(review.steps.size(), 2u);
    ASSERT_EQ(review.steps[1].status, StepStatus::Missed);
    ASSERT_LT(review.reviewedUntil, 200) << "the Gateway at 03:20 lies past what was looked at";

    BuildOrder confirmed;
    confirmed.goals = {MakeGoal(40, "Build Gateway")};
    const std::vector<std::string> said = ConfirmationDisagreements(confirmed, review);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "Gateway: confirmed with F9 at 00:40, but the replay shows no Gateway for it up to " +
                           SimulatedTimeText(review.reviewedUntil));
    EXPECT_EQ(said[0].find("10:00"), std::string::npos) << said[0];
}

}  // namespace
}  // namespace tempora::review
