#pragma once
#include <windows.h>

#include <string>

struct IWebBrowser2;

namespace tempora {

class RefusingSecurityManager;

// The system's web browser control in a child window, hosted by the system's
// ActiveX host window (atl.dll) without any framework. The pages it shows
// are not trusted: a security manager of our own, handed to the control
// through its host, refuses scripts, ActiveX controls, Java and downloads.
class BrowserControl {
public:
    BrowserControl() = default;
    ~BrowserControl();
    BrowserControl(const BrowserControl&) = delete;
    BrowserControl& operator=(const BrowserControl&) = delete;

    // Whether the system can render HTML at all (Wine without its browser
    // engine cannot, and its control then shows nothing).
    static bool EngineAvailable();

    // Creates the control as child `id` of `parent`. False, with nothing left
    // behind, when the host cannot be made or does not pass our security
    // manager on to the control: then no page is shown in it.
    bool Create(HWND parent, int id);
    HWND Handle() const { return window_; }
    // Shows the file (a plain path) or address.
    bool Navigate(const std::string& path);

private:
    void Destroy();

    HWND window_ = nullptr;
    IWebBrowser2* browser_ = nullptr;
    RefusingSecurityManager* security_ = nullptr;
};

}  // namespace tempora
