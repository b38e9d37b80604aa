#include "Frame/DialogLibraryState.h"

#include <objbase.h>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "Frame/CDialogLibraryWnd.h"
#include "CWinApp.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Module.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
struct LibraryState
{
    HINSTANCE instance = nullptr;
    const DialogSeries* series = nullptr; // the Seva row
    AFX_EXTENSION_MODULE module = {};
    bool comInitialised = false;
    DeviceBrowserFactory browserFactory = &MakeDeviceBrowser;
    CDeviceBrowserBase* browser = nullptr;
    CDialogLibraryWnd* serviceWindow = nullptr;
};

LibraryState g_state;

HWND MainWindow()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

CString BrowserTitle()
{
    CString title;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_DEVICE_BROWSER_TITLE,
               reinterpret_cast<LPARAM>(&title));
    return title;
}

void DestroyServiceWindow()
{
    if (g_state.serviceWindow != nullptr && g_state.serviceWindow->GetSafeHwnd() != nullptr)
        g_state.serviceWindow->DestroyWindow();
}

// The contexts in which the device manager waits for the picked address.
bool CallerWaits(void* request)
{
    if (request == nullptr)
        return false;
    int32_t context = static_cast<DeviceBrowserRequest*>(request)->m_Context;
    return context == DM_BROWSER_ADDRESS_FIELD || context == DM_BROWSER_COPY_BACK ||
           context == DM_BROWSER_SINGLE_SCOPE_8;
}
} // namespace

BOOL DialogLibraryState::Attach(HINSTANCE library, const DialogSeries& series)
{
    g_state.instance = library;
    g_state.series = &series;
    if (!AfxInitExtensionModule(g_state.module, library))
        return FALSE;
    new CDynLinkLibrary(g_state.module);
    g_state.browser = g_state.browserFactory != nullptr ? g_state.browserFactory() : nullptr;
    g_state.serviceWindow = new CDialogLibraryWnd;
    // The dialogs run on the loading thread, the user-interface thread; a thread that already chose
    // another apartment keeps it, and the library does not end what it did not start.
    g_state.comInitialised = series.initializesCom && SUCCEEDED(::CoInitialize(nullptr));
    return TRUE;
}

void DialogLibraryState::Detach()
{
    if (g_state.comInitialised)
        ::CoUninitialize();
    g_state.comInitialised = false;
    AfxTermExtensionModule(g_state.module);
}

const DialogSeries& DialogLibraryState::Series()
{
    return g_state.series != nullptr ? *g_state.series : SevaDialogSeries();
}

void DialogLibraryState::SetSeries(const DialogSeries& series)
{
    g_state.series = &series;
}

HINSTANCE DialogLibraryState::Instance()
{
    return g_state.instance;
}

void DialogLibraryState::SetInstance(HINSTANCE library)
{
    g_state.instance = library;
}

void DialogLibraryState::SetDeviceBrowserFactory(DeviceBrowserFactory factory)
{
    g_state.browserFactory = factory != nullptr ? factory : &MakeDeviceBrowser;
}

DeviceBrowserFactory DialogLibraryState::BrowserFactory()
{
    return g_state.browserFactory;
}

CDeviceBrowserBase* DialogLibraryState::Browser()
{
    return g_state.browser;
}

CDialogLibraryWnd* DialogLibraryState::ServiceWindow()
{
    return g_state.serviceWindow;
}

bool DialogLibraryState::BrowserNeedsRebuild()
{
    CString title = BrowserTitle();
    HWND found = ::FindWindowA(nullptr, title);
    if (found == nullptr || g_state.browser == nullptr || g_state.browser->GetSafeHwnd() != found)
        return true;
    return ::GetParent(found) != MainWindow() && ::GetWindow(found, GW_OWNER) != MainWindow();
}

// The old browser and its service window go; a new browser and, after a close (code 115), a new service
// object take their places.
void DialogLibraryState::RebuildBrowser()
{
    if (g_state.browser != nullptr && g_state.browser->GetSafeHwnd() != nullptr)
        g_state.browser->DestroyWindow();
    DestroyServiceWindow();
    delete g_state.browser;
    g_state.browser = g_state.browserFactory();
    if (g_state.serviceWindow == nullptr)
        g_state.serviceWindow = new CDialogLibraryWnd;
}

int DialogLibraryState::ShowDeviceBrowser(void* request)
{
    // Without a request there is nothing to show.
    if (request == nullptr)
        return IDCANCEL;
    bool rebuild = BrowserNeedsRebuild();
    if (rebuild)
        RebuildBrowser();
    CDeviceBrowserBase* browser = g_state.browser;
    if (browser == nullptr)
        return IDCANCEL;
    browser->SetRequest(::GetActiveWindow(), request);
    if (rebuild)
    {
        if (!browser->Create(CDeviceBrowserBase::IDD, CWnd::FromHandle(MainWindow())))
            return IDCANCEL;
        g_state.serviceWindow->RegisterWithPartner(browser->GetSafeHwnd());
    }
    browser->EnableWindow(TRUE);
    browser->ShowWindow(SW_SHOW);
    ::BringWindowToTop(browser->GetSafeHwnd());
    ::SetActiveWindow(browser->GetSafeHwnd());
    browser->SetFocus();
    return CallerWaits(request) ? browser->RunModalLoop() : IDCANCEL;
}

void DialogLibraryState::CloseDeviceBrowser()
{
    if (g_state.browser != nullptr)
    {
        if (g_state.browser->GetSafeHwnd() != nullptr)
            g_state.browser->DestroyWindow();
        delete g_state.browser;
        g_state.browser = nullptr;
    }
    if (g_state.serviceWindow != nullptr)
    {
        g_state.serviceWindow->Unregister();
        DestroyServiceWindow();
        delete g_state.serviceWindow;
        g_state.serviceWindow = nullptr;
    }
}
