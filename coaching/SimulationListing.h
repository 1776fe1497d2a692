#pragma once
#include <string>
#include <vector>

#include "coaching/Goal.h"
#include "coaching/Matchup.h"

namespace tempora {

class TrainingFile;

// A simulated time as "%02d:%02d" (minutes, seconds): the simulation's time
// display and the start of each of its lines.
std::string SimulatedTimeText(int seconds);

// One line of the simulation's list of goals found: the simulated time as
// "%02d:%02d", the goal's text, "[duration]" when it has one, and its sound.
std::string SimulationLine(int time, const Goal& goal);

// The same goal as the Simulation dialog lists it for a player to read, its
// parts two spaces apart: the time, the supply it names, the action, its
// duration and its sound, each left out when there is none:
// "05:00  @9  Build Gateway  (51 s)  78.wav".
std::string SimulationListLine(int time, const Goal& goal);

// Rehearses a training file without the game: chooses its build order for
// the matchup at time 0 (resetting every goal), then asks the coaching engine
// for the goal due at each simulated second from 1 to `until`, announcing
// `announceAhead` seconds ahead. One line per goal found, in order.
std::vector<std::string> SimulateFile(TrainingFile& file, const Matchup& matchup, int announceAhead, int until);

}  // namespace tempora
