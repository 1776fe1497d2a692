/*
 * Answers questions about paths and reads and writes whole files, reporting failure through
 * results instead of exceptions. The path queries and folder listings first turn ANSI text into a
 * native path with ToNativePath, while reading and writing hand the text straight to fopen.
 * WriteWholeFile sends its bytes through the fileWrite pointer, which is shared by the whole
 * program and changed without a lock.
 */
#include "base/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/NativeFiles.h"
#include "base/TextCompare.h"

namespace tempora {
namespace fs = std::filesystem;
namespace {

std::size_t StandardWrite(const char* data, std::size_t size, std::FILE* file) {
    return std::fwrite(data, 1, size, file);
}

// Never null: SetFileWriteFunction turns nullptr back into StandardWrite, so WriteWholeFile calls
// it unchecked.
FileWriteFunction fileWrite = StandardWrite;

}  // namespace

bool PathExists(const std::string& path) {
    fs::path native;
    std::error_code error;
    return ToNativePath(path, native) && fs::exists(native, error);
}

bool FileExists(const std::string& path) {
    fs::path native;
    std::error_code error;
    return ToNativePath(path, native) && fs::is_regular_file(native, error);
}

void CreateFolder(const std::string& path) {
    fs::path native;
    std::error_code error;
    if (ToNativePath(path, native)) fs::create_directory(native, error);
}

std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    fs::path native;
    if (!ToNativePath(folder, native)) return names;
    std::error_code error;
    // A folder that cannot be opened sets error and gives an empty list; a failed increment ends
    // the listing with the names found so far.
    for (fs::directory_iterator entry(native, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        std::string name;
        // A name the ANSI character set cannot hold could not be opened: it is left out.
        if (!entry->is_regular_file(typeError) || !FromNativePath(entry->path().filename(), name)) continue;
        // The name must be longer than the extension, so a file called just ".trn" is left out;
        // this also keeps the substr start from wrapping below zero.
        if (name.size() > extension.size() &&
            EqualsIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

std::vector<std::string> SubfolderNames(const std::string& folder) {
    std::vector<std::string> names;
    fs::path native;
    if (!ToNativePath(folder, native)) return names;
    std::error_code error;
    for (fs::directory_iterator entry(native, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        std::string name;
        if (entry->is_directory(typeError) && FromNativePath(entry->path().filename(), name)) names.push_back(name);
    }
    return names;
}

bool StaysInFolder(const std::string& name) {
    // Two dots are refused anywhere, even inside a name such as "a..b.wav".
    return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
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

FileWriteFunction SetFileWriteFunction(FileWriteFunction write) {
    FileWriteFunction previous = fileWrite;
    fileWrite = write ? write : StandardWrite;
    return previous;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
    // Beside the file, so that the last step is a rename within one folder.
    const std::string partial = path + ".tmp";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return false;
    bool written = fileWrite(content.data(), content.size(), file) == content.size();
    // The calls stand left of && so that the flush and the close run even after a short write. The
    // close must come before the rename or removal, since Windows does not rename or delete a file
    // that fopen still holds open.
    written = FlushToDisk(file) && written;
    written = std::fclose(file) == 0 && written;
    if (written && ReplaceFileWith(partial, path)) return true;
    std::remove(partial.c_str());
    return false;
}

}  // namespace tempora
