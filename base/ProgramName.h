#pragma once

namespace tempora {

// The program's name as the user sees it: the caption of every message box
// (never the executable's file name, which a user may have renamed).
constexpr char kProgramName[] = "Tempora";

}  // namespace tempora
