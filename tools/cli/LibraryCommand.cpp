// tempora-cli library add|search|openings|plan ...
// The replay library: every game of the player's replay folders in one
// SQLite database, searched and summarised.
#include <cstdio>

#include "CommandTable.h"
#include "LibraryCommands.h"

namespace tempora::cli {
namespace {

// Printed on the standard output when help is asked for and on the error stream after a mistake.
// The exit statuses at its end describe what the library commands return, so a change to their
// codes has to be made here too.
const char* const kLibraryUsage =
    "usage: tempora-cli library add [--rebuild] [--db FILE] FOLDER_OR_FILE...\n"
    "       tempora-cli library search [--matchup ZvT] [--player NAME] [--opening NAME] [--map TEXT]\n"
    "                                  [--after YYYY-MM-DD] [--limit N] [--json] [--db FILE]\n"
    "       tempora-cli library openings [--matchup ZvT] [--player NAME] [--json] [--db FILE]\n"
    "       tempora-cli library plan --matchup ZvT --opening NAME [--player NAME] [-o OUT.trn [--force]] [--db FILE]\n"
    "\n"
    "add indexes every *.rep below the folders (a file known by its path, size\n"
    "and time is skipped; files gone from a folder are dropped) and lists the\n"
    "damaged ones with the reason. search lists the games, newest first (the\n"
    "newest N with --limit N);\n"
    "openings lists per matchup each opening with its games, share and the\n"
    "median time and supply of its steps; plan writes a training file of the\n"
    "steps at least half the games of an opening share (-o writes over a file\n"
    "only with --force). --player ignores the letter case and takes * for any\n"
    "text. The library is replays.db in the program folder unless --db names\n"
    "another.\n"
    "\n"
    "Exit status: 0 when done (add: every file indexed), 1 when add found\n"
    "damaged files (the rest is indexed) or plan found no game, 2 when the\n"
    "library cannot be opened or written, 3 on a usage error.\n";

// Splits off the first argument as the command and hands on the rest: "search --limit 5" calls
// RunLibrarySearch with "--limit" and "5". An empty or unknown command falls through to the usage
// text.
int RunLibrary(const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    // With no arguments the range must start at begin() itself, since one step further would lie
    // past the end.
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (command == "add") return RunLibraryAdd(rest);
    if (command == "search") return RunLibrarySearch(rest);
    if (command == "openings") return RunLibraryOpenings(rest);
    if (command == "plan") return RunLibraryPlan(rest);
    if (command == "--help" || command == "-h") {
        std::fputs(kLibraryUsage, stdout);
        return kExitOk;
    }
    std::fputs(kLibraryUsage, stderr);
    return kExitUsage;
}

// A namespace-scope object whose construction enters the command in the table, so no other
// function in this file calls RunLibrary.
const CommandRegistration registerLibrary{
    {"library", "library add|search|openings|plan ... (library --help says more)", RunLibrary}};

}  // namespace
}  // namespace tempora::cli
