#pragma once
// A generated replay the benchmarks share (the tests' replay writer).
#include <string>

#include "replay/ReplayWriter.h"  // tests/replay

namespace tempora::replay {

// 30 minutes at Fastest of a Protoss against a Zerg at some 300 commands a
// minute each: selections all the time, a Probe every few seconds, Pylons and
// Gateways now and then, larvae morphed.
inline std::string GeneratedReplay() {
    testing::ReplayContent content;
    content.frames = 30 * 1428;
    testing::CommandBytes commands;
    for (uint32_t frame = 0; frame < content.frames; frame += 3) {
        commands.At(frame).Select(frame % 2, {frame & 0xFFF, (frame + 1) & 0xFFF}, true);
        if (frame % 300 == 0) commands.Build(0, 0x1F, frame % 128, frame / 128 % 96, frame % 600 ? 0x9C : 0xA0);
        if (frame % 90 == 0) commands.Train(0, 0x40);
        if (frame % 90 == 3) commands.UnitMorph(1, frame % 900 == 3 ? 0x2A : 0x29);
    }
    content.commands = commands.bytes();
    const testing::Bytes bytes = testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace tempora::replay
