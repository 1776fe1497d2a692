/*
 * Tests the alerts from their stored settings to the sounds and texts they give. AlertMonitor
 * holds one kind's settings, while AlertWatch keeps a countdown per kind for the current game; an
 * evaluation hands the watch a monitor, a value and the game second, and the answer says whether
 * the alert holds. The countdown is -1 between episodes, is set to 4 x beepFreq when a sound is
 * due, and a positive one drops by one with each further evaluation. Nothing here waits for real
 * time, as the seconds are plain arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertMonitor.h"
#include "alerts/AlertTable.h"
#include "alerts/AlertWatch.h"
#include "base/Folders.h"
#include "fakes/Recorders.h"
#include "alerts/TimedMessage.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

class AlertMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSoundsFolder(std::string("snd") + kPathSeparator);
        monitors = LoadAlertMonitors(profile);
    }
    // The sounds folder outlives the fixture, so it is reset for the tests that follow.
    void TearDown() override { SetSoundsFolder(""); }

    // Works only while the vector stands in kind order, which the first test checks.
    AlertMonitor& Monitor(AlertKind kind) { return monitors[static_cast<int>(kind)]; }
    int Countdown(const AlertMonitor& monitor) const { return watch->Countdown(monitor.Kind()); }
    bool Evaluate(const AlertMonitor& monitor, int value, std::uint32_t second, bool soundsOn = true) {
        return watch->Evaluate(monitor, value, second, message, soundsOn);
    }
    std::string SoundPath(const std::string& name) const {
        return std::string("snd") + kPathSeparator + name;
    }
    // Evaluates once a second from `from` for `count` seconds; returns the
    // numbers (from 1) of the evaluations on which a sound was played.
    std::vector<int> SoundsOver(const AlertMonitor& monitor, int value, std::uint32_t from, int count,
                                bool soundsOn = true) {
        std::vector<int> played;
        for (int i = 0; i < count; ++i) {
            // Comparing the count before and after finds the sound by its effect, as Evaluate's
            // result only says whether the alert holds.
            const size_t before = sounds.played.size();
            Evaluate(monitor, value, from + i, soundsOn);
            if (sounds.played.size() > before) played.push_back(i + 1);
        }
        return played;
    }

    MemoryProfile profile;
    // Declared before watch, whose initialiser takes it: members are built in this order and
    // destroyed in reverse, so the player outlives the watch.
    RecordingSoundPlayer sounds;
    TimedMessage message;
    // What the game so far has seen of the alerts; a new game has a new one.
    std::unique_ptr<AlertWatch> watch = std::make_unique<AlertWatch>(sounds);
    // Drops all countdowns at once but leaves the monitors' settings, the message and the recorded
    // sounds alone.
    void NewGame() { watch = std::make_unique<AlertWatch>(sounds); }
    std::vector<AlertMonitor> monitors;
};

TEST_F(AlertMonitorTest, NewMonitorsComeInKindOrderWithTheirDefaults) {
    struct Case {
        AlertKind kind;
        const char* prefix;
        const char* title;
        const char* sound;
        const char* text;
        int limit, beepFreq, enable, useText, useSound, timeMin, timeMax;
    } cases[] = {
        {AlertKind::ApmLow, "apm", "APM Too Low", "apmlow.wav", "APM too low! Move it, move it!", 50, 5, 1, 1, 1, 2, 9999},
        {AlertKind::MineralLow, "minlow", "Min Too Low", "minlow.wav", "You are low on MINERAL!", 100, 10, 1, 1, 0, 4, 9999},
        {AlertKind::MineralHigh, "minhi", "Min Too High", "minhigh.wav", "Use more MINERAL!", 1500, 10, 1, 1, 0, 4, 45},
        {AlertKind::GasLow, "gaslow", "Gas Too Low", "gaslow.wav", "You are low on GAS!", 100, 10, 1, 1, 0, 4, 9999},
        {AlertKind::GasHigh, "gashi", "Gas Too High", "gashigh.wav", "Use more GAS!", 1500, 10, 1, 1, 0, 4, 45},
        {AlertKind::SupplyLow, "sply", "Supply Too Low", "supplylow.wav", "Supply needed !", 8, 10, 1, 1, 0, 5, 60},
    };
    ASSERT_EQ(monitors.size(), 6u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const AlertMonitor& m = Monitor(c.kind);
        EXPECT_EQ(m.Kind(), c.kind);
        EXPECT_EQ(m.Row().kind, c.kind) << "the table's rows stand in kind order";
        EXPECT_STREQ(m.Row().keyPrefix, c.prefix);
        EXPECT_STREQ(m.Row().title, c.title);
        EXPECT_EQ(Countdown(m), -1);
        EXPECT_EQ(m.options.sound, c.sound);
        EXPECT_EQ(m.options.text, c.text);
        EXPECT_EQ(m.options.limit, c.limit);
        EXPECT_EQ(m.options.beepFreq, c.beepFreq);
        EXPECT_EQ(m.enable, c.enable == 1);
        EXPECT_EQ(m.options.useText, c.useText == 1);
        EXPECT_EQ(m.options.useSound, c.useSound == 1);
        EXPECT_EQ(m.options.timeMin, c.timeMin);
        EXPECT_EQ(m.options.timeMax, c.timeMax);
    }
}

TEST_F(AlertMonitorTest, SettingsAreSavedAndLoadedUnderPrefixAndSuffix) {
    AlertMonitor& gasHigh = Monitor(AlertKind::GasHigh);
    gasHigh.options.limit = 900;
    gasHigh.options.sound = "horn.wav";
    gasHigh.options.timeMax = 60;
    gasHigh.Save(profile);
    const char* suffixes[] = {"sound", "text", "limit", "beepFreq", "enable",
                              "useText", "useSound", "timeMin", "timeMax"};
    for (const char* suffix : suffixes)
        EXPECT_TRUE(profile.Has("MEASURE", std::string("gashi") + suffix)) << suffix;
    // Read back in another letter case: section and key names are matched without regard to it.
    EXPECT_EQ(profile.GetInt("measure", "GASHILIMIT", 0), 900);
    EXPECT_FALSE(profile.Has("MEASURE", "splylimit")) << "only the saved monitor wrote";

    profile.WriteString("MEASURE", "splysound", "");
    // A second load shows what was stored rather than what the changed monitor still holds; index
    // 4 is GasHigh and 5 is SupplyLow.
    auto reloaded = LoadAlertMonitors(profile);
    EXPECT_EQ(reloaded[4].options.limit, 900);
    EXPECT_EQ(reloaded[4].options.sound, "horn.wav");
    EXPECT_EQ(reloaded[4].options.timeMax, 60);
    EXPECT_EQ(reloaded[5].options.sound, "");
}

// A stored number outside its field's range is dropped for the default, not clamped: splytimeMax
// 10000 gives 60, while 9999 is kept. Zero is kept for limit and timeMin but not for beepFreq,
// although a monitor given 0 directly can run with it.
TEST_F(AlertMonitorTest, AStoredValueNoAlertCanUseReadsAsItsDefault) {
    // The supply alert's defaults: limit 8, repeat 10, start 5, stop 60.
    struct Case { const char* key; int stored; int AlertOptions::*field; int read; } cases[] = {
        {"splylimit", -20, &AlertOptions::limit, 8},
        {"splylimit", 0, &AlertOptions::limit, 0},
        {"splylimit", 100000, &AlertOptions::limit, 8},
        {"splybeepFreq", 0, &AlertOptions::beepFreq, 10},
        {"splybeepFreq", -3, &AlertOptions::beepFreq, 10},
        {"splybeepFreq", 1 << 29, &AlertOptions::beepFreq, 10},
        {"splybeepFreq", 3600, &AlertOptions::beepFreq, 3600},
        {"splytimeMin", -1, &AlertOptions::timeMin, 5},
        {"splytimeMin", 0, &AlertOptions::timeMin, 0},
        {"splytimeMax", -1, &AlertOptions::timeMax, 60},
        {"splytimeMax", 10000, &AlertOptions::timeMax, 60},
        {"splytimeMax", 9999, &AlertOptions::timeMax, 9999},
    };
    for (const auto& c : cases) {
        MemoryProfile stored;
        stored.WriteInt("MEASURE", c.key, c.stored);
        auto reloaded = LoadAlertMonitors(stored);
        EXPECT_EQ(reloaded[5].options.*c.field, c.read) << c.key << " = " << c.stored;
    }
    // A flag is 0 or 1; anything else reads as its default.
    struct FlagCase { const char* key; int stored; bool enable, useSound; } flags[] = {
        {"splyenable", 7, true, false},
        {"splyenable", 0, false, false},
        {"splyuseSound", -1, true, false},
        {"splyuseSound", 1, true, true},
    };
    // The two flags have opposite defaults, enable 1 and useSound 0, so a mere test for nonzero
    // would be caught: -1 under splyuseSound must read as off.
    for (const auto& c : flags) {
        MemoryProfile stored;
        stored.WriteInt("MEASURE", c.key, c.stored);
        auto reloaded = LoadAlertMonitors(stored);
        EXPECT_EQ(reloaded[5].enable, c.enable) << c.key << " = " << c.stored;
        EXPECT_EQ(reloaded[5].options.useSound, c.useSound) << c.key << " = " << c.stored;
    }

    // A window that stops before it starts is no window: both read as defaults.
    MemoryProfile stored;
    // 30 and 20 are each within range, so only comparing the pair can reject them.
    stored.WriteInt("MEASURE", "splytimeMin", 30);
    stored.WriteInt("MEASURE", "splytimeMax", 20);
    auto reloaded = LoadAlertMonitors(stored);
    EXPECT_EQ(reloaded[5].options.timeMin, 5);
    EXPECT_EQ(reloaded[5].options.timeMax, 60);
}

// The Low kinds fire below their limit and the High kinds above it. Values are compared signed: an
// available supply of -3 is below 8, where an unsigned comparison would see a huge number.
TEST_F(AlertMonitorTest, ThresholdsAreStrictInTheKindsDirection) {
    struct Case { AlertKind kind; int below, at, above; bool firesBelow, firesAbove; } cases[] = {
        {AlertKind::ApmLow, 49, 50, 51, true, false},
        {AlertKind::MineralLow, 99, 100, 101, true, false},
        {AlertKind::MineralHigh, 1499, 1500, 1501, false, true},
        {AlertKind::GasLow, 99, 100, 101, true, false},
        {AlertKind::GasHigh, 1499, 1500, 1501, false, true},
        {AlertKind::SupplyLow, 7, 8, 9, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(AlertRowOf(c.kind).keyPrefix);
        AlertMonitor& m = Monitor(c.kind);
        EXPECT_EQ(m.IsTriggered(c.below), c.firesBelow);
        EXPECT_FALSE(m.IsTriggered(c.at)) << "a value equal to the limit never fires";
        EXPECT_EQ(m.IsTriggered(c.above), c.firesAbove);
        // Second 600 lies inside every default window, the latest start being 5 x 60 = 300 and the
        // earliest end 45 x 60 = 2700, so only the value decides.
        EXPECT_EQ(Evaluate(m, c.at, 600), false);
        EXPECT_EQ(Evaluate(m, c.firesBelow ? c.below : c.above, 600), true);
    }
    // Used supply above the maximum: a negative available supply fires.
    EXPECT_TRUE(Evaluate(Monitor(AlertKind::SupplyLow), -3, 600));
}

// The alert may fire when second > timeMin x 60 and second < timeMax x 60, with both products
// taken as unsigned 32-bit numbers. A minute value of -1 thus becomes 4294967236: as a start it
// lies beyond the seconds tried here, and as an end it sets no limit they reach.
TEST_F(AlertMonitorTest, TimeWindowComparesUnsigned) {
    struct Case { int timeMin, timeMax; std::uint32_t second; bool fires; } cases[] = {
        {2, 9999, 120, false},   // up to and including timeMin x 60 stays silent
        {2, 9999, 121, true},
        {4, 45, 2699, true},
        {4, 45, 2700, false},    // from timeMax x 60 on silent
        {4, 45, 5000, false},
        {-1, 9999, 600, false},  // a negative start never lets it fire
        {-1, 9999, 4000000000u, false},
        {0, -1, 1, true},        // a negative end sets no end
        {0, -1, 4000000000u, true},
        {0, 9999, 0, false},
    };
    for (const auto& c : cases) {
        AlertMonitor& m = Monitor(AlertKind::MineralLow);
        m.options.timeMin = c.timeMin;
        m.options.timeMax = c.timeMax;
        EXPECT_EQ(Evaluate(m, 0, c.second), c.fires)
            << c.timeMin << ".." << c.timeMax << " at " << c.second;
    }
}

// With beepFreq 5 the first evaluation sounds and sets 20, the 21st brings the count to 0 and the
// 22nd sounds again, hence 1, 22, 43. With 0 the count is at 0 at once, so each evaluation sounds;
// with -2 the negative count never comes to 0.
TEST_F(AlertMonitorTest, SoundRepeatsEveryFourTimesBeepFreqPlusOneEvaluations) {
    struct Case { int beepFreq; std::vector<int> played; } cases[] = {
        {5, {1, 22, 43}},                     // the ApmLow default: every 21 evaluations
        {10, {1, 42}},                        // the others' default: every 41
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, // every evaluation
        {-2, {1}},                            // once per episode
    };
    for (const auto& c : cases) {
        AlertMonitor& m = Monitor(AlertKind::ApmLow);
        // Without a new watch the countdown left by the case before would delay this one's first
        // sound.
        NewGame();
        m.options.beepFreq = c.beepFreq;
        sounds.played.clear();
        const int count = c.beepFreq == 0 ? 10 : 50;
        EXPECT_EQ(SoundsOver(m, 10, 200, count), c.played) << "beepFreq " << c.beepFreq;
        EXPECT_EQ(sounds.played.front(), SoundPath("apmlow.wav"));
    }
}

TEST_F(AlertMonitorTest, AHugeRepeatWaitsInsteadOfOverflowing) {
    // Any value can be set in the fields (the registry is read with ranges,
    // but the monitor must not depend on that): 4 x beepFreq does not fit in
    // an int from 2^29 on, and the countdown must stay a count of evaluations.
    for (int beepFreq : {1 << 29, (1 << 29) + 3, 0x7fffffff, -(1 << 29), -0x7fffffff - 1}) {
        AlertMonitor& m = Monitor(AlertKind::ApmLow);
        NewGame();
        m.options.beepFreq = beepFreq;
        sounds.played.clear();
        // A product that wrapped at 32 bits would give 0 for the lowest int and sound on each
        // evaluation.
        EXPECT_EQ(SoundsOver(m, 10, 200, 3), std::vector<int>{1}) << "beepFreq " << beepFreq;
        // For 2^29 a wrapped product would be negative, which sounds the same over three
        // evaluations, so the countdown is checked too.
        if (beepFreq > 0)
            EXPECT_GT(Countdown(m), 1000000) << "beepFreq " << beepFreq;
        else
            EXPECT_LT(Countdown(m), -1) << "beepFreq " << beepFreq << ": once per episode";
    }
}

TEST_F(AlertMonitorTest, EpisodeEndsWhenTheAlertStopsHolding) {
    AlertMonitor& m = Monitor(AlertKind::ApmLow);
    EXPECT_EQ(SoundsOver(m, 10, 200, 3), std::vector<int>{1});
    // Set to 20 by the first evaluation, then 19 and 18.
    EXPECT_EQ(Countdown(m), 18);

    // An APM of 60 is above the limit of 50; one evaluation without the alert is enough to end the
    // episode.
    EXPECT_FALSE(Evaluate(m, 60, 203));
    EXPECT_EQ(Countdown(m), -1);
    EXPECT_EQ(SoundsOver(m, 10, 204, 2), std::vector<int>{1}) << "a new episode sounds at once";

    m.enable = false;
    EXPECT_FALSE(Evaluate(m, 10, 206));
    EXPECT_EQ(Countdown(m), -1);

    m.enable = true;
    // Leaves a running countdown of 18 behind, so that the -1 below comes from the new game.
    SoundsOver(m, 10, 207, 3);
    NewGame();
    EXPECT_EQ(Countdown(m), -1);
    EXPECT_EQ(SoundsOver(m, 10, 210, 1), std::vector<int>{1});
}

TEST_F(AlertMonitorTest, EachKindHasItsOwnEpisode) {
    AlertMonitor& apm = Monitor(AlertKind::ApmLow);
    AlertMonitor& gas = Monitor(AlertKind::GasLow);
    // Off by default for GasLow, and without it the gas countdown would stay at -1.
    gas.options.useSound = true;
    EXPECT_EQ(SoundsOver(apm, 10, 300, 3), std::vector<int>{1});
    EXPECT_FALSE(Evaluate(gas, 500, 303)) << "gas above its low limit";
    EXPECT_EQ(Countdown(apm), 18) << "another kind ending its episode leaves this one under way";
    EXPECT_TRUE(Evaluate(gas, 10, 304));
    EXPECT_EQ(Countdown(gas), 40);
    EXPECT_EQ(Countdown(apm), 18);
    EXPECT_EQ(sounds.played.back(), SoundPath("gaslow.wav"));
}

TEST_F(AlertMonitorTest, SoundsOffLetTheCountdownRunItsCycle) {
    AlertMonitor& m = Monitor(AlertKind::ApmLow);  // beepFreq 5
    EXPECT_TRUE(SoundsOver(m, 10, 200, 5, false).empty());
    EXPECT_EQ(Countdown(m), 16) << "the first evaluation set 20 although nothing played";
    // Not at once: at the next evaluation on which the countdown reaches 0.
    EXPECT_EQ(SoundsOver(m, 10, 205, 20, true), std::vector<int>{17});
}

TEST_F(AlertMonitorTest, WithoutSoundTheCountdownIsLeftAlone) {
    AlertMonitor& m = Monitor(AlertKind::MineralLow);  // useSound off
    // The result tells that the alert holds whether or not it sounds; with useSound off no
    // countdown starts.
    EXPECT_TRUE(Evaluate(m, 10, 600));
    EXPECT_EQ(Countdown(m), -1);
    EXPECT_TRUE(sounds.played.empty());

    // An empty sound file name plays nothing but the countdown runs as if it had.
    m.options.useSound = true;
    m.options.sound.clear();
    EXPECT_TRUE(Evaluate(m, 10, 601));
    EXPECT_EQ(Countdown(m), 40);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(AlertMonitorTest, TextsShareOneMessageAndTheLastKindWins) {
    AlertMonitor& low = Monitor(AlertKind::MineralLow);
    AlertMonitor& high = Monitor(AlertKind::MineralHigh);
    // With the limits crossed, 70 is both below 100 and above 50, so both alerts hold at once; the
    // defaults of 100 and 1500 leave no such value.
    low.options.limit = 100;
    high.options.limit = 50;
    EXPECT_TRUE(Evaluate(low, 70, 600));
    EXPECT_STREQ(message.text, "You are low on MINERAL!");
    EXPECT_TRUE(Evaluate(high, 70, 600));
    EXPECT_STREQ(message.text, "Use more MINERAL!");
    EXPECT_EQ(message.ticks, 8);

    // Text switched on but empty: the message stays as it was.
    message.ticks = 3;
    // The 3 set above differs from the 8 a new text gives, so a refreshed message would show.
    low.options.text.clear();
    EXPECT_TRUE(Evaluate(low, 70, 601));
    EXPECT_STREQ(message.text, "Use more MINERAL!");
    EXPECT_EQ(message.ticks, 3);

    // Text switched off: same.
    high.options.useText = false;
    EXPECT_TRUE(Evaluate(high, 70, 601));
    EXPECT_EQ(message.ticks, 3);

    // A text longer than the message line is cut to 127 characters.
    low.options.text = std::string(300, 'x');
    Evaluate(low, 70, 602);
    // Building the string reads up to the terminating zero, so this also checks that the cut text
    // is terminated.
    EXPECT_EQ(std::string(message.text), std::string(127, 'x'));
}

TEST_F(AlertMonitorTest, AnAlertSoundIsPlayedFromTheSoundsFolder) {
    // The options dialog's "Listen" plays it whatever the switches say.
    PlayAlertSound(sounds, Monitor(AlertKind::GasHigh).options.sound);
    // The option is a bare file name to which PlayAlertSound adds the sounds folder; useSound is
    // off by default for GasHigh and does not matter here. The assertion guards the index below.
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0], SoundPath("gashigh.wav"));
    PlayAlertSound(sounds, "");
    EXPECT_EQ(sounds.played.size(), 1u);
}

}  // namespace
}  // namespace tempora
