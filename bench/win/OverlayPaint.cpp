// What one repaint of a clocked game's overlay costs: the overlay over a
// stand-in game window, in the in-game font, shows the texts of a clocked game
// with the timer a second further each time (what makes it repaint once a
// second in a game), and each repaint is timed with the performance counter
// from the texts handed over to the drawing flushed.
//
//   overlay_paint_bench.exe [PAINTS]       (300 unless told; bench/overlay_paint.sh)
//
// Prints, for a 640 x 480 game window and one of the screen's size, the median,
// the mean and the worst repaint in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gamelink/InGameText.h"
#include "gamelink/OverlaySamples.h"
#include "platform/win32/Win32Overlay.h"
#include "skin/win/SkinTheme.h"

namespace {

using tempora::OverlayLine;

// The messages the repaints left (none should be needed: the overlay paints at once).
void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

void Measure(int width, int height, int paints) {
    HWND game = CreateWindowExA(0, "STATIC", "stand-in game", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    tempora::Win32Overlay overlay(tempora::SkinTheme::Instance().Font(tempora::kFontGameText));
    overlay.Open(reinterpret_cast<tempora::WindowRef>(game), 0, 0);
    overlay.SetVisible(true);
    std::vector<OverlayLine> lines = tempora::OverlaySampleLines();
    auto timer = std::find_if(lines.begin(), lines.end(), [](const OverlayLine& line) {
        return line.area.left == tempora::InGameText::kTimerArea.left && line.area.top == tempora::InGameText::kTimerArea.top;
    });
    LARGE_INTEGER frequency, before, after;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(paints));
    Pump();
    for (int i = 0; i < paints; ++i) {
        timer->text = tempora::InGameText::TimerText(static_cast<std::uint32_t>(i) * 1000u);
        QueryPerformanceCounter(&before);
        overlay.Show(lines);
        GdiFlush();
        QueryPerformanceCounter(&after);
        ms.push_back(1000.0 * static_cast<double>(after.QuadPart - before.QuadPart) /
                     static_cast<double>(frequency.QuadPart));
        Pump();
    }
    overlay.Close();
    DestroyWindow(game);
    double sum = 0;
    for (double one : ms) sum += one;
    std::sort(ms.begin(), ms.end());
    std::printf("overlay %dx%d: %d repaints, median %.3f ms, mean %.3f ms, worst %.3f ms\n", width, height, paints,
                ms[ms.size() / 2], sum / static_cast<double>(ms.size()), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
    const int paints = argc > 1 ? std::atoi(argv[1]) : 300;
    if (paints <= 0) {
        std::fprintf(stderr, "overlay_paint_bench: the number of repaints is a whole number above 0\n");
        return 2;
    }
    Measure(640, 480, paints);
    Measure(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), paints);
    return 0;
}
