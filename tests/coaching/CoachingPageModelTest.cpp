/*
 * Runs the logic behind the coaching page through plain function calls and compares what they
 * return: the order of the library after a move, the rows of the folder list, which controls are
 * usable, and the command line for the editor. The order tests work on a small library built in
 * memory. The folder tests first create a TempProgramFolder, because TrainingFolderRows and
 * TrainingFolderPath take no root path and find the training folder inside that one. The rows then
 * feed FolderRowToSelect, which turns a folder name into an index in the same list.
 */
#include <gtest/gtest.h>

#include "coaching/EditorCommand.h"
#include "coaching/FileControls.h"
#include "coaching/TrainingFolders.h"
#include "coaching/TrainingLibrary.h"
#include "coaching/TrainingOrder.h"
#include "fakes/MessageSinks.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// A library of count files named "a", "b", "c" and so on, so that Order() shows their order as one
// string: four files start as "abcd".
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
    // Has to stand before library, whose initializer takes it: members are constructed in the
    // order of their declaration.
    RecordingMessages messages;
    TrainingLibrary library{messages};
};

// The return value is the file's index after the move. A file already at the edge gives back its
// old index, while -1 means that no move was possible: fewer than two files, or an index outside
// the list. For example, moving index 2 of "abcd" to the top gives "cabd" and 0.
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
        // Taken before the move, since afterwards the old index can name another file. The range
        // check keeps indexes such as -1 or 3 of 3 away from the vector.
        const TrainingFile* moved =
            c.index >= 0 && c.index < c.count ? shelf.library.files[static_cast<size_t>(c.index)].get() : nullptr;
        const int index = MoveTrainingFile(shelf.library, c.index, c.where);
        EXPECT_EQ(index, c.newIndex) << c.count << " " << c.index << " " << static_cast<int>(c.where);
        EXPECT_EQ(shelf.Order(), c.order) << c.count << " " << c.index << " " << static_cast<int>(c.where);
        // The same object must sit at the returned index, not merely a file of the same name. The
        // check also keeps -1 from being cast to a huge size_t.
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
    // The subfolders are sorted without regard to letter case. Plain byte order would put
    // "Beginner" before "advanced", because capitals come first there.
    EXPECT_EQ(rows, (std::vector<std::string>{".", "advanced", "Beginner", "zvt"}));

    // Row 0 is ".", so "Beginner" is row 2. A name that matches no row falls back to row 0, the
    // training folder itself.
    EXPECT_EQ(FolderRowToSelect(rows, "Beginner"), 2);
    EXPECT_EQ(FolderRowToSelect(rows, "beginner"), 0) << "letter case counts";
    EXPECT_EQ(FolderRowToSelect(rows, "gone"), 0) << "a folder that no longer exists";
    EXPECT_EQ(FolderRowToSelect(rows, ""), 0);
    // The list shows the training folder itself in words, a subfolder by its name.
    EXPECT_EQ(TrainingFolderLabel("."), "(training folder)");
    EXPECT_EQ(TrainingFolderLabel("zvt"), "zvt");
}

TEST(TrainingFolders, WithoutATrainingFolderOnlyItsOwnRow) {
    TempProgramFolder program;
    program.Remove("training");
    // Row 0 exists even now, so the fallback of FolderRowToSelect still points at a real row.
    EXPECT_EQ(TrainingFolderRows(), std::vector<std::string>{"."});
}

TEST(TrainingFolders, AnEmptyListSaysWhereTrainingFilesGo) {
    TempProgramFolder program;
    // The "." row stands for the training folder and adds no part of its own to the path; a
    // subfolder adds its name and a closing separator.
    EXPECT_EQ(TrainingFolderPath("."), program.Native("training/"));
    EXPECT_EQ(TrainingFolderPath("zvt"), program.Native("training/zvt/"));
    EXPECT_EQ(EmptyTrainingListText(program.Native("training/zvt/")),
              "No training files in this folder.\r\n\r\nPut training files (*.trn) into\r\n" +
                  program.Native("training/zvt/") + "\r\nand click Refresh, or make one from a replay with \"Import...\".");
}

// Nothing that acts on a file is usable without one: an empty or missing
// folder leaves "&Edit...", "&Simulate..." and "On/Off" without use.
TEST(FileControls, NeedASelectedFile) {
    TrainingFile plain(false, FileKind::Training);
    TrainingFile guided(false, FileKind::Training);
    guided.strategy = "<p>x</p>";
    // The list depends on coaching alone. Moving needs coaching, a selected file and at least two
    // files; On/Off needs coaching and a selected file. Edit, simulate and build orders need just
    // the selected file, so they stay usable with coaching off, and the strategy also needs a file
    // whose strategy text is not empty.
    struct Case {
        bool coaching;
        size_t count;
        const TrainingFile* selected;
        FileControls want;  // list, move, onOff, edit, simulate, buildOrders, strategy
    } cases[] = {
        {true, 0, nullptr, {true, false, false, false, false, false, false}},
        {false, 0, nullptr, {false, false, false, false, false, false, false}},
        {true, 1, &plain, {true, false, true, true, true, true, false}},
        {true, 2, &plain, {true, true, true, true, true, true, false}},
        {true, 2, &guided, {true, true, true, true, true, true, true}},
        {false, 2, &guided, {false, false, false, true, true, true, true}},
        {true, 2, nullptr, {true, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const FileControls got = EnabledFileControls(c.coaching, c.count, c.selected);
        const std::string name = std::to_string(c.coaching) + " " + std::to_string(c.count) + " " +
                                 (c.selected ? "file" : "none");
        EXPECT_EQ(got.list, c.want.list) << name;
        EXPECT_EQ(got.move, c.want.move) << name;
        EXPECT_EQ(got.onOff, c.want.onOff) << name;
        EXPECT_EQ(got.edit, c.want.edit) << name;
        EXPECT_EQ(got.simulate, c.want.simulate) << name;
        EXPECT_EQ(got.buildOrders, c.want.buildOrders) << name;
        EXPECT_EQ(got.strategy, c.want.strategy) << name;
    }
}

TEST(EditorCommand, KeepsThePathOneQuotedArgument) {
    // The quotes around the path keep its blanks and the "&" inside a single argument.
    EXPECT_EQ(EditorCommandLine("C:\\Program Files\\Tempora\\training\\pvz & co.trn"),
              "\"notepad.exe\" \"C:\\Program Files\\Tempora\\training\\pvz & co.trn\"");
    // A quote inside the path would end the argument early and turn the rest into further
    // arguments. Such a path gives an empty command line, as an empty path does, so a caller has
    // to take "" as nothing to run.
    EXPECT_EQ(EditorCommandLine("C:\\x\" /evil \"y.trn"), "");
    EXPECT_EQ(EditorCommandLine(""), "");
}

}  // namespace
}  // namespace tempora
