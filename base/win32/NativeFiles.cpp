// The Windows form of the file-system steps of base/NativeFiles.h.
#include "base/NativeFiles.h"

#include <io.h>
#include <windows.h>

#include <chrono>

namespace tempora {

bool ToNativePath(const std::string& text, std::filesystem::path& path) {
    if (text.empty()) {
        path.clear();
        return true;
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return false;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    path = std::filesystem::path(wide);
    return true;
}

bool FromNativePath(const std::filesystem::path& path, std::string& text) {
    const std::wstring& wide = path.native();
    if (wide.empty()) {
        text.clear();
        return true;
    }
    const int size = static_cast<int>(wide.size());
    // No "best fit": a character the code page lacks must not turn into a
    // look-alike that names another file (or none).
    BOOL lossy = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy) return false;
    text.assign(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, text.data(), length, nullptr, nullptr);
    return true;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

namespace {

// FILETIME counts 100 ns intervals.
using FileTimeUnits = std::chrono::duration<long long, std::ratio<1, 10000000>>;

FileTimeUnits Units(const FILETIME& time) {
    return FileTimeUnits((static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// The system's time now as a FILETIME, to the precision the system has.
FILETIME SystemTimeNow() {
    using PreciseFn = void(WINAPI*)(LPFILETIME);
    static const auto precise = reinterpret_cast<PreciseFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
    FILETIME now;
    if (precise != nullptr)
        precise(&now);
    else
        GetSystemTimeAsFileTime(&now);
    return now;
}

}  // namespace

bool LastWriteTime(const std::filesystem::path& path, std::filesystem::file_time_type& written) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
    // The standard library's file clock counts from an epoch of its own: the
    // two clocks read once, at once, tie them. Only the difference from that
    // moment is converted (a FILETIME in nanoseconds would not fit).
    static const std::filesystem::file_time_type fileNow = std::filesystem::file_time_type::clock::now();
    static const FileTimeUnits systemNow = Units(SystemTimeNow());
    written = fileNow + std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                            Units(data.ftLastWriteTime) - systemNow);
    return true;
}

}  // namespace tempora
