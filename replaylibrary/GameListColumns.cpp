/*
 * Lays out the games list. PlayerColumns sets how many player columns there are, and the headings,
 * cells and widths follow that count in one order: date, players, map, length. WidestCells
 * measures what each column wants, FitGameColumns shrinks that to the room there is, and
 * GameRowTip compares a row with the resulting widths.
 */
#include "replaylibrary/GameListColumns.h"

#include <algorithm>

namespace tempora::replaylibrary {

size_t PlayerColumns(const std::vector<GameRow>& rows) {
    size_t most = 2;
    for (const GameRow& row : rows) most = std::max(most, row.players.size());
    return most;
}

std::vector<std::string> GameHeadings(size_t playerColumns) {
    std::vector<std::string> headings{"Date"};
    for (size_t i = 0; i < playerColumns; ++i)
        headings.push_back("Player " + std::to_string(i + 1) + (i == 0 ? " (race, opening)" : ""));
    headings.push_back("Map");
    headings.push_back("Length");
    return headings;
}

std::vector<std::string> GameCells(const GameRow& row, size_t playerColumns) {
    std::vector<std::string> cells{row.date};
    for (size_t i = 0; i < playerColumns; ++i) cells.push_back(i < row.players.size() ? row.players[i] : "");
    cells.push_back(row.map);
    cells.push_back(row.length);
    return cells;
}

std::vector<int> WidestCells(const std::vector<GameRow>& rows, size_t playerColumns, const CellMeasure& measure) {
    std::vector<int> widest;
    // The headings give `widest` an entry for each column, which the cells are then compared with.
    for (const std::string& heading : GameHeadings(playerColumns)) widest.push_back(measure(heading) + kCellPadding);
    for (const GameRow& row : rows) {
        const std::vector<std::string> cells = GameCells(row, playerColumns);
        for (size_t i = 0; i < cells.size(); ++i) widest[i] = std::max(widest[i], measure(cells[i]) + kCellPadding);
    }
    return widest;
}

std::vector<int> FitGameColumns(const std::vector<int>& wanted, int available) {
    int total = 0;
    for (const int width : wanted) total += width;
    // Four columns are the least with a player among them, so `players` below is never empty.
    if (wanted.size() < 4 || total <= available) return wanted;
    std::vector<int> widths = wanted;
    // The map gives way first: a player reads the players and their openings.
    const size_t map = widths.size() - 2;
    // Too wide by 40, a map of 150 becomes 110; by 200, it stops at 60. One that wanted less than
    // 60 keeps its width.
    widths[map] = std::max(std::min(wanted[map], kNarrowestShrunkColumn), wanted[map] - (total - available));
    // The players share what the others leave: from the narrowest up, each
    // that fits in its share keeps its width, the rest are capped alike.
    std::vector<int> players(wanted.begin() + 1, wanted.begin() + static_cast<std::ptrdiff_t>(map));
    std::sort(players.begin(), players.end());
    int room = available - widths.front() - widths[map] - widths.back();
    int left = static_cast<int>(players.size());
    int cap = players.back();
    for (const int width : players) {
        // With players of 100 and 300 and room for 290, 100 fits twice and keeps its width,
        // leaving 190 as the cap for the other.
        if (room < width * left) {
            cap = room / left;
            break;
        }
        room -= width;
        --left;
    }
    // The room can be small or even negative; the columns may then total more than `available`.
    cap = std::max(cap, kNarrowestShrunkColumn);
    for (size_t i = 1; i < map; ++i) widths[i] = std::min(wanted[i], cap);
    return widths;
}

std::string GameRowTip(const GameRow& row, const std::vector<int>& widths, const CellMeasure& measure) {
    // Date, map and length are the three taken off; with fewer widths the unsigned subtraction
    // would wrap around.
    const std::vector<std::string> cells = GameCells(row, widths.size() >= 3 ? widths.size() - 3 : 0);
    bool cut = false;
    for (size_t i = 0; i < cells.size() && i < widths.size(); ++i)
        cut = cut || (!cells[i].empty() && measure(cells[i]) + kCellPadding > widths[i]);
    if (!cut) return std::string();
    std::string tip = row.date + ", " + row.map + ", " + row.length;
    for (const std::string& player : row.players) tip += "\r\n" + player;
    return tip;
}

}  // namespace tempora::replaylibrary
