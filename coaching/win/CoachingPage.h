#pragma once

#include "coaching/CoachingSettings.h"
#include "coaching/TrainingLibrary.h"
#include "coaching/TrainingOrder.h"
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
// reads both at the moment of use.
class CCoachingPage : public CSkinDialog {
public:
    // A training file's syntax error is shown in a box and written to `log`.
    CCoachingPage(Profile& profile, EventLog& log);
    ~CCoachingPage() override;

    const CoachingSettings& Settings() const { return settings_; }
    TrainingLibrary& Library() { return library_; }

    // The training file selected in the page's list, which the next game coaches from.
    int SelectedFileIndex() const { return selectedIndex_; }
    // The game loop switched the file (F6): the highlighted row moves to it,
    // and the page follows as it does after a click on that row.
    void ShowFileSelection(int index);

    void OnShown() override;

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnNotify(int id, NMHDR& header, LRESULT& result) override;
    void OnDestroy() override;

private:
    void SetUpLists();
    void FillFolderList();
    void OnFolderSelected();
    void LoadFolder();
    void FillTrainingList();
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
    std::string ShownFolderPath() const;

    Profile& profile_;
    CoachingSettings settings_;
    MessageBoxUserMessages messages_;
    LoggedUserMessages loggedMessages_;
    TrainingLibrary library_;
    ListView folders_;
    ListView trainings_;
    HIMAGELIST images_ = nullptr;
    TrainingFile* selectedFile_ = nullptr;  // a file of the library, or none
    int selectedIndex_ = 0;
};

}  // namespace tempora
