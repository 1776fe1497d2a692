#include "review/GoalAction.h"

#include "base/TextCompare.h"
#include "coaching/ActionCatalogue.h"
#include "coaching/GoalSupply.h"

namespace tempora::review {

int ActionOfGoal(const std::string& text) {
    std::string action = text;
    if (GoalSupplyOf(text) > 0) action.erase(action.rfind(" @"));
    for (int id = 1; id <= ActionCount(); ++id) {
        if (EqualsIgnoringCase(action, ActionText(id))) return id;
    }
    return 0;
}

std::string ActionObject(const std::string& text) {
    const size_t space = text.find(' ');
    return space == std::string::npos ? text : text.substr(space + 1);
}

}  // namespace tempora::review
