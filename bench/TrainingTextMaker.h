#pragma once
// Builds realistic training files for the file benchmarks: build orders of
// timed goals with durations, repeats and catalogue sounds, and a strategy page.
#include <cstdio>
#include <string>

#include "coaching/ActionCatalogue.h"

namespace tempora::bench {

inline std::string GoalLine(int index) {
    int id = 1 + (index * 37) % ActionCount();
    int time = (index * 23) % 3600;
    char line[128];
    if (index % 7 == 0) {
        std::snprintf(line, sizeof line, "at=%02d:%02d+00:30,%s[%d],%d\r\n", time / 60, time % 60,
                      ActionText(id), ActionDuration(id), id);
    } else {
        std::snprintf(line, sizeof line, "at=%02d:%02d,%s[%d],%d\r\n", time / 60, time % 60,
                      ActionText(id), ActionDuration(id), id);
    }
    return line;
}

// One build order per 50 goals, matchups in turn, until `goals` goals are written.
inline std::string TrainingText(int goals) {
    static const char* const matchups[] = {"PvZ", "PvT", "TvZ", "ZvP", "TvP", "ZvT"};
    std::string text = "; generated\r\n[main]\r\ntitle=Benchmark\r\nauthor=bench\r\ndate=15/12/2026\r\n";
    for (int i = 0; i < goals; ++i) {
        if (i % 50 == 0) {
            text += "\r\n[Build order " + std::to_string(i / 50) + "]\r\nmatchup=" +
                    matchups[(i / 50) % 6] + "\r\nauthor=bench\r\ndescription=generated\r\n";
        }
        text += GoalLine(i);
    }
    text += "[strategy]\r\n<html><body><h1>Plan</h1><p>Scout, expand, attack.</p></body></html>\r\n";
    return text;
}

}  // namespace tempora::bench
