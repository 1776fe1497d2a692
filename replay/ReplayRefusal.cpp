#include "replay/ReplayRefusal.h"

namespace tempora::replay {
namespace {

bool IsAReplay(const std::string& readerError) {
    // The reader names the first section "replay ID"; the one fault of it
    // that a real replay can have is a 1.21 file cut before or in the
    // offset of its tagged sections.
    static const std::string kIdentification = "section 1 (replay ID)";
    return readerError.compare(0, kIdentification.size(), kIdentification) != 0 ||
           readerError.find("tagged sections") != std::string::npos;
}

}  // namespace

std::string RefusalWords(const std::string& readerError) {
    return IsAReplay(readerError) ? "damaged or incomplete (" + readerError + ")" : "not a replay of the game";
}

std::string RefusalWord(const std::string& readerError) {
    return IsAReplay(readerError) ? "damaged" : "not a replay";
}

std::string ReplayRefusal(const std::string& name, const std::string& readerError) {
    return name + " is " + RefusalWords(readerError) + (IsAReplay(readerError) ? "" : ".");
}

}  // namespace tempora::replay
