// The Seva workspace's open or create sequence: the project-database bracket, the new or the open
// start over the series' libraries, the preview document, the conversion of a project of an older
// format, the auto-save folder's check and the main window's refresh.
#include "CSevaWorkspace.h"

#include "Frame/CSevaMainFrame.h"
#include "CoreQuestions.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "TemporaryFolder.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SeriesTable.h"
#include "UserSettings.h"

namespace
{
// The operation codes of the record that the open sequence tells apart.
constexpr uint32_t kChosenProjectOperation = 43;
constexpr uint32_t kFromDatabaseFolderOperation = 22;
// Auto-save as it is switched off.
constexpr uint32_t kAutoSaveOffTime = 15;

// The folder that holds the project folder: the text up to and including the last backslash before
// the folder's own name (a trailing backslash is passed over first).
CString ContainingFolder(const CString& projectFolder)
{
    int last = projectFolder.ReverseFind('\\');
    if (last < 0)
        return CString();
    int before = projectFolder.Left(last).ReverseFind('\\');
    return before < 0 ? CString() : projectFolder.Left(before + 1);
}
} // namespace

int CSevaWorkspace::OpenProject(int operation, ProjectOpenRecord* record)
{
    if (record == nullptr)
        return 0;
    TakeOverHubLibraries();
    int ok = static_cast<int>(SendToSlot(SLOT_PROJECT_DB, WM_PDB_BEGIN_PROJECT_START, 0, 0));
    SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, Ptr(m_launched));
    if (ok == 1)
    {
        // A project chosen in the main program's chooser has a preview document while it starts.
        BOOL chosen = record->m_OperationCode == kChosenProjectOperation;
        if (chosen)
            CreatePreviewDocument();
        ok = StartProject(operation, *record);
        if (chosen)
            DeletePreviewDocument();
    }
    if (ok == 1)
        ok = CreatePreviewDocument();
    // The project manager marks the record when the project it applied is of an older format and its
    // working copy is ready; a project held in the record's second folder is converted as well.
    if (ok == 1 && (record->m_ConversionPending == 1 || record->m_FolderSelector == 1))
        ok = ConvertPendingProject(*record);
    if (ok == 1)
        FinishProjectStart();
    return ok;
}

int CSevaWorkspace::StartProject(int operation, ProjectOpenRecord& record)
{
    switch (static_cast<WPARAM>(operation))
    {
    case CORE_OP_NEW_PROJECT:
        return StartNewProject(record);
    case CORE_OP_OPEN_PROJECT:
    case CORE_OP_OPEN_PROJECT_FOLDER:
    case CORE_OP_OPEN_CONVERTING:
        record.m_SettingsKind = kOpenedProjectSettings;
        return StartOpenedProject(record);
    }
    return 1;
}

int CSevaWorkspace::StartNewProject(ProjectOpenRecord& record)
{
    float version = 0.0f;
    int ok = static_cast<int>(SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, Ptr(version)));
    record.m_FormatVersionText.Format("%0.4f", static_cast<double>(version));
    if (ok == 1)
        ok = StartProjectComponents(kNewProjectSettings, &record);
    // Only a started project gets its folders: a refusal (-101) must stay a refusal.
    const CoreWorkspaceSeries& series = CoreSeries().workspace;
    if ((m_launched != 0 || series.alwaysMakesLibraryFolders) && ok == 1)
        ok = CreateProjectFolders(record.m_ProjectFolder);
    if (ok == 1 && record.m_OperationCode == kFromDatabaseFolderOperation)
    {
        CString source;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEMPLATE_FOLDER, static_cast<WPARAM>(record.m_field9[1]),
                       Ptr(source)) == 1 &&
            SendToSlot(SLOT_HUB, WM_HUB_COPY_FOLDER, Ptr(source), Ptr(record.m_ProjectFolder)) == 1)
        {
            ok = static_cast<int>(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_SCREEN_FILES, 0,
                                             Ptr(record.m_ProjectFolder)));
            const BOOL tagProject = record.m_TagProtocolKind == 2 || record.m_TagProtocolKind == 3;
            if (m_launched == 0 && (series.copyOpenWritesTagInfo || !tagProject))
                SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_TAG_INFO_XML, 0, 0);
        }
    }
    if (ok == 1)
        ok = LockProject(&record);
    return ok;
}

int CSevaWorkspace::StartOpenedProject(ProjectOpenRecord& record)
{
    int ok = LockProject(&record);
    if (ok == 1)
        ok = StartProjectComponents(kOpenedProjectSettings, &record);
    if (ok != 1)
    {
        LRESULT released = 0;
        HandleComponentMessage(WM_CORE_RESET_PROJECT_FILES, 0, 0, &released);
    }
    return ok;
}

// The older project's second working folder goes before the project manager writes the converted
// one; only a folder inside the temporary folder is deleted.
int CSevaWorkspace::ConvertPendingProject(ProjectOpenRecord& record)
{
    LRESULT released = 0;
    HandleComponentMessage(WM_CORE_RESET_PROJECT_FILES, 0, 0, &released);
    TemporaryFolder::DeleteFolder(record.m_AltProjectFolder);
    int ok = ConvertProjectFormat(record);
    if (ok == 1)
        LockProject(&record);
    return ok;
}

int CSevaWorkspace::ConvertProjectFormat(ProjectOpenRecord& record)
{
    const bool outer = m_convertingProject;
    m_convertingProject = true;
    const int ok =
        static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT, 0, Ptr(record)));
    m_convertingProject = outer;
    return ok;
}

void CSevaWorkspace::FinishProjectStart()
{
    CString projectFolder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(projectFolder));
    GuardAutoSavePath(projectFolder);
    HWND mainWindow = GetMainWindow();
    if (mainWindow == nullptr)
        return;
    ProjectFlagsSetting& settings = UserSettingsRecord();
    ::SendMessageA(mainWindow, WM_CORE_MAIN_SET_RIBBON_NUMBER,
                   UserSettings::Word(settings, UserSetting::IncrementAddress),
                   UserSettings::Word(settings, UserSetting::EnableIncrementAddress));
    ::SendMessageA(mainWindow, WM_CORE_MAIN_NOP_6078, 0, 0);
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->LoadPartLibrary();
    RefreshMainFrameProjectState();
    ::SendMessageA(mainWindow, WM_CORE_MAIN_START_AUTOSAVE_TIMER, 0, 0);
    ::SendMessageA(mainWindow, WM_CORE_MAIN_UPDATE_PROJECT_INFO, 0, 0);
}

void CSevaWorkspace::GuardAutoSavePath(const CString& projectFolder)
{
    ProjectFlagsSetting& settings = UserSettingsRecord();
    if (UserSettings::Word(settings, UserSetting::AutoSave) != 1)
        return;
    CString containing = ContainingFolder(projectFolder);
    if (containing.IsEmpty() || containing.Compare(UserSettings::AutoSavePath(settings)) != 0)
        return;
    UserSettings::Word(settings, UserSetting::AutoSave) = 0;
    UserSettings::Word(settings, UserSetting::AutoSaveTime) = kAutoSaveOffTime;
    UserSettings::AutoSavePath(settings).Empty();
    ShowMessageText(TXT_MSG_AUTOSAVE_PATH_INVALID, MB_OK | MB_ICONERROR);
}

void CSevaWorkspace::RefreshMainFrameProjectState()
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->RefreshProjectState();
}
