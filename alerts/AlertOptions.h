#pragma once
#include <cstddef>
#include <string>

namespace tempora {

class SoundPlayer;

// The settings of one alert that its options dialog edits. The dialog works on
// a copy of the monitor's options and OK assigns the copy back, so Cancel (or
// a field the user got wrong) leaves the monitor as it was.
struct AlertOptions {
    // The in-game message line holds 127 characters.
    static constexpr std::size_t kMaxTextLength = 127;

    int limit = 0;
    bool useSound = false;
    std::string sound;  // file name in the sounds folder; no folder is stored
    int beepFreq = 0;   // the sound repeats every 4 x beepFreq + 1 evaluations
    bool useText = false;
    std::string text;
    int timeMin = 0;    // minutes of game time up to which the alert stays silent
    int timeMax = 0;    // minutes of game time from which on it stays silent

    // The options with the text cut to what the message line shows, as they
    // are given back to the monitor.
    AlertOptions Fitted() const;
};

// The sound setting for a file picked anywhere: its name without the folder,
// since alert sounds are looked for in the sounds folder.
std::string SoundNameOf(const std::string& pickedPath);

// Plays the named sound from the sounds folder; an empty name plays nothing.
void PlayAlertSound(SoundPlayer& sounds, const std::string& soundName);

}  // namespace tempora
