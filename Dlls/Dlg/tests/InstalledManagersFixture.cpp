#include "InstalledManagersFixture.h"

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

void InstalledManagersFixture::SetUp()
{
    PartSheetPageFixture::SetUp();
    // The managers register their windows through the program's own hub.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    m_deviceManager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
    m_projectManager = AfxLoadLibrary(InstalledFile("Seva\\SevaProjectManager.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(m_deviceManager, nullptr);
    ASSERT_NE(m_projectManager, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), m_devices.Handle());
    ASSERT_NE(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr);
    CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
    m_loader.SetScript(
        [this](UINT message, WPARAM code, LPARAM record) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            m_codes.push_back(static_cast<int>(code));
            return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
        });
    RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
}

void InstalledManagersFixture::TearDown()
{
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    if (m_projectManager != nullptr)
        AfxFreeLibrary(m_projectManager);
    if (m_deviceManager != nullptr)
        AfxFreeLibrary(m_deviceManager);
    PartSheetPageFixture::TearDown();
}

std::string InstalledManagersFixture::TextOfHandle(uint32_t handle)
{
    CString text;
    if (handle != 0)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return std::string(text);
}

void InstalledManagersFixture::ProjectInfo(ProjectSettingsBundle& bundle)
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
}
