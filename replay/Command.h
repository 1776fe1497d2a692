#pragma once
#include <cstdint>
#include <variant>
#include <vector>

namespace tempora::replay {

// The command types a replay holds, by the byte the game writes. The ones a
// build order is made of have names here; every other known type is read and
// kept with its fields (see CommandTable.h), and an unknown one stops reading.
enum class CommandType : uint8_t {
    Select = 0x09,
    ShiftSelect = 0x0A,
    ShiftDeselect = 0x0B,
    Build = 0x0C,
    CancelBuild = 0x18,
    CancelMorph = 0x19,
    Train = 0x1F,
    CancelTrain = 0x20,
    UnitMorph = 0x23,
    TrainFighter = 0x27,  // interceptor or scarab
    MergeArchon = 0x2A,
    Tech = 0x30,
    CancelTech = 0x31,
    Upgrade = 0x32,
    CancelUpgrade = 0x33,
    CancelAddon = 0x34,
    BuildingMorph = 0x35,
    MergeDarkArchon = 0x5A,
    Select121 = 0x63,  // the selection commands of 1.21: 4 bytes a unit
    ShiftSelect121 = 0x64,
    ShiftDeselect121 = 0x65,
};

// The "order" of a Build command: what kind of placing it is.
namespace build_order {
constexpr uint8_t kZergBuilding = 0x19;
constexpr uint8_t kTerranBuilding = 0x1E;
constexpr uint8_t kProtossBuilding = 0x1F;
constexpr uint8_t kAddon = 0x24;
constexpr uint8_t kNydusExit = 0x2E;
constexpr uint8_t kLanding = 0x47;  // a lifted building lands: nothing is built
}  // namespace build_order

// Build 0x0C: a building placed at tile (x, y).
struct BuildPayload {
    uint8_t order = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t unit = 0;
};

// Train 0x1F, Unit morph 0x23 and Building morph 0x35: the unit type made.
struct UnitPayload {
    uint16_t unit = 0;
};

// Tech 0x30 and Upgrade 0x32: what is researched.
struct ResearchPayload {
    uint8_t id = 0;
};

// The selection commands (0x09-0x0B, and 0x63-0x65 from 1.21): the units'
// tags, 2 bytes each in the older types and 4 in the 1.21 ones. The game
// selects at most twelve units, so they are held in place (a replay has a
// selection command every second or so: no allocation for each); a file
// that names more is cut at twelve.
struct SelectionPayload {
    static constexpr int kMaxUnits = 12;
    uint32_t units[kMaxUnits] = {};
    int count = 0;

    // Adds a unit's tag, unless twelve are held.
    void Add(uint32_t unit) {
        if (count < kMaxUnits) units[count++] = unit;
    }
    const uint32_t* begin() const { return units; }
    const uint32_t* end() const { return units + count; }
};

// Any other type with fields: their values in the order of the type's field
// list in CommandTable.h (at most kMaxFields; text fields are not kept).
struct FieldsPayload {
    static constexpr int kMaxFields = 7;
    uint32_t values[kMaxFields] = {};
    int count = 0;
};

// Nothing: the cancels, interceptor/scarab, the archon merges and the other
// types without a payload; they act on the player's selection.
using Payload = std::variant<std::monostate, BuildPayload, UnitPayload, ResearchPayload, SelectionPayload,
                             FieldsPayload>;

// One command as the replay holds it: when (frame), who (the player ID of
// the header's player records), what (type) and its payload.
struct Command {
    uint32_t frame = 0;
    uint8_t player = 0;
    uint8_t type = 0;  // a CommandType, or any other known type byte
    Payload payload;

    bool Is(CommandType t) const { return type == static_cast<uint8_t>(t); }
};

}  // namespace tempora::replay
