#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "charts/StepDelays.h"
#include "coaching/GameResults.h"

namespace tempora {

// What the report keeps of one game: a few figures and where to find the file
// again for its chart, so that memory does not grow with the games' goals.
struct GameSummary {
    std::string path;
    std::string date;        // as the file has it, day/month/year
    int dateKey = 0;         // yyyymmdd for ordering; 0 when the date is not readable
    std::string player;
    std::string buildOrder;  // the title of the coach's build order
    std::string matchup;     // of the player's build order: the game's own
    int apm = 0;
    int goalsConfirmed = 0;
    double averageDelay = 0;  // seconds over the confirmed goals, 0 without any
    int worstDelay = 0;
    // From the replay beside the results, when there is one: each step of
    // the build order coached as it was really played.
    bool reviewed = false;
    std::vector<ReviewedDelay> steps;
};
GameSummary SummariseGame(const GameResults& results, const std::string& path);

// "15/12/2026" as 20261215; 0 when it is not a date of that form.
int DateKey(const std::string& date);

struct SkippedFile {
    std::string path;
    std::string reason;
};

// A page of HTML over many results files: per matchup, the trend of the APM
// and of the average delay over the games in date order, a table of the games,
// per build order each step's delay over the games with a review (mean,
// spread, the last five), and each game's chart. Files that cannot be charted are listed as skipped.
class ResultsReport {
public:
    // A folder adds its *.res files by name; anything else is read as a file.
    void AddPath(const std::string& fileOrFolder);
    void AddFile(const std::string& path);

    const std::vector<GameSummary>& Games() const { return games_; }
    const std::vector<SkippedFile>& Skipped() const { return skipped_; }

    // Writes the page: one document, no script, nothing from outside it. Each
    // game's file is read again for its chart, one at a time.
    void Write(std::ostream& out) const;

private:
    std::vector<GameSummary> games_;
    std::vector<SkippedFile> skipped_;
};

}  // namespace tempora
