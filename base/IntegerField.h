#pragma once
#include <string>

namespace tempora {

// Reads the text of an integer field the way the dialogs accept it: optional
// blanks around an optional sign and at least one digit, within the range of
// int. False (and value untouched) for anything else, including an empty field.
bool ParseIntegerField(const std::string& text, int& value);

}  // namespace tempora
