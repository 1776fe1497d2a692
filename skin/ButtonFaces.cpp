#include "skin/ButtonFaces.h"

#include <algorithm>

namespace tempora {
namespace {

// x cubed / 16384, in two steps so that the rounding matches the original
// faces exactly.
int CubeScaled(int x) { return x * x * x / 128 / 128; }

// Noise between -amplitude and +amplitude from the run-time's rand().
class PixelNoise {
public:
    PixelNoise(CrtRand& rand, int amplitude)
        : rand_(rand),
          amplitude_(amplitude),
          // At least 1: a huge amplitude must not divide by zero.
          divisor_(std::max(CrtRand::kMax / std::max(2 * amplitude, 1), 1)) {}

    int Next() { return rand_.Next() / divisor_ - amplitude_; }

private:
    CrtRand& rand_;
    int amplitude_;
    int divisor_;
};

void Store(std::uint8_t& pixel, int value) { pixel = static_cast<std::uint8_t>(value); }

void PaintCushion(PaletteImage& image, PixelNoise& noise, int u) {
    const int w = image.Width();
    const int h = image.Height();
    for (int r = 0; r < h; ++r) {
        const int y3 = CubeScaled((r * 255) / h - 127);
        std::uint8_t* row = image.Row(r);
        for (int x = 0; x < w; ++x) {
            const int x3 = CubeScaled(((w - x) * 255) / w - 127);
            const int v = std::clamp(((x3 + y3) * (128 - u)) / 128 + 128, u, 255 - u);
            Store(row[x], v + noise.Next());
        }
    }
}

void PaintTab(PaletteImage& image, PixelNoise& noise, int u) {
    const int w = image.Width();
    const int h = image.Height();
    // First pass: a horizontal cylinder, light at the top, dark at the bottom.
    for (int r = 0; r < h; ++r) {
        const int v = (CubeScaled((r * 255) / h - 127) * (64 - u) * 2) / 128 + 128;
        std::uint8_t* row = image.Row(r);
        for (int x = 0; x < w; ++x) Store(row[x], v + noise.Next());
    }
    // Second pass: the side bands, C pixels wide at mid-height and narrowing
    // along a parabola to nothing at the top and bottom rows.
    const int c = std::min(w / 6, 16);
    const int q = h * h / 4;
    const int halfH = h / 2;
    const int halfW = w / 2;
    for (int r = 0; r < h; ++r) {
        // A one-pixel-high face has q = 0 and only its middle row, where the
        // parabola is at its widest.
        const int bend = q > 0 ? (c * (r - halfH)) * (r - halfH) / q : 0;
        const int g = bend - c + halfW;
        std::uint8_t* row = image.Row(r);
        for (int x = 0; x < w; ++x) {
            const int i = x - halfW;
            int value = row[x];
            if (i > g) value = ((w - x) * 128) / c + u;         // shadow band on the right
            if (g + i < 0) value = (255 - u) - (x * 128) / c;  // light band on the left
            Store(row[x], value + noise.Next());
        }
    }
}

}  // namespace

void RampPalette(PaletteImage& image, const FaceColours& colours) {
    auto ramp = [](ColorRef from, ColorRef to, int k) {
        return Rgb((RedOf(from) * (128 - k) + RedOf(to) * k) / 128,
                   (GreenOf(from) * (128 - k) + GreenOf(to) * k) / 128,
                   (BlueOf(from) * (128 - k) + BlueOf(to) * k) / 128);
    };
    for (int k = 0; k <= 128; ++k) image.SetPaletteEntry(k, ramp(colours.shadow, colours.face, k));
    for (int k = 1; k <= 128; ++k) image.SetPaletteEntry(127 + k, ramp(colours.face, colours.highlight, k));
}

void GenerateFaces(int width, int height, const FaceParams& params, const FaceColours& colours,
                   CrtRand& noise, PaletteImage& normal, PaletteImage& hover) {
    normal.Create(width, height);
    RampPalette(normal, colours);
    if (params.baseTintPercent > 0) normal.BlendPalette(params.baseTint, params.baseTintPercent);

    PixelNoise pixelNoise(noise, params.noise);
    if (params.effect == FaceEffect::Tab) {
        PaintTab(normal, pixelNoise, params.noise);
    } else {
        PaintCushion(normal, pixelNoise, params.noise);
    }

    hover = normal;
    hover.BlendPalette(colours.highlight, params.hoverTintPercent);
}

}  // namespace tempora
