#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tempora::replay {

// A text field of the header (up to its first NUL) as UTF-8. Newer replays
// write UTF-8, older ones the system code page, usually Korean (949) or
// Western (1252): valid UTF-8 is taken as it is (a character cut by the end
// of the field is dropped), else valid 949, else 1252.
std::string HeaderText(const uint8_t* field, size_t size);

}  // namespace tempora::replay
