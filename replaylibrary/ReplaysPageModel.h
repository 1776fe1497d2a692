#pragma once
#include <memory>
#include <string>
#include <vector>

#include "replaylibrary/FolderIndexer.h"
#include "replaylibrary/LibraryQueries.h"
#include "replaylibrary/Sqlite.h"

namespace tempora {
class Profile;
}

namespace tempora::replaylibrary {

// One row of the games list, as the page shows it.
struct GameRow {
    std::string date;     // "2017-10-01"
    std::vector<std::string> players;  // "babee (T, 1 Barracks expand)", "chobo85 (Z, 6 Pool)"
    std::string map;
    std::string length;   // "18:02"
    std::string path;
};

// One row of an opening's steps table: the step, its median time, the middle
// half of its times, its median supply and in how many of the opening's games.
struct StepRow {
    std::string step;     // "Spawning Pool"
    std::string median;   // "00:52"
    std::string middle;   // "00:49-00:55"
    std::string supply;   // "@6"
    std::string games;    // "3 of 4"
};
std::vector<StepRow> StepRows(const std::vector<ConsensusStep>& steps, int games);

// One row of the openings list.
struct OpeningRow {
    std::string matchup;
    std::string opening;
    std::string name;   // the opening, after its matchup when every matchup is listed
    std::string games;  // "12"
    std::string share;  // "30%"
    std::string steps;  // "Spawning Pool 01:05 @9, Extractor 02:08 @10, ..."
    std::vector<StepRow> stepRows;  // the same as a table
};

// The Replays page without its window: the replay folders the library
// indexes (kept in the settings), their indexing a slice at a time so that
// the window keeps answering, the filters, the games and openings they find,
// and the plan made from the games of an opening. The library is opened
// once; a file that cannot be opened or is damaged is reported naming the
// file and never replaced.
class ReplaysPageModel {
public:
    ReplaysPageModel(Profile& profile, std::string libraryPath);
    ~ReplaysPageModel();

    // Opens the library (made when missing). False with LibraryError(),
    // which is then the Status() too.
    bool Open();
    bool IsOpen() const { return database_ != nullptr; }
    const std::string& LibraryError() const { return error_; }

    const std::vector<std::string>& Folders() const { return folders_; }
    // Lists the folder (once, kept in the settings) and indexes it.
    void AddFolder(const std::string& folder);
    // Indexes every listed folder again: new, changed and vanished files.
    void Refresh();

    // Indexes up to `files` more replays; true while more remain. A failure
    // of the library (locked, full disk) stops the indexing, keeps the
    // library as it was and is said in Status(), naming the file; so is a
    // failure of the questions below.
    bool IndexSlice(size_t files);
    bool Indexing() const { return !queue_.empty(); }
    // Of the indexing under way, 0 to 100.
    int Percent() const;
    // What the indexing is doing or did, or what failed, in one line; the
    // first damaged file is named there with its reason.
    const std::string& Status() const { return status_; }
    // The damaged replays of the last indexing, with their reasons.
    const std::vector<DamagedFile>& Damaged() const { return damaged_; }

    // The filters (empty: any). The player takes "*" as a wildcard.
    std::string matchup, player, opening;

    // The games of the filters, newest first, a page of kGamesShown at most
    // (so that a library of 100,000 games answers at once), with how many
    // match in GamesFound(); and the openings of the chosen matchup (every
    // matchup when none is chosen), the most played first. Other filters
    // than the last call's start again at the newest page.
    static constexpr size_t kGamesShown = 500;
    std::vector<GameRow> Games();
    int64_t GamesFound() const { return gamesFound_; }
    // The pages of older and newer games: the next Games() lists the page
    // after or before the last one listed.
    bool HasOlderGames() const;
    bool HasNewerGames() const { return firstShown_ > 0; }
    void ShowOlderGames();
    void ShowNewerGames();
    // How many newer games come before the page listed.
    size_t FirstShown() const { return firstShown_; }
    std::vector<OpeningRow> Openings();

    // The training file of the consensus of the games of an opening (a row
    // of Openings()), of the chosen player when one is, and its file name.
    // False with `error` in plain words.
    bool MakePlan(const OpeningRow& row, std::string& text, std::string& fileName, std::string& error);

private:
    GameFilter Filter() const;
    void StartNextFolder();
    void FinishFolder();
    void SayDone();
    void Fail(const SqliteError& failure);

    Profile& profile_;
    std::string path_;
    std::unique_ptr<Database> database_;
    std::string error_;
    std::vector<std::string> folders_;
    std::vector<std::string> queue_;  // folders still to index, the current one first
    std::unique_ptr<FolderIndexer> indexer_;
    size_t foldersInRun_ = 0;
    int gamesInRun_ = 0;   // the games of the run's folders
    int copiesInRun_ = 0;  // their files that hold a game another file holds
    std::vector<DamagedFile> damaged_;
    std::string status_;
    int64_t gamesFound_ = 0;
    size_t firstShown_ = 0;
    size_t shown_ = 0;  // the games of the page listed
    GameFilter shownFilter_;  // the filters of that page
};

// The line under the lists: "No game matches these filters.", "5 games, 7
// openings", or for a page of a larger list "501 to 605 of 605 games, 7 openings".
std::string GamesFoundText(size_t firstShown, size_t shown, int64_t found, size_t openings);

// The matchups the filter offers, "" (any) first.
const std::vector<std::string>& MatchupChoices();

}  // namespace tempora::replaylibrary
