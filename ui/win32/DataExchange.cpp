#include "ui/win32/DataExchange.h"

#include "base/IntegerField.h"
#include "base/ProgramName.h"
#include "ui/win32/WindowQueries.h"

namespace tempora {

void DataExchange::Int(int id, int& value) {
    if (failed_) return;
    HWND field = GetDlgItem(dialog_, id);
    if (!field) return;
    if (!saving_) {
        SetWindowTextA(field, std::to_string(value).c_str());
        return;
    }
    int parsed = 0;
    if (ParseIntegerField(WindowText(field), parsed))
        value = parsed;
    else
        Fail(id, "Please enter an integer.");
}

void DataExchange::IntAsTyped(int id, int& value, FieldReader read) {
    if (failed_) return;
    HWND field = GetDlgItem(dialog_, id);
    if (!field) return;
    if (!saving_) {
        SetWindowTextA(field, std::to_string(value).c_str());
        return;
    }
    int taken = value;
    if (read(WindowText(field), taken)) value = taken;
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
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

}  // namespace tempora
