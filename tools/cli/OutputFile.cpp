/*
 * Writes a command's finished text to a file or the standard output, with MayWriteOutput as the
 * separate question to ask beforehand, since WriteOutput itself replaces an existing file.
 */
#include "OutputFile.h"

#include <cstdio>

#include "base/FileSystem.h"

namespace tempora::cli {

bool WriteOutput(const std::string& path, const std::string& text) {
    std::FILE* file = path.empty() ? stdout : std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered data may fail only when flushed, so this result counts too. The standard output
    // stays open.
    const bool closed = path.empty() ? std::fflush(file) == 0 : std::fclose(file) == 0;
    if (!written || !closed) std::fprintf(stderr, "%s: cannot be written\n", path.empty() ? "output" : path.c_str());
    return written && closed;
}

bool MayWriteOutput(const std::string& path, bool force) {
    if (path.empty() || force || !PathExists(path)) return true;
    std::fprintf(stderr, "%s exists already: nothing was written (--force writes over it)\n", path.c_str());
    return false;
}

}  // namespace tempora::cli
