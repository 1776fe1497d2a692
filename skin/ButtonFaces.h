#pragma once
#include "skin/Colour.h"
#include "skin/CrtRand.h"
#include "skin/PaletteImage.h"

namespace tempora {

// The shading of a generated button face.
enum class FaceEffect {
    Cushion = 6,  // ordinary push buttons: light top left, dark bottom right
    Tab = 7,      // page buttons: a lit cylinder with rounded bands at the sides
};

// What a face is made of: its shading, the amplitude of its noise in palette
// steps, how far the hover face is lit (percent) and an optional tint of the
// whole palette (percent and colour).
struct FaceParams {
    FaceEffect effect;
    int noise;
    int hoverTintPercent;
    int baseTintPercent;
    ColorRef baseTint;
};

constexpr FaceParams kDialogButtonFaces{FaceEffect::Cushion, 8, 10, 0, 0};
constexpr FaceParams kPageButtonFaces{FaceEffect::Tab, 8, 10, 0, 0};

// The system's 3-D colours that the palette ramps through.
struct FaceColours {
    ColorRef shadow;     // COLOR_BTNSHADOW
    ColorRef face;       // COLOR_BTNFACE
    ColorRef highlight;  // COLOR_BTNHIGHLIGHT
};

// Entry 0 is the shadow colour, entry 127 nearly the face colour, entry 255
// the highlight colour, with straight ramps in between.
void RampPalette(PaletteImage& image, const FaceColours& colours);

// Builds the normal face of a width x height button and its hover face (the
// same pixels, palette lit towards the highlight colour). Every pixel takes
// numbers from noise, so faces depend on how many were made before them.
void GenerateFaces(int width, int height, const FaceParams& params, const FaceColours& colours,
                   CrtRand& noise, PaletteImage& normal, PaletteImage& hover);

}  // namespace tempora
