#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "fakes/TempProgramFolder.h"
#include "review/NewReplayLook.h"

namespace tempora::review {
namespace {

namespace fs = std::filesystem;

// A folder of thousands of replays costs the same few entries and reads a
// look: the listing is spread over several looks, and a replay that appears
// is still read within two listings.
TEST(NewReplayLook, ListsAFolderOfThousandsOfFilesASliceALookAndReadsAFewFilesAtMost) {
    TempProgramFolder folder;
    const fs::file_time_type since = fs::file_time_type::clock::now() - std::chrono::seconds(2);
    constexpr size_t kOld = 5 * NewReplayLook::kEntriesPerLook + 100;
    constexpr size_t kNew = 10;
    const char* subfolders[] = {"replays/", "replays/2026-12/", "replays/2026-12/ladder/"};
    for (size_t i = 0; i < kOld; ++i) {
        const std::string name = std::string(subfolders[i % 3]) + "old" + std::to_string(i) + ".rep";
        folder.Write(name, "old");
        fs::last_write_time(folder.Native(name), since - std::chrono::hours(1));
    }
    for (size_t i = 0; i < kNew; ++i) folder.Write("replays/new" + std::to_string(i) + ".rep", "new");
    NewReplayLook look(folder.Path() + "replays", since);

    size_t looks = 0, listed = 0, read = 0;
    while (read < kNew && looks < 100) {
        NewReplayLook::Taken taken = look.Look();
        ++looks;
        EXPECT_FALSE(taken.folderMissing);
        EXPECT_LE(taken.listed, NewReplayLook::kEntriesPerLook) << "look " << looks;
        EXPECT_LE(taken.files.size(), NewReplayLook::kReadsPerLook) << "look " << looks;
        listed += taken.listed;
        read += taken.files.size();
        for (const NewReplayLook::File& file : taken.files) {
            EXPECT_EQ(file.bytes, "new");
            look.LeaveAlone(file);
        }
    }
    EXPECT_EQ(read, kNew) << "every new file read once, the old ones never";
    // Two listings (the first sees the sizes, the second finds them held),
    // each of the whole folder (its files and two subfolders) over several looks.
    const size_t entries = kOld + kNew + 2;
    EXPECT_EQ(listed, 2 * entries);
    EXPECT_GE(looks, 2 * ((entries + NewReplayLook::kEntriesPerLook - 1) / NewReplayLook::kEntriesPerLook));

    // Left alone, they are not read again; one that changes is.
    folder.Write("replays/new3.rep", "new again");
    size_t again = 0;
    for (size_t i = 0; i < 30; ++i) {
        for (const NewReplayLook::File& file : look.Look().files) {
            ++again;
            EXPECT_EQ(file.path, folder.Path() + "replays/new3.rep");
            look.LeaveAlone(file);
        }
    }
    EXPECT_EQ(again, 1u);
}

TEST(NewReplayLook, SaysWhenTheFolderIsNotThere) {
    TempProgramFolder folder;
    NewReplayLook look(folder.Path() + "nowhere", fs::file_time_type::clock::now());
    EXPECT_TRUE(look.Look().folderMissing);
}

}  // namespace
}  // namespace tempora::review
