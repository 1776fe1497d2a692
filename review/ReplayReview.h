#pragma once
#include <string>
#include <vector>

#include "coaching/BuildOrder.h"
#include "coaching/TrainingFile.h"
#include "replay/Replay.h"
#include "review/Review.h"

namespace tempora::review {

// The players who played that `name` stands for: those called exactly so
// (as the replay writes the name, or the program's code page as a results
// file does), else those whose name differs from it only in letter case.
std::vector<replay::Player> PlayersCalled(const replay::Replay& replay, const std::string& name);

// Who to review in a replay: the player named (PlayersCalled; of two called
// so, the one of the plan's race), else the one in `slot` (when not -1),
// else the one human of the plan's race who gave orders. False, with `error`
// listing the players who played, when there is no such player or more than
// one could be meant (then --slot, or --player, tells them apart).
bool ChooseReviewedPlayer(const replay::Replay& replay, const std::string& name, int slot, Race planRace,
                          replay::Player& chosen, std::string& error);

// The humans who played whom a build order of the training file fits by its
// matchup: one to review, or several who could each be meant (a mirror).
std::vector<replay::Player> HumansAPlanFits(const replay::Replay& replay, const TrainingFile& file);

// The build order a file coached: the planned one of a results file; in a
// training file the one titled `title` (ignoring case), or without a title the
// first whose matchup fits. Null when there is none.
const BuildOrder* PlanOf(const TrainingFile& file, const std::string& title, const Matchup& matchup);

// The matchup of a player in a replay: their race against the race of the
// others who played (Any when they are of several races).
Matchup MatchupOf(const replay::Replay& replay, const replay::Player& player);

// The player's opening in the replay, modelled as far as the review looks
// (ReviewUntilFrame), reviewed against the plan up to the replay's end.
Review ReviewReplay(const replay::Replay& replay, const replay::Player& player, const BuildOrder& plan);

}  // namespace tempora::review
