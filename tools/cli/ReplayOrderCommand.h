#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace tempora::cli {

// tempora-cli replay order FILE [--player NAME|--slot N] [--until MM:SS]
// [--workers] [--raw]: the build order the import makes of a replay, as a
// table per player (time, supply, action); with --raw also every command the
// model dropped, and why; with --measure (any number of files and folders)
// how far the model's money is from the game's, by the players' clicks.
// `args` are the arguments after "order".
int RunReplayOrder(const std::vector<std::string>& args);

// The command's two forms with their options, and what it does (after the
// usage lines).
inline constexpr char kReplayOrderSynopsis[] =
    "replay order [--player NAME|--slot N] [--until MM:SS] [--workers] [--raw] FILE";
inline constexpr char kReplayMeasureSynopsis[] = "replay order --measure [--until MM:SS] FILE_OR_FOLDER...";
extern const char* const kReplayOrderHelp;

// "usage:" with both forms, aligned under each other, then the help.
void PrintReplayOrderUsage(std::FILE* out);

}  // namespace tempora::cli
