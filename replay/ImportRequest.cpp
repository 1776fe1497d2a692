/*
 * Takes a chosen replay or results file through the import: Load reads it and lists its players,
 * GameSummary describes it, and Write makes the training text for the chosen players. Load must
 * succeed first, since the other two work from what it stored: the decoded replay, or for a
 * results file the finished training text. Nothing here writes to disk; UnusedFileName and
 * FileNameForText only look in the folder to pick a name for the caller to save under.
 */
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

// "name.ext", then "name (2).ext", "name (3).ext" and so on.
std::string NumberedName(const std::string& name, int number) {
    if (number == 1) return name;
    // The last dot counts: "a.b.trn" with number 2 becomes "a.b (2).trn".
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    return stem + " (" + std::to_string(number) + ")" + extension;
}

}  // namespace

bool ImportRequest::Load(const std::string& path, std::string& error) {
    path_ = path;
    fileName_ = FileNameOf(path);
    // Emptied before anything can fail, so that after a failed Load, Write finds no player and
    // refuses.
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
        // The id stays 0: for a results file Write needs it just to see that somebody was chosen.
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
        // Race codes above Protoss's are passed over; a replay that leaves no other player is
        // refused below.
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
                          std::string& error, const ImportOptions& options) const {
    std::vector<std::uint8_t> ids;
    for (int index : chosen) {
        // Indexes outside the list are dropped without an error of their own; Write refuses when
        // none is left.
        if (index >= 0 && index < static_cast<int>(players_.size())) ids.push_back(players_[index].id);
    }
    if (ids.empty()) {
        error = "no player chosen";
        return false;
    }
    if (results_) {
        text = resultsText_;
        // Load took this path for a name ending in ".res", so there are four characters to cut:
        // "game.res" gives "game.trn".
        fileName = ForFileName(fileName_.substr(0, fileName_.size() - 4)) + ".trn";
        return true;
    }
    const ImportedGame game = ImportReplay(replay_, fileName_, ids, untilFrame);
    text = ImportedTrainingText({game}, options);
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

// The name is found, not reserved: two calls with no file saved between them give the same name.
std::string UnusedFileName(const std::string& folder, const std::string& name) {
    for (int number = 1;; ++number) {
        const std::string candidate = NumberedName(name, number);
        if (!PathExists(folder + candidate)) return candidate;
    }
}

std::string FileNameForText(const std::string& folder, const std::string& name, const std::string& text,
                            bool& alreadyThere) {
    for (int number = 1;; ++number) {
        const std::string candidate = NumberedName(name, number);
        std::string held;
        if (!PathExists(folder + candidate)) {
            alreadyThere = false;
            return candidate;
        }
        // A file that cannot be read counts as a different one, so the search goes on to the next
        // number. If "a.trn" holds other text and "a (2).trn" this text, the answer is "a
        // (2).trn".
        if (ReadWholeFile(folder + candidate, held) && held == text) {
            alreadyThere = true;
            return candidate;
        }
    }
}

bool ParseGameClock(const std::string& text, int& frames) {
    const bool allDigits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    // A bare number is minutes, as a player says "until 7".
    if (allDigits && text.size() <= 3) {
        // The limit of three digits bounds the product; "1000" goes on to the colon test and is
        // refused there.
        frames = static_cast<int>(std::atoi(text.c_str()) * 60 * kFramesPerSecond);
        return true;
    }
    const size_t colon = text.find(':');
    // One to three characters, a colon and exactly two more: "7:05" has its colon at 1 and 4 - 1 =
    // 3, while "7:5" gives 2 and is refused.
    if (colon == std::string::npos || colon == 0 || colon > 3 || text.size() - colon != 3) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i != colon && (text[i] < '0' || text[i] > '9')) return false;
    }
    const int seconds = std::atoi(text.c_str() + colon + 1);
    if (seconds > 59) return false;
    // atoi stops at the colon, so "7:05" counts 7 * 60 + 5 = 425 seconds; a part of a frame left
    // over is cut off.
    frames = static_cast<int>((std::atoi(text.c_str()) * 60 + seconds) * kFramesPerSecond);
    return true;
}

std::string ImportRequest::GameSummary() const {
    if (results_) return std::string();
    std::string matchup;
    for (const ImportablePlayer& player : players_) {
        if (!matchup.empty()) matchup += "v";
        matchup += player.race.substr(0, 1);
    }
    // Map names often carry blanks around them (and colour codes).
    std::string map = ToProgramCodePage(replay_.header.mapName);
    // For a name that is all blanks the first erase takes everything; the second then gets npos +
    // 1, which is 0, and finds nothing left to erase.
    map.erase(0, map.find_first_not_of(' '));
    map.erase(map.find_last_not_of(' ') + 1);
    return matchup + " on " + map + ", " + UtcTime(replay_.header.startTime).substr(0, 10) + ", " +
           GameTime(replay_.header.frames, replay_.header.speed) + " long";
}

}  // namespace tempora::replay
