#include "alerts/win/AlertsPage.h"

#include "res/resource.h"

namespace tempora {

CAlertsPage::CAlertsPage(Profile& profile) : CSkinDialog(IDD_ALERTS_PAGE, nullptr), profile_(profile) {}

}  // namespace tempora
