#include "ui/win32/KeyWatch.h"

namespace tempora {

namespace {

thread_local KeyWatch* t_watch = nullptr;

}  // namespace

KeyWatch::KeyWatch(HWND window, std::function<void(int)> onKey)
    : window_(window), onKey_(std::move(onKey)), outer_(t_watch) {
    // A message hook of this thread only: it sees each message as it is taken
    // from the queue, whichever loop takes it.
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, HookProc, nullptr, GetCurrentThreadId());
    t_watch = this;
}

KeyWatch::~KeyWatch() {
    if (hook_) UnhookWindowsHookEx(hook_);
    t_watch = outer_;
}

LRESULT CALLBACK KeyWatch::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    KeyWatch* watch = t_watch;
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    // Only a message that is being removed from the queue: a peek that leaves
    // it there would see the same key twice.
    if (code == HC_ACTION && wParam == PM_REMOVE && watch && message->message == WM_KEYDOWN &&
        (message->hwnd == watch->window_ || IsChild(watch->window_, message->hwnd))) {
        watch->onKey_(static_cast<int>(message->wParam));
    }
    return CallNextHookEx(watch ? watch->hook_ : nullptr, code, wParam, lParam);
}

}  // namespace tempora
