/*
 * Plays both sides of the game's memory, writing to an image as a scenario or an outside program
 * would, then checks what MemoryWatch reports and how FormatDump prints it. What the image holds
 * when the watch is made, or when AcceptMinerals is called, is the known state; a later Look
 * reports departures from it, so the order of writes and these calls matters in each test. The
 * ticks passed to Look are chosen by the test, which lets recorded times be checked exactly.
 */
#include "tools/gamesim/MemoryWatch.h"

#include <gtest/gtest.h>

#include "gamesim/GameFixture.h"
#include "tools/gamesim/Dump.h"

namespace tempora::gamesim {
namespace {

// What the program does to put one chat line into the game.
void WriteChatLine(GameImage& image, const std::string& text, std::uint32_t expiry) {
    // The index names the slot to fill, so it must be read before it is moved on below.
    const std::uint8_t index = image.ReadU8(kChatIndex);
    image.WriteU32(kChatExpiry + 4 * index, expiry);
    image.WriteText(kChatText + kChatLineSize * index, kChatLineSize, text);
    // The index wraps after the last slot. In the ring test below, slot 10 is followed by slot 0,
    // since (10 + 1) % 11 = 0.
    image.WriteU8(kChatIndex, (index + 1) % kChatLines);
}

TEST(GameSimWatch, RecordsEachOutsideChatLineOnceWhenItIsComplete) {
    GameFixture game;
    GameImage& image = game.image;
    MemoryWatch watch(image);
    EXPECT_FALSE(watch.Look(1000));

    // A look that falls between the expiry and the text sees half a line.
    image.WriteU32(kChatExpiry, 9000);
    // Gives the record a frame to carry: the first line must come back with frame 240.
    image.WriteU32(kFrameCounter, 240);
    EXPECT_FALSE(watch.Look(1010));
    image.WriteText(kChatText, kChatLineSize, "Tempora: Sound OFF");
    image.WriteU8(kChatIndex, 1);
    EXPECT_TRUE(watch.Look(1020));   // the index moved
    EXPECT_TRUE(watch.Look(1030));   // the line is seen alike twice
    EXPECT_FALSE(watch.Look(1040));

    WriteChatLine(image, "Tempora: Build Pylon", 12000);
    // One look notices the line and a second one, finding it unchanged, completes it.
    watch.Look(2000);
    watch.Look(2010);

    ASSERT_EQ(watch.ChatHistory().size(), 2u);
    const SeenChatLine& first = watch.ChatHistory()[0];
    EXPECT_EQ(first.line.slot, 0);
    EXPECT_EQ(first.line.text, "Tempora: Sound OFF");
    EXPECT_EQ(first.line.expiry, 9000u);
    // The tick is that of the look that first saw the text, neither 1010 with the expiry alone nor
    // 1030 when the line was confirmed.
    EXPECT_EQ(first.tick, 1020u);
    EXPECT_EQ(first.frame, 240u);
    EXPECT_EQ(watch.ChatHistory()[1].line.slot, 1);
    EXPECT_EQ(watch.ChatHistory()[1].tick, 2000u);
    ASSERT_EQ(watch.IndexWrites().size(), 2u);
    // The recorded value is the index after the write: 2 once slot 1 is filled.
    EXPECT_EQ(watch.IndexWrites()[1].value, 2);
}

TEST(GameSimWatch, TellsOutsideMineralWritesFromTheScenarios) {
    GameFixture game;
    MemoryWatch watch(game.image);
    game.image.WriteU32(kMinerals, 400);  // the scenario
    // Takes the 400 as known, so the next look has nothing to report.
    watch.AcceptMinerals();
    EXPECT_FALSE(watch.Look(100));
    game.image.WriteU32(kMinerals, 0);    // the program, at the end of a game
    EXPECT_TRUE(watch.Look(200));
    ASSERT_EQ(watch.MineralWrites().size(), 1u);
    EXPECT_EQ(watch.MineralWrites()[0].value, 0);
    EXPECT_EQ(watch.MineralWrites()[0].tick, 200u);
}

TEST(GameSimWatch, ShowsUnexpiredLinesOldestFirst) {
    GameFixture game;
    GameImage& image = game.image;
    image.WriteU8(kChatIndex, 9);
    // 256 ticks remain before the wrap, so an expiry of 50 lies 306 ticks ahead. Compared as plain
    // unsigned numbers it would seem long past.
    const std::uint32_t now = 0xFFFFFF00u;  // the tick count is about to wrap
    WriteChatLine(image, "old, gone", now - 1);       // slot 9
    WriteChatLine(image, "second", now + 100);        // slot 10
    WriteChatLine(image, "", now + 100);              // slot 0: empty
    WriteChatLine(image, "third, past the wrap", 50); // slot 1
    image.WriteU32(kChatExpiry + 4 * 5, now + 10);    // slot 5: an expiry without text
    MemoryWatch watch(image);

    // The index has gone from 9 through 10, 0 and 1 to 2. Reading the ring from there meets slot
    // 10 before slot 1, which is oldest first.
    const std::vector<ChatLine> visible = watch.VisibleLines(now);
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].slot, 10);
    EXPECT_EQ(visible[0].text, "second");
    EXPECT_EQ(visible[1].slot, 1);
    // At tick 60 both have run out: slot 1 by 10 ticks, slot 10 by 216.
    EXPECT_EQ(watch.VisibleLines(60).size(), 0u);

    image.WriteU8(kChatIndex, 200);  // an index beyond the ring still shows every line
    EXPECT_EQ(watch.VisibleLines(now).size(), 2u);
}

TEST(GameSimDump, ReportsMemoryAndOutsideWrites) {
    GameFixture game;
    GameImage& image = game.image;
    // At 24 frames a second, 24 * 65 = 1560 frames are 65 seconds, shown as 01:05.
    image.WriteU32(kFrameCounter, 24 * 65);
    image.WriteText(kLocalName, kLocalNameSize, "Demo");
    image.WriteText(kGameTypeTag, 4, "TENB");
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the 4. The dump shows the text without this control byte.
    image.WriteText(kSupplyText, kSupplyTextSize, "\x03" "4/9");
    image.WriteU32(kGas, static_cast<std::uint32_t>(-7));
    MemoryWatch watch(image);
    WriteChatLine(image, "Tempora: a\\b\x01", 5000);
    image.WriteU32(kMinerals, 0xFFFFFFFFu);
    watch.Look(100);
    watch.Look(110);

    const std::string dump = FormatDump(image, watch, 123, 8);
    // The leading newline ties each entry to the start of a line, so a match inside a longer line
    // does not count. The backslash and the control byte must appear escaped.
    for (const char* line : {
             "# game simulator dump\n", "\ntick 123\n", "\nframe 1560\n", "\ntime 01:05\n", "\nspeed 8\n",
             "\nname Demo\n", "\ntag TENB\n", "\nreplay 0\n", "\nendwatch 0\n", "\nminerals -1\n", "\ngas -7\n",
             "\nsupply 4/9\n", "\nindex 1\n", "\nslot 0 expiry=5000 text=Tempora: a\\x5Cb\\x01\n",
             "\nslot 10 expiry=0 text=\n",
             "\nchat slot=0 expiry=5000 tick=100 frame=1560 time=01:05 text=Tempora: a\\x5Cb\\x01\n",
             "\nindex-written tick=100 frame=1560 value=1\n", "\nminerals-written tick=100 frame=1560 value=-1\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin:\n" << dump;
    }
}

}  // namespace
}  // namespace tempora::gamesim
