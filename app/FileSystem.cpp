#include "app/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "coaching/TextCompare.h"

namespace tempora {
namespace fs = std::filesystem;

bool PathExists(const std::string& path) {
    std::error_code error;
    try {
        return fs::exists(fs::path(path), error);
    } catch (...) {
        return false;  // a path the platform cannot convert names nothing
    }
}

bool FileExists(const std::string& path) {
    std::error_code error;
    try {
        return fs::is_regular_file(fs::path(path), error);
    } catch (...) {
        return false;  // a path the platform cannot convert names nothing
    }
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    try {
        fs::create_directory(fs::path(path), error);
    } catch (...) {
        // Not made; the writer that needed it fails quietly.
    }
}

std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    try {
        std::error_code error;
        for (fs::directory_iterator entry(fs::path(folder), error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code typeError;
            if (!entry->is_regular_file(typeError)) continue;
            std::string name = entry->path().filename().string();
            if (name.size() > extension.size() &&
                EqualsIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
                names.push_back(name);
            }
        }
    } catch (...) {
        // A name the narrow character set cannot hold ends the search with what was found.
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    content.clear();
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
    std::fclose(file);
    return true;
}

}  // namespace tempora
