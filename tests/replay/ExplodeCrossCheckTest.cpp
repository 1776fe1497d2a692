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

#include "StoredChunks.h"
#include "base/FileSystem.h"
#include "fakes/SharedReplays.h"
#include "replay/Explode.h"

namespace tempora::replay {
namespace {

using Bytes = std::vector<uint8_t>;

// The state both callbacks share through the cookie pointer. The input is only borrowed and must
// outlive the decoding; at is how far it has been read.
struct Stream {
    const uint8_t* data;
    size_t size;
    size_t at;
    Bytes out;
};

size_t ReadStream(void* buffer, size_t size, void* cookie) {
    Stream& stream = *static_cast<Stream*>(cookie);
    // Never goes past the input, so at stays within size and the subtraction cannot wrap. At the
    // end the count is 0, which tells the decoder that no data is left.
    const size_t count = std::min(size, stream.size - stream.at);
    std::memcpy(buffer, stream.data + stream.at, count);
    stream.at += count;
    return count;
}

size_t WriteStream(void* buffer, size_t size, void* cookie) {
    Stream& stream = *static_cast<Stream*>(cookie);
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    stream.out.insert(stream.out.end(), bytes, bytes + size);
    // Reports the whole block as taken, since the vector grows as needed.
    return size;
}

// Both decoders on one stream: the same bytes, and exactly `expected` of them.
void ExpectSameBytes(const uint8_t* data, size_t size, size_t expected, const std::string& where) {
    Stream stream{data, size, 0, {}};
    // A failed ASSERT leaves only this helper, so the caller still goes on to the next chunk.
    ASSERT_EQ(dynamite_explode(ReadStream, WriteStream, &stream), DYNAMITE_SUCCESS) << where;
    // The buffer holds exactly the expected size, which is also the limit given to Explode. Fewer
    // bytes show up once it is cut to what was written.
    Bytes ours(expected);
    size_t written = 0;
    const char* error = Explode(data, size, ours.data(), expected, written);
    ASSERT_EQ(error, nullptr) << where << ": " << error;
    ours.resize(written);
    EXPECT_EQ(ours.size(), expected) << where;
    EXPECT_TRUE(ours == stream.out) << where;
}

TEST(ExplodeCrossCheckTest, EveryChunkOfTheClassicReplaysExplodesAsTheIndependentDecoderDoes) {
    const std::string folder = SharedReplays();
    if (!PathExists(folder)) GTEST_SKIP() << "no real replays: " << folder << " is absent";
    for (const char* name : {"classic-tvz-2008.rep", "classic-pvt-cp949-2010.rep"}) {
        std::string content;
        ASSERT_TRUE(ReadWholeFile(folder + name, content));
        int compressed = 0, number = 0;
        for (const testing::StoredChunk& chunk : testing::StoredChunks(content)) {
            // Counts uncompressed chunks too, so the number in a message is the position among all
            // chunks of the file.
            ++number;
            if (!chunk.Compressed()) continue;
            ExpectSameBytes(chunk.data, chunk.length, chunk.expected,
                            std::string(name) + " section " + std::to_string(chunk.section) + ", chunk " +
                                std::to_string(number));
            ++compressed;
        }
        // Without this the test would pass even if no chunk had been compared.
        EXPECT_GT(compressed, 20) << name;
    }
}

}  // namespace
}  // namespace tempora::replay
