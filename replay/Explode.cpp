#include "replay/Explode.h"

#include <array>

namespace tempora::replay {
namespace {

// The fixed code tables, in runs: each byte is (count - 1) << 4 | bit length
// for `count` symbols in a row. Codes are canonical (shorter first, then by
// symbol) and travel with every bit inverted.
constexpr uint8_t kLiteralRuns[] = {
    11,  124, 8,   7,   28,  7,   188, 13,  76,  4,   10,  8,   12,  10,  12,  10,  8,   23,  8,  9,
    7,   6,   7,   8,   7,   6,   55,  8,   23,  24,  12,  11,  7,   9,   11,  12,  6,   7,   22, 5,
    7,   24,  6,   11,  9,   6,   7,   22,  7,   11,  38,  7,   9,   8,   25,  11,  8,   11,  9,  12,
    8,   12,  5,   38,  5,   38,  5,   11,  7,   5,   6,   21,  6,   10,  53,  8,   7,   24,  10, 27,
    44,  253, 253, 253, 252, 252, 252, 13,  12,  45,  12,  45,  12,  61,  12,  45,  44,  173};
constexpr uint8_t kLengthRuns[] = {2, 35, 36, 53, 38, 23};
constexpr uint8_t kDistanceRuns[] = {2, 20, 53, 230, 247, 151, 248};

// The shortest code stands for length 3, the next for 2.
constexpr uint16_t kLengthBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr uint8_t kLengthExtra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kEndLength = 519;

// A code table looked up by the next `Bits` bits of the stream (first bit
// lowest): each entry is the symbol and its code length.
template <int Bits>
struct CodeTable {
    struct Entry {
        uint16_t symbol;
        uint8_t length;
    };
    std::array<Entry, 1 << Bits> entries{};

    template <size_t N>
    explicit CodeTable(const uint8_t (&runs)[N]) {
        uint8_t lengths[256] = {};
        int symbols = 0;
        for (uint8_t run : runs) {
            for (int i = 0; i <= run >> 4; ++i) lengths[symbols++] = run & 15;
        }
        // Canonical codes, most significant bit first, as sent inverted.
        int code = 0;
        for (int length = 1; length <= Bits; ++length) {
            for (int symbol = 0; symbol < symbols; ++symbol) {
                if (lengths[symbol] != length) continue;
                int sent = 0;  // the inverted code in the order its bits arrive
                for (int bit = 0; bit < length; ++bit) sent |= (((code >> (length - 1 - bit)) & 1) ^ 1) << bit;
                for (int index = sent; index < (1 << Bits); index += 1 << length) {
                    entries[index] = {static_cast<uint16_t>(symbol), static_cast<uint8_t>(length)};
                }
                ++code;
            }
            code <<= 1;
        }
    }
};

const CodeTable<13>& LiteralTable() {
    static const CodeTable<13> table(kLiteralRuns);
    return table;
}
const CodeTable<7>& LengthTable() {
    static const CodeTable<7> table(kLengthRuns);
    return table;
}
const CodeTable<8>& DistanceTable() {
    static const CodeTable<8> table(kDistanceRuns);
    return table;
}

// Bits of the input, least significant first. Reading past the end yields
// zero bits and marks the reader as overrun, which the caller checks.
class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint32_t Peek(int count) {
        while (held_ < count) {
            uint64_t byte = next_ < size_ ? data_[next_] : 0;
            ++next_;
            buffer_ |= byte << held_;
            held_ += 8;
        }
        return static_cast<uint32_t>(buffer_ & ((uint64_t{1} << count) - 1));
    }
    void Skip(int count) {
        buffer_ >>= count;
        held_ -= count;
        consumed_ += count;
    }
    uint32_t Take(int count) {
        uint32_t value = Peek(count);
        Skip(count);
        return value;
    }
    bool Overrun() const { return consumed_ > size_ * 8; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t next_ = 0;
    uint64_t buffer_ = 0;
    int held_ = 0;
    size_t consumed_ = 0;
};

template <int Bits>
int Decode(const CodeTable<Bits>& table, BitReader& bits) {
    const auto& entry = table.entries[bits.Peek(Bits)];
    bits.Skip(entry.length);
    return entry.symbol;
}

}  // namespace

const char* Explode(const uint8_t* data, size_t size, uint8_t* out, size_t capacity, size_t& written) {
    written = 0;
    if (size < 2) return "explode: no header";
    int literalMode = data[0];
    int dictionaryBits = data[1];
    if (literalMode > 1) return "explode: unknown literal mode";
    if (dictionaryBits < 4 || dictionaryBits > 6) return "explode: dictionary size out of range";
    BitReader bits(data + 2, size - 2);
    size_t at = 0;
    for (;;) {
        if (bits.Take(1) == 0) {
            int literal = literalMode ? Decode(LiteralTable(), bits) : static_cast<int>(bits.Take(8));
            if (bits.Overrun()) return "explode: the data ends before the end code";
            if (at == capacity) return "explode: the data makes more bytes than expected";
            out[at++] = static_cast<uint8_t>(literal);
            continue;
        }
        int symbol = Decode(LengthTable(), bits);
        int length = kLengthBase[symbol] + static_cast<int>(bits.Take(kLengthExtra[symbol]));
        if (length == kEndLength) {
            if (bits.Overrun()) return "explode: the data ends before the end code";
            break;
        }
        int lowBits = length == 2 ? 2 : dictionaryBits;
        size_t distance = (static_cast<size_t>(Decode(DistanceTable(), bits)) << lowBits) + bits.Take(lowBits) + 1;
        if (bits.Overrun()) return "explode: the data ends before the end code";
        if (distance > at) return "explode: a match reaches before the start of the data";
        if (static_cast<size_t>(length) > capacity - at) return "explode: the data makes more bytes than expected";
        // Byte by byte: a match may overlap the bytes it makes.
        const uint8_t* from = out + at - distance;
        for (int i = 0; i < length; ++i) out[at + i] = from[i];
        at += length;
    }
    written = at;
    return nullptr;
}

}  // namespace tempora::replay
