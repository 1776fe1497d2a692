#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/win32/Dialog.h"
#include "skin/DialogBackground.h"
#include "skin/win/SkinButton.h"

namespace tempora {

// The dialog base of every skinned window: at initialisation it takes over
// the push buttons (up to 64) as CSkinButtons and gives the other controls the
// skin's fonts; it paints the background (with an optional shaded header
// band), answers the control colours and shows tool tips from the string
// table: the tip of a control is the string of the control's ID plus the
// dialog's tip base.
//
// Derived dialogs call CSkinDialog::OnInitDialog first in their own, handle
// their commands in OnCommand and pass every message they do not handle to
// CSkinDialog::OnMessage.
class CSkinDialog : public Dialog {
public:
    static constexpr int kMaxSkinnedButtons = 64;

    CSkinDialog(int templateId, HWND parent);
    ~CSkinDialog() override;

    BackgroundStyle& Background() { return background_; }
    const BackgroundStyle& Background() const { return background_; }

    // The skinned button of control id, or null when the dialog did not take it over.
    CSkinButton* SkinButton(int id) const;
    int SkinButtonCount() const { return static_cast<int>(buttons_.size()); }

    // Paints the client area; the background erase runs it, and a dialog that
    // paints its own background may call it.
    void EraseBackground(HDC dc);

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    // The tool tip of control ID is string ID + offset. Control IDs repeat
    // across dialogs, so each dialog sets its own range before it opens.
    void SetToolTipOffset(int offset) { toolTipOffset_ = offset; }
    // A tip worked out when the mouse rests on `control` (a list's row under
    // it); empty for the string table's.
    virtual std::string ToolTipNow(HWND /*control*/) { return std::string(); }
    // Has the tip shown asked for again: what is under the mouse changed.
    void UpdateToolTip();

private:
    void SkinChildren();
    void TakeOverButton(HWND child, int id);
    bool IsSkinButton(HWND control) const;
    void EnableToolTips();
    INT_PTR OnControlColour(UINT message, HDC dc, HWND control);
    bool OnToolTipText(NMHDR& header);
    void ForwardSysColorChange();

    BackgroundStyle background_;
    std::vector<std::unique_ptr<CSkinButton>> buttons_;
    HWND toolTip_ = nullptr;
    int toolTipOffset_ = 0;
    std::string tipNow_;  // the tool tip reads a worked-out tip from here
    std::wstring tipNowWide_;
};

}  // namespace tempora
