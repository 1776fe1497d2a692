/*
 * Turns replays into text on the standard output in one of two ways. The plain way takes a single
 * file, loads it, picks the players, imports their openings up to the chosen frame and prints one
 * table for each, with the dropped commands woven in by time when asked for. The measuring way
 * takes several files, models each player's opening, prints a line per player and adds the figures
 * to a running total that is printed after them. RunReplayOrder parses the arguments and picks the
 * way; a combination that fits neither gets the usage text and the usage exit code.
 */
#include "ReplayOrderCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CommandTable.h"
#include "ReplayFile.h"
#include "replay/GameData.h"
#include "replay/GameText.h"
#include "replay/ImportedTraining.h"
#include "replay/PlayerActivity.h"
#include "replay/PlayerOrders.h"
#include "replay/RefusalMeasure.h"
#include "replay/ReplayImport.h"

namespace tempora::cli {

// The header's extern declaration has to be seen before this line: a const object at namespace
// scope is otherwise private to its own file, and other files that use it would not link.
const char* const kReplayOrderHelp =
    "Prints the build order an import makes of a replay, one table per player\n"
    "(all who gave commands, or the one chosen): the game time each step was\n"
    "ordered, the supply the game showed then, and the action. Until 07:00 of\n"
    "game time unless --until says otherwise; workers only with --workers.\n"
    "With --raw, every command the model of the opening dropped is listed too,\n"
    "with the reason (not enough money, no larva, the same building ordered\n"
    "again, ...). --player takes the name in any letter case.\n"
    "With --measure, for every player of the files and folders named: how often\n"
    "the model refused a command for want of gas while it held the minerals,\n"
    "after 3:00 (and how often with 800 or more banked; a unit's key pressed\n"
    "again within 2 s of a press the model took is counted apart), and how many\n"
    "of the researches and upgrades it accepted the player kept clicking for 2 s\n"
    "or more after (the game had refused them): where its money is not the game's.\n";

void PrintReplayOrderUsage(std::FILE* out) {
    std::fprintf(out, "usage: tempora-cli %s\n       tempora-cli %s\n\n%s", kReplayOrderSynopsis, kReplayMeasureSynopsis,
                 kReplayOrderHelp);
}

namespace {

void PrintUnlisted(const replay::Opening& opening, const ImportArguments& arguments);

// Merges two lists that are both in frame order, with one cursor for each. With drops at frames
// 100, 250 and 400 and steps at 100 and 300, the rows are drop 100, step 100, drop 250, step 300,
// and then drop 400 from the loop at the end.
void PrintOpening(const replay::ImportedGame& game, const replay::ImportedGame::Imported& imported,
                  const ImportArguments& arguments) {
    const replay::GamePlayer& player = game.players[imported.player];
    // The same workers flag must drive the build order made here and the skip in the loop below,
    // because goals are paired with steps purely by position.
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
        // Skipped before `goal` moves on: a worker step left out has no entry in order.goals, and
        // counting it would put every later text on the wrong row.
        if (step.isWorker && !arguments.workers) continue;
        for (; arguments.raw && dropped < drops.size() && drops[dropped].frame <= step.frame; ++dropped) {
            std::printf("%s       -  dropped %s: %s\n", replay::GameTime(drops[dropped].frame, 6).c_str(),
                        drops[dropped].what, drops[dropped].reason.c_str());
        }
        const std::string text = order.goals[goal++].text;
        // "Pool @9" is cut to "Pool"; in a text without " @", rfind gives npos and substr keeps
        // the whole of it.
        std::printf("%s  %6d  %s\n", replay::GameTime(step.frame, 6).c_str(), step.supply,
                    text.substr(0, text.rfind(" @")).c_str());
    }
    for (; arguments.raw && dropped < drops.size(); ++dropped) {
        std::printf("%s       -  dropped %s: %s\n", replay::GameTime(drops[dropped].frame, 6).c_str(),
                    drops[dropped].what, drops[dropped].reason.c_str());
    }
    PrintUnlisted(imported.opening, arguments);
}

// A hostile file's drops past the list are only counted: say how many, by kind.
void PrintUnlisted(const replay::Opening& opening, const ImportArguments& arguments) {
    int total = 0;
    for (int count : opening.refusals) total += count;
    // With 1,200 drops counted and 1,000 in the list, this says 200 more, while the figures by
    // kind cover all 1,200.
    if (!arguments.raw || total <= static_cast<int>(opening.dropped.size())) return;
    std::printf("and %d more dropped commands not listed; all of them by kind:", total - static_cast<int>(opening.dropped.size()));
    for (size_t kind = 0; kind < replay::kRefusalKinds; ++kind) {
        if (opening.refusals[kind] > 0)
            std::printf(" %s %d;", replay::RefusalName(static_cast<replay::Refusal>(kind)), opening.refusals[kind]);
    }
    std::printf("\n");
}

void PrintMeasure(const char* who, const replay::RefusalMeasure& measure) {
    std::printf("%s: refused for gas holding the minerals %d, with %d or more banked %d"
                " (and %d a unit's key pressed again after the model took it);"
                " researches %d, clicked again for seconds after %d\n",
                who, measure.RefusedForGas(), replay::kBankedMinerals,
                measure.RefusedForGasBanking(replay::kBankedMinerals), measure.pressedAgainAfterTaken,
                measure.researches, measure.clickedAfter);
}

// Prints one line per player and adds the player to `total`. A replay that does not load returns
// its code before `total` is touched, so the figures of the others stand.
int MeasureReplay(const std::string& path, const ImportArguments& arguments, replay::RefusalMeasure& total) {
    replay::Replay replay;
    if (int code = LoadReplayFile(path, replay); code != kExitOk) return code;
    for (const replay::Player& player : replay::PlayersWhoPlayed(replay)) {
        // Only the race codes 0 to 2 get past this test, which the cast to GameRace below relies
        // on.
        if (player.race > 2 || !replay::GaveOrders(replay, player.id)) continue;
        const auto orders = replay::OrdersOf(replay, player.id, arguments.untilFrame);
        const auto race = static_cast<replay::GameRace>(player.race);
        // The model and the measure get the same orders and the same end frame; they have to
        // agree, since the clicks in one are held against the refusals in the other.
        const replay::RefusalMeasure measure =
            replay::MeasureRefusals(replay::ModelOpening(race, orders, arguments.untilFrame), orders,
                                    arguments.untilFrame);
        PrintMeasure((path + " " + replay::ToProgramCodePage(player.name)).c_str(), measure);
        // The amounts are joined rather than summed, because RunMeasure needs each of them for its
        // median.
        total.bankedWhenRefusedForGas.insert(total.bankedWhenRefusedForGas.end(),
                                             measure.bankedWhenRefusedForGas.begin(),
                                             measure.bankedWhenRefusedForGas.end());
        total.pressedAgainAfterTaken += measure.pressedAgainAfterTaken;
        total.researches += measure.researches;
        total.clickedAfter += measure.clickedAfter;
    }
    return kExitOk;
}

// The clock --until gave: its frame is the whole frame before that moment
// (8:00 is frame 11,428, at 7:59.98), so the second is rounded to the nearest.
std::string UntilClock(int frames) {
    // 479.98 s becomes 480 and prints as 08:00, where cutting off the fraction would print 07:59.
    const long seconds = std::lround(frames / replay::kFramesPerSecond);
    char text[24];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

// The measure over every replay named (a folder stands for its *.rep files),
// player by player and in all, with the median of the minerals banked.
int RunMeasure(const ImportArguments& arguments) {
    replay::RefusalMeasure total;
    int exitCode = kExitOk;
    // One replay that fails does not stop the rest; the highest code met becomes the exit status.
    for (const std::string& path : ReplayPaths(arguments.files))
        exitCode = std::max(exitCode, MeasureReplay(path, arguments, total));
    PrintMeasure(("all until " + UntilClock(arguments.untilFrame)).c_str(), total);
    std::vector<int> banked;
    for (int minerals : total.bankedWhenRefusedForGas) {
        if (minerals >= replay::kBankedMinerals) banked.push_back(minerals);
    }
    if (!banked.empty()) {
        // The middle can only be read once the amounts are sorted. An even count takes the upper
        // of the two middle ones: of 800, 900, 1000 and 1200, index 4 / 2 = 2 gives 1000.
        std::sort(banked.begin(), banked.end());
        std::printf("median of the minerals banked when %d or more: %d\n", replay::kBankedMinerals,
                    banked[banked.size() / 2]);
    }
    return exitCode;
}

}  // namespace

int RunReplayOrder(const std::vector<std::string>& args) {
    ImportArguments arguments;
    if (!ParseImportArguments(args, arguments)) return kExitUsage;
    if (arguments.measure && !arguments.files.empty() && arguments.output.empty()) return RunMeasure(arguments);
    // The argument parser is shared with the import commands and so accepts -o, which neither form
    // here takes. Measuring without a file also ends here.
    if (arguments.files.size() != 1 || !arguments.output.empty() || arguments.measure) {
        PrintReplayOrderUsage(stderr);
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
