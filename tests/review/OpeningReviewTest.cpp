/*
 * Checks how the goals of a plan are paired with the steps a player took, with no replay file
 * involved. A plan is made from pairs of second and text, Played builds the opening step by step,
 * and ReviewOpening compares the two. Lines then flattens the review into text, goals first and
 * extra steps last, so that a case can state its whole expected result as a list of strings. The
 * tests give times in seconds, and Played turns them into frames for the opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/GameData.h"
#include "review/OpeningFacts.h"
#include "review/OpeningReview.h"
#include "tests/review/ReviewPlans.h"

namespace tempora::review {
namespace {

using replay::StepKind;

// One step of a made-up opening. The kind defaults to Structure, so a case names it only for
// units; the choice matters, because an unplanned structure is reported as extra and an unplanned
// Drone is not.
struct PlayedStep {
    int second;
    int supply;
    const char* action;  // the catalogue's text
    StepKind kind = StepKind::Structure;
};

BuildOrder Plan(const std::vector<std::pair<int, const char*>>& goals) { return PlanOfGoals(goals); }

// Only the steps are filled in and the rest of the opening keeps its defaults, so the summary
// tested below speaks of goals alone and of no supply block.
replay::Opening Played(const std::vector<PlayedStep>& steps) {
    replay::Opening opening;
    for (const PlayedStep& played : steps) {
        replay::OpeningStep step;
        step.frame = FrameOf(played.second);
        step.supply = played.supply;
        step.kind = played.kind;
        step.action = CatalogueId(played.action);
        // Moves the pointer past the first space, so the action needs a verb and a space before
        // the name: in "Build Spawning Pool" the space is at 5 and the name starts at 6, "Spawning
        // Pool".
        step.name = played.action + std::string(played.action).find(' ') + 1;
        step.isWorker = std::string(played.action) == "Hatch Drone";
        opening.steps.push_back(step);
    }
    return opening;
}

// Each goal as "matched MM:SS +D @S" (the supply when the goal names one),
// "missed" or "unknown"; each extra step as "extra MM:SS Action".
std::vector<std::string> Lines(const Review& review) {
    std::vector<std::string> lines;
    // Pads the seconds to two digits but not the minutes: 62 gives "1:02" and 118 gives "1:58".
    auto clock = [](int s) { return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60); };
    for (const ReviewedStep& step : review.steps) {
        std::string line = step.goal + ": ";
        if (step.status == StepStatus::Matched) {
            // A negative number brings its own minus sign, so only zero and above get a plus:
            // "+0", "+28", "-32".
            line += "matched " + clock(step.real) + (step.deltaSeconds >= 0 ? " +" : " ") +
                    std::to_string(step.deltaSeconds);
            if (step.plannedSupply > 0) line += " @" + std::to_string(step.realSupply);
        } else {
            // Any status other than Matched and Missed ends up as "unknown" here, AfterGame
            // included.
            line += step.status == StepStatus::Missed ? "missed" : "unknown";
        }
        lines.push_back(line);
    }
    // Extra steps belong to no goal, so they follow all the goals instead of standing between them
    // by time.
    for (const ExtraStep& extra : review.extra) lines.push_back("extra " + clock(extra.real) + " " + extra.action);
    return lines;
}

// Four structures and one goal, Scout, that names nothing a replay step could match; it has to
// come out as unknown in every case, even when nothing was played.
const std::vector<std::pair<int, const char*>> kZergPlan = {{60, "Build Spawning Pool @9"},
                                                            {70, "Scout"},
                                                            {90, "Build Hatchery @11"},
                                                            {120, "Build Extractor @10"},
                                                            {150, "Build Evolution Chamber @12"}};

// The expected lines are in the form Lines writes, one for each goal and then the extras. The name
// only tells which case failed.
struct AlignmentCase {
    const char* name;
    std::vector<PlayedStep> played;
    std::vector<std::string> expected;
};

TEST(OpeningReview, AlignsTheGoalsWithWhatWasPlayed) {
    // Every case plays against the same plan, so the differences come from the played steps alone.
    // A difference is the real time less the planned one: in the swapped case the Hatchery gives
    // 118 - 90 = +28 and the Extractor 88 - 120 = -32.
    const std::vector<AlignmentCase> cases = {
        {"AsPlanned",
         {{60, 9, "Build Spawning Pool"}, {90, 11, "Build Hatchery"}, {120, 10, "Build Extractor"},
          {150, 12, "Build Evolution Chamber"}},
         {"Build Spawning Pool @9: matched 1:00 +0 @9", "Scout: unknown", "Build Hatchery @11: matched 1:30 +0 @11",
          "Build Extractor @10: matched 2:00 +0 @10", "Build Evolution Chamber @12: matched 2:30 +0 @12"}},
        // The later steps keep their own times: nothing shifts past the gap.
        {"StepSkipped",
         {{62, 9, "Build Spawning Pool"}, {125, 10, "Build Extractor"}, {149, 12, "Build Evolution Chamber"}},
         {"Build Spawning Pool @9: matched 1:02 +2 @9", "Scout: unknown", "Build Hatchery @11: missed",
          "Build Extractor @10: matched 2:05 +5 @10", "Build Evolution Chamber @12: matched 2:29 -1 @12"}},
        // Both steps were played, each in the other's place.
        {"TwoStepsSwapped",
         {{60, 9, "Build Spawning Pool"}, {88, 10, "Build Extractor"}, {118, 11, "Build Hatchery"},
          {150, 12, "Build Evolution Chamber"}},
         {"Build Spawning Pool @9: matched 1:00 +0 @9", "Scout: unknown", "Build Hatchery @11: matched 1:58 +28 @11",
          "Build Extractor @10: matched 1:28 -32 @10", "Build Evolution Chamber @12: matched 2:30 +0 @12"}},
        {"StepLate",
         {{72, 10, "Build Spawning Pool"}, {95, 11, "Build Hatchery"}, {121, 10, "Build Extractor"},
          {152, 12, "Build Evolution Chamber"}},
         {"Build Spawning Pool @9: matched 1:12 +12 @10", "Scout: unknown", "Build Hatchery @11: matched 1:35 +5 @11",
          "Build Extractor @10: matched 2:01 +1 @10", "Build Evolution Chamber @12: matched 2:32 +2 @12"}},
        // A structure beside the plan is extra; units beside it are not.
        {"ExtraStructure",
         {{60, 9, "Build Spawning Pool"}, {80, 10, "Build Creep Colony"}, {84, 10, "Hatch Drone", StepKind::Unit},
          {90, 11, "Build Hatchery"}, {120, 10, "Build Extractor"}, {150, 12, "Build Evolution Chamber"}},
         {"Build Spawning Pool @9: matched 1:00 +0 @9", "Scout: unknown", "Build Hatchery @11: matched 1:30 +0 @11",
          "Build Extractor @10: matched 2:00 +0 @10", "Build Evolution Chamber @12: matched 2:30 +0 @12",
          "extra 1:20 Build Creep Colony"}},
        {"NothingPlayed", {}, {"Build Spawning Pool @9: missed", "Scout: unknown", "Build Hatchery @11: missed",
                               "Build Extractor @10: missed", "Build Evolution Chamber @12: missed"}},
    };
    for (const AlignmentCase& c : cases) {
        EXPECT_EQ(Lines(ReviewOpening(Plan(kZergPlan), Played(c.played), replay::GameRace::Zerg)), c.expected)
            << c.name;
    }
}

TEST(OpeningReview, RepeatedActionsTakeTheStepNearestInTime) {
    const BuildOrder plan = Plan({{10, "Hatch Drone"}, {40, "Hatch Drone"}, {60, "Build Spawning Pool"}});
    // The goals at 10 and 40 s take the Drones at 12 and 41 s, which are 2 and 1 s away, not
    // simply the first two played. The Drones at 0 and 25 s are left over and, being units, are
    // not listed as extra.
    const replay::Opening opening =
        Played({{0, 4, "Hatch Drone", StepKind::Unit}, {12, 5, "Hatch Drone", StepKind::Unit},
                {25, 6, "Hatch Drone", StepKind::Unit}, {41, 7, "Hatch Drone", StepKind::Unit},
                {59, 8, "Build Spawning Pool"}});
    EXPECT_EQ(Lines(ReviewOpening(plan, opening, replay::GameRace::Zerg)),
              (std::vector<std::string>{"Hatch Drone: matched 0:12 +2", "Hatch Drone: matched 0:41 +1",
                                        "Build Spawning Pool: matched 0:59 -1"}));
}

TEST(OpeningReview, LooksAMinutePastTheLastGoalAndNoFurther) {
    // The plan's goals in file order are not in time order; the review lists them by time.
    const BuildOrder plan = Plan({{120, "Build Extractor"}, {60, "build spawning pool"}, {200, "Attack @20"}});
    // The last goal is at 200 s, so the review reaches to 260 s: the Hatchery at 255 s is extra
    // and the Evolution Chamber at 265 s is left out. Attack sets this limit although it is not
    // recognised; counted from the Extractor at 120 s, both would fall outside.
    const replay::Opening opening = Played(
        {{58, 9, "Build Spawning Pool"}, {255, 14, "Build Hatchery"}, {265, 15, "Build Evolution Chamber"}});
    const Review review = ReviewOpening(plan, opening, replay::GameRace::Zerg);
    // The goal is found although the plan writes it in small letters, and it is reported as the
    // plan spells it.
    EXPECT_EQ(Lines(review), (std::vector<std::string>{"build spawning pool: matched 0:58 -2",
                                                       "Build Extractor: missed", "Attack @20: unknown",
                                                       "extra 4:15 Build Hatchery"}));
    // The average is taken over matched goals only, here the single one at 58 - 60 = -2 s. The
    // summary uses the names without their verbs.
    EXPECT_EQ(review.summary,
              "1 of 3 steps played, 1 not recognised, 2 s early on average; Spawning Pool 2 s early; missed Extractor");
}

}  // namespace
}  // namespace tempora::review
