#include "alerts/win/AlertsPage.h"

#include "res/resource.h"

namespace tempora {

CAlertsPage::CAlertsPage(Profile& profile, SoundPlayer& sounds)
    : CSkinDialog(IDD_ALERTS_PAGE, nullptr), settings_(profile, sounds) {}

}  // namespace tempora
