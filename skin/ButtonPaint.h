#pragma once

namespace tempora {

// The state of a skinned button at the moment it is drawn.
struct SkinButtonState {
    bool hovering = false;
    bool selected = false;  // the system draws the item selected (held down)
    bool focused = false;
    bool disabled = false;
    bool latchedMode = false;
    int latched = 0;  // 1 = latched down, in latched mode
};

enum class ButtonFace { Normal, Hover };
enum class ButtonBorder { Raised, Pressed };
enum class CaptionColour {
    Embossed,        // disabled: highlight one pixel right and down, shadow in place
    HoverOrPressed,  // the accent colour once faces are generated
    Focused,
    Normal,
};

// How to draw a skinned button: which face where, which border, how far the
// caption moves and in which colour.
struct ButtonPaint {
    bool pressed = false;
    ButtonFace face = ButtonFace::Normal;
    int faceX = 0, faceY = 0;
    ButtonBorder border = ButtonBorder::Raised;
    int captionDx = 0, captionDy = 0;
    CaptionColour caption = CaptionColour::Normal;
};

// pressedOffsetX/Y: how far the caption moves while the button is pressed.
ButtonPaint PlanButtonPaint(const SkinButtonState& state, int pressedOffsetX = 1, int pressedOffsetY = 1);

}  // namespace tempora
