#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/Colour.h"

namespace tempora {

// An 8-bit device-independent bitmap in one memory block, laid out as GDI
// takes it: a 40-byte BITMAPINFOHEADER, 256 palette entries (blue, green,
// red, 0), then the pixel rows, bottom row first, each padded to 4 bytes.
// A zero width or height gives an empty image with no pixel bytes.
class PaletteImage {
public:
    static constexpr std::size_t kHeaderSize = 40;
    static constexpr int kPaletteSize = 256;
    static constexpr std::size_t kPixelOffset = kHeaderSize + kPaletteSize * 4;

    PaletteImage() { Create(0, 0); }

    // A new black image with an all-black palette; negative sizes count as 0.
    void Create(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return Stride(width_); }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    static int Stride(int width) { return (width * 8 + 31) / 32 * 4; }

    void SetPaletteEntry(int index, ColorRef colour);
    ColorRef PaletteEntry(int index) const;
    // Moves every palette entry percent (0 to 100) of the way towards colour.
    void BlendPalette(ColorRef colour, int percent);

    // A pixel by its stored row (0 = bottom row of the picture) and column.
    std::uint8_t Pixel(int storedRow, int column) const { return Row(storedRow)[column]; }
    std::uint8_t* Row(int storedRow) { return PixelBytes() + storedRow * Stride(); }
    const std::uint8_t* Row(int storedRow) const { return PixelBytes() + storedRow * Stride(); }

    // The whole block (header, palette, pixels), its palette and its pixel rows.
    const std::uint8_t* Block() const { return block_.data(); }
    const std::uint8_t* Palette() const { return block_.data() + kHeaderSize; }
    std::uint8_t* PixelBytes() { return block_.data() + kPixelOffset; }
    const std::uint8_t* PixelBytes() const { return block_.data() + kPixelOffset; }
    std::size_t PixelByteCount() const { return block_.size() - kPixelOffset; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> block_;
};

}  // namespace tempora
