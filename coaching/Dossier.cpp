#include "coaching/Dossier.h"

#include <fstream>

namespace tempora {

std::string DossierPath(const std::string& executablePath) {
    const std::string::size_type separator = executablePath.find_last_of("\\/");
    const std::string folder = separator == std::string::npos ? "" : executablePath.substr(0, separator + 1);
    return folder + "dossier.html";
}

bool WriteDossier(const std::string& path, const std::string& strategy) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(strategy.data(), static_cast<std::streamsize>(strategy.size()));
    file.close();
    return !file.fail();
}

}  // namespace tempora
