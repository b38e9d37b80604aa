// A project given a new name or place: its folder is copied into a new folder, the copies are renamed
// to the new name and the project manager takes the new folder over. The copy is made before anything
// is renamed, so a failure leaves the project where it was. A project file of the new name that
// another project may own is never replaced, and only a working copy the editor made in the hub's
// temporary folder is emptied afterwards.
#include <windows.h>

#include "CFileException.h"
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "CTime.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "PackedProjectFile.h"
#include "SettingUses.h"
#include "SettingsAddressPairs.h"
#include "SlotTable.h"
#include "StampedWorkingFolder.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kSettingsScriptKind = 8;
constexpr uint32_t kPackedSaveMode = 137;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

CString WithoutLastCharacter(const CString& text)
{
    return text.IsEmpty() ? text : text.Left(text.GetLength() - 1);
}

void ShowFormattedError(UINT textNumber, const CString& value)
{
    CString format, text;
    FetchMessageText(textNumber, format);
    text.Format(format, static_cast<LPCSTR>(value));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void RefreshMainPanes()
{
    HWND mainWindow = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(&mainWindow));
    if (mainWindow != nullptr)
        ::SendMessageA(mainWindow, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
}

} // namespace

int CProjectManagerWnd::IsValidProjectName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf("\\/:*?\"<>|") < 0 && name != "." && name != "..";
}

CString CProjectManagerWnd::SiblingWorkingFolder() const
{
    CString parent = WithoutLastCharacter(m_projectFolder);
    parent = parent.Left(parent.ReverseFind('\\') + 1);
    return StampedWorkingFolder::NameAt(parent, CTime::GetCurrentTime());
}

// The project file of the new name must be free before anything is copied: it may be another
// project's.
bool CProjectManagerWnd::IsProjectFileNameFree(const ProjectSettings& record, const CString& extension) const
{
    if (m_settings.m_SourceKind != kPackedSaveMode)
        return true; // the project file comes with the new folder
    CString oldFile = m_settings.m_ProjectPath + m_settings.m_ProjectName + "." + extension;
    CString newFile = record.m_ProjectPath + record.m_ProjectName + "." + extension;
    if (!FileExists(newFile) || newFile.CompareNoCase(oldFile) == 0)
        return true;
    ShowFormattedError(TXT_MSG_PROJECT_FILE_NAME_TAKEN, newFile);
    return false;
}

// A packed project's file moves within the parent folders; a folder project's copy of it, which came with
// the folder, takes the new name.
int CProjectManagerWnd::MoveProjectFile(const ProjectSettings& record, const CString& extension)
{
    if (m_settings.SaveMode() != kPackedSaveMode)
    {
        CString copied = record.m_ProjectFolder + m_settings.m_ProjectName + "." + extension;
        CString renamed = record.m_ProjectFolder + record.m_ProjectName + "." + extension;
        return !FileExists(copied) || ::MoveFileA(copied, renamed) ? 1 : 0;
    }
    ::CreateDirectoryA(record.m_ProjectPath, nullptr);
    CString oldFile = m_settings.m_ProjectPath + m_settings.m_ProjectName + "." + extension;
    CString newFile = record.m_ProjectPath + record.m_ProjectName + "." + extension;
    if (!FileExists(oldFile))
        return 0;
    if (oldFile.CompareNoCase(newFile) == 0)
        return 1;
    return ::MoveFileA(oldFile, newFile) ? 1 : 0;
}

int CProjectManagerWnd::SaveProjectIntoNewFolder(ProjectSettings& record, int deleteOld, int mode)
{
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model));
    const CString extension = PackedProjectFile::FirstProjectExtension(model);
    if (mode == kMoveProjectFileMode && !IsProjectFileNameFree(record, extension))
        return 0;
    const CString oldFolder = WithoutLastCharacter(m_projectFolder);
    SendToSlot(SLOT_CORE, WM_CORE_RESET_PROJECT_FILES, 0, 0);
    SendToSlot(SLOT_CORE, WM_CORE_CLOSE_PROJECT_FILE, 0, 0);
    CString source = m_projectFolder;
    int result = static_cast<int>(SendToSlot(SLOT_HUB, WM_HUB_COPY_FOLDER, reinterpret_cast<WPARAM>(&source),
                                             Ptr(&record.m_ProjectFolder)));
    if (result == 1 && mode == kMoveProjectFileMode)
        result = MoveProjectFile(record, extension);
    if (result == 1)
        result = TakeOverNewFolder(record, deleteOld, mode, oldFolder);
    SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT_FILE, 0, 0);
    return result;
}

int CProjectManagerWnd::TakeOverNewFolder(ProjectSettings& record, int deleteOld, int mode, const CString& oldFolder)
{
    try
    {
        RenameProjectFilesBetweenProjects(m_settings, record);
    }
    catch (CFileException* error)
    {
        error->Delete();
        return 0;
    }
    if (mode == kSaveAsMode)
        SendOwnRequest(WM_PM_REMOVE_PROJECT_FILES, 0, 0);
    CString folder = record.m_ProjectFolder;
    OnSetProjectFolder(reinterpret_cast<WPARAM>(&folder), 0);
    m_settings.m_ProjectPath = record.m_ProjectPath;
    m_settings.m_ProjectName = record.m_ProjectName;
    if (m_screenList != nullptr)
        m_screenList->SetProjectFolder(folder);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->SetProjectFolder(folder);
    SendToSlot(SLOT_CORE, WM_CORE_RELOAD_PROJECT_FILES, 0, Ptr(&m_settings));
    SendToSlot(SLOT_CORE, WM_CORE_UPDATE_TITLE, 0, 0);
    // A project kept as a folder keeps its files where the user put them: only the editor's working
    // copy in the hub's temporary folder is emptied.
    if (deleteOld == 1 && IsInHubTemporaryFolder(oldFolder))
    {
        CString old = oldFolder;
        SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, Ptr(&old));
    }
    return 1;
}

LRESULT CProjectManagerWnd::OnRenameProject(WPARAM wParam, LPARAM)
{
    const auto* name = reinterpret_cast<const CString*>(wParam);
    if (name == nullptr)
        return 0;
    if (name->CompareNoCase(m_settings.m_ProjectName) == 0)
        return 1;
    if (!IsValidProjectName(*name))
    {
        ShowFormattedError(TXT_MSG_PROJECT_NAME_INVALID, *name);
        return 0;
    }
    ProjectSettings copy(m_settings);
    copy.m_ProjectName = *name;
    copy.m_ProjectFolder = SiblingWorkingFolder();
    if (::GetFileAttributesA(copy.m_ProjectFolder) != INVALID_FILE_ATTRIBUTES)
    {
        ShowFormattedError(TXT_MSG_FOLDER_EXISTS, WithoutLastCharacter(copy.m_ProjectFolder));
        return 0;
    }
    if (SaveProjectIntoNewFolder(copy, 1, kMoveProjectFileMode) != 1)
        return 0;
    m_modified = 1;
    SendOwnRequest(WM_PM_SAVE_PROJECT, 0, 0);
    return 1;
}

int CProjectManagerWnd::ApplyEditedProjectSettings(ProjectSettings& current, ProjectSettings& edited)
{
    int result = 1;
    if (edited.m_ProjectName.CompareNoCase(current.m_ProjectName) != 0)
    {
        if (!IsValidProjectName(edited.m_ProjectName))
        {
            ShowFormattedError(TXT_MSG_PROJECT_NAME_INVALID, edited.m_ProjectName);
            return 0;
        }
        edited.m_ProjectFolder = SiblingWorkingFolder();
        result = SaveProjectIntoNewFolder(edited, 1, kMoveProjectFileMode);
        RefreshMainPanes();
        if (result != 1)
            return result;
        // The new folder and name are the project manager's now.
        edited.m_ProjectFolder = m_settings.m_ProjectFolder;
    }
    // Only the settings table's pairs, whose switches the pages edit: nothing the user edits sets the
    // fifth group's enable flags, so clearing by them would erase every address of that group.
    const std::vector<SettingsAddressPair> pairs = SettingsAddressPairs::Of(edited);
    for (size_t i = 0; i < SettingsAddressPairs::kSystemPairs; ++i)
        if (*pairs[i].flag == 0)
            *pairs[i].address = 0;
    m_tagListRegistrationMode = 0;
    OnRebuildTagList(reinterpret_cast<WPARAM>(&current), Ptr(&edited));
    m_tagListRegistrationMode = 1;
    SettingUses::Move(UseOwner::Scripts, current.m_SettingsScriptNumber, edited.m_SettingsScriptNumber,
                      kSettingsScriptKind);
    current.CopyFrom(edited);
    return result;
}
