// Our explode decoder against an independent one (libdynamite) on every
// compressed chunk of the real classic replays. (That decoder has no coded
// literals, which the real files do not use either.)
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libdynamite.h>
}

#include "base/FileSystem.h"
#include "replay/Explode.h"

namespace tempora::replay {
namespace {

using Bytes = std::vector<uint8_t>;

struct Stream {
    const uint8_t* data;
    size_t size;
    size_t at;
    Bytes out;
};

size_t ReadStream(void* buffer, size_t size, void* cookie) {
    Stream& stream = *static_cast<Stream*>(cookie);
    const size_t count = std::min(size, stream.size - stream.at);
    std::memcpy(buffer, stream.data + stream.at, count);
    stream.at += count;
    return count;
}

size_t WriteStream(void* buffer, size_t size, void* cookie) {
    Stream& stream = *static_cast<Stream*>(cookie);
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    stream.out.insert(stream.out.end(), bytes, bytes + size);
    return size;
}

// Both decoders on one stream: the same bytes, and exactly `expected` of them.
void ExpectSameBytes(const uint8_t* data, size_t size, size_t expected, const std::string& where) {
    Stream stream{data, size, 0, {}};
    ASSERT_EQ(dynamite_explode(ReadStream, WriteStream, &stream), DYNAMITE_SUCCESS) << where;
    Bytes ours(expected);
    size_t written = 0;
    const char* error = Explode(data, size, ours.data(), expected, written);
    ASSERT_EQ(error, nullptr) << where << ": " << error;
    ours.resize(written);
    EXPECT_EQ(ours.size(), expected) << where;
    EXPECT_TRUE(ours == stream.out) << where;
}

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

TEST(ExplodeCrossCheckTest, EveryChunkOfTheClassicReplaysExplodesAsTheIndependentDecoderDoes) {
    const std::string folder = std::string(TEMPORA_SOURCE_DIR) + "/../shared/replays/";
    if (!PathExists(folder)) GTEST_SKIP() << "no real replays: " << folder << " is absent";
    for (const char* name : {"classic-tvz-2008.rep", "classic-pvt-cp949-2010.rep"}) {
        std::string content;
        ASSERT_TRUE(ReadWholeFile(folder + name, content));
        const uint8_t* file = reinterpret_cast<const uint8_t*>(content.data());
        size_t at = 0;
        int compressed = 0;
        // The sections of the classic form: ID, header, command length,
        // commands, map length, map data; the lengths are raw chunks.
        size_t sizes[6] = {4, 0x279, 4, 0, 4, 0};
        for (int section = 0; section < 6; ++section) {
            const uint32_t chunks = U32(file + at + 4);
            at += 8;
            size_t left = sizes[section];
            for (uint32_t chunk = 0; chunk < chunks; ++chunk) {
                const uint32_t length = U32(file + at);
                const size_t part = std::min<size_t>(left, 0x2000);
                if (length != part) {
                    ExpectSameBytes(file + at + 4, length, part,
                                    std::string(name) + " section " + std::to_string(section + 1) + " chunk " +
                                        std::to_string(chunk + 1));
                    ++compressed;
                } else if (section == 2 || section == 4) {
                    sizes[section + 1] = U32(file + at + 4);
                }
                at += 4 + length;
                left -= part;
            }
        }
        EXPECT_EQ(at, content.size()) << name;
        EXPECT_GT(compressed, 20) << name;
    }
}

}  // namespace
}  // namespace tempora::replay
