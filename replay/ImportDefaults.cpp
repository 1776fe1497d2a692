#include <cctype>

#include "replay/ImportRequest.h"

namespace tempora::replay {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The library's LIKE of a player filter: any letter case, "*" any text. The
// usual walk that goes back to the last "*" only: at most name x filter steps.
bool FitsFilter(const std::string& name, const std::string& filter) {
    size_t n = 0, f = 0, starF = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (f < filter.size() && filter[f] == '*') {
            starF = f++;
            starN = n;
        } else if (f < filter.size() && Lower(filter[f]) == Lower(name[n])) {
            ++f;
            ++n;
        } else if (starF != std::string::npos) {
            f = starF + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (f < filter.size() && filter[f] == '*') ++f;
    return f == filter.size();
}

}  // namespace

int PlayerToPreselect(const std::vector<ImportablePlayer>& players, const std::string& filter) {
    if (filter.empty()) return 0;
    for (size_t i = 0; i < players.size(); ++i) {
        if (FitsFilter(players[i].name, filter)) return static_cast<int>(i);
    }
    return 0;
}

std::string MadePlanLine(const std::string& fileName, bool alreadyThere) {
    return alreadyThere ? "The plan " + fileName + " is in the training folder already"
                        : "Made the plan " + fileName + " from the replay library";
}

}  // namespace tempora::replay
