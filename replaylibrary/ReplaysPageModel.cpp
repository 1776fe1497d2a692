/*
 * Keeps the state behind the page: a queue of folders worked off in slices, and the filters and
 * paging over the library's games. AddFolder and Refresh only fill the queue; repeated IndexSlice
 * calls start a folder, step through it and finish it, and it stays at the front of queue_ until
 * then. Games() sets the counts and the page start that the paging methods and GamesFound() answer
 * from, so it has to run before them. A SqliteError caught while indexing or querying goes to
 * Fail, which ends the run and puts the message in the status line.
 */
#include "replaylibrary/ReplaysPageModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/Profile.h"
#include "replaylibrary/ConsensusPlan.h"
#include "replaylibrary/IndexWords.h"
#include "replaylibrary/LibraryFile.h"
#include "replay/ImportRequest.h"
#include "replay/OpeningRules.h"

namespace tempora::replaylibrary {
namespace {

// What a slice of indexing may take before it hands the window back.
constexpr auto kSliceTime = std::chrono::milliseconds(50);

// The folders are kept as "folder1", "folder2" ... of this section, until the
// first one missing.
const char* const kSection = "REPLAYS";

// The keys count from 1 and the indices from 0: index 0 is "folder1".
std::string FolderKey(size_t index) { return "folder" + std::to_string(index + 1); }

std::vector<std::string> PlayersText(const std::vector<FoundPlayer>& players) {
    std::vector<std::string> texts;
    for (const FoundPlayer& player : players) {
        std::string text = player.name + " (" + std::string(1, player.race);
        if (!player.opening.empty()) text += ", " + player.opening;
        texts.push_back(text + ")");
    }
    return texts;
}

// The structure or unit of an action without the verb players skip when
// reading a build ("Build Spawning Pool" is the Spawning Pool).
std::string StepName(const std::string& action) {
    const std::string build = "Build ";
    // An action shorter than the prefix compares unequal, so substr runs only where the prefix is
    // there.
    return action.compare(0, build.size(), build) == 0 ? action.substr(build.size()) : action;
}

std::string StepsText(const std::vector<ConsensusStep>& steps) {
    std::string text;
    for (const ConsensusStep& step : steps) {
        if (!text.empty()) text += ", ";
        text += StepName(step.action) + " " + ClockOfFrames(step.medianFrame) + " @" + std::to_string(step.supply);
    }
    return text;
}

}  // namespace

std::vector<StepRow> StepRows(const std::vector<ConsensusStep>& steps, int games) {
    std::vector<StepRow> rows;
    rows.reserve(steps.size());
    for (const ConsensusStep& step : steps) {
        // A supply of 0 leaves its cell empty instead of showing "@0".
        rows.push_back({StepName(step.action), ClockOfFrames(step.medianFrame),
                        ClockOfFrames(step.lowFrame) + "-" + ClockOfFrames(step.highFrame),
                        step.supply > 0 ? "@" + std::to_string(step.supply) : "",
                        std::to_string(step.games) + " of " + std::to_string(games)});
    }
    return rows;
}

namespace {

std::string ShareText(double share) {
    char text[16];
    // The share is a fraction: 0.3 becomes "30%".
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

}  // namespace

ReplaysPageModel::ReplaysPageModel(Profile& profile, std::string libraryPath)
    : profile_(profile), path_(std::move(libraryPath)) {
    for (size_t index = 0;; ++index) {
        std::string folder = profile_.GetString(kSection, FolderKey(index), "");
        if (folder.empty()) break;
        folders_.push_back(std::move(folder));
    }
}

ReplaysPageModel::~ReplaysPageModel() = default;

// After a failure database_ stays null, so the next call tries again.
bool ReplaysPageModel::Open() {
    if (database_) return true;
    database_ = OpenLibrary(path_, LibraryOpen::Create, error_);
    if (!database_) status_ = error_;
    return database_ != nullptr;
}

void ReplaysPageModel::AddFolder(const std::string& folder) {
    if (folder.empty()) return;
    // A folder already listed is not written again but still goes on to the queue, which is what
    // Refresh relies on.
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) {
        // The key is made before the push: with two folders listed, size() is 2 and the new one is
        // kept as "folder3", leaving no gap for the constructor to stop at.
        profile_.WriteString(kSection, FolderKey(folders_.size()), folder);
        folders_.push_back(folder);
    }
    if (std::find(queue_.begin(), queue_.end(), folder) != queue_.end()) return;
    // An empty queue means the last run is over, so its totals start again; a folder added during
    // a run joins it and only raises foldersInRun_.
    if (queue_.empty()) {
        foldersInRun_ = 0;
        gamesInRun_ = 0;
        copiesInRun_ = 0;
        damaged_.clear();
    }
    queue_.push_back(folder);
    ++foldersInRun_;
}

void ReplaysPageModel::Refresh() {
    // Every folder passed here is already in folders_, so AddFolder does not push to the vector
    // being walked, which could invalidate the loop and its reference.
    for (const std::string& folder : folders_) AddFolder(folder);
}

bool ReplaysPageModel::IndexSlice(size_t files) {
    if (queue_.empty()) return false;
    // Emptying the queue makes Indexing() false, so the caller stops asking for slices; Open has
    // already set the status.
    if (!Open()) {
        queue_.clear();
        return false;
    }
    try {
        // The indexer lives on between slices, so a folder is started once. It is still null
        // afterwards when none of the queued folders exists.
        if (!indexer_) StartNextFolder();
        // A replay at a time, until `files` or the slice's time is spent: the
        // window waits for the slice, and one replay may take a few tenths
        // of a second (a million orders, as many as a file may hold).
        const auto start = std::chrono::steady_clock::now();
        bool more = indexer_ != nullptr;
        // The clock is read before each replay, not during one, so a slice can run past its time
        // by the length of one replay.
        for (size_t done = 0; more && done < files && std::chrono::steady_clock::now() - start < kSliceTime; ++done)
            more = indexer_->Step(1);
        // FinishFolder drops the indexer, so the progress text below is written only for a folder
        // still under way; the next slice starts the next folder.
        if (indexer_ && !more) FinishFolder();
        if (indexer_)
            status_ = "Indexing " + queue_.front() + ": " + std::to_string(indexer_->Done()) + " of " +
                      std::to_string(indexer_->Total()) + " files";
    } catch (const SqliteError& failure) {
        Fail(failure);
    }
    return !queue_.empty();
}

void ReplaysPageModel::StartNextFolder() {
    // A folder that does not exist is noted among the damaged and passed over. If that empties the
    // queue, the run still ends with its summary.
    while (!queue_.empty()) {
        indexer_ = std::make_unique<FolderIndexer>(*database_, queue_.front());
        if (indexer_->Exists()) return;
        indexer_.reset();
        damaged_.push_back({queue_.front(), kFolderGone});
        queue_.erase(queue_.begin());
    }
    SayDone();
}

void ReplaysPageModel::FinishFolder() {
    // The report is taken by value before the indexer goes.
    const IndexReport report = indexer_->Finish();
    indexer_.reset();
    gamesInRun_ += report.games;
    copiesInRun_ += report.Copies();
    damaged_.insert(damaged_.end(), report.damaged.begin(), report.damaged.end());
    queue_.erase(queue_.begin());
    if (queue_.empty()) SayDone();
}

void ReplaysPageModel::SayDone() {
    status_ = "Indexed " + IndexedText(gamesInRun_, copiesInRun_, damaged_);
}

// The open transaction is rolled back with the indexer: the library stays as
// it was before this folder.
void ReplaysPageModel::Fail(const SqliteError& failure) {
    indexer_.reset();
    // The folders still waiting are dropped too; they are indexed only when queued again.
    queue_.clear();
    status_ = LibraryErrorText(path_, failure);
}

int ReplaysPageModel::Percent() const {
    if (queue_.empty() || foldersInRun_ == 0) return 100;
    // The folder at hand is still in queue_, so it counts through its own fraction: with 4 folders
    // in the run, 3 queued and 50 of 200 files done, 100 * (1 + 0.25) / 4 gives 31.
    const double doneFolders = static_cast<double>(foldersInRun_ - queue_.size());
    double current = 0;
    if (indexer_ && indexer_->Total() > 0)
        current = static_cast<double>(indexer_->Done()) / static_cast<double>(indexer_->Total());
    return static_cast<int>(100 * (doneFolders + current) / static_cast<double>(foldersInRun_));
}

GameFilter ReplaysPageModel::Filter() const {
    GameFilter filter;
    filter.matchup = matchup;
    filter.player = player;
    filter.opening = opening;
    return filter;
}

std::vector<GameRow> ReplaysPageModel::Games() {
    std::vector<GameRow> rows;
    // Cleared first, so that a closed library or a failed query leaves no count of an earlier
    // page.
    gamesFound_ = 0;
    shown_ = 0;
    if (!database_) return rows;
    try {
        GameFilter filter = Filter();
        if (filter.matchup != shownFilter_.matchup || filter.player != shownFilter_.player ||
            filter.opening != shownFilter_.opening)
            firstShown_ = 0;
        shownFilter_ = filter;
        filter.limit = kGamesShown;
        gamesFound_ = CountGames(*database_, filter);
        // A library that lost games since keeps its last page in view.
        const size_t found = static_cast<size_t>(gamesFound_);
        // The - 1 matters when the last page is full: from a start of 1000 with 1000 games found,
        // 999 / 500 * 500 gives 500, where 1000 / 500 * 500 would list an empty page.
        if (firstShown_ >= found) firstShown_ = found == 0 ? 0 : (found - 1) / kGamesShown * kGamesShown;
        filter.skip = firstShown_;
        for (const FoundGame& game : SearchGames(*database_, filter))
            rows.push_back({DayOf(game.startTime), PlayersText(game.players), game.map, ClockOfSeconds(game.length),
                            game.path});
        shown_ = rows.size();
    } catch (const SqliteError& failure) {
        Fail(failure);
    }
    return rows;
}

bool ReplaysPageModel::HasOlderGames() const {
    return static_cast<int64_t>(firstShown_ + shown_) < gamesFound_;
}

void ReplaysPageModel::ShowOlderGames() {
    // Only the start moves here; shown_ keeps the old page's length until Games() runs.
    if (HasOlderGames()) firstShown_ += kGamesShown;
}

void ReplaysPageModel::ShowNewerGames() {
    // The sizes are unsigned, so a plain subtraction could wrap round below 0.
    firstShown_ = firstShown_ > kGamesShown ? firstShown_ - kGamesShown : 0;
}

std::string GamesFoundText(size_t firstShown, size_t shown, int64_t found, size_t openings) {
    if (shown == 0) return "No game matches these filters.";
    std::string games = Counted(found, "game", "games");
    // The range is added only when the page leaves out some match; firstShown counts from 0, hence
    // the + 1.
    if (static_cast<int64_t>(shown) < found)
        games = std::to_string(firstShown + 1) + " to " + std::to_string(firstShown + shown) + " of " + games;
    return games + ", " + Counted(static_cast<int64_t>(openings), "opening", "openings");
}

std::vector<OpeningRow> ReplaysPageModel::Openings() {
    std::vector<OpeningRow> rows;
    if (!database_) return rows;
    // The page's opening filter is not applied, so the list keeps the other openings when one is
    // chosen.
    GameFilter filter;
    filter.matchup = matchup;
    filter.player = player;
    try {
        for (const OpeningSummary& summary : SummariseOpenings(*database_, filter)) {
            const std::string name = matchup.empty() ? summary.matchup + " " + summary.opening : summary.opening;
            rows.push_back({summary.matchup, summary.opening, name, std::to_string(summary.games),
                            ShareText(summary.share), StepsText(summary.steps), StepRows(summary.steps, summary.games)});
        }
    } catch (const SqliteError& failure) {
        Fail(failure);
    }
    return rows;
}

bool ReplaysPageModel::MakePlan(const OpeningRow& row, std::string& text, std::string& fileName,
                                std::string& error) {
    if (!database_) {
        error = error_;
        return false;
    }
    GameFilter filter;
    // Matchup and opening come from the row, since the page's matchup may be empty while the row
    // always names its own; the player still comes from the page.
    filter.matchup = row.matchup;
    filter.player = player;
    filter.opening = row.opening;
    try {
        const std::vector<PlayedOpening> games = PlayedOpenings(*database_, filter);
        if (!ConsensusPlanText(row.matchup, row.opening, games, text, error)) return false;
        fileName = ConsensusPlanFileName(row.matchup, row.opening, games.size());
        return true;
    } catch (const SqliteError& failure) {
        // Fail has to run first: it writes the status that is then handed out as the error.
        Fail(failure);
        error = status_;
        return false;
    }
}

const std::vector<std::string>& MatchupChoices() {
    static const std::vector<std::string> choices = {"",    "ZvT", "ZvP", "ZvZ", "TvZ", "TvP",
                                                     "TvT", "PvZ", "PvT", "PvP"};
    return choices;
}

}  // namespace tempora::replaylibrary
