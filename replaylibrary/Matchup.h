#pragma once
#include <string>
#include <vector>

namespace tempora::replaylibrary {

// A player as far as the matchup needs them: race letter ('Z', 'T', 'P').
struct MatchupPlayer {
    int slot = 0;
    char race = '?';
    int team = 0;
};

// The matchup of players[index] as players write it: their race, "v", and
// the opponents' race ("ZvT"), "*" when the opponents play several. The
// opponents are the players of another team; when all share one team (a
// melee game), everyone else.
std::string MatchupOf(const std::vector<MatchupPlayer>& players, size_t index);

// Whether `text` is a matchup to ask for: two race letters around "v" ("ZvT",
// any letter case), the second may be "*".
bool IsMatchup(const std::string& text);
// "zvt" as "ZvT".
std::string NormalMatchup(const std::string& text);

}  // namespace tempora::replaylibrary
