#include "StoredChunks.h"

#include <algorithm>

namespace tempora::replay::testing {
namespace {

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

}  // namespace

std::vector<StoredChunk> StoredChunks(const std::string& file) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(file.data());
    std::vector<StoredChunk> chunks;
    size_t at = 0;
    // ID, header, command length, commands, map length, map data; the two
    // lengths are raw chunks of 4 bytes.
    size_t sizes[6] = {4, 0x279, 4, 0, 4, 0};
    for (int section = 0; section < 6; ++section) {
        const uint32_t count = U32(bytes + at + 4);
        at += 8;
        size_t left = sizes[section];
        for (uint32_t chunk = 0; chunk < count; ++chunk) {
            const uint32_t length = U32(bytes + at);
            const size_t part = std::min<size_t>(left, 0x2000);
            chunks.push_back({section + 1, bytes + at + 4, length, part});
            if (section == 2 || section == 4) sizes[section + 1] = U32(bytes + at + 4);
            at += 4 + length;
            left -= part;
        }
        // 1.21 keeps the tagged sections' offset right after the ID.
        if (section == 0 && file.compare(12, 4, "seRS") == 0) at += 4;
    }
    return chunks;
}

}  // namespace tempora::replay::testing
