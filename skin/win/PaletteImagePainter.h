#pragma once
#include <windows.h>

#include "skin/PaletteImage.h"

namespace tempora {

// Draws a PaletteImage through a DIB section that is made on the first draw
// and kept: each draw only copies the current pixels and palette into the
// section and blits it.
class PaletteImagePainter {
public:
    PaletteImagePainter() = default;
    ~PaletteImagePainter();
    PaletteImagePainter(const PaletteImagePainter&) = delete;
    PaletteImagePainter& operator=(const PaletteImagePainter&) = delete;

    // Copies the picture to (x, y) of target; an empty image draws nothing.
    void Draw(const PaletteImage& image, HDC target, int x, int y);

private:
    bool Prepare(const PaletteImage& image, HDC target);
    void Release();

    HDC memory_ = nullptr;
    HBITMAP section_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace tempora
