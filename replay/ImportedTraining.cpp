/*
 * Turns games, with the openings modelled for their players, into training file text and a file
 * name. ImportedTrainingText has ImportedBuildOrder make one build order per imported player and
 * puts a [main] part in front that sums them up. The build order's title and the file name of a
 * one-player import both draw on MatchupAndOpening, so they agree. No state is kept; each
 * imported.player must be a valid index into its game's players.
 */
#include "replay/ImportedTraining.h"

#include <cstdio>

#include "coaching/ActionCatalogue.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/GoalKind.h"
#include "coaching/Matchup.h"
#include "coaching/Race.h"
#include "coaching/TrainingFile.h"
#include "replay/CivilDate.h"
#include "replay/GameText.h"
#include "replay/OpeningRules.h"
#include "replay/PlayerActivity.h"

namespace tempora::replay {
namespace {

// Cut down, not rounded, so a goal is never later than the step it stands for.
int Seconds(int frames) { return static_cast<int>(frames / kFramesPerSecond); }

Race ProgramRace(GameRace race) { return RaceFromGameCode(static_cast<int>(race)); }

// The opponents' race, or Any when they play different races.
Race OpponentRace(const ImportedGame& game, int player) {
    // Everyone but the player counts as an opponent, since GamePlayer holds no team: Terran and
    // Terran give Terran, Terran and Protoss give Any. With nobody else in the game it stays Any.
    Race race = Race::Any;
    bool first = true;
    for (size_t i = 0; i < game.players.size(); ++i) {
        if (static_cast<int>(i) == player) continue;
        const Race other = ProgramRace(game.players[i].race);
        if (first)
            race = other;
        else if (other != race)
            return Race::Any;
        first = false;
    }
    return race;
}

// "Upgrade Melee Attacks 2": an upgrade of several levels says which. The
// extractor trick says what it is; its action gives only the sound.
std::string StepText(const OpeningStep& step) {
    if (step.kind == StepKind::Trick) return step.name;
    // An action without a catalogue text goes by the step's own name.
    std::string text = ActionText(step.action) ? ActionText(step.action) : step.name;
    if (step.kind == StepKind::Upgrade && FindUpgrade(step.id) && FindUpgrade(step.id)->maxLevel > 1)
        text += " " + std::to_string(step.level);
    return text;
}

// "ZvT 6 Pool": what the player's build order is, without the player.
std::string MatchupAndOpening(const ImportedGame& game, const ImportedGame::Imported& imported) {
    const Matchup matchup{ProgramRace(game.players[imported.player].race), OpponentRace(game, imported.player)};
    const std::string opening = OpeningName(game.players[imported.player].race, imported.opening);
    return MatchupLabel(matchup) + (opening.empty() ? "" : " " + opening);
}

// "yyyy-mm-dd" of a Unix time, in UTC: file names sort by it.
std::string FileDate(long long unixSeconds) {
    const std::string date = GameDate(unixSeconds);  // dd/mm/yyyy
    // Cuts GameDate's text by position, so the two formats must change together: "02/05/2017"
    // gives "2017-05-02".
    return date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
}

}  // namespace

std::string GameDate(long long unixSeconds) {
    const CivilDate date = CivilDateOf(unixSeconds);
    // Room for three numbers of up to 20 characters each, so even an absurd date is not cut short.
    char text[80];
    std::snprintf(text, sizeof text, "%02lld/%02lld/%04lld", date.day, date.month, date.year);
    return text;
}

BuildOrder ImportedBuildOrder(const ImportedGame& game, const ImportedGame::Imported& imported,
                              const ImportOptions& options) {
    const GamePlayer& player = game.players[imported.player];
    BuildOrder order;
    order.playerRace = ProgramRace(player.race);
    order.opponentRace = OpponentRace(game, imported.player);
    order.author = ForTrainingFile(player.name);
    order.description = "From the replay " + ForTrainingFile(game.fileName);
    order.date = GameDate(game.startTime);

    for (const OpeningStep& step : imported.opening.steps) {
        // Leaving workers out shifts nothing: each step already carries its own supply and frame.
        if (step.isWorker && !options.workers) continue;
        Goal goal;
        goal.text = StepText(step) + " @" + std::to_string(step.supply);
        // Worked out from the finished text, supply included, so the text must be set first.
        goal.kind = GoalKindOf(goal.text);
        goal.time = goal.nextDue = Seconds(step.frame);
        goal.duration = ActionDuration(step.action);
        goal.hasDuration = goal.duration > 0;
        if (step.action > 0) goal.sound = std::to_string(step.action);
        order.goals.push_back(goal);
    }
    order.title = ForTrainingFile(player.name) + " " + MatchupAndOpening(game, imported);
    return order;
}

std::string ImportedTrainingText(const std::vector<ImportedGame>& games, const ImportOptions& options) {
    // The title names the build orders as players say them, so that two
    // imports of one game read apart in the list.
    std::string title, authors, description, sections;
    for (const ImportedGame& game : games) {
        for (const auto& imported : game.imported) {
            const BuildOrder order = ImportedBuildOrder(game, imported, options);
            title += (title.empty() ? "" : " & ") + order.title;
            // Sections are gathered apart because [main] comes first in the file, yet its title
            // and authors are complete only after the last build order.
            sections += BuildOrderSectionText(order);
            // Brackets and commas may stay here, as the name goes into a value of [main], not into
            // a section name or a goal.
            const std::string name = ToProgramCodePage(game.players[imported.player].name);
            if (authors.find(name) == std::string::npos) authors += (authors.empty() ? "" : ", ") + name;
        }
        description += std::string(description.empty() ? "From the replay " : "; ") + ToProgramCodePage(game.fileName) +
                       ", " + GameTime(static_cast<uint32_t>(game.frames), static_cast<uint8_t>(game.speed));
    }
    const std::string date = games.empty() ? std::string() : GameDate(games.front().startTime);
    return "[main]\r\n" + KeyLine("title", title) + KeyLine("author", authors) +
           KeyLine("description", description) + KeyLine("date", date) + sections;
}

std::string ImportFileName(const ImportedGame& game) {
    // Each name is made fit by itself, so trailing blanks and dots are cut before " & " joins
    // them; treating the joined text would leave those in the middle.
    std::string names;
    for (const auto& imported : game.imported)
        names += (names.empty() ? "" : " & ") + ForFileName(game.players[imported.player].name);
    // One player: the matchup and the opening too, as the build order is named.
    const std::string opening =
        game.imported.size() == 1 ? " - " + ForFileName(MatchupAndOpening(game, game.imported.front())) : "";
    return names + opening + " - " + FileDate(game.startTime) + ".trn";
}

}  // namespace tempora::replay
