/*
 * Feeds Selection a sequence of commands, as a replay would, and checks which units are selected
 * after them. Selecting and Hotkey build the commands with the payload each kind carries, so no
 * file is parsed. State builds up from one Follow to the next, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "replay/Selection.h"

namespace tempora::replay {
namespace {

Command Selecting(CommandType type, uint32_t frame, std::vector<uint32_t> units) {
    Command command;
    command.frame = frame;
    command.type = static_cast<uint8_t>(type);
    SelectionPayload selection;
    for (uint32_t unit : units) selection.Add(unit);
    command.payload = selection;
    return command;
}

// Actions used here: 0 assigns the selection to the group, 1 recalls it and 2 adds to it.
Command Hotkey(uint32_t frame, uint32_t action, uint32_t group) {
    Command command;
    command.frame = frame;
    command.type = 0x13;
    FieldsPayload fields;
    fields.values[0] = action;
    fields.values[1] = group;
    fields.count = 2;
    command.payload = fields;
    return command;
}

TEST(SelectionTest, FollowsSelectionsAndHotkeys) {
    using U = std::vector<uint32_t>;
    Selection selection;
    EXPECT_TRUE(selection.Follow(Selecting(CommandType::Select, 10, {1, 2})));
    EXPECT_TRUE(selection.Follow(Selecting(CommandType::ShiftSelect121, 20, {3, 2})));
    // Unit 2 was selected already, so shift-selecting it again neither doubles nor moves it.
    EXPECT_EQ(selection.Units(), (U{1, 2, 3}));
    EXPECT_EQ(selection.NewestSelectedAt(), 20);
    EXPECT_TRUE(selection.Follow(Hotkey(30, 0, 4)));  // assign group 4
    EXPECT_TRUE(selection.Follow(Selecting(CommandType::ShiftDeselect, 40, {1, 3})));
    EXPECT_EQ(selection.Units(), (U{2}));
    // Only unit 2 is left, and it keeps frame 10, when it was first selected, not 20.
    EXPECT_EQ(selection.NewestSelectedAt(), 10);
    EXPECT_TRUE(selection.Follow(Hotkey(50, 1, 4)));  // recall group 4
    EXPECT_EQ(selection.Units(), (U{1, 2, 3}));
    EXPECT_FALSE(selection.Follow(Command{}));
}

// The game selects at most twelve units; a file that says more is cut there.
TEST(SelectionTest, AtMostTwelveUnits) {
    Selection selection;
    std::vector<uint32_t> many;
    for (uint32_t unit = 0; unit < 200; ++unit) many.push_back(unit);
    selection.Follow(Selecting(CommandType::Select121, 1, many));
    EXPECT_EQ(selection.Units().size(), 12u);
    for (int i = 0; i < 100; ++i) selection.Follow(Selecting(CommandType::ShiftSelect, 2, {1000u + i}));
    EXPECT_EQ(selection.Units().size(), 12u);
    selection.Follow(Hotkey(3, 0, 1));
    selection.Follow(Selecting(CommandType::Select, 4, {500, 501}));
    selection.Follow(Hotkey(5, 2, 1));  // add to group 1
    selection.Follow(Hotkey(6, 1, 1));
    // Twelve units in the group and two more added still recall as twelve.
    EXPECT_EQ(selection.Units().size(), 12u);
}

}  // namespace
}  // namespace tempora::replay
