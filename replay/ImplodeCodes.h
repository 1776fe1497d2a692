#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace tempora::replay {

// The fixed codes of the implode method, shared by the decoder and the
// tests' encoder. `bits` is the code as it is sent: its first bit lowest.
struct ImplodeCode {
    uint16_t bits = 0;
    uint8_t length = 0;
};

const std::array<ImplodeCode, 256>& ImplodeLiteralCodes();
const std::array<ImplodeCode, 16>& ImplodeLengthCodes();
const std::array<ImplodeCode, 64>& ImplodeDistanceCodes();

// A length is a code's base plus its extra bits; 519 ends the stream.
constexpr uint16_t kImplodeLengthBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr uint8_t kImplodeLengthExtra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kImplodeEndLength = 519;

}  // namespace tempora::replay
