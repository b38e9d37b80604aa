#include "CSevaProjectOperations.h"

#include <commctrl.h>
#include <commdlg.h>

#include <vector>

#include "CIniFile.h"
#include "CDocument.h"
#include "Frame/CSevaMainFrame.h"
#include "CSevaWorkspace.h"
#include "CoreQuestions.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "DeviceTransfer.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "EditorCommandIds.h"
#include "EditorCommandMessages.h"
#include "FormatVersion.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageBox.h"
#include "Module.h"
#include "Contracts/Online/OnlineMessages.h"
#include "PrintManagerSeries.h"
#include "SeriesTable.h"
#include "SerializerSeries.h"
#include "ProgramFolder.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ProjectOperationMessages.h"
#include "RecipeFileName.h"
#include "Records/Screens/ObjectFileComparison.h"
#include "Records/Screens/ScreenListRecord.h"
#include "MessageParam.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "TemporaryFolder.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"
#include "Records/Project/UserSettingsRecord.h"
#include "Contracts/Core/WorkspaceValueId.h"

namespace
{
// The commands of the project sequences.
constexpr UINT kCommandSave = 25313;
constexpr UINT kCommandClose = 25314;
constexpr UINT kCommandPrint = 25315;
constexpr UINT kCommandCompare = 25603;
constexpr UINT kCommandCompareChosen = 25604;
constexpr UINT kCommandCompareAgain = 25605;
constexpr UINT kCommandBuildTransferDataQuiet = 32968;
constexpr UINT kCommandImportTransferProject = 59406;
constexpr UINT kCommandFileTransfer = 32961;
constexpr UINT kCommandFileTransfer19 = 32788;
constexpr UINT kCommandConvert = 35120;
constexpr UINT kCommandConvertCopy = 35121;

// One transfer command: the name the online question uses and the project manager's request.
struct TransferRow
{
    UINT command;
    UINT commandText;
    UINT request;
};

const TransferRow kTransfers[] = {
    {25804, TXT_UI_CMD_ALL_PANEL_DATA, WM_PM_TRANSFER_DOWNLOAD},
    {25805, TXT_UI_CMD_PORT_SETTINGS, WM_PM_TRANSFER_UPLOAD},
    {25806, TXT_UI_CMD_SELECT_PROJECT, WM_PM_REFUSE},
    {32880, TXT_UI_CMD_CONNECTION_TEST, WM_PM_TRANSFER_OPERATION_3},
    {33061, TXT_UI_CMD_PANEL_CLOCK, WM_PM_TRANSFER_OPERATION_4},
    {33062, TXT_UI_CMD_READ_PANEL_INFORMATION, WM_PM_TRANSFER_OPERATION_5},
};

// The device-communication commands and the start request each sends to the core.
struct DeviceCommRow
{
    UINT command;
    UINT request;
};

const DeviceCommRow kDeviceComms[] = {
    {32784, WM_CORE_START_DEVICE_COMM_2},
    {32963, WM_CORE_START_DEVICE_COMM_3},
    {32966, WM_CORE_START_DEVICE_COMM_4},
};

const char* const kViewKeys[ViewKeyValues::kCount] = {
    "SHOW_PART_NAME",          "SHOW_DEVICE",       "SHOW_TRG_CONDTN",      "SECURITY_GRP_DISPLAY",
    "SECURITY_GRP_INPUT",      "SHOW_POPUP_SCREEN", "SHOW_POPUP_SCREEN_NO", "SHOW_POPUP_SCREEN_PART_NAME",
    "SHOW_ALL_OVERLAY_SCREEN", "SHOW_CMD_OBJ",      "SHOW_SCREEN_DIAGRAM"};

// The pane states the close command keeps, in the order they are stored.
const WorkspaceValueId kPaneValueIds[] = {WSV_SHOW_WORKSPACE,      WSV_SEPARATE_OBJECT_LIST,
                                          WSV_SEPARATE_PARTS_LIST, WSV_THUMBNAIL,
                                          WSV_SEPARATE_TOOL_BOX,   WSV_TOOL_BOX_PAGE};

const char kDeviceCommLibrary[] = "PLUGINS\\Ferrolink.dll";
// The file transfer's dialog: the name buffer and the preset name.
constexpr DWORD kFileNameBufferLength = 16384;
const char kPresetFileName[] = "csv";
const char kDefaultExtension[] = "csv";

constexpr UINT kErrorBox = MB_OK | MB_ICONERROR;
constexpr int32_t kPanelModelForPanelFiles = 54;

int RunDialog(int code, void* record)
{
    return static_cast<int>(
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record)));
}

BOOL IsSevaModel52Or54(int32_t model)
{
    return model == 52 || model == 54;
}

BOOL IsImportModel(const CoreWorkspaceSeries& workspace, int32_t model)
{
    for (int32_t index = 0; index < workspace.importModelCount; ++index)
        if (workspace.importModels[index] == model)
            return TRUE;
    return FALSE;
}

BOOL IsRefusedImportPair(const CoreWorkspaceSeries& workspace, uint8_t second, uint8_t third)
{
    for (int32_t index = 0; index < workspace.refusedImportPairCount; ++index)
        if (workspace.refusedImportPairs[index].second == second && workspace.refusedImportPairs[index].third == third)
            return TRUE;
    return FALSE;
}

// A series whose table names pairs of a chosen and an open model compares the two; the others take
// every model of their list.
BOOL IsRefusedTransferModel(const CoreWorkspaceSeries& workspace, int32_t model)
{
    for (int32_t index = 0; index < workspace.refusedTransferModelCount; ++index)
        if (workspace.refusedTransferModels[index] == model)
            return TRUE;
    return FALSE;
}

BOOL IsImportRefused(const CoreWorkspaceSeries& workspace, int32_t chosenModel)
{
    if (IsRefusedTransferModel(workspace, chosenModel))
        return TRUE;
    if (workspace.importModelCount > 0 && !IsImportModel(workspace, chosenModel))
        return TRUE;
    if (workspace.refusedImportModelCount == 0)
        return FALSE;
    ProjectSettings open;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(open));
    for (int32_t index = 0; index < workspace.refusedImportModelCount; ++index)
        if (workspace.refusedImportModels[index].chosen == chosenModel &&
            workspace.refusedImportModels[index].open == open.m_ModelCode)
            return TRUE;
    return FALSE;
}

// The version number as the import compares it: "%.1f" and read back.
double RoundedVersion(double version)
{
    CString text;
    text.Format("%.1f", version);
    return RoundFormatVersion(text);
}

BOOL NeedsConnectionCheck(const CString& path)
{
    int point = path.ReverseFind('.');
    if (point < 0)
        return FALSE;
    CString extension = path.Mid(point);
    return extension.CompareNoCase(".MP4") == 0 || extension.CompareNoCase(".LST") == 0;
}

// A screen label still being edited in the project tree is checked and taken while the project is open:
// left to itself, its edit field would end as the windows go, after the project's files are gone.
void EndLabelEditing()
{
    HWND edit = ::GetFocus();
    HWND tree = edit != nullptr ? ::GetParent(edit) : nullptr;
    char name[32] = "";
    if (tree == nullptr || ::GetClassNameA(tree, name, sizeof name) == 0 || lstrcmpiA(name, WC_TREEVIEWA) != 0)
        return;
    if (reinterpret_cast<HWND>(::SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0)) == edit)
        ::SendMessageA(tree, TVM_ENDEDITLABELNOW, FALSE, 0);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSevaProjectOperations, CCmdTarget)
    ON_COMMAND(kCommandSave, OnSave)
    ON_COMMAND(CMD_SAVE_PROJECT_AS, OnSaveAs)
    ON_COMMAND(kCommandClose, OnCloseCommand)
    ON_COMMAND(CMD_BUILD_TRANSFER_DATA, OnBuildTransferData)
    ON_COMMAND(kCommandBuildTransferDataQuiet, OnBuildTransferDataQuiet)
    ON_COMMAND_RANGE(25804, 25806, OnTransfer)
    ON_COMMAND_ID(32880, OnTransfer)
    ON_COMMAND_RANGE(33061, 33062, OnTransfer)
    ON_COMMAND_RANGE(kCommandConvert, kCommandConvertCopy, OnConvert)
    ON_COMMAND(kCommandImportTransferProject, OnImportTransferProject)
    ON_COMMAND(kCommandFileTransfer, OnFileTransfer)
    ON_COMMAND(kCommandFileTransfer19, OnFileTransfer19)
    ON_COMMAND_ID(32784, OnDeviceCommunication)
    ON_COMMAND_ID(32963, OnDeviceCommunication)
    ON_COMMAND_ID(32966, OnDeviceCommunication)
    ON_COMMAND(kCommandCompare, OnCompare)
    ON_COMMAND(kCommandCompareChosen, OnCompare)
    ON_COMMAND(kCommandCompareAgain, OnCompareAgain)
    ON_COMMAND(kCommandPrint, OnPrint)
END_MESSAGE_MAP()
// clang-format on

CSevaProjectOperations::CSevaProjectOperations(CSevaWorkspace& workspace)
    : m_workspace(workspace), m_chooseFiles(&CSevaProjectOperations::ChooseTransferFiles),
      m_loadLibrary([](const CString& path) { return AfxLoadLibrary(path); }),
      m_freeLibrary([](HINSTANCE library) { AfxFreeLibrary(library); })
{
}

void CSevaProjectOperations::SetLibraryLoader(LibraryLoader load, LibraryFreer free)
{
    m_loadLibrary = std::move(load);
    m_freeLibrary = std::move(free);
}

// --- shared steps ----------------------------------------------------------------------------------

LRESULT CSevaProjectOperations::AskCore(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!m_workspace.HandleComponentMessage(message, wParam, lParam, &result))
        return 0;
    return result;
}

LRESULT CSevaProjectOperations::SendMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window = CWorkspace::GetMainWindow();
    return window != nullptr ? ::SendMessageA(window, message, wParam, lParam) : 0;
}

BOOL CSevaProjectOperations::IsModified()
{
    int32_t modified = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_MODIFIED, 0, Ptr(modified));
    return modified != 0;
}

BOOL CSevaProjectOperations::PassesCapacityCheck(WPARAM mode)
{
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_TRIGGER_WORD_LIMIT, mode, 0) != 0;
}

BOOL CSevaProjectOperations::Save()
{
    return AskCore(WM_CORE_SAVE_PROJECT) == 1;
}

// --- save, save as, the core's commands --------------------------------------------------------------

void CSevaProjectOperations::OnSave()
{
    SaveCommand();
}

void CSevaProjectOperations::SaveCommand()
{
    int32_t readOnly = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_B, Ptr(readOnly), 0);
    if (readOnly != 0)
    {
        SaveAsCommand();
        return;
    }
    if (IsModified() && !PassesCapacityCheck(PM_CAPACITY_ASK))
        return;
    Save();
}

void CSevaProjectOperations::OnSaveAs()
{
    SaveAsCommand();
}

void CSevaProjectOperations::SaveAsCommand()
{
    if (!PassesCapacityCheck(PM_CAPACITY_ASK) || !LeaveOnlineMode(TXT_UI_CMD_SAVE_AS, TRUE))
        return;
    SendMainWindow(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_AS_TAG_PROJECT, 0, 0);
    SendMainWindow(WM_CORE_MAIN_START_AUTOSAVE_TIMER);
}

void CSevaProjectOperations::RunCommand(WPARAM command)
{
    if (command == 1)
        SaveCommand();
    else if (command == 2)
        BuildTransferData(0);
}

// --- close -----------------------------------------------------------------------------------------

LRESULT CSevaProjectOperations::CloseProject(UINT boxType)
{
    EndLabelEditing();
    BOOL modified = IsModified();
    int32_t state = 0;
    LRESULT result = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_E, 0, Ptr(state));
    BOOL recovered = state == PM_STATE_RECOVERED;
    BOOL keepLocks = !modified && recovered;
    BOOL givenUp = FALSE;
    BOOL closedWithoutSave = FALSE;
    if (modified)
    {
        if (CoreSeries().workspace.packsTagFilesBeforeSaveQuestion)
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, 0);
        int answer = ShowMessageText(TXT_MSG_SAVE_CHANGES, boxType);
        if ((answer == IDYES || answer == IDOK) && !SaveReadOnlyProjectAs())
            givenUp = TRUE;
        else if (answer == IDYES || answer == IDOK)
        {
            SendToSlot(SLOT_HUB, WM_HUB_SET_PROJECT_CLOSING, 0, 1);
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, 0);
            if (!PassesCapacityCheck(PM_CAPACITY_ASK))
                givenUp = TRUE;
            else if (recovered)
            {
                // The recovered state goes with the save, and comes back when the save fails.
                givenUp = ShowMessageText(TXT_MSG_SAVE_RECOVERED_PROJECT, MB_OKCANCEL) != IDOK;
                if (!givenUp)
                {
                    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PROJECT_SETTING_E, 0, 0);
                    givenUp = !Save();
                    if (givenUp)
                        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PROJECT_SETTING_E, 0, PM_STATE_RECOVERED);
                }
            }
            else
                givenUp = !Save();
        }
        else if (answer == IDNO)
        {
            result = 1;
            SendToSlot(SLOT_HUB, WM_HUB_SET_PROJECT_CLOSING, 0, 0);
            keepLocks = recovered;
            SendToProjectManager(WM_PM_CLOSE_WITHOUT_SAVE, 0, 0);
            closedWithoutSave = TRUE;
        }
        else
            givenUp = TRUE;
    }
    if (givenUp)
        result = 0;
    if (result == 1)
    {
        if (CoreSeries().workspace.closeEmptiesCompareFolder)
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLEAR_COMPARE_FOLDER, 0, 0);
        if (!closedWithoutSave)
            result = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT, 0, 0);
    }
    KeepSettingsAtClose();
    if (!givenUp && !keepLocks)
        ReleaseProjectAtClose();
    if (result != 0)
    {
        RunDialog(DLG_PROJECT_CLOSED, nullptr);
        result = m_workspace.OnProjectFilesClosed();
    }
    return result;
}

void CSevaProjectOperations::KeepSettingsAtClose()
{
    m_workspace.SaveUserSettings();
    WriteViewKeysAtClose();
    GridFrameSettings grid;
    if (SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, Ptr(grid)) != 1)
        return;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, Ptr(grid.m_SnapOn));
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_STORE_SETTINGS, 0, Ptr(grid));
}

void CSevaProjectOperations::ReleaseProjectAtClose()
{
    AskCore(WM_CORE_RESET_PROJECT_FILES);
    if (CoreSeries().workspace.closeTellsTagEditor)
    {
        ProjectOpenRecord settings;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
        if (settings.m_TagProtocolKind == 2)
            SendToSlot(SLOT_TAG_EDITOR, WM_TAG_EDITOR_PROJECT_CLOSED, 0, 0);
    }
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REMOVE_PROJECT_FILES, 0, 0);
}

// A read-only project is first saved under a new name, in a series whose table says so; FALSE when that
// save-as did not happen (the caller ends as after a cancel or a failed save).
BOOL CSevaProjectOperations::SaveReadOnlyProjectAs()
{
    if (!CoreSeries().workspace.savesReadOnlyProjectAs)
        return TRUE;
    int32_t readOnly = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_B, Ptr(readOnly), 0);
    return readOnly == 0 || SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_AS_TAG_PROJECT, 0, 0) == 1;
}

void CSevaProjectOperations::WriteViewKeysAtClose()
{
    ViewKeyValues values;
    if (!GetMainFrameViewKeys(values))
        return;
    CString settingsFile;
    if (CWorkspace::ViewSettingsFile(settingsFile))
        WriteViewKeys(settingsFile, values);
}

BOOL CSevaProjectOperations::WriteViewKeys(LPCSTR file, const ViewKeyValues& values)
{
    BOOL written = TRUE;
    for (int index = 0; index < ViewKeyValues::kCount; ++index)
    {
        int32_t value = values.m_Values[index] != 0 ? 1 : 0;
        if (!::WritePrivateProfileStructA("VIEW", kViewKeys[index], &value, sizeof(value), file))
            written = FALSE;
    }
    return written;
}

void CSevaProjectOperations::OnCloseCommand()
{
    StoreMainFramePaneStates();
    int32_t paneValue = -1;
    SendMainWindow(WM_CORE_MAIN_GET_NONE, Ptr(paneValue), 0);
    if (paneValue != -1)
        AskCore(WM_CORE_SET_VALUE, WSV_ORDERED_INDEX_WORD, paneValue);
    PostToSlot(SLOT_CORE, WM_CORE_POST_APP_1032, 0, 0);
}

// --- transfer data, transfers, conversions, device communication -----------------------------------

void CSevaProjectOperations::OnBuildTransferData()
{
    BuildTransferData(0);
}

void CSevaProjectOperations::OnBuildTransferDataQuiet()
{
    BuildTransferData(PM_TRANSFER_DATA_QUIET);
}

void CSevaProjectOperations::BuildTransferData(LPARAM mode)
{
    SendToSlot(SLOT_ONLINE, WM_ONLINE_SUSPEND, 0, 0);
    BOOL saved = TRUE;
    if (IsModified())
    {
        if (ShowMessageText(TXT_MSG_SAVE_CHANGES, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        {
            ShowMessageText(TXT_MSG_TRANSFER_DATA_NOT_BUILT, MB_OK | MB_ICONWARNING);
            saved = FALSE;
        }
        else if (mode == PM_TRANSFER_DATA_QUIET && !SaveReadOnlyProjectAs())
            saved = FALSE;
        else if (!Save())
        {
            if (mode != PM_TRANSFER_DATA_QUIET)
                ShowMessageText(TXT_MSG_SAVE_FAILED, MB_OK);
            saved = FALSE;
        }
    }
    if (saved && PassesCapacityCheck(PM_CAPACITY_REFUSE) &&
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_BUILD_TRANSFER_DATA, 0, mode) == 1)
        SendToSlot(SLOT_ONLINE, WM_ONLINE_CLEAR_HISTORY, 0, 0);
    SendToSlot(SLOT_ONLINE, WM_ONLINE_RESUME, 0, 0);
    HWND child = nullptr;
    SendMainWindow(WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, Ptr(child));
    if (child != nullptr)
        ::SetFocus(child);
}

void CSevaProjectOperations::OnTransfer(UINT command)
{
    for (const TransferRow& row : kTransfers)
    {
        if (row.command != command)
            continue;
        if (LeaveOnlineMode(row.commandText, FALSE))
            SendToProjectManager(row.request, 0, 0);
        return;
    }
}

void CSevaProjectOperations::OnConvert(UINT command)
{
    BOOL copy = command == kCommandConvertCopy;
    if (LeaveOnlineMode(copy ? TXT_UI_CMD_CONVERT_PROJECT_COPY : TXT_UI_CMD_CONVERT_PROJECT, FALSE))
        PostToSlot(SLOT_HUB, copy ? WM_HUB_CONVERT_PROJECT_COPY : WM_HUB_CONVERT_PROJECT, 0, 0);
}

void CSevaProjectOperations::OnDeviceCommunication(UINT command)
{
    for (const DeviceCommRow& row : kDeviceComms)
    {
        if (row.command == command)
            SendToSlot(SLOT_CORE, row.request, 0, 0);
    }
}

// --- transfer-project import -------------------------------------------------------------------------

void CSevaProjectOperations::OnImportTransferProject()
{
    ImportTransferProject();
}

void CSevaProjectOperations::ImportTransferProject()
{
    CString projectFolder;
    CString projectFileFolder;
    CString projectName;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(projectFolder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, Ptr(projectFileFolder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(projectName));
    UserSettingsRecord choice;
    choice.m_PurposeCode = CHOOSER_TRANSFER_IMPORT;
    choice.m_InitialFolder = projectFileFolder;
    if (RunDialog(DLG_PROJECT_CHOOSER, &choice) == 1)
    {
        ProjectOpenRecord chosen;
        if (choice.m_ResultKind == CHOOSER_RESULT_UNUSABLE)
            ShowMessageText(TXT_MSG_IMPORT_VERSION_MISMATCH, kErrorBox);
        else if (CheckImportVersion(choice, chosen, projectFileFolder, projectName))
            ImportChosenProject(choice, chosen);
    }
    UpdateActiveDocumentViews();
}

BOOL CSevaProjectOperations::CheckImportVersion(const UserSettingsRecord& choice, ProjectOpenRecord& chosen,
                                                const CString& projectFileFolder, const CString& projectName)
{
    float editorVersion = 0.0f;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, Ptr(editorVersion));
    CString chosenVersionText;
    chosen.m_ProjectFolder = choice.m_WorkingFolder;
    chosen.m_ProjectName = choice.m_ProjectName;
    SendToSlot(SLOT_CURRENT_SERIALIZER,
               CoreSeries().workspace.serializer->NumberOf(WM_SER_READ_TRANSFER_PROJECT_INFO),
               Ptr(chosenVersionText), Ptr(chosen));
    double chosenVersion = RoundFormatVersion(chosenVersionText);
    if (RoundedVersion(editorVersion) != chosenVersion)
    {
        int32_t older = 0;
        LRESULT answer =
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_OLDER_FORMAT, Ptr(chosenVersion), Ptr(older));
        if (older == 1)
            ShowMessageText(TXT_MSG_IMPORT_VERSION_MISMATCH, kErrorBox);
        return older != 1 && answer == 1;
    }
    if ((projectFileFolder + projectName).CompareNoCase(choice.m_SourceFolder + choice.m_ProjectName) == 0)
    {
        ShowMessageText(TXT_MSG_SAME_PROJECT, MB_OK);
        TemporaryFolder::DeleteFolder(choice.m_WorkingFolder);
        return FALSE;
    }
    if (IsRefusedImportPair(CoreSeries().workspace, chosen.m_Opt19, chosen.m_Opt20))
    {
        ShowMessageText(TXT_MSG_IMPORT_PANEL_TYPE, MB_OK);
        TemporaryFolder::DeleteFiles(choice.m_WorkingFolder);
        return FALSE;
    }
    return TRUE;
}

void CSevaProjectOperations::ImportChosenProject(const UserSettingsRecord& choice,
                                                 const ProjectOpenRecord& chosen)
{
    CString transferFile = choice.m_WorkingFolder +
                           (chosen.m_NameDiffers != 0 ? chosen.m_ProjectName : choice.m_ProjectName) + ".t2f";
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_FILE_FORMAT, 1, Ptr(transferFile)) != 1)
        return;
    ProjectSettings project;
    project.m_ProjectName = choice.m_ProjectName;
    project.m_ProjectFolder = choice.m_WorkingFolder;
    project.m_SourceKind = choice.m_FormatWord;
    project.m_ProjectPath = choice.m_SourceFolder;
    LRESULT read = AskCore(WM_CORE_READ_PROJECT_DAT, 0, Ptr(project));
    if (IsImportRefused(CoreSeries().workspace, project.m_ModelCode))
    {
        ShowMessageText(TXT_MSG_IMPORT_MODEL_MISMATCH, kErrorBox);
        return;
    }
    if (read == 1)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_OPEN_LIBRARY_SCREEN, 0, Ptr(project));
}

// --- file transfer ---------------------------------------------------------------------------------

void CSevaProjectOperations::OnFileTransfer()
{
    RunFileTransfer(DEVCOMM_OP_SEND_FILES);
}

void CSevaProjectOperations::OnFileTransfer19()
{
    CommunicationSettings settings;
    AskCore(WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(settings));
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        ShowMessageText(TXT_MSG_COMMUNICATE_WITH_REFUSES_TRANSFER, kErrorBox);
        return;
    }
    RunFileTransfer(DEVCOMM_OP_SEND_FILES_19);
}

void CSevaProjectOperations::RunFileTransfer(BYTE operation)
{
    const CoreWorkspaceSeries& workspace = CoreSeries().workspace;
    const CString prefix = workspace.recipeFilesOnly ? RecipeFileName::Prefix() : CString();
    CString filter;
    FetchUiText(TXT_UI_FILTER_TRANSFER_FILES, filter);
    for (;;)
    {
        CStringArray paths;
        if (!m_chooseFiles || !m_chooseFiles(filter, paths))
            return;
        const int scanned = workspace.recipeFilesOnly ? ScanRecipeFiles(paths, prefix, operation)
                                                      : ScanTransferFiles(paths, operation);
        if (scanned == 1)
            return;
        CString text;
        if (GetSlotWindow(SLOT_STRING_RESOURCES) != nullptr)
            SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_TEXT3, workspace.fileRefusedText, Ptr(text));
        AfxMessageBox(text, kErrorBox);
    }
}

// Only when every chosen file passes the recipe-file rule are they sent, all at once.
int CSevaProjectOperations::ScanRecipeFiles(const CStringArray& paths, const CString& prefix, BYTE operation)
{
    for (int index = 0; index < paths.GetSize(); ++index)
        if (!RecipeFileName::Passes(paths[index], prefix))
            return 0;
    SendTransferFiles(paths, operation);
    return 1;
}

int CSevaProjectOperations::ScanTransferFiles(const CStringArray& paths, BYTE operation)
{
    CStringArray accepted;
    for (int index = 0; index < paths.GetSize(); ++index)
    {
        const CString& path = paths[index];
        if (NeedsConnectionCheck(path))
        {
            CommunicationSettings settings;
            LRESULT check = CheckConnection(settings);
            if (check != 1)
            {
                // A failed check ends the command; an unusual answer still sends what passed.
                if (check != 0)
                    SendTransferFiles(accepted, operation);
                return 1;
            }
            ProjectSettings project;
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(project));
            if (IsSevaModel52Or54(project.m_ModelCode) && settings.m_ModelCode != kPanelModelForPanelFiles)
                return 0;
        }
        accepted.Add(path);
    }
    SendTransferFiles(accepted, operation);
    return 1;
}

LRESULT CSevaProjectOperations::CheckConnection(CommunicationSettings& settings)
{
    AskCore(WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(settings));
    settings.m_RouteCode = DeviceTransfer::PortKindOf(settings.m_PortName);
    BOOL ethernet =
        settings.m_RouteCode == DEVCOMM_PORT_ETHERNET || settings.m_RouteCode == DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_PANEL && ethernet)
        AskCore(WM_CORE_LOAD_TARGET_IP_ADDRESS, 0, Ptr(settings.m_AddressList));
    else if (settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        EthernetSetting slave;
        AskCore(WM_CORE_LOAD_TARGET_SLAVE, 0, Ptr(slave));
        slave.m_RouteCode = settings.m_RouteCode;
        settings.m_Ethernet = slave;
    }
    settings.m_TransferOperation = DEVCOMM_OP_PROJECT_TRANSFER;
    HINSTANCE library = m_loadLibrary ? m_loadLibrary(MainProgramFolder() + kDeviceCommLibrary) : nullptr;
    if (library == nullptr)
        return 1;
    LRESULT answer = SendToSlot(SLOT_DEVICE_COMM, WM_DEVCOMM_RUN, 0, Ptr(settings));
    if (m_freeLibrary)
        m_freeLibrary(library);
    return answer;
}

void CSevaProjectOperations::SendTransferFiles(const CStringArray& paths, BYTE operation)
{
    CStringArray files;
    files.Copy(paths);
    SendToSlot(SLOT_CORE, WM_CORE_START_DEVICE_COMM_1, operation, Ptr(files));
}

BOOL CSevaProjectOperations::ChooseTransferFiles(const CString& filter, CStringArray& paths)
{
    // The filter text separates its parts with '|'; the dialog wants them ended by zeros.
    std::vector<char> filterParts(filter.GetLength() + 2, '\0');
    for (int index = 0; index < filter.GetLength(); ++index)
        filterParts[index] = filter[index] == '|' ? '\0' : filter[index];
    std::vector<char> names(kFileNameBufferLength, '\0');
    lstrcpynA(names.data(), kPresetFileName, static_cast<int>(names.size()));
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = CWorkspace::GetMainWindow();
    dialog.lpstrFilter = filter.IsEmpty() ? nullptr : filterParts.data();
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = kFileNameBufferLength;
    dialog.lpstrDefExt = kDefaultExtension;
    dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!::GetOpenFileNameA(&dialog))
        return FALSE;
    // One file: its full path; several: the folder, then each name, every part ended by a zero.
    const char* first = names.data();
    const char* next = first + lstrlenA(first) + 1;
    if (*next == '\0')
    {
        paths.Add(first);
        return TRUE;
    }
    CString folder(first);
    if (folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
    for (; *next != '\0'; next += lstrlenA(next) + 1)
        paths.Add(folder + next);
    return TRUE;
}

// --- comparison --------------------------------------------------------------------------------------

void CSevaProjectOperations::OnCompare()
{
    Compare();
}

void CSevaProjectOperations::Compare()
{
    LRESULT emptied = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLEAR_COMPARE_FOLDER, 0, 0);
    if (IsModified())
    {
        if (ShowMessageText(TXT_MSG_SAVE_CHANGES, MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
        Save();
    }
    else if (emptied == 0)
        return;
    UserSettingsRecord choice;
    choice.m_PurposeCode = CHOOSER_COMPARISON;
    if (RunDialog(DLG_PROJECT_CHOOSER, &choice) != 1)
        return;
    ProjectOpenRecord record;
    CIniFile projectFile(choice.m_WorkingFolder + "Project.dat", "PRJ", 1);
    CString storedName = projectFile.GetString("PN", choice.m_ProjectName);
    if (storedName.CompareNoCase(choice.m_ProjectName) != 0)
        record.m_NameDiffers = 1;
    record.m_OpenCode = 0;
    record.m_ProjectName = choice.m_ProjectName;
    record.m_ProjectFolder = choice.m_WorkingFolder;
    record.m_SourceKind = choice.m_FormatWord;
    record.m_ProjectPath = choice.m_SourceFolder;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_COMPARE_PROJECT, 0, Ptr(record)) != 0)
        ShowComparison(TRUE);
}

void CSevaProjectOperations::OnCompareAgain()
{
    if (IsModified())
    {
        if (ShowMessageText(TXT_MSG_SAVE_CHANGES, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return;
        Save();
    }
    ShowComparison(FALSE);
}

void CSevaProjectOperations::ShowComparison(BOOL onlyWithList)
{
    ObjectFileComparison list;
    const UINT request = CoreSeries().workspace.serializer->NumberOf(WM_SER_LIST_OBJECT_FILES);
    LRESULT listed = SendToSlot(SLOT_CURRENT_SERIALIZER, request, 0, Ptr(list));
    if (onlyWithList && listed == 0)
        return;
    SendMainWindow(WM_CORE_MAIN_REFRESH_PANES, reinterpret_cast<WPARAM>(&list), 6);
    ShowMainFrameComparisonPane();
}

// --- print -----------------------------------------------------------------------------------------

void CSevaProjectOperations::OnPrint()
{
    HINSTANCE library =
        m_loadLibrary ? m_loadLibrary(MainProgramFolder() + CoreSeries().workspace.printManager->libraryFile) : nullptr;
    if (library == nullptr)
        return;
    SendToSlot(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT, 0, 0);
    if (m_freeLibrary)
        m_freeLibrary(library);
}

// --- the main frame's own operations -----------------------------------------------------------------

BOOL CSevaProjectOperations::GetMainFrameViewKeys(ViewKeyValues& values)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (frame == nullptr)
        return FALSE;
    EditorViewOptions options;
    frame->GetViewOptions(options);
    values.m_Values = {options.m_ShowNames,
                       options.m_ShowAddresses,
                       options.m_ShowTriggerTexts,
                       options.m_ShowListNumber1,
                       options.m_ShowListNumber2,
                       options.m_ShowMarkers,
                       options.m_ShowMarkerNumbers,
                       options.m_ShowMarkerNames,
                       frame->IsShowAllOverlayScreens() ? 1 : 0,
                       options.m_Word10,
                       m_workspace.GetDiagramFrame() != nullptr ? 1 : 0};
    return TRUE;
}

void CSevaProjectOperations::StoreMainFramePaneStates()
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (frame == nullptr)
        return;
    for (WorkspaceValueId id : kPaneValueIds)
    {
        int32_t state = 0;
        if (frame->GetPaneState(static_cast<uint32_t>(id), state))
            AskCore(WM_CORE_SET_VALUE, id, state);
    }
}

void CSevaProjectOperations::ShowMainFrameComparisonPane()
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->ShowPane(CSevaMainFrame::Pane::Compare);
}

void CSevaProjectOperations::UpdateActiveDocumentViews()
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    CDocument* document = frame != nullptr ? frame->GetActiveScreenDocument() : nullptr;
    if (document != nullptr)
        document->UpdateAllViews(nullptr);
}
