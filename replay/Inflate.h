#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tempora::replay {

// Decompresses zlib streams into buffers of a known size, reusing one zlib
// state from stream to stream.
class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Writes the stream's data to `out`: nullptr when it ended having made
    // exactly `expected` bytes, else what is wrong.
    const char* Inflate(const uint8_t* data, size_t size, uint8_t* out, size_t expected);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tempora::replay
