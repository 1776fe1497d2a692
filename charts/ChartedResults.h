#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartSheets.h"
#include "coaching/GameResults.h"

namespace tempora {

class Profile;

// The results the Charts page draws, newest first: the results of a game
// just played, or of a file added, go to the front, where the page draws
// first. Only the newest is remembered across runs, through "LASTFILE".
class ChartedResults {
public:
    // A game's review comes with its results when its replay lies beside
    // the results file (the results folder's, or `fullPath`).
    void AddFirst(std::unique_ptr<GameResults> results);
    void AddFirst(std::unique_ptr<GameResults> results, const std::string& fullPath);
    // Reads a results file and charts it first; false, and nothing changes,
    // when it fails to read or holds fewer than two build orders (`whyNot`,
    // when given, then says which, as the user is told).
    bool AddFile(const std::string& fullPath, std::string* whyNot = nullptr);
    void Clear();

    std::size_t Count() const { return results_.size(); }
    const GameResults& At(std::size_t index) const { return *results_.at(index); }
    const std::vector<std::unique_ptr<GameResults>>& All() const { return results_; }
    // Works out again the review of the results charted from `fullPath` (their
    // replay was just put beside them).
    void ReviewAgain(const std::string& fullPath);
    // The reviews, by the same index: null for a game without its replay.
    const ChartedReviews& Reviews() const { return reviews_; }

    // Where the page draws the blocks, their labels measured in the goal font.
    ResultsSheet Sheet(const TextMeasure& measure, const TextMeasure& labelMeasure = {}) const;

    // At start: charts the file "LASTFILE" names, and clears "LASTFILE" when
    // that file cannot be charted.
    void RestoreLast(Profile& profile);
    // At the end: "LASTFILE" names the newest results as they lie in the
    // results folder; without results it stays as it was.
    void RememberNewest(Profile& profile) const;

private:
    std::vector<std::unique_ptr<GameResults>> results_;
    ChartedReviews reviews_;
};

// What the Charts page says of a file it cannot chart, the reason from AddFile:
// "C:\x\one.res cannot be charted: fewer than two build orders: not a results file."
std::string CannotChartText(const std::string& fullPath, const std::string& whyNot);

// Where "&Add results..." opens: the folder of the file added last
// ("LASTADDRESULTS" holds its full path), or the results folder.
std::string AddResultsFolder(Profile& profile);
// After a file is chosen: remembered for the next time.
void RememberAddedFile(Profile& profile, const std::string& fullPath);

}  // namespace tempora
