#include "DeviceManagerFixture.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "TestWindowClass.h"

SlotDouble::SlotDouble(ComponentSlotTable& table, int slot) : m_table(table), m_slot(slot)
{
    m_window = CreateTestWindow("DeviceManagerTestSlot", DefWindowProcA, HWND_MESSAGE, 0);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SlotDouble::Procedure));
    m_table.RegisterSlot(slot, m_window);
}

SlotDouble::~SlotDouble()
{
    m_table.UnregisterSlot(m_window);
    DestroyWindow(m_window);
}

int SlotDouble::Count(UINT message) const
{
    auto found = m_counts.find(message);
    return found == m_counts.end() ? 0 : found->second;
}

LRESULT CALLBACK SlotDouble::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<SlotDouble*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr || message < WM_USER)
        return DefWindowProcA(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT SlotDouble::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    ++m_counts[message];
    LRESULT scripted = 0;
    if (m_script && m_script(message, wParam, lParam, scripted))
        return scripted;
    if (m_slot == SLOT_PROJECT_MANAGER && message == WM_PM_GET_PROJECT_SETTINGS && lParam != 0)
    {
        auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
        settings->m_ProtocolName = m_ProtocolName;
        settings->m_PortKind = m_CommInterfaceCode;
        settings->m_LinkFlag = static_cast<uint32_t>(m_StationMode);
        settings->m_ProjectFolder = m_ProjectFolder;
        settings->m_AltProjectFolder = m_AltProjectFolder;
        settings->m_FolderSelector = m_FolderSelector;
        settings->m_ProjectName = m_ProjectName;
        settings->m_TagProtocolKind = m_TagProtocolKind;
        settings->m_HostProtocolCode = m_HostProtocolCode;
        return 1;
    }
    if (m_slot == SLOT_PROJECT_MANAGER && message == WM_PM_GET_LINK_FLAG_AND_BASE && m_AnswersStations)
    {
        *reinterpret_cast<int32_t*>(wParam) = m_StationMode;
        *reinterpret_cast<int32_t*>(lParam) = m_StationRadix;
        return 1;
    }
    if (m_slot == SLOT_PROJECT_MANAGER && message == WM_PM_GET_NUMBER_RANGE && m_AnswersStations)
    {
        *reinterpret_cast<uint16_t*>(wParam) = m_StationMin;
        *reinterpret_cast<uint16_t*>(lParam) = m_StationMax;
        return 1;
    }
    if (m_slot == SLOT_CORE && message == WM_CORE_GET_VALUE && wParam == WSV_ALL_SETTINGS && lParam != 0)
    {
        auto* settings = reinterpret_cast<ProjectFlagsSetting*>(lParam);
        settings->m_NotationMode = m_BitSeparatorMode;
        settings->m_SpaceBetweenSymbolAndAddress = m_SpaceAfterSymbol;
        return 1;
    }
    if (m_slot == SLOT_SCREEN_ENTITIES && message == WM_SE_QUERY_OBJECT)
    {
        m_QueriedObjects.push_back(static_cast<uint32_t>(wParam));
        auto object = m_ObjectNames.find(static_cast<uint32_t>(wParam));
        if (object == m_ObjectNames.end() || lParam == 0)
            return 0;
        reinterpret_cast<ObjectTextRecord*>(lParam)->m_Name = object->second.c_str();
        return 1;
    }
    auto found = m_answers.find(message);
    return found == m_answers.end() ? 0 : found->second;
}

void DeviceManagerTest::SetUp()
{
    ASSERT_TRUE(m_process.IsReady());
    m_projectManager = std::make_unique<SlotDouble>(m_process.Table(), SLOT_PROJECT_MANAGER);
    m_screenObjects = std::make_unique<SlotDouble>(m_process.Table(), SLOT_SCREEN_ENTITIES);
    m_dialogLibrary = std::make_unique<SlotDouble>(m_process.Table(), SLOT_DIALOG_LIBRARY);
    m_core = std::make_unique<SlotDouble>(m_process.Table(), SLOT_CORE);
    LoadSeries("Seva");
}

void DeviceManagerTest::LoadSeries(const char* series)
{
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
    m_library = nullptr;
    const std::string path = InstalledFile(std::string(series) + "\\" + series + "DeviceManager.dll");
    m_library = AfxLoadLibrary(path.c_str());
    ASSERT_NE(m_library, nullptr) << path;
}

void DeviceManagerTest::TearDown()
{
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
    Pump();
}

std::string DeviceManagerTest::FixturePath(const char* name)
{
    std::string path = std::string(DEVICE_TEST_FIXTURES) + "/" + name;
    for (char& c : path)
        c = c == '/' ? '\\' : c;
    // The fixtures folder is a Linux path; Wine reaches it through its Z: drive.
    return path[0] == '\\' ? "Z:" + path : path;
}

LRESULT DeviceManagerTest::Open(const char* fixture)
{
    m_projectManager->m_AnswersStations = true;
    CString path = FixturePath(fixture).c_str();
    return SendWith(WM_DM_OPEN, 0, path);
}

LRESULT DeviceManagerTest::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_DEVICE_MANAGER, message, wParam, lParam);
}

LRESULT DeviceManagerTest::Validate(const char* text, AddressTextRequest& request, int32_t usage)
{
    request.m_AddressText = text;
    request.m_Usage = usage;
    return SendWith(WM_DM_VALIDATE_ADDRESS, 0, request);
}

AddressHandle DeviceManagerTest::Register(const char* text)
{
    AddressTextRequest request;
    if (Validate(text, request) != 1)
        return 0;
    AddressHandle handle = 0;
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING);
    Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&request.m_Address),
         reinterpret_cast<LPARAM>(&handle));
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING);
    return handle;
}

AddressHandle DeviceManagerTest::Find(const char* text)
{
    AddressTextRequest request;
    if (Validate(text, request) != 1)
        return 0;
    AddressHandle handle = 0;
    Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&request.m_Address), reinterpret_cast<LPARAM>(&handle));
    return handle;
}

CString DeviceManagerTest::Format(const DeviceAddress& address, UINT message)
{
    CString text;
    Send(message, reinterpret_cast<WPARAM>(&address), reinterpret_cast<LPARAM>(&text));
    return text;
}

void DeviceManagerTest::Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}
