#include "replay/ReplayRefusal.h"

namespace tempora::replay {

std::string ReplayRefusal(const std::string& name, const std::string& readerError) {
    // The reader names the first section "replay ID"; the one fault of it
    // that a real replay can have is a 1.21 file cut before or in the
    // offset of its tagged sections.
    static const std::string kIdentification = "section 1 (replay ID)";
    const bool identified = readerError.compare(0, kIdentification.size(), kIdentification) != 0 ||
                            readerError.find("tagged sections") != std::string::npos;
    if (!identified) return name + " is not a replay of the game.";
    return name + " is damaged or incomplete (" + readerError + ")";
}

}  // namespace tempora::replay
