/*
 * Keeps each opening's count and consensus steps in two tables, so that asking for them needs no
 * pass over all the games. Refreshing rebuilds the rows of the given matchup and opening pairs
 * from the players' stored steps. Reading returns the rows with their shares, which are not stored
 * but worked out each time, because a new game changes the share of every opening in its matchup.
 */
#include "replaylibrary/OpeningSummaries.h"

#include <map>

namespace tempora::replaylibrary {

// Without a rowid the rows are stored in the order of their key, so the steps of one opening lie
// together and in sequence.
void CreateOpeningSummaryTables(Database& database) {
    database.Execute(
        "CREATE TABLE openings("
        " matchup TEXT NOT NULL,"
        " opening TEXT NOT NULL,"
        " games INTEGER NOT NULL,"
        " PRIMARY KEY(matchup, opening)) WITHOUT ROWID;"
        "CREATE TABLE opening_steps("
        " matchup TEXT NOT NULL,"
        " opening TEXT NOT NULL,"
        " step INTEGER NOT NULL,"
        " action TEXT NOT NULL,"
        " action_id INTEGER NOT NULL,"
        " games INTEGER NOT NULL,"
        " median_frame INTEGER NOT NULL,"
        " low_frame INTEGER NOT NULL,"
        " high_frame INTEGER NOT NULL,"
        " supply INTEGER NOT NULL,"
        " PRIMARY KEY(matchup, opening, step)) WITHOUT ROWID;");
}

// The old rows of a pair go before the new ones are put in, or the inserts would break the primary
// key. The players' rows must already be in their new state, as they are the source.
void RefreshOpeningSummaries(Database& database, const std::set<OpeningKey>& keys) {
    Statement dropOpening(database, "DELETE FROM openings WHERE matchup = ? AND opening = ?");
    Statement dropSteps(database, "DELETE FROM opening_steps WHERE matchup = ? AND opening = ?");
    Statement putOpening(database, "INSERT INTO openings VALUES(?, ?, ?)");
    Statement putStep(database, "INSERT INTO opening_steps VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& [matchup, opening] : keys) {
        dropOpening.Bind(1, matchup).Bind(2, opening).Run();
        dropSteps.Bind(1, matchup).Bind(2, opening).Run();
        GameFilter filter;
        filter.matchup = matchup;
        filter.opening = opening;
        std::vector<std::vector<StepSample>> samples;
        for (PlayedOpening& played : PlayedOpenings(database, filter)) samples.push_back(std::move(played.steps));
        // Checked after the deletes, so that an opening nobody plays any more disappears from the
        // summaries.
        if (samples.empty()) continue;
        // The count is of players, not of distinct games: a mirror game in which both play the
        // opening adds two. Players without steps are counted too.
        putOpening.Bind(1, matchup).Bind(2, opening).Bind(3, static_cast<int64_t>(samples.size())).Run();
        const std::vector<ConsensusStep> steps = Consensus(samples);
        for (size_t i = 0; i < steps.size(); ++i) {
            const ConsensusStep& step = steps[i];
            // The INSERT names no columns, so the ten numbers follow the order in CREATE TABLE.
            // The row is written only by the Run at the end of the third line.
            putStep.Bind(1, matchup).Bind(2, opening).Bind(3, static_cast<int64_t>(i)).Bind(4, step.action);
            putStep.Bind(5, step.actionId).Bind(6, step.games).Bind(7, step.medianFrame).Bind(8, step.lowFrame);
            putStep.Bind(9, step.highFrame).Bind(10, step.supply).Run();
        }
    }
}

void RefreshAllOpeningSummaries(Database& database) {
    std::set<OpeningKey> keys;
    Statement pairs(database, "SELECT DISTINCT matchup, opening FROM players");
    while (pairs.Step()) keys.insert({pairs.Text(0), pairs.Text(1)});
    // Emptying both tables also removes pairs that no player has now, which a refresh of the
    // present keys alone would leave behind.
    database.Execute("DELETE FROM openings; DELETE FROM opening_steps;");
    RefreshOpeningSummaries(database, keys);
}

std::vector<OpeningSummary> StoredOpeningSummaries(Database& database, const std::string& matchup) {
    std::vector<OpeningSummary> summaries;
    std::map<std::string, int> perMatchup;
    // ?1 stands for the same parameter in both places, so it is bound once.
    Statement openings(database,
                       "SELECT matchup, opening, games FROM openings WHERE ?1 = '' OR matchup = ?1"
                       " ORDER BY matchup, games DESC, opening");
    openings.Bind(1, matchup);
    while (openings.Step()) {
        OpeningSummary summary;
        summary.matchup = openings.Text(0);
        summary.opening = openings.Text(1);
        summary.games = static_cast<int>(openings.Int(2));
        perMatchup[summary.matchup] += summary.games;
        summaries.push_back(std::move(summary));
    }
    Statement steps(database,
                    "SELECT action, action_id, games, median_frame, low_frame, high_frame, supply FROM opening_steps"
                    " WHERE matchup = ? AND opening = ? ORDER BY step");
    for (OpeningSummary& summary : summaries) {
        // Needs a second pass, because the matchup's total is complete only when all its openings
        // are read: counts of 30 and 10 give 0.75 and 0.25.
        summary.share = static_cast<double>(summary.games) / perMatchup[summary.matchup];
        steps.Bind(1, summary.matchup).Bind(2, summary.opening);
        while (steps.Step()) {
            summary.steps.push_back({steps.Text(0), static_cast<int>(steps.Int(1)), static_cast<int>(steps.Int(2)),
                                     static_cast<int>(steps.Int(3)), static_cast<int>(steps.Int(4)),
                                     static_cast<int>(steps.Int(5)), static_cast<int>(steps.Int(6))});
        }
        // Lets the next opening bind its own key to the same prepared statement.
        steps.Reset();
    }
    return summaries;
}

}  // namespace tempora::replaylibrary
