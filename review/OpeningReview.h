#pragma once
#include "coaching/BuildOrder.h"
#include "replay/GameData.h"
#include "replay/OpeningModel.h"
#include "review/Review.h"

namespace tempora::review {

// How far into the game a review looks: the plan's last goal and a minute
// more, as a frame (the steps and the extra structures are taken up to it).
int ReviewUntilFrame(const BuildOrder& plan);

// The plan's goals, in time order, aligned with the player's opening as the
// model has it up to ReviewUntilFrame: matched, missed, or unknown for a goal
// that names no game action or repeats; the structures, research and
// upgrades ordered beside the plan; the supply blocks and the workers by
// minute up to the plan's last goal; and the summary line.
Review ReviewOpening(const BuildOrder& plan, const replay::Opening& opening, replay::GameRace race);

}  // namespace tempora::review
