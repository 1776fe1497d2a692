/*
 * Builds the three fixed code tables of the implode method from run-length lists of bit lengths.
 * CodesOf first spreads the runs over the symbols, then numbers the codes by length and stores
 * each as it travels. An accessor builds its table on its first call and returns a reference to
 * that same table from then on.
 */
#include "replay/ImplodeCodes.h"

namespace tempora::replay {
namespace {

// The tables in runs: each byte is (count - 1) << 4 | bit length for `count`
// symbols in a row. Codes are canonical (shorter first, then by symbol) and
// travel with every bit inverted, most significant first.
constexpr uint8_t kLiteralRuns[] = {
    11,  124, 8,   7,   28,  7,   188, 13,  76,  4,   10,  8,   12,  10,  12,  10,  8,   23,  8,  9,
    7,   6,   7,   8,   7,   6,   55,  8,   23,  24,  12,  11,  7,   9,   11,  12,  6,   7,   22, 5,
    7,   24,  6,   11,  9,   6,   7,   22,  7,   11,  38,  7,   9,   8,   25,  11,  8,   11,  9,  12,
    8,   12,  5,   38,  5,   38,  5,   11,  7,   5,   6,   21,  6,   10,  53,  8,   7,   24,  10, 27,
    44,  253, 253, 253, 252, 252, 252, 13,  12,  45,  12,  45,  12,  61,  12,  45,  44,  173};
constexpr uint8_t kLengthRuns[] = {2, 35, 36, 53, 38, 23};
constexpr uint8_t kDistanceRuns[] = {2, 20, 53, 230, 247, 151, 248};

template <size_t Symbols, size_t N>
std::array<ImplodeCode, Symbols> CodesOf(const uint8_t (&runs)[N]) {
    std::array<ImplodeCode, Symbols> codes{};
    size_t symbol = 0;
    for (uint8_t run : runs) {
        // A high half of 0 still means one symbol, hence the <=; the bound on symbol keeps a run
        // from writing past the array.
        for (int i = 0; i <= run >> 4 && symbol < Symbols; ++i) codes[symbol++].length = run & 15;
    }
    int code = 0;
    for (int length = 1; length <= 15; ++length) {
        for (ImplodeCode& entry : codes) {
            if (entry.length != length) continue;
            for (int bit = 0; bit < length; ++bit) {
                // Reverses and inverts the code: code 1 of length 2 is 01, sent as 1 then 0, so
                // bits becomes 1.
                entry.bits |= static_cast<uint16_t>((((code >> (length - 1 - bit)) & 1) ^ 1) << bit);
            }
            ++code;
        }
        // Codes one bit longer go on from here, so no shorter code is the beginning of a longer
        // one.
        code <<= 1;
    }
    return codes;
}

}  // namespace

const std::array<ImplodeCode, 256>& ImplodeLiteralCodes() {
    static const auto codes = CodesOf<256>(kLiteralRuns);
    return codes;
}
const std::array<ImplodeCode, 16>& ImplodeLengthCodes() {
    static const auto codes = CodesOf<16>(kLengthRuns);
    return codes;
}
const std::array<ImplodeCode, 64>& ImplodeDistanceCodes() {
    static const auto codes = CodesOf<64>(kDistanceRuns);
    return codes;
}

}  // namespace tempora::replay
