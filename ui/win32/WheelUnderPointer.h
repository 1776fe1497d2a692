#pragma once
#include <windows.h>

namespace tempora {

// While it lives, the mouse wheel of this thread's windows turns whatever lies
// under the pointer (a chart, a list), not the control that has the keyboard
// focus: the system hands a wheel message to the focus, and a chart the user
// points at would not move unless it had been clicked first. One per thread;
// it watches the thread's queue, whichever message loop reads it.
class WheelUnderPointer {
public:
    WheelUnderPointer();
    ~WheelUnderPointer();
    WheelUnderPointer(const WheelUnderPointer&) = delete;
    WheelUnderPointer& operator=(const WheelUnderPointer&) = delete;

private:
    HHOOK hook_;
};

}  // namespace tempora
