#include "charts/win/BuildOrderViewDlg.h"

#include <algorithm>

#include "charts/ChartSheets.h"
#include "charts/TableViewSize.h"
#include "charts/win/ChartPaint.h"
#include "charts/win/GdiCanvas.h"
#include "coaching/BuildOrderTable.h"
#include "res/resource.h"

namespace tempora {
namespace {

// The window never opens smaller than this client area, so that the view
// buttons and a short chart still read well.
constexpr int kMinClientWidth = 420;
constexpr int kMinClientHeight = 200;
constexpr int kTableMargin = 8;  // pixels left of the table, as the chart's blocks are inset

// An edit control breaks lines at "\r\n" only.
std::string WithWindowsLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

CBuildOrderViewDlg::CBuildOrderViewDlg(HWND parent, const TrainingFile& file)
    : Dialog(IDD_BUILD_ORDER_VIEW, parent), file_(file) {}

CBuildOrderViewDlg::~CBuildOrderViewDlg() {
    if (tableFont_) DeleteObject(tableFont_);
}

bool CBuildOrderViewDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    bars_.Attach(Handle());
    const RECT radio = ItemRect(IDC_BOVIEW_CHART);
    stripHeight_ = radio.bottom + radio.top;  // as much room below the buttons as above
    const std::string caption = file_.title + " by " + file_.author;
    SetWindowTextA(Handle(), caption.c_str());
    FillTable();
    content_ = Content();
    SetChecked(IDC_BOVIEW_CHART, true);
    ShowView(false);
    return true;
}

void CBuildOrderViewDlg::FillTable() {
    tableFont_ = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    SendMessageA(Item(IDC_BOVIEW_TEXT), WM_SETFONT, reinterpret_cast<WPARAM>(tableFont_), FALSE);
    SendMessageA(Item(IDC_BOVIEW_TEXT), EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(kTableMargin, 0));
    const std::string table = BuildOrderTable(file_.buildOrders);
    SetItemText(IDC_BOVIEW_TEXT, WithWindowsLineEnds(table));
    tableSize_ = TableContent(table);
}

ContentSize CBuildOrderViewDlg::Content() const {
    HDC dc = GetDC(Handle());
    ContentSize size;
    {
        GdiCanvas canvas(dc);
        size = LayOutBuildOrderSheet(file_.buildOrders, GoalTextMeasure(canvas)).size;
    }
    ReleaseDC(Handle(), dc);
    return size;
}

ContentSize CBuildOrderViewDlg::TableContent(const std::string& table) const {
    HDC dc = GetDC(Handle());
    const HGDIOBJ previous = SelectObject(dc, tableFont_);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(Handle(), dc);
    // The edit's sunken border; it shows bars only where the table does not fit.
    const int border = GetSystemMetrics(SM_CXEDGE);
    return TableViewSize(table, metrics.tmAveCharWidth, metrics.tmHeight, kTableMargin, border);
}

void CBuildOrderViewDlg::SizeTo(ContentSize content) {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The client area the view needs: the chart with the bars that always
    // stay, the table with its own.
    if (!table_) {
        content.width += GetSystemMetrics(SM_CXVSCROLL);
        content.height += GetSystemMetrics(SM_CYHSCROLL);
    }
    RECT frame{0, 0, std::max(content.width, kMinClientWidth), std::max(content.height, kMinClientHeight) + stripHeight_};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(Handle(), GWL_EXSTYLE)));
    const int width = std::min<int>(frame.right - frame.left, work.right - work.left);
    const int height = std::min<int>(frame.bottom - frame.top, work.bottom - work.top);
    SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CBuildOrderViewDlg::Strip() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    client.bottom = stripHeight_;
    return client;
}

void CBuildOrderViewDlg::ShowView(bool table) {
    table_ = table;
    // Each view opens at the size it needs: the chart wide and short, the
    // table as its lines.
    SizeTo(table ? tableSize_ : content_);
    ShowWindow(Item(IDC_BOVIEW_TEXT), table ? SW_SHOW : SW_HIDE);
    // The table scrolls itself; the window's bars belong to the chart.
    ShowScrollBar(Handle(), SB_BOTH, table ? FALSE : TRUE);
    if (!table) SetScrollRanges();
    RECT client{};
    GetClientRect(Handle(), &client);
    LayOutTable(client.right, client.bottom);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void CBuildOrderViewDlg::LayOutTable(int width, int height) {
    const HWND text = Item(IDC_BOVIEW_TEXT);
    const int boxHeight = std::max(0, height - stripHeight_);
    MoveWindow(text, 0, stripHeight_, width, boxHeight, TRUE);
    if (!table_) return;
    // An edit made with bars keeps them, greyed, when all of it shows.
    const TableBars bars =
        TableViewBars(tableSize_, width, boxHeight, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    ShowScrollBar(text, SB_HORZ, bars.across ? TRUE : FALSE);
    ShowScrollBar(text, SB_VERT, bars.down ? TRUE : FALSE);
}

bool CBuildOrderViewDlg::OnCommand(int id, int code) {
    if ((id == IDC_BOVIEW_CHART || id == IDC_BOVIEW_TABLE) && code == BN_CLICKED) {
        ShowView(IsChecked(IDC_BOVIEW_TABLE));
        return true;
    }
    return Dialog::OnCommand(id, code);
}

void CBuildOrderViewDlg::SetScrollRanges() {
    RECT client{};
    GetClientRect(Handle(), &client);
    bars_.SetRanges(BuildOrderScrollRanges(content_, client.right, client.bottom - stripHeight_), false);
}

bool CBuildOrderViewDlg::OnPaint() {
    if (table_) return false;
    RECT client{};
    GetClientRect(Handle(), &client);
    const RECT strip = Strip();
    PaintChart(Handle(), bars_, &strip, [&](Canvas& canvas, const Rect& visible) {
        DrawBuildOrderBlocks(canvas, renderer_, file_.buildOrders, {0, stripHeight_, client.right, client.bottom},
                             visible);
    });
    return true;
}

void CBuildOrderViewDlg::OnSize(int width, int height) {
    // Sizes come before the controls exist; the layout waits for them.
    if (!Item(IDC_BOVIEW_TEXT) || stripHeight_ == 0) return;
    LayOutTable(width, height);
    // The positions stay where they were, within the new ranges.
    if (!table_) SetScrollRanges();
    InvalidateRect(Handle(), nullptr, TRUE);
    UpdateWindow(Handle());
}

void CBuildOrderViewDlg::Erase(HDC dc) {
    RECT client{};
    GetClientRect(Handle(), &client);
    const RECT strip = Strip();
    FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
    client.top = strip.bottom;
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

INT_PTR CBuildOrderViewDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    const RECT strip = Strip();
    if (!table_ && bars_.OnScrollMessage(message, wParam, &strip, result)) return result;
    if (message == WM_ERASEBKGND) {
        Erase(reinterpret_cast<HDC>(wParam));
        return SetResult(TRUE);
    }
    return Dialog::OnMessage(message, wParam, lParam);
}

}  // namespace tempora
