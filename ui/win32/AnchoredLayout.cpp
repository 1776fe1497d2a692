/*
 * Records where a dialog's direct children stand at one moment, then computes each control's
 * rectangle for a new client size from that record through Anchored.
 */
#include "ui/win32/AnchoredLayout.h"

#include "ui/win32/WindowQueries.h"

namespace tempora {

void AnchoredLayout::Take(HWND dialog, const AnchorTable& table) {
    dialog_ = dialog;
    RECT client{};
    GetClientRect(dialog, &client);
    designedWidth_ = client.right;
    designedHeight_ = client.bottom;
    // Taking again replaces the earlier design, so no control is listed twice.
    controls_.clear();
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT rect = ChildRectInParent(child);
        controls_.push_back({child, {rect.left, rect.top, rect.right, rect.bottom}, table.Of(GetDlgCtrlID(child))});
    }
}

void AnchoredLayout::Apply(int width, int height) const {
    // A size message can come before Take, or to a dialog that never calls it; its controls then
    // stay untouched.
    if (controls_.empty()) return;
    for (const Placed& each : controls_) {
        const Rect rect = Anchored(each.designed, each.anchor, designedWidth_, designedHeight_, width, height);
        SetWindowPos(each.control, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Group boxes and labels leave their old frames behind otherwise.
    InvalidateRect(dialog_, nullptr, TRUE);
}

}  // namespace tempora
