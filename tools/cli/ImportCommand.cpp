// tempora-cli import [--player NAME|--slot N] [--until MM:SS] [--workers] [-o OUT.trn [--force]] FILE...
// Makes a training file of the openings of replays, or of the build order a
// player really followed in a results file.
#include <cstdio>

#include "CommandTable.h"
#include "OutputFile.h"
#include "ReplayFile.h"
#include "base/FileSystem.h"
#include "replay/ImportRequest.h"
#include "replay/ReplayImport.h"
#include "replay/ResultsImport.h"

namespace tempora::cli {
namespace {

const char* const kImportUsage =
    "usage: tempora-cli import [--player NAME|--slot N] [--until MM:SS] [--workers] [-o OUT.trn [--force]] FILE...\n"
    "\n"
    "Writes a training file (to OUT.trn, else to the standard output) with a\n"
    "build order per player of each replay, in the order given: every player\n"
    "who gave commands, or the one named. Each goal is what the player really\n"
    "ordered, at the time ordered, with the supply then (\"Build Spawning Pool @9\"),\n"
    "until 07:00 of game time unless --until says otherwise; workers only with\n"
    "--workers. A results file (*.res) is imported on its own: the player's\n"
    "build order as they confirmed it becomes the new build order. --player\n"
    "takes the name in any letter case. OUT.trn is never written over unless\n"
    "--force is given; what was written is said on the standard output.\n"
    "\n"
    "Exit status: 0 when written, 1 when a file is not a replay or results file\n"
    "or the player did not play in it (the players are then listed), 2 when a\n"
    "file cannot be opened or OUT.trn exists already, 3 on a usage error.\n";

// Writes the training file, and says so when it went to OUT.trn.
int WriteImport(const ImportArguments& arguments, const std::string& text, int buildOrders) {
    if (!WriteOutput(arguments.output, text)) return kExitCannotOpen;
    // Without -o the training text itself goes to the standard output, where this line would end
    // up inside it.
    if (!arguments.output.empty()) {
        std::string from;
        // Joins the inputs for the message: a.rep and b.rep become "a.rep, b.rep".
        for (const std::string& path : arguments.files) from += (from.empty() ? "" : ", ") + path;
        std::printf("%s\n", replay::ImportedLine(buildOrders, from, arguments.output).c_str());
    }
    return kExitOk;
}

int ImportResultsFile(const std::string& path, const ImportArguments& arguments) {
    std::string text, error;
    // Tested apart from the import, because ImportResults reports failure as a plain false: a
    // missing file must exit with 2, a refused one with 1.
    if (!FileExists(path)) {
        std::fprintf(stderr, "%s: cannot open the file\n", path.c_str());
        return kExitCannotOpen;
    }
    if (!replay::ImportResults(path, text, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return kExitSyntaxError;
    }
    // A results file gives a single build order, hence the fixed count.
    return WriteImport(arguments, text, 1);
}

int RunImport(const std::vector<std::string>& args) {
    // Help counts only as the first argument and is looked for before parsing. Asked for, it goes
    // to the standard output with exit 0; the same text for a missing FILE goes to the error
    // stream with exit 3.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kImportUsage, stdout);
        return kExitOk;
    }
    ImportArguments arguments;
    if (!ParseImportArguments(args, arguments)) return kExitUsage;
    if (arguments.files.empty()) {
        std::fputs(kImportUsage, stderr);
        return kExitUsage;
    }
    // Asked before any input is read, so an OUT.trn that may not be replaced stops the command
    // before the replays are loaded.
    if (!MayWriteOutput(arguments.output, arguments.force)) return kExitCannotOpen;
    // The first file picks the route: results files go one at a time through ImportResultsFile,
    // while replays are collected in the loop below.
    if (replay::IsResultsPath(arguments.files.front())) {
        if (arguments.files.size() > 1) {
            std::fprintf(stderr, "tempora-cli: a results file is imported on its own\n");
            return kExitUsage;
        }
        return ImportResultsFile(arguments.files.front(), arguments);
    }
    // The games are gathered in full before any text is made. A replay that fails to load, or
    // lacks the wanted player, therefore ends the command with nothing written, even if the ones
    // before it were good.
    std::vector<replay::ImportedGame> games;
    int buildOrders = 0;
    for (const std::string& path : arguments.files) {
        replay::Replay replay;
        if (int code = LoadReplayFile(path, replay); code != kExitOk) return code;
        std::vector<uint8_t> ids;
        if (!ChoosePlayers(replay, path, arguments, ids)) return kExitSyntaxError;
        games.push_back(replay::ImportReplay(replay, replay::FileNameOf(path), ids, arguments.untilFrame));
        // One build order per chosen player: two players from the first replay and one from the
        // second make 3.
        buildOrders += static_cast<int>(ids.size());
    }
    const std::string text = replay::ImportedTrainingText(games, replay::ImportOptions{arguments.workers});
    return WriteImport(arguments, text, buildOrders);
}

// Constructed before main runs, which puts the command in the table. The entry keeps bare
// pointers, so its strings must live as long as the program, as literals do.
const CommandRegistration registerImport{
    {"import",
     "import [--player NAME|--slot N] [--until MM:SS] [--workers] [-o OUT.trn [--force]] FILE... (import --help says more)",
     RunImport}};

}  // namespace
}  // namespace tempora::cli
