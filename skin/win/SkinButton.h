#pragma once
#include <windows.h>

#include "ui/win32/OwnerDrawButton.h"
#include "skin/ButtonFaces.h"
#include "skin/ButtonPaint.h"
#include "skin/PaletteImage.h"
#include "skin/win/PaletteImagePainter.h"

namespace tempora {

// A push button with a generated, slightly noisy face in the system's 3-D
// colours. It lights up while the mouse is over it and sinks by a pixel while
// pressed. In latched mode it toggles on every click and can stay down, like
// the main window's page buttons.
class CSkinButton : public OwnerDrawButton {
public:
    CSkinButton();

    // Builds both faces for the button's current size (they are not rebuilt
    // when it is resized) and switches the caption to the skin's label font
    // and the accent colour for hovered or pressed text.
    void GenerateFaces(const FaceParams& params);

    void SetLatchedMode(bool on) { latchedMode_ = on; }
    bool LatchedMode() const { return latchedMode_; }
    void SetLatched(int latched) { latched_ = latched; }
    int Latched() const { return latched_; }
    bool Hovering() const { return hovering_; }
    const PaletteImage& NormalFace() const { return normalFace_; }

    // The click as the owning dialog sees it, before its own command handling:
    // the button takes the focus and a latched button flips.
    void OnClicked();

    void Draw(const DRAWITEMSTRUCT& item) override;

protected:
    virtual void DrawBackground(HDC dc, const RECT& rect);
    virtual void DrawBorder(HDC dc, const RECT& rect);
    virtual void DrawCaption(HDC dc, const RECT& rect);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void TrackHover();
    void EndHover();
    void ResetColours();

    bool hovering_ = false;
    bool latchedMode_ = false;
    int latched_ = 0;
    POINT pressedOffset_{1, 1};
    HFONT captionFont_ = nullptr;
    // Caption colours. The system's button backgrounds that go with them are
    // never seen: captions are drawn transparently over the face.
    COLORREF hoverText_ = 0;
    COLORREF normalText_ = 0;
    COLORREF focusText_ = 0;
    ButtonPaint paint_;  // worked out anew for each drawing
    PaletteImage normalFace_;
    PaletteImage hoverFace_;
    PaletteImagePainter normalPainter_;
    PaletteImagePainter hoverPainter_;
};

}  // namespace tempora
