/*
 * Checks the texts put on the game's screen by two routes: timers and timed messages are drawn on
 * a simulated desktop that records them, while chat lines are written into a ring in the game's
 * memory. The fixture supplies the text object together with the game, desktop and clock it works
 * on, so a test can change the game and then look at what arrived.
 */
#include <gtest/gtest.h>

#include "fakes/SimulatedGameText.h"
#include "alerts/TimedMessage.h"

using namespace tempora;

namespace {

struct InGameTextDrawing : ::testing::Test, SimulatedGameText {};

bool Same(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST_F(InGameTextDrawing, DrawsOnlyWhileTheGameIsInFrontUnlessTheStartWasForced) {
    text.DrawTimer(65000);
    // The game stays in the background from here on. The 66000 draw is dropped and the 67000 one
    // gets through only because of SetForced, which is why the second recorded text is 00:01:07.
    game.inFront = false;
    text.DrawTimer(66000);
    text.SetForced(true);
    text.DrawTimer(67000);
    ASSERT_EQ(desktop.drawn.size(), 2u);
    EXPECT_EQ(desktop.drawn[0].text, "00:01:05");
    EXPECT_TRUE(Same(desktop.drawn[0].area, InGameText::kTimerArea));
    EXPECT_EQ(desktop.drawn[1].text, "00:01:07");
}

TEST_F(InGameTextDrawing, TheTimedMessageBoxIs20PixelsWiderThanItsTextAnd13High) {
    TimedMessage message;
    message.Set("Game started");
    EXPECT_EQ(message.ticks, 8);
    text.DrawTimedMessage(message);
    ASSERT_EQ(desktop.drawn.size(), 1u);
    // Measured by the same desktop that records the drawing, so the expected box does not depend
    // on a particular font width.
    const int width = desktop.MeasureWidth("Game started");
    EXPECT_TRUE(Same(desktop.drawn[0].area, Rect{0, 0, width + 20, 13}));

    // 127 characters and the closing zero byte fill the 128 bytes.
    message.Set(std::string(300, 'a'));
    EXPECT_EQ(std::string(message.text), std::string(127, 'a')) << "cut to the 128-byte line";
}

TEST(InGameTextFormats, TimerAndCoachingHeader) {
    struct Case {
        std::uint32_t ms;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {65000, "00:01:05"}, {3599999, "00:59:59"}, {3600000, "01:00:00"},
                 {4294967295u, "1193:02:47"}};
    // Part seconds are dropped, so 3599999 ms still reads 00:59:59. Hours may outgrow two digits:
    // the largest 32-bit value is 4294967 whole seconds, which is 1193 h and 167 s, or 1193:02:47.
    for (const Case& c : cases) EXPECT_EQ(InGameText::TimerText(c.ms), c.text) << c.ms;

    EXPECT_EQ(InGameText::CoachingHeaderText("Two gates", "PvZ"),
              "Tempora ON - Training file: Two gates (F6) PvZ (F7)");
    const std::string header = InGameText::CoachingHeaderText(std::string(400, 't'), "PvZ");
    EXPECT_EQ(header.size(), 255u) << "cut to its 256-byte buffer";
}

TEST_F(InGameTextDrawing, ChatLinesFillTheRingOfElevenAndWrap) {
    // The twelfth line is written after eleven pauses of 100 ms, so its expiry is start + 1100 +
    // 8000. The index then stands at 1, the slot the next line would take, which still holds Goal
    // 1.
    const std::uint32_t start = clock.Now();
    for (int i = 0; i < 12; ++i) text.Announce("Goal " + std::to_string(i));
    EXPECT_EQ(game.ChatLine(0), "Tempora: Goal 11") << "the twelfth line replaces the first";
    EXPECT_EQ(game.ChatLine(1), "Tempora: Goal 1");
    EXPECT_EQ(game.ChatLine(10), "Tempora: Goal 10");
    EXPECT_EQ(game.ChatIndex(), 1);
    EXPECT_EQ(game.ChatExpiry(0), start + 11 * 100 + 8000) << "tick count when written + 8 s";
    EXPECT_EQ(clock.Now() - start, 1200u) << "100 ms after each line";
    EXPECT_EQ(desktop.invalidations, 12);
}

TEST_F(InGameTextDrawing, ChatLinesStayInsideTheRingAndTheirSlot) {
    const std::uint8_t outside = 200;
    // Poked straight into memory, since the chat calls themselves wrap the index and would not
    // leave 200 there.
    game.Poke(game_address::kChatIndex, &outside, 1);
    const std::string longText(300, 'L');
    // WriteChatLine stores the text as given; the "Tempora: " prefix seen in the test above comes
    // with Announce. Of the 300 characters, 217 are kept.
    text.WriteChatLine(longText, 8);
    EXPECT_EQ(game.ChatLine(0), std::string(217, 'L')) << "an index above 10 starts the ring at 0";
    EXPECT_EQ(game.ChatIndex(), 1);
    EXPECT_EQ(game.ChatLine(1), "") << "nothing spills into the next slot";
}
