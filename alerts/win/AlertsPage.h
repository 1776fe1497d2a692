#pragma once
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;

// The Live Alerts page: the six alert monitors' switches and thresholds and the three display switches.
// A child dialog of the main window, shown when its page button is selected.
class CAlertsPage : public CSkinDialog {
public:
    explicit CAlertsPage(Profile& profile);

private:
    Profile& profile_;
};

}  // namespace tempora
