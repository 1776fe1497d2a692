// tempora-cli report [-o OUT.html] FILE_OR_FOLDER...
// One self-contained HTML page over results files: per matchup, the trend of
// the APM and of the average goal delay in date order, a table of the games
// and each game's chart. A folder stands for its *.res files. Files that
// cannot be read or charted are listed on the page as skipped, with the
// reader's reason, and named on the standard error; they do not stop the
// report. Exit 0; 2 when OUT.html cannot be written; 3 for bad usage.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "CommandTable.h"
#include "charts/ResultsReport.h"

namespace tempora::cli {
namespace {

constexpr const char* kUsage = "report [-o OUT.html] FILE_OR_FOLDER...";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tempora-cli report: %s\nusage: tempora-cli %s\n", problem.c_str(), kUsage);
    return kExitUsage;
}

int RunReport(const std::vector<std::string>& args) {
    std::string output;
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (i + 1 >= args.size()) return Usage("-o needs a file name");
            output = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            return Usage("unknown option " + args[i]);
        } else {
            inputs.push_back(args[i]);
        }
    }
    if (inputs.empty()) return Usage("no file or folder given");

    ResultsReport report;
    for (const std::string& input : inputs) report.AddPath(input);
    for (const SkippedFile& file : report.Skipped()) {
        std::fprintf(stderr, "%s: skipped: %s\n", file.path.c_str(), file.reason.c_str());
    }
    if (output.empty()) {
        report.Write(std::cout);
        std::cout.flush();
        return std::cout ? kExitOk : kExitCannotOpen;
    }
    std::ofstream out(output, std::ios::binary);
    if (out) report.Write(out);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
        return kExitCannotOpen;
    }
    return kExitOk;
}

const CommandRegistration registerReport{{"report", kUsage, RunReport}};

}  // namespace
}  // namespace tempora::cli
