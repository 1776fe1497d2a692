#pragma once
#include <windows.h>

#include "skin/SkinStyle.h"

namespace tempora {

// The skin's fonts and colours, one instance for the whole process: created on
// first use, released by the application at exit with its fonts and brushes.
class SkinTheme {
public:
    // The three brushes of the control-colour handling.
    enum class Brush { Window, Base, Panel };

    static SkinTheme& Instance();
    static void Release();

    // Reads the system colours; the application calls it once at start-up.
    // Later changes of the system colours are not followed.
    void InitColours();

    HFONT Font(int index) const;
    const SkinColours& Colours() const { return colours_; }

    // Made from the colours of the moment of the first request, then kept.
    HBRUSH ControlBrush(Brush which);

private:
    SkinTheme();
    ~SkinTheme();
    SkinTheme(const SkinTheme&) = delete;
    SkinTheme& operator=(const SkinTheme&) = delete;

    static SkinTheme* instance_;
    HFONT fonts_[kSkinFontCount] = {};
    SkinColours colours_;
    HBRUSH brushes_[3] = {};
};

}  // namespace tempora
