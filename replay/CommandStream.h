#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/Command.h"

namespace tempora::replay {

// Reads the command section: blocks of u32 frame, u8 block length, then the
// block's commands (u8 player ID, u8 type, the type's payload). `newForm`
// is the 1.21 form, which knows the types 0x60-0x65. False with `error`
// naming the frame and the offset in the section when a block or command is
// cut or a type is unknown, when a block's frame is lower than the block's
// before it or past `lastFrame` (the header's frame count), or past
// kMaxReplayCommands commands.
bool ReadCommands(const uint8_t* data, size_t size, bool newForm, uint32_t lastFrame, std::vector<Command>& commands,
                  std::string& error);

}  // namespace tempora::replay
