#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace tempora {

// The few file-system steps whose sound form differs by platform; the rest of
// the file system is portable. base/win32/ holds the Windows form, base/posix/
// the form of the native build.

// Paths are ANSI text, as fopen and the A functions of Windows take them: on
// Windows in the system's ANSI code page (1252 in western Europe, 949 on
// Korean systems, a double-byte one), elsewhere as they are. These convert
// between that text and the standard library's path. False when the text has
// no path, or the path no text, in that code page: a file of such a name could
// not be opened by its ANSI name.
bool ToNativePath(const std::string& text, std::filesystem::path& path);
bool FromNativePath(const std::filesystem::path& path, std::string& text);

// Puts the file `from` in the place of `to` in one step, replacing any file of
// that name: afterwards `to` is either the old file or the new one, never a
// mixture. False when the step failed (`from` is then left as it was).
bool ReplaceFileWith(const std::string& from, const std::string& to);

// Hands what was written to an open file to the disk, so that the file is
// whole before it replaces another. False when that failed.
bool FlushToDisk(std::FILE* file);

// When the file was last written, to the precision the file system keeps
// (the standard library of the Windows build keeps only whole seconds: a
// replay's age, which tells how late a clocked game's key came, needs
// milliseconds), on the clock of std::filesystem::file_time_type. False when
// it cannot be asked.
bool LastWriteTime(const std::filesystem::path& path, std::filesystem::file_time_type& written);

}  // namespace tempora
