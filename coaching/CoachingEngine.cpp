/*
 * Runs the coaching of a game: finds goals that fall due, announces them and records when the
 * player confirms them. CoachingCheck handles at most one goal per call and, when confirmation is
 * wanted, queues it in the training file; Confirm takes the oldest from that queue and starts the
 * recording at the first goal it can record. Complete then writes the recording, while HoldBack
 * prepares one without goals for later. Progress lives in the goals themselves, as status and next
 * due time, so a check changes the library it is given.
 */
#include "coaching/CoachingEngine.h"

#include <climits>
#include <cstdint>

#include "base/Folders.h"
#include "base/MiddleEllipsis.h"
#include "coaching/LocalTime.h"
#include "coaching/RecordPaths.h"
#include "coaching/TrainingFile.h"
#include "coaching/TrainingLibrary.h"
#include "coaching/GoalAnnouncer.h"
#include "platform/SoundPlayer.h"

namespace tempora {

namespace {

std::string ToDoText(const TrainingFile* file) {
    if (file == nullptr || file->pendingGoals.empty()) return "";
    std::string text = "To do :";
    for (size_t i = 0; i < file->pendingGoals.size(); ++i) {
        if (i > 0) text += ", ";
        text += file->pendingGoals[i]->text;
    }
    return text;
}

// "%s (F7) %s (F8) %s" of a build-order label, cut to the line's size.
std::string ComposeStatusLine(const TrainingLibrary& library, const std::string& label) {
    // One character less than the line's size, which leaves room for a terminating zero.
    constexpr size_t kMaxLength = CoachingEngine::kStatusLineSize - 1;
    static const std::string kConfirmKey = " (F9)";
    std::string line = MatchupLabel(library.matchup) + " (F7) " + label + " (F8) ";
    const std::string toDo = ToDoText(library.CurrentFile());
    if (toDo.empty()) {
        if (line.size() > kMaxLength) line.resize(kMaxLength);
        return line;
    }
    line += toDo;
    // The to-do list is cut rather than the key hint: " (F9)" takes 5 characters, so the rest may
    // fill kMaxLength - 5.
    if (line.size() + kConfirmKey.size() > kMaxLength) line.resize(kMaxLength - kConfirmKey.size());
    return line + kConfirmKey;
}

}  // namespace

CoachingEngine::CoachingEngine(SoundPlayer& sounds, std::function<std::tm()> localTime)
    : sounds_(sounds), localTime_(localTime ? std::move(localTime) : LocalTimeNow) {}

// Tests and marks in one step: a true result has already moved the goal on, so the caller must
// announce it or the announcement is lost.
bool CoachingEngine::IsDue(Goal& goal, int now, int announceAhead, const SupplyPacing& pacing) {
    if (goal.status != GoalStatus::Waiting) return false;
    // A goal paced by supply ignores its due time and the announce-ahead setting here.
    if (pacing.Paces(goal)) {
        if (!pacing.Reached(goal, now)) return false;
    } else if (int64_t{now} + announceAhead < goal.nextDue) {
        // Wide sums: the announce-ahead setting and the goal times are not range checked.
        return false;
    }
    goal.status = goal.duration > 0 ? GoalStatus::Running : GoalStatus::Done;
    if (goal.repeat > 0) {
        // At least one interval on, so that a goal announced ahead of its time
        // falls due once per interval; then past `now` when the game is later.
        int64_t steps = 1;
        // Skips the intervals already missed instead of announcing them one after another. Due at
        // 60, repeating every 30, at 130 the steps are 70 / 30 + 1 = 3, so the next time is 150.
        // Announced early at 55, the goal keeps the single step and moves to 90.
        if (goal.nextDue <= now) steps = (int64_t{now} - goal.nextDue) / goal.repeat + 1;
        const int64_t next = goal.nextDue + steps * goal.repeat;
        // Capped, as the due time is a plain int.
        goal.nextDue = next > INT_MAX ? INT_MAX : static_cast<int>(next);
        // Replaces the status set above, since only a waiting goal can fall due again.
        goal.status = GoalStatus::Waiting;
    }
    return true;
}

Goal* CoachingEngine::CheckBuildOrder(BuildOrder& buildOrder, int now, Race race, int announceAhead,
                                      const SupplyPacing& pacing) {
    // A build order with Any on both sides serves every race. With only the opponent named, the
    // player's race is still compared, so Any does not match a particular race there.
    const bool hasMatchup = buildOrder.playerRace != Race::Any || buildOrder.opponentRace != Race::Any;
    // The opponent's race is not compared.
    if (hasMatchup && buildOrder.playerRace != race) return nullptr;
    for (Goal& goal : buildOrder.goals) {
        // Stops at the first due goal in file order; others due at the same moment stay waiting
        // and are found by the following calls.
        if (IsDue(goal, now, announceAhead, pacing)) return &goal;
    }
    return nullptr;
}

Goal* CoachingEngine::FindDueGoal(TrainingFile& file, int now, Race race, int announceAhead,
                                  const SupplyPacing& pacing) {
    if (file.off) return nullptr;
    // Common build orders come first, so the one in use gets its turn only in a call where none of
    // them has a due goal.
    for (BuildOrder& common : file.commonBuildOrders) {
        if (Goal* goal = CheckBuildOrder(common, now, race, announceAhead, pacing)) return goal;
    }
    if (BuildOrder* inUse = file.CurrentBuildOrderRef()) return CheckBuildOrder(*inUse, now, race, announceAhead, pacing);
    return nullptr;
}

Goal* CoachingEngine::PopPendingGoal(TrainingFile& file) {
    if (file.pendingGoals.empty()) return nullptr;
    // The queue holds pointers to goals inside the file's build orders, so those goal lists must
    // not grow or be replaced while anything is pending.
    Goal* goal = file.pendingGoals.front();
    file.pendingGoals.erase(file.pendingGoals.begin());
    goal->status = GoalStatus::Confirmed;
    return goal;
}

std::string CoachingEngine::GoalSoundFile(const Goal& goal) {
    return goal.sound.empty() ? DefaultSoundPath() : GoalSoundPath(goal);
}

void CoachingEngine::PlayGoalSound(const Goal& goal) { sounds_.PlayFile(GoalSoundFile(goal)); }

std::string CoachingEngine::StatusLine(const TrainingLibrary& library) {
    return ComposeStatusLine(library, library.BuildOrderLabel());
}

std::string CoachingEngine::StatusLine(const TrainingLibrary& library,
                                       const std::function<bool(const std::string&)>& fits) {
    // Only the label is shortened, but the whole line is measured each time, so the matchup and
    // the to-do list count towards the space.
    const std::string label = ShortenInTheMiddle(library.BuildOrderLabel(), [&](const std::string& shorter) {
        return fits(ComposeStatusLine(library, shorter));
    });
    return ComposeStatusLine(library, label);
}

BuildOrder CoachingEngine::PlayerBuildOrder(Race race) {
    BuildOrder buildOrder;
    buildOrder.title = kPlayerBuildOrderTitle;
    buildOrder.author = "<unknown>";
    buildOrder.description = "<no desc>";
    buildOrder.playerRace = race;
    return buildOrder;
}

std::unique_ptr<GameResults> CoachingEngine::StartRecording(const std::string& playerName,
                                                            const TrainingFile& file,
                                                            const BuildOrder& playerBuildOrder) {
    auto recording = std::make_unique<GameResults>();
    recording->title = file.title;
    recording->author = file.author;
    recording->description = file.description;
    recording->date = file.date;
    recording->apm = file.apm;
    recording->player = playerName;
    recording->trfile = file.fileName;
    recording->fileName = ResultsFileName(playerName, localTime_());
    // The player's build order goes in first; recorded goals and the opponent's race are later
    // written to the front one.
    recording->buildOrders.push_back(playerBuildOrder);
    return recording;
}

void CoachingEngine::RecordGoal(GameResults& recording, const Goal& goal, int now) {
    if (recording.buildOrders.empty()) return;
    // A goal planned at 60 and confirmed at 75 is stored with time 75 and repeat 15, the repeat
    // field carrying the delay.
    recording.buildOrders.front().goals.push_back(goal.WithTimeAndRepeat(now, now - goal.time));
}

bool CoachingEngine::CoachingCheck(TrainingLibrary& library, int now, Race race, bool waitForF9, int announceAhead,
                                   bool replay, GoalAnnouncer& announcer, const SupplyPacing& pacing) {
    TrainingFile* file = library.CurrentFile();
    if (file == nullptr) return false;
    Goal* goal = FindDueGoal(*file, now, race, announceAhead, pacing);
    if (goal == nullptr) return false;
    // Goals without a duration are announced but never queued, and a replay queues nothing.
    if (goal->duration > 0 && waitForF9 && !replay) file->pendingGoals.push_back(goal);
    // Speaks the text up to a "[": "Build Pylon[26]" becomes "Build Pylon". Without a bracket,
    // find gives npos and the whole text is kept.
    announcer.Announce(goal->text.substr(0, goal->text.find('[')));
    PlayGoalSound(*goal);
    return true;
}

bool CoachingEngine::Confirm(TrainingLibrary& library, int now, std::unique_ptr<GameResults>& recording,
                             const std::string& playerName, Race race, bool waitForF9) {
    TrainingFile* file = library.CurrentFile();
    if (!waitForF9 || file == nullptr) return false;
    // The goal leaves the queue before the recording is looked at, so it counts as confirmed even
    // when nothing is recorded.
    Goal* goal = PopPendingGoal(*file);
    if (goal == nullptr) return false;
    if (!recording) {
        // Without a build order in use there is nothing to compare with later.
        if (file->CurrentBuildOrderRef() == nullptr) return true;
        recording = StartRecording(playerName, *file, PlayerBuildOrder(race));
    }
    RecordGoal(*recording, *goal, now);
    return true;
}

BuildOrder CoachingEngine::PlannedBuildOrder(const TrainingLibrary& library) {
    const TrainingFile* file = library.CurrentFile();
    const BuildOrder* inUse = file != nullptr ? file->CurrentBuildOrderRef() : nullptr;
    // Returned as a copy, so later changes to the library do not reach it.
    if (inUse != nullptr) return *inUse;
    BuildOrder planned;
    planned.title = kNoPlannedTitle;
    planned.playerRace = library.matchup.player;
    planned.opponentRace = library.matchup.opponent;
    return planned;
}

int CoachingEngine::Complete(GameResults& recording, const TrainingLibrary& library, int apm) {
    // PlayerBuildOrder leaves the opponent at Any; it is filled in here from the matchup as it
    // stands at the end.
    if (!recording.buildOrders.empty()) recording.buildOrders.front().opponentRace = library.matchup.opponent;
    return recording.Write(apm, PlannedBuildOrder(library), localTime_());
}

std::shared_ptr<HeldResults> CoachingEngine::HoldBack(const TrainingLibrary& library, const std::string& playerName,
                                                      Race race, int apm) {
    const TrainingFile* file = library.CurrentFile();
    if (file == nullptr || file->CurrentBuildOrderRef() == nullptr) return nullptr;
    auto held = std::make_shared<HeldResults>();
    held->recording = StartRecording(playerName, *file, PlayerBuildOrder(race));
    // StartRecording has always added one build order, so front() is valid.
    held->recording->buildOrders.front().opponentRace = library.matchup.opponent;
    held->planned = PlannedBuildOrder(library);
    held->apm = apm;
    // Taken now, so the results keep the time the game ended even if they are written later.
    held->finished = localTime_();
    return held;
}

}  // namespace tempora
