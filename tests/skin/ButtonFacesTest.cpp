#include <gtest/gtest.h>

#include <vector>

#include "skin/ButtonFaces.h"

using namespace tempora;

namespace {

const FaceColours kColours{Rgb(128, 128, 128), Rgb(212, 208, 200), Rgb(255, 255, 255)};

struct Faces {
    PaletteImage normal, hover;
};

Faces Generate(int w, int h, const FaceParams& params, CrtRand& rand) {
    Faces faces;
    GenerateFaces(w, h, params, kColours, rand, faces.normal, faces.hover);
    return faces;
}

Faces Generate(int w, int h, const FaceParams& params) {
    CrtRand rand;
    return Generate(w, h, params, rand);
}

std::vector<std::uint8_t> PixelsOf(const PaletteImage& image) {
    return {image.PixelBytes(), image.PixelBytes() + image.PixelByteCount()};
}

double RowMean(const PaletteImage& image, int storedRow) {
    double sum = 0;
    for (int x = 0; x < image.Width(); ++x) sum += image.Pixel(storedRow, x);
    return sum / image.Width();
}

double ColumnMean(const PaletteImage& image, int x) {
    double sum = 0;
    for (int r = 0; r < image.Height(); ++r) sum += image.Pixel(r, x);
    return sum / image.Height();
}

}  // namespace

TEST(PaletteRamp, RunsFromShadowThroughFaceToHighlight) {
    PaletteImage image;
    image.Create(4, 4);
    RampPalette(image, kColours);
    EXPECT_EQ(image.PaletteEntry(0), kColours.shadow);
    EXPECT_EQ(image.PaletteEntry(64), Rgb(170, 168, 164));    // half way from shadow to face
    EXPECT_EQ(image.PaletteEntry(127), Rgb(211, 207, 199));   // (S + 127 F) / 128
    EXPECT_EQ(image.PaletteEntry(128), Rgb(212, 208, 200));   // (127 F + L) / 128, the second ramp's first step
    EXPECT_EQ(image.PaletteEntry(191), Rgb(233, 231, 227));   // half way from face to highlight
    EXPECT_EQ(image.PaletteEntry(255), kColours.highlight);
    // The block keeps GDI's order of the channels: blue, green, red, 0.
    const std::uint8_t* entry = image.Palette() + 64 * 4;
    EXPECT_EQ(entry[0], 164);
    EXPECT_EQ(entry[1], 168);
    EXPECT_EQ(entry[2], 170);
    EXPECT_EQ(entry[3], 0);
}

TEST(PaletteImage, HoldsAnEightBitBottomUpBitmapWithPaddedRows) {
    PaletteImage image;
    image.Create(75, 23);
    EXPECT_EQ(image.Stride(), 76);
    const std::uint8_t* h = image.Block();
    auto field = [h](int at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | h[at + i];
        return v;
    };
    EXPECT_EQ(field(0, 4), 40u);
    EXPECT_EQ(field(4, 4), 75u);
    EXPECT_EQ(field(8, 4), 23u) << "a positive height: rows stored bottom-up";
    EXPECT_EQ(field(12, 2), 1u);
    EXPECT_EQ(field(14, 2), 8u);
    EXPECT_EQ(field(16, 4), 0u);
    EXPECT_EQ(field(20, 4), 76u * 23u);
    EXPECT_EQ(image.PixelByteCount(), 76u * 23u);
    EXPECT_EQ(image.PixelBytes() - image.Block(), 40 + 1024);
}

TEST(ButtonFaces, AreTheSameForTwoGenerationsOfTheSameSize) {
    for (const FaceParams& params : {kDialogButtonFaces, kPageButtonFaces}) {
        const Faces first = Generate(75, 23, params);
        const Faces second = Generate(75, 23, params);
        EXPECT_EQ(PixelsOf(first.normal), PixelsOf(second.normal));
        EXPECT_EQ(PixelsOf(first.hover), PixelsOf(second.hover));
        EXPECT_EQ(std::vector<std::uint8_t>(first.hover.Palette(), first.hover.Palette() + 1024),
                  std::vector<std::uint8_t>(second.hover.Palette(), second.hover.Palette() + 1024));
    }
}

TEST(ButtonFaces, DrawTheirNoiseFromTheSharedSequenceInOrder) {
    CrtRand rand;
    const Faces first = Generate(75, 23, kDialogButtonFaces, rand);
    const Faces next = Generate(75, 23, kDialogButtonFaces, rand);
    EXPECT_NE(PixelsOf(first.normal), PixelsOf(next.normal)) << "the second button gets the next numbers";

    // Worked by hand for the bottom-left pixels: shading 130, 120, 113 plus
    // the noise of rand() = 41, 18467, 6334, that is -8, +1, -5.
    EXPECT_EQ(first.normal.Pixel(0, 0), 122);
    EXPECT_EQ(first.normal.Pixel(0, 1), 121);
    EXPECT_EQ(first.normal.Pixel(0, 2), 108);
}

TEST(ButtonFaces, HoverFaceHasTheSamePixelsAndAPaletteLitTenPercent) {
    const Faces faces = Generate(60, 20, kDialogButtonFaces);
    EXPECT_EQ(PixelsOf(faces.normal), PixelsOf(faces.hover));
    EXPECT_EQ(faces.hover.PaletteEntry(0), Rgb(140, 140, 140));    // (255 x 10 + 128 x 90) / 100
    EXPECT_EQ(faces.hover.PaletteEntry(255), Rgb(255, 255, 255));
    EXPECT_EQ(faces.hover.PaletteEntry(128), Rgb(216, 212, 205));
}

TEST(ButtonFaces, ZeroSizeFacesAreEmptyAndTinyFacesAreMade) {
    struct Case {
        int w, h;
        bool empty;
    } cases[] = {{0, 0, true}, {0, 23, true}, {75, 0, true}, {-3, 10, true},
                 {1, 1, false}, {30, 1, false}, {1, 30, false}, {5, 2, false}};
    for (const FaceParams& params : {kDialogButtonFaces, kPageButtonFaces}) {
        for (const Case& c : cases) {
            CrtRand rand;
            const Faces faces = Generate(c.w, c.h, params, rand);
            EXPECT_EQ(faces.normal.Empty(), c.empty) << c.w << "x" << c.h;
            EXPECT_EQ(faces.hover.Empty(), c.empty) << c.w << "x" << c.h;
            if (c.empty) {
                EXPECT_EQ(faces.normal.PixelByteCount(), 0u);
                EXPECT_EQ(rand.Next(), 41) << "an empty face draws no noise";
            }
        }
    }
}

TEST(ButtonFaces, CushionIsLightTopLeftAndDarkBottomRight) {
    const Faces faces = Generate(75, 23, kDialogButtonFaces);
    const PaletteImage& f = faces.normal;
    const int top = f.Height() - 1;
    // The corners sit on the clamped plateaus (8 and 247), give or take the noise.
    EXPECT_GE(f.Pixel(top, 0), 239);
    EXPECT_LE(f.Pixel(0, f.Width() - 1), 16);
    EXPECT_GT(RowMean(f, top), RowMean(f, 0) + 60);
    EXPECT_GT(ColumnMean(f, 0), ColumnMean(f, f.Width() - 1) + 60);
    // Along the rising diagonal the face gets lighter step by step.
    for (int step = 0; step + 4 < f.Height(); step += 4) {
        const int nextStep = step + 4;
        const int xa = f.Width() - 1 - step * 3, xb = f.Width() - 1 - nextStep * 3;
        EXPECT_LT(f.Pixel(step, xa), f.Pixel(nextStep, xb) + 16) << "step " << step;
    }
}

// A 100 x 24 page button: C = 16, the bands are 16 pixels wide at mid-height
// (row 12), a few pixels at the top row and absent from the bottom row.
TEST(ButtonFaces, TabHasACylinderAndSideBandsThatNarrowToTheEnds) {
    const Faces faces = Generate(100, 24, kPageButtonFaces);
    const PaletteImage& f = faces.normal;
    const int mid = 12, top = 23;
    for (int x = 0; x < 16; ++x)  // light band: 247 - 8x, then one noise
        EXPECT_NEAR(f.Pixel(mid, x), 247 - 8 * x, 8) << "x " << x;
    for (int x = 85; x < 100; ++x)  // shadow band: 8 (100 - x) + 8
        EXPECT_NEAR(f.Pixel(mid, x), 8 * (100 - x) + 8, 8) << "x " << x;
    for (int x = 20; x < 80; ++x)  // the cylinder's middle, 128, with two noises
        EXPECT_NEAR(f.Pixel(mid, x), 128, 16) << "x " << x;

    // Top row: cylinder 212, bands of 3 pixels on the left and 2 on the right.
    EXPECT_NEAR(f.Pixel(top, 2), 231, 8);
    EXPECT_NEAR(f.Pixel(top, 3), 212, 16);
    EXPECT_NEAR(f.Pixel(top, 50), 212, 16);
    EXPECT_NEAR(f.Pixel(top, 97), 212, 16);
    EXPECT_NEAR(f.Pixel(top, 98), 24, 8);

    // Bottom row: the dark end of the cylinder (19) across the whole width.
    for (int x : {0, 1, 50, 98, 99}) EXPECT_NEAR(f.Pixel(0, x), 19, 16) << "x " << x;
}
