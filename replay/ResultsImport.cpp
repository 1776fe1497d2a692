#include "replay/ResultsImport.h"

#include <string_view>

#include "coaching/ActionCatalogue.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/GameResults.h"
#include "coaching/GoalSupply.h"

namespace tempora::replay {
namespace {

// The reader keeps a goal's sound only when the sounds folder holds it; a
// goal named by the catalogue gets the catalogue's sound back, so that the
// new file speaks wherever the sounds are. A supply goal ("Build Pylon @8")
// is named by its text before the supply.
void RestoreSound(Goal& goal) {
    if (!goal.sound.empty()) return;
    std::string_view text = goal.text.str();
    if (GoalSupplyOf(text) > 0) text = text.substr(0, text.rfind(" @"));
    for (int id = 1; id <= ActionCount(); ++id) {
        if (text == std::string_view(ActionText(id))) {
            goal.sound = std::to_string(id);
            return;
        }
    }
}

}  // namespace

bool ImportResults(const std::string& path, std::string& trainingText, std::string& error) {
    GameResults results;
    int line = 0;
    const int code = results.ReadPath(path, line);
    if (code == kCannotOpen) {
        error = "cannot be opened";
        return false;
    }
    if (code != kReadOk) {
        error = "is no results file: error " + std::to_string(code) + " at line " + std::to_string(line);
        return false;
    }
    if (results.buildOrders.empty() || results.buildOrders.front().goals.empty()) {
        error = "records no confirmed goal";
        return false;
    }
    // The first section is the player's: confirmation times, delays in the
    // repeat field. The delay is no repeat of the new build order.
    BuildOrder played = results.buildOrders.front();
    for (Goal& goal : played.goals) {
        goal = goal.WithTimeAndRepeat(goal.time, 0);
        RestoreSound(goal);
    }
    const std::string player = results.player.empty() ? "Player" : results.player;
    played.title = player + " " + MatchupLabel(played.GetMatchup()) + " as played on " + results.date;
    played.author = player;
    played.description = "From the results " + results.fileName;
    played.date = results.date;
    trainingText = "[main]\r\n" + KeyLine("title", played.title) + KeyLine("author", player) +
                   KeyLine("description",
                           played.description + (results.trfile.empty() ? "" : ", training " + results.trfile)) +
                   KeyLine("date", results.date) + BuildOrderSectionText(played);
    return true;
}

}  // namespace tempora::replay
