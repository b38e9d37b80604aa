// Screens exported to and imported from CSV and text table files: the screen list asks for the file,
// loads the screen's objects and lets the current serializer write or read the table.
#include "CScreenListWnd.h"

#include "CFileDialogEx.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WindowWords.h"

namespace
{
// The first of three consecutive text numbers, one for each category from 0 to 2.
constexpr UINT kFirstSuffixText = 20168;
constexpr UINT kCommaFilterText = 20264;
constexpr UINT kSemicolonFilterText = 20265;
constexpr UINT kTabFilterText = 20294;
constexpr UINT kExportTitleText = 20206;
constexpr UINT kImportTitleText = 20205;
constexpr int32_t kTabCategory = 1;
constexpr int kProposedNamesShown = 7;

CString UiText(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}

// Category 2 fetches text 20170; a category outside 0 to 2 gives an empty suffix, so the file name
// is just the kind text and the number.
CString SuffixOf(int32_t category)
{
    return category >= 0 && category <= 2 ? UiText(kFirstSuffixText + static_cast<UINT>(category))
                                          : CString();
}

// The third entry is described only for the category with tab-separated text, on systems that have
// Unicode file dialogs (the hub answers 2 to 4 for the older platform).
CString FilterOf(int32_t category)
{
    // Starting from 0 means that a version the hub does not fill in counts as a system with the
    // tab text.
    int32_t os = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, Ptr(&os));
    CString third = category == kTabCategory && (os < 2 || os > 4) ? UiText(kTabFilterText) : CString();
    // The order of the entries is tied to SeparatorOf, which turns the position of the chosen
    // entry into the separator: comma first, semicolon second, tab third. Change both together.
    return UiText(kCommaFilterText) + "|*.csv|" + UiText(kSemicolonFilterText) + "|*.csv|" + third +
           "|*.txt|";
}

// Filter positions count from 1, as in the Windows file dialogs. Anything other than 1 or 2,
// including 0, means a tab.
CString SeparatorOf(DWORD filterIndex)
{
    if (filterIndex == 1)
        return ",";
    if (filterIndex == 2)
        return ";";
    return "\t";
}

// The trailing backslash is kept, so a file name can be appended directly. Without a backslash
// ReverseFind gives -1, the length becomes 0 and the folder is empty.
CString FolderOf(const CString& path)
{
    return path.Left(path.ReverseFind('\\') + 1);
}
} // namespace

// The project's folder is only the starting point: once a dialog has been confirmed, its folder is
// remembered and this does nothing.
void CScreenListWnd::EnsureLastListFileFolder()
{
    if (m_lastListFileFolder.IsEmpty())
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, Ptr(&m_lastListFileFolder));
}

CString CScreenListWnd::ProposedTableName(int32_t kind, int32_t number, const CString& suffix) const
{
    CString name;
    // The number is padded to four digits, so screen 12 gives the kind text followed by 0012. The
    // cast is needed because Format takes variable arguments and %s expects a plain character
    // pointer.
    name.Format("%s%04d", static_cast<const char*>(AskDatabaseText(WM_PDB_GET_KIND_TEXT, kind, CString())),
                number);
    return name + suffix;
}

// Callers run EnsureLastListFileFolder first, since the initial folder is taken from the member as
// it stands.
INT_PTR CScreenListWnd::RunTableDialog(CFileDialogEx& dialog, UINT titleText)
{
    dialog.m_Title = UiText(titleText);
    dialog.m_InitialFolder = m_lastListFileFolder;
    return dialog.DoModal();
}

LRESULT CScreenListWnd::ExportScreenTable(uint32_t key, CsvOptions& request)
{
    ScreenFileRequest record;
    if (OnGetScreenRecord(key, Ptr(&record)) != 1)
        return 0;
    // The objects must be in the core's preview cache before they can be fetched into the local
    // record, which the serializer then reads together with the request.
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(&record));
    SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, Ptr(&record));
    LRESULT result = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_TEXT_FILE,
                                reinterpret_cast<WPARAM>(&request), Ptr(&record));
    // The release runs whatever the serializer answered, to match the load above. The list is then
    // emptied, so the local record is destroyed with no objects in it.
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&record));
    record.m_Objects.RemoveAll();
    return result;
}

// One screen: a save dialog for its file; several: one dialog for the folder, each screen's file named
// after the screen.
LRESULT CScreenListWnd::OnExportScreenList(WPARAM wParam, LPARAM lParam)
{
    auto* chosen = reinterpret_cast<ScreenListRecord*>(lParam);
    if (chosen == nullptr)
        return 0;
    auto category = static_cast<int32_t>(wParam);
    int count = chosen->Selection().GetSize();
    CString suffix = SuffixOf(category);
    CString filter = FilterOf(category);
    EnsureLastListFileFolder();
    // The selection holds addresses of ScreenViewInfo entries as numbers, so the entries must stay
    // alive until the export ends.
    auto entryAt = [chosen](int i)
    { return reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(chosen->Selection().GetAt(i))); };
    CString proposal;
    // With nine screens chosen, the dialog proposes the first seven names, each followed by a
    // semicolon; all nine are still exported.
    for (int i = 0; i < count && i < kProposedNamesShown; ++i)
        proposal += ProposedTableName(entryAt(i)->m_ScreenKind, entryAt(i)->m_ScreenNumber, suffix) + ";";
    LRESULT result = 0;
    CString folder, separator;
    for (int i = 0; i < count; ++i)
    {
        const ScreenViewInfo* entry = entryAt(i);
        CString name = ProposedTableName(entry->m_ScreenKind, entry->m_ScreenNumber, suffix);
        CsvOptions request;
        request.m_Category = category;
        if (count < 2)
        {
            CFileDialogEx dialog(FALSE, "csv", name, OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT, filter,
                                 MainFrame(), TRUE);
            if (RunTableDialog(dialog, kExportTitleText) != IDOK)
                continue;
            request.m_Path = dialog.m_PathName;
            request.m_Separator = SeparatorOf(dialog.m_FilterIndex);
            m_lastListFileFolder = FolderOf(dialog.m_PathName);
        }
        else
        {
            // The dialog runs only in the first pass, and cancelling it ends the export before a
            // file is written. Its folder and separator serve all the screens, while the file name
            // entered there is not used.
            if (i == 0)
            {
                CFileDialogEx dialog(FALSE, "csv", proposal, OFN_PATHMUSTEXIST, filter, MainFrame(), FALSE);
                if (RunTableDialog(dialog, kExportTitleText) != IDOK)
                    return 0;
                folder = FolderOf(dialog.m_PathName);
                m_lastListFileFolder = folder;
                separator = SeparatorOf(dialog.m_FilterIndex);
            }
            request.m_Path = folder + name + ".csv";
            request.m_Separator = separator;
        }
        result = ExportScreenTable(entry->m_ScreenKey, request);
    }
    return result;
}

// A table the serializer refuses leaves the screen, its file and its entry as they were.
LRESULT CScreenListWnd::OnImportScreenList(WPARAM wParam, LPARAM lParam)
{
    // The parameters are the other way round from the export: here the first one is the screen's
    // key and the second the category.
    auto key = static_cast<uint32_t>(wParam);
    auto category = static_cast<int32_t>(lParam);
    ScreenFileRequest record;
    bool known = OnGetScreenRecord(key, Ptr(&record)) == 1;
    CString name =
        known ? ProposedTableName(record.m_ScreenKind, record.m_ScreenNumber, SuffixOf(category)) : CString();
    EnsureLastListFileFolder();
    CFileDialogEx dialog(TRUE, "csv", name, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                         FilterOf(category), MainFrame(), TRUE);
    // For an unknown key the dialog opens without a proposed name, and the import stops here
    // before anything is loaded.
    if (RunTableDialog(dialog, kImportTitleText) != IDOK || !known)
        return 0;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(&record));
    SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, Ptr(&record));
    CsvOptions request;
    request.m_Path = dialog.m_PathName;
    request.m_Category = category;
    request.m_Separator = SeparatorOf(dialog.m_FilterIndex);
    m_lastListFileFolder = FolderOf(dialog.m_PathName);
    // The serializer fills the local copy, so the listed record is replaced only after it has
    // answered 1.
    LRESULT result = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_TEXT_FILE,
                                reinterpret_cast<WPARAM>(&request), Ptr(&record));
    if (result == 1)
    {
        // An open screen takes the imported record into its frame and is marked modified, leaving
        // its file to a later save. A closed one is written through the preview cache straight
        // away and gets a new thumbnail.
        if (record.m_Window != 0)
        {
            ScreenFileRequest* stored = LookupScreen(key);
            *stored = record;
            // The whole record has been replaced, so the screen is indexed again, as after a
            // renumbering. Its object list is then emptied, so the listed record keeps no objects.
            IndexScreen(key);
            stored->m_Objects.RemoveAll();
            HWND frame = AsWindow(stored->m_Window);
            ::SendMessageA(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 0, Ptr(stored));
            ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
            ::SendMessageA(frame, WM_CORE_FRAME_INVALIDATE, 0, 0);
        }
        else if (SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(&record)) == 1)
            BuildThumbnail(key);
        HWND mainFrame = MainFrame();
        // After a successful import the answer is that of the pane refresh; without a main window
        // it stays 1.
        result = mainFrame != nullptr ? ::SendMessageA(mainFrame, WM_CORE_MAIN_REFRESH_PANES, 0, 0) : result;
    }
    // Reached for a refused table as well, so the objects loaded above are released on both paths.
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&record));
    record.m_Objects.RemoveAll();
    return result;
}
