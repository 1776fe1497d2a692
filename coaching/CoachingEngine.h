#pragma once
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "coaching/BuildOrder.h"
#include "coaching/GameResults.h"
#include "coaching/HeldResults.h"
#include "coaching/Goal.h"
#include "coaching/Race.h"
#include "coaching/SupplyPacing.h"

namespace tempora {

class GoalAnnouncer;
class SoundPlayer;
class TrainingFile;
class TrainingLibrary;

// Turns the build order in use into announcements during a game, keeps goals
// with a duration on the to-do list until F9, and records the confirmed goals
// into a GameResults that is written as a results file when the game ends.
// It has no thread and no window; the game loop calls it (the coaching check
// about once a second, the confirmation on F9, the completion at the end), and
// the simulation calls the goal search on a simulated clock.
class CoachingEngine {
public:
    static constexpr int kStatusLineSize = 256;  // the zero included
    static constexpr const char* kPlayerBuildOrderTitle = "PLAYERBO";
    // The planned build order written when the file had none for the matchup.
    static constexpr const char* kNoPlannedTitle = "<no BO for match up>";

    // `localTime` names the results file and dates it; the local time by default.
    explicit CoachingEngine(SoundPlayer& sounds, std::function<std::tm()> localTime = nullptr);

    // Whether a Waiting goal falls due at game second `now`, counting
    // `announceAhead` seconds before its planned time (the Coaching page's
    // "announce goals in advance"), or by supply when `pacing` paces it;
    // updates its status and, for a repeating goal, its next time.
    static bool IsDue(Goal& goal, int now, int announceAhead, const SupplyPacing& pacing = {});
    // The first goal of the build order that falls due, or none. A build order
    // with a matchup only serves a player of its player race.
    static Goal* CheckBuildOrder(BuildOrder& buildOrder, int now, Race race, int announceAhead,
                                 const SupplyPacing& pacing = {});
    // The one goal to announce now: the common build orders first, then the
    // build order in use. One goal per call; the others are not asked, so they
    // stay Waiting and fall due at the next checks. None for a file that is off.
    static Goal* FindDueGoal(TrainingFile& file, int now, Race race, int announceAhead,
                             const SupplyPacing& pacing = {});
    // Takes the oldest goal off the to-do list and marks it Confirmed.
    static Goal* PopPendingGoal(TrainingFile& file);
    // The goal's own sound file, or message.wav when it has none.
    static std::string GoalSoundFile(const Goal& goal);
    // Plays GoalSoundFile; synchronous.
    void PlayGoalSound(const Goal& goal);
    // "%s (F7) %s (F8) %s": matchup, build-order label and the to-do text, cut
    // to 255 characters; a cut to-do text still ends with " (F9)".
    static std::string StatusLine(const TrainingLibrary& library);
    // The same line made to fit where it is drawn: when `fits` refuses it, the
    // build-order label is shortened in its middle (an ellipsis) so that the
    // to-do list stays whole; the line keeps its form.
    static std::string StatusLine(const TrainingLibrary& library, const std::function<bool(const std::string&)>& fits);

    // The player's build order of a recording, before any goal is recorded.
    static BuildOrder PlayerBuildOrder(Race race);
    // A recording named after the player and the local time, holding the file's
    // main values and `playerBuildOrder` as its first build order.
    std::unique_ptr<GameResults> StartRecording(const std::string& playerName, const TrainingFile& file,
                                                const BuildOrder& playerBuildOrder);
    // Appends a copy of the goal with the confirmation time and its delay.
    static void RecordGoal(GameResults& recording, const Goal& goal, int now);

    // The coaching check of a game: announces the goal due, if any ("Tempora: "
    // and its text up to any "["), lists it for F9 when it has a duration,
    // F9 is awaited and the game is no replay, and plays its sound. True when
    // a goal was announced, so that the to-do line is rebuilt. `pacing` holds
    // the supply option and the player's supply on this check.
    bool CoachingCheck(TrainingLibrary& library, int now, Race race, bool waitForF9, int announceAhead, bool replay,
                       GoalAnnouncer& announcer, const SupplyPacing& pacing = {});
    // F9: confirms the oldest goal of the to-do list and records it, starting a
    // recording when none is held (only while the file has a build order in
    // use). True when a goal was taken off the list.
    bool Confirm(TrainingLibrary& library, int now, std::unique_ptr<GameResults>& recording,
                 const std::string& playerName, Race race, bool waitForF9);
    // The end of a coached game: the planned build order (a copy of the one in
    // use, or an empty one when the file has none for the matchup, so that the
    // confirmations are never lost) and the APM complete the recording, which
    // is written into the results folder. Returns the write's code.
    int Complete(GameResults& recording, const TrainingLibrary& library, int apm);
    // The end of a coached game without confirmations: the same results, with
    // an empty player's build order, held back unwritten. Null when the file
    // has no build order in use (nothing was coached).
    std::shared_ptr<HeldResults> HoldBack(const TrainingLibrary& library, const std::string& playerName, Race race,
                                          int apm);

private:
    // The build order in use, or an empty one of the matchup when there is none.
    static BuildOrder PlannedBuildOrder(const TrainingLibrary& library);

    SoundPlayer& sounds_;
    std::function<std::tm()> localTime_;
};

}  // namespace tempora
