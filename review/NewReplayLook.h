#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tempora::review {

// Looks for replays that appear in a replay folder and its subfolders, once
// a second (the caller's timer): the one way of looking for a game's replay,
// after a coached game and while a clocked game runs. A file counts once it
// was written since `since` and its size and time held from one listing to
// the next (the game writes it as the game ends); a file the caller judged
// and left alone is not read again until its size or time changes.
//
// A look costs a few milliseconds whatever the folder holds: the folder is
// listed a slice of entries at a time (a listing spans several looks in a
// folder of thousands of replays), and a look reads a few of the files
// listed at most, the newest first.
class NewReplayLook {
public:
    static constexpr size_t kEntriesPerLook = 500;  // listed in one look
    static constexpr size_t kReadsPerLook = 4;      // files read in one look

    NewReplayLook(const std::string& folder, std::filesystem::file_time_type since);

    struct File {
        std::string path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        std::string bytes;  // the whole file
    };
    struct Taken {
        bool folderMissing = false;
        std::vector<File> files;  // read in this look, the newest first
        size_t listed = 0;        // entries of the folder listed in this look
    };
    // One look: lists the next slice of the folder and reads the files of the
    // last whole listing whose size and time held since they were last seen.
    Taken Look();

    // The caller judged `file` not the replay looked for.
    void LeaveAlone(const File& file);

private:
    struct Stamp {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp& other) const { return size == other.size && written == other.written; }
    };
    struct OnDisk {
        std::string path;
        Stamp stamp;
    };
    bool StartListing();
    size_t ListSlice();

    std::string folder_;
    std::filesystem::file_time_type since_;
    // A listing of the folder under way, kept from one look to the next.
    bool listing_ = false;
    std::filesystem::recursive_directory_iterator entry_;
    std::vector<OnDisk> listed_;                // the *.rep written since `since_`
    std::vector<OnDisk> toRead_;                // of the last whole listing, the newest last
    std::map<std::string, Stamp> lastSeen_;     // each file as it was when last taken from a listing
    std::map<std::string, Stamp> leftAlone_;    // the files left alone, as they were then
};

// The event log's line for a file judged not the replay looked for:
// "Replay <path> left alone: " and why.
std::string LeftAloneLine(const std::string& path, const std::string& why);

}  // namespace tempora::review
