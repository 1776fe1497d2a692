#include "charts/win/ChartsPage.h"

#include "res/resource.h"

namespace tempora {

CChartsPage::CChartsPage(Profile& profile) : CSkinDialog(IDD_CHARTS_PAGE, nullptr), profile_(profile) {}

}  // namespace tempora
