#pragma once
#include <string>
#include <vector>

namespace tempora::review {

// How a goal of the plan fared in the game.
enum class StepStatus { Matched, Missed, Unknown };

// One goal of the plan beside what the replay shows. Times are seconds of
// game time; supplies 0 where the goal names none or none is known.
struct ReviewedStep {
    std::string goal;  // the goal's text, as the plan writes it
    int planned = 0;
    int plannedSupply = 0;
    StepStatus status = StepStatus::Unknown;
    // Only for a matched step.
    std::string name;  // what was ordered, as the game names it ("Spawning Pool")
    int real = 0;
    int realSupply = 0;
    int deltaSeconds = 0;  // real minus planned: late when above 0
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
    std::string summary;
};

}  // namespace tempora::review
