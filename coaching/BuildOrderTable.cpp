/*
 * Lays build orders out as fixed-width text. For each one, AppendTable first measures the widest
 * action, then sends the heading and every goal through Row, so that both share the same columns.
 * The width is measured per build order, so two tables in one output may differ.
 */
#include "coaching/BuildOrderTable.h"

#include <algorithm>
#include <cstdio>

#include "coaching/GoalSupply.h"
#include "coaching/SimulationListing.h"

namespace tempora {
namespace {

constexpr const char* kDurationHeading = "duration";

std::string Action(const Goal& goal) { return std::string(WithoutGoalSupply(goal.text.str())); }

std::string Row(const char* time, const char* supply, const std::string& action, size_t actionWidth,
                const std::string& duration) {
    char text[64];
    std::snprintf(text, sizeof text, "%5s  %6s  ", time, supply);
    // The action is appended outside the fixed buffer, so its length is not limited.
    std::string row = text + action;
    if (!duration.empty()) {
        // The subtraction is unsigned, so actionWidth must be at least the action's length. With a
        // widest action of 19, the heading "action" gets 19 - 6 + 2 = 15 spaces.
        row.append(actionWidth - action.size() + 2, ' ');
        std::snprintf(text, sizeof text, "%8s", duration.c_str());
        row += text;
    }
    return row + "\n";
}

void AppendTable(const BuildOrder& buildOrder, std::string& out) {
    out += buildOrder.title + " (" + MatchupLabel(buildOrder.GetMatchup()) + ")\n";
    size_t actionWidth = std::string("action").size();
    for (const Goal& goal : buildOrder.goals) actionWidth = std::max(actionWidth, Action(goal).size());
    out += Row("time", "supply", "action", actionWidth, kDurationHeading);
    for (const Goal& goal : buildOrder.goals) {
        const std::string time = SimulatedTimeText(goal.time);
        const int named = GoalSupplyOf(goal.text.str());
        const std::string supply = named != 0 ? std::to_string(named) : "-";
        // An empty duration makes Row end the line after the action, without trailing spaces.
        const std::string duration = goal.duration > 0 ? std::to_string(goal.duration) + " s" : "";
        out += Row(time.c_str(), supply.c_str(), Action(goal), actionWidth, duration);
    }
}

}  // namespace

std::string BuildOrderTable(const std::vector<BuildOrder>& buildOrders) {
    std::string out;
    for (const BuildOrder& buildOrder : buildOrders) {
        if (!out.empty()) out += "\n";
        AppendTable(buildOrder, out);
    }
    return out;
}

}  // namespace tempora
