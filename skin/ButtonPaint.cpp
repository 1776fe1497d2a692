#include "skin/ButtonPaint.h"

namespace tempora {

ButtonPaint PlanButtonPaint(const SkinButtonState& state, int pressedOffsetX, int pressedOffsetY) {
    ButtonPaint paint;
    // A latched page button stays down, unless it is disabled.
    const bool latchedDown = state.latchedMode && state.latched == 1 && !state.disabled;
    paint.pressed = state.selected || latchedDown;

    // Only the lit face moves with the press; a pressed button that is not
    // hovered shows its press by the border and the caption alone.
    if (state.hovering) {
        paint.face = ButtonFace::Hover;
        if (paint.pressed) paint.faceX = paint.faceY = 1;
    }
    if (paint.pressed) {
        paint.border = ButtonBorder::Pressed;
        paint.captionDx = pressedOffsetX;
        paint.captionDy = pressedOffsetY;
    }

    if (state.disabled) {
        paint.caption = CaptionColour::Embossed;
    } else if (state.hovering || paint.pressed) {
        paint.caption = CaptionColour::HoverOrPressed;
    } else if (state.focused) {
        paint.caption = CaptionColour::Focused;
    }
    return paint;
}

}  // namespace tempora
