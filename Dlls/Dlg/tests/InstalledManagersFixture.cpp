/*
 * Sets up dialog tests against installed managers and offers small helpers that question them
 * through their slots. SetUp builds on the page fixture, loads the database when asked for, then
 * the device and project managers, and last the loader that runs the dialogs.
 */
#include "InstalledManagersFixture.h"

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

void InstalledManagersFixture::SetUp()
{
    PartSheetPageFixture::SetUp();
    if (m_withProjectDatabase)
    {
        ASSERT_NE(UseInstalledManager(SLOT_PROJECT_DB, "PLUGINS\\Ambrel.dll"), nullptr);
    }
    UseInstalledDeviceManager("Seva\\SevaDeviceManager.dll");
    ASSERT_NE(UseInstalledManager(SLOT_PROJECT_MANAGER, "Seva\\SevaProjectManager.dll"), nullptr);
    RunDialogsInLibrary(m_loader, m_codes);
}

std::string InstalledManagersFixture::TextOfHandle(uint32_t handle)
{
    CString text;
    // Handle 0 stands for no address, so the device manager is not asked and the text stays empty.
    if (handle != 0)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return std::string(text);
}

void InstalledManagersFixture::ProjectInfo(ProjectSettingsBundle& bundle)
{
    // The manager fills the caller's bundle in place.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
}

void InstalledManagersFixture::Press(HWND window, int button)
{
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, button)));
}
