#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "coaching/BuildOrder.h"
#include "coaching/Matchup.h"
#include "coaching/GoalTexts.h"

namespace tempora {

// Which folder a record belongs to: its kindFolder is "training" or "results".
enum class FileKind { Training, Results };

// Training and results files are read in line pieces of at most this many
// characters; a longer line is read as several lines (under the one number a
// text editor shows), so nothing of ours is ever written longer.
constexpr size_t kLinePieceLength = 254;

// Codes of the file operations: 0 is success.
enum ReadCode : int {
    kReadOk = 0,
    kUnknownMainKey = -2,
    kBadMatchup = -3,
    kUnknownBuildOrderKey = -4,
    kGoalWithoutField = -5,
    kGoalWithoutTextOrBadTime = -6,
    kBadMinutes = -7,
    kBadSeconds = -8,
    kBadRepeatMinutes = -9,
    kBadRepeatSeconds = -10,
    kBadDuration = -11,
    kCannotOpen = -30,
    kCannotWriteConfig = -31,
};

// One loaded training or results file. It owns its build orders (and they
// their goals); pendingGoals point into its own build orders and own nothing,
// which is why a record is never copied.
class TrainingFile {
public:
    TrainingFile(bool off, FileKind kind);
    virtual ~TrainingFile() = default;
    TrainingFile(const TrainingFile&) = delete;
    TrainingFile& operator=(const TrainingFile&) = delete;

    // Reads the training file `fileName` of the training subfolder `folder`
    // ("." for the training folder itself). Returns 0 or an error code; `line`
    // receives the number, as a text editor shows it (blank lines count), of
    // the last line that held something (untouched for -30). Goal
    // texts and sounds are held and looked up through `texts` (shared by the
    // files of one load), or afresh when none is given.
    int Read(const std::string& folder, const std::string& fileName, int& line,
             GoalTexts* texts = nullptr);
    // The same for a file named by its full path (results files); `folder` stays empty.
    int ReadPath(const std::string& fullPath, int& line, GoalTexts* texts = nullptr);
    // The same for the content of a file already in memory; the file readers
    // above only fetch the bytes for it.
    int ReadText(std::string_view text, int& line, GoalTexts* texts = nullptr);

    // Empties the to-do list, resets every goal and chooses the first build
    // order for the matchup; at a game time above 0 its goals planned before
    // that time are marked Done.
    void SelectBuildOrder(const Matchup& matchup, int now);
    // Switches to the next other build order for the matchup, wrapping around.
    // False when there is none.
    bool NextBuildOrder(const Matchup& matchup, int now);
    // How many build orders match; `place` gets how many matching ones come
    // before the current one (untouched when there is none).
    int CountMatching(const Matchup& matchup, int& place) const;
    BuildOrder* CurrentBuildOrderRef();
    const BuildOrder* CurrentBuildOrderRef() const;

    std::string strategy;  // the "strategy" lines joined with CR LF
    std::string title, author, description, date, player, trfile;
    int apm = 0;
    // A game coached by the clock: how far its clock was off, learnt from its
    // replay (milliseconds, late when positive); "clockoff" in the results.
    bool clockOffKnown = false;
    int clockOffMs = 0;
    std::vector<BuildOrder> commonBuildOrders;  // sections named "common"
    std::vector<BuildOrder> buildOrders;        // all other build-order sections
    std::string kindFolder;                     // "training" or "results"
    std::string fileName;                       // name with extension, no folder
    std::string folder;                         // training subfolder, "." for the folder itself
    int currentBuildOrder = -1;                 // index into buildOrders, -1 for none
    std::vector<Goal*> pendingGoals;            // announced, waiting for F9, oldest first
    bool off = false;                           // switched off in the library

private:
    int ReadFile(const std::string& path, int& line, GoalTexts* texts);
    void MarkPassedGoals(int now);
};

// A training file made and read; no record when it cannot be opened (-30).
struct LoadedFile {
    std::unique_ptr<TrainingFile> file;
    int code = 0;
    int line = 0;
};
LoadedFile LoadTrainingFile(const std::string& folder, const std::string& fileName, bool off,
                            GoalTexts* texts = nullptr);

// "Syntax error -7 in file /./pvz.trn at line 12"
std::string SyntaxErrorText(int code, const std::string& folder, const std::string& fileName,
                            int line);
// The cause of a code in plain words ("unknown key in a build-order section").
const char* ReadCodeExplanation(int code);

// The matchup labels of the build orders (not the common ones), ", " between
// them, stopping once the text holds 249 characters or more.
std::string MatchupsText(const TrainingFile& file);

}  // namespace tempora
