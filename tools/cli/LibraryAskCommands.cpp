// tempora-cli library search|openings|plan: what the library knows.
#include <cstdio>

#include "CommandTable.h"
#include "JsonWriter.h"
#include "LibraryCommands.h"
#include "LibraryOptions.h"
#include "OutputFile.h"
#include "base/CodePageText.h"
#include "replaylibrary/ConsensusPlan.h"
#include "replay/OpeningRules.h"

namespace tempora::cli {
namespace {

using replaylibrary::ClockOfFrames;
using replaylibrary::ClockOfSeconds;
using replaylibrary::LibraryOpen;

// Builds one array with an object per game and prints it only after the last bracket is closed.
// The three kinds of field call matter: PathField takes the file path, Utf8Field the texts that
// came out of a replay, and Field the plain rest. A new field must use the call that fits where
// its text came from.
void WriteGamesJson(const std::vector<replaylibrary::FoundGame>& games) {
    JsonWriter json(kDefaultCodePage);
    json.BeginArray(nullptr);
    for (const replaylibrary::FoundGame& game : games) {
        json.BeginObject();
        json.PathField("path", game.path);
        json.Field("date", replaylibrary::DayOf(game.startTime));
        json.Utf8Field("map", game.map);
        json.Field("length", ClockOfSeconds(game.length));
        json.BeginArray("players");
        for (const replaylibrary::FoundPlayer& player : game.players) {
            json.BeginObject();
            json.Utf8Field("name", player.name);
            // The race is a single character, so it is made into a string of length one before it
            // is written as text.
            json.Field("race", std::string(1, player.race));
            json.Field("matchup", player.matchup);
            json.Field("apm", player.apm);
            json.Utf8Field("opening", player.opening);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    std::printf("%s\n", json.Text().c_str());
}

// One line per game: day, length, map, players and path. The path stands last, so spaces in it
// cannot be confused with the columns before it.
void WriteGamesText(const std::vector<replaylibrary::FoundGame>& games) {
    for (const replaylibrary::FoundGame& game : games) {
        std::string players;
        for (const replaylibrary::FoundPlayer& player : game.players) {
            // The separator is put in front of each player but the first, which is recognised by
            // the text still being empty. Two players give for example "Ann (Z, 9 Pool) vs Bob (T,
            // -)", where the dash stands for an empty opening.
            players += (players.empty() ? "" : " vs ") + player.name + " (" + player.race + ", " +
                       (player.opening.empty() ? "-" : player.opening) + ")";
        }
        std::printf("%s  %s  %s  %s  %s\n", replaylibrary::DayOf(game.startTime).c_str(),
                    ClockOfSeconds(game.length).c_str(), game.map.c_str(), players.c_str(), game.path.c_str());
    }
}

void WriteOpeningsJson(const std::vector<replaylibrary::OpeningSummary>& openings) {
    JsonWriter json(kDefaultCodePage);
    json.BeginArray(nullptr);
    for (const replaylibrary::OpeningSummary& opening : openings) {
        json.BeginObject();
        json.Field("matchup", opening.matchup);
        json.Utf8Field("opening", opening.opening);
        json.Field("games", opening.games);
        // The share is written as the raw fraction, for example 0.25, while the text form below
        // multiplies it by 100 and prints 25%.
        json.Field("share", opening.share);
        json.BeginArray("steps");
        for (const replaylibrary::ConsensusStep& step : opening.steps) {
            json.BeginObject();
            json.Field("action", step.action);
            json.Field("median", ClockOfFrames(step.medianFrame));
            // The spread is an array of exactly two clock texts, the low one first. Its elements
            // have no names, hence the nullptr.
            json.BeginArray("spread");
            json.Field(nullptr, ClockOfFrames(step.lowFrame));
            json.Field(nullptr, ClockOfFrames(step.highFrame));
            json.EndArray();
            json.Field("supply", step.supply);
            json.Field("games", step.games);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    std::printf("%s\n", json.Text().c_str());
}

// Prints a matchup as a heading whenever it differs from that of the row before. This needs the
// rows grouped by matchup: with ZvT, ZvP, ZvT in turn the ZvT heading would appear twice.
void WriteOpeningsText(const std::vector<replaylibrary::OpeningSummary>& openings) {
    std::string matchup;
    for (const replaylibrary::OpeningSummary& opening : openings) {
        if (opening.matchup != matchup) {
            matchup = opening.matchup;
            std::printf("%s\n", matchup.c_str());
        }
        // An opening with an empty name gets a readable label here, whereas the JSON form keeps
        // the empty text.
        std::printf("  %s: %d games, %.0f%%\n", opening.opening.empty() ? "(nothing built)" : opening.opening.c_str(),
                    opening.games, opening.share * 100);
        for (const replaylibrary::ConsensusStep& step : opening.steps) {
            std::printf("    %s (%s-%s) %3d  %s\n", ClockOfFrames(step.medianFrame).c_str(),
                        ClockOfFrames(step.lowFrame).c_str(), ClockOfFrames(step.highFrame).c_str(), step.supply,
                        step.action.c_str());
        }
    }
}

}  // namespace

namespace {

// A question to the library: its rows, written as JSON or as text, and a
// line that says so when there are none.
template <typename Rows>
int Ask(const char* command, const std::vector<std::string>& args, const std::vector<std::string>& allowed,
        Rows (*query)(replaylibrary::Database&, const replaylibrary::GameFilter&), void (*writeJson)(const Rows&),
        void (*writeText)(const Rows&)) {
    // Rows is deduced from the query and from both writers, so the three must agree on one row
    // type. Mistakes in the arguments are settled before the library is opened, and a usage error
    // therefore ends without touching the database.
    LibraryOptions options;
    if (!ParseLibraryOptions(args, allowed, options) || !TakesNoOperand(options, command)) return kExitUsage;
    // OpenLibraryOf has already printed the reason when it returns null, so only the exit code is
    // left to give.
    auto database = OpenLibraryOf(options, LibraryOpen::Existing);
    if (!database) return kExitCannotOpen;
    try {
        // The query collects all its rows before a writer starts. If it throws, nothing has gone
        // to the standard output yet, and the handler below prints the error with the library's
        // path.
        const Rows rows = query(*database, options.filter);
        (options.json ? writeJson : writeText)(rows);
        // With --json the note goes to the error stream, so that a program reading the standard
        // output still gets nothing but JSON. Finding no game is not a failure: the exit code
        // stays kExitOk.
        if (rows.empty()) std::fputs("No game matches.\n", options.json ? stderr : stdout);
    } catch (const replaylibrary::SqliteError& error) {
        std::fprintf(stderr, "%s\n", replaylibrary::LibraryErrorText(LibraryPathOf(options), error).c_str());
        return kExitCannotOpen;
    }
    return kExitOk;
}

}  // namespace

// The list holds the options this command accepts beside --db. ParseLibraryOptions refuses the
// others, so a filter that the query should honour has to be named here as well.
int RunLibrarySearch(const std::vector<std::string>& args) {
    return Ask("search", args, {"--matchup", "--player", "--opening", "--map", "--after", "--limit", "--json"},
               replaylibrary::SearchGames,
               WriteGamesJson, WriteGamesText);
}

int RunLibraryOpenings(const std::vector<std::string>& args) {
    return Ask("openings", args, {"--matchup", "--player", "--json"}, replaylibrary::SummariseOpenings, WriteOpeningsJson,
               WriteOpeningsText);
}

// Does not go through Ask, because its result is one text that may go to a file, and because it
// needs both a matchup and an opening.
int RunLibraryPlan(const std::vector<std::string>& args) {
    LibraryOptions options;
    if (!ParseLibraryOptions(args, {"--matchup", "--opening", "--player", "-o", "--force"}, options) ||
        !TakesNoOperand(options, "plan"))
        return kExitUsage;
    const replaylibrary::GameFilter& filter = options.filter;
    if (filter.matchup.empty() || filter.opening.empty()) {
        std::fputs("usage: tempora-cli library plan --matchup ZvT --opening NAME [--player NAME] [-o OUT.trn [--force]]\n",
                   stderr);
        return kExitUsage;
    }
    // Checked before the library is opened, so a refused output file costs no query and is
    // reported first.
    if (!MayWriteOutput(options.output, options.force)) return kExitCannotOpen;
    auto database = OpenLibraryOf(options, LibraryOpen::Existing);
    if (!database) return kExitCannotOpen;
    std::string text, error;
    try {
        const auto games = replaylibrary::PlayedOpenings(*database, filter);
        std::string opening = filter.opening;
        // The opening starts as the typed text, and IsOpeningName is handed it as the place for
        // its result. Its return value is not used, so a name it does not recognise is not refused
        // at this point. The query above works with the filter's own text.
        replay::IsOpeningName(filter.opening, opening);
        // A plan that cannot be made ends with kExitSyntaxError, the status 1 that the library
        // help gives for a plan that found no game.
        if (!replaylibrary::ConsensusPlanText(filter.matchup, opening, games, text, error)) {
            std::fprintf(stderr, "tempora-cli: %s\n", error.c_str());
            return kExitSyntaxError;
        }
    } catch (const replaylibrary::SqliteError& failure) {
        std::fprintf(stderr, "%s\n", replaylibrary::LibraryErrorText(LibraryPathOf(options), failure).c_str());
        return kExitCannotOpen;
    }
    // The output is opened only now, when the whole text is ready. A failed query or plan
    // therefore leaves a file that --force would replace as it was.
    return WriteOutput(options.output, text) ? kExitOk : kExitCannotOpen;
}

}  // namespace tempora::cli
