// The native build's form of the file-system steps of base/NativeFiles.h:
// names are bytes as they stand, and rename replaces its target in one step.
#include "base/NativeFiles.h"

#include <stdio.h>
#include <unistd.h>

#include <cstdio>

namespace tempora {

bool ToNativePath(const std::string& text, std::filesystem::path& path) {
    path = std::filesystem::path(text);
    return true;
}

bool FromNativePath(const std::filesystem::path& path, std::string& text) {
    text = path.string();
    return true;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool LastWriteTime(const std::filesystem::path& path, std::filesystem::file_time_type& written) {
    std::error_code error;
    written = std::filesystem::last_write_time(path, error);
    return !error;
}

}  // namespace tempora
