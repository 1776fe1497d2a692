/*
 * Works out how a played game compares with its plan and draws that as one row of a results block.
 * ReviewBesideResults reads the replay next to the results file and returns a review, or null when
 * any step fails. LayOutPlayedRow gives the heights of the wrapped summary and legend, from which
 * the sheet reserves space. DrawPlayedRow then puts the summary on top, the steps in three lanes
 * below it and the legend last, with supply blocks marked on the time line. Layout and drawing
 * have to agree on the same offsets and fonts.
 */
#include "charts/PlayedRow.h"

#include <algorithm>
#include <utility>

#include "base/FileSystem.h"
#include "charts/ChartLayout.h"
#include "charts/ChartRenderer.h"
#include "charts/TextWrap.h"
#include "coaching/GoalKind.h"
#include "replay/ReplayReader.h"
#include "review/ClockedReplay.h"
#include "review/ConfirmationsAgainstReplay.h"
#include "review/ReplayReview.h"
#include "review/ReplayWatch.h"
#include "skin/ScaleBrightness.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

constexpr int kLabelLineHeight = 14;  // a line of the label font
constexpr int kStepHeight = 18;  // a line of goal text
constexpr int kLanes = 3;
constexpr int kBarHeight = 5;

const char* const kLegend =
    "filled: at its real time (+late/-early)   dotted: missed, at its planned time   red on the time line: supply "
    "blocked";

std::string SummaryText(const review::Review& review) { return "Played (from the replay): " + review.summary; }

// Wrapped at the narrowest width, so a row at least that wide needs no more lines than were
// reserved.
int LinesHeight(const std::string& text, const TextMeasure& measure) {
    return static_cast<int>(WrapWords(text, kNarrowestPlayedRow, measure).size()) * kLabelLineHeight;
}

void Outline(Canvas& canvas, const Rect& box, ColorRef colour) {
    canvas.Line(box.left, box.top, box.right, box.top, colour, LineStyle::Dotted);
    canvas.Line(box.right, box.top, box.right, box.bottom, colour, LineStyle::Dotted);
    canvas.Line(box.right, box.bottom, box.left, box.bottom, colour, LineStyle::Dotted);
    canvas.Line(box.left, box.bottom, box.left, box.top, colour, LineStyle::Dotted);
}

// The goal's text without its duration, as the other rows show it.
std::string StepLabel(const review::ReviewedStep& step) { return step.goal.substr(0, step.goal.find('[')); }

}  // namespace

std::shared_ptr<const review::Review> ReviewBesideResults(const GameResults& results, const std::string& resultsPath) {
    const std::string replayPath = review::ReplayBeside(resultsPath);
    std::string bytes;
    // The count is checked first because both build orders are indexed below, and it spares
    // reading a replay that couldn't be used.
    if (results.buildOrders.size() < 2 || !FileExists(replayPath) || !ReadWholeFile(replayPath, bytes)) return nullptr;
    replay::Replay replay;
    std::string error;
    if (!replay::ReadReplay(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true, replay, error)) {
        return nullptr;
    }
    const BuildOrder& plan = results.buildOrders[1];
    replay::Player player;
    // When no player can be chosen by the recorded name, the choice is tried once more with a
    // blank name before giving up.
    if (!review::ChooseReviewedPlayer(replay, results.player, -1, plan.playerRace, player, error) &&
        !review::ChooseReviewedPlayer(replay, "", -1, plan.playerRace, player, error)) {
        return nullptr;
    }
    review::Review review = review::ReviewReplay(replay, player, plan);
    // Needs the finished review, as it adds to it what the player's confirmations say differently.
    review::AddConfirmationDisagreements(review, results.buildOrders[0]);
    // A game coached by the clock: its times were the clock's.
    if (results.clockOffKnown) review.summary += "; " + review::ClockOffWords(results.clockOffMs);
    return std::make_shared<const review::Review>(std::move(review));
}

// Has to match the offsets in DrawPlayedRow: three lanes of 18 pixels and gaps of 2 and 4 make 60,
// so a one-line summary and a one-line legend give 14 + 60 + 14 = 88.
int PlayedRowLayout::Height() const { return summaryHeight + kLanes * kStepHeight + 2 + legendHeight + 4; }

PlayedRowLayout LayOutPlayedRow(const review::Review& review, const TextMeasure& labelMeasure) {
    return {LinesHeight(SummaryText(review), labelMeasure), LinesHeight(kLegend, labelMeasure)};
}

void DrawPlayedRow(Canvas& canvas, const Rect& row, int axisTop, const review::Review& review) {
    // The heights are worked out again in the label font; they match the reserved row when the
    // sheet was measured in that font too.
    const PlayedRowLayout layout =
        LayOutPlayedRow(review, [&canvas](const std::string& text) { return canvas.TextWidth(text, kFontLabel); });
    DrawChartText(canvas, {row.left, row.top, row.right, row.top + layout.summaryHeight}, SummaryText(review),
                  kTitleColour, kFontLabel, TextFlow::WordBreak);
    const int stepsTop = row.top + layout.summaryHeight;
    int laneEnds[kLanes] = {};
    // Lanes are free from the row's left edge, not from 0, since the positions compared with them
    // are on the canvas.
    for (int& end : laneEnds) end = row.left;
    for (const review::ReviewedStep& step : review.steps) {
        // Goals naming nothing of the game, or due after it ended, have no place on the row.
        if (step.status == review::StepStatus::Unknown || step.status == review::StepStatus::AfterGame) continue;
        const bool matched = step.status == review::StepStatus::Matched;
        // to_string writes the minus itself, so only the plus is added: 13 gives "(+13)", -4 gives
        // "(-4)" and 0 gives "(+0)".
        std::string label = matched ? StepLabel(step) + " (" + (step.deltaSeconds >= 0 ? "+" : "") +
                                          std::to_string(step.deltaSeconds) + ")"
                                    : "missed: " + StepLabel(step);
        // As wide as its one line of text, in the first lane where it does
        // not cover the step before it (the last lane when none is free).
        const int x = TimeToX(row.left, matched ? step.real : step.planned);
        // The 8 pixels are the 4 that the text rectangle is shrunk by on either side; without them
        // the one line would wrap.
        const int width = std::max(kMarkerWidth, canvas.TextWidth(label, kFontGoalText) + 8);
        // With lanes taken up to 200, 150 and 300, a step at 160 goes into the second.
        int lane = 0;
        while (lane + 1 < kLanes && laneEnds[lane] > x) ++lane;
        laneEnds[lane] = x + width;
        const int top = stepsTop + lane * kStepHeight;
        // One pixel less than the lane, so boxes in neighbouring lanes don't touch.
        const Rect box{x, top, x + width, top + kStepHeight - 1};
        if (matched) {
            const ColorRef colour = GoalColour(GoalKindOf(step.goal));
            canvas.FillGradient(box, colour, ScaleBrightness(colour, 0.2));
            DrawChartText(canvas, Shrunk(box, 4, 1), label, kBoxTextColour, kFontGoalText, TextFlow::WordBreak);
        } else {
            Outline(canvas, box, kMissedColour);
            DrawChartText(canvas, Shrunk(box, 4, 1), label, kMissedColour, kFontGoalText, TextFlow::WordBreak);
        }
    }
    for (const review::SupplyBlock& block : review.supplyBlocks) {
        const int left = TimeToX(row.left, block.from);
        // At least 2 pixels wide, so that a very short block still shows.
        const int right = std::max(left + 2, TimeToX(row.left, block.from + block.seconds));
        canvas.Fill({left, axisTop - 1, right, axisTop - 1 + kBarHeight}, kSupplyBlockColour);
    }
    // Below all three lanes even when some are empty, because Height always counts them.
    const int legendTop = stepsTop + kLanes * kStepHeight + 2;
    DrawChartText(canvas, {row.left, legendTop, row.right, legendTop + layout.legendHeight}, kLegend, kRowLabelColour,
                  kFontLabel, TextFlow::WordBreak);
}

}  // namespace tempora
