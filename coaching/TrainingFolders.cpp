/*
 * Lists the training folder and its subfolders as rows, and turns a row into its label or path.
 * The row "." stands for the training folder itself throughout, so the label is for display only
 * and must not be passed back as a row.
 */
#include "coaching/TrainingFolders.h"

#include <algorithm>
#include <utility>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "base/TextCompare.h"

namespace tempora {

std::vector<std::string> TrainingFolderRows() {
    std::vector<std::string> rows{"."};
    // Through the program's code-page conversion, as the files are listed:
    // the standard library's own narrow names fail on a double-byte code page.
    for (std::string& name : SubfolderNames(DataFolder("training", false))) rows.push_back(std::move(name));
    // "." is sorted among the names, not pinned to the top.
    std::stable_sort(rows.begin(), rows.end(), LessIgnoringCase);
    return rows;
}

std::string TrainingFolderLabel(const std::string& row) { return row == "." ? "(training folder)" : row; }

std::string TrainingFolderPath(const std::string& row) {
    std::string path = DataFolder("training", false);
    // "." adds nothing, as the base path already is that folder.
    if (row != ".") path += row + kPathSeparator;
    return path;
}

std::string EmptyTrainingListText(const std::string& folderPath) {
    return "No training files in this folder.\r\n\r\nPut training files (*.trn) into\r\n" + folderPath +
           "\r\nand click Refresh, or make one from a replay with \"Import...\".";
}

int FolderRowToSelect(const std::vector<std::string>& rows, const std::string& folder) {
    const auto found = std::find(rows.begin(), rows.end(), folder);
    // Row 0 exists in what TrainingFolderRows returns, since that holds at least ".".
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

}  // namespace tempora
