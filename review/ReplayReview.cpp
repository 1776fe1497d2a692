/*
 * Settles who and what a replay is reviewed against, then runs the review. A player is picked by
 * name, slot or race, and a plan by title or matchup; ReviewReplay takes both, models the player's
 * orders and hands the result to ReviewOpening. The choices draw on PlayersWhoPlayed rather than
 * on every slot of the replay. Nothing is kept between calls.
 */
#include "review/ReplayReview.h"

#include "base/TextCompare.h"
#include "replay/GameText.h"
#include "replay/PlayerActivity.h"
#include "replay/PlayerOrders.h"
#include "replay/ReplayImport.h"
#include "review/OpeningReview.h"

namespace tempora::review {
namespace {

std::string PlayersList(const std::vector<replay::Player>& players) {
    std::string list;
    for (const replay::Player& player : players) {
        list += "\n  slot " + std::to_string(player.slot) + ": " + player.name + " (" +
                replay::RaceName(player.race) + ")";
    }
    return list;
}

}  // namespace

// Each name is compared both as the replay holds it and converted to the program's code page. One
// exact match is enough to drop those that differ in letter case, so "Ann" does not become
// ambiguous because an "ANN" played too.
std::vector<replay::Player> PlayersCalled(const replay::Replay& replay, const std::string& name) {
    std::vector<replay::Player> exact, folded;
    for (const replay::Player& player : replay::PlayersWhoPlayed(replay)) {
        const std::string written = replay::ToProgramCodePage(player.name);
        if (player.name == name || written == name) {
            exact.push_back(player);
        } else if (EqualsIgnoringCase(player.name, name) || EqualsIgnoringCase(written, name)) {
            folded.push_back(player);
        }
    }
    return exact.empty() ? folded : exact;
}

// Each way of choosing only fills `fitting`; the choice succeeds when exactly one player is left
// in it. `chosen` is written only on success and `error` only on failure.
bool ChooseReviewedPlayer(const replay::Replay& replay, const std::string& name, int slot, Race planRace,
                          replay::Player& chosen, std::string& error) {
    const std::vector<replay::Player> players = replay::PlayersWhoPlayed(replay);
    std::vector<replay::Player> fitting;
    if (!name.empty()) {
        fitting = PlayersCalled(replay, name);
        // Two of one name: the one of the plan's race, when only one is.
        std::vector<replay::Player> ofRace;
        for (const replay::Player& player : fitting) {
            if (RaceFromGameCode(player.race) == planRace) ofRace.push_back(player);
        }
        // Race only breaks a tie: a single player of the name is taken even when the plan is for
        // another race.
        if (fitting.size() > 1 && ofRace.size() == 1) fitting = ofRace;
    } else {
        for (const replay::Player& player : players) {
            // A slot given outright is taken as it stands, computer players and other races
            // included; the human and race tests apply only without one.
            if (slot >= 0 ? player.slot == slot : player.IsHuman() && RaceFromGameCode(player.race) == planRace) {
                fitting.push_back(player);
            }
        }
    }
    if (fitting.size() == 1) {
        chosen = fitting.front();
        return true;
    }
    if (!name.empty()) {
        error = fitting.empty() ? "no player \"" + name + "\""
                                : "several players are called \"" + name + "\"; name one with --slot";
    } else if (slot >= 0) {
        error = "no player in slot " + std::to_string(slot);
    } else if (fitting.empty()) {
        error = std::string("no human player of the build order's race (") + RaceLetter(planRace) + ")";
    } else {
        error = std::string("several human players of the build order's race (") + RaceLetter(planRace) +
                "); name one with --player or --slot";
    }
    // A replay of a game nobody played (a replay of an empty lobby, players
    // who left at once) has no one to list.
    error += players.empty() ? "; no player gave a command in this replay" : "; the players are:" + PlayersList(players);
    return false;
}

// In a results file the plan is the second build order, and title and matchup are ignored. The
// pointer leads into `file`, which must outlive it.
const BuildOrder* PlanOf(const TrainingFile& file, const std::string& title, const Matchup& matchup) {
    if (file.kindFolder == "results") return file.buildOrders.size() >= 2 ? &file.buildOrders[1] : nullptr;
    for (const BuildOrder& order : file.buildOrders) {
        if (title.empty() ? order.Matches(matchup) : EqualsIgnoringCase(order.title, title)) return &order;
    }
    return nullptr;
}

std::vector<replay::Player> HumansAPlanFits(const replay::Replay& replay, const TrainingFile& file) {
    std::vector<replay::Player> fitting;
    for (const replay::Player& candidate : replay::PlayersWhoPlayed(replay)) {
        // The empty title makes PlanOf choose by matchup, except in a results file, where its
        // planned order fits every human.
        if (candidate.IsHuman() && PlanOf(file, "", MatchupOf(replay, candidate))) fitting.push_back(candidate);
    }
    return fitting;
}

Matchup MatchupOf(const replay::Replay& replay, const replay::Player& player) {
    Matchup matchup{RaceFromGameCode(player.race), Race::Any};
    bool first = true;
    for (const replay::Player& other : replay::PlayersWhoPlayed(replay)) {
        if (other.id == player.id) continue;
        const Race race = RaceFromGameCode(other.race);
        // The first other player sets the race and a different one turns it to Any, where it
        // stays: Zerg then Zerg gives Zerg, Zerg then Terran gives Any, and a further Terran
        // leaves Any. With no other player it is Any from the start.
        matchup.opponent = first || race == matchup.opponent ? race : Race::Any;
        first = false;
    }
    return matchup;
}

Review ReviewReplay(const replay::Replay& replay, const replay::Player& player, const BuildOrder& plan) {
    const int endFrame = static_cast<int>(replay.header.frames);
    // The same limit bounds the orders collected and the model, so orders past the reviewed
    // stretch are not modelled.
    const int untilFrame = ReviewUntilFrame(plan, endFrame);
    // A slot of no race (a number the game does not use) has no opening to model.
    if (RaceFromGameCode(player.race) == Race::Any) {
        // Returning here keeps an unknown number from being cast to GameRace below. Without steps
        // no goal can be matched, and the race passed does not alter the worker counts, which stay
        // at the starting four.
        return ReviewOpening(plan, replay::Opening{}, replay::GameRace::Zerg, endFrame);
    }
    const auto race = static_cast<replay::GameRace>(player.race);
    const replay::Opening opening =
        replay::ModelOpening(race, replay::OrdersOf(replay, player.id, untilFrame), untilFrame);
    return ReviewOpening(plan, opening, race, endFrame);
}

}  // namespace tempora::review
