#pragma once
#include "coaching/ClockLinkSettings.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

// The options of the game link (dialog 130), over a copy of the settings:
// "Automatic" or "Clock only", the start key, whether the clock starts by the
// player's usual delay (with that delay as learnt). It lists the keys of a
// clocked game. OK keeps the copy; the overlay's place is left as it is (it is
// set by dragging, "Place overlay...").
class CGameLinkDlg : public CSkinDialog {
public:
    CGameLinkDlg(HWND parent, const ClockLinkSettings& settings);
    const ClockLinkSettings& Settings() const { return settings_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    ClockLinkSettings settings_;
};

}  // namespace tempora
