#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tempora::replaylibrary {

// A replay file found on disk, with what tells that it changed.
struct FoundFile {
    std::string path;  // absolute, as the program's file functions take it
    int64_t size = 0;
    int64_t modified = 0;  // the file system's own count; only compared
};

// What `library add` was given: a folder (every *.rep below it, any letter
// case) or one file. `prefix` is what the paths of its files begin with
// (the folder and a separator), or the file's own path.
struct ReplayRoot {
    bool exists = false;
    bool isFolder = false;
    std::string prefix;
    std::vector<FoundFile> files;  // sorted by path
};

ReplayRoot FindReplays(const std::string& folderOrFile);

// A hash of a file's content, as hex, with its length: two paths of the same
// content give the same text.
std::string ContentHash(const std::string& content);

}  // namespace tempora::replaylibrary
