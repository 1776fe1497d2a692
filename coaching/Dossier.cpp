/*
 * Puts the strategy text into a dossier.html to be shown from there: the executable's folder is
 * tried first, the temporary folder only when that write fails, and the returned path tells the
 * caller which one holds it.
 */
#include "coaching/Dossier.h"

#include "base/FileSystem.h"

namespace tempora {

namespace {
constexpr const char* kDossierName = "dossier.html";
}  // namespace

std::string DossierPath(const std::string& executablePath) {
    const std::string::size_type separator = executablePath.find_last_of("\\/");
    // The separator is kept so that the name can follow it directly.
    const std::string folder = separator == std::string::npos ? "" : executablePath.substr(0, separator + 1);
    return folder + kDossierName;
}

bool WriteDossier(const std::string& path, const std::string& strategy) { return WriteWholeFile(path, strategy); }

std::string WriteDossierWhereWritable(const std::string& executablePath, const std::string& temporaryFolder,
                                      const std::string& strategy) {
    const std::string beside = DossierPath(executablePath);
    if (WriteDossier(beside, strategy)) return beside;
    // Without this test the bare name would be written, into the current directory.
    if (temporaryFolder.empty()) return std::string();
    const std::string temporary = temporaryFolder + kDossierName;
    return WriteDossier(temporary, strategy) ? temporary : std::string();
}

}  // namespace tempora
