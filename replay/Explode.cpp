/*
 * Decodes a bit stream of literals and back-references into a buffer of fixed size. The fixed
 * prefix codes are expanded once into direct lookup tables; Decode peeks a full table index from
 * BitReader, then skips just the bits the code used. Explode loops over flag bits, and since reads
 * past the input give zeros, it tests Overrun before it writes output or accepts the end code.
 */
#include "replay/Explode.h"

#include <array>

#include "replay/ImplodeCodes.h"

namespace tempora::replay {
namespace {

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
    explicit CodeTable(const std::array<ImplodeCode, N>& codes) {
        for (size_t symbol = 0; symbol < N; ++symbol) {
            const ImplodeCode& code = codes[symbol];
            // A code shorter than the index fills the slots whose low bits match it, whatever
            // follows in the stream: bits 5 with length 3 in a 7-bit table takes 5, 13, 21 and so
            // on up to 125.
            for (int index = code.bits; index < (1 << Bits); index += 1 << code.length) {
                entries[index] = {static_cast<uint16_t>(symbol), code.length};
            }
        }
    }
};

const CodeTable<13>& LiteralTable() {
    static const CodeTable<13> table(ImplodeLiteralCodes());
    return table;
}
const CodeTable<7>& LengthTable() {
    static const CodeTable<7> table(ImplodeLengthCodes());
    return table;
}
const CodeTable<8>& DistanceTable() {
    static const CodeTable<8> table(ImplodeDistanceCodes());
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
    // Counts skipped bits, not loaded bytes, so a lookup that peeks beyond the last byte is no
    // overrun as long as the code itself fits.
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
    // Stays 0 on an error return, even when part of `out` has been filled.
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
        int length = kImplodeLengthBase[symbol] + static_cast<int>(bits.Take(kImplodeLengthExtra[symbol]));
        // The end is a length code, so it is recognised before a distance is read.
        if (length == kImplodeEndLength) {
            if (bits.Overrun()) return "explode: the data ends before the end code";
            break;
        }
        // With 2 low bits the farthest distance is 63 * 4 + 3 + 1 = 256; with 6 dictionary bits it
        // is 63 * 64 + 63 + 1 = 4096.
        int lowBits = length == 2 ? 2 : dictionaryBits;
        size_t distance = (static_cast<size_t>(Decode(DistanceTable(), bits)) << lowBits) + bits.Take(lowBits) + 1;
        if (bits.Overrun()) return "explode: the data ends before the end code";
        if (distance > at) return "explode: a match reaches before the start of the data";
        // `at` never exceeds `capacity`, so this subtraction cannot wrap.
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
