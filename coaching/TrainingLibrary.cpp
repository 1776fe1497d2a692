/*
 * Loads the training files of one folder and keeps track of which file and matchup are in use.
 * LoadFolder takes the files tempora.cfg lists, in that order, then adds others found in the
 * folder and writes the list again if it changed. The selecting methods pass the matchup on to the
 * current file, which chooses the build order and resets its goals. CurrentFile checks the index,
 * so an index out of range means that no file is in use.
 */
#include "coaching/TrainingLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "base/TextCompare.h"
#include "coaching/TrainingFolders.h"

namespace tempora {
namespace {

constexpr const char* kConfigName = "tempora.cfg";

struct ConfigLine {
    bool off;
    std::string fileName;
};

// The "<number>=<file name>" lines of tempora.cfg; empty lines, comments and
// lines without "=" or without a name yield nothing. A line is read whole,
// however long: a file name of up to 255 characters in a deep folder must
// keep its place (training files are read in pieces, this list is not).
std::vector<ConfigLine> ParseConfig(const std::string& content) {
    std::vector<ConfigLine> lines;
    const char* next = content.data();
    const char* end = next + content.size();
    while (next < end) {
        const char* feed = static_cast<const char*>(std::memchr(next, '\n', static_cast<size_t>(end - next)));
        const char* lineEnd = feed ? feed + 1 : end;
        std::string line(next, lineEnd);
        next = lineEnd;
        // The line ends at its first CR or LF, and at a zero byte, as a name does.
        line.resize(std::min(line.find_first_of(std::string("\r\n\0", 3)), line.size()));
        size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == ';') continue;
        size_t equals = line.find('=', start);
        // The second test drops a line whose name is empty, such as "0=".
        if (equals == std::string::npos || equals + 1 >= line.size()) continue;
        // The number before "=" is the off switch: "1=a.trn" is off and "0=a.trn" is on. Text
        // without a number reads as 0, thus on.
        bool off = std::atoi(line.substr(start, equals - start).c_str()) != 0;
        // Only the first "=" divides the line, so a name may contain others.
        lines.push_back(ConfigLine{off, line.substr(equals + 1)});
    }
    return lines;
}

}  // namespace

// The current index is left as it was; call SelectFile afterwards to choose a file and its build
// order.
void TrainingLibrary::LoadFolder(const std::string& name) {
    folder = name;
    const std::string subfolderPath = TrainingFolderPath(name);
    configPath = subfolderPath + kConfigName;
    // This destroys the records, so pointers from CurrentFile, and to build orders or goals in
    // them, end here.
    files.clear();

    GoalTexts texts;
    bool rewrite = ReadConfig(texts);
    std::unordered_set<std::string> known;  // names loaded so far, folded
    for (const auto& file : files) known.insert(FoldedCase(file->fileName));
    int newFiles = 0;
    for (const std::string& found : FilesWithExtension(subfolderPath, ".trn")) {
        // The insert fails for a name already loaded, which keeps a listed file from being loaded
        // again by the folder search.
        if (!known.insert(FoldedCase(found)).second) continue;
        int code = 0;
        // A file with a syntax error joins the list too but is not counted, so it alone does not
        // cause tempora.cfg to be written.
        if (Load(found, false, texts, &code) && code == kReadOk) ++newFiles;
    }
    if (newFiles > 0 || rewrite) WriteConfig();
}

// Loads the files tempora.cfg lists; true when one of them is missing, so
// that tempora.cfg must be written again.
bool TrainingLibrary::ReadConfig(GoalTexts& texts) {
    std::string content;
    // Without a readable list nothing counts as missing; the files found in the folder then decide
    // whether one is written.
    if (!ReadWholeFile(configPath, content)) return false;
    bool missing = false;
    for (const ConfigLine& line : ParseConfig(content)) {
        // A name leading outside the folder is treated like a missing file.
        if (!StaysInFolder(line.fileName) || !Load(line.fileName, line.off, texts, nullptr)) missing = true;
    }
    return missing;
}

bool TrainingLibrary::Load(const std::string& fileName, bool off, GoalTexts& texts, int* code) {
    LoadedFile loaded = LoadTrainingFile(folder, fileName, off, &texts);
    if (code) *code = loaded.code;
    // The code is handed out before this return, so the caller gets it even when no record exists.
    if (!loaded.file) return false;
    files.push_back(std::move(loaded.file));
    if (loaded.code != kReadOk) {
        TrainingFile& faulty = *files.back();
        // A faulty file stays in the list, switched off, so that NextFile passes over it.
        faulty.off = true;
        messages_.Show(SyntaxErrorText(loaded.code, folder, fileName, loaded.line), "Tempora");
    }
    return true;
}

int TrainingLibrary::WriteConfig() const {
    std::string text;
    // The list's order and the off switches are kept here, in the form ParseConfig reads back.
    for (const auto& file : files) text += (file->off ? "1=" : "0=") + file->fileName + "\r\n";
    return WriteWholeFile(configPath, text) ? kReadOk : kCannotWriteConfig;
}

TrainingFile* TrainingLibrary::CurrentFile() {
    if (currentFile < 0 || currentFile >= static_cast<int>(files.size())) return nullptr;
    return files[currentFile].get();
}

const TrainingFile* TrainingLibrary::CurrentFile() const {
    return const_cast<TrainingLibrary*>(this)->CurrentFile();
}

void TrainingLibrary::SelectFile(int index) {
    if (files.empty()) return;
    currentFile = index;
    // Time 0 marks no goal as passed, so the whole build order lies ahead.
    if (TrainingFile* file = CurrentFile()) file->SelectBuildOrder(matchup, 0);
}

int TrainingLibrary::IndexOfFile(const std::string& fileName) const {
    for (size_t index = 0; index < files.size(); ++index) {
        if (EqualsIgnoringCase(files[index]->fileName, fileName)) return static_cast<int>(index);
    }
    // An unknown name gives 0 as well, so the result cannot tell it from the first file.
    return 0;
}

bool TrainingLibrary::PickFile(int index) {
    // Picking the file already in use changes nothing, so its goals keep their statuses;
    // SelectFile would reset them.
    if (index == currentFile || files.empty()) return false;
    SelectFile(index);
    return true;
}

void TrainingLibrary::SetMatchup(const Matchup& newMatchup, int now) {
    // With no files loaded the matchup stays unchanged too.
    if (files.empty()) return;
    matchup = newMatchup;
    if (TrainingFile* file = CurrentFile()) file->SelectBuildOrder(matchup, now);
}

bool TrainingLibrary::CycleMatchup(int now, bool withPlayer) {
    // The matchup moves on even when no file is in use, and the result is still true.
    if (!matchup.Next(withPlayer)) return false;
    if (TrainingFile* file = CurrentFile()) file->SelectBuildOrder(matchup, now);
    return true;
}

bool TrainingLibrary::NextBuildOrder(int now) {
    TrainingFile* file = CurrentFile();
    return file && file->NextBuildOrder(matchup, now);
}

bool TrainingLibrary::NextFile() {
    int count = static_cast<int>(files.size());
    if (count == 0) return false;
    // Brings any index into range: with five files, -1 becomes 4, so the search begins at file 0.
    int start = ((currentFile % count) + count) % count;
    // The last step comes back to the starting file. If it is the only one switched on, it is
    // selected again, its goals are reset and the result is true.
    for (int step = 1; step <= count; ++step) {
        int index = (start + step) % count;
        if (files[index]->off) continue;
        SelectFile(index);
        return true;
    }
    return false;
}

std::string TrainingLibrary::BuildOrderLabel() const {
    const TrainingFile* file = CurrentFile();
    if (!file) return "<no file>";
    const BuildOrder* buildOrder = file->CurrentBuildOrderRef();
    if (!buildOrder) return "<no BO for match up>";
    int place = 0;
    // `place` counts from 0, so the second of three matching build orders reads "2/3" before its
    // title.
    int count = file->CountMatching(matchup, place);
    return std::to_string(place + 1) + "/" + std::to_string(count) + " " + buildOrder->title;
}

}  // namespace tempora
