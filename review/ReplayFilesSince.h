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

// The *.rep files of `folder` and its subfolders (three levels down: the game
// keeps its replays a level or two down; deeper trees are someone's archive)
// written since `since`, newest first.
std::vector<ReplayOnDisk> ReplaysWrittenSince(const std::filesystem::path& folder,
                                              std::filesystem::file_time_type since);

}  // namespace tempora::review
