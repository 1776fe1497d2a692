#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replaylibrary/Consensus.h"
#include "replaylibrary/Sqlite.h"

namespace tempora::replaylibrary {

// What to look for. Empty fields ask for nothing. A game matches when one of
// its players has the matchup, the name and the opening at once.
struct GameFilter {
    std::string matchup;  // "ZvT"
    std::string player;   // any letter case (of the Latin letters); "*" for any text
    std::string opening;  // any letter case
    std::string map;      // a part of the map's name
    long long after = 0;  // Unix seconds: games started then or later
    size_t limit = 0;     // SearchGames: the newest this many games; 0 for every game
    size_t skip = 0;      // SearchGames: after this many of the newest
};

struct FoundPlayer {
    std::string name;  // UTF-8
    char race = '?';
    std::string matchup;
    int apm = 0;
    std::string opening;
};

struct FoundGame {
    int64_t id = 0;
    std::string path;  // one file that holds it
    long long startTime = 0;
    std::string map;
    int length = 0;  // seconds
    std::vector<FoundPlayer> players;  // in slot order
};

// The games that match, newest first (up to the filter's limit), and how many match.
std::vector<FoundGame> SearchGames(Database& database, const GameFilter& filter);
int64_t CountGames(Database& database, const GameFilter& filter);

// One opening of a matchup: in how many of the matchup's games (by player)
// it was played, that share, and its consensus steps.
struct OpeningSummary {
    std::string matchup;
    std::string opening;
    int games = 0;
    double share = 0;
    std::vector<ConsensusStep> steps;
};

// Per matchup (in name order) each opening, the most played first. Only
// `matchup` and `player` of the filter count; without a player the summaries
// kept by the last add are read.
std::vector<OpeningSummary> SummariseOpenings(Database& database, const GameFilter& filter);

// The players of the games of one opening (the filter's matchup, opening and
// player), each with the steps of their opening.
struct PlayedOpening {
    std::string player;  // UTF-8
    std::vector<StepSample> steps;
};
std::vector<PlayedOpening> PlayedOpenings(Database& database, const GameFilter& filter);

// "2017-05-02" as Unix seconds at its start (UTC); false for anything else.
bool ParseDay(const std::string& text, long long& unixSeconds);
// The day of a Unix time, "2017-05-02" (UTC).
std::string DayOf(long long unixSeconds);

// "MM:SS" of game frames at Fastest, and of seconds.
std::string ClockOfFrames(int frames);
std::string ClockOfSeconds(int seconds);

}  // namespace tempora::replaylibrary
