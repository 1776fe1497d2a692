/*
 * Turns the bytes of a replay into the record the library keeps. IndexReplay parses the bytes,
 * copies the header's facts, then goes once over the human players who played, taking their
 * activity and modelling an opening where the race is known. The matchups come last, since each
 * depends on the whole list of players. Nothing is written to the record when the parsing fails.
 */
#include "replaylibrary/IndexedGame.h"

#include <cstdint>

#include "coaching/ActionCatalogue.h"
#include "replay/GameData.h"
#include "replay/OpeningModel.h"
#include "replay/PlayerActivity.h"
#include "replay/PlayerOrders.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "replay/OpeningRules.h"
#include "replaylibrary/Matchup.h"

namespace tempora::replaylibrary {
namespace {

char RaceLetterOf(uint8_t race) {
    switch (race) {
    case replay::race::kZerg: return 'Z';
    case replay::race::kTerran: return 'T';
    case replay::race::kProtoss: return 'P';
    default: return '?';
    }
}

// "Upgrade Melee Attacks 2": an upgrade of several levels says which, as the
// imported training files write it.
std::string StepAction(const replay::OpeningStep& step) {
    // The catalogue's wording comes first; the model's own name serves for an action it has no
    // text for.
    std::string text = ActionText(step.action) ? ActionText(step.action) : step.name;
    const replay::UpgradeData* upgrade = step.kind == replay::StepKind::Upgrade ? replay::FindUpgrade(step.id) : nullptr;
    if (upgrade && upgrade->maxLevel > 1) text += " " + std::to_string(step.level);
    return text;
}

}  // namespace

std::string PlainMapName(const std::string& map) {
    std::string plain;
    for (char c : map) {
        // The cast matters: where char is signed, the bytes of a UTF-8 letter are negative and
        // would be dropped along with the control codes.
        if (static_cast<unsigned char>(c) >= 0x20) plain += c;
    }
    // A name of blanks alone finds npos here, so everything is erased and the next line works on
    // an empty text.
    plain.erase(0, plain.find_first_not_of(' '));
    plain.erase(plain.find_last_not_of(' ') + 1);
    return plain;
}

bool IndexReplay(const std::string& content, IndexedGame& game, std::string& error) {
    replay::Replay replay;
    if (!replay::ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay, error))
        return false;
    const replay::ReplayHeader& header = replay.header;
    game.form = replay::FormName(header.form);
    game.startTime = header.startTime;
    game.map = PlainMapName(header.mapName);
    // Widened to 64 bits before the product, and divided last so that no fraction of a second is
    // lost early: 1000 frames of 42 ms give 42000 ms, 42 seconds.
    game.length = static_cast<int>(static_cast<uint64_t>(header.frames) * replay::FrameMilliseconds(header.speed) / 1000);
    game.gameType = header.gameType;

    std::vector<MatchupPlayer> matchupPlayers;
    for (const replay::Player& player : replay::PlayersWhoPlayed(replay)) {
        if (!player.IsHuman()) continue;
        IndexedPlayer indexed;
        indexed.slot = player.slot;
        indexed.name = player.name;
        indexed.race = RaceLetterOf(player.race);
        indexed.team = player.team;
        indexed.apm = replay::ActivityOf(replay, player.id).perMinute;
        // A player of unknown race keeps an empty opening and no steps, but still counts in the
        // matchups.
        if (indexed.race != '?') {
            const replay::Opening opening =
                replay::ModelOpening(static_cast<replay::GameRace>(player.race),
                                     replay::OrdersOf(replay, player.id, replay::kDefaultUntilFrames),
                                     replay::kDefaultUntilFrames);
            for (const replay::OpeningStep& step : opening.steps) {
                if (!step.isWorker) indexed.steps.push_back({step.frame, step.supply, step.action, StepAction(step)});
            }
            indexed.opening = replay::OpeningName(static_cast<replay::GameRace>(player.race), opening);
        }
        // Pushed together with game.players, so that one index means the same player in both
        // lists.
        matchupPlayers.push_back({indexed.slot, indexed.race, indexed.team});
        game.players.push_back(std::move(indexed));
    }
    for (size_t i = 0; i < game.players.size(); ++i) game.players[i].matchup = MatchupOf(matchupPlayers, i);
    return true;
}

}  // namespace tempora::replaylibrary
