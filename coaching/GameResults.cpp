#include "coaching/GameResults.h"

#include <cstring>

#include "base/FileSystem.h"
#include "coaching/BuildOrderWriter.h"
#include "coaching/LocalTime.h"
#include "coaching/ProfileFile.h"
#include "coaching/RecordPaths.h"

namespace tempora {
namespace {

std::string Formatted(const char* format, const std::tm& time) {
    char text[64];
    size_t length = std::strftime(text, sizeof text, format, &time);
    return std::string(text, length);
}

}  // namespace

int GameResults::Write(int gameApm, const BuildOrder& plannedBuildOrder) {
    return Write(gameApm, plannedBuildOrder, LocalTimeNow());
}

int GameResults::Write(int gameApm, const BuildOrder& plannedBuildOrder, const std::tm& now) {
    buildOrders.push_back(plannedBuildOrder);
    apm = gameApm;
    date = Formatted("%d/%m/%Y", now);
    // However the name was made, the file stays inside the results folder.
    fileName = SafeFileName(fileName);
    std::string path = RecordPath(*this, true);

    // A file of this name is the record of an earlier game in the same minute:
    // its description values are replaced and this game's build orders follow
    // its own. The whole new text then replaces the file in one step.
    std::string content;
    ReadWholeFile(path, content);
    std::vector<std::pair<std::string, std::string>> values{
        {"player", player}, {"trfile", trfile}, {"apm", std::to_string(apm)}, {"date", date}};
    // The earlier game's clock offset is not this game's.
    if (clockOffKnown)
        values.emplace_back("clockoff", std::to_string(clockOffMs));
    else
        content = WithoutProfileString(content, "main", "clockoff");
    content = WithProfileStrings(content, "main", values);
    // Only the player's build order and the planned one go to the file.
    for (size_t i = 0; i < buildOrders.size() && i < 2; ++i) content += BuildOrderSectionText(buildOrders[i]);
    return WriteWholeFile(path, content) ? kReadOk : kCannotOpen;
}

int GameResults::Load(const std::string& fullPath) {
    int line = 0;
    loadResult = ReadPath(fullPath, line);
    return loadResult;
}

std::string ResultsFileName(const std::string& player, const std::tm& firstConfirmation) {
    return SafeFileName(player + "-" + Formatted("%y%m%d-%H%M", firstConfirmation) + ".res");
}

std::string SafeFileName(const std::string& name) {
    std::string safe = name;
    for (char& c : safe) {
        if (static_cast<unsigned char>(c) < 32 || c == 127 || std::strchr("\\/:*?\"<>|", c)) c = '_';
    }
    return safe;
}

}  // namespace tempora
