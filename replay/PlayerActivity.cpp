#include "replay/PlayerActivity.h"

#include <cstdio>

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
            left = command.frame < left ? command.frame : left;
            continue;
        }
        if (command.type != kKeepAlive && command.type != kSync && command.type != kChat) ++activity.commands;
    }
    activity.playedFrames = left;
    const uint64_t milliseconds = static_cast<uint64_t>(left) * FrameMilliseconds(replay.header.speed);
    if (milliseconds > 0) {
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
    // Days to a civil date in the proleptic Gregorian calendar, by 400-year eras.
    const long long days = unixSeconds / 86400 + 719468;
    const long long era = days / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2);
    const unsigned secondOfDay = unixSeconds % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02u:%02u:%02uZ", year, month, day, secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60);
    return text;
}

}  // namespace tempora::replay
