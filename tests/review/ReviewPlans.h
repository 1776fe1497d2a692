#pragma once
// For the review's tests: plans written as goals, and the catalogue's ids.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/TextCompare.h"
#include "coaching/ActionCatalogue.h"
#include "coaching/BuildOrder.h"
#include "coaching/GoalSupply.h"

namespace tempora::review {

// A build order of goals (time in seconds, text), in the order given.
inline BuildOrder PlanOfGoals(const std::vector<std::pair<int, const char*>>& goals) {
    BuildOrder plan;
    plan.title = "Plan";
    for (const auto& [time, text] : goals) {
        Goal goal;
        goal.time = time;
        goal.text = text;
        goal.supply = static_cast<std::uint8_t>(GoalSupplyOf(text));
        plan.goals.push_back(goal);
    }
    return plan;
}

// The catalogue's id of an action's exact text, ignoring case; 0 for none.
inline int CatalogueId(const std::string& text) {
    for (int id = 1; id <= ActionCount(); ++id) {
        if (EqualsIgnoringCase(text, ActionText(id))) return id;
    }
    return 0;
}

}  // namespace tempora::review
