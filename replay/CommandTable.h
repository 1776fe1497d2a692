#pragma once
#include <cstdint>

namespace tempora::replay {

// What a command type's payload is made of.
enum class PayloadShape : uint8_t {
    Fields,       // fixed fields, listed in `fields`
    Selection2,   // u8 count, then 2 bytes a unit
    Selection4,   // u8 count, then 4 bytes a unit (1.21)
    Blob,         // u32 size, then that many bytes (saving and loading a game)
};

// One field of a fixed payload: 1, 2 or 4 bytes read as a little-endian
// number, or a longer stretch (text, data) that is skipped.
struct FieldLayout {
    const char* name;
    uint8_t bytes;
};

struct CommandLayout {
    uint8_t type;
    const char* name;
    PayloadShape shape;
    bool since121;  // a type the 1.21 form added
    FieldLayout fields[7];
    int fieldCount;
    int fieldBytes;  // the fixed payload's size
};

// The layout of a type in a replay of the 1.21 form (`newForm`) or an older
// one; nullptr for a type that form does not have.
const CommandLayout* FindCommandLayout(uint8_t type, bool newForm);

}  // namespace tempora::replay
