#include "replaylibrary/LibrarySchema.h"

#include <map>
#include <vector>

#include "replaylibrary/Matchup.h"
#include "replaylibrary/OpeningSummaries.h"

namespace tempora::replaylibrary {
namespace {

// The first version: games, the files that hold them, their players and the
// players' first steps.
void CreateVersion1(Database& database) {
    database.Execute(
        "CREATE TABLE games("
        " id INTEGER PRIMARY KEY,"
        " hash TEXT NOT NULL UNIQUE,"
        " form TEXT NOT NULL,"
        " start_time INTEGER NOT NULL,"
        " map TEXT NOT NULL,"
        " length INTEGER NOT NULL,"
        " game_type INTEGER NOT NULL);"
        "CREATE TABLE files("
        " path TEXT PRIMARY KEY,"
        " size INTEGER NOT NULL,"
        " mtime INTEGER NOT NULL,"
        " game_id INTEGER REFERENCES games(id),"
        " damage TEXT);"
        "CREATE INDEX files_by_game ON files(game_id);"
        "CREATE TABLE players("
        " game_id INTEGER NOT NULL REFERENCES games(id),"
        " slot INTEGER NOT NULL,"
        " name TEXT NOT NULL,"
        " race TEXT NOT NULL,"
        " team INTEGER NOT NULL,"
        " apm INTEGER NOT NULL,"
        " opening TEXT NOT NULL,"
        " PRIMARY KEY(game_id, slot)) WITHOUT ROWID;"
        "CREATE TABLE steps("
        " game_id INTEGER NOT NULL REFERENCES games(id),"
        " slot INTEGER NOT NULL,"
        " step INTEGER NOT NULL,"
        " frame INTEGER NOT NULL,"
        " supply INTEGER NOT NULL,"
        " action_id INTEGER NOT NULL,"
        " action TEXT NOT NULL,"
        " PRIMARY KEY(game_id, slot, step)) WITHOUT ROWID;");
}

// The second: each player's matchup, so that games are found by matchup and
// opening through an index, and the openings' summaries kept ready, both
// filled in for the games already there.
void UpgradeToVersion2(Database& database) {
    database.Execute(
        "ALTER TABLE players ADD COLUMN matchup TEXT NOT NULL DEFAULT '';"
        "CREATE INDEX players_by_matchup ON players(matchup, opening);");
    std::map<int64_t, std::vector<MatchupPlayer>> games;
    Statement read(database, "SELECT game_id, slot, race, team FROM players ORDER BY game_id, slot");
    while (read.Step()) {
        const std::string race = read.Text(2);
        games[read.Int(0)].push_back({static_cast<int>(read.Int(1)), race.empty() ? '?' : race[0],
                                      static_cast<int>(read.Int(3))});
    }
    Statement write(database, "UPDATE players SET matchup = ? WHERE game_id = ? AND slot = ?");
    for (const auto& [game, players] : games) {
        for (size_t i = 0; i < players.size(); ++i) {
            write.Bind(1, MatchupOf(players, i)).Bind(2, game).Bind(3, players[i].slot).Run();
        }
    }
    CreateOpeningSummaryTables(database);
    RefreshAllOpeningSummaries(database);
}

// The third: the games by time, newest first, so that a page of the newest
// games is read from the index instead of sorting every game.
void UpgradeToVersion3(Database& database) {
    database.Execute("CREATE INDEX games_by_time ON games(start_time DESC, id);");
}

using Step = void (*)(Database&);
// kSteps[n] makes version n + 1 of version n.
const Step kSteps[] = {CreateVersion1, UpgradeToVersion2, UpgradeToVersion3};
static_assert(sizeof kSteps / sizeof kSteps[0] == kSchemaVersion, "one step per schema version");

}  // namespace

int SchemaVersionOf(Database& database) {
    Statement version(database, "PRAGMA user_version");
    return version.Step() ? static_cast<int>(version.Int(0)) : 0;
}

void UpgradeSchema(Database& database, int version) {
    // Only an upgrade writes: a library that is up to date can be asked while
    // another program writes to it, or from a read-only folder.
    const int found = SchemaVersionOf(database);
    if (found > kSchemaVersion) {
        throw std::runtime_error("was written by a newer version of Tempora (schema " + std::to_string(found) +
                                 "; this one knows up to " + std::to_string(kSchemaVersion) + ")");
    }
    if (found >= version) return;
    Transaction transaction(database);
    // Another program may have upgraded it meanwhile.
    for (int step = SchemaVersionOf(database); step < version; ++step) kSteps[step](database);
    // PRAGMA takes no parameter; the number is this program's own constant.
    database.Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
    transaction.Commit();
}

}  // namespace tempora::replaylibrary
