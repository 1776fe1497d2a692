#include "review/NewReplayLook.h"

#include <algorithm>

#include "base/FileSystem.h"
#include "base/NativeFiles.h"
#include "base/TextCompare.h"

namespace tempora::review {

namespace fs = std::filesystem;

namespace {

// Folders below a replay folder that are looked in: the game keeps its
// replays a level or two down; deeper trees are someone's archive.
constexpr int kDeepestReplaySubfolder = 3;

// A file named *.rep, in any letter case.
bool IsReplayName(const fs::path& path) {
    std::string name;
    return FromNativePath(path.filename(), name) && name.size() > 4 &&
           EqualsIgnoringCase(name.substr(name.size() - 4), ".rep");
}

}  // namespace

NewReplayLook::NewReplayLook(const std::string& folder, fs::file_time_type since) : folder_(folder), since_(since) {}

NewReplayLook::Taken NewReplayLook::Look() {
    Taken taken;
    // The files of the last listing are read first; then the folder is
    // listed again, a slice a look.
    if (toRead_.empty() && !listing_ && !StartListing()) {
        taken.folderMissing = true;
        return taken;
    }
    if (toRead_.empty()) taken.listed = ListSlice();
    size_t reads = 0;
    for (size_t seen = 0; !toRead_.empty() && reads < kReadsPerLook && seen < kEntriesPerLook; ++seen) {
        const OnDisk file = std::move(toRead_.back());
        toRead_.pop_back();
        // A file left alone is read again once it changes: the game may have
        // paused while writing it, or written the next game's over it.
        const auto alone = leftAlone_.find(file.path);
        if (alone != leftAlone_.end() && alone->second == file.stamp) continue;
        // Changed since the last listing: the game may still be writing it.
        const auto known = lastSeen_.find(file.path);
        const bool settled = known != lastSeen_.end() && known->second == file.stamp;
        lastSeen_[file.path] = file.stamp;
        if (!settled) continue;
        // One that cannot be read yet is tried again at the next listing.
        ++reads;
        File read{file.path, file.stamp.size, file.stamp.written, {}};
        if (ReadWholeFile(file.path, read.bytes)) taken.files.push_back(std::move(read));
    }
    return taken;
}

std::string LeftAloneLine(const std::string& path, const std::string& why) {
    return "Replay " + path + " left alone: " + why;
}

void NewReplayLook::LeaveAlone(const File& file) { leftAlone_[file.path] = Stamp{file.size, file.written}; }

bool NewReplayLook::StartListing() {
    fs::path folder;
    std::error_code error;
    if (!ToNativePath(folder_, folder) || !fs::is_directory(folder, error)) return false;
    entry_ = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
    listing_ = !error;
    listed_.clear();
    return true;
}

// Up to kEntriesPerLook more entries of the listing; at its end, its files
// are the next to read. The entries listed.
size_t NewReplayLook::ListSlice() {
    std::error_code error;
    const fs::recursive_directory_iterator end;
    size_t listed = 0;
    for (; listing_ && listed < kEntriesPerLook; ++listed) {
        if (entry_ == end) {
            listing_ = false;
            break;
        }
        std::error_code fileError;
        if (entry_.depth() >= kDeepestReplaySubfolder) entry_.disable_recursion_pending();
        if (entry_->is_regular_file(fileError) && IsReplayName(entry_->path())) {
            // The size is asked only of a file new enough: most of a folder is old games.
            fs::file_time_type written;
            std::string path;
            if (LastWriteTime(entry_->path(), written) && written >= since_) {
                const std::uintmax_t size = entry_->file_size(fileError);
                if (!fileError && FromNativePath(entry_->path(), path)) listed_.push_back(OnDisk{path, Stamp{size, written}});
            }
        }
        entry_.increment(error);
        if (error) listing_ = false;
    }
    if (listing_) return listed;
    // The newest last: the back is read first.
    std::sort(listed_.begin(), listed_.end(),
              [](const OnDisk& a, const OnDisk& b) { return a.stamp.written < b.stamp.written; });
    toRead_ = std::move(listed_);
    listed_.clear();
    return listed;
}

}  // namespace tempora::review
