#pragma once
#include <windows.h>

#include <string>

#include "coaching/ClockLinkSettings.h"

namespace tempora {

class Profile;

// The Coaching page's "Game link" part: the settings of the link (kept in the
// profile), the line that says which link is in use and why, the button that
// opens the link's options and the one that lets the player drag the overlay
// to its place. The game loop reads the settings and tells
// the line through the page at the moment of use.
class CGameLinkPart {
public:
    explicit CGameLinkPart(Profile& profile);

    // The page's window, once it has one.
    void Attach(HWND page);
    const ClockLinkSettings& Settings() const { return settings_; }
    // A delay learnt from a clocked game's replay: kept, and saved.
    void KeepStartDelay(int ms);
    void ShowStatus(const std::string& text);
    // The button: the options dialog, its choice kept on OK.
    void EditOptions();
    // "Place overlay...": the overlay framed, with sample texts, over the game's
    // window when there is one, else over the monitor Tempora is on; the place
    // the player drags it to is kept when confirmed.
    void PlaceOverlay();

private:
    Profile& profile_;
    ClockLinkSettings settings_;
    HWND page_ = nullptr;
    std::string status_;
};

}  // namespace tempora
