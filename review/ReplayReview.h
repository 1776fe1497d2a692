#pragma once
#include <string>

#include "coaching/BuildOrder.h"
#include "coaching/TrainingFile.h"
#include "replay/Replay.h"
#include "review/Review.h"

namespace tempora::review {

// Who to review in a replay: the player named (by the name the replay holds,
// or as the program's code page writes it, as a results file does), else the
// one in `slot` (when not -1), else the one human of the plan's race who gave
// orders. False, with `error` listing the players who played, when there is
// no such player or several humans of that race.
bool ChooseReviewedPlayer(const replay::Replay& replay, const std::string& name, int slot, Race planRace,
                          replay::Player& chosen, std::string& error);

// The build order a file coached: the planned one of a results file; in a
// training file the one titled `title` (ignoring case), or without a title the
// first whose matchup fits. Null when there is none.
const BuildOrder* PlanOf(const TrainingFile& file, const std::string& title, const Matchup& matchup);

// The matchup of a player in a replay: their race against the race of the
// others who played (Any when they are of several races).
Matchup MatchupOf(const replay::Replay& replay, const replay::Player& player);

// The player's opening in the replay, modelled up to the plan's last goal and
// a minute more, reviewed against the plan.
Review ReviewReplay(const replay::Replay& replay, const replay::Player& player, const BuildOrder& plan);

}  // namespace tempora::review
