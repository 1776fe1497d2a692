#pragma once
#include <cstdint>

#include "skin/Colour.h"

namespace tempora {

// The six fonts of the skin, by their index in the theme's font table.
enum SkinFontIndex {
    kFontEdit = 0,       // edit controls and skinned push buttons
    kFontLabel = 1,      // static texts, check boxes, radio buttons, group boxes; chart labels
    kFontBold = 2,       // chart titles; a label of the About page
    kFontVersion = 3,    // the version line of the About page
    kFontGameText = 4,   // texts drawn on the game window
    kFontGoalText = 5,   // goal texts in charts
    kSkinFontCount = 6,
};

// Output qualities of a LOGFONT, as GDI numbers them.
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kClearTypeQuality = 5;

struct SkinFontSpec {
    int height;  // logical units, as a LOGFONT height
    int weight;
    std::uint8_t quality;
    const char* face;
};

constexpr SkinFontSpec kSkinFonts[kSkinFontCount] = {
    {13, 400, kProofQuality, "Verdana"},
    {13, 400, kProofQuality, "Verdana"},
    {13, 700, kProofQuality, "Verdana"},
    {20, 700, kClearTypeQuality, "Verdana"},
    {12, 400, kProofQuality, "Verdana"},
    {12, 400, kProofQuality, "Verdana"},
};

// The colours of the skin. Panel and accent are fixed; the others are the
// system's colours, read once when the theme is initialised.
struct SkinColours {
    ColorRef base = 0;        // COLOR_BTNFACE: dialog background, static controls
    ColorRef panel = Rgb(220, 220, 220);  // dialogs, buttons, scroll bars, message boxes
    ColorRef caption = 0;     // COLOR_ACTIVECAPTION: header band
    ColorRef buttonText = 0;  // COLOR_BTNTEXT: text on the panel colour
    ColorRef window = 0;      // COLOR_WINDOW: edit and list-box background
    ColorRef windowText = 0;  // COLOR_WINDOWTEXT: text of edits, list boxes, statics
    ColorRef accent = Rgb(10, 10, 140);  // hovered and pressed button captions
};

}  // namespace tempora
