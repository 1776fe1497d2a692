/*
 * Builds whole replay files in memory for tests. CommandBytes collects the command blocks,
 * HeaderBytes fills the fixed header, and WriteReplay passes these and the map data through
 * Section, in file order, noting where each part starts. Section cuts its data into chunks and
 * stores each with its length, compressed by Implode or Deflate where that makes it shorter.
 * Numbers are written low byte first throughout.
 */
#include "ReplayWriter.h"

#include <zlib.h>

#include <algorithm>

#include "replay/ImplodeCodes.h"

namespace tempora::replay::testing {
namespace {

void PutU32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutAt(Bytes& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Text longer than the field is cut, and a shorter one leaves the zeros already in the buffer as
// its end. A text that fills the field gets no NUL.
void PutText(Bytes& out, size_t at, const std::string& text, size_t size) {
    std::copy_n(text.begin(), std::min(text.size(), size), out.begin() + static_cast<long>(at));
}

Bytes U32Bytes(uint32_t value) {
    Bytes bytes;
    PutU32(bytes, value);
    return bytes;
}

// Bits least-significant first.
class BitWriter {
public:
    // used_ counts the bits taken in the last byte, and 0 means the next bit opens a new one.
    // Put(1, 1) and then Put(2, 2) give the bits 1, 0, 1, so the byte 0x05.
    void Put(uint32_t bits, int count) {
        for (int i = 0; i < count; ++i) {
            if (used_ == 0) out_.push_back(0);
            out_.back() |= static_cast<uint8_t>(((bits >> i) & 1) << used_);
            used_ = (used_ + 1) % 8;
        }
    }
    void Put(const ImplodeCode& code) { Put(code.bits, code.length); }
    Bytes& bytes() { return out_; }

private:
    Bytes out_;
    int used_ = 0;
};

void PutLength(BitWriter& bits, int length) {
    for (int symbol = 15; symbol >= 0; --symbol) {
        const int base = kImplodeLengthBase[symbol];
        if (length >= base && length < base + (1 << kImplodeLengthExtra[symbol])) {
            bits.Put(ImplodeLengthCodes()[symbol]);
            bits.Put(static_cast<uint32_t>(length - base), kImplodeLengthExtra[symbol]);
            return;
        }
    }
}

Bytes NoCompression(const Bytes&) { return {}; }
Bytes Implode6(const Bytes& data) { return Implode(data, 6); }

}  // namespace

CommandBytes& CommandBytes::At(uint32_t frame) {
    PutU32(bytes_, frame);
    blockLength_ = bytes_.size();
    bytes_.push_back(0);
    return *this;
}

CommandBytes& CommandBytes::Add(uint8_t player, uint8_t type, const Bytes& payload) {
    bytes_.push_back(player);
    bytes_.push_back(type);
    bytes_.insert(bytes_.end(), payload.begin(), payload.end());
    // The block's length byte grows by player, type and payload: a Train adds 2 + 2 = 4. It is a
    // single byte, so a block holds at most 255 bytes of commands, and At must have opened the
    // block first.
    bytes_[blockLength_] = static_cast<uint8_t>(bytes_[blockLength_] + 2 + payload.size());
    return *this;
}

CommandBytes& CommandBytes::Build(uint8_t player, uint8_t order, uint16_t x, uint16_t y, uint16_t unit) {
    Bytes payload{order};
    for (uint16_t value : {x, y, unit}) {
        Bytes two = U16(value);
        payload.insert(payload.end(), two.begin(), two.end());
    }
    return Add(player, 0x0C, payload);
}

CommandBytes& CommandBytes::Select(uint8_t player, const std::vector<uint32_t>& units, bool newForm) {
    Bytes payload{static_cast<uint8_t>(units.size())};
    for (uint32_t unit : units) {
        for (int i = 0; i < (newForm ? 4 : 2); ++i) payload.push_back(static_cast<uint8_t>(unit >> (8 * i)));
    }
    return Add(player, newForm ? 0x63 : 0x09, payload);
}

Bytes Implode(const Bytes& data, int dictionaryBits, bool codedLiterals) {
    BitWriter bits;
    bits.Put(codedLiterals ? 1 : 0, 8);
    bits.Put(static_cast<uint32_t>(dictionaryBits), 8);
    const size_t window = size_t{64} << dictionaryBits;
    size_t at = 0;
    while (at < data.size()) {
        size_t bestLength = 0, bestDistance = 0;
        // Distances run upwards and only a longer match replaces the best, so the nearest of equal
        // matches wins. A match may run into the bytes it is producing: 300 equal bytes become one
        // literal and a match of 299 at distance 1.
        for (size_t distance = 1; distance <= std::min(at, window); ++distance) {
            size_t length = 0;
            while (at + length < data.size() && length < 518 && data[at + length] == data[at - distance + length]) {
                ++length;
            }
            // Length 2 has only 2 low bits of distance: at most 256 back.
            if (length == 2 && distance > 256) continue;
            if (length > bestLength) bestLength = length, bestDistance = distance;
        }
        if (bestLength < 2) {
            bits.Put(0, 1);
            if (codedLiterals) {
                bits.Put(ImplodeLiteralCodes()[data[at++]]);
            } else {
                bits.Put(data[at++], 8);
            }
            continue;
        }
        bits.Put(1, 1);
        PutLength(bits, static_cast<int>(bestLength));
        const int lowBits = bestLength == 2 ? 2 : dictionaryBits;
        const size_t back = bestDistance - 1;
        // The distance less one is split into a coded high part and plain low bits. With 6 low
        // bits, distance 100 gives 99: code 1 and low bits 35.
        bits.Put(ImplodeDistanceCodes()[back >> lowBits]);
        bits.Put(static_cast<uint32_t>(back & ((size_t{1} << lowBits) - 1)), lowBits);
        at += bestLength;
    }
    // The end is written as a match whose length is the end marker, with no distance after it.
    bits.Put(1, 1);
    PutLength(bits, kImplodeEndLength);
    return bits.bytes();
}

Bytes Deflate(const Bytes& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), 9);
    out.resize(size);
    return out;
}

Bytes Section(const Bytes& data, Bytes (*compress)(const Bytes&)) {
    Bytes out;
    PutU32(out, 0x12345678);  // checksum, which no reader checks
    // Rounded up: 8193 bytes make 2 chunks, and empty data makes none, leaving only the 8 bytes of
    // checksum and count.
    const size_t chunks = (data.size() + 0x1FFF) / 0x2000;
    PutU32(out, static_cast<uint32_t>(chunks));
    for (size_t start = 0; start < data.size(); start += 0x2000) {
        const Bytes part(data.begin() + static_cast<long>(start),
                         data.begin() + static_cast<long>(std::min(data.size(), start + 0x2000)));
        Bytes stored = compress(part);
        // A raw chunk is known by its stored length equalling its full length, so a compressed
        // result of exactly that length would be misread.
        if (stored.empty() || stored.size() >= part.size()) stored = part;
        PutU32(out, static_cast<uint32_t>(stored.size()));
        out.insert(out.end(), stored.begin(), stored.end());
    }
    return out;
}

Bytes HeaderBytes(const ReplayContent& content) {
    Bytes header(0x279, 0);
    header[0x00] = content.engine;
    PutAt(header, 0x01, content.frames, 4);
    PutAt(header, 0x08, content.startTime, 4);
    PutText(header, 0x18, content.title, 28);
    PutAt(header, 0x34, content.mapWidth, 2);
    PutAt(header, 0x36, content.mapHeight, 2);
    header[0x3A] = content.speed;
    PutAt(header, 0x3C, content.gameType, 2);
    PutText(header, 0x48, content.host, 24);
    PutText(header, 0x61, content.map, 26);
    for (size_t i = 0; i < 12; ++i) {
        const size_t at = 0xA1 + i * 36;
        PutAt(header, at, static_cast<uint32_t>(i), 2);
        PutAt(header, at + 4, 0xFFFFFFFF, 4);  // an empty slot
    }
    for (const PlayerRecord& player : content.players) {
        const size_t at = 0xA1 + player.slot * 36u;
        // All four bytes are written, so that nothing of the empty slot's 0xFFFFFFFF remains.
        PutAt(header, at + 4, player.id, 4);
        header[at + 8] = player.type;
        header[at + 9] = player.race;
        header[at + 10] = player.team;
        PutText(header, at + 11, player.name, 25);
    }
    return header;
}

Bytes WriteReplay(const ReplayContent& content, Chunks chunks, Layout* layout) {
    Layout unused;
    Layout& at = layout ? *layout : unused;
    Bytes (*compress)(const Bytes&) = NoCompression;
    if (chunks == Chunks::Compressed) compress = content.form == ReplayForm::Classic ? Implode6 : Deflate;
    Bytes out;
    auto append = [&out](const Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); };
    append(Section(content.form == ReplayForm::V121 ? Bytes{'s', 'e', 'R', 'S'} : Bytes{'r', 'e', 'R', 'S'},
                   NoCompression));
    size_t taggedOffset = out.size();
    // This lies at offset 16, after the ID section's checksum, count, chunk length and 4 letters.
    // The value is known only once everything before the tags is written.
    if (content.form == ReplayForm::V121) PutU32(out, 0);  // filled in below
    at.header = out.size();
    append(Section(HeaderBytes(content), compress));
    at.commandLength = out.size();
    append(Section(U32Bytes(static_cast<uint32_t>(content.commands.size())), NoCompression));
    at.commands = out.size();
    append(Section(content.commands, compress));
    at.mapLength = out.size();
    append(Section(U32Bytes(static_cast<uint32_t>(content.mapData.size())), NoCompression));
    at.map = out.size();
    append(Section(content.mapData, compress));
    at.names = at.tags = out.size();
    if (content.form == ReplayForm::Classic) return out;
    Bytes names(0x300, 0);
    for (const PlayerRecord& player : content.players) {
        // The buffer holds eight names of 96 bytes. The remainder keeps higher slots inside it:
        // slot 9 gives 864 % 768 = 96, the place of slot 1.
        PutText(names, player.slot * 96u % 0x300, player.name, 96);
    }
    append(Section(names, compress));
    at.tags = out.size();
    if (content.form == ReplayForm::V121) PutAt(out, taggedOffset, static_cast<uint32_t>(out.size()), 4);
    // Tagged sections do not go through Section: each is its ID, its length and its raw bytes,
    // with no checksum or chunks.
    for (const auto& [id, bytes] : content.tags) {
        out.insert(out.end(), id.begin(), id.end());
        PutU32(out, static_cast<uint32_t>(bytes.size()));
        append(bytes);
    }
    return out;
}

}  // namespace tempora::replay::testing
