#include "base/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/TextCompare.h"

namespace tempora {
namespace fs = std::filesystem;
namespace {

// Paths are ANSI text, as fopen takes them. On Windows the standard library
// would take a narrow path as UTF-8, so that a name with a letter such as "ß"
// would be listed under a name fopen cannot open; there the conversion goes
// through the C library's own multibyte functions instead. False when the
// text cannot be converted.
#ifdef _WIN32
bool ToPath(const std::string& text, fs::path& path) {
    std::wstring wide(text.size(), L'\0');
    size_t length = std::mbstowcs(wide.data(), text.c_str(), wide.size());
    if (length == static_cast<size_t>(-1)) return false;
    wide.resize(length);
    path = fs::path(wide);
    return true;
}

bool FromPath(const fs::path& path, std::string& text) {
    const std::wstring& wide = path.native();
    text.assign(wide.size() * MB_CUR_MAX, '\0');
    size_t length = std::wcstombs(text.data(), wide.c_str(), text.size());
    if (length == static_cast<size_t>(-1)) return false;
    text.resize(length);
    return true;
}
#else
bool ToPath(const std::string& text, fs::path& path) {
    path = fs::path(text);
    return true;
}

bool FromPath(const fs::path& path, std::string& text) {
    text = path.string();
    return true;
}
#endif

}  // namespace

bool PathExists(const std::string& path) {
    fs::path native;
    std::error_code error;
    return ToPath(path, native) && fs::exists(native, error);
}

bool FileExists(const std::string& path) {
    fs::path native;
    std::error_code error;
    return ToPath(path, native) && fs::is_regular_file(native, error);
}

void CreateFolder(const std::string& path) {
    fs::path native;
    std::error_code error;
    if (ToPath(path, native)) fs::create_directory(native, error);
}

std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    fs::path native;
    if (!ToPath(folder, native)) return names;
    std::error_code error;
    for (fs::directory_iterator entry(native, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        std::string name;
        // A name the ANSI character set cannot hold could not be opened: it is left out.
        if (!entry->is_regular_file(typeError) || !FromPath(entry->path().filename(), name)) continue;
        if (name.size() > extension.size() &&
            EqualsIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

bool StaysInFolder(const std::string& name) {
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

}  // namespace tempora
