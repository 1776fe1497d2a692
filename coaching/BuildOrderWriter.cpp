#include "coaching/BuildOrderWriter.h"

#include <cstdio>

namespace tempora {
namespace {

// "01:05", or "01:05+00:30" with a repeat (or, in results, a delay) above 0.
std::string GoalValue(const Goal& goal) {
    char time[64];
    std::snprintf(time, sizeof time, "%02d:%02d", goal.time / 60, goal.time % 60);
    std::string value = time;
    if (goal.repeat > 0) {
        std::snprintf(time, sizeof time, "+%02d:%02d", goal.repeat / 60, goal.repeat % 60);
        value += time;
    }
    value += "," + goal.text;
    if (goal.duration > 0) {
        value += "[" + std::to_string(goal.duration) + "]";
    } else if (goal.text.empty()) {
        // A goal without text (read from "[0]") keeps its text field, or the
        // line could not be read back.
        value += "[0]";
    }
    if (!goal.sound.empty()) value += "," + goal.sound;
    return value;
}

}  // namespace

std::string BuildOrderSectionText(const BuildOrder& buildOrder) {
    std::string text = "[" + buildOrder.title + "]\r\n";
    text += std::string("matchup=") + RaceLetter(buildOrder.playerRace) + "v" +
            RaceLetter(buildOrder.opponentRace) + "\r\n";
    text += "author=" + buildOrder.author + "\r\n";
    text += "description=" + buildOrder.description + "\r\n";
    text += "date=" + buildOrder.date + "\r\n";
    for (const Goal& goal : buildOrder.goals) text += "at=" + GoalValue(goal) + "\r\n";
    return text;
}

}  // namespace tempora
