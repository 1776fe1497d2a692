#pragma once
#include <vector>

#include "replay/GameData.h"
#include "replay/OpeningModel.h"
#include "review/Review.h"

namespace tempora::review {

// Seconds of game time at Fastest of a frame, and the frame of a second.
int SecondsOf(int frame);
int FrameOf(int seconds);

// The periods up to `untilFrame` when the model's supply used had reached
// what was provided and it refused something the player ordered for it. A
// block starts when the last unit before the refusal took the last supply
// and ends when a provider in production finishes or, sooner, the model
// takes a unit again (a drone that became a building frees its supply).
std::vector<SupplyBlock> SupplyBlocksOf(const replay::Opening& opening, int untilFrame);

// The model's workers at each full minute up to `untilFrame`: the four of the
// start, every worker finished by then, less the drones that became buildings.
std::vector<WorkerCount> WorkersByMinute(const replay::Opening& opening, replay::GameRace race, int untilFrame);

}  // namespace tempora::review
