/*
 * Draws a palette image by copying it into a cached DIB section and blitting that to the target.
 * Prepare makes or reuses the memory DC and section, Draw refreshes their contents, and Release
 * frees them both on a size change and at destruction.
 */
#include "skin/win/PaletteImagePainter.h"

#include <cstring>

namespace tempora {

PaletteImagePainter::~PaletteImagePainter() { Release(); }

void PaletteImagePainter::Draw(const PaletteImage& image, HDC target, int x, int y) {
    if (image.Empty() || !Prepare(image, target)) return;
    // One copy is enough because the section was created from a header of the same size and
    // format, so rows have the same stride and order.
    std::memcpy(bits_, image.PixelBytes(), image.PixelByteCount());
    // The palette is copied as well: faces made again after a change of the
    // system colours get their new palette.
    SetDIBColorTable(memory_, 0, PaletteImage::kPaletteSize,
                     reinterpret_cast<const RGBQUAD*>(image.Palette()));
    BitBlt(target, x, y, width_, height_, memory_, 0, 0, SRCCOPY);
}

bool PaletteImagePainter::Prepare(const PaletteImage& image, HDC target) {
    // The size alone decides reuse, since Draw refreshes pixels and palette anyway.
    if (section_ && width_ == image.Width() && height_ == image.Height()) return true;
    Release();
    memory_ = CreateCompatibleDC(target);
    if (!memory_) return false;
    section_ = CreateDIBSection(memory_, reinterpret_cast<const BITMAPINFO*>(image.Block()), DIB_RGB_COLORS,
                                &bits_, nullptr, 0);
    if (!section_) {
        // Frees the memory DC too, so the next draw starts over.
        Release();
        return false;
    }
    previous_ = SelectObject(memory_, section_);
    width_ = image.Width();
    height_ = image.Height();
    return true;
}

void PaletteImagePainter::Release() {
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    if (memory_ && previous_) SelectObject(memory_, previous_);
    if (section_) DeleteObject(section_);
    if (memory_) DeleteDC(memory_);
    memory_ = nullptr;
    section_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

}  // namespace tempora
