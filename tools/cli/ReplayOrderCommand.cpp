#include "ReplayOrderCommand.h"

#include <cstdio>

#include "CommandTable.h"
#include "ReplayFile.h"
#include "replay/GameText.h"
#include "replay/ImportedTraining.h"
#include "replay/PlayerActivity.h"
#include "replay/ReplayImport.h"

namespace tempora::cli {

const char* const kReplayOrderHelp =
    "Prints the build order an import makes of a replay, one table per player\n"
    "(all who gave commands, or the one chosen): the game time each step was\n"
    "ordered, the supply the game showed then, and the action. Until 07:00 of\n"
    "game time unless --until says otherwise; workers only with --workers.\n"
    "With --raw, every command the model of the opening dropped is listed too,\n"
    "with the reason (not enough money, no larva, the same building ordered\n"
    "again, ...). --player takes the name in any letter case.\n";

namespace {

void PrintOpening(const replay::ImportedGame& game, const replay::ImportedGame::Imported& imported,
                  const ImportArguments& arguments) {
    const replay::GamePlayer& player = game.players[imported.player];
    const replay::ImportOptions options{arguments.workers};
    const BuildOrder order = replay::ImportedBuildOrder(game, imported, options);
    std::printf("[%s] %s (%s)\n", order.title.c_str(), replay::ToProgramCodePage(player.name).c_str(),
                RaceLetter(order.playerRace));
    std::printf(" time  supply  action\n");
    // The steps and the dropped commands in time order; a step's goal is the
    // text the training file gets, without its " @supply" (a column here).
    size_t dropped = 0;
    size_t goal = 0;
    const auto& drops = imported.opening.dropped;
    for (const replay::OpeningStep& step : imported.opening.steps) {
        if (step.isWorker && !arguments.workers) continue;
        for (; arguments.raw && dropped < drops.size() && drops[dropped].frame <= step.frame; ++dropped) {
            std::printf("%s       -  dropped %s: %s\n", replay::GameTime(drops[dropped].frame, 6).c_str(),
                        drops[dropped].what.c_str(), drops[dropped].reason.c_str());
        }
        const std::string text = order.goals[goal++].text;
        std::printf("%s  %6d  %s\n", replay::GameTime(step.frame, 6).c_str(), step.supply,
                    text.substr(0, text.rfind(" @")).c_str());
    }
    for (; arguments.raw && dropped < drops.size(); ++dropped) {
        std::printf("%s       -  dropped %s: %s\n", replay::GameTime(drops[dropped].frame, 6).c_str(),
                    drops[dropped].what.c_str(), drops[dropped].reason.c_str());
    }
}

}  // namespace

int RunReplayOrder(const std::vector<std::string>& args) {
    ImportArguments arguments;
    if (!ParseImportArguments(args, arguments)) return kExitUsage;
    if (arguments.files.size() != 1 || !arguments.output.empty()) {
        std::fprintf(stderr, "usage: tempora-cli %s\n\n%s", kReplayOrderSynopsis, kReplayOrderHelp);
        return kExitUsage;
    }
    const std::string& path = arguments.files.front();
    replay::Replay replay;
    if (int code = LoadReplayFile(path, replay); code != kExitOk) return code;
    std::vector<uint8_t> ids;
    if (!ChoosePlayers(replay, path, arguments, ids)) return kExitSyntaxError;
    const replay::ImportedGame game = replay::ImportReplay(replay, path, ids, arguments.untilFrame);
    for (size_t i = 0; i < game.imported.size(); ++i) {
        if (i > 0) std::printf("\n");
        PrintOpening(game, game.imported[i], arguments);
    }
    return kExitOk;
}

}  // namespace tempora::cli
