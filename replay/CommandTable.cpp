/*
 * Describes the payload of each command type, so that the reader of the command section can step
 * from one command to the next and pick out its fields. The rows are built at compile time by
 * three small helpers, then indexed by type byte into an array of pointers, which
 * FindCommandLayout reads and filters by the replay's form. A wrong size in a row would shift the
 * reading of whatever follows in the block, so the rows have to match the bytes exactly. A check
 * at compile time ties the rows to the capacity of FieldsPayload.
 */
#include "replay/CommandTable.h"

#include <array>

#include "replay/Command.h"

namespace tempora::replay {
namespace {

// Adds up the field sizes while copying them, so a row cannot disagree with its own total: Build
// has fields of 1, 2, 2 and 2 bytes, which gives fieldCount 4 and fieldBytes 7. An eighth field
// would write past the array, which a constant expression does not allow, so such a row fails to
// compile. Selections and blobs pass no fields and keep fieldBytes at 0, as their size is read
// from the payload itself.
constexpr CommandLayout Layout(uint8_t type, const char* name, PayloadShape shape, bool since121,
                           std::initializer_list<FieldLayout> fields) {
    CommandLayout layout{type, name, shape, since121, {}, 0, 0};
    for (const FieldLayout& field : fields) {
        layout.fields[layout.fieldCount++] = field;
        layout.fieldBytes += field.bytes;
    }
    return layout;
}
// Without a field list the payload is 0 bytes long: the reader moves on by just the player and
// type bytes, and the command's payload stays std::monostate.
constexpr CommandLayout Plain(uint8_t type, const char* name, std::initializer_list<FieldLayout> fields = {}) {
    return Layout(type, name, PayloadShape::Fields, false, fields);
}
// Marks the row as since121, which hides it from replays of the older form.
constexpr CommandLayout New(uint8_t type, const char* name, PayloadShape shape,
                          std::initializer_list<FieldLayout> fields = {}) {
    return Layout(type, name, shape, true, fields);
}

// Fields that several commands share. The sizes count towards the payload's length, so changing
// one here changes every row that uses it.
constexpr FieldLayout kQueued{"queued", 1};
constexpr FieldLayout kX{"x", 2};
constexpr FieldLayout kY{"y", 2};
constexpr FieldLayout kTarget{"target", 2};
constexpr FieldLayout kUnit{"unit", 2};

// Every type the game writes, with the size of its payload.
constexpr CommandLayout kLayouts[] = {
    Plain(0x05, "Keep Alive"),
    Layout(0x06, "Save Game", PayloadShape::Blob, false, {}),
    Layout(0x07, "Load Game", PayloadShape::Blob, false, {}),
    Plain(0x08, "Restart Game"),
    Layout(0x09, "Select", PayloadShape::Selection2, false, {}),
    Layout(0x0A, "Shift Select", PayloadShape::Selection2, false, {}),
    Layout(0x0B, "Shift Deselect", PayloadShape::Selection2, false, {}),
    Plain(0x0C, "Build", {{"order", 1}, kX, kY, kUnit}),
    Plain(0x0D, "Vision", {{"mask", 2}}),
    Plain(0x0E, "Alliance", {{"mask", 4}}),
    Plain(0x0F, "Game Speed", {{"speed", 1}}),
    Plain(0x10, "Pause"),
    Plain(0x11, "Resume"),
    Plain(0x12, "Cheat", {{"flags", 4}}),
    Plain(0x13, "Hotkey", {{"action", 1}, {"group", 1}}),
    Plain(0x14, "Right Click", {kX, kY, kTarget, kUnit, kQueued}),
    Plain(0x15, "Targeted Order", {kX, kY, kTarget, kUnit, {"order", 1}, kQueued}),
    Plain(0x18, "Cancel Build"),
    Plain(0x19, "Cancel Morph"),
    Plain(0x1A, "Stop", {kQueued}),
    Plain(0x1B, "Carrier Stop"),
    Plain(0x1C, "Reaver Stop"),
    Plain(0x1D, "Order Nothing"),
    Plain(0x1E, "Return Cargo", {kQueued}),
    Plain(0x1F, "Train", {kUnit}),
    Plain(0x20, "Cancel Train", {{"slot", 2}}),
    Plain(0x21, "Cloak", {kQueued}),
    Plain(0x22, "Decloak", {kQueued}),
    Plain(0x23, "Unit Morph", {kUnit}),
    Plain(0x25, "Unsiege", {kQueued}),
    Plain(0x26, "Siege", {kQueued}),
    Plain(0x27, "Train Fighter"),
    Plain(0x28, "Unload All", {kQueued}),
    Plain(0x29, "Unload", {kTarget}),
    Plain(0x2A, "Merge Archon"),
    Plain(0x2B, "Hold Position", {kQueued}),
    Plain(0x2C, "Burrow", {kQueued}),
    Plain(0x2D, "Unburrow", {kQueued}),
    Plain(0x2E, "Cancel Nuke"),
    Plain(0x2F, "Lift Off", {kX, kY}),
    Plain(0x30, "Tech", {{"tech", 1}}),
    Plain(0x31, "Cancel Tech"),
    Plain(0x32, "Upgrade", {{"upgrade", 1}}),
    Plain(0x33, "Cancel Upgrade"),
    Plain(0x34, "Cancel Addon"),
    Plain(0x35, "Building Morph", {kUnit}),
    Plain(0x36, "Stim"),
    Plain(0x37, "Sync", {{"data", 6}}),
    Plain(0x38, "Voice Enable"),
    Plain(0x39, "Voice Disable"),
    Plain(0x3A, "Voice Squelch", {{"player", 1}}),
    Plain(0x3B, "Voice Unsquelch", {{"player", 1}}),
    Plain(0x3C, "Start Game"),
    Plain(0x3D, "Download Percentage", {{"percent", 1}}),
    Plain(0x3E, "Change Game Slot", {{"data", 5}}),
    Plain(0x3F, "New Net Player", {{"data", 7}}),
    Plain(0x40, "Joined Game", {{"data", 17}}),
    Plain(0x41, "Change Race", {{"slot", 1}, {"race", 1}}),
    Plain(0x42, "Team Game Team", {{"team", 1}}),
    Plain(0x43, "UMS Team", {{"team", 1}}),
    Plain(0x44, "Melee Team", {{"slot", 1}, {"team", 1}}),
    Plain(0x45, "Swap Players", {{"slot", 1}, {"other_slot", 1}}),
    Plain(0x48, "Saved Data", {{"data", 12}}),
    Plain(0x54, "Briefing Start"),
    Plain(0x55, "Latency", {{"latency", 1}}),
    Plain(0x56, "Replay Speed", {{"data", 9}}),
    Plain(0x57, "Leave Game", {{"reason", 1}}),
    Plain(0x58, "Minimap Ping", {kX, kY}),
    Plain(0x5A, "Merge Dark Archon"),
    Plain(0x5B, "Make Game Public"),
    Plain(0x5C, "Chat", {{"sender", 1}, {"text", 80}}),
    New(0x60, "Right Click", PayloadShape::Fields, {kX, kY, kTarget, {"unknown", 2}, kUnit, kQueued}),
    New(0x61, "Targeted Order", PayloadShape::Fields,
        {kX, kY, kTarget, {"unknown", 2}, kUnit, {"order", 1}, kQueued}),
    New(0x62, "Unload", PayloadShape::Fields, {kTarget, {"unknown", 2}}),
    New(0x63, "Select", PayloadShape::Selection4),
    New(0x64, "Shift Select", PayloadShape::Selection4),
    New(0x65, "Shift Deselect", PayloadShape::Selection4),
};

// The table by type byte, made by the compiler (it is looked up per command).
constexpr std::array<const CommandLayout*, 256> ByType() {
    // Value-initialised, so that a type byte without a row stays null, which the reader reports as
    // an unknown command. The pointers refer to kLayouts, which lives as long as the program. Were
    // two rows to have the same type, the later would win.
    std::array<const CommandLayout*, 256> table{};
    for (const CommandLayout& layout : kLayouts) table[layout.type] = &layout;
    return table;
}
constexpr std::array<const CommandLayout*, 256> kByType = ByType();

// Every number field of a type has its place in a FieldsPayload.
constexpr bool FieldsFit() {
    for (const CommandLayout& layout : kLayouts) {
        int numbers = 0;
        // Counts the fields that FillPayload stores, those of at most 4 bytes; longer ones are
        // skipped there and take no place. Chat counts 1 (its 80-byte text is left out), while the
        // 1.21 Targeted Order counts 7, exactly the limit.
        for (int i = 0; i < layout.fieldCount; ++i) numbers += layout.fields[i].bytes <= 4;
        if (numbers > FieldsPayload::kMaxFields) return false;
    }
    return true;
}
// FillPayload writes into the values without checking a bound, so it relies on this.
static_assert(FieldsFit(), "a command type has more number fields than a FieldsPayload holds");

}  // namespace

const CommandLayout* FindCommandLayout(uint8_t type, bool newForm) {
    // A byte cannot index past the 256 entries, so no range check is needed.
    const CommandLayout* layout = kByType[type];
    // The filter works one way: 0x60 is null in an older replay, but 0x14 is found in both forms.
    if (layout && layout->since121 && !newForm) return nullptr;
    return layout;
}

}  // namespace tempora::replay
