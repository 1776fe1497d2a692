#include "replay/ImportRequest.h"

#include <cstdlib>

#include "base/FileSystem.h"
#include "coaching/GameResults.h"
#include "coaching/Race.h"
#include "replay/GameData.h"
#include "replay/GameText.h"
#include "replay/PlayerActivity.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayRefusal.h"
#include "replay/ResultsImport.h"

namespace tempora::replay {
namespace {

const char* RaceWord(Race race) {
    switch (race) {
        case Race::Zerg: return "Zerg";
        case Race::Terran: return "Terran";
        case Race::Protoss: return "Protoss";
        default: return "";
    }
}

}  // namespace

bool ImportRequest::Load(const std::string& path, std::string& error) {
    path_ = path;
    fileName_ = FileNameOf(path);
    players_.clear();
    results_ = IsResultsPath(path);
    if (results_) {
        if (!ImportResults(path, resultsText_, error)) {
            error = fileName_ + " " + error + ".";
            return false;
        }
        GameResults recorded;
        int line = 0;
        recorded.ReadPath(path, line);
        ImportablePlayer player;
        player.name = recorded.player;
        player.race = RaceWord(recorded.buildOrders.front().playerRace);
        player.apm = recorded.apm;
        players_.push_back(player);
        return true;
    }
    std::string content;
    if (!FileExists(path) || !ReadWholeFile(path, content)) {
        error = fileName_ + " cannot be opened.";
        return false;
    }
    replay_ = Replay();
    std::string readerError;
    if (!ReadReplay(reinterpret_cast<const std::uint8_t*>(content.data()), content.size(), true, replay_,
                    readerError)) {
        error = ReplayRefusal(fileName_, readerError);
        return false;
    }
    for (const Player& player : PlayersWhoPlayed(replay_)) {
        if (player.race > race::kProtoss) continue;
        players_.push_back(ImportablePlayer{player.id, ToProgramCodePage(player.name), RaceName(player.race),
                                            ActivityOf(replay_, player.id).perMinute});
    }
    if (players_.empty()) {
        error = fileName_ + " holds no player who gave commands.";
        return false;
    }
    return true;
}

bool ImportRequest::Write(const std::vector<int>& chosen, int untilFrame, std::string& text, std::string& fileName,
                          std::string& error) const {
    std::vector<std::uint8_t> ids;
    for (int index : chosen) {
        if (index >= 0 && index < static_cast<int>(players_.size())) ids.push_back(players_[index].id);
    }
    if (ids.empty()) {
        error = "no player chosen";
        return false;
    }
    if (results_) {
        text = resultsText_;
        fileName = ForFileName(fileName_.substr(0, fileName_.size() - 4)) + ".trn";
        return true;
    }
    const ImportedGame game = ImportReplay(replay_, fileName_, ids, untilFrame);
    text = ImportedTrainingText({game}, ImportOptions{});
    fileName = ImportFileName(game);
    return true;
}

std::string ImportedLine(int buildOrders, const std::string& from, const std::string& into) {
    return "Imported " + std::to_string(buildOrders) + (buildOrders == 1 ? " build order" : " build orders") +
           " from " + from + " into " + into;
}

bool IsResultsPath(const std::string& path) {
    static const std::string kExtension = ".res";
    if (path.size() < kExtension.size()) return false;
    for (size_t i = 0; i < kExtension.size(); ++i) {
        const char c = path[path.size() - kExtension.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != kExtension[i]) return false;
    }
    return true;
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UnusedFileName(const std::string& folder, const std::string& name) {
    if (!PathExists(folder + name)) return name;
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    for (int number = 2;; ++number) {
        const std::string candidate = stem + " (" + std::to_string(number) + ")" + extension;
        if (!PathExists(folder + candidate)) return candidate;
    }
}

bool ParseGameClock(const std::string& text, int& frames) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 3 || text.size() - colon != 3) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != colon && (text[i] < '0' || text[i] > '9')) return false;
    }
    const int seconds = std::atoi(text.c_str() + colon + 1);
    if (seconds > 59) return false;
    frames = static_cast<int>((std::atoi(text.c_str()) * 60 + seconds) * kFramesPerSecond);
    return true;
}

}  // namespace tempora::replay
