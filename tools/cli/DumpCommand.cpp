// tempora-cli dump [--sounds DIR] [--codepage N] [--table] FILE
// The loaded record as JSON (UTF-8, the texts converted from code page N,
// 1252 by default), under the record's own field names, including
// everything read before a syntax error; with --table, its build orders as
// the plain table the build-order view shows (time, supply, action,
// duration), in UTF-8 as well. A ".res" file is read as results,
// anything else as a training file. Exit codes as for check.
#include <algorithm>
#include <cstdio>

#include "CommandTable.h"
#include "JsonWriter.h"
#include "RecordFile.h"
#include "base/CodePageText.h"
#include "coaching/BuildOrderTable.h"

namespace tempora::cli {
namespace {

void WriteGoal(JsonWriter& json, const Goal& goal) {
    json.BeginObject();
    json.Field("kind", static_cast<int>(goal.kind));
    json.Field("time", goal.time);
    json.Field("text", goal.text);
    json.Field("sound", goal.sound);
    json.Field("repeat", goal.repeat);
    json.Field("duration", goal.duration);
    json.Field("hasDuration", goal.hasDuration);
    json.EndObject();
}

void WriteBuildOrders(JsonWriter& json, const char* key, const std::vector<BuildOrder>& buildOrders) {
    json.BeginArray(key);
    for (const BuildOrder& buildOrder : buildOrders) {
        json.BeginObject();
        json.Field("title", buildOrder.title);
        json.Field("playerRace", static_cast<int>(buildOrder.playerRace));
        json.Field("opponentRace", static_cast<int>(buildOrder.opponentRace));
        json.Field("matchup", MatchupLabel(buildOrder.GetMatchup()));
        json.Field("author", buildOrder.author);
        json.Field("description", buildOrder.description);
        json.Field("date", buildOrder.date);
        json.BeginArray("goals");
        for (const Goal& goal : buildOrder.goals) WriteGoal(json, goal);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// Takes "--table" out of the arguments; true when it was there.
bool TakeTableOption(std::vector<std::string>& args) {
    const auto found = std::find(args.begin(), args.end(), "--table");
    if (found == args.end()) return false;
    args.erase(found);
    return true;
}

int RunDump(const std::vector<std::string>& args) {
    std::vector<std::string> options;
    std::vector<std::string> paths;
    unsigned codePage = kDefaultCodePage;
    if (!TakeCodePageOption(args, options, codePage)) return kExitUsage;
    const bool table = TakeTableOption(options);
    if (!TakeSoundsOption(options, paths)) return kExitUsage;
    if (paths.size() != 1) {
        std::fprintf(stderr, "usage: tempora-cli dump [--sounds DIR] [--codepage N] [--table] FILE\n");
        return kExitUsage;
    }
    RecordFile file = ReadRecordFile(paths[0]);
    const TrainingFile& record = *file.record;
    if (table) {
        std::fputs(CodePageToUtf8(BuildOrderTable(record.buildOrders), codePage).c_str(), stdout);
        if (file.code == kCannotOpen)
            std::fprintf(stderr, "%s: %s\n", paths[0].c_str(), ReadCodeExplanation(file.code));
        return ExitCodeOf(file.code);
    }
    JsonWriter json(codePage);
    json.BeginObject();
    json.Field("kindFolder", record.kindFolder);
    json.Field("code", file.code);
    json.Field("line", file.line);
    json.Field("title", record.title);
    json.Field("author", record.author);
    json.Field("description", record.description);
    json.Field("date", record.date);
    json.Field("player", record.player);
    json.Field("trfile", record.trfile);
    json.Field("apm", record.apm);
    json.Field("strategy", record.strategy);
    WriteBuildOrders(json, "commonBuildOrders", record.commonBuildOrders);
    WriteBuildOrders(json, "buildOrders", record.buildOrders);
    json.EndObject();
    std::printf("%s\n", json.Text().c_str());
    if (file.code == kCannotOpen) std::fprintf(stderr, "%s: %s\n", paths[0].c_str(), ReadCodeExplanation(file.code));
    return ExitCodeOf(file.code);
}

const CommandRegistration registerDump{{"dump", "dump [--sounds DIR] [--codepage N] [--table] FILE", RunDump}};

}  // namespace
}  // namespace tempora::cli
