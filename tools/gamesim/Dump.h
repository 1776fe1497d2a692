#pragma once
// The dump file: what the simulated game's memory holds and what was written
// into it from outside, as plain text for tests (format in README.md).
#include <cstdint>
#include <string>

#include "tools/gamesim/GameImage.h"
#include "tools/gamesim/MemoryWatch.h"

namespace tempora::gamesim {

std::string FormatDump(const GameImage& image, const MemoryWatch& watch, std::uint32_t tick, double speed);

// Game time of a frame count as "mm:ss" (minutes not wrapped at 60).
std::string FormatGameTime(std::uint32_t frame);

// Bytes below 0x20, from 0x7F and the backslash as \xNN, so that every text
// stays on one line.
std::string EscapeText(const std::string& text);

}  // namespace tempora::gamesim
