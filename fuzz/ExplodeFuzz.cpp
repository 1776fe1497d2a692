// The explode decoder on any bytes: it never writes past its buffer or reads
// past its input, ends (with its data or an error), and gives the same bytes
// into a buffer of exactly their size. Inputs whose first
// byte is odd are instead imploded by the tests' encoder and must explode to
// themselves.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Require.h"
#include "replay/ReplayWriter.h"
#include "replay/Explode.h"

using namespace tempora::replay;

namespace {

constexpr size_t kChunkSize = 0x2000;
constexpr size_t kLongestRoundTrip = 1024;  // the encoder's search is slow

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0 || size > kLongestRoundTrip) {
        // A buffer of exactly the chunk size, so that ASan sees any write past it.
        std::vector<uint8_t> out(kChunkSize);
        size_t written = 0;
        const char* error = Explode(data + 1, size - 1, out.data(), out.size(), written);
        if (error) {
            Require(written == 0);
            return 0;
        }
        Require(written <= out.size());
        // The same stream into a buffer of exactly its size: the same bytes.
        std::vector<uint8_t> exact(written);
        size_t again = 0;
        Require(Explode(data + 1, size - 1, exact.data(), exact.size(), again) == nullptr);
        Require(again == written && std::equal(exact.begin(), exact.end(), out.begin()));
        return 0;
    }
    const std::vector<uint8_t> plain(data + 1, data + size);
    const int dictionaryBits = 4 + data[0] / 2 % 3;
    const std::vector<uint8_t> stream = testing::Implode(plain, dictionaryBits, data[0] & 0x80);
    std::vector<uint8_t> out(plain.size());
    size_t written = 0;
    Require(Explode(stream.data(), stream.size(), out.data(), out.size(), written) == nullptr);
    Require(written == plain.size() && out == plain);
    return 0;
}
