/*
 * Turns the text of a scenario into a list of steps, line by line. ParseScenario splits the lines,
 * skips blank ones and comments, and takes apart the "at" prefix; ParseCommand then fills one step
 * according to the first word. Problems travel back as text, with an empty string for success, and
 * the first one ends the parse with its line number put in front. Ranges and lengths are checked
 * here, before any step is handed to the caller.
 */
#include "tools/gamesim/Scenario.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "tools/gamesim/GameLayout.h"
#include "tools/gamesim/GameRecording.h"

namespace tempora::gamesim {
namespace {

// Counting the carriage return as blank lets Trim remove it from files with Windows line ends.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A text of blanks alone gives an empty string, because both ends meet.
std::string Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Splits "word rest of line" into the lower-cased word and the trimmed rest.
void SplitWord(const std::string& line, std::string& word, std::string& rest) {
    // Expects a line that does not begin with a blank, or the word comes out empty. The callers
    // pass trimmed text.
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    word = line.substr(0, end);
    // Only the word is lower-cased, so names in the rest keep their case. tolower is undefined for
    // negative values other than EOF, hence the unsigned char.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    rest = Trim(line.substr(end));
}

bool ParseInteger(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno when a number is too large but does not clear it, so an old error would
    // otherwise count against this number. The test of `end` refuses trailing characters, as in
    // "12x". `value` is written only on success.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

bool ParseNumber(const std::string& text, double low, double high, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // strtod also accepts "nan", for which every comparison is false; asking for "not inside the
    // range" refuses it, where "below or above" would let it through. Infinity and overflow fall
    // outside the finite limits the callers give.
    if (*end != '\0' || !(parsed >= low && parsed <= high)) return false;
    value = parsed;
    return true;
}

bool ParseRace(const std::string& text, std::int64_t& race) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Words and numbers lead to the same values: "Protoss", "p" and "2" all give 2.
    if (lower == "zerg" || lower == "z") race = 0;
    else if (lower == "terran" || lower == "t") race = 1;
    else if (lower == "protoss" || lower == "p") race = 2;
    else return ParseInteger(text, -128, 255, race);
    return true;
}

// Parses one command (without a leading "at") into `step`; returns the error text or "".
std::string ParseCommand(const std::string& line, Step& step) {
    std::string word, rest;
    SplitWord(line, word, rest);
    const std::uint32_t maxU32 = 0xFFFFFFFFu;

    // These three helpers set the command before they check its argument, so a step is half filled
    // after an error and must be thrown away, as ParseScenario does.
    auto integer = [&](Command command, std::int64_t low, std::int64_t high) -> std::string {
        step.command = command;
        if (ParseInteger(rest, low, high, step.value)) return "";
        return word + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    };
    auto text = [&](Command command, std::size_t size) -> std::string {
        step.command = command;
        // An empty text is accepted, so "name" alone clears the name. The limit counts bytes, not
        // letters.
        step.text = rest;
        if (rest.size() <= size) return "";
        return word + " takes at most " + std::to_string(size) + " characters";
    };
    auto bare = [&](Command command) -> std::string {
        step.command = command;
        return rest.empty() ? "" : word + " takes nothing after it";
    };

    if (word == "speed") {
        step.command = Command::Speed;
        return ParseNumber(rest, 0, 10000, step.number) ? "" : "speed needs a number from 0 to 10000";
    }
    if (word == "wait") {
        step.command = Command::Wait;
        return ParseNumber(rest, 0, 86400, step.number) ? "" : "wait needs seconds from 0 to 86400";
    }
    if (word == "until") {
        step.command = Command::Until;
        // The -1 for a malformed time doubles as the error mark, as no valid time is negative.
        step.value = ParseGameTime(rest);
        return step.value >= 0 ? "" : "until needs a game time as m:ss or h:mm:ss";
    }
    if (word == "frame") return integer(Command::Frame, 0, maxU32);
    if (word == "replay") return integer(Command::Replay, 0, 255);
    if (word == "chatindex") return integer(Command::ChatIndex, 0, 255);
    if (word == "minerals") return integer(Command::Minerals, INT32_MIN, INT32_MAX);
    if (word == "gas") return integer(Command::Gas, INT32_MIN, INT32_MAX);
    if (word == "exit") {
        // The helper sees `rest` by reference, so a bare "exit" is parsed as "exit 0".
        if (rest.empty()) rest = "0";
        return integer(Command::Exit, 0, 255);
    }
    if (word == "endwatch") {
        // `rest` keeps its case, so "Change" is not taken here and fails as a number below.
        if (rest == "change") return step.command = Command::EndWatchChange, "";
        std::string error = integer(Command::EndWatch, 0, maxU32);
        return error.empty() ? "" : error + ", or \"change\"";
    }
    if (word == "name") return text(Command::Name, kLocalNameSize);
    if (word == "tag") return text(Command::Tag, 4);
    // One less than the field, because the lead byte takes the first of its 16 places.
    if (word == "supply") return text(Command::Supply, kSupplyTextSize - 1);
    if (word == "press") return integer(Command::Press, 1, 254);
    if (word == "order") {
        step.command = Command::Order;
        step.text = rest;
        // Used only for the check; the step keeps the name as text. GameRecording::Order drops
        // unknown names silently, so a misspelt one has to be caught here.
        Orderable what;
        return FindOrderable(rest, what) ? "" : "order needs a unit, building, research or upgrade of the game, "
                                                 "as the game names it (\"Pylon\")";
    }
    if (word == "foreground") return bare(Command::Foreground);
    if (word == "dump") return bare(Command::Dump);
    if (word == "repaint") return bare(Command::Repaint);
    if (word == "player") {
        step.command = Command::Player;
        std::string slot, afterSlot, race;
        // Two splits leave everything after the race as the name, blanks included: "1 zerg Big
        // Bob" gives slot "1", race "zerg" and name "Big Bob". The name may be empty.
        SplitWord(rest, slot, afterSlot);
        SplitWord(afterSlot, race, step.text);
        std::int64_t slotNumber = 0;
        if (!ParseInteger(slot, 0, kPlayerSlots - 1, slotNumber)) return "player needs a slot from 0 to 7";
        step.slot = static_cast<int>(slotNumber);
        if (!ParseRace(race, step.value)) {
            return "player needs a race: zerg, terran, protoss, Z, T, P or a byte from -128 to 255";
        }
        if (step.text.size() > kSlotNameSize) return "a player's name takes at most 25 characters";
        return "";
    }
    return "unknown command \"" + word + "\"";
}

}  // namespace

// Collects the parts between colons first, since only their number tells whether the first one
// means minutes or hours.
std::int64_t ParseGameTime(const std::string& text) {
    std::vector<std::int64_t> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t colon = text.find(':', begin);
        const std::string part = text.substr(begin, colon == std::string::npos ? std::string::npos : colon - begin);
        // Allowing digits only refuses signs and blanks, and the test for empty refuses "1:" and
        // ":30". Six digits at most keep stoll from throwing and the sums below far from overflow.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) return -1;
        parts.push_back(std::stoll(part));
        if (colon == std::string::npos) break;
        begin = colon + 1;
    }
    // Only the leading part may exceed 59: "90:00" gives 5400, and "1:02:03" gives (1 * 60 + 2) *
    // 60 + 3 = 3723.
    if (parts.size() == 2 && parts[1] < 60) return parts[0] * 60 + parts[1];
    if (parts.size() == 3 && parts[1] < 60 && parts[2] < 60) return (parts[0] * 60 + parts[1]) * 60 + parts[2];
    return -1;
}

bool ParseScenario(const std::string& text, Scenario& scenario, std::string& error) {
    Scenario parsed;
    int lineNumber = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(begin, end - begin));
        begin = end + 1;
        // Counted before blank lines and comments are skipped, so that the number in an error
        // matches the file.
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;

        std::string word, rest;
        SplitWord(line, word, rest);
        Step step;
        step.line = lineNumber;
        std::string problem;
        if (word == "at") {
            std::string time, command;
            SplitWord(rest, time, command);
            Step until;
            until.command = Command::Until;
            until.line = lineNumber;
            until.value = ParseGameTime(time);
            if (until.value < 0) {
                problem = "at needs a game time as m:ss or h:mm:ss";
            } else if (command.empty()) {
                problem = "at needs a command after its time";
            } else {
                std::string inner, ignored;
                SplitWord(command, inner, ignored);
                // ParseCommand does not know "at" and would call it an unknown command; this test
                // gives the clearer message.
                problem = inner == "at" ? "at cannot follow at" : ParseCommand(command, step);
                // The wait must come before its command: "at 1:30 minerals 50" becomes Until 90,
                // then Minerals 50, both with the same line number.
                if (problem.empty()) parsed.steps.push_back(until);
            }
        } else {
            problem = ParseCommand(line, step);
        }
        if (!problem.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        parsed.steps.push_back(step);
    }
    // Everything was gathered in a local scenario, so an error on a late line leaves the caller's
    // one untouched.
    scenario = std::move(parsed);
    return true;
}

}  // namespace tempora::gamesim
