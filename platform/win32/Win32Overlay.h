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
// them back. It is put back on a monitor when the monitors or their DPI
// change. PlaceByHand shows it framed for the player to drag it.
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

    // The placing frame: the overlay with `samples` in their places, framed,
    // with a caption and a Done button, over `gameWindow` (0: over `owner`'s
    // monitor) at the offset given; `owner` is disabled meanwhile. While it
    // is shown it takes the mouse, to be dragged, and the keys: Enter or Done
    // keeps the place, Esc cancels. True and the new offset (96-DPI pixels)
    // when the place is kept.
    bool PlaceByHand(HWND owner, WindowRef gameWindow, const std::vector<OverlayLine>& samples, int& offsetX,
                     int& offsetY);

private:
    enum class Placing { No, Dragging, Kept, Cancelled };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND Create(DWORD exStyle);
    void Paint();
    void PaintFrame(HDC dc, const RECT& all);
    void Place();
    // The rectangle the overlay covers before its offset: the game window's
    // client area, else the stand-in.
    RECT Anchor() const;
    // The monitors changed: the overlay goes back where its offset puts it,
    // on a monitor; a frame being dragged keeps its place as its offset first.
    void OnDisplayChange();
    void KeepDraggedPlace();

    HFONT font_;
    HFONT scaledFont_ = nullptr;
    HWND window_ = nullptr;
    HWND game_ = nullptr;
    RECT standIn_ = {0, 0, 640, 480};
    int offsetX_ = 0;
    int offsetY_ = 0;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
    Placing placing_ = Placing::No;
    std::vector<OverlayLine> lines_;
};

}  // namespace tempora
