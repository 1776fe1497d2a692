#pragma once
#include <string>

namespace tempora::replay {

// A text of the game (player, map, title) made fit for a training file:
// UTF-8 converted to the program's code page (Windows-1252), where a
// character that page cannot show becomes "?" (one per character, so nothing
// vanishes silently, and a byte that is no UTF-8 counts as one); the game's
// colour codes (bytes below 0x20) removed, line breaks and tabs made blanks.
std::string ToProgramCodePage(const std::string& utf8);

// The same, with the characters that would end or split a piece of a
// training file replaced: brackets (a section name ends at "]", a goal text
// at "[") become parentheses, commas (goal fields) become semicolons.
std::string ForTrainingFile(const std::string& utf8);

// The same, also fit for a file name: characters no Windows file name holds
// become "_", and trailing dots and blanks are cut.
std::string ForFileName(const std::string& utf8);

}  // namespace tempora::replay
