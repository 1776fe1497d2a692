#pragma once
#include <string>

namespace tempora {

// Text of a training or results file (ANSI, Windows-1252) made safe to stand
// in XML or HTML text and attribute values: UTF-8, with & < > " ' written as
// character references and control characters that XML cannot hold dropped.
// Nothing from a file can add markup this way.
std::string EscapeMarkup(const std::string& ansiText);

}  // namespace tempora
