#pragma once
#include <string>
#include <vector>

namespace tempora::cli {

// tempora-cli replay order FILE [--player NAME|--slot N] [--until MM:SS]
// [--workers] [--raw]: the build order the import makes of a replay, as a
// table per player (time, supply, action); with --raw also every command the
// model dropped, and why. `args` are the arguments after "order".
int RunReplayOrder(const std::vector<std::string>& args);

// The command with its options, and what it does (after the usage line).
inline constexpr char kReplayOrderSynopsis[] =
    "replay order [--player NAME|--slot N] [--until MM:SS] [--workers] [--raw] FILE";
extern const char* const kReplayOrderHelp;

}  // namespace tempora::cli
