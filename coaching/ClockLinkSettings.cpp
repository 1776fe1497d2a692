/*
 * Keeps the player's clock settings in the profile and works out the usual start delay from the
 * last few games. Load and AddDelay put every delay through the same range check and limit, and
 * UsualDelayMs takes the median of what remains, so one odd game hardly moves it.
 */
#include "coaching/ClockLinkSettings.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/Profile.h"

namespace tempora {
namespace {

constexpr const char* kSection = "CLOCK";
// A delay kept is a start key within a minute of the game's beginning.
constexpr int kLongestDelayMs = 60 * 1000;

}  // namespace

const std::vector<int>& StartKeyChoices() {
    static const std::vector<int> keys{clock_key::kScrollLock, clock_key::kF12, clock_key::kInsert};
    return keys;
}

std::string KeyName(int virtualKey) {
    switch (virtualKey) {
    case clock_key::kScrollLock: return "Scroll Lock";
    case clock_key::kF12: return "F12";
    case clock_key::kInsert: return "Insert";
    case clock_key::kPauseResume: return "Home";
    case clock_key::kLater: return "Page Up";
    case clock_key::kEarlier: return "Page Down";
    case clock_key::kStop: return "End";
    case clock_key::kF11: return "F11";
    default: break;
    }
    char text[16];
    // The mask keeps the low byte, so the code shows as two digits: 65 gives "key 0x41".
    std::snprintf(text, sizeof text, "key 0x%02X", static_cast<unsigned>(virtualKey) & 0xFFu);
    return text;
}

void ClockLinkSettings::Load(Profile& profile) {
    mode = profile.GetInt(kSection, "LINK", 0) == 1 ? GameLinkMode::ClockOnly : GameLinkMode::Automatic;
    const int key = profile.GetInt(kSection, "STARTKEY", clock_key::kScrollLock);
    const auto& choices = StartKeyChoices();
    // A stored key that is not among the choices falls back to Scroll Lock.
    startKey = std::find(choices.begin(), choices.end(), key) != choices.end() ? key : clock_key::kScrollLock;
    startByUsualDelay = profile.GetInt(kSection, "USUALDELAY", 1) != 0;
    overlayX = profile.GetInt(kSection, "OVERLAYX", 0);
    overlayY = profile.GetInt(kSection, "OVERLAYY", 0);
    // Cleared first, or loading twice would add the stored delays to those already held.
    delaysMs.clear();
    // Reading stops at the first word that is not a number. The newest delay stands last, so a
    // list that is too long loses its oldest entries.
    std::istringstream text(profile.GetString(kSection, "DELAYS", ""));
    int ms = 0;
    while (text >> ms) AddDelay(ms);
}

void ClockLinkSettings::Save(Profile& profile) const {
    profile.WriteInt(kSection, "LINK", mode == GameLinkMode::ClockOnly ? 1 : 0);
    profile.WriteInt(kSection, "STARTKEY", startKey);
    profile.WriteInt(kSection, "USUALDELAY", startByUsualDelay ? 1 : 0);
    profile.WriteInt(kSection, "OVERLAYX", overlayX);
    profile.WriteInt(kSection, "OVERLAYY", overlayY);
    std::string delays;
    for (int ms : delaysMs) delays += (delays.empty() ? "" : " ") + std::to_string(ms);
    profile.WriteString(kSection, "DELAYS", delays);
}

void ClockLinkSettings::AddDelay(int ms) {
    // Out of range: a hand-edited setting, never learnt.
    if (ms < -kLongestDelayMs || ms > kLongestDelayMs) return;
    delaysMs.push_back(ms);
    if (delaysMs.size() > static_cast<std::size_t>(kDelaysKept)) delaysMs.erase(delaysMs.begin());
}

int ClockLinkSettings::UsualDelayMs() const {
    if (delaysMs.empty()) return 0;
    std::vector<int> sorted = delaysMs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count averages the middle two: 1600 and 2000 give 1800. AddDelay's limit of a minute
    // either way keeps the sum far from overflow.
    const int median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    // Delays may be negative one by one; only the result is raised to 0.
    return std::max(median, 0);
}

}  // namespace tempora
