#pragma once
#include <string>

namespace tempora {

// The separator of the platform's paths: every folder path ends with it.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// The full path of the running executable, given once at start-up (the
// Windows program passes what the system reports; tests pass any path). The
// program folder is computed from it.
void SetExecutablePath(const std::string& path);

// The executable's folder, or the folder above it when the executable lies in
// a build output folder named "debug" or "release" (any letter case).
const std::string& ProgramFolder();

// The program folder followed by `name` and a separator; with `create` the
// folder is made when nothing of that path exists (one level, unchecked).
std::string DataFolder(const std::string& name, bool create);

// The sounds-folder setting with a separator at its end, or the "sounds"
// folder beside the program when the setting is empty.
std::string SoundsFolder();
void SetSoundsFolder(const std::string& path);

// The sound of a goal that has none of its own: message.wav in the sounds folder.
std::string DefaultSoundPath();

}  // namespace tempora
