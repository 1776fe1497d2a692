/*
 * Moves one value per call between a control and a variable, and leaves the variable alone when
 * the dialog has no such control. Int and IntAsTyped share Number and differ only in a refused
 * text: Int reports it through Fail, IntAsTyped ignores it.
 */
#include "ui/win32/DataExchange.h"

#include "base/ProgramName.h"
#include "ui/win32/WindowQueries.h"

namespace tempora {

void DataExchange::Int(int id, int& value) {
    if (!Number(id, value, ParseIntegerField)) Fail(id, "Please enter an integer.");
}

void DataExchange::IntAsTyped(int id, int& value, FieldReader read) { Number(id, value, read); }

bool DataExchange::Number(int id, int& value, FieldReader read) {
    // True here keeps Int from reporting a second field after the first failure.
    if (failed_) return true;
    HWND field = GetDlgItem(dialog_, id);
    if (!field) return true;
    if (!saving_) {
        SetWindowTextA(field, std::to_string(value).c_str());
        return true;
    }
    // The reader works on a copy, so a refused text cannot leave a half-read number in the value.
    int taken = value;
    if (!read(WindowText(field), taken)) return false;
    value = taken;
    return true;
}

void DataExchange::Text(int id, std::string& value) {
    if (failed_) return;
    HWND control = GetDlgItem(dialog_, id);
    if (!control) return;
    if (saving_)
        value = WindowText(control);
    else
        SetWindowTextA(control, value.c_str());
}

void DataExchange::Check(int id, bool& value) {
    if (failed_) return;
    HWND box = GetDlgItem(dialog_, id);
    if (!box) return;
    if (saving_)
        value = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        SendMessageA(box, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DataExchange::Fail(int id, const char* message) {
    failed_ = true;
    ReportBadField(dialog_, id, message);
}

void ReportBadField(HWND dialog, int id, const std::string& message) {
    MessageBoxA(dialog, message.c_str(), kProgramName, MB_OK | MB_ICONEXCLAMATION);
    HWND field = GetDlgItem(dialog, id);
    // Set after the box has closed, because the box holds the focus while it is open.
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

}  // namespace tempora
