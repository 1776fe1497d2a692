/*
 * Checks how a button's state flags are turned into a plan for painting it: face, border, caption
 * colour and shifts. PlanButtonPaint takes the state and returns the plan, so no window or drawing
 * is needed here.
 */
#include <gtest/gtest.h>

#include "skin/ButtonPaint.h"

using namespace tempora;

TEST(ButtonPaint, ChoosesFaceBorderAndCaptionFromTheButtonState) {
    // One bit for each flag, so a row can combine them: LM | L is 16 + 32 = 48 and sets both
    // latchedMode and latched.
    enum { H = 1, S = 2, F = 4, D = 8, LM = 16, L = 32 };
    struct Case {
        int state;
        bool pressed;
        ButtonFace face;
        int faceShift;
        int captionShift;
        CaptionColour caption;
        const char* what;
    } cases[] = {
        {0, false, ButtonFace::Normal, 0, 0, CaptionColour::Normal, "at rest"},
        {H, false, ButtonFace::Hover, 0, 0, CaptionColour::HoverOrPressed, "hovered"},
        {H | S, true, ButtonFace::Hover, 1, 1, CaptionColour::HoverOrPressed, "held under the mouse"},
        {S, true, ButtonFace::Normal, 0, 1, CaptionColour::HoverOrPressed,
         "held, mouse elsewhere: the face stays unshifted"},
        {F, false, ButtonFace::Normal, 0, 0, CaptionColour::Focused, "focused"},
        {F | H, false, ButtonFace::Hover, 0, 0, CaptionColour::HoverOrPressed, "focused and hovered"},
        {D, false, ButtonFace::Normal, 0, 0, CaptionColour::Embossed, "disabled"},
        {D | S | H, true, ButtonFace::Hover, 1, 1, CaptionColour::Embossed, "disabled and held"},
        {LM, false, ButtonFace::Normal, 0, 0, CaptionColour::Normal, "latched mode, up"},
        {LM | L, true, ButtonFace::Normal, 0, 1, CaptionColour::HoverOrPressed, "latched down"},
        {LM | L | H, true, ButtonFace::Hover, 1, 1, CaptionColour::HoverOrPressed, "latched down, hovered"},
        {LM | L | D, false, ButtonFace::Normal, 0, 0, CaptionColour::Embossed, "latched down but disabled"},
        {L, false, ButtonFace::Normal, 0, 0, CaptionColour::Normal, "latched without latched mode"},
    };
    for (const Case& c : cases) {
        SkinButtonState state;
        state.hovering = c.state & H;
        state.selected = c.state & S;
        state.focused = c.state & F;
        state.disabled = c.state & D;
        state.latchedMode = c.state & LM;
        // Stored as 1 or 0, not as the bit's own value of 32.
        state.latched = (c.state & L) ? 1 : 0;
        const ButtonPaint paint = PlanButtonPaint(state);
        EXPECT_EQ(paint.pressed, c.pressed) << c.what;
        EXPECT_EQ(paint.border, c.pressed ? ButtonBorder::Pressed : ButtonBorder::Raised) << c.what;
        EXPECT_EQ(paint.face, c.face) << c.what;
        EXPECT_EQ(paint.faceX, c.faceShift) << c.what;
        EXPECT_EQ(paint.faceY, c.faceShift) << c.what;
        EXPECT_EQ(paint.captionDx, c.captionShift) << c.what;
        EXPECT_EQ(paint.captionDy, c.captionShift) << c.what;
        EXPECT_EQ(paint.caption, c.caption) << c.what;
    }
}

TEST(ButtonPaint, MovesThePressedCaptionByTheGivenOffset) {
    SkinButtonState state;
    state.selected = true;
    // Two different offsets, so that swapping across and down would show; without them the shift
    // is 1 both ways.
    const ButtonPaint paint = PlanButtonPaint(state, 2, 3);
    EXPECT_EQ(paint.captionDx, 2);
    EXPECT_EQ(paint.captionDy, 3);
}
