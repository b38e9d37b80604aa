#include "CDeviceCommWnd.h"

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "PanelDownload.h"
#include "PanelFolder.h"
#include "PanelTransfer.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDeviceCommWnd, CComponentWnd)
    ON_MESSAGE(WM_DEVCOMM_RUN, OnProjectTransfer)
    ON_MESSAGE(WM_DEVCOMM_TRANSFER_FILES, OnSendFiles)
    ON_MESSAGE(WM_DEVCOMM_OPERATION_20, OnOperation20)
    ON_MESSAGE(WM_DEVCOMM_OPERATION_21, OnOperation21)
    ON_MESSAGE(WM_DEVCOMM_OPERATION_22, OnOperation22)
    ON_MESSAGE(WM_DEVCOMM_PANEL_OPERATION, OnPanelOperation)
    ON_MESSAGE(WM_DEVCOMM_DOWNLOAD, OnDownload)
END_MESSAGE_MAP()
// clang-format on

CDeviceCommWnd::CDeviceCommWnd(const CString& panelsRoot) : m_panelsRoot(panelsRoot) {}

int CDeviceCommWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_DEVICE_COMM);
}

CString CDeviceCommWnd::Connect(const CommunicationSettings& settings) const
{
    CString folder = PanelFolder(m_panelsRoot).FolderFor(settings);
    if (folder.IsEmpty())
        return folder;
    CreateDirectoryA(m_panelsRoot, nullptr);
    CreateDirectoryA(folder, nullptr);
    DWORD attributes = GetFileAttributesA(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return CString();
    return folder;
}

// Also the connection check before a file transfer: the panel reports its model in row 21.
LRESULT CDeviceCommWnd::OnProjectTransfer(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
    if (settings == nullptr || settings->m_TransferOperation != DEVCOMM_OP_PROJECT_TRANSFER)
        return 0;
    CString folder = Connect(*settings);
    if (!folder.IsEmpty())
        settings->m_ModelCode = PanelModel(folder);
    NoteOperation(folder, settings->m_TransferOperation, !folder.IsEmpty());
    Report(*settings, PROGRESS_SET_POSITION, 100);
    return folder.IsEmpty() ? 0 : 1;
}

LRESULT CDeviceCommWnd::OnSendFiles(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
    if (settings == nullptr ||
        (settings->m_TransferOperation != DEVCOMM_OP_SEND_FILES && settings->m_TransferOperation != DEVCOMM_OP_SEND_FILES_19))
        return 0;
    CString folder = Connect(*settings);
    if (folder.IsEmpty())
        return 0;
    HWND progress = reinterpret_cast<HWND>(static_cast<uintptr_t>(settings->m_ProgressWindow));
    BOOL sent = PanelTransfer(folder, progress).SendFiles(settings->m_RecipeFiles);
    NoteOperation(folder, settings->m_TransferOperation, sent);
    return sent ? 1 : 0;
}

LRESULT CDeviceCommWnd::OnOperation20(WPARAM, LPARAM lParam)
{
    return RunPlainOperation(lParam, DEVCOMM_OP_20);
}

LRESULT CDeviceCommWnd::OnOperation21(WPARAM, LPARAM lParam)
{
    return RunPlainOperation(lParam, DEVCOMM_OP_21);
}

LRESULT CDeviceCommWnd::OnOperation22(WPARAM, LPARAM lParam)
{
    return RunPlainOperation(lParam, DEVCOMM_OP_22);
}

LRESULT CDeviceCommWnd::OnPanelOperation(WPARAM, LPARAM lParam)
{
    static const BYTE kPanelOperations[] = {DEVCOMM_OP_TRANSFER_DOWNLOAD, DEVCOMM_OP_TRANSFER_UPLOAD,
                                            DEVCOMM_OP_TRANSFER_3, DEVCOMM_OP_TRANSFER_4, DEVCOMM_OP_TRANSFER_5};
    auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    LRESULT result = 0;
    for (BYTE operation : kPanelOperations)
        if (settings->m_TransferOperation == operation)
            result = RunPlainOperation(lParam, operation);
    // The project manager's transfers leave the progress window to the library that fills it.
    Report(*settings, PROGRESS_CLOSE, 0);
    return result;
}

LRESULT CDeviceCommWnd::OnDownload(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CString folder = Connect(*settings);
    if (folder.IsEmpty())
    {
        Report(*settings, PROGRESS_CLOSE, 0);
        return 0;
    }
    HWND progress = reinterpret_cast<HWND>(static_cast<uintptr_t>(settings->m_ProgressWindow));
    BOOL sent = PanelDownload(folder, progress).Run(*settings);
    NoteOperation(folder, settings->m_TransferOperation, sent);
    Report(*settings, PROGRESS_SET_POSITION, 100);
    // The panel tells the outcome as after a project transfer, over the progress window it fills.
    if (sent)
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TRANSFER_RESULT, reinterpret_cast<LPARAM>(settings));
    Report(*settings, PROGRESS_SET_STATUS, 0);
    Report(*settings, PROGRESS_CLOSE, 0);
    return sent ? 1 : 0;
}

LRESULT CDeviceCommWnd::RunPlainOperation(LPARAM record, BYTE operation)
{
    auto* settings = reinterpret_cast<CommunicationSettings*>(record);
    if (settings == nullptr || settings->m_TransferOperation != operation)
        return 0;
    CString folder = Connect(*settings);
    TakePanelAnswer(folder, *settings);
    NoteOperation(folder, operation, !folder.IsEmpty());
    Report(*settings, PROGRESS_SET_POSITION, 100);
    // What the panel answered, or that it did not, shows over the progress window until confirmed.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PANEL_INFORMATION, record);
    return folder.IsEmpty() ? 0 : 1;
}

int32_t CDeviceCommWnd::PanelModel(const CString& panelFolder)
{
    return static_cast<int32_t>(
        GetPrivateProfileIntA("Panel", "Model", kDefaultPanelModel, panelFolder + "PANEL.INI"));
}

CString CDeviceCommWnd::PanelClock(const CString& panelFolder)
{
    char set[64] = {};
    GetPrivateProfileStringA("Panel", "Clock", "", set, sizeof set, panelFolder + "PANEL.INI");
    CString clock = set;
    if (!clock.IsEmpty())
        return clock;
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    clock.Format("%04u/%02u/%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                 now.wSecond);
    return clock;
}

void CDeviceCommWnd::TakePanelAnswer(const CString& panelFolder, CommunicationSettings& settings)
{
    static const BYTE kClockReadings[] = {DEVCOMM_OP_TRANSFER_DOWNLOAD, DEVCOMM_OP_TRANSFER_4};
    settings.m_PanelClock.Empty();
    if (panelFolder.IsEmpty())
    {
        settings.m_ModelCode = -1;
        return;
    }
    settings.m_ModelCode = PanelModel(panelFolder);
    for (BYTE operation : kClockReadings)
        if (settings.m_TransferOperation == operation)
            settings.m_PanelClock = PanelClock(panelFolder);
}

void CDeviceCommWnd::NoteOperation(const CString& panelFolder, BYTE operation, BOOL succeeded)
{
    if (panelFolder.IsEmpty())
        return;
    HANDLE log = CreateFileA(panelFolder + "PANEL.LOG", FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    CString line;
    line.Format("operation %u %s\r\n", static_cast<unsigned>(operation), succeeded ? "done" : "failed");
    DWORD written = 0;
    WriteFile(log, static_cast<LPCSTR>(line), static_cast<DWORD>(line.GetLength()), &written, nullptr);
    CloseHandle(log);
}

void CDeviceCommWnd::Report(const CommunicationSettings& settings, WPARAM command, LPARAM value)
{
    HWND progress = reinterpret_cast<HWND>(static_cast<uintptr_t>(settings.m_ProgressWindow));
    if (progress != nullptr && ::IsWindow(progress))
        ::SendMessageA(progress, WM_USER, command, value);
}
