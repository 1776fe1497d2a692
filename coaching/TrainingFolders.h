#pragma once
#include <string>
#include <vector>

namespace tempora {

// The rows of the Coaching page's folder list: "." for the training folder
// itself and the name of each of its subfolders, sorted by name ignoring
// letter case as the list sorts them. Only "." when there is no training folder.
std::vector<std::string> TrainingFolderRows();

// The row to select for the folder last chosen: the one whose text equals it
// exactly (letter case counts), else the first row.
int FolderRowToSelect(const std::vector<std::string>& rows, const std::string& folder);

}  // namespace tempora
