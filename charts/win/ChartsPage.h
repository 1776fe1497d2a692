#pragma once
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;

// The Charts page: the results of coached games drawn as timelines.
// A child dialog of the main window, shown when its page button is selected.
class CChartsPage : public CSkinDialog {
public:
    explicit CChartsPage(Profile& profile);

private:
    Profile& profile_;
};

}  // namespace tempora
