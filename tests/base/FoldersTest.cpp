/*
 * Checks how the program's folders follow from the executable's path and the sounds setting, and
 * when a data folder is created on disk. SetExecutablePath and SetSoundsFolder keep their value
 * after the call, so a test sets them before it asks for a folder and sets them to empty at its
 * end, or the next test would start from a leftover path.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Folders.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// Test paths are written with "\" and turned into the platform's separator.
std::string P(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = kPathSeparator;
    }
    return path;
}

TEST(Folders, ProgramFolderIsTheExecutablesFolderAboveABuildOutputFolder) {
    // Only the last folder of the path is dropped, and only when its whole name is Release or
    // Debug in any case: Debugger stays, and so does release\x, where release is not last. A bare
    // file name gives the current folder.
    struct Case {
        const char* executable;
        const char* folder;
    } cases[] = {
        {"C:\\Apps\\Trainer\\tempora.exe", "C:\\Apps\\Trainer\\"},
        {"C:\\Apps\\Trainer\\Release\\tempora.exe", "C:\\Apps\\Trainer\\"},
        {"C:\\Apps\\Trainer\\RELEASE\\tempora.exe", "C:\\Apps\\Trainer\\"},
        {"C:\\Apps\\Trainer\\Debug\\tempora.exe", "C:\\Apps\\Trainer\\"},
        {"C:\\Apps\\Debugger\\tempora.exe", "C:\\Apps\\Debugger\\"},
        {"C:\\Apps\\release\\x\\tempora.exe", "C:\\Apps\\release\\x\\"},
        {"tempora.exe", ".\\"},
    };
    for (const Case& c : cases) {
        SetExecutablePath(P(c.executable));
        EXPECT_EQ(ProgramFolder(), P(c.folder)) << c.executable;
    }
    // The whole path counts, however long: a cut one would name an ancestor folder.
    SetExecutablePath(P("C:\\" + std::string(250, 'a') + "\\b\\tempora.exe"));
    EXPECT_EQ(ProgramFolder(), P("C:\\" + std::string(250, 'a') + "\\b\\"));
    SetExecutablePath(P("C:\\" + std::string(400, 'a') + "\\Release\\tempora.exe"));
    EXPECT_EQ(ProgramFolder(), P("C:\\" + std::string(400, 'a') + "\\"));
    SetExecutablePath("");
}

TEST(Folders, SoundsFolderFollowsTheSettingOrDefaultsBesideTheProgram) {
    SetExecutablePath(P("C:\\Apps\\Trainer\\tempora.exe"));
    struct Case {
        const char* setting;
        const char* folder;
    } cases[] = {
        {"", "C:\\Apps\\Trainer\\sounds\\"},
        {"D:\\Voices", "D:\\Voices\\"},
        {"D:\\Voices\\", "D:\\Voices\\"},
    };
    for (const Case& c : cases) {
        // The setting may end in a separator or not; both forms give the same folder, so the file
        // name can be appended directly.
        SetSoundsFolder(P(c.setting));
        EXPECT_EQ(SoundsFolder(), P(c.folder)) << c.setting;
        EXPECT_EQ(SoundsFolder(), P(c.folder)) << c.setting;  // the separator is added once
        EXPECT_EQ(DefaultSoundPath(), P(c.folder) + "message.wav") << c.setting;
    }
    SetSoundsFolder("");
    SetExecutablePath("");
}

TEST(Folders, DataFolderCreatesOnlyWhenAskedAndWhenMissing) {
    TempProgramFolder program;
    // Without the create flag the path is still returned in full, but the disk stays untouched.
    EXPECT_EQ(DataFolder("results", false), program.Path() + "results" + kPathSeparator);
    EXPECT_FALSE(program.Exists("results"));
    EXPECT_EQ(DataFolder("results", true), program.Path() + "results" + kPathSeparator);
    EXPECT_TRUE(program.Exists("results"));
    program.Write("results/kept.res", "x");
    // Asking to create a folder that exists must keep what is in it.
    EXPECT_EQ(DataFolder("results", true), program.Path() + "results" + kPathSeparator);
    EXPECT_EQ(program.Read("results/kept.res"), "x");
    EXPECT_EQ(DataFolder("training", false), program.Path() + "training" + kPathSeparator);
}

}  // namespace
}  // namespace tempora
