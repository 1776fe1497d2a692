/*
 * Gathers results files into short summaries and writes them as one HTML page grouped by matchup.
 * AddPath hands a file, or each .res file of a folder, to AddFile, which appends a GameSummary to
 * games_ or a path with its reason to skipped_. Write only reads these two lists, so files have to
 * be added before it is called. It orders and groups the games, and WriteMatchup turns each group
 * into trends, tables and charts, opening each file a second time by the path in its summary.
 */
#include "charts/ResultsReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "charts/ChartImages.h"
#include "charts/ChartableResults.h"
#include "charts/PlayedRow.h"
#include "charts/Markup.h"

namespace tempora {
namespace {

constexpr int kTrendWidth = 320;
constexpr int kTrendHeight = 100;
constexpr int kTrendLeft = 44;   // room for the value labels
constexpr int kTrendRight = 10;
constexpr int kTrendTop = 10;
constexpr int kTrendBottom = 20;

// `format` must take exactly one double; a result over 63 characters is cut short.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Delay(double seconds) { return Format("%.1f", seconds); }

const char* kStyle =
    "body{font-family:Verdana,sans-serif;font-size:13px;background:#fff;color:#111;margin:16px}"
    "h1{font-size:20px}h2{font-size:16px;margin-top:28px;border-bottom:1px solid #ccc}"
    "h3{font-size:13px;margin:14px 0 4px}"
    "table{border-collapse:collapse;margin:8px 0}th,td{border:1px solid #ccc;padding:3px 8px}"
    "td.n{text-align:right}th{background:#eee}"
    "figure{display:inline-block;margin:0 16px 8px 0}figcaption{font-weight:bold}"
    ".chart{overflow-x:auto}";

// A small line chart of values in order, the lowest and highest written on
// the left.
std::string TrendSvg(const std::vector<double>& values) {
    // `values` must not be empty, since both iterators are dereferenced; WriteMatchup's groups
    // hold at least one game each.
    double low = *std::min_element(values.begin(), values.end());
    double high = *std::max_element(values.begin(), values.end());
    // Equal values would make yOf divide by zero. Widened by one each way, a steady 120 runs from
    // 119 to 121 and is drawn at mid-height, y = 10 + 70 * 1 / 2 = 45.
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
    const int plotWidth = kTrendWidth - kTrendLeft - kTrendRight;
    const int plotHeight = kTrendHeight - kTrendTop - kTrendBottom;
    // A single value goes in the middle, as the spacing would divide by zero: 44 + 266 / 2 = 177.
    // Three values fall at 44, 177 and 310.
    auto xOf = [&](std::size_t i) {
        return values.size() == 1 ? kTrendLeft + plotWidth / 2.0
                                  : kTrendLeft + plotWidth * static_cast<double>(i) / (values.size() - 1);
    };
    // SVG's y grows downwards, so the highest value maps to the plot's top (10) and the lowest to
    // its bottom (80).
    auto yOf = [&](double v) { return kTrendTop + plotHeight * (high - v) / (high - low); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kTrendWidth) +
                      "\" height=\"" + std::to_string(kTrendHeight) + "\" viewBox=\"0 0 " +
                      std::to_string(kTrendWidth) + " " + std::to_string(kTrendHeight) + "\">";
    svg += "<rect x=\"" + std::to_string(kTrendLeft) + "\" y=\"" + std::to_string(kTrendTop) + "\" width=\"" +
           std::to_string(plotWidth) + "\" height=\"" + std::to_string(plotHeight) +
           "\" fill=\"#f6f6f6\" stroke=\"#ccc\"/>";
    const char* label = "<text font-family=\"Verdana, sans-serif\" font-size=\"10\" fill=\"#555\" text-anchor=\"end\" ";
    svg += std::string(label) + "x=\"" + std::to_string(kTrendLeft - 4) + "\" y=\"" + Format("%.1f", yOf(high) + 4) +
           "\">" + Format("%.1f", high) + "</text>";
    svg += std::string(label) + "x=\"" + std::to_string(kTrendLeft - 4) + "\" y=\"" + Format("%.1f", yOf(low) + 4) +
           "\">" + Format("%.1f", low) + "</text>";
    svg += "<text font-family=\"Verdana, sans-serif\" font-size=\"10\" fill=\"#555\" x=\"" +
           std::to_string(kTrendLeft) + "\" y=\"" + std::to_string(kTrendHeight - 6) + "\">" +
           std::to_string(values.size()) + (values.size() == 1 ? " game" : " games, oldest first") + "</text>";
    std::string points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        points += (i ? " " : "") + Format("%.1f", xOf(i)) + "," + Format("%.1f", yOf(values[i]));
    }
    svg += "<polyline fill=\"none\" stroke=\"#1a5fb4\" stroke-width=\"1.5\" points=\"" + points + "\"/>";
    // A polyline of one point shows nothing, so with a single game the dot is all there is to see.
    for (std::size_t i = 0; i < values.size(); ++i) {
        svg += "<circle r=\"2.5\" fill=\"#1a5fb4\" cx=\"" + Format("%.1f", xOf(i)) + "\" cy=\"" +
               Format("%.1f", yOf(values[i])) + "\"/>";
    }
    return svg + "</svg>";
}

// A path that does not exist is no folder either, so AddPath passes it on to AddFile.
bool IsFolder(const std::string& path) { return PathExists(path) && !FileExists(path); }

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
    return folder + kPathSeparator + name;
}

// Per build order, each step's delay over the games whose replay was reviewed.
void WriteStepDelays(std::ostream& out, const std::vector<const GameSummary*>& games) {
    // Grouped by the build order's title, so games whose titles are equal share a table. The
    // pointers lead into the summaries, and each list keeps the date order of `games`, on which
    // the "Last five" column relies.
    std::map<std::string, std::vector<const std::vector<ReviewedDelay>*>> byBuildOrder;
    for (const GameSummary* game : games) {
        if (game->reviewed) byBuildOrder[game->buildOrder].push_back(&game->steps);
    }
    for (const auto& [buildOrder, reviewed] : byBuildOrder) {
        out << "<h3>" << EscapeMarkup(buildOrder) << ": the steps as played, over " << reviewed.size()
            << (reviewed.size() == 1 ? " game" : " games") << " with a replay</h3>\n"
            << "<table>\n<thead><tr><th>Step</th><th>Games</th><th>Mean delay (s)</th><th>Spread (s)</th>"
               "<th>Missed</th><th>Last five (s)</th></tr></thead>\n<tbody>\n";
        for (const StepDelays& step : CollectStepDelays(reviewed)) {
            std::string lastFive;
            // The size is tested first because an unsigned subtraction would wrap below five.
            // Seven delays start at index 2 and give the last five.
            const size_t from = step.delays.size() > 5 ? step.delays.size() - 5 : 0;
            for (size_t i = from; i < step.delays.size(); ++i) {
                // Only late steps need a sign added, as a negative number brings its own: "+12 -3
                // 0".
                lastFive += (i > from ? " " : "") + std::string(step.delays[i] > 0 ? "+" : "") +
                            std::to_string(step.delays[i]);
            }
            // The goal is shown up to its first '[', or whole without one. "Games" counts the
            // matched games only, with the missed ones in their own column, and the mean stays
            // blank for a step never matched, where Mean() would give a misleading 0.
            out << "<tr><td>" << EscapeMarkup(step.goal.substr(0, step.goal.find('['))) << "</td><td class=\"n\">"
                << step.delays.size() << "</td><td class=\"n\">" << (step.delays.empty() ? "" : Delay(step.Mean()))
                << "</td><td class=\"n\">" << Format("%.1f", step.Spread()) << "</td><td class=\"n\">"
                << step.missed << "</td><td>" << lastFive << "</td></tr>\n";
        }
        out << "</tbody>\n</table>\n";
    }
}

void WriteMatchup(std::ostream& out, const std::string& matchup, const std::vector<const GameSummary*>& games,
                  int& chartNumber) {
    // This id has to stay the same as the "#m-" link that Write puts in the list at the top; the
    // prefix also keeps it apart from the "skipped" heading.
    out << "<h2 id=\"m-" << EscapeMarkup(matchup) << "\">" << EscapeMarkup(matchup) << "</h2>\n";
    std::vector<double> apm, delay;
    for (const GameSummary* game : games) {
        apm.push_back(game->apm);
        delay.push_back(game->averageDelay);
    }
    out << "<figure><figcaption>APM</figcaption>" << TrendSvg(apm) << "</figure>\n";
    out << "<figure><figcaption>Average goal delay (s)</figcaption>" << TrendSvg(delay) << "</figure>\n";
    out << "<table>\n<thead><tr><th>Date</th><th>Player</th><th>Build order</th><th>APM</th>"
           "<th>Goals confirmed</th><th>Average delay (s)</th><th>Worst delay (s)</th></tr></thead>\n<tbody>\n";
    for (const GameSummary* game : games) {
        out << "<tr><td>" << EscapeMarkup(game->date) << "</td><td>" << EscapeMarkup(game->player) << "</td><td>"
            << EscapeMarkup(game->buildOrder) << "</td><td class=\"n\">" << game->apm << "</td><td class=\"n\">"
            << game->goalsConfirmed << "</td><td class=\"n\">" << Delay(game->averageDelay)
            << "</td><td class=\"n\">" << game->worstDelay << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";
    WriteStepDelays(out, games);
    for (const GameSummary* game : games) {
        out << "<h3>" << EscapeMarkup(game->date) << " &#8212; " << EscapeMarkup(game->player) << " &#8212; "
            << EscapeMarkup(game->path) << "</h3>\n<div class=\"chart\">";
        // Read again now, so that only one game's goals are in memory at a time.
        std::vector<std::unique_ptr<GameResults>> one;
        // The file may have changed or gone since it was added; a paragraph then takes the chart's
        // place and the page goes on.
        if (auto results = LoadChartableResults(game->path)) one.push_back(std::move(results));
        if (one.empty()) {
            out << "<p>The file can no longer be read.</p>";
        } else {
            // The prefix ("g0-", "g1-" and so on) differs for each chart, because ids must be
            // unique within the one page they share.
            out << ResultsChartSvg(one, 0, "g" + std::to_string(chartNumber) + "-",
                                   {ReviewBesideResults(*one.front(), game->path)});
        }
        // Counted for an unreadable file too, and carried by reference from one matchup to the
        // next: numbers may be left out but never come twice.
        ++chartNumber;
        out << "</div>\n";
    }
}

}  // namespace

int DateKey(const std::string& date) {
    int day = 0, month = 0, year = 0;
    char rest = 0;
    // The final %c catches anything after the year: "15/12/2026x" fills four fields and is
    // refused, as is "15/12" with two.
    if (std::sscanf(date.c_str(), "%d/%d/%d%c", &day, &month, &year, &rest) != 3) return 0;
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 0 || year > 9999) return 0;
    // Year first, then month and day, so that comparing the numbers compares the dates. The
    // smallest valid key is 101, so 0 is free to mean unreadable.
    return year * 10000 + month * 100 + day;
}

GameSummary SummariseGame(const GameResults& results, const std::string& path) {
    GameSummary summary;
    summary.path = path;
    summary.date = results.date;
    summary.dateKey = DateKey(results.date);
    summary.player = results.player;
    summary.apm = results.apm;
    // The player's build order is at index 0 and the coach's at 1; with fewer than two the title
    // stays empty.
    if (results.buildOrders.size() >= 2) summary.buildOrder = results.buildOrders[1].title;
    if (!results.buildOrders.empty()) {
        const BuildOrder& played = results.buildOrders[0];
        summary.matchup = MatchupLabel(played.GetMatchup());
        long long total = 0;
        for (const Goal& goal : played.goals) {
            // For a played goal, `repeat` carries the delay that the report shows.
            total += goal.repeat;
            // The first goal sets the worst delay instead of being compared with the initial 0, so
            // a player early at each goal keeps a negative figure: -5 and -2 give -2. The count
            // must therefore be raised after this line.
            summary.worstDelay = summary.goalsConfirmed == 0 ? goal.repeat : std::max(summary.worstDelay, goal.repeat);
            ++summary.goalsConfirmed;
        }
        // The cast comes before the division to keep the fraction: 7 over 2 goals is 3.5.
        if (summary.goalsConfirmed > 0) summary.averageDelay = static_cast<double>(total) / summary.goalsConfirmed;
    }
    return summary;
}

void ResultsReport::AddPath(const std::string& fileOrFolder) {
    if (!IsFolder(fileOrFolder)) {
        AddFile(fileOrFolder);
        return;
    }
    for (const std::string& name : FilesWithExtension(fileOrFolder, ".res")) AddFile(JoinPath(fileOrFolder, name));
}

void ResultsReport::AddFile(const std::string& path) {
    GameResults results;
    int line = 0;
    // The outcome is stored in the results first, because IsChartable and UnchartableReason are
    // given nothing else to learn it from but the line number.
    results.loadResult = results.ReadPath(path, line);
    if (IsChartable(results)) {
        games_.push_back(SummariseGame(results, path));
        // The summary just appended is completed here, so back() must still be this game. Without
        // a review it stays unreviewed and WriteStepDelays passes over it.
        if (const auto review = ReviewBesideResults(results, path)) {
            games_.back().reviewed = true;
            games_.back().steps = DelaysOf(*review);
        }
    } else
        skipped_.push_back({path, UnchartableReason(results, line)});
}

void ResultsReport::Write(std::ostream& out) const {
    std::vector<const GameSummary*> ordered;
    for (const GameSummary& game : games_) ordered.push_back(&game);
    // Unreadable dates have key 0 and come first. Games of one day go by path, so the order does
    // not hang on how the files were added.
    std::stable_sort(ordered.begin(), ordered.end(), [](const GameSummary* a, const GameSummary* b) {
        return a->dateKey != b->dateKey ? a->dateKey < b->dateKey : a->path < b->path;
    });
    std::map<std::string, std::vector<const GameSummary*>> byMatchup;
    // Filled in sorted order, so each matchup's games stay oldest first for the trends and the
    // step delays.
    for (const GameSummary* game : ordered) byMatchup[game->matchup].push_back(game);

    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
           "<title>Tempora results report</title>\n<style>"
        << kStyle << "</style>\n</head>\n<body>\n<h1>Tempora results report</h1>\n";
    out << "<p>" << games_.size() << (games_.size() == 1 ? " game" : " games") << " in " << byMatchup.size()
        << (byMatchup.size() == 1 ? " matchup" : " matchups") << "; " << skipped_.size()
        << (skipped_.size() == 1 ? " file" : " files") << " skipped.</p>\n";
    if (!byMatchup.empty()) {
        out << "<ul>\n";
        for (const auto& [matchup, games] : byMatchup) {
            out << "<li><a href=\"#m-" << EscapeMarkup(matchup) << "\">" << EscapeMarkup(matchup) << "</a>: "
                << games.size() << (games.size() == 1 ? " game" : " games") << "</li>\n";
        }
        out << "</ul>\n";
    }
    // Started once for the whole page, not per matchup, to keep the chart prefixes distinct.
    int chartNumber = 0;
    for (const auto& [matchup, games] : byMatchup) WriteMatchup(out, matchup, games, chartNumber);
    if (!skipped_.empty()) {
        out << "<h2 id=\"skipped\">Skipped files</h2>\n<ul>\n";
        for (const SkippedFile& file : skipped_) {
            out << "<li>" << EscapeMarkup(file.path) << ": " << EscapeMarkup(file.reason) << "</li>\n";
        }
        out << "</ul>\n";
    }
    out << "</body>\n</html>\n";
}

}  // namespace tempora
