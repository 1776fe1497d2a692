#pragma once
#include <cstdint>
#include <string>

#include "coaching/Race.h"
#include "replay/Replay.h"

namespace tempora::review {

// A game followed by the clock ends when its replay appears. A replay is the
// clocked game's only when it was written after the start key and its length
// fits the clock: the game began at most a minute before the clock (a start
// key pressed late) and at most ten seconds after it (a clock set too early).
// A replay of the game before, a copy that keeps its time, a copy of another
// game, or one written long after the clock's game are left alone.
constexpr std::int64_t kClockBehindAtMostMs = 60 * 1000;
constexpr std::int64_t kClockAheadAtMostMs = 10 * 1000;

enum class ClockedReplayVerdict { ThisGame, WrittenBeforeTheKey, LengthDoesNotFit, Damaged };

// Judges a whole replay file written `writtenAfterKeyMs` after the start key,
// when the clock counted `clockMsAtWrite` real milliseconds. `why` says what
// tells another game's or a damaged file; `replay` gets the file with its
// commands when it could be read.
ClockedReplayVerdict JudgeClockedReplay(const std::string& bytes, std::int64_t writtenAfterKeyMs,
                                        std::int64_t clockMsAtWrite, replay::Replay& replay, std::string& why);

// The game's real length in milliseconds: a frame every 42 ms at Fastest.
std::int64_t RealLengthMs(const replay::ReplayHeader& header);

// How late the start key came, learnt from the replay: the game began its
// length before the file was written. A game that teaches nothing says why.
struct StartLateness {
    bool learnt = false;
    std::int64_t ms = 0;  // the start key after the game's beginning (negative: before)
    std::string why;      // when nothing is learnt
};
// A start key later than this, or earlier than the game by more than the
// second, is no usual delay: something else happened.
constexpr std::int64_t kLatestUsualDelayMs = 60 * 1000;
constexpr std::int64_t kEarliestUsualDelayMs = -1000;
// The beginning the file's time and length give and the start the replay
// records (whole seconds) agree within this when the file was written as the
// game ended and the game never paused.
constexpr std::int64_t kStartAgreementMs = 3000;

// `keyUnixMs`: the start key, Unix milliseconds; `writtenAfterKeyMs`: the
// file's time after it. `clockPaused`: the player paused the clock in this game.
StartLateness LearnStartLateness(const replay::Replay& replay, std::int64_t keyUnixMs,
                                 std::int64_t writtenAfterKeyMs, bool clockPaused);

// What the event log says of it, short: "Your clock started 1.6 s late;
// the next game's clock starts 1.6 s ahead", "Your clock started on
// time (2.0 s ahead, by your usual delay); ...". `latenessMs`: the
// start key after the game's beginning; `aheadMs`: how early this game's
// clock was set; `nextAheadMs`: the next's, or a negative value when the
// usual delay is not used.
std::string LatenessLine(std::int64_t latenessMs, std::int64_t aheadMs, std::int64_t nextAheadMs);

// How far a clock was off (`clockOffMs`, late when positive), as a clocked
// game's review says it: "clock started 2.0 s late", "clock started 0.4 s
// early", "clock started on time" (within 0.05 s).
std::string ClockOffWords(std::int64_t clockOffMs);

// The player of a clocked game in its replay: the one human of `race` who
// played, else (the race not known) the one human who played.
bool ClockedGamePlayer(const replay::Replay& replay, Race race, replay::Player& player);

// Seconds with one decimal: "1.6 s".
std::string SecondsText(std::int64_t ms);

}  // namespace tempora::review
