/*
 * Gives replay commands their input: the files to read, the options and the players meant.
 * ReplayPaths turns folders into file names and LoadReplayFile reads one of them. ChoosePlayers
 * comes last, as it needs both the replay that was read and the arguments that
 * ParseImportArguments filled. Failures are explained on the error stream here, and the caller
 * gets only false or an exit code.
 */
#include "ReplayFile.h"

#include <cstdio>
#include <cstdlib>

#include "CommandTable.h"
#include "base/FileSystem.h"
#include "replay/ImportRequest.h"
#include "replay/OpeningModel.h"
#include "replay/PlayerActivity.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayRefusal.h"

namespace tempora::cli {

// Returns kExitCannotOpen when the bytes cannot be had and kExitSyntaxError when they are not a
// readable replay. The replay is meant for use only after kExitOk.
int LoadReplayFile(const std::string& path, replay::Replay& replay) {
    std::string content;
    if (!FileExists(path) || !ReadWholeFile(path, content)) {
        std::fprintf(stderr, "%s: cannot open the file\n", path.c_str());
        return kExitCannotOpen;
    }
    std::string error;
    if (!replay::ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay, error)) {
        std::fprintf(stderr, "%s\n", replay::ReplayRefusal(path, error).c_str());
        return kExitSyntaxError;
    }
    return kExitOk;
}

namespace {

// Joins with the kind of separator the folder already uses: "a\b" gets a backslash, while "a/b", a
// mix of both and a bare "a" get a slash. A folder that ends in a separator gets no second one.
std::string FileOfFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
    const bool backslashes = folder.find('/') == std::string::npos && folder.find('\\') != std::string::npos;
    return folder + (backslashes ? '\\' : '/') + name;
}

}  // namespace

std::vector<std::string> ReplayPaths(const std::vector<std::string>& named) {
    std::vector<std::string> paths;
    for (const std::string& path : named) {
        // A path that does not exist is kept in the list, so that reading it later fails with a
        // message instead of the name being silently dropped.
        if (!PathExists(path) || FileExists(path)) {
            paths.push_back(path);
            continue;
        }
        for (const std::string& name : FilesWithExtension(path, ".rep")) paths.push_back(FileOfFolder(path, name));
    }
    return paths;
}

bool LacksValue(const std::vector<std::string>& args, size_t i, std::initializer_list<const char*> withValue) {
    // Only the last argument can lack its value, so every earlier position passes at once. With
    // "--raw -o" the "-o" at index 1 is reported.
    if (i + 1 < args.size()) return false;
    for (const char* option : withValue) {
        if (args[i] == option) {
            std::fprintf(stderr, "tempora-cli: %s needs a value\n", option);
            return true;
        }
    }
    return false;
}

bool ParseSlot(const std::string& value, int& slot) {
    // At most two digits, so the number lies between 0 and 99 and atoi cannot overflow. A minus
    // sign is refused, which keeps negative slots free to mean that none was given.
    if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "tempora-cli: --slot takes a slot number, not \"%s\"\n", value.c_str());
        return false;
    }
    slot = std::atoi(value.c_str());
    return true;
}

bool ParseImportArguments(const std::vector<std::string>& args, ImportArguments& parsed) {
    // Set before the loop, so the default holds unless --until replaces it.
    parsed.untilFrame = replay::kDefaultUntilFrames;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (LacksValue(args, i, {"--player", "--slot", "--until", "-o"})) return false;
        if (arg == "--player") {
            parsed.player = args[++i];
        } else if (arg == "--slot") {
            if (!ParseSlot(args[++i], parsed.slot)) return false;
        } else if (arg == "--until") {
            if (!replay::ParseGameClock(args[++i], parsed.untilFrame)) {
                // The index was already moved on by the call above, so args[i] is the value here
                // and not the option.
                std::fprintf(stderr, "tempora-cli: --until takes MM:SS, not \"%s\"\n", args[i].c_str());
                return false;
            }
        } else if (arg == "-o") {
            parsed.output = args[++i];
        } else if (arg == "--workers") {
            parsed.workers = true;
        } else if (arg == "--raw") {
            parsed.raw = true;
        } else if (arg == "--measure") {
            parsed.measure = true;
        } else if (arg == "--force") {
            parsed.force = true;
        } else {
            parsed.files.push_back(arg);
        }
    }
    return true;
}

namespace {

void ListPlayers(const std::vector<replay::Player>& players) {
    for (const replay::Player& player : players) {
        std::fprintf(stderr, "  slot %d: %s (%s)\n", player.slot, player.name.c_str(),
                     replay::RaceName(player.race).c_str());
    }
}

}  // namespace

// Appends to ids and judges success by whether it holds anything, so the caller has to pass it in
// empty. More than one match for the name is refused with a list, never settled by a guess.
bool ChoosePlayers(const replay::Replay& replay, const std::string& path, const ImportArguments& arguments,
                   std::vector<uint8_t>& ids) {
    const std::vector<replay::Player> players = replay::PlayersWhoPlayed(replay);
    const std::vector<replay::Player> named = replay::PlayersNamed(players, arguments.player);
    if (named.size() > 1) {
        std::fprintf(stderr, "%s: \"%s\" could be any of these players; give the name as it is written:\n",
                     path.c_str(), arguments.player.c_str());
        ListPlayers(named);
        return false;
    }
    for (const replay::Player& player : players) {
        // With neither name nor slot, everyone who played is chosen. Otherwise a player is chosen
        // by the one matching name or by the slot; when both options are given, either is enough.
        const bool chosen = arguments.player.empty() && arguments.slot < 0
                                ? true
                                : (!named.empty() && player.id == named.front().id) || player.slot == arguments.slot;
        if (chosen) ids.push_back(player.id);
    }
    if (!ids.empty()) return true;
    // The message speaks of the slot only when no name was given; with a name, or with both, it
    // quotes the name.
    if (arguments.slot >= 0 && arguments.player.empty()) {
        std::fprintf(stderr, "%s: no player in slot %d; the players are:\n", path.c_str(), arguments.slot);
    } else {
        std::fprintf(stderr, "%s: no player \"%s\"; the players are:\n", path.c_str(), arguments.player.c_str());
    }
    ListPlayers(players);
    return false;
}

}  // namespace tempora::cli
