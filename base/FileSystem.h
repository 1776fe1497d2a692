#pragma once
#include <string>
#include <vector>

namespace tempora {

// The few questions the core asks the file system, answered through the
// standard library so that they behave alike on every platform. None throws.

// True when a file or folder of that path exists.
bool PathExists(const std::string& path);
// True when a regular file of that path exists.
bool FileExists(const std::string& path);
// Makes one folder level; the result is not reported.
void CreateFolder(const std::string& path);
// The names of the regular files in `folder` whose extension equals
// `extension` (".trn") ignoring case, sorted by name ignoring case.
std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension);
// True when `name` names a file of a folder itself: no folder separator, no
// drive colon and no "..". Names from files others write (tempora.cfg, goal
// sounds) must pass it, so that they never lead outside their folder.
bool StaysInFolder(const std::string& name);
// The whole content of a file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& content);

}  // namespace tempora
