#pragma once
#include "coaching/BuildOrder.h"
#include "replay/GameData.h"
#include "replay/OpeningModel.h"
#include "replay/ReplayLimits.h"
#include "review/Review.h"

namespace tempora::review {

// How far into a game of `endFrame` frames the opening is modelled for a
// review: the plan's last goal and a minute more, or the whole game when a
// goal is due at its supply alone (when the player reached it is known only
// from the model).
int ReviewUntilFrame(const BuildOrder& plan, int endFrame);

// The plan's goals aligned with the player's opening as the model has it:
// matched, missed, unknown for a goal that names no thing of the game or
// repeats, or after the game for one due past its end. The review looks a
// minute past the plan's last goal: its time, or for a goal paced by supply
// alone (at 00:00 with "@N") the moment the player's supply reached it.
// Beside them: the structures, research and upgrades ordered beside the
// plan; the supply blocks and the workers by minute up to the plan's last
// goal, never past the game's end (`endFrame`; an opening alone, with no
// replay, ends where the longest game a replay holds ends); and the summary line.
Review ReviewOpening(const BuildOrder& plan, const replay::Opening& opening, replay::GameRace race,
                     int endFrame = static_cast<int>(replay::kMaxReplayFrames));

}  // namespace tempora::review
