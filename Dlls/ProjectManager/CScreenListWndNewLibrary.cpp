// A new library screen named in the library dialog: a new name opens an empty editor and lists the
// screen as open; the name of an existing library screen, once the user agreed to open it, opens that
// screen as stored.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr int32_t kLetterNewLibrary = 'P';
constexpr WPARAM kReload = 1;

bool IsDirectory(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

CString WithoutClosingBackslash(const CString& folder)
{
    return folder.Right(1) == "\\" ? folder.Left(folder.GetLength() - 1) : folder;
}
} // namespace

LRESULT CScreenListWnd::OnNewLibraryScreen(WPARAM, LPARAM)
{
    ScreenFileRequest record;
    record.m_ScreenKind = SCREEN_KIND_LIBRARY;
    record.m_ScreenNumber = 0;
    record.m_OwnIndex = 0;
    record.m_TypeCode = kLetterNewLibrary;
    record.m_ScreenFlags |= SCREEN_FLAG_NEW;
    GetPanelSize(SCREEN_KIND_LIBRARY, record.m_Width, record.m_Height);
    AddDialogEntries(record, OpenLibraryScreens);
    AddDialogEntries(record, ClosedLibraryScreens);
    m_currentScreen = &record;
    LRESULT result = RunScreenDialog(DLG_LIBRARY, record);
    // The list keeps copies of records, which must not share the dialog's entries.
    DeleteDialogEntries(record);
    if (result == 1)
    {
        const CString name = record.m_FilePath;
        record.m_FilePath.Format("%s.%s", static_cast<const char*>(name),
                                 static_cast<const char*>(GetLibraryExtension(SCREEN_KIND_LIBRARY)));
        record.m_Title = name;
        const uint32_t existing = FindLibraryScreen(record.m_FilePath);
        // The dialog asked whether to open the existing screen of that name: it opens as stored.
        result = existing != 0 ? OpenStoredLibraryScreen(existing, result) : ListNewLibraryScreen(record);
    }
    m_currentScreen = nullptr;
    return result;
}

LRESULT CScreenListWnd::ListNewLibraryScreen(ScreenFileRequest& record)
{
    if (!AssignNextKey(record))
        return 0;
    LRESULT result = SendToSlot(SLOT_CORE, WM_CORE_OPEN_SCREEN, 0, Ptr(&record));
    if (result != 1)
        return result;
    m_lastBackgroundColor = record.m_BackgroundColor;
    ::SendMessageA(AsWindow(record.m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, kReload, Ptr(&record));
    if (!AddScreen(record, TRUE))
        return 0;
    SendToSlot(SLOT_CORE, WM_CORE_RECALC_MAIN_FRAME, record.m_OwnerKey, 0);
    EnsureLibraryFolder();
    return result;
}

// Creation failures are not reported: the screen's first store reports a folder it cannot write to.
void CScreenListWnd::EnsureLibraryFolder() const
{
    CString root;
    SendToSlot(SLOT_HUB, WM_HUB_GET_LIBRARY_FOLDER, 0, Ptr(&root));
    root = WithoutClosingBackslash(root);
    const CString folder = root + "\\" + AskDatabaseText(WM_PDB_GET_LIBRARY_SUBFOLDER, 0, CString());
    if (IsDirectory(root) || ::CreateDirectoryA(root, nullptr))
        ::CreateDirectoryA(folder, nullptr);
}
