/*
 * Feeds the replay reader files that are cut, damaged or untrue about their own sizes, and checks
 * that each is refused with an exact message naming the section, the chunk or frame, and the
 * offset. Most files start as a valid replay from WriteReplay, whose Layout tells where each part
 * begins, and are then cut or overwritten there; the ones that state absurd sizes are put together
 * by hand. Everything goes through ErrorOf, so one table can hold accepted and refused files side
 * by side. The later tests pin the bounds on bytes, commands and frames, mostly at the last
 * accepted value and the first refused one.
 */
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

// Gives "read" for a file that was accepted, so that success and failure fit the same column of a
// table.
std::string ErrorOf(const Bytes& file) {
    Replay replay;
    std::string error;
    if (ReadReplay(file.data(), file.size(), true, replay, error)) return "read";
    return error;
}

// The ending of messages that point into the file. The offset counts from the file's start, unlike
// the one in "frame 22, offset 14", which counts from the start of the unpacked commands.
std::string At(size_t offset) { return " (offset " + std::to_string(offset) + ")"; }

// Overwrites four bytes in place, lowest byte first: 1000 becomes E8 03 00 00. The file must
// already reach to at + 4; Append32 is the one that makes it longer.
void PutU32(Bytes& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Two commands that unpack to 17 bytes, a number one of the expected messages relies on. Each
// block has a head of 5 bytes, four for the frame and one for the length; the Train command adds 4
// bytes and the Tech command 3.
ReplayContent Game(ReplayForm form) {
    ReplayContent content;
    content.form = form;
    content.commands = CommandBytes().At(10).Train(0, 0x41).At(20).Tech(1, 5).bytes();
    return content;
}

// A 1.18 file cut where each part starts: the part named is missing.
TEST(MalformedReplayTest, AFileCutAtEverySectionBoundarySaysWhichSectionIsMissing) {
    Layout at;
    const Bytes file = testing::WriteReplay(Game(ReplayForm::V118), testing::Chunks::Compressed, &at);
    struct Case {
        size_t length;
        std::string error;
    };
    // A section starts with two 4-byte words, the second being the chunk count, so chunk 1 has its
    // length at +8 and its bytes from +12. A cut at +10 therefore splits the length, and one at
    // +14 leaves two bytes of the chunk. The expected length is taken from a single byte of the
    // file, which is enough only while the packed commands stay under 256 bytes.
    const Case cases[] = {
        {0, "section 1 (replay ID): the file ends before the section" + At(0)},
        {at.header, "section 2 (header): the file ends before the section" + At(at.header)},
        {at.commandLength, "section 3 (commands): the file ends before the section" + At(at.commandLength)},
        {at.commands, "section 3 (commands): the file ends before the section" + At(at.commands)},
        {at.mapLength, "section 4 (map data): the file ends before the section" + At(at.mapLength)},
        {at.map, "section 4 (map data): the file ends before the section" + At(at.map)},
        {at.names, "section 5 (player names): the file ends before the section" + At(at.names)},
        {at.tags, "read"},  // the tagged sections are optional before 1.21
        {file.size(), "read"},
        // Inside parts: a section's head, a chunk's length, a chunk's bytes, a tag's head.
        {at.header + 6, "section 2 (header): the file ends in its head" + At(at.header)},
        {at.commands + 10, "section 3 (commands), chunk 1: the file ends before the chunk" + At(at.commands + 8)},
        {at.commands + 14, "section 3 (commands), chunk 1: length " + std::to_string(file[at.commands + 8]) +
                               " past the end of the file" + At(at.commands + 8)},
        {at.tags + 3, "section 6 (tagged sections), \"SKI\": the file ends in the section's head" + At(at.tags)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(Bytes(file.begin(), file.begin() + static_cast<long>(c.length))), c.error)
            << "cut at " << c.length;
    }
}

// Each damage, in the part it is in, with its exact error.
TEST(MalformedReplayTest, DamagedFilesNameWhatAndWhere) {
    struct Case {
        const char* name;
        ReplayForm form;
        void (*damage)(Bytes& file, const Layout& at);
        std::string (*error)(const Bytes& file, const Layout& at);
    };
    // The lambdas capture nothing, as they must to become plain function pointers; the file and
    // its layout reach them as arguments. The header is damaged at +14, behind the two bytes of
    // the zlib head, so the stream still looks like zlib and fails in its data. A tag has its name
    // in the first four bytes and its size at +4.
    const Case cases[] = {
        {"not a replay", ReplayForm::V121, [](Bytes& file, const Layout&) { file[12] = 'X'; },
         [](const Bytes&, const Layout&) { return std::string("section 1 (replay ID): not a replay"); }},
        {"1.21 cut before its tagged sections' offset", ReplayForm::V121,
         [](Bytes& file, const Layout&) { file.resize(18); },
         [](const Bytes&, const Layout&) {
             // The ID ends at 16 and the offset field takes the next four bytes, of which a file
             // of 18 bytes holds two.
             return "section 1 (replay ID): the file ends before the tagged sections' offset" + At(16);
         }},
        {"1.21 cut: its tagged sections past the end", ReplayForm::V121,
         [](Bytes& file, const Layout& at) { file.resize(at.tags - 1); },
         [](const Bytes&, const Layout& at) {
             return "section 1 (replay ID): the tagged sections' offset " + std::to_string(at.tags) +
                    " is past the end of the file";
         }},
        {"chunk count 2^32-1", ReplayForm::V121,
         [](Bytes& file, const Layout& at) { PutU32(file, at.commands + 4, 0xFFFFFFFF); },
         [](const Bytes&, const Layout& at) {
             // One chunk stands for up to 8192 bytes, so 17 bytes need exactly one.
             return "section 3 (commands): 4294967295 chunks for 17 bytes, expected 1" + At(at.commands + 4);
         }},
        {"chunk length past the end", ReplayForm::V121,
         [](Bytes& file, const Layout& at) { PutU32(file, at.map + 8, 0x7FFFFFFF); },
         [](const Bytes&, const Layout& at) {
             return "section 4 (map data), chunk 1: length 2147483647 past the end of the file" + At(at.map + 8);
         }},
        {"command length of 4 GiB", ReplayForm::V121,
         [](Bytes& file, const Layout& at) { PutU32(file, at.commandLength + 12, 0xFFFFFFFF); },
         [](const Bytes&, const Layout&) {
             return std::string("section 3 (commands): 4294967295 bytes, more than the 16777216 a replay may have");
         }},
        {"damaged zlib data", ReplayForm::V121,
         [](Bytes& file, const Layout& at) { file[at.header + 14] ^= 0xFF; },
         [](const Bytes&, const Layout& at) {
             return "section 2 (header), chunk 1: zlib: the data is damaged" + At(at.header + 12);
         }},
        {"tag size past the end", ReplayForm::V121,
         [](Bytes& file, const Layout& at) { PutU32(file, at.tags + 4, 1000); },
         [](const Bytes&, const Layout& at) {
             return "section 6 (tagged sections), \"SKIN\": size 1000 past the end of the file" + At(at.tags + 4);
         }},
    };
    for (const Case& c : cases) {
        Layout at;
        Bytes file = testing::WriteReplay(Game(c.form), testing::Chunks::Compressed, &at);
        // The layout still describes the file as it was written, which is why the messages can be
        // built from it after the damage.
        c.damage(file, at);
        EXPECT_EQ(ErrorOf(file), c.error(file, at)) << c.name;
    }
}

// A section whose one chunk is `chunk` in place of what was written.
Bytes WithCommandChunk(ReplayForm form, size_t commandBytes, const Bytes& chunk, Layout& at) {
    // commandBytes is the size the file will state for its commands, whatever the new chunk really
    // makes. It must fit one chunk, so at most 8192. The parts behind the commands move when the
    // chunk's size differs, and the offset a 1.21 file keeps for its tagged sections is not
    // adjusted, so this suits the two older forms.
    ReplayContent content = Game(form);
    content.commands = Bytes(commandBytes, 0);
    Bytes file = testing::WriteReplay(content, testing::Chunks::Compressed, &at);
    // Keeps everything up to and including the chunk count, which is then set to 1. The new length
    // and chunk follow, and the old file is taken up again at the map's length.
    Bytes damaged(file.begin(), file.begin() + static_cast<long>(at.commands) + 8);
    PutU32(damaged, damaged.size() - 4, 1);
    damaged.resize(damaged.size() + 4);
    PutU32(damaged, damaged.size() - 4, static_cast<uint32_t>(chunk.size()));
    damaged.insert(damaged.end(), chunk.begin(), chunk.end());
    damaged.insert(damaged.end(), file.begin() + static_cast<long>(at.mapLength), file.end());
    return damaged;
}

TEST(MalformedReplayTest, StreamsThatMakeTooMuchOrNeverEndAreStopped) {
    const std::string where = "section 3 (commands), chunk 1: ";
    // Behind the two bytes of the stream's head, 38 zero bytes are 304 bits. At nine bits a
    // literal they make 33 bytes, so the data runs out before the 100 expected bytes are reached.
    Bytes endless(40, 0x00);  // literals of zero bits without the end code
    endless[1] = 4;
    struct Case {
        const char* name;
        ReplayForm form;
        Bytes chunk;
        std::string error;
    };
    const Case cases[] = {
        {"a zlib bomb: 16 MiB of zeros for 100 bytes", ReplayForm::V118, testing::Deflate(Bytes(16 << 20, 0)),
         where + "zlib: the data makes more bytes than expected"},
        {"an explode stream that never ends", ReplayForm::Classic, endless,
         where + "explode: the data ends before the end code"},
        {"an explode stream of more bytes", ReplayForm::Classic, testing::Implode(Bytes(200, 7)),
         where + "explode: the data makes more bytes than expected"},
        {"an explode stream of fewer bytes", ReplayForm::Classic, testing::Implode(Bytes(50, 7)),
         where + "explode: the data makes fewer bytes than expected"},
    };
    for (const Case& c : cases) {
        Layout at;
        // Each file states 100 bytes of commands, so 200 is too many and 50 too few. The messages
        // point at the chunk's first byte, 12 past the section's start.
        const Bytes file = WithCommandChunk(c.form, 100, c.chunk, at);
        EXPECT_EQ(ErrorOf(file), c.error + At(at.commands + 12)) << c.name;
    }
}

// A block is four bytes of frame, one of length, then commands of player, type and payload. The
// first case fails at offset 14: 9 bytes of the first block and the 5 of the second one's head. In
// the selection, a count of 3 needs six bytes and the block holds two. Where the head itself is
// cut, the frame is given as 0.
TEST(MalformedReplayTest, DamagedCommandsNameTheFrameAndOffset) {
    struct Case {
        const char* name;
        ReplayForm form;
        Bytes commands;
        std::string error;
    };
    const Case cases[] = {
        {"unknown command type", ReplayForm::V121, CommandBytes().At(10).Train(0, 1).At(22).Add(1, 0x66).bytes(),
         "section 3 (commands): frame 22, offset 14: unknown command type 0x66"},
        {"a 1.21 type in a 1.18 replay", ReplayForm::V118, CommandBytes().At(7).Add(1, 0x63, {0}).bytes(),
         "section 3 (commands): frame 7, offset 5: unknown command type 0x63"},
        {"a block past the end", ReplayForm::V121, Bytes{10, 0, 0, 0, 9, 0, 0x1F},
         "section 3 (commands): frame 10, offset 0: the block of 9 bytes goes past the end of the section"},
        {"a block's head cut", ReplayForm::V121, Bytes{10, 0, 0},
         "section 3 (commands): frame 0, offset 0: the section ends in a block's head"},
        {"a payload past its block", ReplayForm::V121, Bytes{10, 0, 0, 0, 3, 0, 0x1F, 0x41},
         "section 3 (commands): frame 10, offset 5: the Train command is cut by the end of its block"},
        {"a selection longer than its block", ReplayForm::V121, Bytes{3, 0, 0, 0, 5, 0, 0x09, 3, 1, 0},
         "section 3 (commands): frame 3, offset 5: the Select command is cut by the end of its block"},
        {"a blob longer than its block", ReplayForm::V118, Bytes{3, 0, 0, 0, 7, 0, 0x06, 200, 0, 0, 0, 1},
         "section 3 (commands): frame 3, offset 5: the Save Game command is cut by the end of its block"},
        {"a lone byte at the end of a block", ReplayForm::V121, Bytes{3, 0, 0, 0, 1, 0},
         "section 3 (commands): frame 3, offset 5: a command is cut by the end of its block"},
    };
    for (const Case& c : cases) {
        // Header and packing stay valid, so the refusal can only come from the commands.
        ReplayContent content = Game(c.form);
        content.commands = c.commands;
        EXPECT_EQ(ErrorOf(testing::WriteReplay(content)), c.error) << c.name;
    }
}

// A replay states its own sizes; the reader believes none past the bounds of
// a four-hour game of eight players, and none its bytes cannot justify.

void Append32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A section of one raw chunk.
Bytes RawSection(const Bytes& data) {
    // Two words, 0 and the chunk count 1, then the length and the data as they are. With a single
    // chunk the data must not exceed 8192 bytes.
    Bytes out;
    Append32(out, 0);
    Append32(out, 1);
    Append32(out, static_cast<uint32_t>(data.size()));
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
    Append32(file, 0);
    // Rounds up in 64 bits. For 0xFFFFFFFF a 32-bit sum would wrap to 8190 and give no chunks at
    // all; this way there are 524288, whose 4-byte lengths alone make the 2 MiB.
    const auto chunks = static_cast<uint32_t>((uint64_t{stated} + 0x1FFF) / 0x2000);
    Append32(file, chunks);
    // Where the first chunk's bytes begin, behind its length. The messages about that chunk name
    // this offset even if the chunk is empty.
    firstChunk = file.size() + 4;
    for (uint32_t i = 0; i < chunks; ++i) {
        Append32(file, static_cast<uint32_t>(chunk.size()));
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    // No map and no names follow, so these files test only refusals that come before those
    // sections are looked for.
    return file;
}

// The 2 MiB file of zero-length chunks that once made the reader ask for
// 4 GiB, and its smaller kin: refused by what they state, before anything is
// made for them.
TEST(MalformedReplayTest, SectionsLargerThanAReplayOrTheirChunksCanMakeAreRefused) {
    const std::string commands = "section 3 (commands)";
    size_t first = 0;
    const Bytes bomb = StatedCommands(0xFFFFFFFF, {}, first);
    EXPECT_EQ(ErrorOf(bomb), commands + ": 4294967295 bytes, more than the 16777216 a replay may have");
    // The smallest size that is refused for being too large.
    const uint32_t justPast = static_cast<uint32_t>(kMaxCommandSectionBytes) + 1;
    EXPECT_EQ(ErrorOf(StatedCommands(justPast, {}, first)),
              commands + ": 16777217 bytes, more than the 16777216 a replay may have");
    // 1 MiB is within the bound, so the chunks are looked at: the file states 128 of them, and the
    // first already fails.
    EXPECT_EQ(ErrorOf(StatedCommands(1 << 20, {}, first)),
              commands + ", chunk 1: an empty chunk for 8192 bytes" + At(first));
    // Implode makes at most 518 bytes from 22 bits: 40 bytes make at most 7,770.
    EXPECT_EQ(ErrorOf(StatedCommands(1 << 20, Bytes(40, 0), first)),
              commands + ", chunk 1: 40 bytes cannot make 8192" + At(first));

    // Zlib makes at most 1,032 bytes from one: 7 bytes cannot make 8 KiB.
    Layout at;
    // 7 times 1032 is 7224, less than the 8192 stated.
    const Bytes shortChunk = WithCommandChunk(ReplayForm::V118, 0x2000, {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x01}, at);
    EXPECT_EQ(ErrorOf(shortChunk), commands + ", chunk 1: 7 bytes cannot make 8192" + At(at.commands + 12));
}

// `count` Keep Alive commands in full blocks of 127, all at frame 1.
Bytes KeepAlives(size_t count) {
    Bytes out;
    while (count > 0) {
        // The block's length is one byte and each command takes two, so 127 commands, 254 bytes,
        // are the most that fit. Blocks may share a frame, so all of them can stay at frame 1.
        const size_t inBlock = count < 127 ? count : 127;
        Append32(out, 1);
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
TEST(MalformedReplayTest, AReplayOfMoreCommandsThanTheBoundIsRefused) {
    ReplayContent content;
    content.form = ReplayForm::V118;
    // Exactly the bound is still read. It unpacks to about 2 MB, far below the 16 MiB limit, so
    // the count is what the next file fails on.
    content.commands = KeepAlives(kMaxReplayCommands);
    EXPECT_EQ(ErrorOf(testing::WriteReplay(content)), "read");

    content.commands = KeepAlives(kMaxReplayCommands + 1);
    const size_t fullBlocks = kMaxReplayCommands / 127;
    // Where the first command too many starts. A million commands fill 7874 blocks of 259 bytes
    // and leave 2 over, so it stands behind 2039366 bytes of full blocks, a head of 5 and two
    // commands of 2 bytes: 2039375.
    const size_t offset = fullBlocks * (5 + 254) + 5 + 2 * (kMaxReplayCommands - fullBlocks * 127);
    EXPECT_EQ(ErrorOf(testing::WriteReplay(content)),
              "section 3 (commands): frame 1, offset " + std::to_string(offset) +
                  ": more than 1000000 commands, the most a replay may have");
}

// The model counts frames in an int and adds build times to them: a frame
// must be one the game could have reached.
TEST(MalformedReplayTest, FramesPastTheGameOrBackInTimeAreRefused) {
    struct Case {
        const char* name;
        uint32_t headerFrames;
        Bytes commands;
        std::string error;
    };
    // Four hours are 14400 s, at 42 ms a frame 342857. The game's last frame may still hold a
    // command, and two blocks may share a frame; only a later or an earlier one is refused.
    // 2147483648 is the first number a 32-bit int cannot hold. The offsets here are those of the
    // block, not of its command: each Train block has 9 bytes, so the bad blocks start at 9 and
    // 18.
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
        // The frame count goes into the header, which is checked first: the overlong game is
        // refused in section 2 although its only command comes at frame 10.
        content.frames = c.headerFrames;
        content.commands = c.commands;
        EXPECT_EQ(ErrorOf(testing::WriteReplay(content)), c.error) << c.name;
    }
}

}  // namespace
}  // namespace tempora::replay
