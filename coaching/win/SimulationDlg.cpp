/*
 * Drives a Simulation from a window: a clock timer advances it, and the goals each tick announces
 * go into the list box and their sounds into a queue. A second timer wakes the dialog when the
 * next queued sound is due, so sounds follow one another without blocking the clock. The scroll
 * bar, race buttons, speed buttons and watched keys change the simulation first, and the display
 * is then read back from it. Both timers and the key watch belong to the window and end with it.
 */
#include "coaching/win/SimulationDlg.h"

#include "coaching/CoachingEngine.h"
#include "coaching/SimulationListing.h"
#include "res/resource.h"

namespace tempora {

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT_PTR kSoundTimer = 2;  // the next goal sound may start
// The length counted for a sound whose file has none to read (the system's
// default sound plays for a missing file).
constexpr int kUnknownSoundMilliseconds = 1000;

struct SpeedButton {
    int id;
    int speed;
};
constexpr SpeedButton kSpeedButtons[] = {{IDC_SIM_SPEED1, 1},
                                         {IDC_SIM_SPEED2, 2},
                                         {IDC_SIM_SPEED4, 4},
                                         {IDC_SIM_SPEED8, 8},
                                         {IDC_SIM_SPEED16, 16}};

// SB_THUMBPOSITION and SB_ENDSCROLL both fall to the default, so the end of any scroll action
// reaches the simulation as Release.
Simulation::ScrollMove MoveOf(int code) {
    switch (code) {
    case SB_LINELEFT: return Simulation::ScrollMove::LineBack;
    case SB_LINERIGHT: return Simulation::ScrollMove::LineOn;
    case SB_PAGELEFT: return Simulation::ScrollMove::PageBack;
    case SB_PAGERIGHT: return Simulation::ScrollMove::PageOn;
    case SB_THUMBTRACK: return Simulation::ScrollMove::Drag;
    case SB_LEFT: return Simulation::ScrollMove::ToStart;
    case SB_RIGHT: return Simulation::ScrollMove::ToEnd;
    default: return Simulation::ScrollMove::Release;  // thumb released, scroll ended
    }
}

}  // namespace

CSimulationDlg::CSimulationDlg(HWND parent, TrainingLibrary& library, int announceAhead, Profile& profile)
    : Dialog(IDD_SIMULATION, parent), simulation_(library, announceAhead, profile) {}

bool CSimulationDlg::OnInitDialog() {
    Refresh();
    ShowSpeed();
    HWND bar = Item(IDC_SIM_SCROLL);
    // No redraw is asked for here, because ShowTime sets the position and redraws the bar next.
    SetScrollRange(bar, SB_CTL, 0, Simulation::kScrollEnd, FALSE);
    ShowTime();
    keys_ = std::make_unique<KeyWatch>(Handle(), [this](int key) { OnKey(key); });
    return true;
}

void CSimulationDlg::OnDestroy() {
    // The key callback captures this dialog, so the watch is dropped before the rest is torn down.
    keys_.reset();
    if (timer_) KillTimer(Handle(), timer_);
    timer_ = 0;
    KillTimer(Handle(), kSoundTimer);
}

void CSimulationDlg::Refresh() {
    SetItemText(IDC_SIM_FILE, simulation_.FileText());
    SetItemText(IDC_SIM_BUILD_ORDER, simulation_.BuildOrderText());
    CheckRace(IDC_SIM_ZERG, simulation_.PlayerIndex());
    CheckRace(IDC_SIM_OPP_ZERG, simulation_.OpponentIndex());
}

void CSimulationDlg::ShowTime() {
    SetItemText(IDC_SIM_TIME, SimulatedTimeText(simulation_.Time()));
    SetScrollPos(Item(IDC_SIM_SCROLL), SB_CTL, simulation_.ScrollPosition(), TRUE);
}

void CSimulationDlg::ShowSpeed() { SetItemText(IDC_SIM_SPEED, "x" + std::to_string(simulation_.Speed())); }

// Relies on the three race buttons of a side having consecutive ids from firstId on. If the second
// is checked the result is 1; with none checked it is kNoRace.
int CSimulationDlg::CheckedRace(int firstId) const {
    for (int index = 0; index < 3; ++index) {
        if (IsChecked(firstId + index)) return index;
    }
    return Simulation::kNoRace;
}

// An index outside 0 to 2 matches no button and so clears all three.
void CSimulationDlg::CheckRace(int firstId, int index) {
    for (int button = 0; button < 3; ++button) SetChecked(firstId + button, button == index);
}

// One button serves both ways, and the simulation's own running state decides which. Stopping
// leaves the goal lines on screen; they are cleared at the next start.
void CSimulationDlg::StartOrStop() {
    if (simulation_.Running()) {
        simulation_.Stop();
        KillTimer(Handle(), timer_);
        timer_ = 0;
        sounds_.Clear();  // the goals of a stopped run are not heard any more
        SetItemText(IDC_SIM_START, "&Start");
        return;
    }
    simulation_.Start();
    timer_ = SetTimer(Handle(), kClockTimer, Simulation::kTickMilliseconds, nullptr);
    SetItemText(IDC_SIM_START, "&Stop");
    SendMessageA(Item(IDC_SIM_GOALS), LB_RESETCONTENT, 0, 0);
    ShowTime();
}

void CSimulationDlg::OnTick() {
    HWND list = Item(IDC_SIM_GOALS);
    for (const Simulation::Announcement& found : simulation_.Tick()) {
        LRESULT row = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(found.line.c_str()));
        // Selecting the new row also scrolls it into view when the list is longer than its box.
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        UpdateWindow(list);  // the line is on screen while its sound plays
        const std::string sound = CoachingEngine::GoalSoundFile(*found.goal);
        // The sound is queued with its length, from which the queue can tell when the following
        // one may start. Nothing is played inside this loop; the whole tick's sounds are queued
        // first.
        sounds_.Add(sound, SoundFileMilliseconds(sound, kUnknownSoundMilliseconds));
    }
    StartDueSounds();
    ShowTime();
}

// Starts the sound whose turn has come and wakes up when the next one's will.
void CSimulationDlg::StartDueSounds() {
    // One reading of the time serves both the loop and the wait, so the two cannot disagree about
    // what is due.
    const DWORD now = GetTickCount();
    for (std::string sound = sounds_.Next(now); !sound.empty(); sound = sounds_.Next(now)) sound_.StartFile(sound);
    const int wait = sounds_.WaitMilliseconds(now);
    // A negative wait means nothing is left to wait for, and the timer must be killed because it
    // would otherwise repeat. Setting it again under the same id replaces the earlier interval: a
    // wait of 250 gives 250 ms, and a wait of 0 is raised to 1.
    if (wait < 0)
        KillTimer(Handle(), kSoundTimer);
    else
        SetTimer(Handle(), kSoundTimer, static_cast<UINT>(wait > 0 ? wait : 1), nullptr);
}

void CSimulationDlg::OnScroll(int code, int thumb) {
    if (simulation_.Scroll(MoveOf(code), thumb)) ShowTime();
}

void CSimulationDlg::OnRaceClicked() {
    // Both sides are passed together, and Refresh then shows the file, build order and races the
    // simulation holds after the choice.
    simulation_.ChooseRaces(CheckedRace(IDC_SIM_ZERG), CheckedRace(IDC_SIM_OPP_ZERG));
    Refresh();
}

void CSimulationDlg::OnKey(int virtualKey) {
    if (simulation_.OnKey(virtualKey)) Refresh();
}

bool CSimulationDlg::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return false;
    switch (id) {
    case IDC_SIM_START: StartOrStop(); return true;
    case IDC_SIM_ZERG:
    case IDC_SIM_TERRAN:
    case IDC_SIM_PROTOSS:
    case IDC_SIM_OPP_ZERG:
    case IDC_SIM_OPP_TERRAN:
    case IDC_SIM_OPP_PROTOSS: OnRaceClicked(); return true;
    }
    // A click that matches no speed button either is reported as not handled.
    for (const SpeedButton& button : kSpeedButtons) {
        if (button.id != id) continue;
        simulation_.SetSpeed(button.speed);
        ShowSpeed();
        return true;
    }
    return false;
}

bool CSimulationDlg::OnTimer(UINT_PTR timerId) {
    if (timerId == kSoundTimer) {
        StartDueSounds();
        return true;
    }
    if (timerId != kClockTimer) return false;
    OnTick();
    return true;
}

INT_PTR CSimulationDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // For a scroll bar control lParam carries its window handle, which tells this bar from other
    // sources of WM_HSCROLL. The low word is the scroll code and the high word the thumb position,
    // so a position has 16 bits at most.
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == Item(IDC_SIM_SCROLL)) {
        OnScroll(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return Dialog::OnMessage(message, wParam, lParam);
}

}  // namespace tempora
