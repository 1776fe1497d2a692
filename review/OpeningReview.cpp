#include "review/OpeningReview.h"

#include <algorithm>
#include <cstdlib>

#include "coaching/ActionCatalogue.h"
#include "review/Alignment.h"
#include "review/GoalAction.h"
#include "review/OpeningFacts.h"
#include "review/ReviewSummary.h"

namespace tempora::review {
namespace {

int LastGoalTime(const BuildOrder& plan) {
    int last = 0;
    for (const Goal& goal : plan.goals) last = std::max(last, goal.time);
    return last;
}

// A goal that repeats is a reminder, not one step of the opening.
int ActionOfPlannedGoal(const Goal& goal) { return goal.repeat > 0 ? 0 : ActionOfGoal(goal.text); }

// Two steps played in each other's place cannot both keep the order: the
// alignment matches one. The other was still played, so each goal left gives
// the step of its action left nearest its time.
void MatchSwappedSteps(const std::vector<TimedAction>& planned, const std::vector<TimedAction>& played,
                       std::vector<int>& match) {
    std::vector<bool> taken(played.size(), false);
    for (int j : match) {
        if (j >= 0) taken[j] = true;
    }
    for (size_t p = 0; p < planned.size(); ++p) {
        if (match[p] >= 0) continue;
        int nearest = -1;
        for (size_t j = 0; j < played.size(); ++j) {
            if (taken[j] || played[j].action != planned[p].action) continue;
            if (nearest < 0 || std::abs(played[j].time - planned[p].time) <
                                   std::abs(played[nearest].time - planned[p].time)) {
                nearest = static_cast<int>(j);
            }
        }
        if (nearest >= 0) {
            match[p] = nearest;
            taken[nearest] = true;
        }
    }
}

}  // namespace

int ReviewUntilFrame(const BuildOrder& plan) { return FrameOf(LastGoalTime(plan) + 60); }

Review ReviewOpening(const BuildOrder& plan, const replay::Opening& opening, replay::GameRace race) {
    std::vector<const Goal*> goals;
    for (const Goal& goal : plan.goals) goals.push_back(&goal);
    std::stable_sort(goals.begin(), goals.end(), [](const Goal* a, const Goal* b) { return a->time < b->time; });

    const int untilFrame = ReviewUntilFrame(plan);
    std::vector<TimedAction> planned;
    std::vector<size_t> plannedGoal;  // the goal of each planned entry
    for (size_t i = 0; i < goals.size(); ++i) {
        if (const int action = ActionOfPlannedGoal(*goals[i]); action > 0) {
            planned.push_back(TimedAction{action, goals[i]->time});
            plannedGoal.push_back(i);
        }
    }
    std::vector<TimedAction> played;
    std::vector<const replay::OpeningStep*> playedStep;
    for (const replay::OpeningStep& step : opening.steps) {
        if (step.action > 0 && step.frame <= untilFrame) {
            played.push_back(TimedAction{step.action, SecondsOf(step.frame)});
            playedStep.push_back(&step);
        }
    }
    std::vector<int> match = AlignByAction(planned, played);
    MatchSwappedSteps(planned, played, match);

    Review review;
    for (const Goal* goal : goals) {
        ReviewedStep step;
        step.goal = goal->text;
        step.planned = goal->time;
        step.plannedSupply = goal->supply;
        review.steps.push_back(step);
    }
    std::vector<bool> taken(played.size(), false);
    for (size_t p = 0; p < planned.size(); ++p) {
        ReviewedStep& step = review.steps[plannedGoal[p]];
        if (match[p] < 0) {
            step.status = StepStatus::Missed;
            continue;
        }
        const replay::OpeningStep& real = *playedStep[match[p]];
        taken[match[p]] = true;
        step.status = StepStatus::Matched;
        step.name = real.name;
        step.real = SecondsOf(real.frame);
        step.realSupply = real.supply;
        step.deltaSeconds = step.real - step.planned;
        if (step.plannedSupply > 0) step.deltaSupply = step.realSupply - step.plannedSupply;
    }
    for (size_t j = 0; j < played.size(); ++j) {
        const replay::OpeningStep& real = *playedStep[j];
        if (taken[j] || real.kind == replay::StepKind::Unit) continue;
        review.extra.push_back(ExtraStep{ActionText(real.action), SecondsOf(real.frame), real.supply});
    }
    const int lastGoalFrame = FrameOf(LastGoalTime(plan));
    review.supplyBlocks = SupplyBlocksOf(opening, lastGoalFrame);
    review.workers = WorkersByMinute(opening, race, lastGoalFrame);
    review.summary = SummaryLine(review);
    return review;
}

}  // namespace tempora::review
