#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tempora::replay::testing {

// One chunk as a file stores it, and the size it stands for.
struct StoredChunk {
    int section;  // 1 replay ID, 2 header, 3 and 4 command length and commands, 5 and 6 map
    const uint8_t* data;
    size_t length;
    size_t expected;
    bool Compressed() const { return length != expected; }
};

// The chunks of the first six sections of a well-formed replay (any form),
// walked independently of the reader for the tests and benchmarks that
// decompress them another way.
std::vector<StoredChunk> StoredChunks(const std::string& file);

}  // namespace tempora::replay::testing
