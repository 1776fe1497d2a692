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
// size and the 8 KiB-a-chunk rule allow. False with `error` saying what and
// where ("section 3, chunk 12: ...", "command at frame 120, offset 5: ...")
// when the file is not a replay or is damaged.
bool ReadReplay(const uint8_t* data, size_t size, bool commands, Replay& replay, std::string& error);

}  // namespace tempora::replay
