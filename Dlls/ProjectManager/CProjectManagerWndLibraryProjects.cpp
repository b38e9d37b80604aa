// Screens taken over from another project: the project database works for the other project's model
// while its settings and summary are read, the project must be free (its lock file deleted) and, where
// its summary asks, confirmed in the library dialog; the screen list then takes the chosen screens. An
// unpacked copy of a packed project that the editor made is removed again; a project kept as a folder
// keeps its files.
#include <windows.h>

#include "CProjectManagerWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "PackedProjectFile.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr uint32_t kPackedProjectSaveMode = 137;
constexpr int32_t kLibraryDialogValue = 87;
constexpr DWORD kLockTextLength = 16;

void WorkForModel(const ProjectSettings& settings)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_DEFAULT_MODEL, static_cast<WPARAM>(settings.m_ModelCode),
               settings.m_ModelVariant);
}

bool IsInside(const CString& path, const CString& folder)
{
    return !folder.IsEmpty() && path.GetLength() > folder.GetLength() &&
           path.Left(folder.GetLength()).CompareNoCase(folder) == 0;
}
} // namespace

LRESULT CProjectManagerWnd::OnOpenLibraryScreen(WPARAM, LPARAM lParam)
{
    auto* other = reinterpret_cast<ProjectSettings*>(lParam);
    if (other == nullptr)
        return 0;
    WorkForModel(*other);
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, lParam) == 1)
    {
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL, 0, lParam);
        m_settings.m_LibraryProtocolText = other->m_ProtocolName;
    }
    const bool usable = IsLibraryProjectUsable(*other);
    WorkForModel(m_settings);
    LRESULT result = 0;
    if (usable && m_screenList != nullptr)
    {
        result = m_screenList->ImportScreensFromProject(*other, m_settings);
        LoadMovieLists(m_movieSettings);
    }
    if (!usable || other->m_SourceKind == kPackedProjectSaveMode)
        RemoveUnpackedCopy(*other);
    m_settings.m_LibraryProtocolText.Empty();
    return result;
}

// The summary's shown entries go to the library dialog where it asks; the project's lock must go.
bool CProjectManagerWnd::IsLibraryProjectUsable(const ProjectSettings& other)
{
    AddressListSetting summary;
    SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.projectSummary, reinterpret_cast<WPARAM>(&other),
               reinterpret_cast<LPARAM>(&summary));
    const bool textMode = summary.SecurityMode() == 1;
    bool usable = textMode && summary.SecurityText().IsEmpty();
    if (!usable)
    {
        SecurityEntriesRecord dialog;
        CollectShownEntries(summary, dialog);
        const int count = dialog.m_Entries.GetSize();
        if (textMode || (count > 0 && !dialog.m_Entries[count - 1].m_Name.IsEmpty()))
        {
            dialog.m_Value = kLibraryDialogValue;
            dialog.m_FormatVersion = m_settings.m_FormatVersionText;
            usable = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SECURITY_ENTRIES,
                                reinterpret_cast<LPARAM>(&dialog)) == 1;
        }
        else
            usable = true;
    }
    return usable && TakeLibraryProjectLock(other);
}

// A lock file left by an editor that has closed can be deleted; one another editor holds cannot.
bool CProjectManagerWnd::TakeLibraryProjectLock(const ProjectSettings& other)
{
    const CString lock = other.m_ProjectPath + "~" + other.m_ProjectName +
                         PackedProjectFile::FirstProjectExtension(m_settings.m_ModelCode) +
                         ".tmp";
    HANDLE file = ::CreateFileA(lock, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true;
    char text[kLockTextLength + 1] = {};
    DWORD read = 0;
    ::ReadFile(file, text, kLockTextLength, &read, nullptr);
    ::CloseHandle(file);
    if (::DeleteFileA(lock))
        return true;
    CString format, message;
    FetchMessageText(TXT_MSG_LIBRARY_PROJECT_LOCKED, format);
    message.Format(format, static_cast<LPCSTR>(other.m_ProjectPath), text);
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return false;
}

// Only a copy the editor unpacked into the hub's working folder is removed.
void CProjectManagerWnd::RemoveUnpackedCopy(const ProjectSettings& other) const
{
    CString working;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&working)) == 0)
        return;
    if (!working.IsEmpty() && working[working.GetLength() - 1] != '\\')
        working += "\\";
    if (!IsInside(other.m_ProjectFolder, working))
        return;
    CString folder = other.m_ProjectFolder;
    SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
}
