/*
 * Works out the figures and words for describing a replay. ActivityOf walks the command list once
 * for one player and derives a count, a played length and a rate, while the other functions turn
 * raw codes, frame counts and Unix times into text. Frames become time through FrameMilliseconds
 * in both the rate and the printed clock, so the two agree for a given speed.
 */
#include "replay/PlayerActivity.h"

#include <cstdio>

#include "replay/CivilDate.h"

namespace tempora::replay {
namespace {

constexpr uint8_t kKeepAlive = 0x05;
constexpr uint8_t kSync = 0x37;
constexpr uint8_t kLeaveGame = 0x57;
constexpr uint8_t kChat = 0x5C;

}  // namespace

PlayerActivity ActivityOf(const Replay& replay, uint8_t playerId) {
    PlayerActivity activity;
    uint32_t left = replay.header.frames;
    for (const Command& command : replay.commands) {
        if (command.player != playerId) continue;
        if (command.type == kLeaveGame) {
            // The smallest frame wins: of several leave commands the earliest counts, and with
            // none the header's length stands.
            left = command.frame < left ? command.frame : left;
            continue;
        }
        if (command.type != kKeepAlive && command.type != kSync && command.type != kChat) ++activity.commands;
    }
    activity.playedFrames = left;
    const uint64_t milliseconds = static_cast<uint64_t>(left) * FrameMilliseconds(replay.header.speed);
    if (milliseconds > 0) {
        // Adding half the divisor rounds to the nearest: 300 commands over 420000 ms are 42.86 a
        // minute and give 43. The product is 64-bit because it passes 32 bits from 71583 commands
        // on.
        activity.perMinute = static_cast<int>((static_cast<uint64_t>(activity.commands) * 60000 + milliseconds / 2) /
                                              milliseconds);
    }
    return activity;
}

const char* FormName(ReplayForm form) {
    switch (form) {
    case ReplayForm::Classic: return "classic";
    case ReplayForm::V118: return "1.18";
    case ReplayForm::V121: return "1.21";
    }
    return "?";
}

std::string RaceName(uint8_t race) {
    static const char* kNames[] = {"Zerg", "Terran", "Protoss"};
    return race < 3 ? kNames[race] : std::to_string(race);
}

std::string SpeedName(uint8_t speed) {
    static const char* kNames[] = {"Slowest", "Slower", "Slow", "Normal", "Fast", "Faster", "Fastest"};
    return speed < 7 ? kNames[speed] : std::to_string(speed);
}

std::string GameTime(uint32_t frames, uint8_t speed) {
    const uint64_t seconds = static_cast<uint64_t>(frames) * FrameMilliseconds(speed) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

std::string UtcTime(uint32_t unixSeconds) {
    const CivilDate date = CivilDateOf(unixSeconds);
    // Unix days all have 86400 seconds, so the remainder is the time of day: 45296 gives 12:34:56.
    const unsigned secondOfDay = unixSeconds % 86400;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02u:%02u:%02uZ", date.year, date.month, date.day,
                  secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
    return text;
}

}  // namespace tempora::replay
