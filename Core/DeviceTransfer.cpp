#include "DeviceTransfer.h"

#include "ProgramFolder.h"

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Records/Communication/CommunicationSettings.h"
#include "CWorkspace.h"
#include "CoreQuestions.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "MessageBox.h"
#include "Module.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
const char kLibraryName[] = "PLUGINS\\Ferrolink.dll";

// One row per start request: what runs and under which title.
struct OperationRow
{
    UINT request;
    int confirmDialog; // 0: none
    BYTE operation;    // 0: the low byte of wParam
    UINT titleText;
    UINT message;
};

const OperationRow kOperations[] = {
    {WM_CORE_START_DEVICE_COMM_1, 0, 0, TXT_UI_DEVCOMM_SEND_FILES, WM_DEVCOMM_TRANSFER_FILES},
    {WM_CORE_START_DEVICE_COMM_2, DLG_COMM_CONFIRM_20, DEVCOMM_OP_20, TXT_UI_DEVCOMM_OPERATION_20,
     WM_DEVCOMM_OPERATION_20},
    {WM_CORE_START_DEVICE_COMM_3, DLG_COMM_CONFIRM_21, DEVCOMM_OP_21, TXT_UI_DEVCOMM_OPERATION_21,
     WM_DEVCOMM_OPERATION_21},
    {WM_CORE_START_DEVICE_COMM_4, 0, DEVCOMM_OP_22, TXT_UI_DEVCOMM_OPERATION_22, WM_DEVCOMM_OPERATION_22},
};

} // namespace

DeviceTransfer::DeviceTransfer() : DeviceTransfer(MainProgramFolder()) {}

// An absolute path, so that a library of that name in the current folder is never picked up.
DeviceTransfer::DeviceTransfer(const CString& programFolder) : m_libraryPath(programFolder + kLibraryName) {}

BYTE DeviceTransfer::PortKindOf(const CString& portName)
{
    if (portName == "Ethernet")
        return DEVCOMM_PORT_ETHERNET;
    if (portName == "EthernetViaWebServerUnit")
        return DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (portName == "USB")
        return DEVCOMM_PORT_USB;
    return DEVCOMM_PORT_SERIAL;
}

LRESULT DeviceTransfer::StartDeviceComm(UINT request, WPARAM wParam, LPARAM lParam)
{
    for (const OperationRow& row : kOperations)
    {
        if (row.request != request)
            continue;
        CommunicationSettings settings;
        if (request == WM_CORE_START_DEVICE_COMM_1 && lParam != 0)
            settings.m_RecipeFiles.Copy(*reinterpret_cast<const CStringArray*>(lParam));
        // The confirmation names the port and speed the operation will use: the settings come first.
        if (row.confirmDialog != 0)
        {
            LoadSettings(settings);
            if (CWorkspace::RunLibraryDialog(row.confirmDialog, &settings) != 1)
                return 0;
        }
        BYTE operation = row.operation != 0 ? row.operation : LOBYTE(wParam);
        return RunOperation(settings, operation, row.titleText, row.message);
    }
    return 0;
}

LRESULT DeviceTransfer::RunOperation(CommunicationSettings& settings, BYTE operation, UINT titleText,
                                     UINT message)
{
    CommProgressRecord progress;
    BOOL ready = PrepareTarget(settings);
    FetchUiText(titleText, settings.m_Title);
    if (!ready)
        return 0;
    FetchUiText(TXT_UI_PROGRESS_FIRST, progress.m_FirstText);
    FetchUiText(TXT_UI_PROGRESS_SECOND, progress.m_SecondText);
    progress.m_TitleText = settings.m_Title;
    OpenProgressWindow(progress, settings);
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(progress.m_Window));
    // The window hears the full position while the library is still loaded, the rest after its free.
    HINSTANCE library = nullptr;
    LRESULT result = RunLibrary(settings, operation, message, library);
    TellProgress(window, PROGRESS_SET_POSITION, 100);
    FreeDeviceLibrary(library);
    TellProgress(window, PROGRESS_SET_STATUS, 0);
    TellProgress(window, PROGRESS_CLOSE, 0);
    return result;
}

void DeviceTransfer::LoadSettings(CommunicationSettings& settings)
{
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    settings.m_RouteCode = PortKindOf(settings.m_PortName);
}

BOOL DeviceTransfer::PrepareTarget(CommunicationSettings& settings)
{
    LoadSettings(settings);
    bool ethernet =
        settings.m_RouteCode == DEVCOMM_PORT_ETHERNET || settings.m_RouteCode == DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_PANEL && !ethernet)
        return TRUE;
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_PANEL)
    {
        CommunicationPortList target;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_IP_ADDRESS, 0, reinterpret_cast<LPARAM>(&target));
        if (CWorkspace::RunLibraryDialog(DLG_TARGET_ADDRESS, &target) != 1)
            return FALSE;
        settings.m_AddressList = target;
        return TRUE;
    }
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        EthernetSetting slave;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_SLAVE, 0, reinterpret_cast<LPARAM>(&slave));
        slave.m_RouteCode = settings.m_RouteCode;
        if (CWorkspace::RunLibraryDialog(DLG_TARGET_SLAVE, &slave) != 1)
            return FALSE;
        settings.m_Ethernet = slave;
        return TRUE;
    }
    return FALSE;
}

void DeviceTransfer::OpenProgressWindow(CommProgressRecord& progress, CommunicationSettings& settings)
{
    CWorkspace::RunLibraryDialog(DLG_COMM_PROGRESS, &progress);
    settings.m_ProgressWindow = progress.m_Window;
}

// Leaves the library loaded for the caller to free; a library that does not load answers 0.
LRESULT DeviceTransfer::RunLibrary(CommunicationSettings& settings, BYTE operation, UINT message,
                                   HINSTANCE& library)
{
    library = AfxLoadLibrary(m_libraryPath);
    if (library == nullptr)
        return 0;
    settings.m_TransferOperation = operation;
    return SendToSlot(SLOT_DEVICE_COMM, message, 0, reinterpret_cast<LPARAM>(&settings));
}

void DeviceTransfer::FreeDeviceLibrary(HINSTANCE& library)
{
    if (library != nullptr)
        AfxFreeLibrary(library);
    library = nullptr;
}

void DeviceTransfer::TellProgress(HWND window, WPARAM command, LPARAM value)
{
    if (window != nullptr && IsWindow(window))
        SendMessageA(window, WM_USER, command, value);
}

int DeviceTransfer::TransferProject()
{
    if (!LeaveOnlineMode(TXT_UI_CMD_PANEL_TRANSFER, FALSE))
        return 0;
    int32_t model = 0;
    int16_t variant = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_VARIANT, 0, reinterpret_cast<LPARAM>(&variant));

    CommunicationSettings settings;
    CommProgressRecord progress;
    int result = 0;
    if (PrepareTarget(settings))
    {
        FetchUiText(TXT_UI_CMD_PANEL_TRANSFER, progress.m_TitleText);
        OpenProgressWindow(progress, settings);
        HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(progress.m_Window));
        HINSTANCE library = nullptr;
        result = static_cast<int>(RunLibrary(settings, DEVCOMM_OP_PROJECT_TRANSFER, WM_DEVCOMM_RUN, library));
        FreeDeviceLibrary(library);
        TellProgress(window, PROGRESS_SET_POSITION, 100);
        if (result == 1)
            result = CWorkspace::RunLibraryDialog(DLG_TRANSFER_RESULT, &settings);
        TellProgress(window, PROGRESS_SET_STATUS, 0);
        TellProgress(window, PROGRESS_CLOSE, 0);
    }
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_DEFAULT_MODEL, static_cast<WPARAM>(model),
               static_cast<LPARAM>(variant));
    return result;
}
