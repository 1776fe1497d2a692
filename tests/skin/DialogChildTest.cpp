#include <gtest/gtest.h>

#include "skin/DialogChild.h"

using namespace tempora;

TEST(DialogChild, PushButtonsAreSkinnedAndOtherControlsOnlyGetAFont) {
    struct Case {
        const char* className;
        int id;
        unsigned style;
        ChildSkin expected;
    } cases[] = {
        {"Button", 1002, 0x00, ChildSkin::SkinnedButton},   // push button
        {"BUTTON", 1000, 0x01, ChildSkin::SkinnedButton},   // default push button
        {"button", 1, 0x5001000b, ChildSkin::SkinnedButton}, // owner-drawn, with window styles
        {"Button", 1008, 0x03, ChildSkin::LabelFont},       // auto check box
        {"Button", 1008, 0x02, ChildSkin::LabelFont},       // check box
        {"Button", 1030, 0x04, ChildSkin::LabelFont},       // radio button
        {"Button", 1030, 0x09, ChildSkin::LabelFont},       // auto radio button
        {"Button", 1031, 0x06, ChildSkin::LabelFont},       // three-state box keeps its mark
        {"Button", 1040, 0x50000007, ChildSkin::LabelFont}, // group box, with window styles
        {"Button", -1, 0x00, ChildSkin::LeaveAlone},        // IDC_STATIC as a signed ID
        {"Button", 65535, 0x07, ChildSkin::LeaveAlone},     // the same ID from a 16-bit template
        {"Button", 65001, 0x00, ChildSkin::LeaveAlone},
        {"Button", 65000, 0x00, ChildSkin::SkinnedButton},
        {"Button", 0, 0x00, ChildSkin::SkinnedButton},
        {"Edit", 1010, 0, ChildSkin::EditFont},
        {"eDiT", -1, 0, ChildSkin::EditFont},
        {"Static", -1, 0, ChildSkin::LabelFont},
        {"STATIC", 1011, 0, ChildSkin::LabelFont},
        {"ListBox", 1001, 0, ChildSkin::LeaveAlone},
        {"SysListView32", 1036, 0, ChildSkin::LeaveAlone},
        {"ScrollBar", 1050, 0, ChildSkin::LeaveAlone},
        {"#32770", 0, 0, ChildSkin::LeaveAlone},
        {"Buttons", 1002, 0, ChildSkin::LeaveAlone},
        {"", 1002, 0, ChildSkin::LeaveAlone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyDialogChild(c.className, c.id, c.style), c.expected)
            << c.className << " " << c.id << " style " << c.style;
    }
}
