#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replay/ImportedTraining.h"
#include "replay/Replay.h"

namespace tempora::replay {

// A player the import can take, as the players dialog lists them.
struct ImportablePlayer {
    std::uint8_t id = 0;
    std::string name;  // in the program's code page
    std::string race;  // "Zerg", "Terran", "Protoss"
    int apm = 0;       // commands per minute over the time played
};

// A replay or results file chosen for import: what the players dialog shows,
// and the training file the import writes. The Coaching page is its window.
class ImportRequest {
public:
    // Reads the file (a results file by its ".res"); false with `error`
    // saying why in a sentence that names the file ("game.rep cannot be
    // opened.", ReplayRefusal, "x.res records no confirmed goal.").
    bool Load(const std::string& path, std::string& error);

    bool IsResults() const { return results_; }
    // The file's name, without its folder.
    const std::string& FileName() const { return fileName_; }
    // The players who gave commands, in slot order; the one player of a
    // results file.
    const std::vector<ImportablePlayer>& Players() const { return players_; }

    // The game as the players dialog shows it above the list: matchup, map,
    // date and length, "TvZ on | iCCup | Fighting Spirit, 2017-10-01, 18:02
    // long"; empty for a results file.
    std::string GameSummary() const;

    // The training file of the chosen players (indexes into Players()) up
    // to `untilFrame`, and the name to save it under (player, map and date;
    // the results file's name for a results file). False with `error` when
    // no player is chosen.
    bool Write(const std::vector<int>& chosen, int untilFrame, std::string& text, std::string& fileName,
               std::string& error, const ImportOptions& options = ImportOptions{}) const;

private:
    std::string path_;
    std::string fileName_;
    bool results_ = false;
    std::string resultsText_;
    Replay replay_;
    std::vector<ImportablePlayer> players_;
};

// `name` in `folder` (which ends with a separator), or, when a file of that
// name is there, "<name> (2).trn", "(3)" and so on: an import never
// overwrites a file.
std::string UnusedFileName(const std::string& folder, const std::string& name);

// The event log's line of an import that was written: "Imported 2 build
// orders from game.rep into chobo85 - ZvT 6 Pool - 2017-05-02.trn".
std::string ImportedLine(int buildOrders, const std::string& from, const std::string& into);

// The player the players dialog starts with: the first whose name fits the
// Replays page's player filter (any letter case, "*" for any text), else
// the first.
int PlayerToPreselect(const std::vector<ImportablePlayer>& players, const std::string& filter);

// Where a file holding `text` goes in `folder` as `name`: the file of that
// name, or of "<name> (2)" and so on, that holds exactly that text already
// (`alreadyThere` set), else UnusedFileName's.
std::string FileNameForText(const std::string& folder, const std::string& name, const std::string& text,
                            bool& alreadyThere);

// The event log's line of "Make plan": "Made the plan 6 Pool ZvT (1 game).trn
// from the replay library", or, when the training folder holds it already,
// "The plan 6 Pool ZvT (1 game).trn is in the training folder already".
std::string MadePlanLine(const std::string& fileName, bool alreadyThere);

// Whether `path` names a results file (by its ".res", any letter case).
bool IsResultsPath(const std::string& path);

// The file name of `path`, without its folder (either separator).
std::string FileNameOf(const std::string& path);

// "MM:SS" of game time, or a bare number of minutes ("7" is 07:00), as
// frames at Fastest (minutes up to 999); false for anything else.
bool ParseGameClock(const std::string& text, int& frames);

}  // namespace tempora::replay
