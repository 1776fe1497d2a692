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

bool ChooseReviewedPlayer(const replay::Replay& replay, const std::string& name, int slot, Race planRace,
                          replay::Player& chosen, std::string& error) {
    const std::vector<replay::Player> players = replay::PlayersWhoPlayed(replay);
    int found = 0;
    for (const replay::Player& player : players) {
        const bool fits = !name.empty()  ? player.name == name || replay::ToProgramCodePage(player.name) == name
                          : slot >= 0    ? player.slot == slot
                                         : player.IsHuman() && RaceFromGameCode(player.race) == planRace;
        if (fits && found++ == 0) chosen = player;
    }
    if (found == 1) return true;
    if (!name.empty()) {
        error = "no player \"" + name + "\"";
    } else if (slot >= 0) {
        error = "no player in slot " + std::to_string(slot);
    } else if (found == 0) {
        error = std::string("no human player of the build order's race (") + RaceLetter(planRace) + ")";
    } else {
        error = std::string("several human players of the build order's race (") + RaceLetter(planRace) +
                "); name one with --player";
    }
    // A replay of a game nobody played (a replay of an empty lobby, players
    // who left at once) has no one to list.
    error += players.empty() ? "; no player gave a command in this replay" : "; the players are:" + PlayersList(players);
    return false;
}

const BuildOrder* PlanOf(const TrainingFile& file, const std::string& title, const Matchup& matchup) {
    if (file.kindFolder == "results") return file.buildOrders.size() >= 2 ? &file.buildOrders[1] : nullptr;
    for (const BuildOrder& order : file.buildOrders) {
        if (title.empty() ? order.Matches(matchup) : EqualsIgnoringCase(order.title, title)) return &order;
    }
    return nullptr;
}

Matchup MatchupOf(const replay::Replay& replay, const replay::Player& player) {
    Matchup matchup{RaceFromGameCode(player.race), Race::Any};
    bool first = true;
    for (const replay::Player& other : replay::PlayersWhoPlayed(replay)) {
        if (other.id == player.id) continue;
        const Race race = RaceFromGameCode(other.race);
        matchup.opponent = first || race == matchup.opponent ? race : Race::Any;
        first = false;
    }
    return matchup;
}

Review ReviewReplay(const replay::Replay& replay, const replay::Player& player, const BuildOrder& plan) {
    const int untilFrame = ReviewUntilFrame(plan);
    // A slot of no race (a number the game does not use) has no opening to model.
    if (RaceFromGameCode(player.race) == Race::Any) return ReviewOpening(plan, replay::Opening{}, replay::GameRace::Zerg);
    const auto race = static_cast<replay::GameRace>(player.race);
    const replay::Opening opening =
        replay::ModelOpening(race, replay::OrdersOf(replay, player.id, untilFrame), untilFrame);
    return ReviewOpening(plan, opening, race);
}

}  // namespace tempora::review
