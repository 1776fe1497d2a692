#pragma once
#include <string>

#include "coaching/Goal.h"
#include "coaching/GoalKind.h"

namespace tempora {

// A goal as the charts and tables read it: its time, text (the kind follows
// from its verb), duration and, in a player's results, its delay.
inline Goal MakeGoal(int time, const std::string& text, int duration = 0, int delay = 0) {
    Goal goal;
    goal.time = time;
    goal.text = text;
    goal.kind = GoalKindOf(text);
    goal.duration = duration;
    goal.hasDuration = duration > 0;
    goal.repeat = delay;
    return goal;
}

}  // namespace tempora
