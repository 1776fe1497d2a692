/*
 * Joins the player's confirmed goals to the reviewed steps and words each disagreement. The goal's
 * text with its duration cut off is the key between the two lists, and a count of the times
 * already taken under each key pairs repeated goals in turn. The sentences are then appended to
 * the review's summary, so its steps and extra orders must be filled in before.
 */
#include "review/ConfirmationsAgainstReplay.h"

#include <algorithm>
#include <map>

#include "coaching/SimulationListing.h"
#include "review/GoalAction.h"

namespace tempora::review {
namespace {

// A confirmation this much before the order is the player pressing F9 as
// they send the worker, not a disagreement.
constexpr int kConfirmedAhead = 20;

// Without a '[' find gives npos and substr keeps the whole text.
std::string WithoutDuration(const std::string& text) { return text.substr(0, text.find('[')); }

// "Gateway @10" of "Build Gateway @10[51]".
std::string StepName(const ReviewedStep& step, std::string& object) {
    std::string text = WithoutDuration(step.goal);
    std::string supply;
    // The supply is cut off before the name is looked up and put back in the result: "Build
    // Gateway @10" leaves "Build Gateway" to name the object.
    if (step.plannedSupply > 0 && text.rfind(" @") != std::string::npos) {
        supply = text.substr(text.rfind(" @"));
        text.erase(text.rfind(" @"));
    }
    object = step.name;
    if (object.empty()) {
        const RecognisedGoal goal = RecogniseGoal(text, Race::Any);
        object = goal.Known() ? ThingName(goal.actions.front()) : text;
    }
    return object + supply;
}

}  // namespace

std::vector<std::string> ConfirmationDisagreements(const BuildOrder& confirmations, const Review& review) {
    // Each goal's confirmation times, in the order they were given.
    std::map<std::string, std::vector<int>> confirmed;
    for (const Goal& goal : confirmations.goals) confirmed[WithoutDuration(goal.text)].push_back(goal.time);
    std::map<std::string, size_t> used;
    std::vector<std::string> sentences;
    for (const ReviewedStep& step : review.steps) {
        // An Unknown step takes no confirmation time, so the next step of the same goal gets it.
        if (step.status == StepStatus::Unknown) continue;
        const std::string text = WithoutDuration(step.goal);
        const auto times = confirmed.find(text);
        // used[text] starts at 0 for a goal first met. With times 40 and 90, the first step takes
        // 40, the second 90, and a third is passed over.
        if (times == confirmed.end() || used[text] >= times->second.size()) continue;
        const int at = times->second[used[text]++];
        std::string object;
        const std::string said = StepName(step, object) + ": confirmed with F9 at " + SimulatedTimeText(at) +
                                 ", but the replay shows ";
        if (step.status == StepStatus::Matched) {
            // Confirmed at 100, an order at 120 stays silent and one at 121 is reported; an order
            // before the key gives a negative difference and is silent too.
            if (step.real - at > kConfirmedAhead) sentences.push_back(said + "it ordered at " + SimulatedTimeText(step.real));
            continue;
        }
        const RecognisedGoal goal = RecogniseGoal(text, Race::Any);
        // Ends as the earliest fitting extra order at or after the confirmation; -1 means none and
        // chooses the "up to" wording.
        int later = -1;
        for (const ExtraStep& extra : review.extra) {
            if (extra.real < at || (later >= 0 && extra.real >= later)) continue;
            // An extra step names no level: any level of the thing counts.
            for (int action : RecogniseGoal(extra.action, Race::Any).actions) {
                if (std::find(goal.actions.begin(), goal.actions.end(), action) != goal.actions.end()) {
                    later = extra.real;
                    break;
                }
            }
        }
        sentences.push_back(said + "no " + object + " for it " +
                            (later >= 0 ? "until " + SimulatedTimeText(later) : "up to " + SimulatedTimeText(review.reviewedUntil)));
    }
    return sentences;
}

void AddConfirmationDisagreements(Review& review, const BuildOrder& confirmations) {
    for (const std::string& sentence : ConfirmationDisagreements(confirmations, review)) {
        review.summary += "; " + sentence;
    }
}

}  // namespace tempora::review
