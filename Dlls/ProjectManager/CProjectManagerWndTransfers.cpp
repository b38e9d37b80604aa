// Transfers to the panel: the download (or the transfer into a folder) that WM_PM_BUILD_TRANSFER_DATA
// prepares and sends, and the panel operations 1106, 1107, 1164, 1189 and 1190. The device
// communication library is loaded only inside these handlers, by its full path in the program's
// "PLUGINS" folder, and freed before they return.
#include "CProjectManagerWnd.h"

#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBox.h"
#include "ProgramFolderLibrary.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
const char kPanelLinkLibrary[] = "Ferrolink.dll";
constexpr uint32_t kFolderTransfer = PM_TRANSFER_DATA_QUIET; // 155: the transfer archive
constexpr int kFontSlots = 18;
const char kFailedText[] = "Failed.";

// The panel operations: the title the progress window shows and the operation the library runs.
struct PanelOperationRow
{
    UINT message;
    UINT titleText;
    BYTE operation;
};

const PanelOperationRow kPanelOperations[] = {
    {WM_PM_TRANSFER_DOWNLOAD, TXT_UI_TRANSFER_DOWNLOAD, DEVCOMM_OP_TRANSFER_DOWNLOAD},
    {WM_PM_TRANSFER_UPLOAD, TXT_UI_TRANSFER_UPLOAD, DEVCOMM_OP_TRANSFER_UPLOAD},
    {WM_PM_TRANSFER_OPERATION_3, TXT_UI_TRANSFER_OPERATION_3, DEVCOMM_OP_TRANSFER_3},
    {WM_PM_TRANSFER_OPERATION_4, TXT_UI_TRANSFER_OPERATION_4, DEVCOMM_OP_TRANSFER_4},
    {WM_PM_TRANSFER_OPERATION_5, TXT_UI_TRANSFER_OPERATION_5, DEVCOMM_OP_TRANSFER_5},
};

// The models whose panel takes a folder transfer only after the user agreed.
bool AsksBeforeFolderTransfer(int32_t model)
{
    return model == 48 || model == 52 || model == 54;
}

LRESULT RunLibraryDialog(int code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record));
}

void TellProgress(const CommunicationSettings& record, WPARAM command, LPCSTR text)
{
    HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(record.m_ProgressWindow));
    if (window != nullptr && ::IsWindow(window))
        ::SendMessageA(window, WM_USER, command, reinterpret_cast<LPARAM>(text));
}

// Exact comparison: "ethernet" in lower case is a serial port's name.
BYTE RouteCodeOf(const CString& route, bool knowsUsb)
{
    if (route == "Ethernet")
        return DEVCOMM_PORT_ETHERNET;
    if (route == "EthernetViaWebServerUnit")
        return DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (knowsUsb && route == "USB")
        return DEVCOMM_PORT_USB;
    return DEVCOMM_PORT_SERIAL;
}

bool IsDownload(BYTE operation)
{
    return operation == DEVCOMM_OP_DOWNLOAD_CHOSEN || operation == DEVCOMM_OP_DOWNLOAD_CHANGED ||
           operation == DEVCOMM_OP_DOWNLOAD_ALL;
}

bool ListHolds(const CStringArray& list, const CString& name)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].CompareNoCase(name) == 0)
            return true;
    return false;
}

// A name of the saved-file lists lies in the project folder; a full path stands as it is.
CString SourcePath(const CString& projectFolder, const CString& name)
{
    bool full = (name.GetLength() > 2 && name[1] == ':') || (name.GetLength() > 1 && name[0] == '\\');
    return full ? name : projectFolder + name;
}

bool EndsWithCsv(const CString& path)
{
    int point = path.ReverseFind('.');
    return point >= 0 && path.Mid(point).CompareNoCase(".CSV") == 0;
}

bool FileExists(const CString& path)
{
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

int32_t& CProjectManagerWnd::NewProjectCount()
{
    static int32_t count = -1;
    return count;
}

// --- the library and the record

int CProjectManagerWnd::PrepareTransfer(CommunicationSettings& record, BOOL withTargetDialogs)
{
    m_panelLink = std::make_unique<ProgramFolderLibrary>(m_programFolder + "PLUGINS\\", kPanelLinkLibrary);
    if (!m_panelLink->IsLoaded())
    {
        m_panelLink.reset();
        return 0;
    }
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&record));
    record.m_RouteCode = RouteCodeOf(record.m_PortName, true);
    record.m_ModelCode = m_settings.m_ModelCode;
    record.m_ProjectFolder = m_projectFolder;
    record.m_ProjectName = m_settings.m_ProjectName;
    record.m_field14 = 8;
    record.m_field15 = 2;
    record.m_field16 = 0;
    record.m_LinkFlag = m_settings.m_LinkFlag != 0 ? 1 : 0;
    record.m_PanelBytes = {m_settings.ModelOptionByte(), m_settings.m_SubHostOption1, m_settings.m_SubHostOption2};
    record.m_FormatVersion = m_settings.m_FormatVersionText;
    if (withTargetDialogs && !TargetConfirmed(record))
        return 0;
    return OpenTransferProgress(record);
}

// By the connection kind: the panel itself (its address confirmed on a network route), a slave
// station behind a master, or refused.
BOOL CProjectManagerWnd::TargetConfirmed(CommunicationSettings& record)
{
    bool network = record.m_RouteCode == DEVCOMM_PORT_ETHERNET || record.m_RouteCode == DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (record.m_CommunicateWith == DEVCOMM_PARTNER_PANEL)
    {
        if (!network)
            return TRUE;
        CommunicationPortList target;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_IP_ADDRESS, 0, reinterpret_cast<LPARAM>(&target));
        if (RunLibraryDialog(DLG_TARGET_ADDRESS, &target) != IDOK)
            return FALSE;
        record.m_AddressList = target;
        return TRUE;
    }
    if (record.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        EthernetSetting slave;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_SLAVE, 0, reinterpret_cast<LPARAM>(&slave));
        slave.m_field4 = record.m_RouteCode;
        if (RunLibraryDialog(DLG_TARGET_SLAVE, &slave) != IDOK)
            return FALSE;
        record.m_Ethernet = slave;
        return TRUE;
    }
    return FALSE;
}

int CProjectManagerWnd::OpenTransferProgress(CommunicationSettings& record)
{
    CommProgressRecord progress;
    FetchUiText(TXT_UI_TRANSFER_PROGRESS_TITLE, progress.m_TitleText);
    FetchUiText(TXT_UI_TRANSFER_PROGRESS_LINE, progress.m_FirstText);
    progress.m_SecondText = record.m_Title;
    LRESULT answer = RunLibraryDialog(DLG_COMM_PROGRESS, &progress);
    record.m_ProgressWindow = progress.m_Window;
    return static_cast<int>(answer);
}

int CProjectManagerWnd::FreeFerrolinkLibrary()
{
    m_panelLink.reset();
    return 1;
}

// --- the panel operations

LRESULT CProjectManagerWnd::OnTransferDownload(WPARAM, LPARAM)
{
    return RunPanelOperation(WM_PM_TRANSFER_DOWNLOAD);
}

LRESULT CProjectManagerWnd::OnTransferUpload(WPARAM, LPARAM)
{
    return RunPanelOperation(WM_PM_TRANSFER_UPLOAD);
}

LRESULT CProjectManagerWnd::OnTransferOperation3(WPARAM, LPARAM)
{
    return RunPanelOperation(WM_PM_TRANSFER_OPERATION_3);
}

LRESULT CProjectManagerWnd::OnTransferOperation4(WPARAM, LPARAM)
{
    return RunPanelOperation(WM_PM_TRANSFER_OPERATION_4);
}

LRESULT CProjectManagerWnd::OnTransferOperation5(WPARAM, LPARAM)
{
    return RunPanelOperation(WM_PM_TRANSFER_OPERATION_5);
}

LRESULT CProjectManagerWnd::RunPanelOperation(UINT message)
{
    const PanelOperationRow* row = nullptr;
    for (const PanelOperationRow& candidate : kPanelOperations)
        if (candidate.message == message)
            row = &candidate;
    CommunicationSettings& record = m_transferRecord;
    BYTE remembered = record.m_TransferOperation;
    FetchUiText(row->titleText, record.m_Title);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RUNTIME_VERSION, 0, reinterpret_cast<LPARAM>(&record));
    LRESULT result = PrepareTransfer(record, TRUE);
    if (result == 1)
    {
        record.m_TransferOperation = row->operation;
        result = SendToSlot(SLOT_DEVICE_COMM, WM_DEVCOMM_PANEL_OPERATION, 0, reinterpret_cast<LPARAM>(&record));
    }
    record.m_TransferOperation = remembered;
    FreeFerrolinkLibrary();
    return result;
}

