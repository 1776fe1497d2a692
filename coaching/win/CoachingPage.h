#pragma once

#include "coaching/CoachingSettings.h"
#include "coaching/TrainingLibrary.h"
#include "coaching/TrainingOrder.h"
#include "coaching/win/GameLinkPart.h"
#include "ui/win32/ListView.h"
#include "platform/LoggedUserMessages.h"
#include "platform/win32/MessageBoxUserMessages.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class EventLog;
class Profile;
class TrainingFile;

// The Coaching page (104): the training folder and its files in the order F6
// steps through them, each switched on or off, the selected file's title,
// matchups and description, the coaching options, and the doors to the
// editor, the simulation and the strategy guide. It owns the coaching options
// and the one training library the game loop coaches from; the game loop
// reads both at the moment of use. The library's current file is the one
// record of the training file in use: the page shows it, and tells the
// library when the user picks another row.
class CCoachingPage : public CSkinDialog {
public:
    // A training file's syntax error and a refused import are shown in a box
    // and written to `log`; an import that was written is logged.
    CCoachingPage(Profile& profile, EventLog& log);
    ~CCoachingPage() override;

    const CoachingSettings& Settings() const { return settings_; }
    TrainingLibrary& Library() { return library_; }
    // The "Game link" part: its settings and the line of the link in use.
    CGameLinkPart& GameLink() { return gameLink_; }

    // The library's file in use changed (F6 during a game): the highlighted
    // row moves to it and the page shows that file.
    void ShowCurrentFile();

    // The game's own replay folder, known once the link attaches to the game:
    // an empty "Replay folder" shows it greyed, and the line under the field
    // names it, as the folder in use.
    void ShowGameReplayFolder(const std::string& folder);
    // A replay (its players chosen in a dialog) or a results file becomes a
    // new training file in the folder shown; false when the user cancelled
    // or it cannot be imported (a box says why and nothing is written). The
    // dialog starts on the player `playerFilter` names (the Replays page's).
    bool ImportFile(const std::string& path, const std::string& playerFilter = "");
    // Writes a new training file into the folder shown, never over another
    // file ("name (2).trn"), and lists the folder again with it selected; a
    // file there that holds the same text already is selected instead. The
    // event log says which. False with `error` when it cannot be written.
    bool AddTrainingFile(const std::string& name, const std::string& text, std::string& error);

    void OnShown() override;

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnNotify(int id, NMHDR& header, LRESULT& result) override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void SetUpLists();
    void FillFolderList();
    void OnFolderSelected();
    std::string FolderOfRow(int row) const;
    void LoadFolder();
    void FillTrainingList();
    void SelectCurrentRow();
    void OnTrainingSelected();
    void ShowFileRow(int row, const TrainingFile& file);
    void ShowSelectedFile();
    void ApplyCoachingEnabled();
    void EnableFileControls();
    void ShowWhenFolderIsEmpty();
    void ReadOptions();
    void MoveSelected(MoveTo where);
    void ToggleSelected();
    void SaveOrder();
    void Refresh();
    void EditSelected();
    void Simulate();
    void ShowStrategy();
    void ShowBuildOrders();
    void Import();
    void BrowseReplayFolder();
    // The line under "Replay folder" that says which folder is in use.
    void ShowReplayFolderInUse();
    std::string ShownFolderPath() const;
    // AddTrainingFile's work; `fileName` becomes the name the file was
    // written under.
    // Without `write`, `fileName` is there already and is only selected.
    bool WriteNewTrainingFile(std::string& fileName, const std::string& text, std::string& error, bool write = true);
    void OnFieldLeft(int id);

    Profile& profile_;
    EventLog& log_;
    CGameLinkPart gameLink_;
    CoachingSettings settings_;
    std::string gameReplayFolder_;  // empty until the game is found
    MessageBoxUserMessages messages_;
    LoggedUserMessages loggedMessages_;
    TrainingLibrary library_;
    ListView folders_;
    ListView trainings_;
    HIMAGELIST images_ = nullptr;
    bool refusing_ = false;  // a number field's refusal is on the screen
};

}  // namespace tempora
