#include <gtest/gtest.h>

#include "charts/Markup.h"
#include "charts/SvgCanvas.h"
#include "charts/TextWrap.h"

namespace tempora {
namespace {

int FiveAChar(const std::string& text) { return static_cast<int>(text.size()) * 5; }

TEST(TextWrap, BreaksAtSpacesAndNeverInsideAWord) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Build Pylon", 100, {"Build Pylon"}},
        {"Build Pylon", 55, {"Build Pylon"}},          // 11 characters, 55 pixels: fits exactly
        {"Build Pylon", 54, {"Build", "Pylon"}},
        {"Build Pylon (+3)", 55, {"Build", "Pylon (+3)"}},  // the space after "Pylon" does not fit
        {"Build Pylon (+3)", 60, {"Build Pylon", "(+3)"}},
        {"Build Cybernetics Core", 40, {"Build", "Cybernetics", "Core"}},  // the long word runs out
        {"a  b", 100, {"a  b"}},                       // inner spaces are kept
        {"one\r\ntwo", 100, {"one", "two"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.width, FiveAChar), c.lines) << c.text << " in " << c.width;
}

TEST(Markup, EscapesMarkupAndMakesUtf8) {
    struct Case {
        std::string ansi;
        std::string escaped;
    } cases[] = {
        {"Build Pylon", "Build Pylon"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"a & \"b\"", "a &amp; &quot;b&quot;"},
        {"Proto\xdf", "Proto\xc3\x9f"},          // sharp s, Latin-1 range
        {"\x80 5", "\xe2\x82\xac 5"},            // euro sign from the 0x80 range
        {"x\x01y\x7fz", "xyz"},                  // control characters XML cannot hold
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeMarkup(c.ansi), c.escaped) << c.ansi;
}

TEST(SvgCanvas, DrawsPixelAlignedShapesAndEscapedText) {
    SvgCanvas canvas(200, 100, "t");
    canvas.Line(10, 5, 10, 50, Rgb(65, 65, 65), LineStyle::Dotted);
    canvas.FillGradient({2, 3, 40, 30}, Rgb(215, 0, 0), Rgb(43, 0, 0));
    canvas.FillGradient({50, 3, 90, 30}, Rgb(215, 0, 0), Rgb(43, 0, 0));
    canvas.Fill({4, 5, 38, 28}, Rgb(20, 20, 20));
    canvas.Text({0, 0, 200, 14}, "<b>Zealot & co</b>", Rgb(255, 255, 255), 2, TextFlow::WordBreak);
    const std::string svg = canvas.Element();

    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"", 0), 0u);
    EXPECT_NE(svg.find("<line x1=\"10.5\" y1=\"5\" x2=\"10.5\" y2=\"50\" stroke=\"#414141\" stroke-dasharray"), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"4\" y=\"5\" width=\"34\" height=\"23\" fill=\"#141414\"/>"), std::string::npos);
    // One gradient definition serves both boxes of the same colours.
    EXPECT_EQ(svg.find("id=\"tg0\""), svg.rfind("id=\"tg0\""));
    EXPECT_EQ(svg.find("id=\"tg1\""), std::string::npos);
    EXPECT_NE(svg.find(">&lt;b&gt;Zealot &amp; co&lt;/b&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("font-weight=\"bold\""), std::string::npos);
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
}

TEST(SvgCanvas, WordBreakTextTakesOneLineOfFontHeightEach) {
    SvgCanvas canvas(100, 100);
    const int oneWord = canvas.TextWidth("Cybernetics", 5);
    canvas.Text({0, 10, oneWord + 2, 50}, "Cybernetics Core", Rgb(10, 10, 10), 5, TextFlow::WordBreak);
    const std::string svg = canvas.Element();
    const auto first = svg.find(">Cybernetics</text>");
    const auto second = svg.find(">Core</text>");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    // Font 5 asks for a 12-pixel cell and gets a 10-pixel em whose lines
    // are 11 pixels apart, its baseline 9 below the line's top.
    EXPECT_NE(svg.find("y=\"19\" font-family=\"Verdana, sans-serif\" font-size=\"10\""), std::string::npos);
    EXPECT_NE(svg.find("y=\"30\""), std::string::npos);
}

}  // namespace
}  // namespace tempora
