/*
 * Paints a grey hint in an empty edit field by subclassing it. One heap string per field is
 * reached in two ways: CueProc gets it as reference data, while SetCueBanner and CueBanner find it
 * through a window property. Once the subclass is set the field owns the string, and CueProc
 * deletes it at WM_NCDESTROY.
 */
#include "ui/win32/CueBanner.h"

#include <commctrl.h>

namespace tempora {
namespace {

// The cue rides with the field: the subclass's reference data holds it, and a
// property of the field finds it again.
constexpr UINT_PTR kCueSubclass = 0x43554542;
constexpr char kCueProperty[] = "TemporaCueBanner";

void PaintCue(HWND edit, const std::string& cue) {
    HDC dc = GetDC(edit);
    RECT area{};
    // The formatting rectangle is where the field puts its own text, so the cue starts at the same
    // place.
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, cue.c_str(), static_cast<int>(cue.size()), &area,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS);
    SelectObject(dc, oldFont);
    ReleaseDC(edit, dc);
}

LRESULT CALLBACK CueProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* cue = reinterpret_cast<std::string*>(data);
    switch (message) {
    case WM_PAINT: {
        // The field paints first; a cue drawn before that would be painted over.
        const LRESULT painted = DefSubclassProc(edit, message, wParam, lParam);
        if (!cue->empty() && GetWindowTextLengthA(edit) == 0 && GetFocus() != edit) PaintCue(edit, *cue);
        return painted;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Focus decides whether the cue shows, so the whole field is redrawn on either change.
        InvalidateRect(edit, nullptr, TRUE);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, CueProc, kCueSubclass);
        RemovePropA(edit, kCueProperty);
        delete cue;
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

std::string* CueOf(HWND edit) { return static_cast<std::string*>(GetPropA(edit, kCueProperty)); }

}  // namespace

void SetCueBanner(HWND edit, const std::string& cue) {
    // A field that already has a cue keeps its string object and only the contents change, so the
    // subclass's pointer stays valid.
    if (std::string* held = CueOf(edit)) {
        *held = cue;
    } else {
        auto* fresh = new std::string(cue);
        if (!SetWindowSubclass(edit, CueProc, kCueSubclass, reinterpret_cast<DWORD_PTR>(fresh))) {
            // Without the subclass no WM_NCDESTROY handler would free the string.
            delete fresh;
            return;
        }
        SetPropA(edit, kCueProperty, fresh);
    }
    InvalidateRect(edit, nullptr, TRUE);
}

std::string CueBanner(HWND edit) {
    const std::string* cue = CueOf(edit);
    return cue != nullptr ? *cue : std::string();
}

}  // namespace tempora
