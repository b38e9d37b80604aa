#include "COsmarinCoreWnd.h"

#include "Contracts/AppThread/AppThreadMessages.h"
#include "CCmdUI.h"
#include "COsmarinFrame.h"
#include "COsmarinNewProjectDialog.h"
#include "COsmarinOpenDialog.h"
#include "CWinApp.h"
#include "MessageBox.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "OsmarinProjectReader.h"
#include "OsmarinResources.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Values/QuadWordRecord.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
const uint32_t kOpenCodeRecovery = 154;
const char kCreateProjectFile[] = "WM_CREATE_PROJECT.LParam.xml";

ProjectOpenRecord* RecordOf(LPARAM lParam)
{
    return reinterpret_cast<ProjectOpenRecord*>(lParam);
}

// Text 121 with the path, an OK button.
void ShowOpenFailed(const CString& path)
{
    CString format;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_PROJECT_OPEN_FAILED,
               reinterpret_cast<LPARAM>(&format));
    CString text;
    text.Format(format, static_cast<LPCSTR>(path));
    AfxMessageBox(text, MB_OK);
}

BOOL IsRecentCommand(UINT id)
{
    return id >= ID_OSMARIN_FILE_MRU_FIRST && id <= ID_OSMARIN_FILE_MRU_LAST;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(COsmarinCoreWnd, CComponentWnd)
    ON_MESSAGE(WM_CORE_CREATE_MAIN_FRAME, OnCreateMainFrame)
    ON_MESSAGE(WM_CORE_ROUTE_COMMAND, OnRouteCommand)
    ON_MESSAGE(WM_CORE_SET_LAUNCHED, OnSetLaunched)
    ON_MESSAGE(WM_CORE_UPDATE_TITLE, OnUpdateTitle)
    ON_MESSAGE(WM_CORE_UPDATE_MAIN_FRAME, OnUpdateMainFrame)
    ON_MESSAGE(WM_CORE_OPEN_PROJECT, OnOpenProject)
    ON_MESSAGE(WM_CORE_CHOOSE_PROJECT, OnChooseProject)
    ON_MESSAGE(WM_CORE_CHOOSE_PROJECT2, OnChooseProject)
    ON_MESSAGE(WM_CORE_CLOSE_PROJECT, OnCloseProject)
    ON_MESSAGE(WM_CORE_READ_PROJECT_DAT, OnReadProjectDat)
    ON_MESSAGE(WM_CORE_FORWARD_PROJECT_DB_1081, OnForwardProjectDb)
END_MESSAGE_MAP()
// clang-format on

int COsmarinCoreWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_CORE);
}

// --- the main frame and the commands

LRESULT COsmarinCoreWnd::OnCreateMainFrame(WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<MainFrameInfo*>(lParam);
    if (info == nullptr)
        return 0;
    auto* frame = new COsmarinFrame;
    info->m_Frame = frame;
    info->m_FrameResourceId = IDR_OSMARIN_FRAME;
    info->m_IconId = IDI_OSMARIN;
    return 1;
}

// The project commands run on the application thread: posted, so they start after this handler.
BOOL COsmarinCoreWnd::PostToApplication(UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD thread = ::GetWindowThreadProcessId(m_hWnd, nullptr);
    return ::PostThreadMessageA(thread, message, wParam, lParam);
}

int COsmarinCoreWnd::RunCommand(UINT commandId)
{
    switch (commandId)
    {
    case ID_OSMARIN_NEW_PROJECT:
        return PostToApplication(WM_APPTHREAD_NEW_PROJECT, 0, 0) ? 1 : 0;
    case ID_OSMARIN_OPEN_PROJECT:
        return PostToApplication(WM_APPTHREAD_OPEN_PROJECT_PATH, 0, 0) ? 1 : 0;
    case ID_OSMARIN_APP_EXIT:
    {
        CWnd* mainWindow = AfxGetMainWnd();
        if (mainWindow != nullptr && mainWindow->GetSafeHwnd() != nullptr)
            mainWindow->PostMessage(WM_CLOSE);
        return 1;
    }
    default:
        if (IsRecentCommand(commandId))
            return PostToApplication(WM_APPTHREAD_OPEN_RECENT, commandId, 0) ? 1 : 0;
        return 0;
    }
}

LRESULT COsmarinCoreWnd::OnRouteCommand(WPARAM, LPARAM lParam)
{
    auto* command = reinterpret_cast<QuadWordRecord*>(lParam);
    if (command == nullptr)
        return 0;
    UINT id = command->m_CommandId;
    int code = static_cast<int>(command->m_NotifyCode);
    BOOL known = id == ID_OSMARIN_NEW_PROJECT || id == ID_OSMARIN_OPEN_PROJECT || id == ID_OSMARIN_APP_EXIT ||
                 IsRecentCommand(id);
    if (!known)
        return 0;
    if (code == CN_UPDATE_COMMAND_UI)
    {
        // The recent-file items are the application's to fill.
        auto* item = reinterpret_cast<CCmdUI*>(static_cast<uintptr_t>(command->m_ExtraData));
        if (item == nullptr || IsRecentCommand(id))
            return 0;
        item->Enable(id == ID_OSMARIN_APP_EXIT || m_launched == 0);
        return 1;
    }
    if (code != CN_COMMAND)
        return 0;
    if (command->m_HandlerInfo != 0)
        return 1; // only asked whether a handler exists
    return RunCommand(id);
}

LRESULT COsmarinCoreWnd::OnSetLaunched(WPARAM wParam, LPARAM)
{
    auto* launched = reinterpret_cast<const int32_t*>(wParam);
    if (launched == nullptr)
        return 0;
    m_launched = *launched;
    return 1;
}

LRESULT COsmarinCoreWnd::OnUpdateTitle(WPARAM, LPARAM)
{
    CString title;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_APP_TITLE, 0, reinterpret_cast<LPARAM>(&title));
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow != nullptr && mainWindow->GetSafeHwnd() != nullptr && !title.IsEmpty())
        mainWindow->SetWindowText(title);
    return 1;
}

LRESULT COsmarinCoreWnd::OnUpdateMainFrame(WPARAM, LPARAM)
{
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow != nullptr && mainWindow->GetSafeHwnd() != nullptr)
        mainWindow->Invalidate();
    return 1;
}

// --- the project requests

LRESULT COsmarinCoreWnd::OnOpenProject(WPARAM wParam, LPARAM lParam)
{
    ProjectOpenRecord* record = RecordOf(lParam);
    if (record == nullptr)
        return 0;
    switch (wParam)
    {
    case CORE_OP_NEW_PROJECT:
    case CORE_OP_NEW_EXTERNAL:
        // A conversion opens its target as a new project, the record filled by the conversion's checks.
        if (wParam == CORE_OP_NEW_PROJECT && record->m_OperationCode == RECORD_OP_CONVERSION_TARGET &&
            !record->m_ProjectFolder.IsEmpty())
            return OsmarinProjectReader::FillConversionTarget(*record);
        return CreateNewProject(*record, wParam == CORE_OP_NEW_EXTERNAL);
    case CORE_OP_OPEN_PROJECT:
    case CORE_OP_OPEN_CONVERTING:
        // The recovery offer names the left-over working copy: it opens without a question.
        if (record->m_OpenCode == kOpenCodeRecovery && !record->m_ProjectFolder.IsEmpty())
            return OsmarinProjectReader::FillFromProjectFolder(*record);
        return ChooseProject(*record);
    case CORE_OP_OPEN_PROJECT_FOLDER:
        return OsmarinProjectReader::FillFromProjectFolder(*record);
    default:
        return 0;
    }
}

LRESULT COsmarinCoreWnd::OnChooseProject(WPARAM, LPARAM lParam)
{
    ProjectOpenRecord* record = RecordOf(lParam);
    return record != nullptr ? ChooseProject(*record) : 0;
}

// A chosen file or folder that holds no project (a damaged or cut file, a text file) is told with its
// path; the working folder its unpacking made is gone by then.
int COsmarinCoreWnd::ChooseProject(ProjectOpenRecord& record)
{
    COsmarinOpenDialog dialog(AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return 0;
    if (OsmarinProjectReader::FillFromChosenPath(dialog.GetPath(), record) == 1)
        return 1;
    // The choice holds no project of a series: said here, where the path is known; the record names
    // no folder, so the caller takes it for nothing chosen.
    ShowOpenFailed(dialog.GetPath());
    record.m_ProjectFolder.Empty();
    return 0;
}

int COsmarinCoreWnd::CreateNewProject(ProjectOpenRecord& record, BOOL external)
{
    COsmarinNewProjectDialog dialog(AfxGetMainWnd());
    if (external)
    {
        // The application's exchange folder, where the hub read the request: a launching program may
        // name another one than the project database's.
        CString exchangeFolder;
        SendToSlot(SLOT_HUB, WM_HUB_GET_EXCHANGE_FOLDER, 0, reinterpret_cast<LPARAM>(&exchangeFolder));
        ProjectDescriptorRecord descriptor;
        descriptor.ReadXml(exchangeFolder + kCreateProjectFile);
        dialog.SetInitialTexts(descriptor.m_Title, descriptor.m_Folder);
    }
    if (dialog.DoModal() != IDOK)
        return 0;
    return OsmarinProjectReader::FillNewProject(dialog.GetModelCode(), dialog.GetName(), dialog.GetFolder(),
                                                record, dialog.GetProtocol());
}

// No project is open here, so there is nothing to save.
LRESULT COsmarinCoreWnd::OnCloseProject(WPARAM, LPARAM)
{
    return 1;
}

LRESULT COsmarinCoreWnd::OnReadProjectDat(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ProjectSettings*>(lParam);
    return record != nullptr ? OsmarinProjectReader::ReadProjectDat(*record) : 0;
}

LRESULT COsmarinCoreWnd::OnForwardProjectDb(WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL_TEXTS, wParam, lParam);
}
