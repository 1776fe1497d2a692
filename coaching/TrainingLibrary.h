#pragma once
#include <memory>
#include <string>
#include <vector>

#include "coaching/Matchup.h"
#include "coaching/TrainingFile.h"
#include "platform/UserMessages.h"

namespace tempora {

// The training files of one training folder in the order of its tempora.cfg
// (files new to it after them), with the file and the matchup in use.
class TrainingLibrary {
public:
    // Syntax errors of the files loaded are shown through `messages`.
    explicit TrainingLibrary(UserMessages& messages) : messages_(messages) {}

    // Replaces the list with the training files of the training subfolder
    // `name` ("." for the training folder itself): those listed in tempora.cfg
    // first, then those found in the folder (by name, ignoring case). Rewrites
    // tempora.cfg when a listed file is missing or a new file read well.
    void LoadFolder(const std::string& name);
    // One "<off>=<file name>" line per file in list order; 0 or -31.
    int WriteConfig() const;

    TrainingFile* CurrentFile();
    const TrainingFile* CurrentFile() const;
    void SelectFile(int index);
    // The index of the file named `fileName` (letter case ignored, as the
    // file system does), or 0, the first, when there is none.
    int IndexOfFile(const std::string& fileName) const;
    // The user picked the file at `index` (a row of the Coaching page's list):
    // it becomes the file in use unless it already is, so that the list
    // reporting the row of the file in use, which the page selected itself,
    // changes nothing. True when the file in use changed.
    bool PickFile(int index);
    void SetMatchup(const Matchup& newMatchup, int now);
    bool CycleMatchup(int now, bool withPlayer);
    bool NextBuildOrder(int now);
    // The next file that is not off, wrapping around (the current one last).
    bool NextFile();
    // "<no file>", "<no BO for match up>" or "1/2 <title>".
    std::string BuildOrderLabel() const;

    std::vector<std::unique_ptr<TrainingFile>> files;
    std::string folder;      // the subfolder last loaded, "." for the training folder
    std::string configPath;  // full path of its tempora.cfg
    // The training file in use: the one record of it. The Coaching page shows
    // it, the user's pick and F6 change it, and every game coaches from it.
    int currentFile = 0;
    Matchup matchup;

private:
    // Loads and appends one file; false when it cannot be opened.
    bool Load(const std::string& fileName, bool off, GoalTexts& texts, int* code);
    bool ReadConfig(GoalTexts& texts);

    UserMessages& messages_;
};

}  // namespace tempora
