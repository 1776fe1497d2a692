#pragma once
#include <cstddef>
#include <cstdint>

namespace tempora::replay {

// Decompresses one stream of the "implode" method of the classic replays:
// a 2-byte header (literal mode 0 = plain bytes, 1 = coded; dictionary bits
// 4 to 6), then bits taken least-significant first: per item a flag bit, a
// literal or a length (16 codes, bases 2 to 264 plus 0 to 8 extra bits; 519
// ends the stream) and a distance (64 codes plus 2, or the dictionary bits,
// low bits). The three code tables are fixed.
//
// Writes at most `capacity` bytes to `out`. Returns nullptr with the bytes
// written in `written` when the stream ended at its end code, else an error
// text (never more output than `capacity`, never a read past `size`).
const char* Explode(const uint8_t* data, size_t size, uint8_t* out, size_t capacity, size_t& written);

}  // namespace tempora::replay
