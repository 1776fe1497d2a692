#pragma once
#include <string>
#include <vector>

namespace tempora::cli {

// tempora-cli replay order FILE [--player NAME|--slot N] [--until MM:SS]
// [--workers] [--raw]: the build order the import makes of a replay, as a
// table per player (time, supply, action); with --raw also every command the
// model dropped, and why. `args` are the arguments after "order".
int RunReplayOrder(const std::vector<std::string>& args);

extern const char* const kReplayOrderUsage;

}  // namespace tempora::cli
