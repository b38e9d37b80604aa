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
#include "Contracts/DialogLibrary/DialogCodes.h"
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
#include "TransferFolderBuilder.h"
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
    {WM_PM_TRANSFER_DOWNLOAD, TXT_UI_ALL_PANEL_DATA, DEVCOMM_OP_TRANSFER_DOWNLOAD},
    {WM_PM_TRANSFER_UPLOAD, TXT_UI_PORT_SETTINGS, DEVCOMM_OP_TRANSFER_UPLOAD},
    {WM_PM_TRANSFER_OPERATION_3, TXT_UI_CONNECTION_TEST, DEVCOMM_OP_TRANSFER_3},
    {WM_PM_TRANSFER_OPERATION_4, TXT_UI_PANEL_CLOCK, DEVCOMM_OP_TRANSFER_4},
    {WM_PM_TRANSFER_OPERATION_5, TXT_UI_READ_PANEL_INFORMATION, DEVCOMM_OP_TRANSFER_5},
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

int ShowTransferMessage(UINT textNumber, UINT style)
{
    return AfxMessageBox(MessageBoxText(textNumber), style);
}

// What the project file keeps of the targets: each download target's four texts, the slave numbers
// and the master's address.
bool SameStoredTargets(const CommunicationPortList& targets, const EthernetSetting& slaves,
                       const CommunicationSettings& confirmed)
{
    const auto& entries = confirmed.m_AddressList.m_Entries;
    if (targets.m_Entries.GetSize() != entries.GetSize() ||
        slaves.m_MasterIpAddress != confirmed.m_Ethernet.m_MasterIpAddress ||
        slaves.m_SlaveNumbers != confirmed.m_Ethernet.m_SlaveNumbers)
        return false;
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const auto* held = static_cast<const NetworkAddressSetting*>(targets.m_Entries[i]);
        const auto* given = static_cast<const NetworkAddressSetting*>(entries[i]);
        if (held->m_IpAddress != given->m_IpAddress || held->m_SetIpAddress != given->m_SetIpAddress ||
            held->m_SubnetMask != given->m_SubnetMask || held->m_DefaultGateway != given->m_DefaultGateway)
            return false;
    }
    return true;
}

void TellMainWindow(UINT message)
{
    HWND window = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, reinterpret_cast<LPARAM>(&window));
    if (window != nullptr)
        ::SendMessageA(window, message, 0, 0);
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
    record.m_PanelBytes = {m_settings.m_PortKind, m_settings.m_TextList.m_SubHostOption1, m_settings.m_TextList.m_SubHostOption2};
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
        slave.m_RouteCode = record.m_RouteCode;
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

// --- the download and the transfer into a folder

LRESULT CProjectManagerWnd::OnBuildTransferData(WPARAM, LPARAM lParam)
{
    CommunicationSettings& record = m_transferRecord;
    PrepareTransferRecord(record, lParam);
    LRESULT result = CheckTransferReady();
    if (result != 1)
        return result;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(&record));
    record.m_RouteCode = RouteCodeOf(record.m_PortName, false);
    FetchUiText(TXT_UI_DOWNLOAD_TITLE, record.m_Title);
    if (RunLibraryDialog(DLG_DOWNLOAD, &record) != IDOK)
    {
        FreeFerrolinkLibrary();
        return -101;
    }
    // The targets the download dialog confirmed are the project's before its file is written again,
    // and other ones than it held are a change of the project: taken only after that write and never
    // saved, a new start lost them.
    if (!SameStoredTargets(m_settings.DownloadTargets(), m_settings.m_Ethernet, record))
        m_modified = 1;
    m_settings.DownloadTargets() = record.m_AddressList;
    m_settings.m_Ethernet = record.m_Ethernet;
    WriteProjectFileForTransfer();
    --NewProjectCount();
    if (record.m_TransferOperation == DEVCOMM_OP_DOWNLOAD_CHANGED)
    {
        CollectSavedFiles(record.m_ProjectFiles);
        if (record.m_ProjectFiles.GetSize() == 0)
        {
            ShowTransferMessage(TXT_MSG_NOTHING_TO_TRANSFER, MB_OK | MB_ICONINFORMATION);
            result = 0;
        }
    }
    TellMainWindow(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER);
    if (result == 1 && PrepareTransfer(record, FALSE) == 1)
        result = SendTransfer(record);
    else
        result = 0;
    // A transfer that stopped before the library took it (a missing file, a refused question) leaves
    // the window open with its warning not to switch the panel off: it closes with the transfer.
    TellProgress(record, PROGRESS_CLOSE, nullptr);
    record.m_ProgressWindow = 0;
    TellMainWindow(WM_CORE_MAIN_START_AUTOSAVE_TIMER);
    FreeFerrolinkLibrary();
    return result;
}

// The transfer part of the record starts afresh from the settings; the download targets of a new
// project are the panel's own station address.
void CProjectManagerWnd::PrepareTransferRecord(CommunicationSettings& record, LPARAM mode)
{
    record.m_ProjectFiles.RemoveAll();
    record.m_RecipeFiles.RemoveAll();
    record.m_ArchiveMark = 0;
    record.m_RemovalFlag = 0;
    record.m_RemovalPath.Empty();
    record.m_FontFile.Empty();
    record.m_ProjectSize = m_settings.ProjectDataSize();
    record.m_PictureOption = m_settings.m_OptionWords[1];
    if (static_cast<uint32_t>(mode) == kFolderTransfer)
    {
        record.m_ArchiveMark = kFolderTransfer;
        record.m_ProjectName = m_settings.m_ProjectName;
    }
    if (NewProjectCount() == 0)
    {
        auto* entry = new NetworkAddressSetting;
        CommunicationPortList& stations = m_settings.StationList();
        if (stations.m_Entries.GetSize() > 0)
        {
            const auto* own = static_cast<const NetworkAddressSetting*>(stations.m_Entries[0]);
            entry->m_IpAddress = own->m_IpAddress;
            entry->m_SubnetMask = own->m_SubnetMask;
            entry->m_DefaultGateway = own->m_DefaultGateway;
        }
        m_settings.DownloadTargets().RemoveAll();
        m_settings.DownloadTargets().m_Entries.Add(TakeOwnership(entry));
    }
    m_settings.m_Ethernet.m_SlaveNumbers[0] = static_cast<uint16_t>(m_settings.m_FirstStationNumber);
    record.m_AddressList = m_settings.DownloadTargets();
    record.m_Ethernet = m_settings.m_Ethernet;
    record.m_RecipeOption = m_settings.m_OptionWords[0];
    record.m_ModelCode = m_settings.m_ModelCode;
}

void CProjectManagerWnd::WriteProjectFileForTransfer()
{
    ProjectSettingsBundle bundle;
    FillProjectInfo(bundle);
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(&bundle));
}

LRESULT CProjectManagerWnd::SendTransfer(CommunicationSettings& record)
{
    for (UINT request : {WM_PDB_GET_DRIVER_FILE, WM_PDB_GET_RUNTIME_VERSION, WM_PDB_GET_RUNTIME_FOLDER,
                         WM_PDB_GET_SYSTEM_FILE, WM_PDB_GET_LOADER_FILE})
        SendToSlot(SLOT_PROJECT_DB, request, reinterpret_cast<WPARAM>(&m_settings), reinterpret_cast<LPARAM>(&record));
    CollectTransferFiles(record);
    FontDownloadRequest fonts;
    uint8_t fontSlot = m_settings.ProjectFontNumber();
    fonts.m_FontMask = fontSlot < kFontSlots ? 1u << fontSlot : 0;
    LRESULT result = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_FONT_DOWNLOAD_FILE, 0, reinterpret_cast<LPARAM>(&fonts));
    if (result == 1)
        record.m_FontFile = fonts.m_FilePath;
    if (AsksBeforeFolderTransfer(m_settings.m_ModelCode) && record.m_CommunicateWith == DEVCOMM_PARTNER_FOLDER &&
        record.m_RemovalFlag == 0 && ShowTransferMessage(TXT_MSG_CONFIRM_FOLDER_TRANSFER, MB_YESNO | MB_ICONINFORMATION) != IDYES)
    {
        result = 0;
        TellProgress(record, PROGRESS_SET_FIRST_LINE, kFailedText);
        TellProgress(record, PROGRESS_SET_RESULT_LINE, kFailedText);
        TellProgress(record, PROGRESS_CLOSE, nullptr);
        record.m_ProgressWindow = 0;
    }
    if (result == 1 && !TransferFilesPresent(record))
        result = 0;
    if (result == 1)
    {
        if (record.m_ArchiveMark == kFolderTransfer || record.m_CommunicateWith == DEVCOMM_PARTNER_FOLDER)
            result = BuildTransferFolder(record);
        else
            result = SendToSlot(SLOT_DEVICE_COMM, WM_DEVCOMM_DOWNLOAD, 0, reinterpret_cast<LPARAM>(&record));
        if (result != 0 && IsDownload(record.m_TransferOperation))
            ClearSavedFiles();
    }
    CleanUpAfterTransfer(record);
    return result;
}

void CProjectManagerWnd::CollectTransferFiles(CommunicationSettings& record)
{
    switch (record.m_TransferOperation)
    {
    case DEVCOMM_OP_DOWNLOAD_CHOSEN:
    {
        CStringArray saved;
        CollectSavedFiles(saved);
        for (int i = 0; i < saved.GetSize(); ++i)
            if (!ListHolds(record.m_ProjectFiles, saved[i]))
                record.m_ProjectFiles.Add(saved[i]);
        break;
    }
    case DEVCOMM_OP_DOWNLOAD_CHANGED:
        CollectSavedFiles(record.m_ProjectFiles);
        CollectLibraryTransferFiles(record);
        break;
    case DEVCOMM_OP_DOWNLOAD_ALL:
        if (record.m_ArchiveMark == kFolderTransfer)
        {
            ListProjectFiles(record.m_ProjectFiles, 3, record.m_ArchiveMark);
            ScanLibraryTransferFiles(record);
        }
        else
        {
            ListProjectFiles(record.m_ProjectFiles, static_cast<int>(record.m_CommunicateWith), record.m_ArchiveMark);
            CollectLibraryTransferFilesB(record);
        }
        LeaveOutAbsentDataFiles(record.m_ProjectFiles);
        break;
    default:
        break;
    }
}

// The whole project's list names every kind of project file. A project without sounds has no sound
// library and one whose pictures were never collected has no picture container: those are left out,
// where any other file of the list that is not there still stops the transfer.
void CProjectManagerWnd::LeaveOutAbsentDataFiles(CStringArray& files) const
{
    for (UINT kind : {WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, WM_PDB_GET_SOUND_LIBRARY_EXTENSION})
    {
        CString extension;
        SendToSlot(SLOT_PROJECT_DB, kind, 0, reinterpret_cast<LPARAM>(&extension));
        const CString name = m_settings.m_ProjectName + "." + extension;
        for (int i = files.GetSize() - 1; i >= 0; --i)
            if (files[i].CompareNoCase(name) == 0 && !FileExists(SourcePath(m_projectFolder, files[i])))
                files.RemoveAt(i);
    }
}

// Every file the transfer names must be there: a missing one is named to the user and nothing is
// sent, rather than a panel getting part of a project.
BOOL CProjectManagerWnd::TransferFilesPresent(const CommunicationSettings& record) const
{
    CStringArray sources;
    for (int i = 0; i < record.m_ProjectFiles.GetSize(); ++i)
        sources.Add(SourcePath(m_projectFolder, record.m_ProjectFiles[i]));
    sources.Append(record.m_RecipeFiles);
    for (int i = 0; i < sources.GetSize(); ++i)
    {
        if (FileExists(sources[i]))
            continue;
        CString format, message;
        FetchMessageText(TXT_MSG_TRANSFER_FILE_MISSING, format);
        message.Format(format, static_cast<LPCSTR>(sources[i]));
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

// The removal file, and the copies made into the project's "Temp\" folder for this transfer (the
// recipe CSV files; where the series sends one, the card picture container): a file of the user's
// elsewhere in the list is never deleted.
void CProjectManagerWnd::CleanUpAfterTransfer(const CommunicationSettings& record) const
{
    if ((record.m_RemovalFlag != 0 || record.m_CommunicateWith == DEVCOMM_PARTNER_FOLDER) &&
        !record.m_RemovalPath.IsEmpty() && FileExists(record.m_RemovalPath))
        ::DeleteFileA(record.m_RemovalPath);
    const bool copiesOnly = m_series.transfersCardContainerCopy;
    if (!copiesOnly && record.m_RecipeOption != 1 && record.m_PictureOption != 1)
        return;
    CString temporary = m_projectFolder + "Temp\\";
    for (int i = 0; i < record.m_RecipeFiles.GetSize(); ++i)
    {
        const CString& path = record.m_RecipeFiles[i];
        bool exported = path.GetLength() > temporary.GetLength() &&
                        path.Left(temporary.GetLength()).CompareNoCase(temporary) == 0 &&
                        path.Find('\\', temporary.GetLength()) < 0;
        if (exported && (copiesOnly || EndsWithCsv(path)))
            ::DeleteFileA(path);
    }
    SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&temporary));
}

// Each build works on its own copy of the record: the archive for a transfer into a folder, else the
// series' folder form in the target folder.
LRESULT CProjectManagerWnd::BuildTransferFolder(const CommunicationSettings& record)
{
    CommunicationSettings copy(record);
    TransferFolderBuilder builder;
    builder.SetPluginsFolder(m_programFolder + "PLUGINS\\");
    if (record.m_ArchiveMark == kFolderTransfer)
        return builder.BuildTransferArchive(copy);
    return builder.BuildSeriesFolder(m_series.transferFolderForm, copy);
}
