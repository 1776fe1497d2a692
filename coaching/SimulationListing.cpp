/*
 * Turns goals and simulated seconds into lines of text, and rehearses a whole training file
 * without a game. SimulateFile first has the file choose a build order, then asks the coaching
 * engine about one second after another and formats each goal found with SimulationLine.
 * SimulationListLine makes the wider-spaced form, with the supply taken out of the goal's text.
 */
#include "coaching/SimulationListing.h"

#include <cstdio>

#include "coaching/CoachingEngine.h"
#include "coaching/GoalSupply.h"
#include "coaching/TrainingFile.h"

namespace tempora {

std::string SimulatedTimeText(int seconds) {
    // Minutes run on past the hour: 3725 seconds gives "62:05".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string SimulationLine(int time, const Goal& goal) {
    std::string duration;
    if (goal.duration > 0) duration = "[" + std::to_string(goal.duration) + "]";
    return SimulatedTimeText(time) + " " + goal.text + duration + " " + goal.sound;
}

std::string SimulationListLine(int time, const Goal& goal) {
    const std::string& text = goal.text.str();
    const int supply = GoalSupplyOf(text);
    std::string line = SimulatedTimeText(time);
    const auto add = [&line](const std::string& part) {
        if (!part.empty()) line += "  " + part;
    };
    add(supply != 0 ? "@" + std::to_string(supply) : "");
    add(std::string(WithoutGoalSupply(text)));
    add(goal.duration > 0 ? "(" + std::to_string(goal.duration) + " s)" : "");
    add(goal.sound.str());
    return line;
}

std::vector<std::string> SimulateFile(TrainingFile& file, const Matchup& matchup, int announceAhead, int until) {
    file.SelectBuildOrder(matchup, 0);
    std::vector<std::string> lines;
    for (int time = 1; time <= until; ++time) {
        // A second yields one line at most. With `until` below 1 none is asked about, though the
        // goals have been reset.
        if (const Goal* goal = CoachingEngine::FindDueGoal(file, time, matchup.player, announceAhead))
            lines.push_back(SimulationLine(time, *goal));
    }
    return lines;
}

}  // namespace tempora
