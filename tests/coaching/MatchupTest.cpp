/*
 * Checks matchups, their labels and the facts derived from a build order. Next steps a matchup
 * through the races, while the race functions translate game codes and letters. MatchupsText joins
 * the labels of a file's build orders up to a length limit, and TimelineEnd finds when a build
 * order's last activity ends.
 */
#include <gtest/gtest.h>

#include <climits>

#include "coaching/Matchup.h"
#include "coaching/TrainingFile.h"

namespace tempora {
namespace {

TEST(Matchup, NextWalksOpponentsAndWithThePlayerAllNine) {
    // Opponents go Zerg, Terran, Protoss and then back to Zerg. With withPlayer, that wrap also
    // moves the player on: PvP becomes ZvZ, but PvZ without it. A player of Any has no opponents
    // to walk, so nothing changes and Next returns false unless the player may change too.
    struct Case {
        Matchup from;
        bool withPlayer;
        bool changed;
        const char* to;
    } cases[] = {
        {{Race::Any, Race::Any}, false, false, "*v*"},
        {{Race::Any, Race::Terran}, false, false, "*vT"},
        {{Race::Any, Race::Any}, true, true, "ZvZ"},
        {{Race::Protoss, Race::Any}, false, true, "PvZ"},
        {{Race::Protoss, Race::Zerg}, false, true, "PvT"},
        {{Race::Protoss, Race::Protoss}, false, true, "PvZ"},
        {{Race::Protoss, Race::Protoss}, true, true, "ZvZ"},
        {{Race::Zerg, Race::Protoss}, true, true, "TvZ"},
        {{Race::Terran, Race::Terran}, true, true, "TvP"},
    };
    for (const Case& c : cases) {
        Matchup matchup = c.from;
        EXPECT_EQ(matchup.Next(c.withPlayer), c.changed) << MatchupLabel(c.from);
        EXPECT_EQ(MatchupLabel(matchup), c.to) << MatchupLabel(c.from);
    }

    // Starts on the last of the nine, so the first step gives ZvZ and the ninth returns to the
    // start.
    Matchup walk{Race::Protoss, Race::Protoss};
    std::string labels;
    for (int i = 0; i < 9; ++i) {
        walk.Next(true);
        labels += MatchupLabel(walk) + " ";
    }
    EXPECT_EQ(labels, "ZvZ ZvT ZvP TvZ TvT TvP PvZ PvT PvP ");
}

TEST(Matchup, RacesFromTheGameAndFromLetters) {
    EXPECT_EQ(RaceFromGameCode(0), Race::Zerg);
    EXPECT_EQ(RaceFromGameCode(2), Race::Protoss);
    EXPECT_EQ(RaceFromGameCode(6), Race::Any);
    Race race = Race::Zerg;
    // A letter that names no race returns false and leaves the variable as it was, while 'X' is
    // accepted as Any.
    EXPECT_FALSE(RaceFromLetter('v', race));
    EXPECT_EQ(race, Race::Zerg);
    EXPECT_TRUE(RaceFromLetter('X', race));
    EXPECT_EQ(race, Race::Any);
}

TEST(TrainingFile, MatchupsTextListsTheBuildOrdersUpToItsLength) {
    TrainingFile file(false, FileKind::Training);
    EXPECT_EQ(MatchupsText(file), "");
    const Matchup matchups[] = {{Race::Protoss, Race::Zerg}, {Race::Terran, Race::Any}};
    for (const Matchup& matchup : matchups) {
        BuildOrder buildOrder;
        buildOrder.playerRace = matchup.player;
        buildOrder.opponentRace = matchup.opponent;
        file.buildOrders.push_back(buildOrder);
    }
    // Common build orders are not listed: the text below still names just the two others.
    file.commonBuildOrders.push_back(BuildOrder());
    EXPECT_EQ(MatchupsText(file), "PvZ, Tv*");

    // Each label with its separator takes 5 characters: the 50th label
    // brings the text to 248, the 51st to 253, and there it stops.
    file.buildOrders.resize(80);
    // The added build orders have no races and read "*v*". The first label has no separator, so 51
    // labels take 51 * 3 + 50 * 2 = 253 characters. The limit is checked between labels, so the
    // text never ends in half of one.
    std::string text = MatchupsText(file);
    EXPECT_EQ(text.size(), 253u);
    EXPECT_EQ(text.substr(text.size() - 5), ", *v*");
}

TEST(BuildOrder, TimelineEndIsTheEndOfTheLastGoal) {
    BuildOrder buildOrder;
    EXPECT_EQ(TimelineEnd(buildOrder), 0);
    Goal goal;
    goal.time = 100;
    goal.duration = 51;
    goal.hasDuration = true;
    buildOrder.goals.push_back(goal);
    goal.time = 140;
    goal.duration = 5;
    buildOrder.goals.push_back(goal);
    goal.time = 130;
    goal.duration = -5;  // "[-5]" is no duration
    goal.hasDuration = false;
    buildOrder.goals.push_back(goal);
    // The goals end at 151, 145 and 130, the last having no duration to count. The latest end
    // wins, which here belongs to the first goal and not to the one that starts last.
    EXPECT_EQ(TimelineEnd(buildOrder), 151);
    goal.time = 35;
    goal.duration = INT_MAX;  // "[99999999999]" is read as the largest int
    goal.hasDuration = true;
    buildOrder.goals.push_back(goal);
    // Adding 35 to INT_MAX would overflow a signed int, so the sum has to be limited before it is
    // formed.
    EXPECT_EQ(TimelineEnd(buildOrder), INT_MAX) << "held at the limit, not wrapped";
    buildOrder.goals.pop_back();

    // Copying a build order copies its goals, so changing the copy leaves the original at 100.
    BuildOrder copy = buildOrder;
    copy.goals[0].time = 1;
    EXPECT_EQ(buildOrder.goals[0].time, 100);
    // WithTimeAndRepeat returns a new goal: time and repeat change, while the duration is carried
    // over.
    Goal recorded = buildOrder.goals[0].WithTimeAndRepeat(72, 12);
    EXPECT_EQ(recorded.time, 72);
    EXPECT_EQ(recorded.repeat, 12);
    EXPECT_EQ(recorded.duration, 51);
}

}  // namespace
}  // namespace tempora
