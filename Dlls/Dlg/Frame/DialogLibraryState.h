// What lives as long as the dialog library is loaded: its instance and extension-module record, the
// device browser object and the service window object of SLOT_DIALOG_LIBRARY, the series' row the
// entry binds, and COM on the loading thread where the row asks for it. Attach makes them (no window yet), Detach ends COM and the extension module; the browser
// and the service window are deleted by code 115 (the core's project close), and code 53 makes them
// anew when they are gone.
#pragma once
#include <windows.h>

#include "DeviceBrowser/CDeviceBrowserBase.h"
#include "DialogSeries.h"

class CDialogLibraryWnd;

class DialogLibraryState
{
public:
    // FALSE when the extension module cannot be set up: the library then does not load.
    static BOOL Attach(HINSTANCE library, const DialogSeries& series);
    static void Detach();

    // The bound row; the Seva row until an entry binds one (the tests bind theirs).
    static const DialogSeries& Series();
    static void SetSeries(const DialogSeries& series);

    static HINSTANCE Instance();
    static void SetInstance(HINSTANCE library);
    // The browser class (the tests may put theirs in); null puts the build's own CDeviceBrowserDlg back.
    static void SetDeviceBrowserFactory(DeviceBrowserFactory factory);
    static DeviceBrowserFactory BrowserFactory();

    // Code 53: shows the browser on the request (rebuilt when its window is gone or belongs to
    // another main window); answers the value of its modal loop for the waiting contexts, else 2.
    static int ShowDeviceBrowser(void* request);
    // Code 115: the browser and the service window go, objects and windows.
    static void CloseDeviceBrowser();

    static CDeviceBrowserBase* Browser();
    static CDialogLibraryWnd* ServiceWindow();

private:
    static bool BrowserNeedsRebuild();
    static void RebuildBrowser();
};
