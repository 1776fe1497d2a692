#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "replay/Replay.h"

namespace tempora::replay {

// Reads a replay file held in memory. With `commands` false only the header
// is read and the command section is skipped by its chunk lengths.
//
// Safe for any bytes: nothing is allocated or read beyond what the file's
// bytes can make (8 KiB a chunk at most, and no more than its compression
// can expand to) and the bounds of replay/ReplayLimits.h allow. False with
// `error` saying what and where ("section 3, chunk 12: ...", "section 3
// (commands): frame 120, offset 5: ...") when the file is not a replay, is
// damaged or is past a bound.
bool ReadReplay(const uint8_t* data, size_t size, bool commands, Replay& replay, std::string& error);

}  // namespace tempora::replay
