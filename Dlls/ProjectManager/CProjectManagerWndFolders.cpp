// The project folder clean-up and the compare-folder check, the free-space check before packing and
// the project file's recorded size. Only folders the editor made are emptied: the working copy of a
// packed project in the hub's temporary folder, the copies folder and the compare folder; a project
// kept as a folder keeps its files.
#include <memory>

#include "CProjectManagerWnd.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FolderTree.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kPackedProject = 137;
constexpr uint32_t kFileBlock = 131072;
constexpr WPARAM kReadForCompare = 196;
const char* const kSettingsFiles[] = {"Message.DAT", "Device.DAT", "Picture.DAT",
                                      "Project.DAT", "Screens.DAT", "Script.DAT"};
const char* const kLibraryFolders[] = {"SLIB", "MLIB", "LIB"};
const char* const kCompareLibraryFolders[] = {"SLIB", "LIB", "MLIB"};
const char* const kCopiesSuffix = "_ORG";
constexpr int kDriveRootLength = 3;
constexpr int kFolderListMode = 3; // ListProjectFiles' list of the files in a project folder

LPARAM Ptr(const void* value)
{
    return reinterpret_cast<LPARAM>(value);
}

void DeleteListedFiles(const CString& folder, const CStringArray& files)
{
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
    {
        const CString path = folder + files[i];
        if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
            ::DeleteFileA(path);
    }
}

// Empties and removes each library folder in turn; true when the last one is gone afterwards. A
// library the project never had counts as gone: a working copy without pictures goes all the same.
bool RemoveLibraryFolders(const CString& folder, const char* const (&names)[3])
{
    bool gone = false;
    for (const char* name : names)
    {
        const CString library = folder + name;
        FolderTree::ClearFolderTree(library);
        gone = ::RemoveDirectoryA(library) != 0 || ::GetFileAttributesA(library) == INVALID_FILE_ATTRIBUTES;
    }
    return gone;
}

bool StartsWithNoCase(const CString& text, const CString& prefix)
{
    return !prefix.IsEmpty() && text.GetLength() > prefix.GetLength() &&
           text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

bool SystemFreeSpace(const CString& volume, uint64_t& freeBytes)
{
    ULARGE_INTEGER available = {}, total = {}, totalFree = {};
    if (!::GetDiskFreeSpaceExA(volume, &available, &total, &totalFree))
        return false;
    freeBytes = totalFree.QuadPart;
    return true;
}

int ShowMismatch(UINT uiText)
{
    CString text;
    FetchUiText(uiText, text);
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return 0;
}
} // namespace

bool CProjectManagerWnd::IsInHubTemporaryFolder(const CString& folder) const
{
    CString temporary;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, Ptr(&temporary));
    return StartsWithNoCase(folder, temporary);
}

void CProjectManagerWnd::CopyTagFilesToLaunchFolder() const
{
    int32_t launched = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, Ptr(&launched));
    if (launched != 1)
        return;
    CString launchFolder, suffix = ".host1.tag";
    SendToSlot(SLOT_HUB, WM_HUB_GET_LAUNCH_FOLDER, 0, Ptr(&launchFolder));
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&suffix), 0);
    // The name and folder that WM_PM_GET_PROJECT_NAME and WM_PM_GET_PROJECT_FOLDER answer.
    const CString& name = m_settings.m_ProjectName;
    const CString& folder = m_settings.m_ConversionPending == 1 ? m_settings.m_TargetFolder : m_projectFolder;
    for (const CString& ending : {CString(".Qen.tag"), suffix})
        ::CopyFileA(folder + name + ending, launchFolder + name + ending, FALSE);
}

LRESULT CProjectManagerWnd::OnRemoveProjectFiles(WPARAM, LPARAM)
{
    CStringArray files;
    ListProjectFiles(files, kFolderListMode);
    CopyTagFilesToLaunchFolder();
    CString folder = m_settings.m_ProjectFolder;
    // A folder project is the user's own copy; only an unpacked working copy is the editor's.
    if (m_settings.SaveMode() == kPackedProject && IsInHubTemporaryFolder(folder))
    {
        for (const char* name : kSettingsFiles)
            files.Add(name);
        DeleteListedFiles(folder, files);
        if (RemoveLibraryFolders(folder, kLibraryFolders))
        {
            const CString bare = FolderTree::WithoutTrailingBackslashes(folder);
            if (bare.GetLength() > kDriveRootLength)
            {
                FolderTree::ClearFolderTree(bare);
                ::RemoveDirectoryA(bare);
            }
        }
    }
    // The editor core makes the copies folder beside the project folder when it opens the project.
    FolderTree::DeleteFolderTree(FolderTree::WithoutTrailingBackslashes(folder) + kCopiesSuffix);
    return 1;
}

LRESULT CProjectManagerWnd::OnClearCompareFolder(WPARAM, LPARAM)
{
    CStringArray files;
    ListProjectFiles(files, kFolderListMode);
    CString compare;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_COMPARE_FOLDER, 0, Ptr(&compare)) == 0 || compare.IsEmpty())
        return 0;
    for (const char* name : kSettingsFiles)
        files.Add(name);
    DeleteListedFiles(compare, files);
    RemoveLibraryFolders(compare, kCompareLibraryFolders);
    FolderTree::ClearFolderTree(compare);
    return 1;
}

// A copy renamed after its save (or a file copied under another name) keeps the files of the name it
// was saved under in the compare folder: they take the chosen name, as an opened project's files do,
// so that the copy is read and compared whatever its file is called. A file that cannot be renamed
// leaves the copy unreadable, which the model check then reports.
void CProjectManagerWnd::TakeChosenName(const ProjectSettings& copy)
{
    ProjectSettings stored;
    stored.CopyFrom(copy);
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, Ptr(&stored));
    if (stored.m_ProjectName.CompareNoCase(copy.m_ProjectName) == 0)
        return;
    try
    {
        RenameProjectFilesBetweenProjects(stored, copy);
    }
    catch (CFileException* error)
    {
        error->Delete();
    }
}

// The uploaded copy must be of the open project's model, panel options and format version.
LRESULT CProjectManagerWnd::OnCheckCompareProject(WPARAM, LPARAM lParam)
{
    const auto* copy = reinterpret_cast<const ProjectSettings*>(lParam);
    if (copy == nullptr)
        return 0;
    if (copy->m_NameDiffers == 1)
        TakeChosenName(*copy);
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    bundle->m_Settings.CopyFrom(*copy);
    const LRESULT answer = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, kReadForCompare, Ptr(bundle.get()));
    // The settings file holds no format version: the copy's header gives it, as it does when a project
    // opens; without it every copy would count as another format.
    SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.projectHeader, 0, Ptr(bundle.get()));
    const ProjectSettings& read = bundle->m_Settings;
    UINT mismatch = 0;
    if (read.m_ModelCode != m_settings.m_ModelCode || read.m_ModelVariant != m_settings.m_ModelVariant)
        mismatch = TXT_UI_COMPARE_OTHER_MODEL;
    else if (read.m_Opt18 != m_settings.m_Opt18 || read.m_Opt19 != m_settings.m_Opt19 ||
             read.m_Opt20 != m_settings.m_Opt20 || read.m_LinkFlag != m_settings.m_LinkFlag)
        mismatch = TXT_UI_COMPARE_OTHER_PANEL_OPTIONS;
    else if (read.m_FormatVersionText.CompareNoCase(m_settings.m_FormatVersionText) != 0)
        mismatch = TXT_UI_COMPARE_OTHER_FORMAT;
    if (mismatch == 0)
        return answer;
    ShowMismatch(mismatch);
    SendOwnRequest(WM_PM_CLEAR_COMPARE_FOLDER, 0, 0);
    return 0;
}

int CProjectManagerWnd::CheckFreeSpaceForProject(const CString& folder)
{
    const uint64_t needed = FolderTree::GetFolderSize(folder);
    char drive[_MAX_DRIVE] = {}, directory[_MAX_DIR] = {};
    // A project kept as a folder has no parent folder: its packed file goes into the folder itself.
    const CString& target = m_settings.m_ProjectPath.IsEmpty() ? folder : m_settings.m_ProjectPath;
    _splitpath(target, drive, directory, nullptr, nullptr);
    const CString volume = drive[0] == '\0' ? CString(directory) : CString(drive) + "\\";
    uint64_t freeBytes = 0;
    const bool known = m_freeSpaceQuery ? m_freeSpaceQuery(volume, freeBytes) : SystemFreeSpace(volume, freeBytes);
    if (known && needed <= freeBytes)
        return 1;
    AfxMessageBox(MessageBoxText(TXT_MSG_NOT_ENOUGH_DISK_SPACE), MB_OK | MB_ICONERROR);
    return 0;
}

void CProjectManagerWnd::UpdateProjectFileSize()
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, kMeasuredPictureContainer, 0, Ptr(&extension));
    CString path = m_settings.m_ProjectFolder + m_settings.m_ProjectName + "." + extension;
    uint32_t size = 0;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&path), Ptr(&size)) != 1)
        return;
    m_settings.m_ProjectFileSize = static_cast<uint32_t>((uint64_t{size} + kFileBlock - 1) / kFileBlock * kFileBlock);
}
