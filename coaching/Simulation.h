#pragma once
#include <string>
#include <vector>

#include "coaching/Matchup.h"

namespace tempora {

class Profile;
class TrainingLibrary;
struct Goal;

// The rehearsal of a training file on a simulated game clock, as the
// Simulation dialog runs it: the clock, its speed, its scroll position, the
// races chosen and the keys F6, F7 and F8. It works directly on the library
// the game loop uses, so it changes the file in use, the matchup and the
// goals' statuses. The dialog only shows what this decides.
class Simulation {
public:
    static constexpr int kTickMilliseconds = 1000;
    static constexpr int kLineStep = 1;     // seconds, the scroll bar's arrows
    static constexpr int kPageStep = 15;    // seconds, the scroll bar's page areas
    static constexpr int kScrollEnd = 3600; // seconds, the scroll bar's range ends here
    static constexpr int kNoRace = -1;      // a radio group with no button checked

    // How the user moved the scroll bar.
    enum class ScrollMove { LineBack, LineOn, PageBack, PageOn, Drag, ToStart, ToEnd, Release };

    // A goal found due at a simulated second: the list's line and the goal,
    // whose sound is played once the line is shown.
    struct Announcement {
        std::string line;
        const Goal* goal;
    };

    // Reads the races last chosen ("SIMULATION": "RACE", "OPPRACE"; 0 Zerg,
    // 1 Terran, 2 Protoss), or without any takes those of the first build
    // order of the library's file in use, and chooses that file's build order
    // for that matchup, which resets all its goals. Goals are announced
    // `announceAhead` seconds before their time.
    Simulation(TrainingLibrary& library, int announceAhead, Profile& profile);

    bool Running() const { return running_; }
    // Starts the clock at 00:00. Goals announced in an earlier run stay
    // announced until the build order is chosen again.
    void Start();
    // Stops the clock; the time stays.
    void Stop() { running_ = false; }

    int Time() const { return time_; }
    int Speed() const { return speed_; }
    // 1, 2, 4, 8 or 16 simulated seconds per tick; false for anything else.
    bool SetSpeed(int speed);

    // One tick of the timer: the clock advances by `speed` seconds, one at a
    // time, and each second may find one goal due. The clock has no end.
    std::vector<Announcement> Tick();

    // Where the scroll bar stands: the time, held at the range's end.
    int ScrollPosition() const;
    // Moves the time as the scroll bar moved (`dragged`: the thumb's position
    // for Drag). True when the time changed. Goals are not reset.
    bool Scroll(ScrollMove move, int dragged = 0);

    // The race buttons: player and opponent as radio indexes (kNoRace for
    // none). The library chooses the build order for that matchup, re-arming
    // its goals, at the time of the running clock (the goals planned before
    // it are passed over), or at 00:00 while it is stopped, since the next
    // start begins there. The choice is stored.
    void ChooseRaces(int player, int opponent);
    // F6 next file, F7 next opponent race, F8 next build order (virtual-key
    // codes), at the same time as a race button. True when the library
    // changed, so that the dialog is refreshed.
    bool OnKey(int virtualKey);

    // "title (file name)" of the file in use, empty when there is none.
    std::string FileText() const;
    // "1/2 title", "<no BO for match up>" or "<no file>".
    std::string BuildOrderText() const;
    // The matchup in use as radio indexes; kNoRace for Any.
    int PlayerIndex() const;
    int OpponentIndex() const;

private:
    Matchup OpeningMatchup() const;
    int ChoiceTime() const;

    TrainingLibrary& library_;
    const int announceAhead_;
    Profile& profile_;
    int speed_ = 1;
    int time_ = 0;
    bool running_ = false;
};

}  // namespace tempora
