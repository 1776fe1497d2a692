#include <gtest/gtest.h>

#include "gamelink/ApmMeter.h"

using tempora::ApmMeter;
using tempora::ApmSummary;

namespace {

// Spreads `count` actions evenly over [from, to).
void CountEvenly(ApmMeter& meter, int count, uint32_t from, uint32_t to) {
    for (int i = 0; i < count; ++i) meter.CountAction(from + (to - from) * i / count);
}

}  // namespace

TEST(ApmMeter, CorrectionStepsAtFiftyHundredAndHundredFifty) {
    struct Case { int raw, corrected; } cases[] = {
        {0, 0},    {49, 49},   {50, 48},   {99, 96},   {100, 94},   {120, 113},
        {149, 141}, {150, 138}, {300, 276}, {999, 920}, {5000, 4600},
    };
    for (const auto& c : cases) EXPECT_EQ(ApmMeter::Corrected(c.raw), c.corrected) << c.raw;
}

TEST(ApmMeter, AverageStartsAtSecondEightyAndShowsDashesBefore) {
    ApmMeter meter;
    CountEvenly(meter, 40, 10000, 79000);
    EXPECT_EQ(meter.ActionTotal(), 40u);

    meter.Update(79999);
    EXPECT_EQ(meter.ActionTotal(), 0u) << "actions before second 80 do not count for the average";
    EXPECT_EQ(meter.Update(79999).substr(0, 10), "APM = --- ");

    meter.CountAction(79999);
    // Exactly 80000: not yet computed, the last average (0) is shown with %03d,
    // and the action total is no longer cleared.
    EXPECT_EQ(meter.Update(80000).substr(0, 10), "APM = 000 ");
    EXPECT_EQ(meter.ActionTotal(), 1u);
    EXPECT_EQ(meter.Average(), 0);
}

TEST(ApmMeter, ThreeHundredActionsInTheMinuteAfterSecondEightyGive276) {
    ApmMeter meter;
    meter.Update(79750);
    CountEvenly(meter, 300, 80000, 140000);
    const std::string line = meter.Update(140000);
    EXPECT_EQ(meter.Average(), 276) << "300 before the 8 percent correction";
    EXPECT_EQ(line.substr(0, 10), "APM = 276 ");
    EXPECT_EQ(line.back(), ' ') << "the line ends with a blank";
}

TEST(ApmMeter, AverageOfAVeryLongGameDoesNotWrap) {
    ApmMeter meter;
    // 100000 actions in one hour after second 80: 32-bit products would wrap
    // (6e9 > 2^32) and show 473 instead of 1666 before the correction.
    for (int i = 0; i < 100000; ++i) meter.CountAction(80000 + i * 36);
    meter.Update(80000 + 3600000);
    EXPECT_EQ(meter.Average(), ApmMeter::Corrected(1666));
    EXPECT_EQ(meter.Summarize(80000 + 3600000).averageLine, "APM = 1533 (100000 actions)");
}

TEST(ApmMeter, InstantCoversTheLastFiveSecondsOfActions) {
    ApmMeter meter;
    CountEvenly(meter, 20, 100000, 104000);
    // A quiet spell, then five actions within one second: the older stamps go.
    for (uint32_t t : {120000u, 120200u, 120400u, 120600u, 120800u}) meter.CountAction(t);
    EXPECT_EQ(meter.WindowCount(), 5u);
    meter.Update(121000);
    EXPECT_EQ(meter.Instant(), 5 * 60000 / 1000);

    // While the player does nothing the window keeps its content, so the instant fades.
    meter.Update(130000);
    EXPECT_EQ(meter.WindowCount(), 5u);
    EXPECT_EQ(meter.Instant(), 5 * 60000 / 10000);

    // No time since the oldest stamp: 0, never a division by zero.
    ApmMeter single;
    single.CountAction(50000);
    single.Update(50000);
    EXPECT_EQ(single.Instant(), 0);
    ApmMeter empty;
    empty.Update(50000);
    EXPECT_EQ(empty.Instant(), 0);
}

TEST(ApmMeter, BurstOfMoreThanHundredActionsKeepsTheLastHundred) {
    ApmMeter meter;
    for (int i = 0; i < 150; ++i) meter.CountAction(200000 + i * 10);  // 150 actions in 1.5 s
    EXPECT_EQ(meter.WindowCount(), 100u);
    EXPECT_EQ(meter.ActionTotal(), 150u);
    // The oldest kept stamp is action 50, at 200500.
    meter.Update(202000);
    EXPECT_EQ(meter.Instant(), 999) << "100 x 60000 / 1500 = 4000, capped";
    meter.Update(220500);
    EXPECT_EQ(meter.Instant(), 100 * 60000 / 20000);
}

TEST(ApmMeter, ActionsBeforeTheStartCapTheInstantButNotTheHighest) {
    ApmMeter meter;
    for (int i = 0; i < 10; ++i) meter.CountAction(0);  // typed before the game started
    meter.ClearActionTotal();                           // the game is detected
    std::string line = meter.Update(250);
    EXPECT_EQ(meter.Instant(), 999);
    EXPECT_EQ(line, "APM = --- (999) ");
    EXPECT_EQ(meter.Highest(), 0);

    // From 85 seconds on the highest follows the instant and keeps its time.
    CountEvenly(meter, 10, 85000, 86000);
    meter.Update(85000);
    EXPECT_EQ(meter.Highest(), 0) << "85000 itself is not above 85 seconds";
    meter.Update(86000);
    EXPECT_EQ(meter.Highest(), 600);
    EXPECT_EQ(meter.HighestAt(), 86000u);
    meter.Update(89000);
    EXPECT_EQ(meter.Highest(), 600) << "a lower instant leaves the highest";
}

TEST(ApmMeter, SummaryLinesGiveAverageTotalAndTimeOfTheHighest) {
    ApmMeter meter;
    const uint32_t highestAt = (3600 + 2 * 60 + 5) * 1000;  // 1 h 2 min 5 s
    CountEvenly(meter, 10, highestAt - 1000, highestAt);
    meter.Update(highestAt);
    ASSERT_EQ(meter.Highest(), 600);
    const ApmSummary summary = meter.Summarize(highestAt);
    EXPECT_EQ(summary.averageLine, "APM = 0 (10 actions)");
    EXPECT_EQ(summary.highestLine, "Highest APM = 600 at 01:02:05:");

    // Exactly at second 80 the summary's average is 0; it replaces the last average.
    ApmMeter atStart;
    CountEvenly(atStart, 300, 80000, 140000);
    atStart.Update(140000);
    ASSERT_EQ(atStart.Average(), 276);
    EXPECT_EQ(atStart.Summarize(80000).averageLine, "APM = 0 (300 actions)");
    EXPECT_EQ(atStart.Average(), 0);
}
