#include "coaching/TrainingFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Folders.h"
#include "base/TextCompare.h"

namespace tempora {

std::vector<std::string> TrainingFolderRows() {
    std::vector<std::string> rows{"."};
    std::error_code error;
    for (std::filesystem::directory_iterator entry(DataFolder("training", false), error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->is_directory(error)) rows.push_back(entry->path().filename().string());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     LessIgnoringCase);
    return rows;
}

int FolderRowToSelect(const std::vector<std::string>& rows, const std::string& folder) {
    const auto found = std::find(rows.begin(), rows.end(), folder);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

}  // namespace tempora
