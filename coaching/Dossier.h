#pragma once
#include <string>

namespace tempora {

// The strategy page of a training file is shown from a file, dossier.html,
// in the executable's own folder (not the program folder: a build folder
// named debug or release is not skipped here), or, where that folder cannot
// be written (a program installed under Program Files), in the user's
// temporary folder.

// The executable's path with everything after its last separator replaced
// by "dossier.html"; just "dossier.html" for a path without a folder.
std::string DossierPath(const std::string& executablePath);

// Writes the strategy text to `path` byte for byte, replacing the file; false
// when it cannot be written.
bool WriteDossier(const std::string& path, const std::string& strategy);

// Writes the strategy text beside the executable, else as dossier.html in
// `temporaryFolder` (a path ending with a separator). The path written, or
// an empty text when neither could be written.
std::string WriteDossierWhereWritable(const std::string& executablePath, const std::string& temporaryFolder,
                                      const std::string& strategy);

}  // namespace tempora
