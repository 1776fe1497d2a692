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

// A goal of the plan as the review reads it.
struct PlannedGoal {
    const Goal* goal;
    RecognisedGoal what;  // nothing for a reminder that repeats
    int supply = 0;       // its "@N", else the supply a leading number names
    bool bySupply = false;
};

std::vector<PlannedGoal> ReadPlan(const BuildOrder& plan, Race race) {
    std::vector<PlannedGoal> goals;
    for (const Goal& goal : plan.goals) {
        PlannedGoal planned{&goal, goal.repeat > 0 ? RecognisedGoal{} : RecogniseGoal(goal.text, race)};
        planned.supply = goal.supply > 0 ? goal.supply : planned.what.supply;
        planned.bySupply = goal.time == 0 && planned.supply > 0;
        goals.push_back(planned);
    }
    std::stable_sort(goals.begin(), goals.end(),
                     [](const PlannedGoal& a, const PlannedGoal& b) { return a.goal->time < b.goal->time; });
    return goals;
}

// The frame of the first order given at `supply` or more; -1 when none was.
int SupplyReached(const replay::Opening& opening, int supply) {
    for (const replay::OpeningStep& step : opening.steps) {
        if (step.supply >= supply) return step.frame;
    }
    return -1;
}

// When the plan's last goal falls due in this game: the latest goal time, or
// for goals by supply the moment the largest of them was reached (the game's
// end when it never was). Never past the game's end.
int LastGoalFrame(const std::vector<PlannedGoal>& goals, const replay::Opening& opening, int endFrame) {
    int last = 0, mostSupply = 0;
    for (const PlannedGoal& goal : goals) {
        if (goal.bySupply) {
            mostSupply = std::max(mostSupply, goal.supply);
        } else {
            last = std::max(last, FrameOf(goal.goal->time));
        }
    }
    if (mostSupply > 0) {
        const int reached = SupplyReached(opening, mostSupply);
        last = std::max(last, reached >= 0 ? reached : endFrame);
    }
    return std::min(last, endFrame);
}

// Two steps played in each other's place cannot both keep the order: the
// alignment matches one. The other was still played, so each entry left
// gives the step that fits it left nearest to it.
void MatchSwappedSteps(size_t plannedCount, size_t playedCount, const Fits& fits, const Distance& distance,
                       std::vector<int>& match) {
    std::vector<bool> taken(playedCount, false);
    for (int j : match) {
        if (j >= 0) taken[j] = true;
    }
    for (size_t p = 0; p < plannedCount; ++p) {
        if (match[p] >= 0) continue;
        int nearest = -1;
        for (size_t j = 0; j < playedCount; ++j) {
            if (taken[j] || !fits(p, j)) continue;
            if (nearest < 0 || distance(p, j) < distance(p, static_cast<size_t>(nearest))) {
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

int ReviewUntilFrame(const BuildOrder& plan, int endFrame) {
    int last = 0;
    for (const Goal& goal : plan.goals) {
        const bool bySupply = goal.time == 0 && (goal.supply > 0 || RecogniseGoal(goal.text, Race::Any).supply > 0);
        if (bySupply) return endFrame;
        last = std::max(last, goal.time);
    }
    return std::min(FrameOf(last + 60), endFrame);
}

Review ReviewOpening(const BuildOrder& plan, const replay::Opening& opening, replay::GameRace race, int endFrame) {
    const std::vector<PlannedGoal> goals = ReadPlan(plan, RaceFromGameCode(static_cast<int>(race)));
    const int lastGoalFrame = LastGoalFrame(goals, opening, endFrame);
    const int untilFrame = std::min(lastGoalFrame + FrameOf(60), endFrame);

    // Each goal is as many entries as the orders it takes ("3 Zerglings": two eggs).
    std::vector<size_t> plannedGoal;
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].what.Known()) plannedGoal.insert(plannedGoal.end(), goals[i].what.orders, i);
    }
    std::vector<const replay::OpeningStep*> played;
    for (const replay::OpeningStep& step : opening.steps) {
        if (step.action > 0 && step.frame <= untilFrame) played.push_back(&step);
    }
    const Fits fits = [&](size_t p, size_t j) {
        return goals[plannedGoal[p]].what.Fits(played[j]->action, played[j]->level);
    };
    const Distance distance = [&](size_t p, size_t j) -> long long {
        const PlannedGoal& goal = goals[plannedGoal[p]];
        return goal.bySupply ? std::abs(played[j]->supply - goal.supply)
                             : std::abs(SecondsOf(played[j]->frame) - goal.goal->time);
    };
    std::vector<int> match = Align(plannedGoal.size(), played.size(), fits, distance);
    MatchSwappedSteps(plannedGoal.size(), played.size(), fits, distance, match);

    Review review;
    review.reviewedUntil = SecondsOf(untilFrame);
    for (const PlannedGoal& goal : goals) {
        ReviewedStep step;
        step.goal = goal.goal->text;
        step.planned = goal.goal->time;
        step.plannedSupply = goal.supply;
        step.bySupply = goal.bySupply;
        step.repeats = goal.goal->repeat > 0;
        review.steps.push_back(step);
    }
    // A goal is played when each of its orders was; it stands at its first.
    std::vector<int> playedOrders(goals.size(), 0);
    std::vector<const replay::OpeningStep*> first(goals.size(), nullptr);
    std::vector<bool> taken(played.size(), false);
    for (size_t p = 0; p < plannedGoal.size(); ++p) {
        if (match[p] < 0) continue;
        taken[match[p]] = true;
        ++playedOrders[plannedGoal[p]];
        const replay::OpeningStep*& earliest = first[plannedGoal[p]];
        if (!earliest || played[match[p]]->frame < earliest->frame) earliest = played[match[p]];
    }
    const int endSeconds = SecondsOf(endFrame);
    for (size_t i = 0; i < goals.size(); ++i) {
        ReviewedStep& step = review.steps[i];
        if (!goals[i].what.Known()) continue;
        step.name = ThingName(goals[i].what.actions.front());
        if (playedOrders[i] < goals[i].what.orders) {
            const bool pastEnd = goals[i].bySupply ? SupplyReached(opening, step.plannedSupply) < 0
                                                   : step.planned > endSeconds;
            step.status = pastEnd ? StepStatus::AfterGame : StepStatus::Missed;
            if (pastEnd) review.gameEnded = endSeconds;
            continue;
        }
        const replay::OpeningStep& real = *first[i];
        step.status = StepStatus::Matched;
        step.name = real.name;
        step.real = SecondsOf(real.frame);
        step.realSupply = real.supply;
        step.deltaSeconds = step.bySupply ? 0 : step.real - step.planned;
        if (step.plannedSupply > 0) step.deltaSupply = step.realSupply - step.plannedSupply;
    }
    for (size_t j = 0; j < played.size(); ++j) {
        const replay::OpeningStep& real = *played[j];
        if (taken[j] || real.kind == replay::StepKind::Unit) continue;
        review.extra.push_back(ExtraStep{ActionText(real.action), SecondsOf(real.frame), real.supply});
    }
    review.supplyBlocks = SupplyBlocksOf(opening, lastGoalFrame);
    review.workers = WorkersByMinute(opening, race, lastGoalFrame);
    review.summary = SummaryLine(review);
    return review;
}

}  // namespace tempora::review
