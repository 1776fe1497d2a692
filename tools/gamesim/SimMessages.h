#pragma once
// Messages to a running game simulator (post them to the window of class
// "SWarClass"; wParam and lParam unused).

namespace tempora::gamesim {

// Write the dump file now.
constexpr unsigned int WM_GAMESIM_DUMP = 0x8000 + 1;  // WM_APP + 1
// Paint the whole window anew, wiping whatever was drawn over it.
constexpr unsigned int WM_GAMESIM_REPAINT = 0x8000 + 2;  // WM_APP + 2

}  // namespace tempora::gamesim
