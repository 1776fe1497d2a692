#include "skin/win/SkinButton.h"

#include <string>

#include "ui/win32/WindowQueries.h"
#include "skin/win/SkinPaint.h"
#include "skin/win/SkinTheme.h"

namespace tempora {
namespace {

// The run-time's rand() of the whole program: every face takes its noise from
// it in creation order, so a run gives the same faces as the one before.
CrtRand& FaceNoise() {
    static CrtRand noise;
    return noise;
}

FaceColours SystemFaceColours() {
    return {GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT)};
}

}  // namespace

CSkinButton::CSkinButton() { ResetColours(); }

void CSkinButton::ResetColours() {
    hoverText_ = normalText_ = focusText_ = GetSysColor(COLOR_BTNTEXT);
}

void CSkinButton::GenerateFaces(const FaceParams& params) {
    captionFont_ = SkinTheme::Instance().Font(kFontLabel);
    hoverText_ = SkinTheme::Instance().Colours().accent;
    RECT rect{};
    GetWindowRect(Handle(), &rect);
    tempora::GenerateFaces(rect.right - rect.left, rect.bottom - rect.top, params, SystemFaceColours(),
                           FaceNoise(), normalFace_, hoverFace_);
}

void CSkinButton::OnClicked() {
    SetFocus(Handle());
    if (latchedMode_) {
        latched_ = latched_ ? 0 : 1;
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CSkinButton::Draw(const DRAWITEMSTRUCT& item) {
    SkinButtonState state;
    state.hovering = hovering_;
    state.selected = (item.itemState & ODS_SELECTED) != 0;
    state.focused = (item.itemState & ODS_FOCUS) != 0;
    state.disabled = (item.itemState & ODS_DISABLED) != 0;
    state.latchedMode = latchedMode_;
    state.latched = latched_;
    paint_ = PlanButtonPaint(state, pressedOffset_.x, pressedOffset_.y);

    const int savedDc = SaveDC(item.hDC);
    SetBkMode(item.hDC, TRANSPARENT);
    DrawBackground(item.hDC, item.rcItem);
    DrawBorder(item.hDC, item.rcItem);
    DrawCaption(item.hDC, item.rcItem);
    RestoreDC(item.hDC, savedDc);
}

void CSkinButton::DrawBackground(HDC dc, const RECT&) {
    if (paint_.face == ButtonFace::Hover) {
        hoverPainter_.Draw(hoverFace_, dc, paint_.faceX, paint_.faceY);
    } else {
        normalPainter_.Draw(normalFace_, dc, paint_.faceX, paint_.faceY);
    }
}

void CSkinButton::DrawBorder(HDC dc, const RECT& rect) {
    const LONG l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    if (paint_.border == ButtonBorder::Pressed) {
        Draw3dFrame(dc, rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), light = GetSysColor(COLOR_3DLIGHT);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), shadow = GetSysColor(COLOR_BTNSHADOW);
    FillSolidRect(dc, {l, t, r - 1, t + 1}, highlight);          // outer top
    FillSolidRect(dc, {l, t, l + 1, b - 1}, highlight);          // outer left
    FillSolidRect(dc, {l + 1, t + 1, r - 2, t + 2}, light);      // inner top
    FillSolidRect(dc, {l + 1, t + 1, l + 2, b - 2}, light);      // inner left
    FillSolidRect(dc, {l, b - 1, r, b}, dark);                   // outer bottom
    FillSolidRect(dc, {r - 1, t, r, b}, dark);                   // outer right
    FillSolidRect(dc, {l + 1, b - 2, r - 1, b - 1}, shadow);     // inner bottom
    FillSolidRect(dc, {r - 2, t + 1, r - 1, b - 1}, shadow);     // inner right
}

void CSkinButton::DrawCaption(HDC dc, const RECT& rect) {
    const std::string text = WindowText(Handle());
    if (text.empty()) return;
    HGDIOBJ previousFont = captionFont_ ? SelectObject(dc, captionFont_) : nullptr;

    RECT area = rect;
    OffsetRect(&area, paint_.captionDx, paint_.captionDy);
    // Measure the wrapped text, then centre the block both ways.
    RECT extent = area;
    DrawTextA(dc, text.c_str(), -1, &extent, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    const LONG width = extent.right - extent.left, height = extent.bottom - extent.top;
    RECT block{area.left + ((area.right - area.left) - width) / 2, area.top + ((area.bottom - area.top) - height) / 2,
               0, 0};
    block.right = block.left + width;
    block.bottom = block.top + height;

    const UINT format = DT_WORDBREAK | DT_CENTER;
    if (paint_.caption == CaptionColour::Embossed) {
        RECT raised = block;
        OffsetRect(&raised, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, text.c_str(), -1, &raised, format);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else if (paint_.caption == CaptionColour::HoverOrPressed) {
        SetTextColor(dc, hoverText_);
    } else if (paint_.caption == CaptionColour::Focused) {
        SetTextColor(dc, focusText_);
    } else {
        SetTextColor(dc, normalText_);
    }
    DrawTextA(dc, text.c_str(), -1, &block, format);
    if (previousFont) SelectObject(dc, previousFont);
}

void CSkinButton::TrackHover() {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) != Handle()) {
        EndHover();
        return;
    }
    if (hovering_) return;
    hovering_ = true;
    InvalidateRect(Handle(), nullptr, FALSE);
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
}

void CSkinButton::EndHover() {
    if (!hovering_) return;
    hovering_ = false;
    InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT CSkinButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDBLCLK:
        // Quick clicks all count: a double click is one more click.
        message = WM_LBUTTONDOWN;
        break;
    case WM_MOUSEMOVE:
        // A drag that started elsewhere does not light the button up.
        if (!(wParam & MK_LBUTTON) || hovering_) TrackHover();
        break;
    case WM_MOUSELEAVE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
        EndHover();
        break;
    case WM_ENABLE:
        if (!wParam) {
            // Only the focus this button held is handed on: the system has
            // already dropped it (no focus left) by the time WM_ENABLE comes.
            // Focus in another control, or a window that is not active, stays
            // untouched, so disabling a button never pulls the focus elsewhere.
            HWND focus = GetFocus();
            if ((!focus || focus == Handle()) && GetActiveWindow() == GetAncestor(Handle(), GA_ROOT)) {
                HWND parent = GetParent(Handle());
                HWND next = GetNextDlgTabItem(parent, Handle(), FALSE);
                SetFocus(next && next != Handle() ? next : parent);
            }
            EndHover();
        }
        break;
    case WM_SYSCOLORCHANGE:
        ResetColours();
        break;
    }
    return OwnerDrawButton::WindowProc(message, wParam, lParam);
}

}  // namespace tempora
