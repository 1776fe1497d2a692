/*
 * Brings the library in line with the replays on disk. The constructor opens the transaction and
 * lists the paths the library knows below the root. Step takes each file it reaches off that list
 * and either accepts its stored row or reads it again. Finish works through the files that remain,
 * drops the paths still listed, removes games without a file and commits, so it must come last.
 */
#include "replaylibrary/FolderIndexer.h"

#include "base/FileSystem.h"
#include "replaylibrary/IndexWords.h"
#include "replaylibrary/IndexedGame.h"

namespace tempora::replaylibrary {

// Made once and reused for each file or row; the numbers given to Bind and to the column reads
// below follow the order of the columns here.
struct FolderIndexer::Statements {
    explicit Statements(Database& db)
        : findFile(db, "SELECT size, mtime, damage, game_id FROM files WHERE path = ?"),
          findGame(db, "SELECT id FROM games WHERE hash = ?"),
          putFile(db, "INSERT OR REPLACE INTO files(path, size, mtime, game_id, damage) VALUES(?, ?, ?, ?, ?)"),
          putGame(db, "INSERT INTO games(hash, form, start_time, map, length, game_type) VALUES(?, ?, ?, ?, ?, ?)"),
          putPlayer(db,
                    "INSERT INTO players(game_id, slot, name, race, team, apm, opening, matchup)"
                    " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
          putStep(db,
                  "INSERT INTO steps(game_id, slot, step, frame, supply, action_id, action) VALUES(?, ?, ?, ?, ?, ?, ?)"),
          dropFile(db, "DELETE FROM files WHERE path = ?") {}
    Statement findFile, findGame, putFile, putGame, putPlayer, putStep, dropFile;
};

// Members are made in the order the header declares them, so the transaction is there before the
// statements and outlives them.
FolderIndexer::FolderIndexer(Database& database, const std::string& folderOrFile)
    : database_(database),
      root_(FindReplays(folderOrFile)),
      transaction_(database),
      statements_(std::make_unique<Statements>(database)) {
    if (!root_.exists) return;
    // The files the library knows below the root; those not seen again vanished.
    // The prefix is compared as bytes: a text's substr counts characters.
    Statement known(database_, "SELECT path FROM files WHERE substr(CAST(path AS BLOB), 1, ?) = CAST(? AS BLOB)");
    known.Bind(1, static_cast<int64_t>(root_.prefix.size())).Bind(2, root_.prefix);
    while (known.Step()) {
        std::string path = known.Text(0);
        // For a single file the prefix also matches longer paths, as "a.rep" does "a.rep.bak";
        // only the exact path may count as vanished.
        if (root_.isFolder || path == root_.prefix) vanished_.insert(std::move(path));
    }
}

FolderIndexer::~FolderIndexer() = default;

bool FolderIndexer::Step(size_t count) {
    for (; count > 0 && next_ < root_.files.size(); --count) IndexFile(root_.files[next_++]);
    return next_ < root_.files.size();
}

void FolderIndexer::IndexFile(const FoundFile& file) {
    // Taken off before any reading, so a file that is there but cannot be read is not dropped as
    // vanished.
    vanished_.erase(file.path);
    Statement& find = statements_->findFile;
    find.Bind(1, file.path);
    const bool known = find.Step();
    const bool same = known && find.Int(0) == file.size && find.Int(1) == file.modified;
    // The columns are copied out before Reset lets the row go. They count only for an unchanged
    // file; a changed one is judged afresh.
    const std::string damage = same && !find.IsNull(2) ? find.Text(2) : std::string();
    const int64_t knownGame = same && !find.IsNull(3) ? find.Int(3) : 0;
    find.Reset();
    if (same) {
        ++report_.unchanged;
        if (!damage.empty()) report_.damaged.push_back({file.path, damage});
        if (knownGame != 0) games_.insert(knownGame);
        return;
    }
    ++(known ? report_.changed : report_.added);

    std::string content, reason;
    int64_t gameId = 0;
    if (!ReadWholeFile(file.path, content)) {
        reason = kCannotRead;
    } else {
        const std::string hash = ContentHash(content);
        Statement& findGame = statements_->findGame;
        findGame.Bind(1, hash);
        // The game may come from an earlier run or from another file of this one. A file whose
        // time alone changed finds its own game here and counts as a duplicate too.
        if (findGame.Step()) {
            gameId = findGame.Int(0);
            ++report_.duplicates;
        }
        findGame.Reset();
        if (gameId == 0) gameId = StoreGame(hash, content, reason);
    }
    Statement& put = statements_->putFile;
    put.Bind(1, file.path).Bind(2, file.size).Bind(3, file.modified);
    // The row gets either a game id or a damage reason, with NULL for the other; the next run
    // reads it back that way.
    if (gameId != 0) {
        games_.insert(gameId);
        put.Bind(4, gameId).BindNull(5);
    } else {
        put.BindNull(4).Bind(5, reason);
        report_.damaged.push_back({file.path, reason});
    }
    put.Run();
}

// The game's id, or 0 with `reason` when the replay is damaged.
int64_t FolderIndexer::StoreGame(const std::string& hash, const std::string& content, std::string& reason) {
    IndexedGame game;
    // Modelled before anything is inserted, so a damaged replay leaves no rows in games, players
    // or steps.
    if (!IndexReplay(content, game, reason)) return 0;
    Statements& s = *statements_;
    s.putGame.Bind(1, hash).Bind(2, game.form).Bind(3, static_cast<int64_t>(game.startTime)).Bind(4, game.map);
    s.putGame.Bind(5, game.length).Bind(6, game.gameType).Run();
    // Read before the player inserts, which would change the last id.
    const int64_t id = database_.LastInsertId();
    for (const IndexedPlayer& player : game.players) {
        s.putPlayer.Bind(1, id).Bind(2, player.slot).Bind(3, player.name).Bind(4, std::string(1, player.race));
        s.putPlayer.Bind(5, player.team).Bind(6, player.apm).Bind(7, player.opening).Bind(8, player.matchup).Run();
        touched_.insert({player.matchup, player.opening});
        for (size_t i = 0; i < player.steps.size(); ++i) {
            const IndexedStep& step = player.steps[i];
            s.putStep.Bind(1, id).Bind(2, player.slot).Bind(3, static_cast<int64_t>(i)).Bind(4, step.frame);
            s.putStep.Bind(5, step.supply).Bind(6, step.actionId).Bind(7, step.action).Run();
        }
    }
    return id;
}

IndexReport FolderIndexer::Finish() {
    // The files still left are indexed first, or their known paths would be dropped as vanished.
    Step(root_.files.size());
    for (const std::string& path : vanished_) {
        statements_->dropFile.Bind(1, path).Run();
        ++report_.dropped;
    }
    // A game no file holds any more leaves with its players and steps.
    if (report_.dropped > 0 || report_.changed > 0) {
        // A changed file may have left its old game behind, so changes lead here as well as drops.
        // NULL ids are filtered out because NOT IN is never true against a list that holds NULL,
        // and no orphan would be found.
        database_.Execute(
            "CREATE TEMP TABLE IF NOT EXISTS orphans(id INTEGER PRIMARY KEY);"
            "DELETE FROM orphans;"
            "INSERT INTO orphans SELECT id FROM games WHERE id NOT IN"
            " (SELECT game_id FROM files WHERE game_id IS NOT NULL);");
        // The openings must be read before the players' rows are deleted.
        Statement gone(database_, "SELECT DISTINCT matchup, opening FROM players WHERE game_id IN orphans");
        while (gone.Step()) touched_.insert({gone.Text(0), gone.Text(1)});
        database_.Execute(
            "DELETE FROM steps WHERE game_id IN orphans;"
            "DELETE FROM players WHERE game_id IN orphans;"
            "DELETE FROM games WHERE id IN orphans;");
    }
    // Done before the commit, so the summaries change in the same transaction as the games.
    RefreshOpeningSummaries(database_, touched_);
    transaction_.Commit();
    report_.games = static_cast<int>(games_.size());
    return report_;
}

}  // namespace tempora::replaylibrary
