#pragma once
#include <windows.h>

#include <string>

#include "base/IntegerField.h"

namespace tempora {

// Moves values between a dialog's controls and its members, one typed call per
// control, in one direction: into the controls (loading) or out of them
// (saving). When a field does not hold a valid value the user is told, the
// field gets the focus and every later call of this exchange does nothing.
class DataExchange {
public:
    DataExchange(HWND dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool Saving() const { return saving_; }
    bool Failed() const { return failed_; }

    void Int(int id, int& value);                 // an edit field holding an integer
    // An edit field read while the user types in it: saving takes its text
    // only when `read` accepts it (by default any integer) and otherwise
    // leaves the value as it was, without a message.
    using FieldReader = bool (*)(const std::string& text, int& value);
    void IntAsTyped(int id, int& value, FieldReader read = ParseIntegerField);
    void Text(int id, std::string& value);        // any control's window text
    void Check(int id, bool& value);              // check box: checked or not

private:
    // Loads the value into the field, or saves the field's text into it when
    // `read` accepts the text; false only for a text `read` refuses.
    bool Number(int id, int& value, FieldReader read);
    void Fail(int id, const char* message);

    HWND dialog_;
    bool saving_;
    bool failed_ = false;
};

// Tells the user what is wrong with a dialog's field in a message box, then
// gives the field the focus with its text selected, so it can be typed over.
void ReportBadField(HWND dialog, int id, const std::string& message);

}  // namespace tempora
