#pragma once
#include <functional>
#include <string>

namespace tempora {

// The ellipsis of the program's code page (Windows-1252), one character.
constexpr const char* kEllipsis = "\x85";

// `text` as it is when `fits` takes it; else the longest form of it with its
// middle replaced by an ellipsis that `fits` takes ("LC_Tyson PvZ 8 Pylon"
// becomes "LC_Ty\x85 Pylon"), keeping its start and its end, which tell texts
// apart; the ellipsis alone when no shorter form fits. `fits` is asked a few
// times (a binary search) and should take shorter texts when it takes longer ones.
std::string ShortenInTheMiddle(const std::string& text, const std::function<bool(const std::string&)>& fits);

}  // namespace tempora
