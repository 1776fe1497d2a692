// The clocked game's overlay window on the desktop Wine gives (one monitor):
// where it opens over a game window, and its way back onto the monitor when
// the display changes.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/Win32Overlay.h"

namespace tempora {
namespace {

RECT RectOfOverlay() {
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(FindWindowA(Win32Overlay::kClassName, nullptr), &rect);
    return rect;
}

TEST(Win32Overlay, OpensAtItsPlaceOverTheGameAndGoesBackOnTheMonitorWhenTheDisplayChanges) {
    HWND game = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 80, 640, 480, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(game, nullptr);
    Win32Overlay overlay(nullptr);
    overlay.Open(reinterpret_cast<WindowRef>(game), 40, 30);
    RECT placed = RectOfOverlay();
    EXPECT_EQ(placed.left, 140);
    EXPECT_EQ(placed.top, 110);
    EXPECT_EQ(placed.right - placed.left, 640) << "as large as the game's client area";

    // The game's window now lies off every monitor, as after its monitor was
    // removed: the display change brings the overlay back onto the one left.
    SetWindowPos(game, nullptr, -3000, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(FindWindowA(Win32Overlay::kClassName, nullptr), WM_DISPLAYCHANGE, 32,
                 MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    placed = RectOfOverlay();
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 110);

    overlay.Close();
    EXPECT_EQ(FindWindowA(Win32Overlay::kClassName, nullptr), nullptr);
    DestroyWindow(game);
}

using GetContextFn = HANDLE(WINAPI*)();
using SetContextFn = HANDLE(WINAPI*)(HANDLE);
using AwarenessFn = int(WINAPI*)(HANDLE);

template <typename Fn>
Fn User32(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

TEST(Win32Overlay, LeavesTheThreadsDpiAwarenessAsItFoundIt) {
    // The program's dialogs are scaled by the system (the program declares no
    // awareness); only the overlay speaks in physical pixels. A dialog opened
    // after a clocked game or after the overlay was placed must not come up
    // unscaled.
    const auto getContext = User32<GetContextFn>("GetThreadDpiAwarenessContext");
    const auto setContext = User32<SetContextFn>("SetThreadDpiAwarenessContext");
    const auto awarenessOf = User32<AwarenessFn>("GetAwarenessFromDpiAwarenessContext");
    if (getContext == nullptr || setContext == nullptr || awarenessOf == nullptr)
        GTEST_SKIP() << "this system has no per-thread DPI awareness";
    // DPI_AWARENESS_CONTEXT_UNAWARE, as the program runs.
    HANDLE previous = setContext(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)));
    constexpr int kUnaware = 0;
    ASSERT_EQ(awarenessOf(getContext()), kUnaware);
    Win32Overlay overlay(nullptr);
    overlay.Open(0, 0, 0);
    EXPECT_EQ(awarenessOf(getContext()), kUnaware) << "after opening";
    overlay.SetVisible(true);
    EXPECT_EQ(awarenessOf(getContext()), kUnaware) << "after showing";
    overlay.Close();
    setContext(previous);
}

}  // namespace
}  // namespace tempora
