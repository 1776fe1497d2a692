/*
 * Chooses a loaded file's build order for a matchup and keeps its goals' statuses in step with the
 * game time. SelectBuildOrder starts afresh, while NextBuildOrder only moves on from the present
 * choice; both finish with MarkPassedGoals, which works on the build order just chosen. The choice
 * is an index, turned into a pointer by CurrentBuildOrderRef after a range check.
 */
#include "coaching/TrainingFile.h"

namespace tempora {

TrainingFile::TrainingFile(bool off, FileKind kind)
    : kindFolder(kind == FileKind::Results ? "results" : "training"), off(off) {}

void TrainingFile::SelectBuildOrder(const Matchup& matchup, int now) {
    // These pointers lead to goals about to be reset, so none may stay on the to-do list.
    pendingGoals.clear();
    for (auto* list : {&commonBuildOrders, &buildOrders}) {
        for (BuildOrder& buildOrder : *list) {
            for (Goal& goal : buildOrder.goals) goal.Reset();
        }
    }
    currentBuildOrder = -1;
    for (size_t i = 0; i < buildOrders.size(); ++i) {
        if (buildOrders[i].Matches(matchup)) {
            currentBuildOrder = static_cast<int>(i);
            break;
        }
    }
    MarkPassedGoals(now);
}

// Unlike SelectBuildOrder, this resets no goal and leaves the to-do list alone.
bool TrainingFile::NextBuildOrder(const Matchup& matchup, int now) {
    int count = static_cast<int>(buildOrders.size());
    for (int step = 1; step <= count; ++step) {
        // From the one after the current build order (the first for none), wrapping once.
        int index = ((currentBuildOrder < 0 ? -1 : currentBuildOrder) + step) % count;
        // With three build orders and the last current, the indexes tried are 0, 1 and 2, the last
        // being the current one, which is skipped.
        if (index == currentBuildOrder || !buildOrders[index].Matches(matchup)) continue;
        currentBuildOrder = index;
        MarkPassedGoals(now);
        return true;
    }
    return false;
}

int TrainingFile::CountMatching(const Matchup& matchup, int& place) const {
    int count = 0;
    int before = 0;
    for (size_t i = 0; i < buildOrders.size(); ++i) {
        if (!buildOrders[i].Matches(matchup)) continue;
        // Matches at 0, 2 and 3 with 2 current give place 1 and count 3.
        if (static_cast<int>(i) < currentBuildOrder) ++before;
        ++count;
    }
    if (CurrentBuildOrderRef()) place = before;
    return count;
}

BuildOrder* TrainingFile::CurrentBuildOrderRef() {
    if (currentBuildOrder < 0 || currentBuildOrder >= static_cast<int>(buildOrders.size())) return nullptr;
    return &buildOrders[currentBuildOrder];
}

const BuildOrder* TrainingFile::CurrentBuildOrderRef() const {
    return const_cast<TrainingFile*>(this)->CurrentBuildOrderRef();
}

void TrainingFile::MarkPassedGoals(int now) {
    BuildOrder* chosen = CurrentBuildOrderRef();
    if (!chosen || now <= 0) return;
    for (Goal& goal : chosen->goals) {
        // A goal planned for exactly `now` is not passed and keeps its status.
        if (goal.time < now) goal.status = GoalStatus::Done;
    }
}

std::string MatchupsText(const TrainingFile& file) {
    // The Coaching page shows this text in a field of 250 characters.
    constexpr size_t kFullLength = 249;
    std::string text;
    for (const BuildOrder& buildOrder : file.buildOrders) {
        if (!text.empty()) text += ", ";
        text += MatchupLabel(buildOrder.GetMatchup());
        if (text.size() >= kFullLength) break;
    }
    return text;
}

}  // namespace tempora
