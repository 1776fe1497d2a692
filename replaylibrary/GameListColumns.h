#pragma once
#include <functional>
#include <string>
#include <vector>

#include "replaylibrary/ReplaysPageModel.h"

namespace tempora::replaylibrary {

// The games list of the Replays page as columns: the date, a column for each
// player ("babee (T, 1 Barracks expand)", as many as the game with the most
// players has, two at least), the map and the length. Each column is as wide
// as its widest text where the list has the room; where it has not, the
// players and the map give way (the date and the length always read whole),
// and a row whose cell is cut shows its whole text in its tip.

// The pixels a list view leaves around a cell's text.
constexpr int kCellPadding = 12;
// The narrowest a player's or the map's column becomes when the list is short of room.
constexpr int kNarrowestShrunkColumn = 60;

// The width in pixels of a text in the list's font.
using CellMeasure = std::function<int(const std::string&)>;

size_t PlayerColumns(const std::vector<GameRow>& rows);
std::vector<std::string> GameHeadings(size_t playerColumns);
// The row's cells under those headings; a game of fewer players leaves the last player cells empty.
std::vector<std::string> GameCells(const GameRow& row, size_t playerColumns);

// Each column's widest text (its heading or a cell) with the padding.
std::vector<int> WidestCells(const std::vector<GameRow>& rows, size_t playerColumns, const CellMeasure& measure);

// The columns' widths in `available` pixels: each as wanted when all fit;
// else the date and the length as wanted, the map narrower first (it reads
// least), and then the players capped at one common width, the largest that
// fits, so that the narrow ones stay whole and the widest give up the least
// each; the map and the players never narrower than kNarrowestShrunkColumn,
// or than wanted when that is less.
std::vector<int> FitGameColumns(const std::vector<int>& wanted, int available);

// The row's tip: its whole text, the date, map and length on the first line
// and each player on a line of their own; empty when every cell reads whole
// in the columns' `widths`.
std::string GameRowTip(const GameRow& row, const std::vector<int>& widths, const CellMeasure& measure);

}  // namespace tempora::replaylibrary
