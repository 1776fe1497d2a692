#pragma once
#include <cstdint>

namespace tempora::replay {

// Numbers as the replay files store them: little-endian, at any alignment.
inline uint16_t U16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t U32At(const uint8_t* p) { return U16At(p) | static_cast<uint32_t>(U16At(p + 2)) << 16; }

// A 1-, 2- or 4-byte field.
inline uint32_t FieldAt(const uint8_t* p, int bytes) { return bytes == 1 ? p[0] : bytes == 2 ? U16At(p) : U32At(p); }

}  // namespace tempora::replay
