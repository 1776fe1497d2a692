#pragma once
#include <string>

namespace tempora {

// What a skinned dialog does with one of its controls when it initialises.
enum class ChildSkin {
    LeaveAlone,      // list views, list boxes, scroll bars, out-of-range IDs ...
    EditFont,        // font 0, the system drawing stays
    LabelFont,       // font 1, the system drawing stays
    SkinnedButton,   // taken over by a skinned push button (while there is room)
};

// Button style types, the low four bits of a button's style.
constexpr unsigned kButtonTypeMask = 0x0f;

// className is the control's window class, compared ignoring case; buttonStyle
// its window style (only read for buttons).
ChildSkin ClassifyDialogChild(const std::string& className, int controlId, unsigned buttonStyle);

}  // namespace tempora
