#include "replay/Sections.h"

#include <cstring>

#include "replay/Explode.h"
#include "replay/LittleEndian.h"

namespace tempora::replay {
namespace {

std::string Where(int number, const char* name) {
    return "section " + std::to_string(number) + " (" + name + ")";
}

std::string At(size_t offset) { return " (offset " + std::to_string(offset) + ")"; }

// The most a compressed chunk of `length` bytes can make. Deflate makes at
// most 258 bytes from two bits, 1,032 from a byte. Implode's longest match,
// 518 bytes, takes at least 22 bits: its flag, a 7-bit length code with 8
// extra bits, a 2-bit distance code and at least 4 low bits.
size_t MostMadeFrom(ChunkCompression compression, size_t length) {
    if (compression == ChunkCompression::Zlib) return length * 1032;
    return (length * 8 / 22 + 1) * 518;
}

bool IsZlibStream(const uint8_t* p, size_t length) {
    return length >= 2 && (p[0] & 0x0F) == 8 && (p[0] >> 4) <= 7 && ((p[0] << 8) | p[1]) % 31 == 0;
}

}  // namespace

bool SectionReader::NextChunkIsZlib(size_t expected) const {
    size_t at = offset_ + 12;  // checksum, chunk count, first chunk's length
    if (size_ < at || size_ - at < 2) return false;
    size_t length = U32At(data_ + at - 4);
    return length != (expected < kChunkSize ? expected : kChunkSize) && length <= size_ - at &&
           IsZlibStream(data_ + at, length);
}

bool SectionReader::Read(int number, const char* name, size_t expected, std::vector<uint8_t>& out,
                         std::string& error) {
    out.clear();
    // The chunk count is checked against the file before anything is made.
    size_t head = offset_;
    if (!Walk(number, name, expected, nullptr, error)) return false;
    offset_ = head;
    out.resize(expected);
    return Walk(number, name, expected, out.data(), error);
}

bool SectionReader::Skip(int number, const char* name, size_t expected, std::string& error) {
    return Walk(number, name, expected, nullptr, error);
}

// Steps over the chunks, checking their count and lengths against the file;
// with `out`, also decompresses each into its place.
bool SectionReader::Walk(int number, const char* name, size_t expected, uint8_t* out, std::string& error) {
    const std::string where = Where(number, name);
    if (size_ - offset_ < 8) {
        error = where + (offset_ == size_ ? ": the file ends before the section" : ": the file ends in its head") +
                At(offset_);
        return false;
    }
    const uint32_t count = U32At(data_ + offset_ + 4);
    const size_t needed = expected / kChunkSize + (expected % kChunkSize != 0);
    if (count != needed) {
        error = where + ": " + std::to_string(count) + " chunks for " + std::to_string(expected) + " bytes, expected " +
                std::to_string(needed) + At(offset_ + 4);
        return false;
    }
    offset_ += 8;
    size_t done = 0;
    for (uint32_t chunk = 1; chunk <= count; ++chunk) {
        auto chunkWhere = [&where, chunk] { return where + ", chunk " + std::to_string(chunk); };
        if (size_ - offset_ < 4) {
            error = chunkWhere() + ": the file ends before the chunk" + At(offset_);
            return false;
        }
        const size_t length = U32At(data_ + offset_);
        if (length > size_ - offset_ - 4) {
            error = chunkWhere() + ": length " + std::to_string(length) + " past the end of the file" + At(offset_);
            return false;
        }
        offset_ += 4;
        const size_t part = expected - done < kChunkSize ? expected - done : kChunkSize;
        // Checked before the section is made, so that a chunk stands for no
        // more than its bytes can make.
        if (length == 0) {
            error = chunkWhere() + ": an empty chunk for " + std::to_string(part) + " bytes" + At(offset_);
            return false;
        }
        if (length != part && part > MostMadeFrom(compression_, length)) {
            error = chunkWhere() + ": " + std::to_string(length) + " bytes cannot make " + std::to_string(part) +
                    At(offset_);
            return false;
        }
        if (out && length == part) {
            std::memcpy(out + done, data_ + offset_, part);
        } else if (out) {
            if (const char* problem = Decompress(data_ + offset_, length, out + done, part)) {
                error = chunkWhere() + ": " + problem + At(offset_);
                return false;
            }
        }
        offset_ += length;
        done += part;
    }
    return true;
}

const char* SectionReader::Decompress(const uint8_t* chunk, size_t length, uint8_t* out, size_t expected) {
    if (compression_ == ChunkCompression::Zlib) return inflater_.Inflate(chunk, length, out, expected);
    size_t written = 0;
    const char* problem = Explode(chunk, length, out, expected, written);
    if (!problem && written != expected) problem = "explode: the data makes fewer bytes than expected";
    return problem;
}

}  // namespace tempora::replay
