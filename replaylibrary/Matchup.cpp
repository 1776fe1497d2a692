/*
 * Works out and checks matchup texts such as "ZvT". MatchupOf makes them from a game's players,
 * while IsMatchup and NormalMatchup deal with typed ones, the check coming before the normalising.
 */
#include "replaylibrary/Matchup.h"

#include <cctype>

namespace tempora::replaylibrary {
namespace {

bool IsRaceLetter(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper == 'Z' || upper == 'T' || upper == 'P';
}

}  // namespace

std::string MatchupOf(const std::vector<MatchupPlayer>& players, size_t index) {
    const MatchupPlayer& self = players[index];
    bool teams = false;
    // One player of another team is enough to make it a team game, in which allies are left out
    // below.
    for (const MatchupPlayer& other : players) teams = teams || other.team != self.team;
    char opponent = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        if (i == index || (teams && players[i].team == self.team)) continue;
        if (opponent == 0)
            opponent = players[i].race;
        else if (opponent != players[i].race)
            opponent = '*';
    }
    // A player without opponents gets "*" as well.
    return std::string(1, self.race) + "v" + std::string(1, opponent ? opponent : '*');
}

bool IsMatchup(const std::string& text) {
    return text.size() == 3 && IsRaceLetter(text[0]) && (text[1] == 'v' || text[1] == 'V') &&
           (IsRaceLetter(text[2]) || text[2] == '*');
}

// Needs at least three characters, as it writes to them unchecked; a "*" passes through toupper
// unchanged.
std::string NormalMatchup(const std::string& text) {
    std::string normal = text;
    normal[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(normal[0])));
    normal[1] = 'v';
    normal[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(normal[2])));
    return normal;
}

}  // namespace tempora::replaylibrary
