#pragma once
#include <string>
#include <vector>

namespace tempora::review {

// How a goal of the plan fared in the game: played, not played, naming no
// thing of the game (or a reminder that repeats), or due after the game had
// ended (its time, or its supply never reached, lay past the replay's end).
enum class StepStatus { Matched, Missed, Unknown, AfterGame };

// One goal of the plan beside what the replay shows. Times are seconds of
// game time; supplies 0 where the goal names none or none is known.
struct ReviewedStep {
    std::string goal;  // the goal's text, as the plan writes it
    int planned = 0;
    int plannedSupply = 0;
    bool bySupply = false;  // due at its supply alone: the plan gives it no time (00:00)
    bool repeats = false;   // a reminder that repeats, not one step of the opening
    StepStatus status = StepStatus::Unknown;
    // What was ordered, as the game names it ("Spawning Pool"); for a goal
    // not played, what it names, as the catalogue does ("Lair").
    std::string name;
    // Only for a matched step.
    int real = 0;
    int realSupply = 0;
    int deltaSeconds = 0;  // real minus planned: late when above 0; 0 for a goal by supply
    int deltaSupply = 0;   // real minus planned supply, when the goal names one
};

// A structure, research or upgrade the player ordered that the plan does not hold.
struct ExtraStep {
    std::string action;  // the catalogue's goal text ("Build Evolution Chamber")
    int real = 0;
    int realSupply = 0;
};

// A time when the supply used had reached what was provided and the block
// refused something the player ordered.
struct SupplyBlock {
    int from = 0;  // seconds of game time
    int seconds = 0;
};

struct WorkerCount {
    int minute = 0;
    int count = 0;
};

// A game's opening reviewed against the build order coached.
struct Review {
    std::vector<ReviewedStep> steps;  // the plan's goals, in time order
    std::vector<ExtraStep> extra;
    std::vector<SupplyBlock> supplyBlocks;
    std::vector<WorkerCount> workers;  // at each full minute up to the plan's last goal
    int gameEnded = -1;                // seconds: the replay's end, when goals were due after it; else -1
    int reviewedUntil = 0;             // seconds: what was played up to then was looked at
    std::string summary;
};

}  // namespace tempora::review
