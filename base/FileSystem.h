#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace tempora {

// The few questions the core asks the file system, answered through the
// standard library so that they behave alike on every platform (the steps
// that differ are in NativeFiles.h). None throws.

// True when a file or folder of that path exists.
bool PathExists(const std::string& path);
// True when a regular file of that path exists.
bool FileExists(const std::string& path);
// Makes one folder level; the result is not reported.
void CreateFolder(const std::string& path);
// The names of the regular files in `folder` whose extension equals
// `extension` (".trn") ignoring case, sorted by name ignoring case.
std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension);
// The names of the folders in `folder`, unsorted. A name the ANSI code page
// cannot hold is left out, as its files could not be opened.
std::vector<std::string> SubfolderNames(const std::string& folder);
// True when `name` names a file of a folder itself: no folder separator, no
// drive colon and no "..". Names from files others write (tempora.cfg, goal
// sounds) must pass it, so that they never lead outside their folder.
bool StaysInFolder(const std::string& name);
// The whole content of a file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& content);

// Gives a file exactly `content`, and never leaves it torn: the content goes
// to a temporary file beside it (the name followed by ".tmp"), which then
// takes the file's place in one step. A full disk or a crash midway leaves the
// old file, or none; a failure removes the temporary file. False when the file
// could not be written.
bool WriteWholeFile(const std::string& path, const std::string& content);

// The one call through which WriteWholeFile hands content to the open file; it
// returns the bytes it wrote, as fwrite does. Tests put in one that fails
// partway, as a full disk would. SetFileWriteFunction(nullptr) restores
// fwrite; it returns the function it replaced.
using FileWriteFunction = std::size_t (*)(const char* data, std::size_t size, std::FILE* file);
FileWriteFunction SetFileWriteFunction(FileWriteFunction write);

}  // namespace tempora
