#include <gtest/gtest.h>

#include "replaylibrary/GameListColumns.h"

namespace tempora::replaylibrary {
namespace {

// Six pixels a character: widths that are easy to follow.
int SixEach(const std::string& text) { return static_cast<int>(text.size()) * 6; }

GameRow TwoPlayerGame() {
    return {"2017-10-01", {"babee (T, 1 Barracks expand)", "chobo85 (Z, 6 Pool)"}, "Fighting Spirit", "18:02",
            "r.rep"};
}

TEST(GameListColumns, APlayerColumnForEachPlayerOfTheLargestGame) {
    GameRow fourPlayers = TwoPlayerGame();
    fourPlayers.players.push_back("third (P)");
    fourPlayers.players.push_back("fourth (Z, 9 Pool)");
    const std::vector<GameRow> rows{TwoPlayerGame(), fourPlayers};
    ASSERT_EQ(PlayerColumns(rows), 4u);
    EXPECT_EQ(GameHeadings(4), (std::vector<std::string>{"Date", "Player 1 (race, opening)", "Player 2", "Player 3",
                                                          "Player 4", "Map", "Length"}));
    // The smaller game leaves its last player cells empty; map and length stay in their columns.
    EXPECT_EQ(GameCells(rows[0], 4), (std::vector<std::string>{"2017-10-01", "babee (T, 1 Barracks expand)",
                                                                "chobo85 (Z, 6 Pool)", "", "", "Fighting Spirit",
                                                                "18:02"}));
    // A list of one-player games, or none, still has two player columns.
    EXPECT_EQ(PlayerColumns({}), 2u);
}

TEST(GameListColumns, EachColumnAsWideAsItsWidestTextOrHeading) {
    GameRow shortNames = TwoPlayerGame();
    shortNames.players = {"a (Z)", "b (T)"};
    shortNames.map = "Longer map name than any";
    const std::vector<int> widest = WidestCells({TwoPlayerGame(), shortNames}, 2, SixEach);
    // The length's column is as wide as its heading, "Length", wider than "18:02".
    EXPECT_EQ(widest, (std::vector<int>{10 * 6 + kCellPadding, 28 * 6 + kCellPadding, 19 * 6 + kCellPadding,
                                        24 * 6 + kCellPadding, 6 * 6 + kCellPadding}));
}

TEST(GameListColumns, ColumnsKeepTheirWidthsWhenAllFitAndTheWidestGiveWayWhenNot) {
    struct Case {
        const char* what;
        std::vector<int> wanted;
        int available;
        std::vector<int> widths;
    };
    // Date, two players, map, length.
    const Case cases[] = {
        {"all fit", {70, 200, 150, 100, 50}, 600, {70, 200, 150, 100, 50}},
        {"exactly fit", {70, 200, 150, 100, 50}, 570, {70, 200, 150, 100, 50}},
        {"the map gives way first", {70, 200, 150, 100, 50}, 550, {70, 200, 150, 80, 50}},
        // The map at its narrowest leaves the players 320: the narrower keeps its 150.
        {"then the wider player", {70, 200, 150, 100, 50}, 500, {70, 170, 150, 60, 50}},
        {"both players capped", {70, 200, 150, 120, 50}, 400, {70, 110, 110, 60, 50}},
        {"a map narrower than the narrowest keeps its width", {70, 200, 150, 40, 50}, 400, {70, 120, 120, 40, 50}},
        {"never below the narrowest", {70, 200, 150, 120, 50}, 200, {70, 60, 60, 60, 50}},
        {"a narrow player keeps its width", {70, 200, 40, 120, 50}, 300, {70, 80, 40, 60, 50}},
    };
    for (const Case& c : cases) {
        const std::vector<int> widths = FitGameColumns(c.wanted, c.available);
        EXPECT_EQ(widths, c.widths) << c.what;
        int total = 0;
        for (const int width : widths) total += width;
        if (c.available >= 70 + 50 + 3 * kNarrowestShrunkColumn) {
            EXPECT_LE(total, c.available) << c.what;
        }
    }
}

TEST(GameListColumns, ARowWithACutCellTipsItsWholeText) {
    const GameRow game = TwoPlayerGame();
    const std::vector<int> roomy = WidestCells({game}, 2, SixEach);
    EXPECT_EQ(GameRowTip(game, roomy, SixEach), "") << "nothing cut, no tip";

    std::vector<int> narrow = FitGameColumns(roomy, 400);
    ASSERT_LT(narrow[1], SixEach(game.players[0]) + kCellPadding) << "the first player's cell is cut";
    EXPECT_EQ(GameRowTip(game, narrow, SixEach),
              "2017-10-01, Fighting Spirit, 18:02\r\nbabee (T, 1 Barracks expand)\r\nchobo85 (Z, 6 Pool)");

    // One pixel short of the map's text is cut too; an empty cell never is.
    std::vector<int> mapCut = roomy;
    mapCut[3] -= 1;
    EXPECT_NE(GameRowTip(game, mapCut, SixEach), "");
    GameRow alone = game;
    alone.players.resize(1);
    std::vector<int> emptyColumnNarrow = WidestCells({alone}, 2, SixEach);
    emptyColumnNarrow[2] = 0;
    EXPECT_EQ(GameRowTip(alone, emptyColumnNarrow, SixEach), "");
}

}  // namespace
}  // namespace tempora::replaylibrary
