// A replay states its own sizes; the reader believes none past the bounds of
// a four-hour game of eight players, and none its bytes cannot justify.
#include <gtest/gtest.h>

#include <string>

#include "ReplayWriter.h"
#include "replay/ReplayLimits.h"
#include "replay/ReplayReader.h"

namespace tempora::replay {
namespace {

using testing::Bytes;
using testing::CommandBytes;
using testing::Layout;
using testing::ReplayContent;

std::string ErrorOf(const Bytes& file) {
    Replay replay;
    std::string error;
    if (ReadReplay(file.data(), file.size(), true, replay, error)) return "read";
    return error;
}

std::string At(size_t offset) { return " (offset " + std::to_string(offset) + ")"; }

void PutU32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A section of one raw chunk.
Bytes RawSection(const Bytes& data) {
    Bytes out;
    PutU32(out, 0);
    PutU32(out, 1);
    PutU32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// A classic file whose command section states `stated` bytes and holds a
// chunk of `chunk` for each 8 KiB of it, then nothing.
Bytes StatedCommands(uint32_t stated, const Bytes& chunk, size_t& firstChunk) {
    ReplayContent content;
    content.form = ReplayForm::Classic;
    Bytes file = RawSection({'r', 'e', 'R', 'S'});
    const Bytes header = RawSection(testing::HeaderBytes(content));
    file.insert(file.end(), header.begin(), header.end());
    const Bytes length = RawSection({static_cast<uint8_t>(stated), static_cast<uint8_t>(stated >> 8),
                                     static_cast<uint8_t>(stated >> 16), static_cast<uint8_t>(stated >> 24)});
    file.insert(file.end(), length.begin(), length.end());
    PutU32(file, 0);
    const auto chunks = static_cast<uint32_t>((uint64_t{stated} + 0x1FFF) / 0x2000);
    PutU32(file, chunks);
    firstChunk = file.size() + 4;
    for (uint32_t i = 0; i < chunks; ++i) {
        PutU32(file, static_cast<uint32_t>(chunk.size()));
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// The 2 MiB file of zero-length chunks that once made the reader ask for
// 4 GiB, and its smaller kin: refused by what they state, before anything is
// made for them.
TEST(ReplayBoundsTest, SectionsLargerThanAReplayOrTheirChunksCanMakeAreRefused) {
    const std::string commands = "section 3 (commands)";
    size_t first = 0;
    const Bytes bomb = StatedCommands(0xFFFFFFFF, {}, first);
    EXPECT_EQ(ErrorOf(bomb), commands + ": 4294967295 bytes, more than the 16777216 a replay may have");
    const uint32_t justPast = static_cast<uint32_t>(kMaxCommandSectionBytes) + 1;
    EXPECT_EQ(ErrorOf(StatedCommands(justPast, {}, first)),
              commands + ": 16777217 bytes, more than the 16777216 a replay may have");
    EXPECT_EQ(ErrorOf(StatedCommands(1 << 20, {}, first)),
              commands + ", chunk 1: an empty chunk for 8192 bytes" + At(first));
    // Implode makes at most 518 bytes from 22 bits: 40 bytes make at most 7,770.
    EXPECT_EQ(ErrorOf(StatedCommands(1 << 20, Bytes(40, 0), first)),
              commands + ", chunk 1: 40 bytes cannot make 8192" + At(first));

    // Zlib makes at most 1,032 bytes from one: 7 bytes cannot make 8 KiB.
    ReplayContent content;
    content.form = ReplayForm::V118;
    content.commands = Bytes(0x2000, 0);
    Layout at;
    Bytes file = testing::WriteReplay(content, testing::Chunks::Compressed, &at);
    const Bytes shortChunk = {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x01};
    Bytes damaged(file.begin(), file.begin() + static_cast<long>(at.commands) + 8);
    PutU32(damaged, static_cast<uint32_t>(shortChunk.size()));
    damaged.insert(damaged.end(), shortChunk.begin(), shortChunk.end());
    damaged.insert(damaged.end(), file.begin() + static_cast<long>(at.mapLength), file.end());
    EXPECT_EQ(ErrorOf(damaged), commands + ", chunk 1: 7 bytes cannot make 8192" + At(at.commands + 12));
}

// `count` Keep Alive commands in full blocks of 127, all at frame 1.
Bytes KeepAlives(size_t count) {
    Bytes out;
    while (count > 0) {
        const size_t inBlock = count < 127 ? count : 127;
        PutU32(out, 1);
        out.push_back(static_cast<uint8_t>(2 * inBlock));
        for (size_t i = 0; i < inBlock; ++i) {
            out.push_back(0);
            out.push_back(0x05);
        }
        count -= inBlock;
    }
    return out;
}

// A valid file of the 1.18 form can hold millions of two-byte commands in
// little room: the count is bounded as the bytes are.
TEST(ReplayBoundsTest, AReplayOfMoreCommandsThanTheBoundIsRefused) {
    ReplayContent content;
    content.form = ReplayForm::V118;
    content.commands = KeepAlives(kMaxReplayCommands);
    EXPECT_EQ(ErrorOf(testing::WriteReplay(content)), "read");

    content.commands = KeepAlives(kMaxReplayCommands + 1);
    const size_t fullBlocks = kMaxReplayCommands / 127;
    const size_t offset = fullBlocks * (5 + 254) + 5 + 2 * (kMaxReplayCommands - fullBlocks * 127);
    EXPECT_EQ(ErrorOf(testing::WriteReplay(content)),
              "section 3 (commands): frame 1, offset " + std::to_string(offset) +
                  ": more than 1000000 commands, the most a replay may have");
}

// The model counts frames in an int and adds build times to them: a frame
// must be one the game could have reached.
TEST(ReplayBoundsTest, FramesPastTheGameOrBackInTimeAreRefused) {
    struct Case {
        const char* name;
        uint32_t headerFrames;
        Bytes commands;
        std::string error;
    };
    const Case cases[] = {
        {"the last frame of a four-hour game", kMaxReplayFrames,
         CommandBytes().At(kMaxReplayFrames).Train(0, 0x41).bytes(), "read"},
        {"a game longer than four hours", kMaxReplayFrames + 1, CommandBytes().At(10).Train(0, 0x41).bytes(),
         "section 2 (header): 342858 frames, more than the 342857 of a four-hour game"},
        {"a command at the game's last frame", 1428, CommandBytes().At(1428).Train(0, 0x41).bytes(), "read"},
        {"a command past the game's last frame", 1428,
         CommandBytes().At(100).Train(0, 0x41).At(2147483648u).Add(0, 0x05).bytes(),
         "section 3 (commands): frame 2147483648, offset 9: past the game's last frame (1428)"},
        {"a block before the one before it", 1428,
         CommandBytes().At(100).Train(0, 0x41).At(100).Train(0, 0x41).At(99).Add(0, 0x05).bytes(),
         "section 3 (commands): frame 99, offset 18: before the frame of the block before it (100)"},
    };
    for (const Case& c : cases) {
        ReplayContent content;
        content.frames = c.headerFrames;
        content.commands = c.commands;
        EXPECT_EQ(ErrorOf(testing::WriteReplay(content)), c.error) << c.name;
    }
}

}  // namespace
}  // namespace tempora::replay
