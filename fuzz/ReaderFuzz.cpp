// Training and results files come from other players: any bytes must read
// without a crash, give a known code, and yield goals within the file's rules.
// Every build order read is written back and read again, as a game's results
// are, and must come back equal.
#include <cstdint>
#include <string_view>

#include "Require.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/CoachingEngine.h"
#include "coaching/GoalTexts.h"
#include "coaching/TrainingFile.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

// "at=", "00:00+00:00", two commas and "[2147483647]": what a goal line holds
// besides its text and sound.
constexpr size_t kLongestGoalFields = 3 + 11 + 2 + 12;

bool KnownCode(int code) { return code == kReadOk || (code <= kUnknownMainKey && code >= kBadDuration); }

void CheckGoals(const BuildOrder& buildOrder) {
    for (const Goal& goal : buildOrder.goals) {
        Require(goal.time >= 0 && goal.time <= 59 * 60 + 59);
        Require(goal.repeat >= 0 && goal.repeat <= 59 * 60 + 59);
        Require(goal.hasDuration == (goal.duration > 0));
        Require(goal.nextDue == goal.time && goal.status == GoalStatus::Waiting);
        Require(goal.text.find('[') == std::string::npos);
        Require(goal.kind == GoalKindOf(goal.text));
    }
}

// What a build order means: a duration of 0 or below is none. A goal whose
// line would be longer than a piece is written with its text cut and, when
// even that is not enough, without its sound; nothing else may change.
bool SameMeaning(const Goal& written, const Goal& read) {
    const std::string& text = written.text;
    const bool longLine = text.size() + written.sound.size() > kLinePieceLength - kLongestGoalFields;
    const bool sameText = read.text == written.text ||
                          (longLine && read.text.size() < text.size() && text.compare(0, read.text.size(), read.text) == 0);
    const bool sameSound = read.sound == written.sound || (longLine && read.sound.empty());
    return written.time == read.time && written.repeat == read.repeat && sameText && sameSound &&
           (written.hasDuration ? written.duration : 0) == (read.hasDuration ? read.duration : 0);
}

void CheckWrittenBack(const BuildOrder& buildOrder, GoalTexts& texts) {
    TrainingFile back(false, FileKind::Results);
    int line = 0;
    Require(back.ReadText(BuildOrderSectionText(buildOrder), line, &texts) == kReadOk);
    const auto& list = back.buildOrders.empty() ? back.commonBuildOrders : back.buildOrders;
    Require(list.size() == 1);
    const BuildOrder& read = list[0];
    Require(read.title == buildOrder.title && read.playerRace == buildOrder.playerRace &&
            read.opponentRace == buildOrder.opponentRace && read.author == buildOrder.author &&
            read.description == buildOrder.description && read.date == buildOrder.date);
    Require(read.goals.size() == buildOrder.goals.size());
    for (size_t i = 0; i < read.goals.size(); ++i) Require(SameMeaning(buildOrder.goals[i], read.goals[i]));
}

// Choosing, switching and counting build orders for every matchup, and the
// coaching engine's look for a due goal, on whatever was read.
void Exercise(TrainingFile& file) {
    (void)MatchupsText(file);
    for (int player = 0; player <= 3; ++player) {
        for (int opponent = 0; opponent <= 3; ++opponent) {
            Matchup matchup{static_cast<Race>(player), static_cast<Race>(opponent)};
            file.SelectBuildOrder(matchup, 300);
            int place = -1;
            int count = file.CountMatching(matchup, place);
            Require(count >= 0 && count <= static_cast<int>(file.buildOrders.size()));
            for (int i = 0; i < count + 1; ++i) file.NextBuildOrder(matchup, 60 * i);
            for (int now : {0, 299, 3599}) (void)CoachingEngine::FindDueGoal(file, now, matchup.player, 5);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TempProgramFolder::ForProcess();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    GoalTexts texts;
    TrainingFile file(false, size % 2 ? FileKind::Results : FileKind::Training);
    int line = -1;
    int code = file.ReadText(text, line, &texts);
    Require(KnownCode(code));
    Require(line >= 0 && static_cast<std::size_t>(line) <= size);

    for (const auto* list : {&file.buildOrders, &file.commonBuildOrders}) {
        for (const BuildOrder& buildOrder : *list) {
            CheckGoals(buildOrder);
            (void)TimelineEnd(buildOrder);
            CheckWrittenBack(buildOrder, texts);
        }
    }
    Exercise(file);
    return 0;
}
