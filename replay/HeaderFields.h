#pragma once
#include <cstdint>

#include "replay/Replay.h"

namespace tempora::replay {

constexpr size_t kHeaderSize = 0x279;

// The fields of the header section's 0x279 bytes (all but the form).
void ParseHeader(const uint8_t* bytes, ReplayHeader& header);

}  // namespace tempora::replay
