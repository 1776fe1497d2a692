#pragma once
#include "coaching/CoachingSettings.h"
#include "coaching/TrainingLibrary.h"
#include "platform/win32/MessageBoxUserMessages.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;

// The Coaching page: training folders and files, their order, and the coaching options.
// A child dialog of the main window, shown when its page button is selected. It owns the
// coaching options and the one training library that the game loop coaches from.
class CCoachingPage : public CSkinDialog {
public:
    explicit CCoachingPage(Profile& profile);

    const CoachingSettings& Settings() const { return settings_; }
    TrainingLibrary& Library() { return library_; }

    // The training file selected in the page's list, which the next game coaches from.
    int SelectedFileIndex() const { return selectedIndex_; }
    // The game loop switched the file (F6): the selection follows, which makes that file current.
    void ShowFileSelection(int index);

    void OnShown() override;

protected:
    bool OnInitDialog() override;

private:
    Profile& profile_;
    CoachingSettings settings_;
    MessageBoxUserMessages messages_;
    TrainingLibrary library_;
    int selectedIndex_ = 0;
};

}  // namespace tempora
