#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tempora::review {

// A replay file as found on disk.
struct ReplayOnDisk {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
};

// Folders below a replay folder that are looked in: the game keeps its
// replays a level or two down; deeper trees are someone's archive.
constexpr int kDeepestReplaySubfolder = 3;

// A file named *.rep, in any letter case.
bool IsReplayName(const std::filesystem::path& path);

// The *.rep files of `folder` and its subfolders (kDeepestReplaySubfolder
// levels down) written since `since`, newest first.
std::vector<ReplayOnDisk> ReplaysWrittenSince(const std::filesystem::path& folder,
                                              std::filesystem::file_time_type since);

}  // namespace tempora::review
