#pragma once
#include <string>
#include <vector>

namespace tempora {

// The rows of the Coaching page's folder list: "." for the training folder
// itself and the name of each of its subfolders, sorted by name ignoring
// letter case as the list sorts them. Only "." when there is no training folder.
std::vector<std::string> TrainingFolderRows();

// What the folder list shows for a row: "(training folder)" for ".", which
// a player would not read as the training folder itself; a subfolder by its
// name.
std::string TrainingFolderLabel(const std::string& row);

// The full path of a training folder row ("." or a subfolder's name), with a
// separator at its end.
std::string TrainingFolderPath(const std::string& row);

// What the training list says when its folder holds no training file: where
// training files go and how to see them.
std::string EmptyTrainingListText(const std::string& folderPath);

// The row to select for the folder last chosen: the one whose text equals it
// exactly (letter case counts), else the first row.
int FolderRowToSelect(const std::vector<std::string>& rows, const std::string& folder);

}  // namespace tempora
