/*
 * Turns the games of one opening into the text of a training file. The games' steps go through
 * Consensus, each step that comes back becomes a goal of a single build order, and the header
 * lines and the goals' section are then joined. Having no games and sharing no step give different
 * errors, and in both cases `text` is left as it was.
 */
#include "replaylibrary/ConsensusPlan.h"

#include "coaching/ActionCatalogue.h"
#include "coaching/BuildOrder.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/GoalKind.h"
#include "coaching/Race.h"
#include "replay/GameData.h"
#include "replay/GameText.h"
#include "replaylibrary/Matchup.h"

namespace tempora::replaylibrary {
namespace {

using replay::ForFileName;
using replay::ForTrainingFile;
using replay::ToProgramCodePage;

// The players, each once, in the order first met; the list is cut short past
// a dozen, as a description is one line.
std::string PlayerList(const std::vector<PlayedOpening>& games) {
    constexpr size_t kNamed = 12;
    std::vector<std::string> names;
    for (const PlayedOpening& game : games) {
        // Names are compared after conversion, so two that convert to the same text are listed
        // once.
        const std::string name = ToProgramCodePage(game.player);
        bool known = false;
        for (const std::string& other : names) known = known || other == name;
        if (!known) names.push_back(name);
    }
    std::string list;
    // Fifteen names give the first twelve, then " and 3 more".
    for (size_t i = 0; i < names.size() && i < kNamed; ++i) list += (i ? ", " : "") + names[i];
    if (names.size() > kNamed) list += " and " + std::to_string(names.size() - kNamed) + " more";
    return list;
}

}  // namespace

bool ConsensusPlanText(const std::string& matchup, const std::string& opening,
                       const std::vector<PlayedOpening>& games, std::string& text, std::string& error) {
    if (games.empty()) {
        error = "no game of " + opening + " in " + matchup;
        return false;
    }
    std::vector<std::vector<StepSample>> samples;
    // Every game goes in, even one without steps, since Consensus measures its half against the
    // number of lists.
    for (const PlayedOpening& game : games) samples.push_back(game.steps);
    const std::vector<ConsensusStep> steps = Consensus(samples);
    if (steps.empty()) {
        error = "the " + std::to_string(games.size()) + " games of " + opening + " in " + matchup +
                " share no step";
        return false;
    }
    BuildOrder order;
    // The check comes before the letters at 0 and 2 are read, as in "ZvT"; for other text the
    // races stay as BuildOrder sets them.
    if (IsMatchup(matchup)) {
        RaceFromLetter(matchup[0], order.playerRace);
        RaceFromLetter(matchup[2], order.opponentRace);
    }
    const std::string count = std::to_string(games.size()) + (games.size() == 1 ? " game" : " games");
    const std::string players = PlayerList(games);
    order.title = ForTrainingFile(opening) + " " + matchup + " from " + count;
    order.author = "Tempora";
    order.description = "The steps of " + count + " of " + ForTrainingFile(opening) + " (" + matchup +
                        ") by " + players + ", each at its median time and supply";
    for (const ConsensusStep& step : steps) {
        Goal goal;
        goal.text = ForTrainingFile(step.action) + " @" + std::to_string(step.supply);
        goal.kind = GoalKindOf(goal.text);
        // The time is cut to whole seconds, and the goal is first due at that same time.
        goal.time = goal.nextDue = static_cast<int>(step.medianFrame / replay::kFramesPerSecond);
        goal.duration = ActionDuration(step.actionId);
        // A duration of 0 or less counts as none.
        goal.hasDuration = goal.duration > 0;
        // An action id of 0 or less leaves the sound at its default.
        if (step.actionId > 0) goal.sound = std::to_string(step.actionId);
        order.goals.push_back(goal);
    }
    // Each line cut as the reader takes it: the players' names make the
    // description as long as they are.
    text = "[main]\r\n" + KeyLine("title", order.title) + KeyLine("author", order.author) +
           KeyLine("description", order.description) + BuildOrderSectionText(order);
    return true;
}

std::string ConsensusPlanFileName(const std::string& matchup, const std::string& opening, size_t games) {
    // The extension is added afterwards, so only the name itself passes through ForFileName.
    std::string name = ForFileName(opening + " " + matchup + " (" + std::to_string(games) + (games == 1 ? " game)" : " games)"));
    return name + ".trn";
}

}  // namespace tempora::replaylibrary
