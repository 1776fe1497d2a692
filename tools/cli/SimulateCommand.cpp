// tempora-cli simulate [--sounds DIR] [--race Z|T|P] [--opponent Z|T|P]
//                      [--ahead N] [--until SECONDS] FILE
// Rehearses FILE as the Simulation dialog does, on simulated seconds 1 to
// SECONDS (1200 by default) for the build order chosen for the matchup (Zerg
// against Zerg by default, announce ahead 5), and prints one line per goal
// found, as the dialog lists it. No sound is played and no real time passes.
// Exit 0, 1 for a syntax error, 2 when the file cannot be opened, 3 for bad usage.
#include <cstdio>
#include <cstdlib>

#include "CommandTable.h"
#include "RecordFile.h"
#include "coaching/CoachingEngine.h"
#include "coaching/SimulationListing.h"

namespace tempora::cli {
namespace {

constexpr const char* kUsage =
    "simulate [--sounds DIR] [--race Z|T|P] [--opponent Z|T|P] [--ahead N] [--until SECONDS] FILE";

bool ParseRace(const std::string& text, Race& race) {
    return text.size() == 1 && RaceFromLetter(text[0], race) && race != Race::Any;
}

bool ParseCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    value = std::atoi(text.c_str());
    return true;
}

int Usage(const char* problem) {
    std::fprintf(stderr, "tempora-cli simulate: %s\nusage: tempora-cli %s\n", problem, kUsage);
    return kExitUsage;
}

int RunSimulate(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    if (!TakeSoundsOption(args, rest)) return kExitUsage;

    Matchup matchup{Race::Zerg, Race::Zerg};
    int ahead = 5;
    int until = 1200;
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& arg = rest[i];
        const bool hasValue = i + 1 < rest.size();
        if (arg == "--race" || arg == "--opponent") {
            Race& race = arg == "--race" ? matchup.player : matchup.opponent;
            if (!hasValue || !ParseRace(rest[++i], race)) return Usage("a race is Z, T or P");
        } else if (arg == "--ahead") {
            if (!hasValue || !ParseCount(rest[++i], ahead)) return Usage("--ahead needs a number of seconds");
        } else if (arg == "--until") {
            if (!hasValue || !ParseCount(rest[++i], until)) return Usage("--until needs a number of seconds");
        } else if (arg.rfind("--", 0) == 0 || !path.empty()) {
            return Usage(("unexpected argument " + arg).c_str());
        } else {
            path = arg;
        }
    }
    if (path.empty()) return Usage("no file given");

    RecordFile file = ReadRecordFile(path);
    if (file.code == kCannotOpen) {
        std::fprintf(stderr, "%s: error %d: %s\n", path.c_str(), file.code, ReadCodeExplanation(file.code));
        return ExitCodeOf(file.code);
    }
    if (file.code != kReadOk) {
        std::fprintf(stderr, "%s:%d: error %d: %s\n", path.c_str(), file.line, file.code,
                     ReadCodeExplanation(file.code));
        return ExitCodeOf(file.code);
    }

    for (const std::string& line : SimulateFile(*file.record, matchup, ahead, until)) std::printf("%s\n", line.c_str());
    return kExitOk;
}

const CommandRegistration registerSimulate{{"simulate", kUsage, RunSimulate}};

}  // namespace
}  // namespace tempora::cli
