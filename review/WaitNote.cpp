/*
 * Saves a game that waits for its replay as a text note and rebuilds the request from it. A note
 * is a fixed first line, then key=value lines ending in CR LF, the last of which gives the byte
 * length of the results text that fills the rest. WriteWaitNote and ReadWaitNote must agree on the
 * keys, on that order and on the two build orders inside the results. The note's name and the
 * results' name share one stem, so either path can be worked out from the other.
 */
#include "review/WaitNote.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/FileSystem.h"
#include "base/NativeFiles.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/ProfileFile.h"

namespace tempora::review {
namespace {

constexpr const char* kFirstLine = "[waiting for the replay]";
constexpr const char* kResultsKey = "results";  // the last key: its value is the length of the results that follow

// The path without its extension, as the replay kept beside results is named.
std::string Stem(const std::string& path) {
    // Results paths and note paths both come through here and must give the same stem. The cut of
    // four characters relies on ReplayBeside ending its path in a dot and a three-character
    // extension.
    const std::string replay = ReplayBeside(path);
    return replay.substr(0, replay.size() - 4);
}

std::string FinishedText(const std::tm& time) {
    char text[80];
    // A tm counts years from 1900 and months from 0: tm_year 126 and tm_mon 11 are written as
    // 2026-12. ReadFinished takes the same offsets off again.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1,
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

bool ReadFinished(const std::string& text, std::tm& time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The last %c matches only when something follows the seconds, which makes the count 7 and
    // refuses the text. An empty text fails as well.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &rest) != 6)
        return false;
    time = std::tm{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return true;
}

bool ReadNumber(const std::string& text, long long& number) {
    // For an empty text strtoll would stop at the terminator at once, and the check below would
    // pass it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    number = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0';
}

// The held results in the words of a results file: the description, the
// player's build order and the planned one.
std::string HeldResultsText(const HeldResults& held) {
    // The recording must hold at least one build order. The player's goes first and the planned
    // one second, since ReadWaitNote tells them apart by position alone.
    const GameResults& recording = *held.recording;
    std::string text = WithProfileStrings("", "main", {{"player", recording.player}, {"trfile", recording.trfile}});
    text += BuildOrderSectionText(recording.buildOrders.front());
    return text + BuildOrderSectionText(held.planned);
}

}  // namespace

std::string WaitNotePath(const std::string& resultsPath) { return Stem(resultsPath) + ".wait"; }

bool WriteWaitNote(const ReplayWatchRequest& request, std::string& error) {
    // request.held must not be null: the caller checks it.
    const HeldResults& held = *request.held;
    const std::vector<std::pair<std::string, std::string>> values = {
        {"player", request.game.player},
        {"race", RaceLetter(request.game.race)},
        {"start", std::to_string(request.game.startTime)},
        {"frames", std::to_string(request.game.frames)},
        {"folder", request.folder},
        {"since", std::to_string(request.gameStart.time_since_epoch().count())},
        {"apm", std::to_string(held.apm)},
        {"finished", FinishedText(held.finished)},
    };
    std::string note = std::string(kFirstLine) + "\r\n";
    for (const auto& [key, value] : values) {
        // A line break inside a value would end its line early, and the remainder would be read as
        // a line of its own.
        if (value.find_first_of("\r\n") != std::string::npos) {
            error = "its " + key + " holds a line break";
            return false;
        }
        note += key + "=" + value + "\r\n";
    }
    const std::string results = HeldResultsText(held);
    // The results contain lines themselves, so their key comes last and its length, in bytes,
    // marks where they end: for 512 bytes, "results=512" and then the text.
    note += std::string(kResultsKey) + "=" + std::to_string(results.size()) + "\r\n" + results;
    const std::string path = WaitNotePath(request.resultsPath);
    // The results folder is made by the first results written: the first game may wait.
    const size_t slash = path.find_last_of("\\/");
    // A failure here is not looked at; it shows when the note itself cannot be written.
    if (slash != std::string::npos) CreateFolder(path.substr(0, slash));
    if (!WriteWholeFile(path, note)) {
        error = path + " cannot be written";
        return false;
    }
    return true;
}

bool ReadWaitNote(const std::string& path, ReplayWatchRequest& request, std::string& why) {
    std::string note;
    if (!ReadWholeFile(path, note)) {
        why = "it cannot be read";
        return false;
    }
    size_t at = 0;
    // Moves `at` past each line it returns; without a further CR LF it returns false and leaves
    // `at` where it was.
    const auto nextLine = [&](std::string& line) {
        const size_t end = note.find("\r\n", at);
        if (end == std::string::npos) return false;
        line = note.substr(at, end - at);
        at = end + 2;
        return true;
    };
    std::string line;
    if (!nextLine(line) || line != kFirstLine) {
        why = "it is not a note of a game waiting for its replay";
        return false;
    }
    std::map<std::string, std::string> values;
    while (nextLine(line)) {
        // Only the first equals sign splits the line, so a folder name may contain others.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) break;
        values[line.substr(0, equals)] = line.substr(equals + 1);
        // Stopping here leaves `at` on the first byte of the results, which the length checks
        // below count from.
        if (line.substr(0, equals) == kResultsKey) break;
    }
    const char* const numbers[] = {"start", "frames", "since", "apm", kResultsKey};
    std::map<std::string, long long> number;
    for (const char* key : numbers) {
        if (!values.count(key)) {
            why = std::string("it does not name its ") + key;
            return false;
        }
        if (!ReadNumber(values[key], number[key])) {
            why = std::string("its value ") + key + " is not a number";
            return false;
        }
    }
    if (!values.count("folder")) {
        why = "it does not name the folder";
        return false;
    }
    Race race = Race::Any;
    std::tm finished{};
    // Looking up a missing key yields an empty string, so the size check also refuses a note
    // without a race.
    if (values["race"].size() != 1 || !RaceFromLetter(values["race"][0], race)) {
        why = "its race is not a race";
        return false;
    }
    if (!ReadFinished(values["finished"], finished)) {
        why = "its value finished is not a time";
        return false;
    }
    const long long length = number[kResultsKey];
    // `at` never passes the end of the note, so the subtraction cannot wrap. A length of -1
    // becomes the largest size_t and counts as cut short.
    if (note.size() - at < static_cast<size_t>(length)) {
        why = "its results are cut short";
        return false;
    }
    auto recording = std::make_unique<GameResults>();
    int line_number = 0;
    // Bytes beyond the stated length are refused too, and exactly two build orders must be there
    // for the split below.
    if (note.size() - at != static_cast<size_t>(length) ||
        recording->ReadText(std::string_view(note).substr(at), line_number) != kReadOk ||
        recording->buildOrders.size() != 2) {
        why = "its results cannot be read";
        return false;
    }
    // The caller's request is first touched here, after every check, so a damaged note leaves it
    // unchanged.
    request = ReplayWatchRequest{};
    request.game = CoachedGame{values["player"], race, number["start"], static_cast<std::uint32_t>(number["frames"])};
    request.folder = values["folder"];
    // The number is a raw tick count of the library's file clock, as written by WriteWaitNote; its
    // unit and epoch depend on the standard library.
    request.gameStart = std::filesystem::file_time_type(std::filesystem::file_time_type::duration(number["since"]));
    // The note lies beside the results to come: they follow it when the
    // program's folder moves.
    request.resultsPath = Stem(path) + ".res";
    auto held = std::make_shared<HeldResults>();
    // The planned order is copied before it is popped; the recording then holds the player's order
    // alone.
    held->planned = recording->buildOrders.back();
    recording->buildOrders.pop_back();
    const size_t slash = request.resultsPath.find_last_of("\\/");
    recording->fileName = request.resultsPath.substr(slash == std::string::npos ? 0 : slash + 1);
    held->recording = std::move(recording);
    held->apm = static_cast<int>(number["apm"]);
    held->finished = finished;
    request.held = std::move(held);
    return true;
}

void RemoveWaitNote(const std::string& resultsPath) {
    std::filesystem::path path;
    std::error_code error;
    // With an error code, remove does not throw, and a note that is already gone is no error.
    if (ToNativePath(WaitNotePath(resultsPath), path)) std::filesystem::remove(path, error);
}

std::vector<std::string> WaitNotesIn(const std::string& resultsFolder) {
    std::vector<std::string> notes = FilesWithExtension(resultsFolder, ".wait");
    // The folder is put in front as it stands, so it must already end in a separator.
    for (std::string& name : notes) name = resultsFolder + name;
    return notes;
}

}  // namespace tempora::review
