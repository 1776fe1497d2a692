/*
 * Builds and edits an 8-bit bitmap inside a single byte block, so that header, palette and pixels
 * can go to GDI without conversion. Create lays the block out afresh, and the palette methods then
 * read and write its entries in place.
 */
#include "skin/PaletteImage.h"

#include <algorithm>

namespace tempora {
namespace {

void PutLittleEndian(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Integer division drops the fraction: 25 percent from 220 towards 10 gives (250 + 16500) / 100 =
// 167.
int BlendChannel(int towards, int old, int percent) {
    return (towards * percent + old * (100 - percent)) / 100;
}

}  // namespace

void PaletteImage::Create(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Zero when either side is zero, which leaves just the header and palette.
    const std::size_t imageSize = static_cast<std::size_t>(Stride()) * height_;
    // Clears everything, so the palette must be set again and earlier pointers into the block may
    // dangle. Header fields not written below stay 0; a zero biClrUsed means all 256 entries at 8
    // bits.
    block_.assign(kPixelOffset + imageSize, 0);

    std::uint8_t* header = block_.data();
    PutLittleEndian(header + 0, kHeaderSize, 4);   // biSize
    PutLittleEndian(header + 4, width_, 4);        // biWidth
    PutLittleEndian(header + 8, height_, 4);       // biHeight: positive, rows bottom-up
    PutLittleEndian(header + 12, 1, 2);            // biPlanes
    PutLittleEndian(header + 14, 8, 2);            // biBitCount
    PutLittleEndian(header + 16, 0, 4);            // biCompression: none
    PutLittleEndian(header + 20, static_cast<std::uint32_t>(imageSize), 4);  // biSizeImage
}

// The index is not checked: it must be 0 to 255, or the write lands outside the palette.
void PaletteImage::SetPaletteEntry(int index, ColorRef colour) {
    std::uint8_t* entry = block_.data() + kHeaderSize + index * 4;
    entry[0] = static_cast<std::uint8_t>(BlueOf(colour));
    entry[1] = static_cast<std::uint8_t>(GreenOf(colour));
    entry[2] = static_cast<std::uint8_t>(RedOf(colour));
    entry[3] = 0;
}

ColorRef PaletteImage::PaletteEntry(int index) const {
    const std::uint8_t* entry = Palette() + index * 4;
    return Rgb(entry[2], entry[1], entry[0]);
}

void PaletteImage::BlendPalette(ColorRef colour, int percent) {
    percent = std::clamp(percent, 0, 100);
    for (int i = 0; i < kPaletteSize; ++i) {
        const ColorRef old = PaletteEntry(i);
        SetPaletteEntry(i, Rgb(BlendChannel(RedOf(colour), RedOf(old), percent),
                               BlendChannel(GreenOf(colour), GreenOf(old), percent),
                               BlendChannel(BlueOf(colour), BlueOf(old), percent)));
    }
}

}  // namespace tempora
