/*
 * Checks alert settings kept in a profile under the MEASURE section, and the helper rules for the
 * options of one alert. The settings tests put an in-memory profile under an AlertsSettings,
 * change a switch or monitor in place, call a save method and read the keys back. Changing a value
 * alone stores nothing the tests rely on: each edit is followed by its save before the profile is
 * read. The options tests cover the copy, edit, fit and assign path, the file name taken from a
 * picked sound, and the first field reported as out of range.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "alerts/AlertOptions.h"
#include "alerts/AlertRanges.h"
#include "alerts/AlertsSettings.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

// Paired by index with kSwitchKeys below, so a switch added or moved here needs its key at the
// same place there.
constexpr AlertSwitch kSwitches[] = {AlertSwitch::ShowApm, AlertSwitch::ShowTimer, AlertSwitch::EnableAlerts};
const char* const kSwitchKeys[] = {"mshowapm", "mshowtimer", "menableAlerts"};

TEST(AlertsSettings, SwitchesAreOnByDefaultAndReadFromTheirKeys) {
    MemoryProfile empty;
    AlertsSettings defaults(empty);
    for (AlertSwitch which : kSwitches) EXPECT_TRUE(defaults.IsOn(which));

    // One key is stored as 0 and the other two stay absent. With off = 1 the expected states are
    // on, off, on, which catches a switch that reads its neighbour's key.
    for (int off = 0; off < 3; ++off) {
        MemoryProfile profile;
        profile.WriteInt("MEASURE", kSwitchKeys[off], 0);
        AlertsSettings settings(profile);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(settings.IsOn(kSwitches[i]), i != off) << kSwitchKeys[off];
    }
}

TEST(AlertsSettings, ASwitchIsSavedAloneUnderItsKey) {
    for (int i = 0; i < 3; ++i) {
        // A fresh profile for each switch: a key saved in an earlier pass would otherwise make the
        // Has checks below fail.
        MemoryProfile profile;
        AlertsSettings settings(profile);
        settings.Switch(kSwitches[i]) = false;
        settings.SaveSwitch(kSwitches[i]);
        EXPECT_FALSE(settings.IsOn(kSwitches[i]));
        // The fallback of -1 tells a missing key from a stored 0, which a fallback of 0 would
        // hide.
        EXPECT_EQ(profile.GetInt("MEASURE", kSwitchKeys[i], -1), 0) << kSwitchKeys[i];
        for (int other = 0; other < 3; ++other) {
            if (other == i) continue;
            EXPECT_FALSE(profile.Has("MEASURE", kSwitchKeys[other])) << kSwitchKeys[other];
        }
        // Turning the switch back on must overwrite the stored 0 with 1, although on is also the
        // default.
        settings.Switch(kSwitches[i]) = true;
        settings.SaveSwitch(kSwitches[i]);
        EXPECT_EQ(profile.GetInt("MEASURE", kSwitchKeys[i], -1), 1) << kSwitchKeys[i];
    }
}

TEST(AlertsSettings, MonitorsComeFromTheProfileAndAnAlertSwitchedOffIsSavedAtOnce) {
    MemoryProfile profile;
    // Stored before the settings are built on the profile. The limit differs from the default of
    // 1500, so reading 2000 proves that it came from the key.
    profile.WriteInt("MEASURE", "minhilimit", 2000);
    AlertsSettings settings(profile);
    EXPECT_EQ(settings.Monitor(AlertKind::MineralHigh).options.limit, 2000);
    EXPECT_TRUE(settings.Monitor(AlertKind::GasLow).enable);

    // The monitor is changed in place through the reference that Monitor returns; SaveMonitor then
    // writes the new state to the profile.
    settings.Monitor(AlertKind::GasLow).enable = false;
    settings.SaveMonitor(AlertKind::GasLow);
    EXPECT_EQ(profile.GetInt("MEASURE", "gaslowenable", -1), 0);
    // Only that monitor was saved.
    EXPECT_FALSE(profile.Has("MEASURE", "gashienable"));

    // Saving all monitors also writes those nobody edited, so their enable keys appear with the
    // default 1.
    settings.SaveAllMonitors();
    for (const char* key : {"apmenable", "minlowenable", "minhienable", "gashienable", "splyenable"})
        EXPECT_EQ(profile.GetInt("MEASURE", key, -1), 1) << key;
    // The full save keeps the edit: a monitor reset to its default would store 1 here.
    EXPECT_EQ(profile.GetInt("MEASURE", "gaslowenable", -1), 0);
}

TEST(AlertOptions, EditsACopyThatReachesTheMonitorOnlyWhenApplied) {
    MemoryProfile profile;
    AlertsSettings settings(profile);
    // A reference, not a copy, so the checks below see the monitor held by the settings.
    AlertMonitor& monitor = settings.Monitor(AlertKind::MineralHigh);

    // A copy by value. The next checks pin the defaults of this kind, read from an empty profile.
    AlertOptions options = monitor.options;
    EXPECT_EQ(options.limit, 1500);
    EXPECT_EQ(options.sound, "minhigh.wav");
    EXPECT_EQ(options.text, "Use more MINERAL!");
    EXPECT_FALSE(options.useSound);
    EXPECT_TRUE(options.useText);
    EXPECT_EQ(options.beepFreq, 10);
    EXPECT_EQ(options.timeMin, 4);
    EXPECT_EQ(options.timeMax, 45);

    options.limit = 2000;
    options.sound = "other.wav";
    options.text = std::string(200, 'x');
    EXPECT_EQ(monitor.options.limit, 1500) << "the copy is not the monitor";

    // Fitted returns the options to assign and is where the text is cut: 200 characters become
    // 127, while the limit and sound come through unchanged.
    monitor.options = options.Fitted();
    EXPECT_EQ(monitor.options.limit, 2000);
    EXPECT_EQ(monitor.options.sound, "other.wav");
    EXPECT_EQ(monitor.options.text, std::string(127, 'x')) << "the message line holds 127 characters";
    EXPECT_TRUE(monitor.enable) << "the dialog does not touch the alert's switch";
}

TEST(AlertOptions, APickedSoundKeepsOnlyItsFileName) {
    // The cut falls after the last backslash, slash or drive colon. Blanks inside a name stay, and
    // a bare name comes back as it is.
    struct Case { const char* picked; const char* name; } cases[] = {
        {"C:\\Games\\Tempora\\sounds\\minhigh.wav", "minhigh.wav"},
        {"Z:\\elsewhere\\my alert.wav", "my alert.wav"},
        {"D:beep.wav", "beep.wav"},
        {"/home/user/beep.wav", "beep.wav"},
        {"beep.wav", "beep.wav"},
    };
    for (const auto& c : cases) EXPECT_EQ(SoundNameOf(c.picked), c.name) << c.picked;
}

TEST(AlertOptions, TheFirstFieldNoAlertCanUseIsNamed) {
    // A valid base that the cases below start from, so that fields they do not set stay the same.
    AlertOptions fine;
    fine.limit = 50;
    fine.beepFreq = 5;
    fine.timeMin = 2;
    fine.timeMax = 9999;
    EXPECT_FALSE(FindAlertFieldProblem(fine).has_value());

    // The ranges are checked before the order of the two times: a stop of 0 with a start of 2 is
    // also too early, yet the range message is expected. The "later than" message is left for
    // times that are each in range, such as 30 and 20, and equal times are refused too. A start
    // may be at most 9998, which leaves 9999 as a later stop.
    struct Case { int limit, beepFreq, timeMin, timeMax; AlertField field; const char* message; } cases[] = {
        {-1, 5, 2, 9999, AlertField::Limit,
         "Please enter an integer between 0 and 99999 for \"Threshold value\"."},
        {100000, 5, 2, 9999, AlertField::Limit,
         "Please enter an integer between 0 and 99999 for \"Threshold value\"."},
        {50, 0, 2, 9999, AlertField::Repeat,
         "Please enter an integer between 1 and 3600 for \"Repeat sounds every\"."},
        {50, -5, 2, 9999, AlertField::Repeat,
         "Please enter an integer between 1 and 3600 for \"Repeat sounds every\"."},
        {50, 3601, 2, 9999, AlertField::Repeat,
         "Please enter an integer between 1 and 3600 for \"Repeat sounds every\"."},
        {50, 5, -1, 9999, AlertField::Start,
         "Please enter an integer between 0 and 9998 for \"Start alerting after\"."},
        {50, 5, 2, 0, AlertField::Stop,
         "Please enter an integer between 1 and 9999 for \"Stop alerting after\"."},
        {50, 5, 2, 10000, AlertField::Stop,
         "Please enter an integer between 1 and 9999 for \"Stop alerting after\"."},
        {50, 5, 30, 20, AlertField::Stop,
         "Please enter a \"Stop alerting after\" later than \"Start alerting after\"."},
        {50, 5, 20, 20, AlertField::Stop,
         "Please enter a \"Stop alerting after\" later than \"Start alerting after\"."},
        // Two wrong fields: the upper one is named first.
        {-1, 0, 2, 9999, AlertField::Limit,
         "Please enter an integer between 0 and 99999 for \"Threshold value\"."},
    };
    for (const auto& c : cases) {
        AlertOptions options = fine;
        options.limit = c.limit;
        options.beepFreq = c.beepFreq;
        options.timeMin = c.timeMin;
        options.timeMax = c.timeMax;
        const auto problem = FindAlertFieldProblem(options);
        // ASSERT rather than EXPECT, because the next lines dereference the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(problem.has_value()) << c.limit << " " << c.beepFreq << " " << c.timeMin << " " << c.timeMax;
        EXPECT_EQ(problem->field, c.field) << c.message;
        EXPECT_EQ(problem->message, c.message);
    }
    // The edges of every range are accepted.
    for (auto [limit, beepFreq, timeMin, timeMax] : {std::array<int, 4>{0, 1, 0, 1}, {99999, 3600, 9998, 9999}}) {
        // The first row holds the lower edges and the second the upper ones. In both, stop is
        // start plus one, the smallest gap accepted.
        AlertOptions options = fine;
        options.limit = limit;
        options.beepFreq = beepFreq;
        options.timeMin = timeMin;
        options.timeMax = timeMax;
        EXPECT_FALSE(FindAlertFieldProblem(options).has_value()) << limit << " " << beepFreq;
    }
}

}  // namespace
}  // namespace tempora
