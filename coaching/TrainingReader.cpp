// The reader of training and results files: line pieces, sections, keys and goals.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "base/TextCompare.h"
#include "coaching/GoalTexts.h"
#include "coaching/RecordPaths.h"
#include "coaching/TrainingFile.h"

namespace tempora {
namespace {

// A piece of text that is not copied: the reader's lines, keys and values.
struct Span {
    const char* begin = nullptr;
    const char* end = nullptr;

    size_t size() const { return static_cast<size_t>(end - begin); }
    bool empty() const { return begin == end; }
    std::string_view view() const { return std::string_view(begin, size()); }
    std::string str() const { return std::string(begin, end); }
    // Whether the text is `word` (lower case) in any case.
    template <size_t N>
    bool Is(const char (&word)[N]) const {
        constexpr size_t length = N - 1;
        if (size() != length) return false;
        for (size_t i = 0; i < length; ++i) {
            if (AsciiLower(begin[i]) != word[i]) return false;
        }
        return true;
    }
};

// The decimal number that begins the text: optional blanks and sign, then
// digits up to the first other character; no digits give 0. Unlike atoi it
// cannot overflow: a value beyond int is held at the limit.
int LeadingNumber(const char* text, const char* end) {
    const char* p = text;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        if (value <= INT_MAX) value = value * 10 + (*p - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool InMinuteRange(int value) { return value >= 0 && value <= 59; }

class Reader {
public:
    Reader(TrainingFile& file, GoalTexts& texts) : file_(file), texts_(texts) {}

    // Handles the whole pieces of `data` and returns how many bytes they took.
    // Unless `atEnd`, a last piece that might still grow (no line feed yet and
    // shorter than a full piece) is left for the next call.
    size_t Consume(const char* data, size_t size, bool atEnd) {
        const char* end = data + size;
        const char* next = data;
        while (result_ == kReadOk && next < end) {
            Span piece = NextPiece(next, end);
            bool complete = piece.end[-1] == '\n' || piece.size() == kLinePieceLength;
            if (!complete && !atEnd) break;
            next = piece.end;
            Span text = CutAtLineEnd(piece);
            // Lines are numbered as a text editor shows them: blank lines
            // count, and the pieces of one long line share its number.
            const int editorLine = lineFeeds_ + 1;
            if (piece.end[-1] == '\n') ++lineFeeds_;
            if (text.empty()) continue;
            lineNumber_ = editorLine;
            HandleLine(text);
        }
        return static_cast<size_t>(next - data);
    }

    bool Failed() const { return result_ != kReadOk; }

    int Finish(int& line) {
        FileCurrentBuildOrder();
        line = lineNumber_;
        return result_;
    }

private:
    // Up to kLinePieceLength characters, up to and including a line feed.
    static Span NextPiece(const char* from, const char* end) {
        size_t room = static_cast<size_t>(end - from);
        if (room > kLinePieceLength) room = kLinePieceLength;
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', room));
        return Span{from, feed ? feed + 1 : from + room};
    }

    // The piece up to its first CR or LF (a NUL ends it too, as it ends a C string).
    static Span CutAtLineEnd(Span piece) {
        const char* p = piece.begin;
        while (p < piece.end && *p != '\r' && *p != '\n' && *p != '\0') ++p;
        return Span{piece.begin, p};
    }

    void HandleLine(Span line) {
        while (!line.empty() && *line.begin == ' ') ++line.begin;
        if (line.empty() || *line.begin == ';') return;
        if (*line.begin == '[') return HandleHeader(line);

        Span key, value;
        if (strategyMode_) {
            value = line;
        } else {
            while (!line.empty() && *line.begin == '=') ++line.begin;
            if (line.empty()) return;
            const char* equals = static_cast<const char*>(std::memchr(line.begin, '=', line.size()));
            key = Span{line.begin, equals ? equals : line.end};
            value = Span{equals ? equals + 1 : line.end, line.end};
        }
        if (section_.empty()) return;
        result_ = HandleSectionLine(key, value);
        newSection_ = false;
    }

    // "[name]": anything after the last "]" is ignored. Without a "]" the
    // line ends the current section and nothing counts until the next header.
    void HandleHeader(Span line) {
        const char* close = nullptr;
        for (const char* p = line.end; p > line.begin + 1;) {
            if (*--p == ']') {
                close = p;
                break;
            }
        }
        strategyMode_ = false;
        mainSection_ = false;
        if (!close) {
            section_.clear();
            return;
        }
        section_.assign(line.begin + 1, close);
        newSection_ = true;
        strategyMode_ = EqualsIgnoringCase(section_, "strategy");
        mainSection_ = EqualsIgnoringCase(section_, "main");
    }

    int HandleSectionLine(Span key, Span value) {
        if (mainSection_) return HandleMainKey(key, value);
        if (strategyMode_) {
            if (!file_.strategy.empty()) file_.strategy += "\r\n";
            file_.strategy.append(value.begin, value.end);
            return kReadOk;
        }
        return HandleBuildOrderKey(key, value);
    }

    int HandleMainKey(Span key, Span value) {
        if (key.Is("title")) file_.title = value.str();
        else if (key.Is("author")) file_.author = value.str();
        else if (key.Is("description")) file_.description = value.str();
        else if (key.Is("date")) file_.date = value.str();
        else if (key.Is("player")) file_.player = value.str();
        else if (key.Is("trfile")) file_.trfile = value.str();
        else if (key.Is("apm")) file_.apm = LeadingNumber(value.begin, value.end);
        else if (key.Is("clockoff")) ReadClockOff(value.str());
        else return kUnknownMainKey;
        return kReadOk;
    }

    // A whole signed number of milliseconds, within a day; anything else is not known.
    void ReadClockOff(const std::string& text) {
        char* end = nullptr;
        const long ms = std::strtol(text.c_str(), &end, 10);
        file_.clockOffKnown = !text.empty() && end != nullptr && *end == '\0' && ms > -86400000L && ms < 86400000L;
        file_.clockOffMs = file_.clockOffKnown ? static_cast<int>(ms) : 0;
    }

    int HandleBuildOrderKey(Span key, Span value) {
        if (newSection_ || !hasCurrent_) {
            FileCurrentBuildOrder();
            current_ = BuildOrder();
            current_.title = section_;
            hasCurrent_ = true;
        }
        if (key.Is("matchup")) return ReadMatchup(value);
        if (key.Is("at")) return ReadGoal(value);
        if (key.Is("author")) current_.author = value.str();
        else if (key.Is("description")) current_.description = value.str();
        else if (key.Is("date")) current_.date = value.str();
        else return kUnknownBuildOrderKey;
        return kReadOk;
    }

    int ReadMatchup(Span value) {
        while (!value.empty() && *value.begin == ' ') ++value.begin;
        Race player, opponent;
        if (value.size() < 3 || !RaceFromLetter(value.begin[0], player) ||
            !RaceFromLetter(value.begin[2], opponent)) {
            return kBadMatchup;
        }
        current_.playerRace = player;
        current_.opponentRace = opponent;
        return kReadOk;
    }

    // at=TIME,TEXT[,SOUND]: empty fields are skipped, fields after the third ignored.
    int ReadGoal(Span value) {
        Span fields[3];
        int count = 0;
        for (const char* p = value.begin; p < value.end && count < 3;) {
            const char* comma = static_cast<const char*>(std::memchr(p, ',', value.end - p));
            const char* fieldEnd = comma ? comma : value.end;
            if (fieldEnd > p) fields[count++] = Span{p, fieldEnd};
            p = fieldEnd + 1;
        }
        if (count == 0) return kGoalWithoutField;
        if (count == 1) return kGoalWithoutTextOrBadTime;

        const Span& time = fields[0];
        if (time.size() != 5 && time.size() != 11) return kGoalWithoutTextOrBadTime;
        int minutes = LeadingNumber(time.begin, time.end);
        if (!InMinuteRange(minutes)) return kBadMinutes;
        int seconds = LeadingNumber(time.begin + 3, time.end);
        if (!InMinuteRange(seconds)) return kBadSeconds;
        int repeat = 0;
        if (time.size() == 11) {
            int repeatMinutes = LeadingNumber(time.begin + 6, time.end);
            if (!InMinuteRange(repeatMinutes)) return kBadRepeatMinutes;
            int repeatSeconds = LeadingNumber(time.begin + 9, time.end);
            if (!InMinuteRange(repeatSeconds)) return kBadRepeatSeconds;
            repeat = repeatMinutes * 60 + repeatSeconds;
        }

        const Span& text = fields[1];
        const char* bracket = static_cast<const char*>(std::memchr(text.begin, '[', text.size()));
        int duration = 0;
        if (bracket) {
            duration = LeadingNumber(bracket + 1, text.end);
            if (duration == -1) return kBadDuration;
        }

        // Only a valid goal is made, in place at the end of the section's goals.
        Goal& goal = goals_.emplace_back();
        goal.time = goal.nextDue = minutes * 60 + seconds;
        goal.repeat = repeat;
        goal.duration = duration;
        goal.hasDuration = duration > 0;
        const GoalTexts::Action& action = texts_.ActionOf(Span{text.begin, bracket ? bracket : text.end}.view());
        goal.text = action.text;
        goal.kind = action.kind;
        goal.supply = action.supply;
        if (count == 3) goal.sound = texts_.SoundOf(fields[2].view());
        return kReadOk;
    }

    // Common build orders and the others go to their own lists. The goals
    // gathered for the section move into a list of exactly their number.
    void FileCurrentBuildOrder() {
        if (!hasCurrent_) return;
        current_.goals.reserve(goals_.size());
        current_.goals.insert(current_.goals.end(), std::make_move_iterator(goals_.begin()),
                              std::make_move_iterator(goals_.end()));
        goals_.clear();
        auto& list = EqualsIgnoringCase(current_.title, "common") ? file_.commonBuildOrders
                                                                  : file_.buildOrders;
        list.push_back(std::move(current_));
        hasCurrent_ = false;
    }

    TrainingFile& file_;
    GoalTexts& texts_;
    std::string section_;
    bool strategyMode_ = false;
    bool mainSection_ = false;
    bool newSection_ = false;
    bool hasCurrent_ = false;
    int lineNumber_ = 0;  // the line of the last piece handled, 0 before any
    int lineFeeds_ = 0;   // the line feeds consumed so far
    BuildOrder current_;
    std::vector<Goal> goals_;  // the current section's goals; keeps its room between sections
    int result_ = kReadOk;
};

// Everything after the last folder separator (either kind on Windows).
std::string NameAfterFolder(const std::string& path) {
    size_t last = path.find_last_of(kPathSeparator == '\\' ? "\\/" : "/");
    return last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace

int TrainingFile::Read(const std::string& subfolder, const std::string& name, int& line,
                       GoalTexts* texts) {
    folder = subfolder;
    fileName = name;
    return ReadFile(RecordPath(*this, false), line, texts);
}

int TrainingFile::ReadPath(const std::string& fullPath, int& line, GoalTexts* texts) {
    fileName = NameAfterFolder(fullPath);
    return ReadFile(fullPath, line, texts);
}

int TrainingFile::ReadText(std::string_view text, int& line, GoalTexts* texts) {
    GoalTexts ownTexts;
    Reader reader(*this, texts ? *texts : ownTexts);
    reader.Consume(text.data(), text.size(), true);
    return reader.Finish(line);
}

// The file is read in blocks; the reader takes the whole pieces of each and
// the rest of a block is carried over to the front of the next.
int TrainingFile::ReadFile(const std::string& path, int& line, GoalTexts* texts) {
    std::FILE* input = std::fopen(path.c_str(), "rb");
    if (!input) return kCannotOpen;
    // The blocks go straight into the buffer below; a stream buffer of its
    // own would only cost an allocation and a query of the file per file.
    std::setvbuf(input, nullptr, _IONBF, 0);
    GoalTexts ownTexts;
    Reader reader(*this, texts ? *texts : ownTexts);
    static constexpr size_t kBlock = 64 * 1024;
    static constexpr size_t kBufferSize = kBlock + kLinePieceLength;
    // On the stack, like ReadWholeFile's: no heap block per file, and not
    // zeroed, as only the bytes read are used.
    char buffer[kBufferSize];
    size_t carried = 0;
    bool atEnd = false;
    while (!atEnd && !reader.Failed()) {
        size_t room = kBufferSize - carried;
        size_t got = std::fread(buffer + carried, 1, room, input);
        atEnd = got < room;  // fread comes back short only at the end (or on an error)
        size_t held = carried + got;
        size_t used = reader.Consume(buffer, held, atEnd);
        carried = held - used;
        std::memmove(buffer, buffer + used, carried);
    }
    std::fclose(input);
    return reader.Finish(line);
}

LoadedFile LoadTrainingFile(const std::string& folder, const std::string& fileName, bool off,
                            GoalTexts* texts) {
    LoadedFile loaded;
    loaded.file = std::make_unique<TrainingFile>(off, FileKind::Training);
    loaded.code = loaded.file->Read(folder, fileName, loaded.line, texts);
    if (loaded.code == kCannotOpen) loaded.file.reset();
    return loaded;
}

std::string SyntaxErrorText(int code, const std::string& folder, const std::string& fileName,
                            int line) {
    return "Syntax error " + std::to_string(code) + " in file /" + folder + "/" + fileName +
           " at line " + std::to_string(line);
}

const char* ReadCodeExplanation(int code) {
    switch (code) {
    case kReadOk: return "ok";
    case kUnknownMainKey: return "unknown key in the main section";
    case kBadMatchup: return "matchup value whose first or third character is no race letter";
    case kUnknownBuildOrderKey: return "unknown key in a build-order section";
    case kGoalWithoutField: return "goal line without any field";
    case kGoalWithoutTextOrBadTime:
        return "goal line without a text field, or a time that is not 5 or 11 characters long";
    case kBadMinutes: return "minutes of the time outside 0 to 59";
    case kBadSeconds: return "seconds of the time outside 0 to 59";
    case kBadRepeatMinutes: return "minutes of the repeat interval outside 0 to 59";
    case kBadRepeatSeconds: return "seconds of the repeat interval outside 0 to 59";
    case kBadDuration: return "duration written as [-1]";
    case kCannotOpen: return "the file cannot be opened";
    case kCannotWriteConfig: return "tempora.cfg cannot be written";
    default: return "unknown error";
    }
}

}  // namespace tempora
