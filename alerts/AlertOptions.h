#pragma once
#include <cstddef>
#include <string>

namespace tempora {

class AlertMonitor;

// The settings of one alert that its options dialog edits, taken from the
// monitor as a copy: the dialog works on the copy, and only OK gives it back,
// so Cancel (or a field the user got wrong) leaves the monitor as it was.
struct AlertOptions {
    // The in-game message line holds 127 characters.
    static constexpr std::size_t kMaxTextLength = 127;

    int limit = 0;
    int useSound = 0;
    std::string sound;
    int beepFreq = 0;
    int useText = 0;
    std::string text;
    int timeMin = 0;
    int timeMax = 0;

    static AlertOptions Of(const AlertMonitor& monitor);
    // Writes the options into the monitor, the text cut to kMaxTextLength.
    void ApplyTo(AlertMonitor& monitor) const;
};

// The sound setting for a file picked anywhere: its name without the folder,
// since alert sounds are looked for in the sounds folder.
std::string SoundNameOf(const std::string& pickedPath);

}  // namespace tempora
