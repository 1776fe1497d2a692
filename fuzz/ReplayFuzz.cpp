// Replay files come from strangers: any bytes must read without a crash, a
// hang or an allocation the file does not justify, and a file that does not
// read says what and where. A header-only read agrees with the whole read.
#include <cstdint>

#include "Require.h"
#include "replay/ReplayReader.h"

using namespace tempora::replay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Replay whole;
    std::string error;
    const bool read = ReadReplay(data, size, true, whole, error);
    Require(read == error.empty());
    if (!read) {
        Require(error.rfind("section ", 0) == 0);
        return 0;
    }
    Require(whole.header.players.size() <= 12);
    // Each command takes at least its player and type bytes.
    Require(whole.commands.size() <= size / 2);
    Replay headerOnly;
    std::string headerError;
    Require(ReadReplay(data, size, false, headerOnly, headerError));
    Require(headerOnly.commands.empty());
    Require(headerOnly.header.frames == whole.header.frames && headerOnly.header.mapName == whole.header.mapName &&
            headerOnly.header.players.size() == whole.header.players.size());
    return 0;
}
