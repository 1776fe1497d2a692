// tempora-cli chart [--sounds DIR] [--width PIXELS] [-o OUT.svg] FILE...
// The SVG image of exactly the blocks the program draws: for results files
// (*.res), the Charts page's blocks in the order given, each with its played
// row when its replay lies beside it (same name, ".rep"); for one training
// file, the build-order view's blocks. Written to OUT.svg, or to the standard
// output. Exit 0; 1 when a file has a syntax error or cannot be charted; 2
// when it cannot be opened; 3 for bad usage.
#include <cstdio>
#include <cstdlib>

#include "CommandTable.h"
#include "OutputFile.h"
#include "RecordFile.h"
#include "charts/ChartImages.h"
#include "charts/ChartableResults.h"
#include "charts/PlayedRow.h"
#include "base/TextCompare.h"

namespace tempora::cli {
namespace {

constexpr const char* kUsage = "chart [--sounds DIR] [--width PIXELS] [-o OUT.svg] FILE...";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tempora-cli chart: %s\nusage: tempora-cli %s\n", problem.c_str(), kUsage);
    return kExitUsage;
}

bool IsResultsPath(const std::string& path) {
    return path.size() >= 4 && EqualsIgnoringCase(path.substr(path.size() - 4), ".res");
}

// Reads a file as the program reads it; prints why it cannot be charted.
int ReadForChart(const std::string& path, RecordFile& file) {
    file = ReadRecordFile(path);
    if (file.code == kCannotOpen) {
        std::fprintf(stderr, "%s: error %d: %s\n", path.c_str(), file.code, ReadCodeExplanation(file.code));
    } else if (file.code != kReadOk) {
        std::fprintf(stderr, "%s:%d: error %d: %s\n", path.c_str(), file.line, file.code,
                     ReadCodeExplanation(file.code));
    }
    return ExitCodeOf(file.code);
}

int RunChart(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    if (!TakeSoundsOption(args, rest)) return kExitUsage;
    std::string output;
    int width = 0;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const bool hasValue = i + 1 < rest.size();
        if (rest[i] == "-o") {
            if (!hasValue) return Usage("-o needs a file name");
            output = rest[++i];
        } else if (rest[i] == "--width") {
            if (!hasValue) return Usage("--width needs a number of pixels");
            width = std::atoi(rest[++i].c_str());
            if (width <= 0 || width > 100000) return Usage("--width needs a number of pixels");
        } else if (rest[i].rfind("--", 0) == 0) {
            return Usage("unknown option " + rest[i]);
        } else {
            paths.push_back(rest[i]);
        }
    }
    if (paths.empty()) return Usage("no file given");

    std::string svg;
    if (!IsResultsPath(paths[0])) {
        if (paths.size() > 1) return Usage("one training file, or results files (*.res) only");
        RecordFile file;
        if (int exit = ReadForChart(paths[0], file)) return exit;
        svg = BuildOrderChartSvg(file.record->buildOrders, width);
    } else {
        std::vector<std::unique_ptr<GameResults>> results;
        ChartedReviews reviews;
        for (const std::string& path : paths) {
            if (!IsResultsPath(path)) return Usage("one training file, or results files (*.res) only");
            RecordFile file;
            if (int exit = ReadForChart(path, file)) return exit;
            std::unique_ptr<GameResults> record(static_cast<GameResults*>(file.record.release()));
            record->loadResult = file.code;
            if (!IsChartable(*record)) {
                std::fprintf(stderr, "%s: fewer than two build orders: not a results file\n", path.c_str());
                return kExitSyntaxError;
            }
            reviews.push_back(ReviewBesideResults(*record, path));
            results.push_back(std::move(record));
        }
        svg = ResultsChartSvg(results, width, "c", reviews);
    }
    return WriteOutput(output, StandaloneSvg(svg)) ? kExitOk : kExitCannotOpen;
}

const CommandRegistration registerChart{{"chart", kUsage, RunChart}};

}  // namespace
}  // namespace tempora::cli
