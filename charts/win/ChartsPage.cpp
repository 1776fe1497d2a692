#include "charts/win/ChartsPage.h"

#include "res/resource.h"

namespace tempora {

CChartsPage::CChartsPage(Profile& profile) : CSkinDialog(IDD_CHARTS_PAGE, nullptr), profile_(profile) {}

void CChartsPage::AddResults(std::unique_ptr<GameResults> results) {
    results_.AddFirst(std::move(results));
    if (Handle()) Invalidate();
}

void CChartsPage::OnShown() { SetFocus(Item(IDC_ADD_RESULTS)); }

}  // namespace tempora
