#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tempora {

// Breaks text into the lines a word-breaking text box shows in `width`
// pixels: at spaces and at line ends, never inside a word (a word wider than
// the box stands alone on its line and runs out of it). Spaces at the breaks
// are dropped.
std::vector<std::string> WrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& measure);

}  // namespace tempora
