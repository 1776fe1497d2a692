#include "coaching/win/CoachingPage.h"

#include "res/resource.h"

namespace tempora {

CCoachingPage::CCoachingPage(Profile& profile)
    : CSkinDialog(IDD_COACHING_PAGE, nullptr), profile_(profile), library_(messages_) {
    settings_.Load(profile_);
}

bool CCoachingPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    // The folder is loaded once the window exists, so that a faulty file's
    // message box stands over the program.
    library_.LoadFolder(settings_.LibraryFolder());
    library_.SelectFile(selectedIndex_);
    return true;
}

void CCoachingPage::ShowFileSelection(int index) {
    selectedIndex_ = index;
    library_.SelectFile(index);
}

void CCoachingPage::OnShown() { SetFocus(Item(IDC_TRAINING_LIST)); }

}  // namespace tempora
