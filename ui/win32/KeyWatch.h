#pragma once
#include <windows.h>

#include <functional>

namespace tempora {

// Sees every key pressed in a window (the window itself or any control in
// it) before the window's thread handles it: a modal dialog's own loop sends
// keys to the control with the focus, so a dialog that reacts to keys
// whatever has the focus watches them here. The key is then handled as usual.
// One watch per thread at a time; it lives as long as this object.
class KeyWatch {
public:
    KeyWatch(HWND window, std::function<void(int virtualKey)> onKey);
    ~KeyWatch();
    KeyWatch(const KeyWatch&) = delete;
    KeyWatch& operator=(const KeyWatch&) = delete;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

    HWND window_;
    std::function<void(int)> onKey_;
    HHOOK hook_ = nullptr;
    KeyWatch* outer_ = nullptr;
};

}  // namespace tempora
