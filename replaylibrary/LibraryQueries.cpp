/*
 * Answers questions about the stored games and openings. A GameFilter becomes SQL text with
 * placeholders and a list of values, and the values are bound in the order in which the text names
 * them; each query here depends on that order. Searching reads the page of games first and then
 * looks up the details of those games. Summaries come ready from their tables unless a player is
 * named, in which case they are computed from the stored steps.
 */
#include "replaylibrary/LibraryQueries.h"

#include <cstdio>
#include <algorithm>
#include <map>
#include <utility>

#include "coaching/SimulationListing.h"
#include "replay/CivilDate.h"
#include "replay/GameData.h"
#include "replaylibrary/Matchup.h"
#include "replay/OpeningRules.h"
#include "replaylibrary/OpeningSummaries.h"

namespace tempora::replaylibrary {
namespace {

// A player's name pattern for LIKE (which ignores the letter case of the
// Latin letters): the text matched as it is, "*" for any text.
std::string NamePattern(const std::string& name) {
    std::string pattern;
    for (char c : name) {
        if (c == '*') {
            pattern += '%';
            continue;
        }
        // LIKE's own signs are escaped so that they match themselves: "a_b*" becomes "a\_b%". The
        // queries name the backslash in their ESCAPE clause.
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::string Canonical(const std::string& opening) {
    std::string canonical;
    // A name the rules do not know is compared as it was typed.
    return replay::IsOpeningName(opening, canonical) ? canonical : opening;
}

// The conditions a filter puts on the players (p), as fixed pieces of SQL
// with a parameter each, so that an index serves the fields given; only the
// values are bound, never written into the SQL.
struct PlayerCondition {
    std::string sql;
    std::vector<std::string> values;
};

// The matchup "zvt" with the player "Bo*" gives "p.matchup = ? AND p.name LIKE ? ESCAPE '\'" and
// the values "ZvT" and "Bo%". A name without "*" has to match as a whole.
PlayerCondition PlayerConditionOf(const GameFilter& filter) {
    PlayerCondition condition;
    auto add = [&condition](const char* sql, const std::string& value) {
        condition.sql += (condition.sql.empty() ? "" : " AND ") + std::string(sql);
        condition.values.push_back(value);
    };
    // Empty fields must be skipped before NormalMatchup, which writes to the first three
    // characters.
    if (!filter.matchup.empty()) add("p.matchup = ?", NormalMatchup(filter.matchup));
    if (!filter.opening.empty()) add("p.opening = ?", Canonical(filter.opening));
    if (!filter.player.empty()) add("p.name LIKE ? ESCAPE '\\'", NamePattern(filter.player));
    // Keeps the text valid after WHERE when nothing is asked of the players.
    if (condition.sql.empty()) condition.sql = "1";
    return condition;
}

// Binds the condition's values from parameter 1 on; the next free number.
int BindCondition(Statement& statement, const PlayerCondition& condition) {
    int index = 1;
    for (const std::string& value : condition.values) statement.Bind(index++, value);
    return index;
}

// The games of a filter: " FROM games g WHERE ...", each condition only when
// the filter asks for it (so that a page of every game comes straight from the
// index by time); BindGamesWhere binds their values from parameter 1 on,
// giving the next free number.
std::string GamesWhere(const PlayerCondition& players, const GameFilter& filter) {
    std::string sql = " FROM games g WHERE 1";
    // Tests the values, since the SQL is "1" and not empty when there are no conditions. The
    // single subquery makes one player meet all the conditions at once, and a game with two such
    // players is still found once.
    if (!players.values.empty()) sql += " AND g.id IN (SELECT p.game_id FROM players p WHERE " + players.sql + ")";
    if (!filter.map.empty()) sql += " AND g.map LIKE ? ESCAPE '\\'";
    if (filter.after != 0) sql += " AND g.start_time >= ?";
    return sql;
}

// The tests and their order must mirror GamesWhere: players, map, time. A condition added to one
// without the other shifts the numbers of the parameters after it.
int BindGamesWhere(Statement& statement, const PlayerCondition& players, const GameFilter& filter) {
    int next = BindCondition(statement, players);
    // The pattern is open at both ends, so a part of the map's name is enough, unlike a player's
    // name.
    if (!filter.map.empty()) statement.Bind(next++, "%" + NamePattern(filter.map) + "%");
    if (filter.after != 0) statement.Bind(next++, static_cast<int64_t>(filter.after));
    return next;
}

}  // namespace

// Shares its conditions with SearchGames but not the limit and the skip, so it gives the total
// that the pages are cut from.
int64_t CountGames(Database& database, const GameFilter& filter) {
    const PlayerCondition players = PlayerConditionOf(filter);
    Statement count(database, ("SELECT count(*)" + GamesWhere(players, filter)).c_str());
    BindGamesWhere(count, players, filter);
    return count.Step() ? count.Int(0) : 0;
}

std::vector<FoundGame> SearchGames(Database& database, const GameFilter& filter) {
    const PlayerCondition players = PlayerConditionOf(filter);
    // The id settles the order of games with the same start time, so that successive pages neither
    // repeat nor miss a game while the library is unchanged.
    const std::string sql = "SELECT g.id, g.start_time, g.map, g.length" + GamesWhere(players, filter) +
                            " ORDER BY g.start_time DESC, g.id LIMIT ? OFFSET ?";
    Statement games(database, sql.c_str());
    const int next = BindGamesWhere(games, players, filter);
    // A negative limit is none.
    games.Bind(next, filter.limit ? static_cast<int64_t>(filter.limit) : int64_t{-1});
    games.Bind(next + 1, static_cast<int64_t>(filter.skip));
    std::vector<FoundGame> found;
    while (games.Step()) {
        FoundGame game;
        game.id = games.Int(0);
        game.startTime = games.Int(1);
        game.map = games.Text(2);
        game.length = static_cast<int>(games.Int(3));
        found.push_back(std::move(game));
    }
    // The file and the players of the games kept only: a sort of every game
    // that matches would look them up for each.
    Statement file(database, "SELECT min(path) FROM files WHERE game_id = ?");
    Statement read(database,
                   "SELECT name, race, matchup, apm, opening FROM players WHERE game_id = ? ORDER BY slot");
    for (FoundGame& game : found) {
        file.Bind(1, game.id);
        if (file.Step()) game.path = file.Text(0);
        // Both statements are prepared once and reset after each game, ready for the next id.
        file.Reset();
        read.Bind(1, game.id);
        while (read.Step()) {
            const std::string race = read.Text(1);
            game.players.push_back({read.Text(0), race.empty() ? '?' : race[0], read.Text(2),
                                    static_cast<int>(read.Int(3)), read.Text(4)});
        }
        read.Reset();
    }
    return found;
}

// Only the filter's conditions on players count here; map, time, limit and skip are not used. The
// LEFT JOIN keeps a player without steps as one row with a null action, who then appears with an
// empty list and still counts as a game.
std::vector<PlayedOpening> PlayedOpenings(Database& database, const GameFilter& filter) {
    const std::string sql =
        std::string("SELECT p.game_id, p.slot, p.name, s.action, s.action_id, s.frame, s.supply FROM players p") +
        " LEFT JOIN steps s ON s.game_id = p.game_id AND s.slot = p.slot WHERE " + PlayerConditionOf(filter).sql +
        " ORDER BY p.game_id, p.slot, s.step";
    Statement steps(database, sql.c_str());
    BindCondition(steps, PlayerConditionOf(filter));
    std::vector<PlayedOpening> played;
    std::pair<int64_t, int64_t> current{-1, -1};  // (game, slot) of the last row
    while (steps.Step()) {
        const std::pair<int64_t, int64_t> player{steps.Int(0), steps.Int(1)};
        // Relies on the rows being sorted by game and slot: a change of the pair starts a new
        // player, and the rows that follow add to the last one.
        if (player != current) {
            played.push_back({steps.Text(2), {}});
            current = player;
        }
        if (!steps.IsNull(3)) {
            played.back().steps.push_back(
                {steps.Text(3), static_cast<int>(steps.Int(4)), static_cast<int>(steps.Int(5)),
                 static_cast<int>(steps.Int(6))});
        }
    }
    return played;
}

std::vector<OpeningSummary> SummariseOpenings(Database& database, const GameFilter& filter) {
    // The stored summaries cover all players, so they can answer only when no name is given.
    if (filter.player.empty())
        return StoredOpeningSummaries(database, filter.matchup.empty() ? "" : NormalMatchup(filter.matchup));
    GameFilter players = filter;
    // The share is taken of all the matchup's games, so an opening in the filter must not narrow
    // the counts.
    players.opening.clear();
    std::map<std::string, int> perMatchup;
    std::map<std::pair<std::string, std::string>, int> perOpening;
    {
        const std::string sql =
            "SELECT p.matchup, p.opening, count(*) FROM players p WHERE " + PlayerConditionOf(players).sql +
            " GROUP BY p.matchup, p.opening";
        Statement counts(database, sql.c_str());
        BindCondition(counts, PlayerConditionOf(players));
        while (counts.Step()) {
            const int games = static_cast<int>(counts.Int(2));
            // Six games of one opening and four of another in "ZvT" add up to 10 here, which makes
            // their shares 0.6 and 0.4. The grouping yields each pair once, so the count per
            // opening is simply set.
            perMatchup[counts.Text(0)] += games;
            perOpening[{counts.Text(0), counts.Text(1)}] = games;
        }
    }
    std::vector<OpeningSummary> summaries;
    for (const auto& [key, games] : perOpening) {
        OpeningSummary summary;
        summary.matchup = key.first;
        summary.opening = key.second;
        summary.games = games;
        summary.share = static_cast<double>(games) / perMatchup[key.first];
        // Copied from the filter without its opening, so the player's name still applies while the
        // matchup and the opening are set for this summary.
        GameFilter one = players;
        one.matchup = key.first;
        one.opening = key.second;
        std::vector<std::vector<StepSample>> samples;
        for (PlayedOpening& opening : PlayedOpenings(database, one)) samples.push_back(std::move(opening.steps));
        summary.steps = Consensus(samples);
        summaries.push_back(std::move(summary));
    }
    // The map handed the openings over in name order, and the stable sort keeps that order between
    // equally played ones.
    std::stable_sort(summaries.begin(), summaries.end(), [](const OpeningSummary& a, const OpeningSummary& b) {
        return a.matchup != b.matchup ? a.matchup < b.matchup : a.games > b.games;
    });
    return summaries;
}

bool ParseDay(const std::string& text, long long& unixSeconds) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    // The %c catches anything after the day: a result of exactly 3 means the text ended there.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 ||
        month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // Days from the civil date (the inverse of CivilDateOf).
    const int y = month <= 2 ? year - 1 : year;
    // Rounds down for negative years too: -1 belongs to era -1, where plain division would give 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    unixSeconds = (static_cast<long long>(era) * 146097 + dayOfEra - 719468) * 86400;
    // Writing the day back refuses what the ranges let through: "2017-02-30" comes back as
    // "2017-03-02". It also refuses blanks that sscanf skips.
    return DayOf(unixSeconds) == text;
}

std::string DayOf(long long unixSeconds) {
    const replay::CivilDate date = replay::CivilDateOf(unixSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", date.year, date.month, date.day);
    return text;
}

std::string ClockOfSeconds(int seconds) { return SimulatedTimeText(seconds); }

std::string ClockOfFrames(int frames) {
    // The cast drops the part of a second that is left over.
    return ClockOfSeconds(static_cast<int>(frames / replay::kFramesPerSecond));
}

}  // namespace tempora::replaylibrary
