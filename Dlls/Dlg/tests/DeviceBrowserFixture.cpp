#include "DeviceBrowserFixture.h"

#include "Controls/CTreeListGridCtrl.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

void DeviceBrowserFixture::SetUp()
{
    PartSheetPageFixture::SetUp();
    const std::string folder = m_config.Path();
    const HWND processHub = s_process->HubWindow();
    m_hub.SetScript(
        [folder, processHub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT)
                return ::SendMessageA(processHub, message, wParam, lParam);
            if (message == WM_HUB_GET_CONFIG_FOLDER)
            {
                *reinterpret_cast<CString*>(lParam) = folder.c_str();
                return 1;
            }
            return AnswerHub(message, wParam, lParam);
        });
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    m_core.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerCore(message, wParam, lParam); });
}

void DeviceBrowserFixture::TearDown()
{
    if (m_browser.GetSafeHwnd() != nullptr)
        m_browser.DestroyWindow();
    if (m_createDialog != nullptr)
        m_createDialog(DLG_PROJECT_CLOSED, nullptr);
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    if (m_manager != nullptr)
        AfxFreeLibrary(m_manager);
    if (m_databaseLibrary != nullptr)
        AfxFreeLibrary(m_databaseLibrary);
    PartSheetPageFixture::TearDown();
}

void DeviceBrowserFixture::LoadInstalledLibraries()
{
    m_databaseLibrary = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
    m_manager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
    ASSERT_NE(m_databaseLibrary, nullptr);
    ASSERT_NE(m_manager, nullptr);
    m_managerWindow = GetSlotWindow(SLOT_DEVICE_MANAGER);
    ASSERT_NE(m_managerWindow, nullptr);
}

void DeviceBrowserFixture::OpenDefinitions(const char* name)
{
    CString definitions = InstalledFile(std::string("CONFIGURATIONDATA\\Devices\\") + name).c_str();
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1) << name;
}

void DeviceBrowserFixture::OpenBrowserWindow(DeviceBrowserRequest& request)
{
    m_browser.OpenWithRequest(nullptr, &request);
    ASSERT_TRUE(m_browser.Create(CDeviceBrowserBase::IDD, nullptr));
    m_browser.ShowWindow(SW_SHOW);
}

HWND DeviceBrowserFixture::FindBrowser()
{
    return ::FindWindowA(nullptr, UiTextOf(TXT_UI_DEVICE_BROWSER_TITLE).c_str());
}

void DeviceBrowserFixture::Press(HWND window, int id)
{
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

void DeviceBrowserFixture::PostCommand(HWND window, int id)
{
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

LRESULT DeviceBrowserFixture::AnswerCore(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CORE_GET_HELP_CONTEXT && wParam == CTreeListGridCtrl::kNodeImageKind && lParam != 0)
    {
        *reinterpret_cast<int32_t*>(lParam) = IDB_SEVA_TREE_LIST_NODES;
        return 1;
    }
    if (message == WM_CORE_GET_STATION_RANGE && wParam != 0 && lParam != 0)
    {
        *reinterpret_cast<uint16_t*>(wParam) = m_stationLow;
        *reinterpret_cast<uint16_t*>(lParam) = 255;
        return 1;
    }
    auto* widths = reinterpret_cast<DWordListRecord*>(lParam);
    if (message == WM_CORE_LOAD_COLUMN_WIDTHS && widths != nullptr)
    {
        for (DWORD width : m_storedWidths[static_cast<LPCSTR>(widths->m_Key)])
            widths->m_Values.Add(width);
        return 1;
    }
    if (message == WM_CORE_SAVE_COLUMN_WIDTHS && widths != nullptr)
    {
        auto& stored = m_storedWidths[static_cast<LPCSTR>(widths->m_Key)];
        stored.clear();
        for (int i = 0; i < widths->m_Values.GetSize(); ++i)
            stored.push_back(widths->m_Values[i]);
        return 1;
    }
    return 0;
}
