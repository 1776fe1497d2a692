/*
 * Runs a clock over the library's current training file and lists the goals that fall due as it
 * advances. The constructor sets the opening matchup, Start sets the clock to zero, and each Tick
 * moves it on by the chosen speed, while Scroll can put it elsewhere. File, matchup and build
 * order are held by the library, so choices go there and the texts and indexes shown are read back
 * from it. The races chosen are also saved in the profile for the next opening.
 */
#include "coaching/Simulation.h"

#include <algorithm>
#include <climits>

#include "coaching/CoachingEngine.h"
#include "coaching/Race.h"
#include "coaching/SimulationListing.h"
#include "coaching/TrainingLibrary.h"
#include "platform/Profile.h"

namespace tempora {

namespace {

constexpr int kKeyF6 = 117;
constexpr int kKeyF7 = 118;
constexpr int kKeyF8 = 119;

const char* const kSection = "SIMULATION";
const char* const kPlayerKey = "RACE";
const char* const kOpponentKey = "OPPRACE";

// A stored index that names no race (a value from elsewhere) counts as none.
int RaceIndexOf(int stored) { return stored >= 0 && stored <= 2 ? stored : Simulation::kNoRace; }

Matchup MatchupOf(int player, int opponent) { return {RaceFromGameCode(player), RaceFromGameCode(opponent)}; }

// The reverse of RaceFromGameCode: Protoss, 3 in the enum, becomes index 2.
int IndexOf(Race race) { return race == Race::Any ? Simulation::kNoRace : static_cast<int>(race) - 1; }

}  // namespace

// The matchup to open on: the races last chosen, else those of the file's
// first build order (so that a Protoss-only file does not open on Zerg
// against Zerg, which it has no build order for), else Zerg against Zerg.
Matchup Simulation::OpeningMatchup() const {
    // Marks a key that is missing, which has to be told apart from a saved choice of no race.
    constexpr int kNotSaved = INT_MIN;
    const int player = profile_.GetInt(kSection, kPlayerKey, kNotSaved);
    const int opponent = profile_.GetInt(kSection, kOpponentKey, kNotSaved);
    // One saved race is enough to skip the file's own matchup; the missing one counts as 0, Zerg.
    // With only an opponent of 2 saved, the result is ZvP.
    if (player != kNotSaved || opponent != kNotSaved)
        return MatchupOf(RaceIndexOf(player == kNotSaved ? 0 : player), RaceIndexOf(opponent == kNotSaved ? 0 : opponent));
    const TrainingFile* file = library_.CurrentFile();
    if (file != nullptr && !file->buildOrders.empty()) return file->buildOrders.front().GetMatchup();
    return MatchupOf(0, 0);
}

Simulation::Simulation(TrainingLibrary& library, int announceAhead, Profile& profile)
    : library_(library), announceAhead_(announceAhead), profile_(profile) {
    // OpeningMatchup reads the library and the profile, so both references must be set before this
    // call.
    library_.SetMatchup(OpeningMatchup(), 0);
}

void Simulation::Start() {
    running_ = true;
    time_ = 0;
}

bool Simulation::SetSpeed(int speed) {
    // A refused speed leaves the earlier one in force.
    if (speed != 1 && speed != 2 && speed != 4 && speed != 8 && speed != 16) return false;
    speed_ = speed;
    return true;
}

std::vector<Simulation::Announcement> Simulation::Tick() {
    std::vector<Announcement> found;
    // Goes one time step at a time instead of adding the speed at once, so that no moment is
    // skipped: at speed 16 a clock at 100 checks 101 to 116. Each step adds at most one
    // announcement.
    for (int step = 0; step < speed_; ++step) {
        ++time_;
        TrainingFile* file = library_.CurrentFile();
        // The clock still advances when there is no file.
        if (file == nullptr) continue;
        if (const Goal* goal = CoachingEngine::FindDueGoal(*file, time_, library_.matchup.player, announceAhead_))
            found.push_back({SimulationListLine(time_, *goal), goal});
    }
    return found;
}

// Tick does not stop the clock at kScrollEnd, so the position is held to the bar's range here
// while time_ may be beyond it.
int Simulation::ScrollPosition() const { return std::min(std::max(time_, 0), kScrollEnd); }

bool Simulation::Scroll(ScrollMove move, int dragged) {
    // Moves start from the limited position, not from time_: with the clock past the end, LineBack
    // lands kLineStep before kScrollEnd.
    const int current = ScrollPosition();
    int position = current;
    switch (move) {
    case ScrollMove::LineBack: position -= kLineStep; break;
    case ScrollMove::LineOn: position += kLineStep; break;
    case ScrollMove::PageBack: position -= kPageStep; break;
    case ScrollMove::PageOn: position += kPageStep; break;
    case ScrollMove::Drag: position = dragged; break;
    case ScrollMove::ToStart: position = 0; break;
    case ScrollMove::ToEnd: position = kScrollEnd; break;
    case ScrollMove::Release: return false;
    }
    position = std::min(std::max(position, 0), kScrollEnd);
    // Leaves time_ alone when the bar would not move, so ToEnd does not pull back a clock that has
    // run past the end.
    if (position == current) return false;
    time_ = position;
    return true;
}

void Simulation::ChooseRaces(int player, int opponent) {
    // Limited before use, so that the library and the profile get the same choice; an index such
    // as 5 is saved as kNoRace.
    player = RaceIndexOf(player);
    opponent = RaceIndexOf(opponent);
    library_.SetMatchup(MatchupOf(player, opponent), ChoiceTime());
    profile_.WriteInt(kSection, kPlayerKey, player);
    profile_.WriteInt(kSection, kOpponentKey, opponent);
}

bool Simulation::OnKey(int virtualKey) {
    // The matchup and build order keys pass the choice time on, and the file key does not. The
    // library's answer is returned as it is; other keys give false.
    switch (virtualKey) {
    case kKeyF6: return library_.NextFile();
    case kKeyF7: return library_.CycleMatchup(ChoiceTime(), false);
    case kKeyF8: return library_.NextBuildOrder(ChoiceTime());
    }
    return false;
}

// A stopped clock starts again at 00:00, so a choice made meanwhile passes
// over no goal; a running one passes over the goals planned before its time.
int Simulation::ChoiceTime() const { return running_ ? time_ : 0; }

std::string Simulation::FileText() const {
    const TrainingFile* file = library_.CurrentFile();
    return file == nullptr ? std::string() : file->title + " (" + file->fileName + ")";
}

std::string Simulation::BuildOrderText() const { return library_.BuildOrderLabel(); }

// Taken from the library's matchup and not from the last ChooseRaces, so that it also follows
// changes made by key.
int Simulation::PlayerIndex() const { return IndexOf(library_.matchup.player); }

int Simulation::OpponentIndex() const { return IndexOf(library_.matchup.opponent); }

}  // namespace tempora
