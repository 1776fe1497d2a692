#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tempora {

// Breaks text into the lines a word-breaking text box shows in `width`
// pixels: at spaces and at line ends, never inside a word (a word wider than
// the box stands alone on its line and runs out of it). A word that more text
// follows stays on its line only when the spaces after it fit too, as the
// platform's text drawing decides. Spaces at the breaks are dropped.
std::vector<std::string> WrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& measure);

}  // namespace tempora
