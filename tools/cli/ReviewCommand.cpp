// tempora-cli review [--player NAME|--slot N] [--bo NAME] [--json] PLAN REPLAY
// What a player really played, step by step against the build order coached.
#include <cstdio>

#include "CommandTable.h"
#include "JsonWriter.h"
#include "RecordFile.h"
#include "ReplayFile.h"
#include "base/CodePageText.h"
#include "coaching/SimulationListing.h"
#include "replay/GameText.h"
#include "replay/PlayerActivity.h"
#include "replay/ReplayImport.h"
#include "review/ConfirmationsAgainstReplay.h"
#include "review/ReplayReview.h"

namespace tempora::cli {
namespace {

// Goes to the standard output for --help and to the error stream when the number of files is
// wrong. Its last paragraph describes the codes returned by RunReview and ChoosePlanAndPlayer, so
// it has to change with them.
const char* const kReviewUsage =
    "usage: tempora-cli review [--player NAME|--slot N] [--bo NAME] [--json] PLAN REPLAY\n"
    "\n"
    "Reviews a player's opening in a replay against a build order: each goal\n"
    "matched to what the player really ordered (its time, its supply, how many\n"
    "seconds late or early) or missed, goals that name nothing of the game\n"
    "(\"Scout\") unknown, goals due after the game's end \"game over\"; the\n"
    "structures, research and upgrades ordered beside the plan; the supply\n"
    "blocks and the workers at each minute up to the game's end; and a summary.\n"
    "Goals are read as players write them: \"Pool\", \"9 Pool\", \"3 Zerglings\",\n"
    "\"Morph Lair\", \"+1 attack\". A goal at 00:00 with \"@N\" is reviewed by its supply.\n"
    "PLAN is a training file (its build order named by --bo, else the first whose\n"
    "matchup fits the replay) or a results file (the build order coached).\n"
    "The player is the one named (--player in any letter case; --slot when two\n"
    "share a name), else the one a results file names, else the replay's one\n"
    "human the build order fits; when more than one could be meant they are\n"
    "listed. A table, or JSON with --json.\n"
    "\n"
    "What it knows comes from a model of the opening: the orders the player\n"
    "could pay for and had room for, up to the plan's last goal and a minute\n"
    "more (for goals by supply, a minute past the supply of the last). It\n"
    "cannot know the fights: units and workers lost, a building destroyed, a\n"
    "placement the ground refused; the worker counts are those made, less the\n"
    "drones that became buildings.\n"
    "\n"
    "Exit status: 0 when reviewed, 1 when the player or the build order is not\n"
    "in the files or more than one player could be meant (those there are\n"
    "listed), 2 when a file cannot be read, 3 on a usage error.\n";

// The defaults mean "not given": an empty name, a slot of -1, since 0 can be asked for. An empty
// string passed to --player or --bo therefore counts as leaving the option out.
struct ReviewArguments {
    std::string player;
    int slot = -1;
    std::string buildOrder;
    bool json = false;
    std::vector<std::string> files;
};

// Options and files may come in any order, and an option given twice keeps its last value. The
// number of files is left for RunReview to check.
bool ParseReviewArguments(const std::vector<std::string>& args, ReviewArguments& parsed) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Has to come before the branches below, which read args[++i] without looking at the end
        // of the list themselves.
        if (LacksValue(args, i, {"--player", "--slot", "--bo"})) return false;
        if (arg == "--player") {
            parsed.player = args[++i];
        } else if (arg == "--slot") {
            if (!ParseSlot(args[++i], parsed.slot)) return false;
        } else if (arg == "--bo") {
            parsed.buildOrder = args[++i];
        } else if (arg == "--json") {
            parsed.json = true;
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "tempora-cli: review: unknown option %s (review --help lists the options)\n",
                         arg.c_str());
            return false;
        } else {
            // Only a leading "--" marks an unknown option, so an argument such as "-x" is taken
            // for a file name.
            parsed.files.push_back(arg);
        }
    }
    return true;
}

// The words for the table. There is no default case, so a status without a case of its own comes
// out as "unknown".
const char* StatusWord(review::StepStatus status) {
    switch (status) {
    case review::StepStatus::Matched: return "matched";
    case review::StepStatus::Missed: return "missed";
    case review::StepStatus::AfterGame: return "game over";
    case review::StepStatus::Unknown: break;
    }
    return "unknown";
}

// A supply of zero or less stands for one that is not known. The key is still written, as null, so
// that a reader of the JSON finds it in place.
void SupplyField(JsonWriter& json, const char* key, int supply) {
    if (supply > 0) {
        json.Field(key, supply);
    } else {
        json.Null(key);
    }
}

// Builds the whole document in memory and prints it in one go at the end. Each Begin call needs
// its End in the same nesting, also when a list is empty.
void PrintJson(const replay::Player& player, const BuildOrder& plan, const review::Review& review) {
    JsonWriter json(kDefaultCodePage);
    json.BeginObject();
    // The name goes through Utf8Field and the other texts through Field, under the code page given
    // to the writer. The table converts the same name with ToProgramCodePage instead.
    json.Utf8Field("player", player.name);
    json.Field("race", std::string(RaceLetter(RaceFromGameCode(player.race))));
    json.Field("build_order", plan.title);
    json.Field("summary", review.summary);
    json.BeginArray("steps");
    for (const review::ReviewedStep& step : review.steps) {
        json.BeginObject();
        json.Field("goal", step.goal);
        // A goal by supply has no planned time, so "planned" is null here and "delta_seconds" is
        // left out further down.
        if (step.bySupply) {
            json.Null("planned");
        } else {
            json.Field("planned", SimulatedTimeText(step.planned));
        }
        SupplyField(json, "planned_supply", step.plannedSupply);
        std::string status = StatusWord(step.status);
        // JSON gets an identifier with an underscore where the table shows the two words "game
        // over".
        if (step.status == review::StepStatus::AfterGame) status = "game_over";
        json.Field("status", status);
        // The real time, the real supply and the differences are written for matched steps alone.
        // For the others the keys are absent, not null, so a reader has to test for them or look
        // at "status" first.
        if (step.status == review::StepStatus::Matched) {
            json.Field("real", SimulatedTimeText(step.real));
            SupplyField(json, "real_supply", step.realSupply);
            if (!step.bySupply) json.Field("delta_seconds", step.deltaSeconds);
            if (step.plannedSupply > 0) json.Field("delta_supply", step.deltaSupply);
        }
        json.EndObject();
    }
    json.EndArray();
    json.BeginArray("extra");
    for (const review::ExtraStep& extra : review.extra) {
        json.BeginObject();
        json.Field("action", extra.action);
        json.Field("real", SimulatedTimeText(extra.real));
        SupplyField(json, "real_supply", extra.realSupply);
        json.EndObject();
    }
    json.EndArray();
    json.BeginArray("supply_blocks");
    for (const review::SupplyBlock& block : review.supplyBlocks) {
        json.BeginObject();
        json.Field("from", SimulatedTimeText(block.from));
        json.Field("seconds", block.seconds);
        json.EndObject();
    }
    json.EndArray();
    json.BeginArray("workers");
    for (const review::WorkerCount& workers : review.workers) {
        json.BeginObject();
        json.Field("minute", workers.minute);
        json.Field("count", workers.count);
        json.EndObject();
    }
    json.EndArray();
    // A negative value means that no end of the game is known; frame or second 0 would still be
    // written as a time.
    if (review.gameEnded >= 0) {
        json.Field("game_end", SimulatedTimeText(review.gameEnded));
    } else {
        json.Null("game_end");
    }
    json.EndObject();
    std::printf("%s\n", json.Text().c_str());
}

// Writes the same review as PrintJson, for people: a row per goal in the plan's order, then the
// extra orders, the supply blocks and the workers.
void PrintTable(const replay::Player& player, const BuildOrder& plan, const review::Review& review) {
    std::printf("%s (%s) against \"%s\"\n%s\n\n", replay::ToProgramCodePage(player.name).c_str(),
                RaceLetter(RaceFromGameCode(player.race)), plan.title.c_str(), review.summary.c_str());
    std::printf("planned  real      supply  delta  goal\n");
    for (const review::ReviewedStep& step : review.steps) {
        // A goal by supply has no planned time: its column shows the supply.
        const std::string planned =
            step.bySupply ? "@" + std::to_string(step.plannedSupply) : SimulatedTimeText(step.planned);
        // A step that was not matched has no real time, supply or difference to show, so its row
        // holds the status word in their place. The nine columns of that word are just enough for
        // "game over".
        if (step.status != review::StepStatus::Matched) {
            std::printf("%5s    %-9s                %s\n", planned.c_str(), StatusWord(step.status), step.goal.c_str());
            continue;
        }
        // A goal by supply is late or early in supply, "@+1".
        char delta[16];
        // The sign is always printed: 5 seconds late is "+5", 3 early is "-3", and one supply
        // early is "@-1". Sixteen bytes hold even the longest int with its "@", sign and ending
        // zero.
        std::snprintf(delta, sizeof delta, step.bySupply ? "@%+d" : "%+d",
                      step.bySupply ? step.deltaSupply : step.deltaSeconds);
        std::printf("%5s    %s     %6d  %5s  %s\n", planned.c_str(), SimulatedTimeText(step.real).c_str(),
                    step.realSupply, delta, step.goal.c_str());
    }
    // Extra orders follow the goals as a block of their own and are not sorted in among them by
    // time.
    for (const review::ExtraStep& extra : review.extra) {
        std::printf("  -      %s     %6d         %s (not in the plan)\n", SimulatedTimeText(extra.real).c_str(),
                    extra.realSupply, extra.action.c_str());
    }
    for (const review::SupplyBlock& block : review.supplyBlocks) {
        std::printf("supply blocked from %s for %d s\n", SimulatedTimeText(block.from).c_str(), block.seconds);
    }
    // One line for all the minutes: 20 workers at minute 3 add " 3:00 20".
    std::printf("workers:");
    for (const review::WorkerCount& workers : review.workers) std::printf(" %d:00 %d", workers.minute, workers.count);
    std::printf("\n");
}

// Prints each title with its matchup, so that the user can copy one into --bo or see why none
// fitted the replay.
void ListBuildOrders(const std::string& path, const std::string& what, const TrainingFile& file) {
    std::fprintf(stderr, "%s: %s; the build orders are:\n", path.c_str(), what.c_str());
    for (const BuildOrder& order : file.buildOrders) {
        std::fprintf(stderr, "  %s (%s)\n", order.title.c_str(), MatchupLabel(order.GetMatchup()).c_str());
    }
}

// The player named plays another race than the build orders are for: said
// with the race, "no build order for TvZ, the matchup babee played (Terran)".
std::string NoBuildOrderForPlayer(const replay::Replay& replay, const replay::Player& player) {
    return "no build order for " + MatchupLabel(review::MatchupOf(replay, player)) + ", the matchup " +
           replay::ToProgramCodePage(player.name) + " played (" + replay::RaceName(player.race) + ")";
}

// The build order and the player to review, as the arguments and the files
// say; kExitOk or kExitSyntaxError with what is missing listed.
int ChoosePlanAndPlayer(const ReviewArguments& arguments, const std::string& planPath, const TrainingFile& file,
                        const std::string& replayPath, const replay::Replay& replay, const BuildOrder*& plan,
                        replay::Player& player) {
    // Three routes lead to a plan. A named player is found first and the plan follows from the
    // matchup; a results file or --bo fixes the plan first and the player follows from its race;
    // with neither, the humans whose matchup some build order fits decide both.
    const bool results = file.kindFolder == "results";
    const bool named = !arguments.player.empty() || arguments.slot >= 0;
    std::string error;
    if (named) {
        // Race::Any sets no limit on the race: whoever was named is accepted as they played, and
        // whether a build order suits them is settled by PlanOf afterwards.
        if (!review::ChooseReviewedPlayer(replay, arguments.player, arguments.slot, Race::Any, player, error)) {
            std::fprintf(stderr, "%s: %s\n", replayPath.c_str(), error.c_str());
            return kExitSyntaxError;
        }
        plan = review::PlanOf(file, arguments.buildOrder, review::MatchupOf(replay, player));
    } else if (results || !arguments.buildOrder.empty()) {
        // No player is known yet, so there is no matchup to pass and an empty one stands in.
        plan = review::PlanOf(file, arguments.buildOrder, Matchup{});
    } else {
        // The human a build order's matchup fits: in a mirror, or when a
        // build order fits several, the player must be named.
        const std::vector<replay::Player> fitting = review::HumansAPlanFits(replay, file);
        if (fitting.size() > 1) {
            std::fprintf(stderr, "%s: more than one human player could be meant; name one with --player or --slot:\n",
                         replayPath.c_str());
            for (const replay::Player& candidate : fitting) {
                std::fprintf(stderr, "  slot %d: %s (%s)\n", candidate.slot,
                             replay::ToProgramCodePage(candidate.name).c_str(),
                             replay::RaceName(candidate.race).c_str());
            }
            return kExitSyntaxError;
        }
        // When nobody fits, neither this branch nor the one above is taken and `plan` stays null,
        // which leads to the message about the replay's matchup below.
        if (fitting.size() == 1) {
            player = fitting.front();
            plan = review::PlanOf(file, "", review::MatchupOf(replay, player));
            return kExitOk;
        }
    }
    if (!plan) {
        // The order of the tests picks the message. With both --player and --bo given and no plan
        // found, the missing title is reported, not the matchup. NoBuildOrderForPlayer reads
        // `player`, which is filled by this point only if one was named.
        const std::string what = results                        ? "no build order coached"
                                 : !arguments.buildOrder.empty() ? "no build order \"" + arguments.buildOrder + "\""
                                 : named                         ? NoBuildOrderForPlayer(replay, player)
                                                                 : "no build order for the replay's matchup";
        ListBuildOrders(planPath, what, file);
        return kExitSyntaxError;
    }
    // From here on a plan is certain. A named player was already filled in above, and the searches
    // below would replace that choice.
    if (named) return kExitOk;
    // A results file names its player; a replay that calls them otherwise
    // still has the one human of the build order's race.
    if (results && review::ChooseReviewedPlayer(replay, file.player, -1, plan->playerRace, player, error)) {
        return kExitOk;
    }
    // No name and no slot: the race of the plan alone has to single out the player. The message
    // left in `error` by a failed search for the results file's player is not printed; the one
    // from this call is.
    if (!review::ChooseReviewedPlayer(replay, "", -1, plan->playerRace, player, error)) {
        std::fprintf(stderr, "%s: %s\n", replayPath.c_str(), error.c_str());
        return kExitSyntaxError;
    }
    return kExitOk;
}

// Reads both files before choosing anything, then chooses, reviews and prints. Each failure
// returns early with its message already on the error stream, so the standard output carries
// either a full review or nothing.
int RunReview(const std::vector<std::string>& args) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kReviewUsage, stdout);
        return kExitOk;
    }
    ReviewArguments arguments;
    if (!ParseReviewArguments(args, arguments)) return kExitUsage;
    // The order counts: the plan comes first and the replay second.
    if (arguments.files.size() != 2) {
        std::fputs(kReviewUsage, stderr);
        return kExitUsage;
    }
    const std::string& planPath = arguments.files[0];
    const std::string& replayPath = arguments.files[1];
    const RecordFile planFile = ReadRecordFile(planPath);
    if (planFile.code != kReadOk) {
        // A file that could not be opened has no line to point to, so the line number is printed
        // only for the other errors.
        if (planFile.code == kCannotOpen) {
            std::fprintf(stderr, "%s: cannot open the file\n", planPath.c_str());
        } else {
            std::fprintf(stderr, "%s:%d: %s\n", planPath.c_str(), planFile.line,
                         ReadCodeExplanation(planFile.code));
        }
        return kExitCannotOpen;
    }
    replay::Replay replay;
    // Every failure to load becomes the "cannot be read" code, even a syntax error, as for the
    // plan above. Code 1 is thereby kept for a player or build order that was not found.
    // LoadReplayFile has printed the reason itself.
    if (LoadReplayFile(replayPath, replay) != kExitOk) return kExitCannotOpen;
    // Must start as null: ChoosePlanAndPlayer does not set it when no human fits, and takes null
    // as the sign that there is no plan.
    const BuildOrder* plan = nullptr;
    replay::Player player;
    if (int code = ChoosePlanAndPlayer(arguments, planPath, *planFile.record, replayPath, replay, plan, player);
        code != kExitOk) {
        return code;
    }
    // The variable shares its name with the namespace. That works because a name in front of :: is
    // looked up only among namespaces and types, so review::AddConfirmationDisagreements below
    // still finds the namespace.
    review::Review review = review::ReviewReplay(replay, player, *plan);
    // A results file holds the goals confirmed with F9 too: where they and the replay disagree, the summary says so.
    if (planFile.record->kindFolder == "results" && !planFile.record->buildOrders.empty()) {
        // Has to run before either printer, since it changes the summary they show. The test for
        // an empty list above guards the index 0.
        review::AddConfirmationDisagreements(review, planFile.record->buildOrders[0]);
    }
    if (arguments.json) {
        PrintJson(player, *plan, review);
    } else {
        PrintTable(player, *plan, review);
    }
    return kExitOk;
}

// Nothing refers to this object by name; constructing it at program start is what enters the
// command with its synopsis and its function.
const CommandRegistration registerReview{
    {"review", "review [--player NAME|--slot N] [--bo NAME] [--json] PLAN REPLAY (review --help says more)",
     RunReview}};

}  // namespace
}  // namespace tempora::cli
