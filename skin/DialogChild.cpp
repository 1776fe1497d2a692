#include "skin/DialogChild.h"

#include <cctype>

namespace tempora {
namespace {

bool SameIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

// Buttons that show a state or frame others keep the system drawing: an
// owner-drawn push button could not show a check mark. The three-state boxes
// belong here as well for the same reason.
bool KeepsSystemDrawing(unsigned buttonType) {
    switch (buttonType) {
    case 2:   // BS_CHECKBOX
    case 3:   // BS_AUTOCHECKBOX
    case 4:   // BS_RADIOBUTTON
    case 5:   // BS_3STATE
    case 6:   // BS_AUTO3STATE
    case 7:   // BS_GROUPBOX
    case 9:   // BS_AUTORADIOBUTTON
        return true;
    default:
        return false;
    }
}

}  // namespace

ChildSkin ClassifyDialogChild(const std::string& className, int controlId, unsigned buttonStyle) {
    if (SameIgnoringCase(className, "button")) {
        if (controlId < 0 || controlId > 65000) return ChildSkin::LeaveAlone;
        return KeepsSystemDrawing(buttonStyle & kButtonTypeMask) ? ChildSkin::LabelFont
                                                                 : ChildSkin::SkinnedButton;
    }
    if (SameIgnoringCase(className, "edit")) return ChildSkin::EditFont;
    if (SameIgnoringCase(className, "static")) return ChildSkin::LabelFont;
    return ChildSkin::LeaveAlone;
}

}  // namespace tempora
