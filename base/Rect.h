#pragma once

namespace tempora {

// A rectangle in pixels: left and top inside, right and bottom just outside.
// Screen areas over the game, the main window's layout and the skin's
// painting all speak in it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

}  // namespace tempora
