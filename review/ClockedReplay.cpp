/*
 * Checks a replay file against a clock that a key started, and works out how late that key was
 * pressed. JudgeClockedReplay parses the bytes and fills the replay that the later steps take, so
 * it comes first. Times are signed milliseconds measured from the key, and the game's length is
 * derived from its frames. Refusals carry a phrase for the user, and the functions at the end turn
 * signed times into such phrases. Nothing is kept between calls.
 */
#include "review/ClockedReplay.h"

#include <cstdlib>

#include "coaching/SimulationListing.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "review/ReplayReview.h"

namespace tempora::review {
namespace {

// The replay's command that pauses the game.
constexpr std::uint8_t kPauseCommand = 0x10;

std::string ClockText(std::int64_t ms) { return SimulatedTimeText(static_cast<int>(ms / 1000)); }

bool HoldsAPause(const replay::Replay& replay) {
    for (const replay::Command& command : replay.commands) {
        if (command.type == kPauseCommand) return true;
    }
    return false;
}

}  // namespace

// The frame count is widened before the multiplication, so the product is not formed in 32 bits.
// At 42 ms a frame, 24000 frames would give 1008000 ms.
std::int64_t RealLengthMs(const replay::ReplayHeader& header) {
    return static_cast<std::int64_t>(header.frames) * replay::FrameMilliseconds(header.speed);
}

ClockedReplayVerdict JudgeClockedReplay(const std::string& bytes, std::int64_t writtenAfterKeyMs,
                                        std::int64_t clockMsAtWrite, replay::Replay& replay, std::string& why) {
    if (!replay::ReadReplay(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), true, replay, why))
        return ClockedReplayVerdict::Damaged;
    // Zero passes: only a file older than the key is refused here. By now the replay is already
    // filled, so a caller must go by the verdict and not by its contents.
    if (writtenAfterKeyMs < 0) {
        why = "it was written " + SecondsText(-writtenAfterKeyMs) + " before the start key";
        return ClockedReplayVerdict::WrittenBeforeTheKey;
    }
    // Positive: the game began before the clock (the key came late).
    const std::int64_t behind = RealLengthMs(replay.header) - clockMsAtWrite;
    // Each direction has its own limit, and a difference exactly on a limit still fits. A length
    // of 600000 ms against a clock at 597000 is 3000 behind.
    if (behind > kClockBehindAtMostMs || behind < -kClockAheadAtMostMs) {
        why = "its length " + ClockText(RealLengthMs(replay.header)) + " does not fit the clock's " +
              ClockText(clockMsAtWrite);
        return ClockedReplayVerdict::LengthDoesNotFit;
    }
    return ClockedReplayVerdict::ThisGame;
}

StartLateness LearnStartLateness(const replay::Replay& replay, std::int64_t keyUnixMs,
                                 std::int64_t writtenAfterKeyMs, bool clockPaused) {
    StartLateness result;
    if (clockPaused) {
        result.why = "the clock was paused in it";
        return result;
    }
    // A pause stops the game's frames but not the file's time: the beginning
    // the file gives would be late by the pause.
    if (HoldsAPause(replay)) {
        result.why = "the game was paused";
        return result;
    }
    // The file is taken as written the moment the game ended, so its length counts back to the
    // beginning. Written 598000 ms after the key with a length of 600000, the game began 2000 ms
    // before the key, a lateness of 2000.
    const std::int64_t began = keyUnixMs + writtenAfterKeyMs - RealLengthMs(replay.header);
    const std::int64_t recordedStart = static_cast<std::int64_t>(replay.header.startTime) * 1000;
    // The recorded start is cut to its second: the beginning lies in [start, start + 1 s).
    const std::int64_t apart = began - recordedStart;
    // A file saved late moves the computed beginning later by the same delay, which would make the
    // key seem too early. The recorded start exposes that.
    if (apart > kStartAgreementMs || apart < -kStartAgreementMs) {
        result.why = apart > 0 ? "its replay was written " + SecondsText(apart) + " after the game ended"
                               : "its replay's times disagree by " + SecondsText(-apart);
        return result;
    }
    const std::int64_t lateness = keyUnixMs - began;
    if (lateness > kLatestUsualDelayMs || lateness < kEarliestUsualDelayMs) {
        result.why = "a start key " + SecondsText(std::llabs(lateness)) + (lateness < 0 ? " before" : " after") +
                     " the game began is no usual delay";
        return result;
    }
    result.learnt = true;
    result.ms = lateness;
    return result;
}

// With Race::Any the answer is true only for exactly one human who played. With two or more,
// player already holds the first of them although the result is false.
bool ClockedGamePlayer(const replay::Replay& replay, Race race, replay::Player& player) {
    std::string why;
    if (race != Race::Any) return ChooseReviewedPlayer(replay, "", -1, race, player, why);
    int humans = 0;
    for (const replay::Player& played : replay::PlayersWhoPlayed(replay)) {
        if (played.IsHuman() && humans++ == 0) player = played;
    }
    return humans == 1;
}

// Rounds to the nearest tenth, so 1960 ms reads "2.0 s". The sign is dropped, and callers add the
// word for the direction.
std::string SecondsText(std::int64_t ms) {
    const std::int64_t tenths = (std::llabs(ms) + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

namespace {

// What rounds to 0.0 s is neither early nor late.
bool Negligible(std::int64_t ms) { return ms > -50 && ms < 50; }

// How far ahead of the start key a clock starts: "2.0 s ahead", "at the key".
std::string Ahead(std::int64_t aheadMs) {
    return Negligible(aheadMs) ? "at the key" : SecondsText(aheadMs) + " ahead";
}

}  // namespace

std::string ClockOffWords(std::int64_t clockOffMs) {
    if (Negligible(clockOffMs)) return "clock started on time";
    return "clock started " + SecondsText(clockOffMs) + (clockOffMs < 0 ? " early" : " late");
}

// A lateness of 2500 with the clock set 2000 ahead leaves it 500 off: "Your clock started 0.5 s
// late (2.0 s ahead, by your usual delay)". A negative nextAheadMs leaves out the next game, while
// 0 says "at the key".
std::string LatenessLine(std::int64_t latenessMs, std::int64_t aheadMs, std::int64_t nextAheadMs) {
    std::string line = "Your " + ClockOffWords(latenessMs - aheadMs);
    if (!Negligible(aheadMs)) line += " (" + Ahead(aheadMs) + ", by your usual delay)";
    if (nextAheadMs >= 0) line += "; the next game's clock starts " + Ahead(nextAheadMs);
    return line;
}

}  // namespace tempora::review
