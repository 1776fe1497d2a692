#include "review/GameReplayMatch.h"

#include <cstdlib>

#include "replay/PlayerActivity.h"
#include "replay/ReplayReader.h"
#include "review/ReplayReview.h"

namespace tempora::review {
namespace {

std::string Span(long long seconds) {
    seconds = std::llabs(seconds);
    if (seconds < 120) return std::to_string(seconds) + " s";
    if (seconds < 2 * 3600) return std::to_string(seconds / 60) + " min";
    return std::to_string(seconds / 3600) + " h";
}

// A replay a day or more away from the game is another day's game, said as
// that day ("2023-10-24"), not in hours.
constexpr long long kDay = 24 * 3600;

}  // namespace

ReplayVerdict JudgeReplay(const CoachedGame& game, const std::string& bytes, replay::Player& player, std::string& why) {
    replay::Replay replay;
    if (!replay::ReadReplay(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true, replay, why)) {
        return ReplayVerdict::Damaged;
    }
    const long long startOff = static_cast<long long>(replay.header.startTime) - game.startTime;
    if (std::llabs(startOff) >= kDay) {
        why = "it is a game of " + replay::UtcTime(replay.header.startTime).substr(0, 10);
        return ReplayVerdict::OtherGame;
    }
    if (std::llabs(startOff) > kStartTolerance) {
        why = "it started " + Span(startOff) + (startOff < 0 ? " before" : " after") + " the game";
        return ReplayVerdict::OtherGame;
    }
    // Both lengths are in the game's frames: no unit of time can differ.
    const long long lengthOff =
        static_cast<long long>(replay.header.frames) - static_cast<long long>(game.frames);
    const long long toleranceFrames =
        kLengthToleranceSeconds * 1000LL / replay::FrameMilliseconds(replay.header.speed);
    if (std::llabs(lengthOff) > toleranceFrames) {
        why = "its length differs from the game's by " +
              Span(lengthOff * replay::FrameMilliseconds(replay.header.speed) / 1000);
        return ReplayVerdict::OtherGame;
    }
    // The player by name; of several so called (an opponent of the same
    // name), the one of the coached race: either way it is this game.
    std::vector<replay::Player> called = game.player.empty() ? std::vector<replay::Player>{}
                                                             : PlayersCalled(replay, game.player);
    if (!called.empty()) {
        player = called.front();
        for (const replay::Player& candidate : called) {
            if (RaceFromGameCode(candidate.race) == game.race) {
                player = candidate;
                break;
            }
        }
        return ReplayVerdict::ThisGame;
    }
    std::string byRace;
    if (ChooseReviewedPlayer(replay, "", -1, game.race, player, byRace)) return ReplayVerdict::ThisGame;
    why = "the player is not among its players (" + byRace + ")";
    for (char& c : why) {
        if (c == '\n') c = ' ';
    }
    return ReplayVerdict::OtherGame;
}

}  // namespace tempora::review
