#include "charts/win/BuildOrderViewDlg.h"

#include "charts/ChartSheets.h"
#include "charts/win/ChartPaint.h"
#include "res/resource.h"

namespace tempora {

CBuildOrderViewDlg::CBuildOrderViewDlg(HWND parent, const TrainingFile& file)
    : Dialog(IDD_BUILD_ORDER_VIEW, parent), file_(file) {}

bool CBuildOrderViewDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    bars_.Attach(Handle());
    SetScrollRanges();
    const std::string caption = file_.title + " by " + file_.author;
    SetWindowTextA(Handle(), caption.c_str());
    return true;
}

void CBuildOrderViewDlg::SetScrollRanges() {
    RECT client{};
    GetClientRect(Handle(), &client);
    bars_.SetRanges(BuildOrderScrollRanges(static_cast<int>(file_.buildOrders.size()),
                                           BuildOrdersTimeSpan(file_.buildOrders), client.right, client.bottom),
                    false);
}

bool CBuildOrderViewDlg::OnPaint() {
    RECT client{};
    GetClientRect(Handle(), &client);
    PaintChart(Handle(), bars_, nullptr, [&](Canvas& canvas, const ChartRect& visible) {
        DrawBuildOrderBlocks(canvas, renderer_, file_.buildOrders, {0, 0, client.right, client.bottom}, visible);
    });
    return true;
}

void CBuildOrderViewDlg::OnSize(int, int) {
    // The positions stay where they were, within the new ranges.
    SetScrollRanges();
    InvalidateRect(Handle(), nullptr, TRUE);
    UpdateWindow(Handle());
}

void CBuildOrderViewDlg::Erase(HDC dc) {
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

INT_PTR CBuildOrderViewDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    if (bars_.OnScrollMessage(message, wParam, nullptr, result)) return result;
    if (message == WM_ERASEBKGND) {
        Erase(reinterpret_cast<HDC>(wParam));
        return SetResult(TRUE);
    }
    return Dialog::OnMessage(message, wParam, lParam);
}

}  // namespace tempora
