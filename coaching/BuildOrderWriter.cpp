#include "coaching/BuildOrderWriter.h"

#include <cstdio>

#include "coaching/TrainingFile.h"

namespace tempora {
namespace {

// The reader takes minutes and seconds from 0 to 59: a goal confirmed after
// an hour of game time (or an hour late) is written at 59:59, so that the
// results file stays readable instead of failing at that line.
constexpr int kLatestTime = 59 * 60 + 59;

std::string TimeField(int seconds) {
    if (seconds > kLatestTime) seconds = kLatestTime;
    if (seconds < 0) seconds = 0;
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
    return time;
}

// "at=01:05,TEXT[DURATION],SOUND", or "at=01:05+00:30,..." with a repeat (or,
// in results, a delay) above 0. The line must read back as one line: when it
// would be longer than a piece, the text is cut, and a sound name that cannot
// fit even beside an empty text is left out rather than cut into another name.
std::string GoalLine(const Goal& goal) {
    std::string head = "at=" + TimeField(goal.time);
    if (goal.repeat > 0) head += "+" + TimeField(goal.repeat);
    head += ",";
    const std::string duration = goal.duration > 0 ? "[" + std::to_string(goal.duration) + "]" : "";
    // A goal without text (read from "[0]") keeps its text field as "[0]", or
    // the line could not be read back.
    const std::string emptyText = duration.empty() ? "[0]" : "";
    std::string sound = goal.sound.empty() ? "" : "," + goal.sound.str();
    if (head.size() + duration.size() + emptyText.size() + sound.size() > kLinePieceLength) sound.clear();

    const size_t room = kLinePieceLength - head.size() - duration.size() - sound.size();
    std::string text = goal.text.str().substr(0, room);
    return head + (text.empty() ? emptyText : text) + duration + sound;
}

}  // namespace

std::string KeyLine(const std::string& key, const std::string& value) {
    const size_t room = kLinePieceLength - key.size() - 1;
    return key + "=" + value.substr(0, room) + "\r\n";
}

std::string BuildOrderSectionText(const BuildOrder& buildOrder) {
    std::string text = "[" + buildOrder.title + "]\r\n";
    text += std::string("matchup=") + RaceLetter(buildOrder.playerRace) + "v" +
            RaceLetter(buildOrder.opponentRace) + "\r\n";
    text += KeyLine("author", buildOrder.author);
    text += KeyLine("description", buildOrder.description);
    text += KeyLine("date", buildOrder.date);
    for (const Goal& goal : buildOrder.goals) text += GoalLine(goal) + "\r\n";
    return text;
}

}  // namespace tempora
