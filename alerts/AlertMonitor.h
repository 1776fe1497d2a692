#pragma once
#include <cstdint>
#include <string>

#include "alerts/AlertKind.h"

namespace tempora {

class Profile;
class SoundPlayer;
struct TimedMessage;

// One live alert: a threshold in one direction, a time window in minutes from
// the start of the game, an optional text put into the shared in-game message
// and an optional sound repeated at a fixed rhythm while the alert holds.
// Settings live in the profile section "MEASURE" under the kind's key prefix.
//
// The fields are public: the Live Alerts page and its options dialog edit them
// and save them with Persist(false).
class AlertMonitor {
public:
    static constexpr const char* kSection = "MEASURE";

    AlertMonitor(Profile& profile, SoundPlayer& sounds) : profile_(profile), sounds_(sounds) {}
    virtual ~AlertMonitor() = default;
    AlertMonitor(const AlertMonitor&) = delete;
    AlertMonitor& operator=(const AlertMonitor&) = delete;

    // Loads (true) or saves (false) the nine settings, in the order sound, text,
    // limit, beepFreq, enable, useText, useSound, timeMin, timeMax.
    virtual void Persist(bool load) = 0;
    // Whether the value is beyond the limit in the kind's direction (strict).
    virtual bool IsTriggered(int value) const = 0;

    // One evaluation, about once a second during a game: true when the monitor
    // is enabled, its condition holds and the game time lies inside its window.
    // `soundsOn` is the program's switch of the alert sounds (F5): off, the
    // sound is not played but its rhythm goes on.
    bool Evaluate(int value, std::uint32_t gameSeconds, TimedMessage& message, bool soundsOn);
    // Plays the sound file from the sounds folder, whatever useSound and the
    // switch of the alert sounds say (the options dialog's "Listen" button uses it too).
    void PlayAlertSound();
    // Ends any episode under way; the next one starts with its sound at once.
    void Reset() { countdown = -1; }

    // -1 while idle; otherwise an episode is under way and a positive value
    // counts the evaluations left before the sound comes again.
    int countdown = -1;
    int enable = 0;
    int limit = 0;
    int useText = 0;
    int useSound = 0;
    std::string text;
    std::string sound;  // file name in the sounds folder; no folder is stored
    int beepFreq = 0;   // the sound repeats every 4 x beepFreq + 1 evaluations
    int timeMin = 0;    // minutes of game time up to which the alert stays silent
    int timeMax = 0;    // minutes of game time from which on it stays silent

protected:
    struct Defaults {
        AlertKind kind;
        const char* sound;
        const char* text;
        int limit, beepFreq, enable, useText, useSound, timeMin, timeMax;
    };
    void PersistWith(bool load, const Defaults& defaults);

private:
    Profile& profile_;
    SoundPlayer& sounds_;
};

}  // namespace tempora
