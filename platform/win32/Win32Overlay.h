#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Overlay.h"

namespace tempora {

// The overlay of a clocked game: a layered, click-through, top-most popup
// window that never takes the focus, over the game window's client area on
// the game window's monitor. The texts keep the places the live link gives
// them on the game's 640 x 480 screen, scaled to the game window's size. Its
// caption holds the texts shown, one " | " between two, so that a test reads
// them back.
class Win32Overlay : public Overlay {
public:
    static constexpr char kClassName[] = "TemporaOverlay";

    // The font stays its owner's; null draws in the system's font.
    explicit Win32Overlay(HFONT font) : font_(font) {}
    ~Win32Overlay() override;
    Win32Overlay(const Win32Overlay&) = delete;
    Win32Overlay& operator=(const Win32Overlay&) = delete;

    void Open(WindowRef gameWindow, int offsetX, int offsetY) override;
    void Close() override;
    void Show(const std::vector<OverlayLine>& lines) override;
    void SetVisible(bool visible) override;
    bool ExclusiveFullScreen() override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void Place();

    HFONT font_;
    HFONT scaledFont_ = nullptr;
    HWND window_ = nullptr;
    HWND game_ = nullptr;
    int offsetX_ = 0;
    int offsetY_ = 0;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
    std::vector<OverlayLine> lines_;
};

}  // namespace tempora
