/*
 * Checks the listing of the sound package and the choice of the folder it is read from. Each test
 * writes a few files into a temporary program folder, then compares rows or settings with paths
 * built from that folder. The sounds folder is shared state behind SetSoundsFolder and
 * SoundsFolder, so making or changing an AboutSettings decides what later SoundsFolder and
 * DefaultSoundPath calls return.
 */
#include <gtest/gtest.h>

#include "about/AboutSettings.h"
#include "about/SoundsPackage.h"
#include "base/Folders.h"
#include "fakes/TempProgramFolder.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

// Actions take rows 0 to 165 and row n looks for the file numbered n + 1, so row 165 reads
// 166.wav; the 8 fixed sounds follow, giving 174 rows.
TEST(SoundsPackage, ListsEveryActionThenTheEightFixedSoundsWithTheirPathOrMissing) {
    TempProgramFolder program;
    program.Write("sounds/1.wav", "RIFF");
    program.Write("sounds/166.wav", "RIFF");
    program.Write("sounds/message.wav", "RIFF");
    program.Write("sounds/apmlow.wav/inner", "a folder of that name is no sound file");

    std::vector<SoundPackageRow> rows = SoundPackageRows(SoundsFolder());
    ASSERT_EQ(rows.size(), 174u);
    struct Case {
        size_t row;
        const char* action;
        int duration;
        std::string file;
    } cases[] = {
        {0, "Train Marine", 20, program.Native("sounds/1.wav")},
        {1, "Train Ghost", 43, kMissingSound},
        {165, "Build Interceptor", 0, program.Native("sounds/166.wav")},
        {166, "Good Luck!", 0, kMissingSound},
        {167, "APM low", 0, kMissingSound},
        {172, "Supply low", 0, kMissingSound},
        {173, "Default message", 0, program.Native("sounds/message.wav")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows[c.row].action, c.action) << c.row;
        EXPECT_EQ(rows[c.row].duration, c.duration) << c.row;
        EXPECT_EQ(rows[c.row].file, c.file) << c.row;
    }
}

TEST(AboutSettings, HandsAnExistingStoredSoundsFolderToTheProgramAndShowsItAsStored) {
    TempProgramFolder program;
    program.Write("voices/message.wav", "RIFF");
    const std::string voices = program.Native("voices");
    struct Case {
        std::string stored;
        std::string shown;
        std::string used;
    } cases[] = {
        {"", program.Native("sounds/"), program.Native("sounds/")},
        {voices, voices, voices + kPathSeparator},
        {voices + kPathSeparator, voices + kPathSeparator, voices + kPathSeparator},
        // A stored folder that has gone is ignored but stays stored.
        {program.Native("gone"), program.Native("sounds/"), program.Native("sounds/")},
    };
    for (const Case& c : cases) {
        // The folder outlives each case: without this reset the last case, whose stored folder is
        // ignored, could still find voices in use.
        SetSoundsFolder("");
        MemoryProfile profile;
        profile.WriteString("OPTIONS", "SOUNDS", c.stored);
        // Construction alone applies the stored folder, so the profile has to be filled first.
        AboutSettings settings(profile);
        EXPECT_EQ(settings.SoundsFolderText(), c.shown) << c.stored;
        EXPECT_EQ(SoundsFolder(), c.used) << c.stored;
        EXPECT_EQ(DefaultSoundPath(), c.used + "message.wav") << c.stored;
        EXPECT_EQ(profile.GetString("OPTIONS", "SOUNDS", "?"), c.stored);
    }
}

TEST(AboutSettings, AChosenFolderIsSavedShownAndUsedAtOnce) {
    TempProgramFolder program;
    program.Write("voices/75.wav", "RIFF");
    MemoryProfile profile;
    AboutSettings settings(profile);
    // Row 74 belongs to 75.wav, which exists only under voices, so it is missing until that folder
    // is chosen.
    EXPECT_EQ(SoundPackageRows(SoundsFolder())[74].file, kMissingSound);

    const std::string voices = program.Native("voices");
    settings.ChooseSoundsFolder(voices);
    EXPECT_EQ(profile.GetString("OPTIONS", "SOUNDS", ""), voices);
    EXPECT_EQ(settings.SoundsFolderText(), voices);
    // Only the folder in use gains the trailing separator; the stored and shown texts stay as
    // chosen.
    EXPECT_EQ(SoundsFolder(), voices + kPathSeparator);
    EXPECT_EQ(SoundPackageRows(SoundsFolder())[74].file, program.Native("voices/75.wav"));
}

}  // namespace
}  // namespace tempora
