/*
 * Exercises WriteWholeFile as an all-or-nothing replacement of a file's content, first with room
 * on the disk and then with FullDiskAfter cutting the write short. The tests work in a
 * TempProgramFolder and check both the content read back and the folder's listing, so a leftover
 * temporary file fails them as surely as wrong bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "fakes/FullDisk.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

using Names = std::vector<std::string>;

TEST(FileSystem, WriteWholeFileGivesTheFileExactlyItsContent) {
    TempProgramFolder program;
    const std::string path = program.Native("results/a.res");
    EXPECT_FALSE(WriteWholeFile(path, "x")) << "no results folder yet";
    EXPECT_EQ(program.List("results"), Names{});

    // A stale a.res.tmp must neither block the next write nor outlive it; the last listing holds
    // a.res alone.
    program.Write("results/a.res.tmp", "left by a crash");
    ASSERT_TRUE(WriteWholeFile(path, "a longer first content\r\n"));
    ASSERT_TRUE(WriteWholeFile(path, "short"));
    EXPECT_EQ(program.Read("results/a.res"), "short");
    ASSERT_TRUE(WriteWholeFile(path, ""));
    EXPECT_EQ(program.Read("results/a.res"), "");
    EXPECT_EQ(program.List("results"), Names{"a.res"}) << "no temporary file stays behind";
}

TEST(FileSystem, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    TempProgramFolder program;
    const std::string path = program.Write("training/tempora.cfg", "0=pvz.trn\r\n1=tvz.trn\r\n");
    const std::string longer(5000, 'x');
    // The limits stop the 5000-byte write before its first byte, after it, halfway and one byte
    // short of the end.
    for (size_t bytes : {size_t{0}, size_t{1}, size_t{2500}, size_t{4999}}) {
        FullDiskAfter full(bytes);
        EXPECT_FALSE(WriteWholeFile(path, longer)) << bytes;
        EXPECT_EQ(program.Read("training/tempora.cfg"), "0=pvz.trn\r\n1=tvz.trn\r\n") << bytes;
        EXPECT_EQ(program.List("training"), Names{"tempora.cfg"}) << bytes;
    }
    {
        // The braces end the fake's life here, because the last write below must succeed.
        FullDiskAfter full(100);
        EXPECT_FALSE(WriteWholeFile(program.Native("training/new.cfg"), longer));
    }
    EXPECT_EQ(program.List("training"), Names{"tempora.cfg"}) << "a new file fails to none at all";
    ASSERT_TRUE(WriteWholeFile(path, longer)) << "the disk has room again";
    EXPECT_EQ(program.Read("training/tempora.cfg"), longer);
}

}  // namespace
}  // namespace tempora
