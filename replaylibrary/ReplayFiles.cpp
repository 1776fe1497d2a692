/*
 * Turns a folder or file name into a sorted list of replay files with their size and time, and
 * hashes file content. FindReplays makes the path absolute and normal first, so that the prefix
 * and the paths below it begin alike. A path that cannot be used gives a root whose exists is
 * false, and a file in a folder that Describe cannot read is left out.
 */
#include "replaylibrary/ReplayFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Folders.h"
#include "base/NativeFiles.h"
#include "base/TextCompare.h"

namespace tempora::replaylibrary {
namespace fs = std::filesystem;
namespace {

bool IsReplayName(const fs::path& path) { return EqualsIgnoringCase(path.extension().string(), ".rep"); }

// The file's size and time; false when it cannot be asked (gone meanwhile,
// or a name the program's code page cannot hold).
bool Describe(const fs::path& path, FoundFile& found) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return false;
    const auto modified = fs::last_write_time(path, error);
    if (error || !FromNativePath(path, found.path)) return false;
    found.size = static_cast<int64_t>(size);
    found.modified = static_cast<int64_t>(modified.time_since_epoch().count());
    return true;
}

}  // namespace

ReplayRoot FindReplays(const std::string& folderOrFile) {
    ReplayRoot root;
    fs::path path;
    std::error_code error;
    if (!ToNativePath(folderOrFile, path)) return root;
    path = fs::absolute(path, error).lexically_normal();
    if (error) return root;
    // A file named directly is taken whatever its extension; only the walk of a folder asks
    // IsReplayName.
    if (fs::is_regular_file(path, error)) {
        FoundFile found;
        root.exists = Describe(path, found);
        root.prefix = found.path;
        if (root.exists) root.files.push_back(found);
        return root;
    }
    if (!fs::is_directory(path, error) || !FromNativePath(path, root.prefix)) return root;
    root.exists = root.isFolder = true;
    // The closing separator keeps the prefix of a folder "old" from also matching paths in a
    // folder "older".
    if (root.prefix.empty() || root.prefix.back() != kPathSeparator) root.prefix += kPathSeparator;
    // The increment sets error anew, so an entry whose type cannot be asked is skipped without
    // ending the walk.
    for (fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        FoundFile found;
        if (it->is_regular_file(error) && IsReplayName(it->path()) && Describe(it->path(), found))
            root.files.push_back(found);
    }
    std::sort(root.files.begin(), root.files.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.path < b.path; });
    return root;
}

std::string ContentHash(const std::string& content) {
    // FNV-1a, 64 bits: only files of the same length are compared by it.
    uint64_t hash = 14695981039346656037ull;
    // The bytes must be unsigned: a negative char would be sign-extended and flip the high bits of
    // the hash too.
    for (unsigned char byte : content) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%016llx-%zu", static_cast<unsigned long long>(hash), content.size());
    return text;
}

}  // namespace tempora::replaylibrary
