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

}  // namespace
}  // namespace tempora
