#pragma once
// The message that asks a running game simulator to write its dump file now
// (post it to the window of class "SWarClass"; wParam and lParam unused).

namespace tempora::gamesim {

constexpr unsigned int WM_GAMESIM_DUMP = 0x8000 + 1;  // WM_APP + 1

}  // namespace tempora::gamesim
