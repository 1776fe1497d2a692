#include <gtest/gtest.h>

#include "coaching/EditorCommand.h"
#include "coaching/TrainingFolders.h"
#include "coaching/TrainingLibrary.h"
#include "coaching/TrainingOrder.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

struct Library {
    explicit Library(int count) {
        for (int i = 0; i < count; ++i) {
            auto file = std::make_unique<TrainingFile>(false, FileKind::Training);
            file->fileName = std::string(1, static_cast<char>('a' + i));
            library.files.push_back(std::move(file));
        }
    }
    std::string Order() const {
        std::string order;
        for (const auto& file : library.files) order += file->fileName;
        return order;
    }
    RecordingMessages messages;
    TrainingLibrary library{messages};
};

TEST(TrainingOrder, MovesTheSelectedFileAndFollowsItsIndex) {
    struct Case {
        int count;
        int index;
        MoveTo where;
        int newIndex;
        const char* order;
    } cases[] = {
        {4, 2, MoveTo::Top, 0, "cabd"},    {4, 0, MoveTo::Top, 0, "abcd"},
        {4, 2, MoveTo::Up, 1, "acbd"},     {4, 0, MoveTo::Up, 0, "abcd"},
        {4, 1, MoveTo::Down, 2, "acbd"},   {4, 3, MoveTo::Down, 3, "abcd"},
        {4, 1, MoveTo::Bottom, 3, "acdb"}, {4, 3, MoveTo::Bottom, 3, "abcd"},
        {1, 0, MoveTo::Top, -1, "a"},      {1, 0, MoveTo::Bottom, -1, "a"},
        {0, 0, MoveTo::Down, -1, ""},      {3, 3, MoveTo::Top, -1, "abc"},
        {3, -1, MoveTo::Up, -1, "abc"},
    };
    for (const Case& c : cases) {
        Library shelf(c.count);
        const TrainingFile* moved =
            c.index >= 0 && c.index < c.count ? shelf.library.files[static_cast<size_t>(c.index)].get() : nullptr;
        const int index = MoveTrainingFile(shelf.library, c.index, c.where);
        EXPECT_EQ(index, c.newIndex) << c.count << " " << c.index << " " << static_cast<int>(c.where);
        EXPECT_EQ(shelf.Order(), c.order) << c.count << " " << c.index << " " << static_cast<int>(c.where);
        if (index >= 0) {
            EXPECT_EQ(shelf.library.files[static_cast<size_t>(index)].get(), moved);
        }
    }
}

TEST(TrainingFolders, ListsTheTrainingFolderThenItsSubfolders) {
    TempProgramFolder program;
    program.Write("training/zvt/a.trn", "");
    program.Write("training/Beginner/b.trn", "");
    program.Write("training/advanced/c.trn", "");
    program.Write("training/notes.trn", "");  // a file, no folder
    const std::vector<std::string> rows = TrainingFolderRows();
    EXPECT_EQ(rows, (std::vector<std::string>{".", "advanced", "Beginner", "zvt"}));

    EXPECT_EQ(FolderRowToSelect(rows, "Beginner"), 2);
    EXPECT_EQ(FolderRowToSelect(rows, "beginner"), 0) << "letter case counts";
    EXPECT_EQ(FolderRowToSelect(rows, "gone"), 0) << "a folder that no longer exists";
    EXPECT_EQ(FolderRowToSelect(rows, ""), 0);
}

TEST(TrainingFolders, WithoutATrainingFolderOnlyItsOwnRow) {
    TempProgramFolder program;
    program.Remove("training");
    EXPECT_EQ(TrainingFolderRows(), std::vector<std::string>{"."});
}

TEST(EditorCommand, KeepsThePathOneQuotedArgument) {
    EXPECT_EQ(EditorCommandLine("C:\\Program Files\\Tempora\\training\\pvz & co.trn"),
              "\"notepad.exe\" \"C:\\Program Files\\Tempora\\training\\pvz & co.trn\"");
    EXPECT_EQ(EditorCommandLine("C:\\x\" /evil \"y.trn"), "");
    EXPECT_EQ(EditorCommandLine(""), "");
}

}  // namespace
}  // namespace tempora
