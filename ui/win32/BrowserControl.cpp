/*
 * Hosts the web browser control through atl.dll functions looked up at run time, and puts a
 * security manager in front of the system's own policy. Create makes the host window, gives the
 * host the manager as its site, checks that the host answers with that same object, and only then
 * takes the browser interface that Navigate uses. Destroy undoes whatever part of this exists, so
 * Create calls it both for a fresh start and after a failure. COM has to be initialised on the
 * calling thread beforehand.
 */
#include "ui/win32/BrowserControl.h"

#include <exdisp.h>
#include <ocidl.h>
#include <servprov.h>
#include <urlmon.h>

namespace tempora {

namespace {

const char* const kHostWindowClass = "AtlAxWin";
const char* const kBrowserClassId = "{8856F961-340A-11D0-A96B-00C04FD705A2}";
// The system's HTML document, which only a system with a browser engine has.
const CLSID kHtmlDocumentClass = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};

using AtlAxWinInitFunction = BOOL(WINAPI*)();
using AtlAxGetFunction = HRESULT(WINAPI*)(HWND, IUnknown**);

struct AtlHost {
    AtlAxWinInitFunction init = nullptr;
    AtlAxGetFunction getHost = nullptr;
    AtlAxGetFunction getControl = nullptr;
};

// atl.dll, loaded once and kept for the life of the process (its window
// class stays registered).
const AtlHost* LoadAtlHost() {
    static AtlHost host;
    static bool loaded = false;
    if (!loaded) {
        // Set before the attempt, so a failed load is remembered too and later calls return null
        // without trying again.
        loaded = true;
        if (HMODULE atl = LoadLibraryA("atl.dll")) {
            host.init = reinterpret_cast<AtlAxWinInitFunction>(
                reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxWinInit")));
            host.getHost =
                reinterpret_cast<AtlAxGetFunction>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxGetHost")));
            host.getControl =
                reinterpret_cast<AtlAxGetFunction>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxGetControl")));
            // A failed initialisation clears the pointer, so the test at the end treats it like a
            // function that was not found.
            if (host.init && !host.init()) host.init = nullptr;
        }
    }
    return host.init && host.getHost && host.getControl ? &host : nullptr;
}

// What an untrusted page may not do: run scripts, ActiveX controls or Java,
// download anything to run or keep.
bool IsRefused(DWORD action) {
    // Both ends count as inside: URLACTION_SCRIPT_RUN has the same value as URLACTION_SCRIPT_MIN,
    // so an exclusive lower bound would let scripts through to the default policy.
    auto within = [action](DWORD low, DWORD high) { return action >= low && action <= high; };
    return within(URLACTION_DOWNLOAD_MIN, URLACTION_DOWNLOAD_MAX) ||
           within(URLACTION_ACTIVEX_MIN, URLACTION_ACTIVEX_MAX) ||
           within(URLACTION_SCRIPT_MIN, URLACTION_SCRIPT_MAX) || within(URLACTION_JAVA_MIN, URLACTION_JAVA_MAX) ||
           action == URLACTION_HTML_JAVA_RUN || action == URLACTION_SHELL_FILE_DOWNLOAD ||
           action == URLACTION_SHELL_VERB || action == URLACTION_SHELL_EXECUTE_HIGHRISK;
}

}  // namespace

// The service provider handed to the host as its site, and the security
// manager it offers to the control; everything not refused is left to the
// system's own manager.
class RefusingSecurityManager final : public IServiceProvider, public IInternetSecurityManager {
public:
    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Both bases derive from IUnknown, so one of them has to stand for the object's identity.
        // IUnknown is answered with the IServiceProvider side each time, as COM requires the same
        // pointer for every such request.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IServiceProvider))
            *object = static_cast<IServiceProvider*>(this);
        else if (IsEqualIID(riid, IID_IInternetSecurityManager))
            *object = static_cast<IInternetSecurityManager*>(this);
        if (!*object) return E_NOINTERFACE;
        // The pointer handed out carries its own reference, which the caller must release.
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    STDMETHODIMP_(ULONG) Release() override {
        // The count is kept in a local because the object, and references_ with it, may be gone
        // after the delete.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IServiceProvider
    STDMETHODIMP QueryService(REFGUID service, REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // The manager is this same object, so QueryInterface picks the right base and adds the
        // reference. A request for another service fails with the object pointer already set to
        // null.
        if (IsEqualGUID(service, SID_SInternetSecurityManager)) return QueryInterface(riid, object);
        return E_NOINTERFACE;
    }

    // IInternetSecurityManager
    STDMETHODIMP SetSecuritySite(IInternetSecurityMgrSite*) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP GetSecuritySite(IInternetSecurityMgrSite**) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP MapUrlToZone(LPCWSTR, DWORD*, DWORD) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP GetSecurityId(LPCWSTR, BYTE*, DWORD*, DWORD_PTR) override { return INET_E_DEFAULT_ACTION; }
    // Answers for a single action of the page. INET_E_DEFAULT_ACTION passes the decision to the
    // system's manager, while S_FALSE together with URLPOLICY_DISALLOW is a final refusal.
    STDMETHODIMP ProcessUrlAction(LPCWSTR, DWORD action, BYTE* policy, DWORD policySize, BYTE*, DWORD, DWORD,
                                  DWORD) override {
        if (!IsRefused(action)) return INET_E_DEFAULT_ACTION;
        // The policy is written only into a buffer that can hold a DWORD; the action is refused by
        // the return value either way.
        if (policy && policySize >= sizeof(DWORD)) *reinterpret_cast<DWORD*>(policy) = URLPOLICY_DISALLOW;
        return S_FALSE;
    }
    STDMETHODIMP QueryCustomPolicy(LPCWSTR, REFGUID, BYTE**, DWORD*, BYTE*, DWORD, DWORD) override {
        return INET_E_DEFAULT_ACTION;
    }
    STDMETHODIMP SetZoneMapping(DWORD, LPCWSTR, DWORD) override { return INET_E_DEFAULT_ACTION; }
    STDMETHODIMP GetZoneMappings(DWORD, IEnumString**, DWORD) override { return INET_E_DEFAULT_ACTION; }

private:
    // Starts at one for the creator: that reference is the one BrowserControl keeps in security_
    // and gives up in Destroy.
    LONG references_ = 1;
};

BrowserControl::~BrowserControl() { Destroy(); }

bool BrowserControl::EngineAvailable() {
    IUnknown* document = nullptr;
    // Probes by really creating an HTML document, which is released again at once; only the
    // success of the creation matters.
    if (FAILED(CoCreateInstance(kHtmlDocumentClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&document))))
        return false;
    document->Release();
    return true;
}

bool BrowserControl::Create(HWND parent, int id) {
    // A second Create on the same object replaces the first control instead of leaking its window
    // and interfaces.
    Destroy();
    const AtlHost* atl = LoadAtlHost();
    if (!atl) return false;
    // The host window makes the control from the class identifier in its text.
    window_ = CreateWindowExA(0, kHostWindowClass, kBrowserClassId, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP,
                              0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
    if (!window_) return false;

    // The host asks its own site for the services the control asks it for;
    // the security manager must come back from the host itself, or the
    // control would run the page with the system's defaults.
    bool secured = false;
    IUnknown* host = nullptr;
    if (SUCCEEDED(atl->getHost(window_, &host)) && host) {
        IObjectWithSite* withSite = nullptr;
        if (SUCCEEDED(host->QueryInterface(IID_IObjectWithSite, reinterpret_cast<void**>(&withSite)))) {
            // From here on Destroy releases the manager, whichever of the later steps fails. The
            // host takes references of its own through SetSite.
            security_ = new RefusingSecurityManager();
            withSite->SetSite(static_cast<IServiceProvider*>(security_));
            withSite->Release();
            IServiceProvider* services = nullptr;
            if (SUCCEEDED(host->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(&services)))) {
                IInternetSecurityManager* answer = nullptr;
                if (SUCCEEDED(services->QueryService(SID_SInternetSecurityManager, IID_IInternetSecurityManager,
                                                     reinterpret_cast<void**>(&answer)))) {
                    // The cast matters: the two bases lie at different addresses within the
                    // object, so the answer must be compared with the IInternetSecurityManager
                    // side. A success code alone is not enough, since the answer could be some
                    // other manager.
                    secured = answer == static_cast<IInternetSecurityManager*>(security_);
                    answer->Release();
                }
                services->Release();
            }
        }
        host->Release();
    }
    IUnknown* control = nullptr;
    // The control is not even asked for unless the manager check passed, so browser_ stays null
    // and the code below tears everything down.
    if (secured && SUCCEEDED(atl->getControl(window_, &control)) && control) {
        control->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_));
        control->Release();
    }
    // Covers each earlier failure at once: no host, no site support, a different manager, no
    // control, or a control without IWebBrowser2.
    if (!browser_) {
        Destroy();
        return false;
    }
    return true;
}

bool BrowserControl::Navigate(const std::string& path) {
    if (!browser_) return false;
    // With -1 as the input length the count includes the terminating null: "a.htm" gives 6. A
    // failed conversion gives 0, and the string below still gets one character so that &wide[0]
    // can be used.
    const int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], length);
    // Navigate takes a BSTR, which remains the caller's to free after the call. Going through
    // c_str() leaves out the extra null counted above.
    BSTR address = SysAllocString(wide.c_str());
    VARIANT empty;
    VariantInit(&empty);
    const HRESULT result = browser_->Navigate(address, &empty, &empty, &empty, &empty);
    SysFreeString(address);
    // Success means that the navigation was started, not that the page has loaded.
    return SUCCEEDED(result);
}

// The browser interface is released before its window is destroyed, and our reference to the
// manager goes last, after the host that had it as its site. Each member is cleared, so a repeated
// call does nothing.
void BrowserControl::Destroy() {
    if (browser_) {
        browser_->Release();
        browser_ = nullptr;
    }
    if (window_) {
        DestroyWindow(window_);
        window_ = nullptr;
    }
    if (security_) {
        security_->Release();
        security_ = nullptr;
    }
}

}  // namespace tempora
