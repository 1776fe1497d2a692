/*
 * Checks the layer that collects texts and passes them to an overlay only when the picture
 * changes. Each tick calls Set for the texts it wants and then Flush, which returns whether the
 * overlay was repainted. Announcements are different: they are given once and stay until their
 * time runs out.
 */
#include <gtest/gtest.h>

#include "fakes/Recorders.h"
#include "gamelink/InGameText.h"
#include "gamelink/OverlayTexts.h"

using namespace tempora;

// The overlay repaints only when what it shows changes: the timer once a
// second, an announcement as it comes and as it expires.
TEST(OverlayTexts, TellsTheOverlayOnlyWhatChanged) {
    RecordingOverlay overlay;
    OverlayTexts texts(overlay);
    std::uint32_t now = 5000;
    texts.Set(InGameText::kTimerArea, "00:00:01");
    EXPECT_TRUE(texts.Flush(now));
    // Four ticks a second draw the same timer: no repaint until it changes.
    for (int tick = 0; tick < 3; ++tick) {
        texts.Set(InGameText::kTimerArea, "00:00:01");
        EXPECT_FALSE(texts.Flush(now += 250));
    }
    texts.Set(InGameText::kTimerArea, "00:00:02");
    EXPECT_TRUE(texts.Flush(now += 250));
    EXPECT_EQ(overlay.repaints, 2);
    EXPECT_EQ(overlay.TextAt(InGameText::kTimerArea), "00:00:02");

    texts.Set(InGameText::kTimerArea, "00:00:02");
    // Announced at 6000 for 8 seconds, so it is still shown at 13999 and gone at 14000.
    texts.Announce("Tempora: Build Pylon", 8, now);
    EXPECT_TRUE(texts.Flush(now));
    EXPECT_EQ(overlay.TextAt(Rect{InGameText::kChatArea.left, InGameText::kChatArea.top, 0, 0}),
              "Tempora: Build Pylon");
    // The timer is set again before each Flush although it has not changed; left out, it would
    // vanish and cause a repaint of its own.
    texts.Set(InGameText::kTimerArea, "00:00:02");
    EXPECT_FALSE(texts.Flush(now + 7999));
    texts.Set(InGameText::kTimerArea, "00:00:02");
    EXPECT_TRUE(texts.Flush(now + 8000)) << "gone after its 8 seconds";
    EXPECT_EQ(overlay.lines.size(), 1u);
    // The four are the first timer, the changed timer, the announcement and its expiry.
    EXPECT_EQ(overlay.repaints, 4);
    // No Set came before this Flush, so the timer goes too and the overlay is left empty.
    EXPECT_TRUE(texts.Flush(now + 8250)) << "a text no longer drawn goes";
    EXPECT_TRUE(overlay.lines.empty());

    texts.SetVisible(true);
    texts.SetVisible(true);
    EXPECT_TRUE(overlay.visible);
    texts.SetVisible(false);
    EXPECT_FALSE(overlay.visible);
}

TEST(OverlayTexts, StacksTheLastAnnouncementsInTheMessageArea) {
    RecordingOverlay overlay;
    OverlayTexts texts(overlay);
    for (int i = 0; i < 8; ++i) texts.Announce("line " + std::to_string(i), 8, 1000);
    texts.Flush(1000);
    ASSERT_EQ(overlay.lines.size(), OverlayTexts::kAnnouncementsShown);
    EXPECT_EQ(overlay.lines.front().text, "line 2") << "the oldest give way";
    EXPECT_EQ(overlay.lines.back().area.top,
              InGameText::kChatArea.top + 5 * OverlayTexts::kLineHeight);
}
