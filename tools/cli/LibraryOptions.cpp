/*
 * Turns the arguments of the library commands into one LibraryOptions and opens the database it
 * names. ParseLibraryOptions comes first and fills the options; TakesNoOperand then looks at the
 * operands it collected, and OpenLibraryOf uses the path that LibraryPathOf picks. The functions
 * that can fail print their own message on the error stream, so the command only has to turn the
 * failure into an exit code.
 */
#include "LibraryOptions.h"

#include <algorithm>
#include <cstdio>

#include "replaylibrary/Matchup.h"

namespace tempora::cli {
namespace {

// A count of games: digits only, 1 to a million.
bool ParseLimit(const std::string& text, size_t& limit) {
    constexpr size_t kLargest = 1000000;
    // These checks make std::stoul unable to throw: the text is not empty, holds digits only and
    // has at most seven of them. Seven is the length of 1000000; a longer value such as 9999999 in
    // size is caught by the range check below.
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    limit = std::stoul(text);
    return limit > 0 && limit <= kLargest;
}

}  // namespace

// Stops at the first mistake, which may leave the options partly filled, so they are of use only
// after true. An option given twice keeps its last value.
bool ParseLibraryOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                         LibraryOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as operands, not as options.
        if (arg.size() < 2 || arg[0] != '-') {
            options.operands.push_back(arg);
            continue;
        }
        // From here on the option is known to be one the command takes, so the branches below need
        // not ask again which command is running.
        if (arg != "--db" && std::find(allowed.begin(), allowed.end(), arg) == allowed.end()) {
            std::fprintf(stderr, "tempora-cli: library: unknown option %s\n", arg.c_str());
            return false;
        }
        if (arg == "--rebuild") {
            options.rebuild = true;
            continue;
        }
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        if (arg == "--force") {
            options.force = true;
            continue;
        }
        // The options without a value have all been dealt with above. A new switch must be handled
        // before this point, or it would demand a value.
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "tempora-cli: %s needs a value\n", arg.c_str());
            return false;
        }
        // The next argument is taken as the value whatever it looks like, even with a leading
        // dash. A new option with a value needs a branch below; without one its value would be
        // consumed and dropped.
        const std::string& value = args[++i];
        replaylibrary::GameFilter& filter = options.filter;
        if (arg == "--db") {
            options.db = value;
        } else if (arg == "-o") {
            options.output = value;
        } else if (arg == "--player") {
            filter.player = value;
        } else if (arg == "--opening") {
            filter.opening = value;
        } else if (arg == "--map") {
            filter.map = value;
        } else if (arg == "--matchup") {
            if (!replaylibrary::IsMatchup(value)) {
                std::fprintf(stderr, "tempora-cli: --matchup takes two races such as ZvT, not \"%s\"\n",
                             value.c_str());
                return false;
            }
            filter.matchup = replaylibrary::NormalMatchup(value);
        } else if (arg == "--limit") {
            if (!ParseLimit(value, filter.limit)) {
                std::fprintf(stderr, "tempora-cli: --limit takes a number of games above 0, not \"%s\"\n",
                             value.c_str());
                return false;
            }
        } else if (arg == "--after") {
            if (!replaylibrary::ParseDay(value, filter.after)) {
                std::fprintf(stderr, "tempora-cli: --after takes a date such as 2017-05-02, not \"%s\"\n",
                             value.c_str());
                return false;
            }
        }
    }
    return true;
}

bool TakesNoOperand(const LibraryOptions& options, const char* command) {
    if (options.operands.empty()) return true;
    const std::string& first = options.operands.front();
    // Catches "library search ZvT", where the matchup was typed without its option, and shows the
    // form that works.
    if (replaylibrary::IsMatchup(first)) {
        std::fprintf(stderr, "tempora-cli: library %s: \"%s\" is a matchup: give it as --matchup %s\n", command,
                     first.c_str(), first.c_str());
    } else {
        std::fprintf(stderr,
                     "tempora-cli: library %s: unexpected \"%s\"; filters are given with their options (library "
                     "--help lists them)\n",
                     command, first.c_str());
    }
    return false;
}

// Also used for the error messages of the commands, so that they name the same file that was
// opened.
std::string LibraryPathOf(const LibraryOptions& options) {
    return options.db.empty() ? replaylibrary::DefaultLibraryPath() : options.db;
}

std::unique_ptr<replaylibrary::Database> OpenLibraryOf(const LibraryOptions& options,
                                                        replaylibrary::LibraryOpen how) {
    std::string error;
    auto database = replaylibrary::OpenLibrary(LibraryPathOf(options), how, error);
    if (!database) std::fprintf(stderr, "%s\n", error.c_str());
    return database;
}

}  // namespace tempora::cli
