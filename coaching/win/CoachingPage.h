#pragma once
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;

// The Coaching page: training folders and files, their order, and the coaching options.
// A child dialog of the main window, shown when its page button is selected.
class CCoachingPage : public CSkinDialog {
public:
    explicit CCoachingPage(Profile& profile);

private:
    Profile& profile_;
};

}  // namespace tempora
