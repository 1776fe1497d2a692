/*
 * Walks a replay folder and returns the recent replays as a sorted list, leaving out entries whose
 * details cannot be read.
 */
#include "review/ReplayFilesSince.h"

#include <algorithm>

#include "base/NativeFiles.h"
#include "base/TextCompare.h"

namespace tempora::review {

namespace fs = std::filesystem;

bool IsReplayName(const fs::path& path) {
    std::string name;
    // The length check keeps the substr in range and turns down a file called just ".rep".
    return FromNativePath(path.filename(), name) && name.size() > 4 &&
           EqualsIgnoringCase(name.substr(name.size() - 4), ".rep");
}

std::vector<ReplayOnDisk> ReplaysWrittenSince(const fs::path& folder, fs::file_time_type since) {
    std::vector<ReplayOnDisk> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
    // An error of the walk itself ends it, and what was found so far is still returned; errors of
    // a single file go to fileError and skip only that file.
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code fileError;
        // Entries directly in the folder have depth 0, so files at depth 3 are still listed but
        // folders there are not entered.
        if (entry.depth() >= kDeepestReplaySubfolder) entry.disable_recursion_pending();
        if (!entry->is_regular_file(fileError) || !IsReplayName(entry->path())) continue;
        ReplayOnDisk file;
        file.written = entry->last_write_time(fileError);
        file.size = entry->file_size(fileError);
        if (fileError || file.written < since || !FromNativePath(entry->path(), file.path)) continue;
        found.push_back(file);
    }
    std::sort(found.begin(), found.end(),
              [](const ReplayOnDisk& a, const ReplayOnDisk& b) { return a.written > b.written; });
    return found;
}

}  // namespace tempora::review
