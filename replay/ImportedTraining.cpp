#include "replay/ImportedTraining.h"

#include <cstdio>

#include "coaching/ActionCatalogue.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/GoalKind.h"
#include "coaching/Race.h"
#include "coaching/TrainingFile.h"
#include "replay/CivilDate.h"
#include "replay/GameText.h"
#include "replay/PlayerActivity.h"

namespace tempora::replay {
namespace {

// The section name lists this many of the first structures.
constexpr size_t kStructuresInTitle = 2;

int Seconds(int frames) { return static_cast<int>(frames / kFramesPerSecond); }

Race ProgramRace(GameRace race) { return RaceFromGameCode(static_cast<int>(race)); }

// The opponents' race, or Any when they play different races.
Race OpponentRace(const ImportedGame& game, int player) {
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
    std::string text = ActionText(step.action) ? ActionText(step.action) : step.name;
    if (step.kind == StepKind::Upgrade && FindUpgrade(step.id) && FindUpgrade(step.id)->maxLevel > 1)
        text += " " + std::to_string(step.level);
    return text;
}

// "key=value" and its line end, the value cut so that the reader takes the
// line in one piece: a longer line would be read as a second line of an
// unknown key. (The program's code page has one byte a character.)
std::string MainLine(const std::string& key, const std::string& value) {
    const size_t room = kLinePieceLength - key.size() - 1;
    return key + "=" + value.substr(0, room) + "\r\n";
}

}  // namespace

std::string GameDate(long long unixSeconds) {
    const CivilDate date = CivilDateOf(unixSeconds);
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

    std::string structures;
    size_t structuresNamed = 0;
    for (const OpeningStep& step : imported.opening.steps) {
        if (step.isWorker && !options.workers) continue;
        if (step.kind == StepKind::Structure && structuresNamed < kStructuresInTitle) {
            structures += (structuresNamed++ ? ", " : " ") + std::to_string(step.supply) + " " + step.name;
        }
        Goal goal;
        goal.text = StepText(step) + " @" + std::to_string(step.supply);
        goal.kind = GoalKindOf(goal.text);
        goal.time = goal.nextDue = Seconds(step.frame);
        goal.duration = ActionDuration(step.action);
        goal.hasDuration = goal.duration > 0;
        if (step.action > 0) goal.sound = std::to_string(step.action);
        order.goals.push_back(goal);
    }
    order.title = ForTrainingFile(player.name) + " " + MatchupLabel(order.GetMatchup()) + structures;
    return order;
}

std::string ImportedTrainingText(const std::vector<ImportedGame>& games, const ImportOptions& options) {
    std::string title, authors, description, date;
    for (const ImportedGame& game : games) {
        if (title.empty()) {
            std::string versus;
            for (const GamePlayer& player : game.players) {
                if (!versus.empty()) versus += " vs ";
                versus += player.name + " (" + RaceLetter(ProgramRace(player.race)) + ")";
            }
            // Map names often carry blanks around them (and colour codes).
            std::string map = ToProgramCodePage(game.map);
            map.erase(0, map.find_first_not_of(' '));
            map.erase(map.find_last_not_of(' ') + 1);
            title = ToProgramCodePage(versus) + " on " + map;
            date = GameDate(game.startTime);
        }
        for (const auto& imported : game.imported) {
            const std::string name = ToProgramCodePage(game.players[imported.player].name);
            if (authors.find(name) == std::string::npos) authors += (authors.empty() ? "" : ", ") + name;
        }
        description += std::string(description.empty() ? "From the replay " : "; ") + ToProgramCodePage(game.fileName) +
                       ", " + GameTime(static_cast<uint32_t>(game.frames), static_cast<uint8_t>(game.speed));
    }
    std::string text = "[main]\r\n" + MainLine("title", title) + MainLine("author", authors) +
                       MainLine("description", description) + MainLine("date", date);
    for (const ImportedGame& game : games) {
        for (const auto& imported : game.imported)
            text += BuildOrderSectionText(ImportedBuildOrder(game, imported, options));
    }
    return text;
}

std::string ImportFileName(const ImportedGame& game, int player) {
    std::string date = GameDate(game.startTime);  // dd/mm/yyyy
    date = date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
    std::string map = ForFileName(game.map);
    // The map names of the game often begin or end with blanks and signs.
    while (!map.empty() && (map.front() == ' ' || map.front() == '_')) map.erase(map.begin());
    return ForFileName(game.players[player].name) + " - " + map + " - " + date + ".trn";
}

}  // namespace tempora::replay
