#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/Inflate.h"

namespace tempora::replay {

// How the compressed chunks of a file are compressed.
enum class ChunkCompression { Implode, Zlib };

// Walks the sections of a replay file: each is a u32 checksum (not checked),
// a u32 chunk count, then per chunk a u32 length and its bytes. A chunk holds
// at most 8 KiB of the section's data, and is stored raw exactly when its
// length is the size it stands for. A compressed chunk that is empty or
// too short to make its part is refused before the section is made.
class SectionReader {
public:
    static constexpr size_t kChunkSize = 0x2000;

    SectionReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    void SetCompression(ChunkCompression compression) { compression_ = compression; }

    // Reads the next section, `expected` bytes of data, into `out`. False
    // with `error` ("section 3 (commands), chunk 12: ...") when it is damaged.
    bool Read(int number, const char* name, size_t expected, std::vector<uint8_t>& out, std::string& error);
    // Steps over the next section by its chunk lengths, decompressing nothing.
    bool Skip(int number, const char* name, size_t expected, std::string& error);

    // True when the first chunk of the next section is a compressed zlib
    // stream (looked at without moving on).
    bool NextChunkIsZlib(size_t expected) const;

    size_t Offset() const { return offset_; }
    void MoveTo(size_t offset) { offset_ = offset; }
    size_t Size() const { return size_; }

private:
    bool Walk(int number, const char* name, size_t expected, uint8_t* out, std::string& error);
    // nullptr when the chunk made exactly `expected` bytes, else what is wrong.
    const char* Decompress(const uint8_t* chunk, size_t length, uint8_t* out, size_t expected);

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    ChunkCompression compression_ = ChunkCompression::Zlib;
    Inflater inflater_;
};

}  // namespace tempora::replay
