#pragma once
#include <string>
#include <vector>

#include "replaylibrary/LibraryQueries.h"

namespace tempora::replaylibrary {

// A training file whose one build order is the consensus of the games of an
// opening in a matchup: each step that at least half the games have, at its
// median time and supply ("Build Spawning Pool @9"), the description naming
// how many games and which players. False with `error` when there are no
// games or they share no step.
bool ConsensusPlanText(const std::string& matchup, const std::string& opening,
                       const std::vector<PlayedOpening>& games, std::string& text, std::string& error);

// The file name a plan is saved under: "9 Pool ZvT (12 games).trn", "(1 game)".
std::string ConsensusPlanFileName(const std::string& matchup, const std::string& opening, size_t games);

}  // namespace tempora::replaylibrary
