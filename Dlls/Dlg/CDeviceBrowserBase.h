// What the dispatcher needs of the device browser (codes 53 and 115): a modeless dialog on template
// 149 that takes the active window and the address-browse request, and runs a modal loop of its own
// when the caller waits for a picked address. The browser itself derives from it.
#pragma once
#include <windows.h>

#include "CBaseDlg.h"

class CDeviceBrowserBase : public CBaseDlg
{
public:
    static constexpr UINT IDD = 149;

    CDeviceBrowserBase() : CBaseDlg(IDD, nullptr) {}

    // The window that was active when the browser was asked for, and the request (DeviceBrowserRequest).
    virtual void SetRequest(HWND activeWindow, void* request) = 0;
    // Runs until the browser ends the loop; answers the value it ended with.
    virtual int RunModalLoop() = 0;
};

// Makes a new browser object without a window; null while this build has no browser.
typedef CDeviceBrowserBase* (*DeviceBrowserFactory)();
