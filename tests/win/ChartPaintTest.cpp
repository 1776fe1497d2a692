// The chart drawn through GDI: the canvas leaves the device context as it
// found it, the boxes come out in their colours, and a screenful of the
// Charts page with 50 results paints in a few milliseconds because only the
// blocks in view are drawn (the time is printed for the record).
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "charts/ChartSheets.h"
#include "charts/SvgCanvas.h"
#include "charts/TextWrap.h"
#include "charts/win/GdiCanvas.h"
#include "skin/win/SkinTheme.h"
#include "coaching/GoalKind.h"

#include "MemorySurface.h"

using namespace tempora;

namespace {

std::unique_ptr<GameResults> GameOf(int index) {
    auto results = std::make_unique<GameResults>();
    results->player = "Player" + std::to_string(index);
    results->apm = 100 + index;
    results->date = "15/12/2026";
    static const char* const texts[] = {"Build Pylon", "Train Zealot", "Research Goon Range", "Check the minimap"};
    for (int order = 0; order < 2; ++order) {
        BuildOrder buildOrder;
        buildOrder.title = order == 0 ? "PLAYERBO" : "PvZ two gates";
        for (int i = 0; i < 25; ++i) {
            Goal goal;
            goal.text = texts[i % 4];
            goal.kind = GoalKindOf(goal.text);
            goal.time = 10 + i * 20 + order * 3;
            goal.duration = i % 4 == 3 ? 0 : 30;
            goal.hasDuration = goal.duration > 0;
            goal.repeat = order == 0 ? i % 7 : 0;
            buildOrder.goals.push_back(goal);
        }
        results->buildOrders.push_back(buildOrder);
    }
    return results;
}

TEST(ChartPaint, GdiCanvasDrawsTheBoxesAndRestoresTheContext) {
    Surface bitmap(640, 400);
    HDC dc = bitmap.Dc();
    const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    const COLORREF textColour = GetTextColor(dc);
    const int mode = GetBkMode(dc);
    std::vector<std::unique_ptr<GameResults>> one;
    one.push_back(GameOf(0));
    ResultsChartRenderer renderer;
    {
        GdiCanvas canvas(dc);
        DrawResultsBlocks(canvas, renderer, one, {0, 0, 640, kResultsBlockHeight}, {0, 0, 640, 400});
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetTextColor(dc), textColour);
    EXPECT_EQ(GetBkMode(dc), mode);
    // The coach's first goal: a structure box from 13 s (x = 16 + 32 = 48),
    // its left edge in the structure colour, 2 pixels inside the box, under
    // the band's label line.
    const int rowsTop = 14 + kRowLabelHeight;
    EXPECT_EQ(bitmap.At(50, rowsTop + 4 + 2), RGB(130, 230, 230));
    // The marker of the fourth goal (73 s, x = 16 + 182): a near-black inside,
    // in the second row, the first free then (the second goal ends at 63 s).
    EXPECT_EQ(bitmap.At(198 + 20, rowsTop + 4 + 1 * 32 + 16), RGB(20, 20, 20));
    // The axis base line.
    EXPECT_EQ(bitmap.At(100, kResultsBlockHeight - 18 + 1), RGB(215, 215, 215));
}

TEST(ChartPaint, FiftyResultsPaintOnlyWhatIsInView) {
    std::vector<std::unique_ptr<GameResults>> results;
    for (int i = 0; i < 50; ++i) results.push_back(GameOf(i));
    Surface bitmap(640, 400);
    ResultsChartRenderer renderer;
    const Rect chart{0, 0, 640, 400};
    // The page lays its blocks out when its results change, not at each paint.
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    ResultsSheet sheet;
    {
        GdiCanvas canvas(bitmap.Dc());
        sheet = LayOutResultsSheet(results, {}, GoalTextMeasure(canvas));
    }
    QueryPerformanceCounter(&end);
    std::printf("[ paint ] 50 results laid out in %.2f ms\n",
                (end.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart);
    auto timePaints = [&](bool onlyVisible, int rounds) {
        QueryPerformanceCounter(&start);
        for (int round = 0; round < rounds; ++round) {
            const int scrolled = (round * 388) % (50 * 388);
            SetViewportOrgEx(bitmap.Dc(), 0, -scrolled, nullptr);
            GdiCanvas canvas(bitmap.Dc());
            const Rect visible = onlyVisible ? Rect{0, scrolled, 640, scrolled + 400}
                                                  : Rect{0, 0, 640, INT_MAX};
            DrawResultsBlocks(canvas, renderer, results, sheet, chart, visible);
        }
        GdiFlush();
        QueryPerformanceCounter(&end);
        return (end.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart / rounds;
    };
    const double visibleMs = timePaints(true, 40);
    const double allMs = timePaints(false, 3);
    std::printf("[ paint ] 50 results, 640x400 view: %.2f ms per paint drawing the blocks in view, "
                "%.2f ms drawing all 50\n", visibleMs, allMs);
    EXPECT_LT(visibleMs * 5, allMs) << "the blocks out of view are drawn too";
    EXPECT_LT(visibleMs, 50.0);
}

// The SVG of a chart breaks its texts where the page does: it measures them
// as the platform does here, character by character, and breaks lines by the
// same rule.
TEST(ChartPaint, SvgTextBreaksWhereThePageDoes) {
    Surface bitmap(100, 100);
    HDC dc = bitmap.Dc();
    SvgCanvas svg(10, 10);
    const char* const texts[] = {"Build Pylon", "Build Pylon (+3)", "Build Gateway (+5)", "Research Goon Range (+10)",
                                 "Check the minimap (+15)", "Build Cybernetics Core (+9)", "Train Zealot (+12)",
                                 "Build Assimilator"};
    for (int font : {1, 5}) {
        const HGDIOBJ previous = SelectObject(dc, SkinTheme::Instance().Font(font));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        for (const char* text : texts) {
            SIZE size{};
            GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
            EXPECT_NEAR(svg.TextWidth(text, font), size.cx, 1 + size.cx / 50) << text << " in font " << font;
            for (int width : {57, 62, 70, 90, 120}) {
                RECT box{0, 0, width, 0};
                DrawTextA(dc, text, -1, &box, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
                const auto lines = WrapWords(text, width, [&](const std::string& line) { return svg.TextWidth(line, font); });
                EXPECT_EQ(static_cast<long>(lines.size()), box.bottom / metrics.tmHeight)
                    << text << " in " << width << " pixels, font " << font;
            }
        }
        SelectObject(dc, previous);
    }
}

}  // namespace

