#pragma once
#include <string>

#include "coaching/GoalKind.h"

namespace tempora {

// Where a goal stands in a game. Only Waiting goals can fall due.
enum class GoalStatus : int { Waiting = 0, Running = 1, Done = 2, Confirmed = 3 };

// One timed step of a build order. In a results file the same record holds the
// actual time in `time` and the delay (actual minus planned) in `repeat`.
struct Goal {
    GoalKind kind = GoalKind::Other;
    int time = 0;             // planned game time, seconds
    std::string text;         // action text without its "[duration]" part
    std::string sound;        // file name relative to the sounds folder; empty: none
    int repeat = 0;           // repeat interval, seconds; 0: falls due once
    int duration = 0;         // seconds; 0 when none was written
    bool hasDuration = false; // duration > 0
    int nextDue = 0;          // game time at which the goal falls due next
    GoalStatus status = GoalStatus::Waiting;

    // A copy with another time and repeat: how a confirmed goal is recorded.
    Goal WithTimeAndRepeat(int newTime, int newRepeat) const {
        Goal copy = *this;
        copy.time = newTime;
        copy.repeat = newRepeat;
        return copy;
    }

    // Back to the state right after reading.
    void Reset() {
        status = GoalStatus::Waiting;
        nextDue = time;
    }
};

}  // namespace tempora
