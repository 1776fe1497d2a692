// tempora-cli replay info [--commands] FILE_OR_FOLDER...
// Reads the game's replay files and prints them as one JSON array, an object
// per file read (see kReplayInfoHelp). A file that cannot be read is named on the
// error stream with what is wrong and where.
#include <algorithm>
#include <cstdio>
#include <variant>

#include "CommandTable.h"
#include "JsonWriter.h"
#include "base/CodePageText.h"
#include "ReplayFile.h"
#include "ReplayOrderCommand.h"
#include "base/FileSystem.h"
#include "replay/CommandTable.h"
#include "replay/PlayerActivity.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayRefusal.h"

namespace tempora::cli {
namespace {

// Kept apart from the help text because it is used three times: in the list of replay commands, in
// the help of info and in the main usage.
constexpr char kReplayInfoSynopsis[] = "replay info [--commands] FILE_OR_FOLDER...";

const char* const kReplayInfoHelp =
    "Reads replays of the game (all three forms: classic, 1.18 and 1.21) and\n"
    "prints a JSON array with an object per file: its form, duration (frames and\n"
    "MM:SS of game time), start time (UTC), map, title, game type, speed and\n"
    "players (slot, name, race, team, human or computer, whether they gave any\n"
    "command and their commands per minute over the time they played).\n"
    "A folder stands for its *.rep files.\n"
    "\n"
    "  --commands  also every command: frame, player, type and payload fields\n"
    "              (unit, tech and upgrade IDs as the game's numbers)\n"
    "\n"
    "Exit status: 0 when all files were read, 1 when one is not a replay or is\n"
    "damaged (the message names the file and where), 2 when one cannot be opened.\n";

// Every replay command with its options: after a mistake, and first in the help.
void PrintReplayCommands(std::FILE* out) {
    std::fprintf(out, "usage: tempora-cli %s\n       tempora-cli %s\n       tempora-cli %s\n", kReplayInfoSynopsis,
                 kReplayOrderSynopsis, kReplayMeasureSynopsis);
}

// The full help: the synopses first, then a section for info and one for order.
void PrintReplayHelp() {
    PrintReplayCommands(stdout);
    std::printf("\nreplay info\n\n%s\nreplay order\n\n%s", kReplayInfoHelp, kReplayOrderHelp);
}

using replay::Command;

// Writes frame, player and type for each command, then the fields of whichever payload it carries.
// A payload that matches none of the branches adds nothing more.
void WriteCommand(JsonWriter& json, const Command& command, bool newForm) {
    // The layout depends on the replay's form as well as on the type. It may be null, and then the
    // type is written as "?" and the generic fields at the end are left out.
    const replay::CommandLayout* layout = replay::FindCommandLayout(command.type, newForm);
    json.BeginObject();
    json.Field("frame", static_cast<long long>(command.frame));
    json.Field("player", static_cast<int>(command.player));
    json.Field("type", std::string(layout ? layout->name : "?"));
    if (const auto* build = std::get_if<replay::BuildPayload>(&command.payload)) {
        json.Field("order", static_cast<int>(build->order));
        json.Field("x", static_cast<int>(build->x));
        json.Field("y", static_cast<int>(build->y));
        json.Field("unit", static_cast<int>(build->unit));
    } else if (const auto* unit = std::get_if<replay::UnitPayload>(&command.payload)) {
        json.Field("unit", static_cast<int>(unit->unit));
    } else if (const auto* research = std::get_if<replay::ResearchPayload>(&command.payload)) {
        // Tech and upgrade commands share one payload type, so the command's type decides the name
        // of the field.
        json.Field(command.Is(replay::CommandType::Tech) ? "tech" : "upgrade", static_cast<int>(research->id));
    } else if (const auto* selection = std::get_if<replay::SelectionPayload>(&command.payload)) {
        json.BeginArray("units");
        for (uint32_t tag : *selection) {
            // Widened to a 64-bit number so that a tag above 2147483647 does not turn negative.
            json.Field(nullptr, static_cast<long long>(tag));
        }
        json.EndArray();
    } else if (const auto* fields = std::get_if<replay::FieldsPayload>(&command.payload)) {
        // Counts the stored values separately from the layout's fields, because fields wider than
        // four bytes have no stored value. With widths 2, 8 and 1 the loop writes values[0] for
        // the first field, skips the second and writes values[1] for the third. Using one index
        // for both would put values under the wrong names.
        int value = 0;
        for (int i = 0; layout && i < layout->fieldCount && value < fields->count; ++i) {
            if (layout->fields[i].bytes > 4) continue;  // text or data, not kept
            json.Field(layout->fields[i].name, static_cast<long long>(fields->values[value++]));
        }
    }
    json.EndObject();
}

// Writes one complete object for a replay that has been read. The order of the calls is the order
// of the fields in the output, and each array or object begun here is also ended here.
void WriteReplay(JsonWriter& json, const std::string& path, const replay::Replay& replay, bool commands) {
    const replay::ReplayHeader& header = replay.header;
    json.BeginObject();
    json.PathField("file", path);
    json.Field("form", std::string(replay::FormName(header.form)));
    // Engine 1 and 0 have names; any other number is shown as "?" and does not make the file fail.
    json.Field("engine", std::string(header.engine == 1 ? "expansion" : header.engine == 0 ? "original" : "?"));
    json.Field("frames", static_cast<long long>(header.frames));
    json.Field("duration", replay::GameTime(header.frames, header.speed));
    json.Field("start_time", replay::UtcTime(header.startTime));
    json.Utf8Field("map", header.mapName);
    json.Field("map_width", static_cast<int>(header.mapWidth));
    json.Field("map_height", static_cast<int>(header.mapHeight));
    json.Utf8Field("title", header.title);
    json.Utf8Field("host", header.hostName);
    json.Field("game_type", static_cast<int>(header.gameType));
    json.Field("speed", replay::SpeedName(header.speed));
    json.BeginArray("players");
    for (const replay::Player& player : header.players) {
        // Worked out from the whole replay by the player's id, not the slot. The three activity
        // fields below all come from this one result.
        const replay::PlayerActivity activity = replay::ActivityOf(replay, player.id);
        json.BeginObject();
        json.Field("slot", static_cast<int>(player.slot));
        json.Field("id", static_cast<int>(player.id));
        json.Utf8Field("name", player.name);
        json.Field("race", replay::RaceName(player.race));
        json.Field("team", static_cast<int>(player.team));
        json.Field("type", std::string(player.IsHuman() ? "human" : "computer"));
        // A player in the header need not have given a command, so a count of 0 is written as
        // false here and the player stays in the list.
        json.Field("gave_commands", activity.commands > 0);
        json.Field("commands", activity.commands);
        json.Field("commands_per_minute", activity.perMinute);
        json.EndObject();
    }
    json.EndArray();
    if (commands) {
        json.BeginArray("commands");
        // Only the V121 form uses the new command layouts; the other forms share the old ones.
        const bool newForm = header.form == replay::ReplayForm::V121;
        for (const Command& command : replay.commands) WriteCommand(json, command, newForm);
        json.EndArray();
    }
    json.EndObject();
}

// Adds one file's object to the open array and returns the exit code for that file. The array is
// not touched until the replay has been read without error, so a damaged file leaves no
// half-written object behind.
int InfoOfFile(JsonWriter& json, const std::string& path, bool commands) {
    std::string content;
    if (!FileExists(path) || !ReadWholeFile(path, content)) {
        std::fprintf(stderr, "%s: cannot open the file\n", path.c_str());
        return kExitCannotOpen;
    }
    replay::Replay replay;
    std::string error;
    if (!replay::ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay, error)) {
        std::fprintf(stderr, "%s\n", replay::ReplayRefusal(path, error).c_str());
        return kExitSyntaxError;
    }
    WriteReplay(json, path, replay, commands);
    return kExitOk;
}

// Handles order and the help requests first, then info. Help for a single command is recognised
// only directly after its name, as in "replay info --help".
int RunReplay(const std::vector<std::string>& args) {
    const bool help = args.size() > 1 && (args[1] == "--help" || args[1] == "-h");
    if (!args.empty() && args[0] == "order") {
        if (help) {
            PrintReplayOrderUsage(stdout);
            return kExitOk;
        }
        // RunReplayOrder gets the arguments without the word "order" itself.
        return RunReplayOrder(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        PrintReplayHelp();
        return kExitOk;
    }
    if (!args.empty() && args[0] == "info" && help) {
        std::printf("usage: tempora-cli %s\n\n%s", kReplayInfoSynopsis, kReplayInfoHelp);
        return kExitOk;
    }
    // Only names the unknown command. The run goes on to the test below, which prints the list of
    // replay commands and returns the usage error.
    if (!args.empty() && args[0] != "info")
        std::fprintf(stderr, "tempora-cli: unknown replay command \"%s\"\n", args[0].c_str());
    std::vector<std::string> paths;
    bool commands = false;
    // Starts at 1 to pass over the command name. The --commands switch may stand before, between
    // or after the paths and applies to all of them.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--commands") {
            commands = true;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (args.empty() || args[0] != "info" || paths.empty()) {
        PrintReplayCommands(stderr);
        return kExitUsage;
    }
    // A replay's own texts are UTF-8 once read (Utf8Field); the rest is ASCII.
    JsonWriter json(kDefaultCodePage);
    json.BeginArray(nullptr);
    int exitCode = kExitOk;
    // A file that fails does not stop the others. The largest code wins: files ending with 0, 1, 2
    // and 0 give 2, so a file that could not be opened outweighs a damaged one.
    for (const std::string& path : ReplayPaths(paths)) exitCode = std::max(exitCode, InfoOfFile(json, path, commands));
    json.EndArray();
    // Printed once at the end, so the output is a complete array even when some files were
    // refused; their messages went to the error stream.
    std::printf("%s\n", json.Text().c_str());
    return exitCode;
}

// The main usage lists both replay commands with their options.
const std::string kReplayUsage = std::string(kReplayInfoSynopsis) + "\n  tempora-cli " + kReplayOrderSynopsis +
                                 "\n  tempora-cli " + kReplayMeasureSynopsis + " (replay --help says more)";
// Takes a pointer into kReplayUsage, which therefore has to be defined above it: objects in one
// source file are constructed in the order they are written.
const CommandRegistration registerReplay{{"replay", kReplayUsage.c_str(), RunReplay}};

}  // namespace
}  // namespace tempora::cli
