#pragma once
#include <windows.h>

#include <string>

#include "ui/win32/AnchoredLayout.h"

namespace tempora {

class DataExchange;

// A dialog built from its template in the resources, as a modal dialog or as a
// modeless (child) window. All its messages go through one virtual dispatch,
// OnMessage; the common ones are turned into the small typed On... handlers
// below, so that a dialog overrides a handler instead of unpacking a message.
// The object outlives its window: the owner deletes it after the window is gone
// (or the destructor destroys a window that is still there, after cutting the
// window's way back to the object: a half-destroyed object gets no message).
class Dialog {
public:
    Dialog(int templateId, HWND parent);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally and returns the value given to EndDialog (-1 when
    // the template cannot be loaded).
    INT_PTR DoModal();
    // Creates the dialog as a modeless window; with a parent and a template of
    // style WS_CHILD it is a child window of that parent. False when it fails.
    bool Create(HWND parent);
    // Ends a modal dialog with the result, or destroys a modeless one.
    void EndDialog(INT_PTR result);

    HWND Handle() const { return hwnd_; }
    int TemplateId() const { return templateId_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

    // Copies the members into the controls (save false) or the controls into
    // the members (save true). False when a field holds no valid value: the
    // user has been told, the field has the focus and the members that follow
    // it keep their values.
    bool UpdateData(bool save);

    std::string ItemText(int id) const;
    // A control's rectangle in this dialog's client coordinates.
    RECT ItemRect(int id) const;
    void SetItemText(int id, const std::string& text);
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void MoveItem(int id, int x, int y);          // keeps size and Z order
    void Show(bool visible);
    void Invalidate(bool erase = true);
    void EnableItem(int id, bool enabled);

    // Called by the owner each time it shows this (child) dialog: the dialog
    // gives the keyboard focus to its first control.
    virtual void OnShown();

    static Dialog* FromHandle(HWND hwnd);

protected:
    // The one dispatch: every message of the dialog comes here first. Returns
    // what a dialog procedure returns (FALSE = default handling). Derived
    // dialogs handle their own messages and pass the rest to this base.
    virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // After the controls have been filled from the members. True lets the
    // system give the focus to the first control.
    virtual bool OnInitDialog() { return true; }
    // A command from a control or an accelerator; true when handled. IDOK and
    // IDCANCEL that are not handled here go to OnOK and OnCancel.
    virtual bool OnCommand(int id, int code);
    virtual void OnOK();                          // exchanges data, then ends with IDOK
    virtual void OnCancel();                      // ends with IDCANCEL
    bool IsChildWindow() const;
    virtual void OnDestroy() {}
    // WM_PAINT: true when painted (the handler uses a PaintScope), false for
    // the default painting.
    virtual bool OnPaint() { return false; }
    // WM_SIZE with the new client size (0 x 0 when minimised): the controls
    // follow the edges as FollowEdges said, if it was called.
    virtual void OnSize(int width, int height);
    // From OnInitDialog on, the controls follow the dialog's edges as
    // `anchors` says each time it is resized; the template's layout is the
    // design, kept whenever the dialog is smaller.
    void FollowEdges(const AnchorTable& anchors);
    // WM_NOTIFY from control `id`: true when handled, with the answer in `result`.
    virtual bool OnNotify(int /*id*/, NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // WM_TIMER: true when the timer was this dialog's.
    virtual bool OnTimer(UINT_PTR /*timerId*/) { return false; }
    // The control values of this dialog, one typed call per control.
    virtual void DoDataExchange(DataExchange& exchange);

    // For handlers of messages whose answer goes into DWLP_MSGRESULT.
    INT_PTR SetResult(LRESULT result);
    HWND Parent() const { return parent_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND parent_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
    AnchoredLayout layout_;
};

// BeginPaint and EndPaint around one OnPaint handler.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace tempora
