/*
 * Decompresses each stream with a single inflate call on one z_stream, which the constructor sets
 * up and the destructor frees. If the setup failed, ready stays false: Inflate returns an error
 * and inflateEnd is not called.
 */
#include "replay/Inflate.h"

#include <zlib.h>

namespace tempora::replay {

struct Inflater::State {
    z_stream stream{};
    bool ready = false;
};

Inflater::Inflater() : state_(std::make_unique<State>()) {
    state_->ready = inflateInit(&state_->stream) == Z_OK;
}

Inflater::~Inflater() {
    if (state_->ready) inflateEnd(&state_->stream);
}

const char* Inflater::Inflate(const uint8_t* data, size_t size, uint8_t* out, size_t expected) {
    if (!state_->ready) return "zlib: cannot start";
    z_stream& stream = state_->stream;
    // Clears what an earlier stream left behind, even one that failed halfway.
    inflateReset(&stream);
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(expected);
    // The whole input and the whole output buffer are at hand, so Z_FINISH must reach the end in
    // this one call.
    int status = inflate(&stream, Z_FINISH);
    if (status == Z_STREAM_END) {
        if (stream.total_out != expected) return "zlib: the data makes fewer bytes than expected";
        return nullptr;
    }
    if (status == Z_BUF_ERROR && stream.avail_out == 0) return "zlib: the data makes more bytes than expected";
    if (status == Z_BUF_ERROR) return "zlib: the data ends before the end of the stream";
    return "zlib: the data is damaged";
}

}  // namespace tempora::replay
