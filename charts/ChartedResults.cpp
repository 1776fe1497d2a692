/*
 * Keeps the charted results and their reviews in two lists that share one index, and carries the
 * last file and folder across runs through the profile. Additions end in the two-argument
 * AddFirst, which works out the review and puts both at the front. Whatever changes one list has
 * to change the other, or a game would be drawn with another game's review.
 */
#include "charts/ChartedResults.h"

#include "base/Folders.h"
#include "charts/ChartableResults.h"
#include "charts/PlayedRow.h"
#include "coaching/RecordPaths.h"
#include "platform/Profile.h"

namespace tempora {
namespace {

const char* const kSection = "RESULTS";
const char* const kLastFile = "LASTFILE";
const char* const kLastAdded = "LASTADDRESULTS";

}  // namespace

void ChartedResults::AddFirst(std::unique_ptr<GameResults> results) {
    if (!results) return;
    // The path is taken before the move, which leaves the pointer empty.
    const std::string path = RecordPath(*results, false);
    AddFirst(std::move(results), path);
}

void ChartedResults::AddFirst(std::unique_ptr<GameResults> results, const std::string& fullPath) {
    if (!results) return;
    // The review goes in first because it reads the results, which the next line moves away.
    reviews_.insert(reviews_.begin(), ReviewBesideResults(*results, fullPath));
    results_.insert(results_.begin(), std::move(results));
}

bool ChartedResults::AddFile(const std::string& fullPath, std::string* whyNot) {
    std::unique_ptr<GameResults> results = LoadChartableResults(fullPath, whyNot);
    if (!results) return false;
    AddFirst(std::move(results), fullPath);
    return true;
}

void ChartedResults::ReviewAgain(const std::string& fullPath) {
    // Runs through the whole list, as nothing stops the same file from being charted twice.
    for (size_t i = 0; i < results_.size(); ++i) {
        if (RecordPath(*results_[i], false) == fullPath) reviews_[i] = ReviewBesideResults(*results_[i], fullPath);
    }
}

void ChartedResults::Clear() {
    results_.clear();
    reviews_.clear();
}

ResultsSheet ChartedResults::Sheet(const TextMeasure& measure, const TextMeasure& labelMeasure) const {
    return LayOutResultsSheet(results_, reviews_, measure, labelMeasure);
}

void ChartedResults::RestoreLast(Profile& profile) {
    const std::string last = profile.GetString(kSection, kLastFile, "");
    if (last.empty()) return;
    // Cleared so that a file that can't be charted isn't tried again at the next start.
    if (!AddFile(last)) profile.WriteString(kSection, kLastFile, "");
}

void ChartedResults::RememberNewest(Profile& profile) const {
    if (results_.empty()) return;
    profile.WriteString(kSection, kLastFile, RecordPath(*results_.front(), false));
}

std::string CannotChartText(const std::string& fullPath, const std::string& whyNot) {
    return fullPath + " cannot be charted: " + whyNot + ".";
}

std::string AddResultsFolder(Profile& profile) {
    const std::string last = profile.GetString("MAIN", kLastAdded, "");
    // Accepts either slash and keeps it: "C:\x\one.res" gives "C:\x\". A value without one, an
    // empty value included, falls back to the results folder.
    const std::size_t separator = last.find_last_of("\\/");
    if (separator == std::string::npos) return DataFolder("results", false);
    return last.substr(0, separator + 1);
}

void RememberAddedFile(Profile& profile, const std::string& fullPath) {
    profile.WriteString("MAIN", kLastAdded, fullPath);
}

}  // namespace tempora
