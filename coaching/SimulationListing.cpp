#include "coaching/SimulationListing.h"

#include <cstdio>

#include "coaching/CoachingEngine.h"
#include "coaching/TrainingFile.h"

namespace tempora {

std::string SimulationLine(int time, const Goal& goal) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", time / 60, time % 60);
    std::string duration;
    if (goal.duration > 0) duration = "[" + std::to_string(goal.duration) + "]";
    return std::string(clock) + " " + goal.text + duration + " " + goal.sound;
}

std::vector<std::string> SimulateFile(TrainingFile& file, const Matchup& matchup, int until) {
    file.SelectBuildOrder(matchup, 0);
    std::vector<std::string> lines;
    for (int time = 1; time <= until; ++time) {
        if (const Goal* goal = CoachingEngine::FindDueGoal(file, time, matchup.player))
            lines.push_back(SimulationLine(time, *goal));
    }
    return lines;
}

}  // namespace tempora
