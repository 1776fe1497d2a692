// The file system of the core under Windows: names in the system's ANSI code
// page, and a file replaced in one step where one of its name exists.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "base/NativeFiles.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

// The name in the system's ANSI code page as a Unicode name.
std::wstring Wide(const std::string& ansi) {
    std::wstring wide(ansi.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

// Makes a file in the folder by its Unicode name, as another program would.
void MakeFile(const std::string& folder, const std::wstring& name) {
    HANDLE file = CreateFileW((Wide(folder) + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    const char text[] = "[B]\r\nat=00:10,Build Pylon\r\n";
    DWORD written = 0;
    WriteFile(file, text, sizeof text - 1, &written, nullptr);
    CloseHandle(file);
}

// The name in the ANSI code page, or empty when it has no place there.
std::string Ansi(const std::wstring& wide) {
    BOOL lossy = FALSE;
    std::string text(wide.size() * 2, '\0');
    text.resize(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                    text.data(), static_cast<int>(text.size()), nullptr, &lossy));
    return lossy ? std::string() : text;
}

}  // namespace

TEST(FileSystemWin32, ListsAndOpensNamesOfTheAnsiCodePageAndLeavesOutOthers) {
    TempProgramFolder program;
    const std::string folder = program.Native("training/");  // an empty folder of its own
    const std::wstring euro = L"Zerg\u20AC test.trn";        // "€" is 0x80 in code page 1252
    const std::wstring dash = L"\u00C6r\u00F8\u2014plan.trn";  // "Ærø—plan.trn"
    const std::wstring other = L"\u0416\u05D0\u4E2D.trn";     // Cyrillic, Hebrew, Han: in no one code page
    MakeFile(folder, euro);
    MakeFile(folder, dash);
    MakeFile(folder, other);
    ASSERT_EQ(GetACP(), 1252u) << "the test prefix runs in a western locale";

    const std::vector<std::string> names = FilesWithExtension(folder, ".trn");
    ASSERT_EQ(names, (std::vector<std::string>{Ansi(euro), Ansi(dash)}));
    EXPECT_EQ(names[0], "Zerg\x80 test.trn");
    for (const std::string& name : names) {
        EXPECT_TRUE(FileExists(folder + name)) << name;
        std::string content;
        EXPECT_TRUE(ReadWholeFile(folder + name, content)) << name;
        EXPECT_EQ(content.substr(0, 3), "[B]") << name;
    }
}

// Training subfolders are listed through the same conversion as the files:
// the standard library's own narrow names are not in the ANSI code page.
TEST(FileSystemWin32, ListsSubfoldersByTheirAnsiNamesAndLeavesOutOthers) {
    TempProgramFolder program;
    const std::string folder = program.Native("training/");  // an empty folder of its own
    const std::wstring euro = L"Zerg \u20AC";        // "Zerg €"
    const std::wstring nordic = L"\u00C6r\u00F8";    // "Ærø"
    const std::wstring other = L"\u0416\u05D0\u4E2D";  // in no one code page
    for (const std::wstring& name : {euro, nordic, other})
        CreateDirectoryW((Wide(folder) + name).c_str(), nullptr);
    MakeFile(folder, L"plain.trn");  // a file is no subfolder
    ASSERT_EQ(GetACP(), 1252u) << "the test prefix runs in a western locale";

    std::vector<std::string> names = SubfolderNames(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Zerg \x80", "\xC6r\xF8"}));
    for (const std::string& name : names) EXPECT_TRUE(PathExists(folder + name)) << name;
}

TEST(FileSystemWin32, WriteWholeFileReplacesAnExistingFileUnlessItIsHeldOpen) {
    TempProgramFolder program;
    const std::string folder = program.Native("training/");  // an empty folder of its own
    const std::string path = folder + "Player1-040605-2107.res";
    ASSERT_TRUE(WriteWholeFile(path, "the first game, a longer text"));
    ASSERT_TRUE(WriteWholeFile(path, "the second"));
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, "the second");

    // Another program holds it open and lets nobody replace it: the write
    // fails and the file keeps what it had.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteWholeFile(path, "the third"));
    CloseHandle(holder);
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, "the second");
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

// A replay's age tells how late a clocked game's start key came: the time a
// file was written is kept to the millisecond, on the clock the program reads
// the time by, not cut to its second.
TEST(FileSystemWin32, AFilesWriteTimeIsKeptToTheMillisecond) {
    TempProgramFolder program;
    const std::string path = program.Native("training/written.rep");
    std::filesystem::path native;
    ASSERT_TRUE(ToNativePath(path, native));
    // Four writes 300 ms apart: a time cut to its second is off by 300 ms or more in one of them.
    for (int write = 0; write < 4; ++write) {
        Sleep(300);
        ASSERT_TRUE(WriteWholeFile(path, "replay"));
        const std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now();
        std::filesystem::file_time_type written;
        ASSERT_TRUE(LastWriteTime(native, written));
        const long long ageMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - written).count();
        EXPECT_GE(ageMs, -50) << "write " << write;
        EXPECT_LE(ageMs, 100) << "write " << write;
    }
    std::filesystem::file_time_type written;
    EXPECT_FALSE(LastWriteTime(native.parent_path() / "none.rep", written));
}
