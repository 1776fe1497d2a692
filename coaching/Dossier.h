#pragma once
#include <string>

namespace tempora {

// The strategy page of a training file is shown from a file, dossier.html,
// in the executable's own folder (not the program folder: a build folder
// named debug or release is not skipped here).

// The executable's path with everything after its last separator replaced
// by "dossier.html"; just "dossier.html" for a path without a folder.
std::string DossierPath(const std::string& executablePath);

// Writes the strategy text to `path` byte for byte, replacing the file; false
// when it cannot be written.
bool WriteDossier(const std::string& path, const std::string& strategy);

}  // namespace tempora
