#pragma once
#include <cstdint>

namespace tempora {

// A colour laid out like the platform's COLORREF: 0x00BBGGRR, so that values
// pass to and from GDI unchanged.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}
constexpr int RedOf(ColorRef colour) { return static_cast<int>(colour & 0xff); }
constexpr int GreenOf(ColorRef colour) { return static_cast<int>((colour >> 8) & 0xff); }
constexpr int BlueOf(ColorRef colour) { return static_cast<int>((colour >> 16) & 0xff); }

}  // namespace tempora
