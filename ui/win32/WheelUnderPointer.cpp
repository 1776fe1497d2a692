#include "ui/win32/WheelUnderPointer.h"

#include <windowsx.h>

namespace tempora {

namespace {

// The window a wheel message at that screen point should reach: the one under
// the pointer when it is this thread's and can take input; else nullptr.
HWND WheelTarget(POINT at) {
    HWND under = WindowFromPoint(at);
    if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return nullptr;
    // Behind a modal dialog its owner is disabled: its windows keep still.
    HWND top = GetAncestor(under, GA_ROOT);
    if (!IsWindowEnabled(top) || !IsWindowEnabled(under)) return nullptr;
    return under;
}

LRESULT CALLBACK RouteWheel(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION) {
        auto& queued = *reinterpret_cast<MSG*>(message);
        if (queued.message == WM_MOUSEWHEEL || queued.message == WM_MOUSEHWHEEL) {
            // The wheel's point is in screen coordinates.
            if (HWND target = WheelTarget({GET_X_LPARAM(queued.lParam), GET_Y_LPARAM(queued.lParam)}))
                queued.hwnd = target;
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

WheelUnderPointer::WheelUnderPointer()
    : hook_(SetWindowsHookExA(WH_GETMESSAGE, RouteWheel, nullptr, GetCurrentThreadId())) {}

WheelUnderPointer::~WheelUnderPointer() {
    if (hook_) UnhookWindowsHookEx(hook_);
}

}  // namespace tempora
