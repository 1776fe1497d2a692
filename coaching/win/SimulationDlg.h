#pragma once
#include <memory>

#include "coaching/Simulation.h"
#include "coaching/SoundQueue.h"
#include "ui/win32/Dialog.h"
#include "ui/win32/KeyWatch.h"
#include "platform/win32/Win32SoundPlayer.h"

namespace tempora {

class Profile;
class TrainingLibrary;

// The Simulation dialog (105): rehearses the training files of the library
// on a simulated clock, listing each goal found due and playing its sound as
// a game would. A plain modal dialog without OK or Cancel; the close box and
// Esc close it. What it does is decided by Simulation; it shows the result.
// It never waits for a sound: each is started and the next one held until
// the one before has had its length, so that the buttons keep answering.
class CSimulationDlg : public Dialog {
public:
    CSimulationDlg(HWND parent, TrainingLibrary& library, int announceAhead, Profile& profile);

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnTimer(UINT_PTR timerId) override;
    void OnDestroy() override;

private:
    void Refresh();
    void ShowTime();
    void ShowSpeed();
    void StartOrStop();
    void OnTick();
    void StartDueSounds();
    void OnScroll(int code, int thumb);
    void OnRaceClicked();
    void OnKey(int virtualKey);
    int CheckedRace(int firstId) const;
    void CheckRace(int firstId, int index);

    Simulation simulation_;
    Win32SoundPlayer sound_;
    SoundQueue sounds_;
    std::unique_ptr<KeyWatch> keys_;
    UINT_PTR timer_ = 0;
};

}  // namespace tempora
