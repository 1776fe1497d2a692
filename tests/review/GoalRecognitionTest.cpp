/*
 * Checks that goals, as players and the program's own writers word them, are recognised as actions
 * of the game. OneGoal makes a plan of a single goal, Ordered makes an opening in which a
 * catalogue action was played, and ReviewOpening sets one against the other. The step's status is
 * the answer: Matched or Missed means the goal was understood, Unknown that it was not.
 * Unrecognised uses this on whole training texts by reviewing each goal against an empty opening,
 * first for the example files and then for plans made from real replays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coaching/TrainingFile.h"
#include "fakes/SharedReplays.h"
#include "replay/ImportedTraining.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "replaylibrary/ConsensusPlan.h"
#include "replaylibrary/IndexedGame.h"
#include "review/OpeningFacts.h"
#include "review/OpeningReview.h"
#include "tests/review/ReviewPlans.h"

namespace tempora::review {
namespace {

using replay::GameRace;

BuildOrder OneGoal(const char* text, int time) { return PlanOfGoals({{time, text}}); }

// `orders` steps of one catalogue action at 1:00, at supply 9.
replay::Opening Ordered(const char* action, int orders, int level) {
    replay::Opening opening;
    for (int i = 0; i < orders; ++i) {
        replay::OpeningStep step;
        // Orders lie one second apart, so two of them fall at 1:00 and 1:01, close to a goal set
        // for 60 seconds.
        step.frame = FrameOf(60 + i);
        step.supply = 9;
        // rfind with position 0 asks whether the name starts with the word. Every other action
        // gets the kind Structure, units such as "Train Dragoon" included, and the table below
        // expects those to match all the same.
        step.kind = std::string(action).rfind("Upgrade", 0) == 0 ? replay::StepKind::Upgrade
                    : std::string(action).rfind("Research", 0) == 0 ? replay::StepKind::Research
                                                                      : replay::StepKind::Structure;
        step.action = CatalogueId(action);
        step.level = level;
        // A fixed name in place of the action's own. The summary names a late step by it, which is
        // why "played 2 s late" appears in the text expected further down.
        step.name = "played";
        opening.steps.push_back(step);
    }
    return opening;
}

struct Written {
    const char* goal;      // as a player writes it
    GameRace race;
    const char* played;    // the catalogue action it names
    // Counts orders, not units: 3 Zerglings at two to an egg need 2.
    int orders = 1;        // how many the goal takes
    // Stays 0 for all but upgrades; "Weapons 2" is matched by a step of level 2.
    int level = 0;         // the upgrade level played
};

// Each goal, at 1:00, is reviewed against what it names played as often as
// it takes: it is matched, not unknown.
TEST(GoalRecognition, GoalsAsPlayersWriteThem) {
    // The race decides what a short goal means: "Gas" is an Extractor, an Assimilator or a
    // Refinery, and "+1 attack" is Melee Attacks, Ground Weapons or Vehicle Weapons.
    const GameRace Z = GameRace::Zerg, T = GameRace::Terran, P = GameRace::Protoss;
    const std::vector<Written> cases = {
        {"Spawning Pool", Z, "Build Spawning Pool"},
        {"Pool", Z, "Build Spawning Pool"},
        {"Build Pool", Z, "Build Spawning Pool"},
        {"build POOL @9", Z, "Build Spawning Pool"},
        {"9 Pool", Z, "Build Spawning Pool"},
        {"Hatchery", Z, "Build Hatchery"},
        {"Hatch", Z, "Build Hatchery"},
        {"12 Hatch", Z, "Build Hatchery"},
        {"Morph Lair", Z, "Evolve to Lair"},
        {"Lair", Z, "Evolve to Lair"},
        {"Zergling speed", Z, "Research ling Speed"},
        {"Ling speed", Z, "Research ling Speed"},
        {"Research Metabolic Boost", Z, "Research ling Speed"},
        {"Gas", Z, "Build Extractor"},
        {"Evo", Z, "Build Evolution Chamber"},
        {"Extractor trick @9", Z, "Build Extractor"},
        // Three Zerglings hatch from two eggs; two Overlords are two orders.
        {"3 Zerglings", Z, "Hatch Zergling", 2},
        {"Hatch 2 Overlords", Z, "Hatch Overlord", 2},
        {"9 Overlord", Z, "Hatch Overlord"},
        {"+1 attack", Z, "Upgrade Melee Attacks", 1, 1},
        {"+1 Missile", Z, "Upgrade Missile Attacks", 1, 1},
        {"Research Lurker", Z, "Research Lurker"},
        {"Gate", P, "Build Gateway"},
        {"2 Gates", P, "Build Gateway", 2},
        {"Warp 2 Gateway @10", P, "Build Gateway", 2},
        {"Core", P, "Build Cybernetics Core"},
        {"Cyber", P, "Build Cybernetics Core"},
        {"Gas", P, "Build Assimilator"},
        {"Goon range", P, "Research Goon Range"},
        {"Singularity Charge", P, "Research Goon Range"},
        {"Upgrade Ground Weapons 1 @41", P, "Upgrade Ground Weapons", 1, 1},
        {"Weapons 2", P, "Upgrade Ground Weapons", 1, 2},
        {"+1 attack", P, "Upgrade Ground Weapons", 1, 1},
        {"Train Goon", P, "Train Dragoon"},
        {"Rax", T, "Build Barracks"},
        {"Depot", T, "Build Supply Depot"},
        {"CC", T, "Build CC"},
        {"Command Center", T, "Build CC"},
        {"Ebay", T, "Build EBay"},
        {"Engineering Bay", T, "Build EBay"},
        {"Get Stim", T, "Research Stim Packs"},
        {"Make 2 Marines", T, "Train Marine", 2},
        {"Add Comsat", T, "Add Comsat Station"},
        {"Siege Mode", T, "Research Siege Mode"},
        {"Gas", T, "Build Refinery"},
        {"+1 attack", T, "Upgrade Vehicle Weapons", 1, 1},
    };
    for (const Written& c : cases) {
        // Guards the table itself: a misspelt action without an id would otherwise look like a
        // goal that is not recognised. It ends the whole test, while the EXPECT lines let the
        // remaining cases run.
        ASSERT_GT(CatalogueId(c.played), 0) << c.played;
        const Review review = ReviewOpening(OneGoal(c.goal, 60), Ordered(c.played, c.orders, c.level), c.race);
        ASSERT_EQ(review.steps.size(), 1u);
        EXPECT_EQ(review.steps[0].status, StepStatus::Matched) << c.goal;
        // One order fewer than the goal takes leaves it missed.
        if (c.orders > 1) {
            // Without this second review, one that ignored the number in the goal would pass: "2
            // Gates" must not be satisfied by a single Gateway.
            EXPECT_EQ(ReviewOpening(OneGoal(c.goal, 60), Ordered(c.played, c.orders - 1, c.level), c.race)
                          .steps[0].status,
                      StepStatus::Missed)
                << c.goal;
        }
    }
}

TEST(GoalRecognition, ALevelOrARaceOtherThanTheGoalsIsNotIt) {
    // All three goals are understood, so the status has to be Missed, not Unknown. They differ
    // from what was played by level (2 against 1), by the kind of attack at the same level, and by
    // the research against the unit of the same name.
    const std::vector<Written> cases = {
        {"Upgrade Ground Weapons 2", GameRace::Protoss, "Upgrade Ground Weapons", 1, 1},
        {"+1 Melee", GameRace::Zerg, "Upgrade Missile Attacks", 1, 1},
        {"Research Lurker", GameRace::Zerg, "Morph Lurker"},
    };
    for (const Written& c : cases) {
        EXPECT_EQ(ReviewOpening(OneGoal(c.goal, 60), Ordered(c.played, c.orders, c.level), c.race).steps[0].status,
                  StepStatus::Missed)
            << c.goal;
    }
}

TEST(GoalRecognition, GoalsThatNameNoThingOfTheGameAreUnknown) {
    // Position matters: "9 Pool" and "build POOL @9" are recognised above, but a number after the
    // name or a word after the supply spoils the goal. A verb, a level or a number alone names
    // nothing either.
    for (const char* goal : {"Scout", "Check the minimap", "Send an SCV to scout", "Attack @20",
                             "Build Spawning Pool @9 now", "Pool 9", "", "Build", "+1", "12"}) {
        // An empty opening is enough, since a goal that is understood would come out as Missed
        // here.
        EXPECT_EQ(ReviewOpening(OneGoal(goal, 60), replay::Opening{}, GameRace::Zerg).steps[0].status,
                  StepStatus::Unknown)
            << goal;
    }
}

// A plan of six goals, three of them naming nothing of the game, counts as
// six; a goal missed is named by what it makes, without its verb's "to".
TEST(GoalRecognition, TheSummaryCountsTheWholePlan) {
    // The six goals split into 2 played (Pool and Zergling), 3 unknown and 1 missed (Lair). Pool
    // is on time at 60 and Zergling comes at 112 against 110, so the average is (0 + 2) / 2 = 1 s
    // late.
    const BuildOrder plan = PlanOfGoals({{60, "Build Spawning Pool"}, {70, "Scout"}, {75, "Send an SCV to scout"},
                                         {80, "Check the minimap"}, {100, "Evolve to Lair"}, {110, "Hatch Zergling"}});
    replay::Opening opening = Ordered("Build Spawning Pool", 1, 0);
    opening.steps.push_back(Ordered("Hatch Zergling", 1, 0).steps[0]);
    // Ordered puts its step at 1:00; moving it to 112 makes it 2 s late and keeps the steps in
    // order of time.
    opening.steps.back().frame = FrameOf(112);
    EXPECT_EQ(ReviewOpening(plan, opening, GameRace::Zerg).summary,
              "2 of 6 steps played, 3 not recognised, 1 s late on average; played 2 s late; missed Lair");
}

// Any race other than Terran and Protoss is reviewed as Zerg.
GameRace GameRaceOf(Race race) {
    return race == Race::Terran ? GameRace::Terran : race == Race::Protoss ? GameRace::Protoss : GameRace::Zerg;
}

// Every goal of the file's build orders that is not a reminder, reviewed
// against nothing played: missed, never unknown ("Scout" aside).
std::vector<std::string> Unrecognised(const std::string& text, const std::vector<std::string>& unknownByIntent = {}) {
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    // Does not stop at a read error: the goals read so far are still checked, and the message
    // gives the line.
    EXPECT_EQ(file.ReadText(text, line), kReadOk) << "line " << line;
    std::vector<std::string> unknown;
    for (const BuildOrder& order : file.buildOrders) {
        for (const Goal& goal : order.goals) {
            // Repeating goals are the reminders, which are not steps of an opening.
            if (goal.repeat > 0) continue;
            BuildOrder plan;
            // A plan of this goal alone, so steps[0] is its result and no other goal can affect
            // it.
            plan.goals.push_back(goal);
            const bool known =
                ReviewOpening(plan, replay::Opening{}, GameRaceOf(order.playerRace)).steps[0].status !=
                StepStatus::Unknown;
            bool intended = false;
            for (const std::string& word : unknownByIntent) intended = intended || goal.text == word;
            // Reports both kinds of surprise: a goal not recognised though it should be, and one
            // recognised though it is listed in unknownByIntent. An empty result means every goal
            // came out as expected.
            if (known == intended) unknown.push_back(order.title + ": " + goal.text);
        }
    }
    return unknown;
}

TEST(GoalRecognition, EveryGoalOfTheExampleTrainingFiles) {
    for (const char* name : {"protoss.trn", "terran.trn", "zerg.trn"}) {
        std::string text;
        ASSERT_TRUE(ReadWholeFile(std::string(TEMPORA_SOURCE_DIR) + "/training/" + name, text)) << name;
        // The same list serves all three files, because a listed text that a file does not contain
        // is not reported.
        EXPECT_EQ(Unrecognised(text, {"Send an SCV to scout", "Check the minimap"}), std::vector<std::string>{})
            << name;
    }
}

// What `import` (workers included) and `library plan` write of each real replay.
TEST(GoalRecognition, EveryGoalImportAndLibraryPlanWrite) {
    const char* const files[] = {"classic-pvt-cp949-2010.rep", "classic-tvz-2008.rep", "r118-zvt-6pool-2017.rep",
                                 "r121-zvp-2023.rep", "r121-zvt-rawchunk-2025.rep"};
    for (const char* name : files) {
        const std::string content = SharedReplaySample(name);
        // Skipping returns from the test, so the first sample that is absent also ends the checks
        // of the files after it.
        if (content.empty()) GTEST_SKIP() << "../shared/replays is absent";
        replay::Replay replay;
        std::string error;
        ASSERT_TRUE(replay::ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true,
                                       replay, error))
            << error;
        std::vector<uint8_t> ids;
        // Every player who played is imported, so the goals of both sides are checked and not just
        // one player's.
        for (const replay::Player& player : replay::PlayersWhoPlayed(replay)) ids.push_back(player.id);
        const replay::ImportedGame game = replay::ImportReplay(replay, name, ids, replay::kDefaultUntilFrames);
        // No exceptions are passed, so every goal written that is not a reminder must be
        // recognised. The text also goes through TrainingFile's reader, which must accept it.
        EXPECT_EQ(Unrecognised(replay::ImportedTrainingText({game}, replay::ImportOptions{true})),
                  std::vector<std::string>{})
            << name;

        replaylibrary::IndexedGame indexed;
        // Starts again from the file's raw content, not from the replay read above: the library
        // has its own way from a replay to a plan.
        ASSERT_TRUE(replaylibrary::IndexReplay(content, indexed, error)) << error;
        for (const replaylibrary::IndexedPlayer& player : indexed.players) {
            replaylibrary::PlayedOpening played{player.name, {}};
            for (const replaylibrary::IndexedStep& step : player.steps) {
                played.steps.push_back({step.action, step.actionId, step.frame, step.supply});
            }
            std::string plan;
            // The plan is drawn from this one opening, so each player's own steps are what gets
            // written and checked.
            ASSERT_TRUE(replaylibrary::ConsensusPlanText(player.matchup, player.opening, {played}, plan, error))
                << error;
            EXPECT_EQ(Unrecognised(plan), std::vector<std::string>{}) << name << " " << player.name;
        }
    }
}

}  // namespace
}  // namespace tempora::review
