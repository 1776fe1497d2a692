#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace tempora::cli {

// Reads the replay at `path` with its commands. Returns kExitOk, or prints
// "PATH: what is wrong" and returns kExitCannotOpen or kExitSyntaxError.
int LoadReplayFile(const std::string& path, replay::Replay& replay);

// The options the import commands share, taken out of `args`.
struct ImportArguments {
    std::string player;    // --player NAME
    int slot = -1;         // --slot N
    int untilFrame = 0;    // --until MM:SS (7:00 by default)
    bool workers = false;  // --workers
    bool raw = false;      // --raw
    bool measure = false;  // --measure
    bool force = false;    // --force: -o may write over a file
    std::string output;    // -o OUT
    std::vector<std::string> files;
};

// The replays `named` stands for, in order: a folder for its *.rep files,
// each named with the separator the folder's own name uses ('/' unless it has
// only '\\', so that the same arguments print the same names on every
// platform); anything else, a file or a path that is not there, as given.
std::vector<std::string> ReplayPaths(const std::vector<std::string>& named);

// True, with a message, when the option at args[i] is one of `withValue` and
// the arguments end before its value.
bool LacksValue(const std::vector<std::string>& args, size_t i, std::initializer_list<const char*> withValue);

// "--slot N": a slot number of one or two digits; false, with a message, for anything else.
bool ParseSlot(const std::string& value, int& slot);

// False, with a message, on an option without its value or a bad time.
bool ParseImportArguments(const std::vector<std::string>& args, ImportArguments& parsed);

// The IDs of the players chosen by --player (its exact name first, else the
// name in any letter case) or --slot, or of every player who gave commands
// when neither is given. False, with the replay's players listed on the error
// stream, when the one asked for did not play in it or the name in another
// case stands for two players (both are listed).
bool ChoosePlayers(const replay::Replay& replay, const std::string& path, const ImportArguments& arguments,
                   std::vector<uint8_t>& ids);

}  // namespace tempora::cli
