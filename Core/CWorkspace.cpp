#include "CWorkspace.h"

#include "CIniFile.h"
#include "CStringArray.h"
#include "ConversionChecks.h"
#include "Contracts/Core/CoreMessages.h"
#include "DeviceTransfer.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "StampedWorkingFolder.h"
#include "UserSettings.h"
#include "Contracts/Core/WorkspaceValueId.h"

namespace
{
constexpr int kRunDialog37 = 37;

bool IsSevaModel(int model)
{
    return model == 48 || model == 52 || model == 54;
}

BOOL CreateFolderIfMissing(const CString& folder)
{
    return ProjectLock::IsFolder(folder) || ::CreateDirectoryA(folder, nullptr) ? TRUE : FALSE;
}

CString WithBackslash(const CString& folder)
{
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\')
        return folder;
    return folder + "\\";
}

const UINT s_clipboardCopyMessage = ::RegisterWindowMessageA(CORE_CLIPBOARD_COPY_MESSAGE);

BOOL CALLBACK PostClipboardCopy(HWND window, LPARAM processId)
{
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof(className));
    // "#32770" is the system's dialog class.
    if (owner == static_cast<DWORD>(processId) && lstrcmpA(className, "#32770") == 0)
        ::PostMessageA(window, WM_CORE_DIALOG_CLIPBOARD_COPY, 0, 0);
    return TRUE;
}
} // namespace

IMPLEMENT_DYNAMIC(CWorkspace, CWnd)

CWorkspace::CWorkspace()
{
    LoadUserSettings();
}

CWorkspace::~CWorkspace()
{
    DeletePreviewDocument();
    ProjectLock::ReleaseLockFiles(m_lockA, m_lockB);
    OnProjectFilesClosed();
}

int CWorkspace::CreatePreviewDocument()
{
    m_previewDocument.reset(new CPreviewScreenDoc);
    return 1;
}

int CWorkspace::DeletePreviewDocument()
{
    m_previewDocument.reset();
    return 1;
}

// clang-format off
BEGIN_MESSAGE_MAP(CWorkspace, CWnd)
    ON_MESSAGE(WM_CORE_GET_VALUE, OnGetValue)
    ON_MESSAGE(WM_CORE_SET_VALUE, OnSetValue)
    ON_MESSAGE(WM_CORE_GET_VALUE_52, OnGetValue52)
    ON_MESSAGE(WM_CORE_LOAD_COMM_SETTINGS, OnLoadCommSettings)
    ON_MESSAGE(WM_CORE_SAVE_COMM_SETTINGS, OnSaveCommSettings)
    ON_MESSAGE(WM_CORE_LOAD_COLUMN_WIDTHS, OnLoadColumnWidths)
    ON_MESSAGE(WM_CORE_SAVE_COLUMN_WIDTHS, OnSaveColumnWidths)
    ON_MESSAGE(WM_CORE_LOAD_USER_INFO, OnLoadUserInfo)
    ON_MESSAGE(WM_CORE_LOAD_COMPANY_INFO, OnLoadCompanyInfo)
    ON_MESSAGE(WM_CORE_LOAD_LIST_ROW_HEIGHT, OnLoadListRowHeight)
    ON_MESSAGE(WM_CORE_LOAD_MAX_COM_PORT, OnLoadMaxComPort)
    ON_MESSAGE(WM_CORE_LOAD_TRIGGER_EDIT_LIMIT, OnLoadTriggerEditLimit)
    ON_MESSAGE(WM_CORE_LOAD_OBJECT_LIST_LAYOUT, OnLoadObjectListLayout)
    ON_MESSAGE(WM_CORE_SAVE_OBJECT_LIST_LAYOUT, OnSaveObjectListLayout)
    ON_MESSAGE(WM_CORE_LOAD_IP_ADDRESS_LIST, OnLoadIpAddressList)
    ON_MESSAGE(WM_CORE_SAVE_IP_ADDRESS_LIST, OnSaveIpAddressList)
    ON_MESSAGE(WM_CORE_LOAD_TARGET_IP_ADDRESS, OnLoadTargetIpAddress)
    ON_MESSAGE(WM_CORE_SAVE_TARGET_IP_ADDRESS, OnSaveTargetIpAddress)
    ON_MESSAGE(WM_CORE_LOAD_TARGET_SLAVE, OnLoadTargetSlave)
    ON_MESSAGE(WM_CORE_SAVE_TARGET_SLAVE, OnSaveTargetSlave)
    ON_MESSAGE(WM_CORE_FORWARD_PROJECT_DB_1081, OnForwardProjectDb1081)
    ON_MESSAGE(WM_CORE_READ_PROJECT_DAT, OnReadProjectDat)
    ON_MESSAGE(WM_CORE_RELOAD_PROJECT_FILES, OnReloadProjectFiles)
    ON_MESSAGE(WM_CORE_BACKUP_PROJECT, OnBackupProject)
    ON_MESSAGE(WM_CORE_OPEN_PROJECT_FILE, OnOpenProjectFile)
    ON_MESSAGE(WM_CORE_CLOSE_PROJECT_FILE, OnCloseProjectFile)
    ON_MESSAGE(WM_CORE_RESET_PROJECT_FILES, OnResetProjectFiles)
    ON_MESSAGE(WM_CORE_GET_PROJECT_SETTINGS, OnGetProjectSettings)
    ON_MESSAGE(WM_CORE_UPDATE_PROJECT_SETTINGS, OnUpdateProjectSettings)
    ON_MESSAGE(WM_CORE_START_DEVICE_COMM_1, OnStartDeviceComm1)
    ON_MESSAGE(WM_CORE_START_DEVICE_COMM_2, OnStartDeviceComm2)
    ON_MESSAGE(WM_CORE_START_DEVICE_COMM_3, OnStartDeviceComm3)
    ON_MESSAGE(WM_CORE_START_DEVICE_COMM_4, OnStartDeviceComm4)
    ON_REGISTERED_MESSAGE(s_clipboardCopyMessage, OnVorezuZozeverCopy)
    ON_COMMAND(kCommandTransfer, OnCommandTransfer)
    ON_COMMAND(kCommandDialog37, OnCommandDialog37)
END_MESSAGE_MAP()
// clang-format on

UINT CWorkspace::ClipboardCopyMessage()
{
    return s_clipboardCopyMessage;
}

BOOL CWorkspace::HandleComponentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DEVMODECHANGE:
    case WM_DISPLAYCHANGE:
        *result = 0;
        return TRUE;
    }
    if (message == s_clipboardCopyMessage || (message >= WM_USER && message <= 0x83FF))
        return OnWndMsg(message, wParam, lParam, result);
    return FALSE;
}

// --- user settings -----------------------------------------------------------------------------

CString CWorkspace::ConfigFile(LPCSTR name)
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Ptr(folder));
    return folder + name;
}

void CWorkspace::LoadUserSettings()
{
    CIniFile file(ConfigFile("VQ.INI"), 0);
    UserSettings::Load(file, m_userSettings);
}

void CWorkspace::SaveUserSettings()
{
    CIniFile file(ConfigFile("VQ.INI"), 0);
    UserSettings::Save(file, m_userSettings);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_RELOAD_SETTINGS, 0, 0);
}

LRESULT CWorkspace::OnGetValue(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    return UserSettings::GetValue(m_userSettings, static_cast<int>(wParam), lParam);
}

LRESULT CWorkspace::OnSetValue(WPARAM wParam, LPARAM lParam)
{
    if (wParam == WSV_ALL_SETTINGS && lParam == 0)
        return 0;
    return UserSettings::SetValue(m_userSettings, static_cast<int>(wParam), lParam);
}

LRESULT CWorkspace::OnGetValue52(WPARAM wParam, LPARAM lParam)
{
    if (wParam != WSV_PROPERTY_SETTING_MODE || lParam == 0)
        return 0;
    return UserSettings::GetValue(m_userSettings, WSV_PROPERTY_SETTING_MODE, lParam);
}

// --- project folders, lock files, project file -----------------------------------------------------

int CWorkspace::CurrentModel()
{
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model));
    return model;
}

CString CWorkspace::ProjectExtension(int model)
{
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, static_cast<WPARAM>(model), Ptr(extensions));
    return extensions.IsEmpty() ? CString() : extensions[0];
}

int CWorkspace::CreateProjectFolders(const CString& folder)
{
    CString library = folder + "LIB\\";
    // The walk starts past the drive, or past the share of a network path.
    int position = library.Find('\\');
    if (library.Left(2) == "\\\\")
    {
        position = library.Find('\\', 2);
        position = position < 0 ? -1 : library.Find('\\', position + 1);
    }
    while (position >= 0)
    {
        position = library.Find('\\', position + 1);
        if (position < 0 || !CreateFolderIfMissing(library.Left(position)))
            break;
    }
    BOOL created = TRUE;
    if (IsSevaModel(CurrentModel()))
        created = CreateFolderIfMissing(folder + "SLIB") && CreateFolderIfMissing(folder + "MLIB");
    if (!CreateFolderIfMissing(folder + "LIB"))
        created = FALSE;
    return created ? 1 : 0;
}

int CWorkspace::CreateLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB, const CString& lockAFolder,
                                const CString& projectFolder, const CString& projectName)
{
    return ProjectLock::CreateLockFiles(lockA, lockB, lockAFolder, projectFolder, projectName,
                                        ProjectExtension(CurrentModel()));
}

int CWorkspace::ReleaseLockFiles(ProjectLockFile& lockA, ProjectLockFile& lockB)
{
    ProjectLock::ReleaseLockFiles(lockA, lockB);
    return 1;
}

int CWorkspace::LockProject(ProjectSettings* record)
{
    if (record == nullptr)
        return 0;
    return CreateLockFiles(m_lockA, m_lockB, record->m_ProjectPath, record->m_ProjectFolder,
                           record->m_ProjectName);
}

LRESULT CWorkspace::OnReadProjectDat(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ProjectSettings*>(lParam);
    if (record == nullptr)
        return 0;
    CIniFile file(record->m_ProjectFolder + "Project.dat", "PRJ", 1);
    record->m_ModelCode = file.GetInt("OI", -1);
    if (record->m_ModelCode == -1)
        return 0;
    int variant = file.GetInt("MOD", -1);
    record->m_ModelVariant = static_cast<uint16_t>(variant);
    return variant == -1 ? 0 : 1;
}

LRESULT CWorkspace::OnReloadProjectFiles(WPARAM, LPARAM lParam)
{
    ReleaseLockFiles(m_lockA, m_lockB);
    LockProject(reinterpret_cast<ProjectSettings*>(lParam));
    return 1;
}

LRESULT CWorkspace::OnResetProjectFiles(WPARAM, LPARAM)
{
    return ReleaseLockFiles(m_lockA, m_lockB);
}

LRESULT CWorkspace::OnOpenProjectFile(WPARAM, LPARAM)
{
    OnProjectFilesClosed();
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    CString path =
        settings.m_ProjectPath + settings.m_ProjectName + "." + ProjectExtension(settings.m_ModelCode);
    return m_projectFile.Open(path, CFile::modeRead | CFile::shareDenyNone) ? 1 : 0;
}

LRESULT CWorkspace::OnCloseProjectFile(WPARAM, LPARAM)
{
    return OnProjectFilesClosed();
}

int CWorkspace::OnProjectFilesClosed()
{
    if (m_projectFile.m_hFile == INVALID_HANDLE_VALUE)
        return 1;
    CString path = m_projectFile.GetFilePath();
    if (path.IsEmpty())
        return 1;
    m_projectFile.Close();
    ::SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    return 1;
}

// --- auto-save copy --------------------------------------------------------------------------------

LRESULT CWorkspace::OnBackupProject(WPARAM, LPARAM)
{
    CString projectFolder;
    CString projectFileFolder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(projectFolder));
    LRESULT result =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, Ptr(projectFileFolder));
    const CTime now = CTime::GetCurrentTime();
    CString tempFolder;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, Ptr(tempFolder)) == 0)
        return 0;
    CString projectName;
    if (result == 1)
        result = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(projectName));
    // Without an existing auto-save folder the save would land in the drive's root: no copy.
    const CString& autoSavePath = UserSettings::AutoSavePath(m_userSettings);
    if (autoSavePath.IsEmpty() || !ProjectLock::IsFolder(autoSavePath))
        return 0;
    if (result != 1)
        return result;
    // The copy folder is claimed, not only named: another editor's auto-save in the same second has
    // its own folder, never this project's copy.
    const CString copyFolder = StampedWorkingFolder::Claim(tempFolder, now);
    if (copyFolder.IsEmpty())
        return 0;
    SaveAutoSaveCopy(projectFolder, projectFileFolder, copyFolder, projectName);
    return result;
}

void CWorkspace::SaveAutoSaveCopy(const CString& projectFolder, const CString& projectFileFolder,
                                  const CString& copyFolder, const CString& projectName)
{
    CString autoSaveFolder = WithBackslash(UserSettings::AutoSavePath(m_userSettings));
    CString source = projectFolder;
    CString target = copyFolder;
    SendToSlot(SLOT_HUB, WM_HUB_COPY_FOLDER, Ptr(source), Ptr(target));
    LRESULT folderSet = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PROJECT_FOLDER, Ptr(target), 0);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PARENT_FOLDER, Ptr(autoSaveFolder), 0);
    if (folderSet == 1)
    {
        ProjectLockFile lockA;
        ProjectLockFile lockB;
        if (CreateLockFiles(lockA, lockB, autoSaveFolder, copyFolder, projectName) == 1)
        {
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT_AS, 0, 0);
            ReleaseLockFiles(lockA, lockB);
        }
    }
    // The project manager goes back to the project and the copy goes, whether the save ran or not.
    CString folder = projectFolder;
    CString fileFolder = projectFileFolder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PROJECT_FOLDER, Ptr(folder), 0);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PARENT_FOLDER, Ptr(fileFolder), 0);
    SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, Ptr(target));
}

// --- conversion, device communication, small services -----------------------------------------------

int CWorkspace::CheckConversionTarget(ProjectOpenRecord& w, ProjectOpenRecord& l)
{
    return ConversionChecks::CheckConversionTarget(w, l);
}

int CWorkspace::ApplyConversionSettings(ProjectOpenRecord& w, ProjectOpenRecord& l)
{
    return ConversionChecks::ApplyConversionSettings(w, l);
}

LRESULT CWorkspace::OnGetProjectSettings(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0)
        return 0;
    auto& w = *reinterpret_cast<ProjectOpenRecord*>(wParam);
    auto& l = *reinterpret_cast<ProjectOpenRecord*>(lParam);
    int r = ConversionChecks::FetchConversionSettings(w, l);
    return r == 1 ? CheckConversionTarget(w, l) : r;
}

LRESULT CWorkspace::OnUpdateProjectSettings(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0)
        return 0;
    return ApplyConversionSettings(*reinterpret_cast<ProjectOpenRecord*>(wParam),
                                   *reinterpret_cast<ProjectOpenRecord*>(lParam));
}

LRESULT CWorkspace::OnForwardProjectDb1081(WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL_TEXTS, wParam, lParam);
}

LRESULT CWorkspace::OnStartDeviceComm1(WPARAM wParam, LPARAM lParam)
{
    return DeviceTransfer().StartDeviceComm(WM_CORE_START_DEVICE_COMM_1, wParam, lParam);
}

LRESULT CWorkspace::OnStartDeviceComm2(WPARAM wParam, LPARAM lParam)
{
    return DeviceTransfer().StartDeviceComm(WM_CORE_START_DEVICE_COMM_2, wParam, lParam);
}

LRESULT CWorkspace::OnStartDeviceComm3(WPARAM wParam, LPARAM lParam)
{
    return DeviceTransfer().StartDeviceComm(WM_CORE_START_DEVICE_COMM_3, wParam, lParam);
}

LRESULT CWorkspace::OnStartDeviceComm4(WPARAM wParam, LPARAM lParam)
{
    return DeviceTransfer().StartDeviceComm(WM_CORE_START_DEVICE_COMM_4, wParam, lParam);
}

void CWorkspace::StartTransfer()
{
    DeviceTransfer().TransferProject();
}

HWND CWorkspace::GetMainWindow()
{
    HWND window = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(window));
    return window != nullptr && ::IsWindow(window) ? window : nullptr;
}

int CWorkspace::RunLibraryDialog(int code, void* record)
{
    return static_cast<int>(
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record)));
}

int CWorkspace::RunDialog37()
{
    return RunLibraryDialog(kRunDialog37, nullptr);
}

void CWorkspace::OnCommandTransfer()
{
    StartTransfer();
}

void CWorkspace::OnCommandDialog37()
{
    RunDialog37();
}

LRESULT CWorkspace::OnVorezuZozeverCopy(WPARAM, LPARAM)
{
    ::EnumWindows(&PostClipboardCopy, static_cast<LPARAM>(::GetCurrentProcessId()));
    return 1;
}

int CWorkspace::CountScreenWindows()
{
    HWND mainWindow = GetMainWindow();
    HWND client =
        mainWindow == nullptr ? nullptr : ::FindWindowExA(mainWindow, nullptr, "MDIClient", nullptr);
    int count = 0;
    for (HWND child = client == nullptr ? nullptr : ::GetWindow(client, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
    {
        bool isChildFrame = (::GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
        if (isChildFrame && ::GetWindow(child, GW_OWNER) == nullptr)
            ++count;
    }
    return count;
}
