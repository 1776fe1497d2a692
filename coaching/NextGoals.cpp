#include "coaching/NextGoals.h"

#include "coaching/CoachingEngine.h"
#include "coaching/SimulationListing.h"
#include "coaching/TrainingFile.h"
#include "coaching/TrainingLibrary.h"

namespace tempora {

namespace {

constexpr int kShown = 2;
constexpr const char* kSeparator = " \xB7 ";  // the middle dot of Windows-1252

bool Sooner(const Goal& goal, const Goal* than) { return than == nullptr || goal.nextDue < than->nextDue; }

}  // namespace

std::string NextGoalsLine(const TrainingLibrary& library, bool paceBySupply) {
    const TrainingFile* file = library.CurrentFile();
    if (file == nullptr || file->off) return "";
    const BuildOrder* inUse = file->CurrentBuildOrderRef();
    if (inUse == nullptr) return "";

    // The two soonest, in one pass; goals due at the same time stay in file order.
    const Goal* next[kShown] = {nullptr, nullptr};
    for (const Goal& goal : inUse->goals) {
        if (goal.status != GoalStatus::Waiting) continue;
        if (Sooner(goal, next[0])) {
            next[1] = next[0];
            next[0] = &goal;
        } else if (Sooner(goal, next[1])) {
            next[1] = &goal;
        }
    }
    if (next[0] == nullptr) return "";

    SupplyPacing pacing;
    pacing.enabled = paceBySupply;
    std::string line = "Next: ";
    for (int i = 0; i < kShown && next[i] != nullptr; ++i) {
        if (i > 0) line += kSeparator;
        line += next[i]->text.str();
        // A goal paced by its supply shows it in its text already.
        if (!pacing.Paces(*next[i])) line += " " + SimulatedTimeText(next[i]->nextDue);
    }
    constexpr size_t kMaxLength = CoachingEngine::kStatusLineSize - 1;
    if (line.size() > kMaxLength) line.resize(kMaxLength);
    return line;
}

}  // namespace tempora
