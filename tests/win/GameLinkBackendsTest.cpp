// The Win32 side of the game link, on this process standing in for the game:
// a window of the game's class, memory at a low address like the game's, and
// the message queue of this thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32GameProcess.h"
#include "platform/win32/Win32InputHook.h"
#include "platform/win32/Win32MessagePump.h"
#include "skin/SkinStyle.h"
#include "skin/win/SkinTheme.h"

namespace tempora {
namespace {

LRESULT CALLBACK PlainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeWindow(const char* className) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowA(className, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// A page of memory below 4 GiB, where the game's addresses lie.
unsigned char* LowPage() {
    for (std::uintptr_t at = 0x10000000; at < 0x70000000; at += 0x01000000) {
        void* page = VirtualAlloc(reinterpret_cast<void*>(at), 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (page != nullptr) return static_cast<unsigned char*>(page);
    }
    return nullptr;
}

std::uint32_t AddressOf(const void* p) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p)); }

TEST(Win32GameLink, FindsTheGameWindowByClassAndOpensItsProcessForMemoryAccess) {
    Win32Desktop desktop(nullptr);
    EXPECT_EQ(desktop.FindGameWindow(), 0u) << "no game window yet";
    HWND game = MakeWindow("SWarClass");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(desktop.FindGameWindow(), reinterpret_cast<WindowRef>(game));

    std::unique_ptr<GameProcess> process = desktop.OpenProcessOf(reinterpret_cast<WindowRef>(game));
    ASSERT_NE(process, nullptr);
    unsigned char* page = LowPage();
    ASSERT_NE(page, nullptr);
    std::memcpy(page, "Demo", 5);

    char name[8] = {};
    EXPECT_TRUE(process->Read(AddressOf(page), name, 5));
    EXPECT_STREQ(name, "Demo");
    const std::uint32_t expiry = 123456;
    process->Write(AddressOf(page + 64), &expiry, sizeof expiry);
    std::uint32_t back = 0;
    std::memcpy(&back, page + 64, sizeof back);
    EXPECT_EQ(back, expiry);

    // A read of memory that is not there fails.
    char nothing[32];
    EXPECT_FALSE(process->Read(0x1000, nothing, sizeof nothing));
    // This process is alive: the wait runs out.
    EXPECT_FALSE(process->WaitForExit(10));

    DestroyWindow(game);
    VirtualFree(page, 0, MEM_RELEASE);
    EXPECT_EQ(desktop.FindGameWindow(), 0u);
}

TEST(Win32GameLink, WaitForExitSeesAProcessEnd) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    char command[] = "cmd.exe /c exit 0";
    ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                               &startup, &info));
    CloseHandle(info.hThread);
    Win32GameProcess process(info.hProcess);  // owns and closes the handle
    EXPECT_TRUE(process.WaitForExit(10000));
}

TEST(Win32GameLink, MeasuresAndDrawsTextOnTheScreen) {
    Win32Desktop desktop(SkinTheme::Instance().Font(kFontGameText));
    const int shortWidth = desktop.MeasureWidth("APM");
    const int longWidth = desktop.MeasureWidth("APM = 120 (135) ");
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth);

    desktop.DrawLine("00:01:05", Rect{77, 324, 132, 336});
    HDC screen = GetDC(nullptr);
    // The box is black, the text white: both colours are found inside it.
    bool black = false, white = false;
    for (int y = 324; y < 336; ++y)
        for (int x = 77; x < 132; ++x) {
            const COLORREF pixel = GetPixel(screen, x, y);
            black = black || pixel == RGB(0, 0, 0);
            white = white || pixel == RGB(255, 255, 255);
        }
    ReleaseDC(nullptr, screen);
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}

TEST(Win32GameLink, PumpsTakeTheirMessagesAndTheWaitEndsOnInputOrTime) {
    HWND main = MakeWindow("TemporaPumpMain");
    HWND other = MakeWindow("TemporaPumpOther");
    Win32MessagePump pump(main);
    pump.DispatchWaiting();  // whatever the windows' creation left

    const DWORD start = GetTickCount();
    EXPECT_FALSE(pump.WaitForInput(100)) << "nothing arrived";
    EXPECT_GE(GetTickCount() - start, 90u);

    PostMessageA(main, WM_USER + 1, 0, 0);
    EXPECT_TRUE(pump.WaitForInput(1000)) << "a posted message is new input";

    PostMessageA(other, WM_USER + 2, 0, 0);
    pump.PumpOwnMessages();
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, main, 0, 0, PM_NOREMOVE)) << "the main window's message was taken";
    EXPECT_TRUE(PeekMessageA(&message, other, 0, 0, PM_NOREMOVE)) << "another window's was left";

    pump.PumpMessages();
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) << "every message was taken";

    PostQuitMessage(0);
    PostMessageA(other, WM_USER + 3, 0, 0);
    pump.PumpMessages();  // leaves the quit message for the wait for the game window
    EXPECT_TRUE(pump.DispatchWaiting());

    DestroyWindow(other);
    DestroyWindow(main);
}

TEST(Win32GameLink, RunsWithoutTheHookLibrary) {
    // The test program's folder holds no hkl.dll: installing and removing do nothing.
    HWND main = MakeWindow("TemporaHookMain");
    Win32InputHook hook(main);
    EXPECT_FALSE(hook.Loaded());
    hook.Install();
    hook.Remove();
    DestroyWindow(main);
}

}  // namespace
}  // namespace tempora
