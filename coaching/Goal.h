#pragma once
#include <climits>
#include <cstdint>

#include "coaching/GoalKind.h"
#include "coaching/SharedText.h"

namespace tempora {

// Where a goal stands in a game. Only Waiting goals can fall due.
enum class GoalStatus : std::uint8_t { Waiting = 0, Running = 1, Done = 2, Confirmed = 3 };

// One timed step of a build order. In a results file the same record holds the
// actual time in `time` and the delay (actual minus planned) in `repeat`.
//
// A file holds tens of thousands of goals, so the record is small (40 bytes):
// its texts are shared with every other goal of the same text (the reader
// holds each distinct text of a file once), its kind, status and supply are bytes.
struct Goal {
    SharedText text;           // action text without its "[duration]" part
    SharedText sound;          // file name relative to the sounds folder; empty: none
    int time = 0;              // planned game time, seconds
    int repeat = 0;            // repeat interval, seconds; 0: falls due once
    int duration = 0;          // seconds; 0 when none was written
    int nextDue = 0;           // game time at which the goal falls due next
    GoalKind kind = GoalKind::Other;
    GoalStatus status = GoalStatus::Waiting;
    bool hasDuration = false;  // duration > 0
    std::uint8_t supply = 0;   // the supply its text names with " @N" (1 to 200); 0: none

    // A copy with another time and repeat: how a confirmed goal is recorded.
    Goal WithTimeAndRepeat(int newTime, int newRepeat) const {
        Goal copy = *this;
        copy.time = newTime;
        copy.repeat = newRepeat;
        return copy;
    }

    // Where the goal's bar ends on a timeline: its time plus its duration when
    // it has one, held within int (a file may write any duration).
    int End() const {
        const long long end = static_cast<long long>(time) + (hasDuration ? duration : 0);
        return end > INT_MAX ? INT_MAX : end < INT_MIN ? INT_MIN : static_cast<int>(end);
    }

    // Back to the state right after reading.
    void Reset() {
        status = GoalStatus::Waiting;
        nextDue = time;
    }
};
static_assert(sizeof(void*) != 8 || sizeof(Goal) <= 40, "a goal stays small");

}  // namespace tempora
