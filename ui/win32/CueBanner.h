#pragma once
#include <windows.h>

#include <string>

namespace tempora {

// Shows `cue` greyed in an edit field while the field is empty and has no
// focus: what an empty field stands for (a default in use). An empty cue
// shows nothing. The field keeps its own text; the cue is only painted.
void SetCueBanner(HWND edit, const std::string& cue);

// The cue the field shows when empty; empty when none was set.
std::string CueBanner(HWND edit);

}  // namespace tempora
