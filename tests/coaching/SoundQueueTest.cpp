/*
 * Checks how long a sound lasts, read from its RIFF header, and the queue that uses such lengths
 * to keep sounds from overlapping. The helpers build headers byte by byte, so each case can break
 * one part. The queue has no clock of its own: the caller passes the time in milliseconds, which
 * lets the tests choose every moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "coaching/SoundQueue.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// RIFF stores numbers low byte first: 110250, hex 1AEAA, becomes AA AE 01 00.
std::string Le32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

// The size counts the body alone. RIFF pads an odd body with one byte outside that size, which the
// caller has to add, as the seven-byte LIST case does.
std::string Chunk(const std::string& id, const std::string& body) { return id + Le32(static_cast<std::uint32_t>(body.size())) + body; }

// The "fmt " body of PCM sound: 1 channel at `rate` samples of `bits` bits.
std::string Format(std::uint32_t rate, int bits) {
    const std::uint32_t bytesPerSecond = rate * static_cast<std::uint32_t>(bits / 8);
    // The length 4 is needed because the literal holds zero bytes; without it the string would end
    // after the first byte.
    return std::string("\x01\x00\x01\x00", 4) + Le32(rate) + Le32(bytesPerSecond) +
           static_cast<char>(bits / 8) + '\0' + static_cast<char>(bits) + '\0';
}

std::string Wave(const std::string& chunks) { return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

TEST(SoundQueue, ReadsTheLengthOfAWaveFromItsHeader) {
    const std::string fmt = Chunk("fmt ", Format(22050, 16));
    // 2.5 s of 22.05 kHz 16-bit mono: the data chunk's size counts, not the bytes at hand.
    const std::string data = "data" + Le32(110250);
    // The length is the data size over the bytes per second: 110250 / 44100 gives 2500 ms. A rate
    // of 0 would divide by zero, and a chunk size near 2^32 could wrap a 32-bit offset back into
    // the header, so both are refused.
    struct Case {
        const char* what;
        std::string header;
        bool read;
        int milliseconds;
    } cases[] = {
        {"plain", Wave(fmt + data), true, 2500},
        {"a list chunk before the data", Wave(fmt + Chunk("LIST", "INFOxyz") + '\0' + data), true, 2500},
        {"8 kHz 8-bit", Wave(Chunk("fmt ", Format(8000, 8)) + "data" + Le32(4000)), true, 500},
        {"no data chunk", Wave(fmt), false, 0},
        {"data before fmt", Wave(data + fmt), false, 0},
        {"no bytes per second", Wave(Chunk("fmt ", Format(0, 16)) + data), false, 0},
        {"a fmt chunk cut short", Wave("fmt " + Le32(16) + "abc"), false, 0},
        {"no WAVE", "RIFF" + Le32(40) + "AVI " + fmt + data, false, 0},
        {"empty", "", false, 0},
        {"a chunk size past the end", Wave(fmt + "LIST" + Le32(0xFFFFFFF0u) + data), false, 0},
    };
    for (const Case& c : cases) {
        int milliseconds = -1;
        EXPECT_EQ(WaveLengthMilliseconds(c.header, milliseconds), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(milliseconds, c.milliseconds) << c.what;
        }
    }

    TempProgramFolder folder;
    const std::string path = folder.Write("sounds/long.wav", Wave(fmt + data) + std::string(64, '\0'));
    EXPECT_EQ(SoundFileMilliseconds(path, 1000), 2500);
    EXPECT_EQ(SoundFileMilliseconds(folder.Native("sounds/none.wav"), 1000), 1000) << "a missing file";
    EXPECT_EQ(SoundFileMilliseconds(folder.Write("sounds/text.wav", "not a sound"), 700), 700);
}

// Two goals due in one tick: the second sound waits for the first one's
// length instead of the caller waiting for it.
TEST(SoundQueue, EachSoundStartsOnceTheOneBeforeHasHadItsLength) {
    // WaitMilliseconds gives -1 with nothing queued and 0 when a sound may start now. a.wav starts
    // at 100 and lasts 2500, so b.wav has to wait until 2600.
    SoundQueue queue;
    EXPECT_EQ(queue.WaitMilliseconds(0), -1);
    EXPECT_EQ(queue.Next(0), "");
    queue.Add("a.wav", 2500);
    queue.Add("b.wav", 1000);
    queue.Add("c.wav", 0);
    EXPECT_EQ(queue.WaitMilliseconds(100), 0);
    EXPECT_EQ(queue.Next(100), "a.wav");
    EXPECT_EQ(queue.WaitMilliseconds(100), 2500);
    EXPECT_EQ(queue.Next(2599), "") << "a.wav still plays";
    EXPECT_EQ(queue.WaitMilliseconds(2599), 1);
    EXPECT_EQ(queue.Next(2600), "b.wav");
    EXPECT_EQ(queue.Next(5000), "c.wav") << "late is fine";
    EXPECT_EQ(queue.WaitMilliseconds(5000), -1);

    // Added while nothing waits but the last one still plays.
    queue.Add("d.wav", 500);
    EXPECT_EQ(queue.Next(5000), "d.wav") << "c.wav had no length";
    queue.Add("e.wav", 500);
    EXPECT_EQ(queue.WaitMilliseconds(5200), 300);
    // Cleared: the waiting sound is dropped, the one playing keeps its length.
    queue.Clear();
    // Asking the empty queue at 6000 must not disturb the remembered end at 5500, which the next
    // calls test from before it.
    EXPECT_EQ(queue.Next(6000), "");
    queue.Add("f.wav", 500);
    EXPECT_EQ(queue.Next(5400), "") << "d.wav plays until 5500";
    EXPECT_EQ(queue.Next(5500), "f.wav");
}

TEST(SoundQueue, CountsAcrossTheClocksWrap) {
    SoundQueue queue;
    // This is 256 ms before the 32-bit clock wraps, so a.wav ends at 744. Compared as plain
    // numbers, 744 would look long past; the unsigned difference still gives the 800 ms left.
    const std::uint32_t nearEnd = 0xFFFFFF00u;
    queue.Add("a.wav", 1000);
    queue.Add("b.wav", 1000);
    EXPECT_EQ(queue.Next(nearEnd), "a.wav");
    EXPECT_EQ(queue.WaitMilliseconds(nearEnd + 200), 800);  // wrapped past zero
    EXPECT_EQ(queue.Next(nearEnd + 999), "");
    EXPECT_EQ(queue.Next(nearEnd + 1000), "b.wav");
}

}  // namespace
}  // namespace tempora
