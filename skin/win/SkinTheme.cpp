/*
 * Builds the process's skin fonts, colours and brushes in one lazily created object and frees the
 * GDI handles with it. The constructor makes the fonts and reads the system colours, while the
 * brushes wait for the first ControlBrush call and are then reused. Callers borrow the handles:
 * Release deletes them, so no window or device context may still use one by then.
 */
#include "skin/win/SkinTheme.h"

#include <cstring>

namespace tempora {

SkinTheme* SkinTheme::instance_ = nullptr;

SkinTheme& SkinTheme::Instance() {
    if (!instance_) instance_ = new SkinTheme();
    return *instance_;
}

void SkinTheme::Release() {
    delete instance_;
    instance_ = nullptr;
}

SkinTheme::SkinTheme() {
    // Every font starts from the stock ANSI variable-width font, so that its
    // character set and the rest of its LOGFONT stay the system's.
    LOGFONTA base{};
    GetObjectA(GetStockObject(ANSI_VAR_FONT), sizeof base, &base);
    for (int i = 0; i < kSkinFontCount; ++i) {
        LOGFONTA font = base;
        font.lfWidth = 0;
        font.lfHeight = kSkinFonts[i].height;
        font.lfWeight = kSkinFonts[i].weight;
        font.lfQuality = kSkinFonts[i].quality;
        std::strncpy(font.lfFaceName, kSkinFonts[i].face, LF_FACESIZE - 1);
        // strncpy adds no terminator when the face name fills the space it is given.
        font.lfFaceName[LF_FACESIZE - 1] = '\0';
        fonts_[i] = CreateFontIndirectA(&font);
    }
    InitColours();
}

SkinTheme::~SkinTheme() {
    for (HFONT font : fonts_) {
        if (font) DeleteObject(font);
    }
    for (HBRUSH brush : brushes_) {
        if (brush) DeleteObject(brush);
    }
}

void SkinTheme::InitColours() {
    colours_.base = GetSysColor(COLOR_BTNFACE);
    colours_.caption = GetSysColor(COLOR_ACTIVECAPTION);
    colours_.buttonText = GetSysColor(COLOR_BTNTEXT);
    colours_.window = GetSysColor(COLOR_WINDOW);
    colours_.windowText = GetSysColor(COLOR_WINDOWTEXT);
}

HFONT SkinTheme::Font(int index) const {
    if (index < 0 || index >= kSkinFontCount) return nullptr;
    return fonts_[index];
}

HBRUSH SkinTheme::ControlBrush(Brush which) {
    // The three brushes are made together, so the first one stands for them all; a later
    // InitColours does not recolour them.
    if (!brushes_[0]) {
        brushes_[static_cast<int>(Brush::Window)] = CreateSolidBrush(colours_.window);
        brushes_[static_cast<int>(Brush::Base)] = CreateSolidBrush(colours_.base);
        brushes_[static_cast<int>(Brush::Panel)] = CreateSolidBrush(colours_.panel);
    }
    return brushes_[static_cast<int>(which)];
}

}  // namespace tempora
