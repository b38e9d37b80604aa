// What the device browser's tests set up alike: a hub that keeps the slots through the process's hub
// and names a configuration folder of the test's own (the browser's VQ.INI), a core that answers the
// station range, the usage list's node images and its column widths, a browser object, and for the
// tests that talk to them the installed project database and device manager.
#pragma once

#include "PartSheetPageFixture.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "TempFolder.h"

class DeviceBrowserRequest;

class DeviceBrowserFixture : public PartSheetPageFixture
{
protected:
    void SetUp() override;
    // The browser's window, the dispatcher's browser, the hub's slot and the installed libraries go.
    void TearDown() override;

    // "PLUGINS\Ambrel.dll" and "Seva\SevaDeviceManager.dll" of the installation, in their slots.
    void LoadInstalledLibraries();
    // The device manager opens a definition file of the installation's "CONFIGURATIONDATA\Devices".
    void OpenDefinitions(const char* name);
    // The browser object's window on the request, shown.
    void OpenBrowserWindow(DeviceBrowserRequest& request);
    HWND Window() const { return m_browser.GetSafeHwnd(); }
    static HWND FindBrowser();
    static void Press(HWND window, int id);
    static void PostCommand(HWND window, int id);
    // Stations m_stationLow to 255, the node images, and the column widths kept by list key in m_storedWidths.
    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam);

    TempFolder m_config;
    HINSTANCE m_databaseLibrary = nullptr;
    HINSTANCE m_manager = nullptr;
    HWND m_managerWindow = nullptr;
    std::map<std::string, std::vector<DWORD>> m_storedWidths;
    uint16_t m_stationLow = 0; // the core's station range: m_stationLow to 255
    CDeviceBrowserDlg m_browser;
};
