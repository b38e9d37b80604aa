/*
 * Keeps the project's screens in memory and answers messages about them. The records belong to
 * m_screens, under their keys; m_order lists the keys by kind and by open or closed, and
 * m_numberIndex leads from a kind and number to a key. AddScreen and RemoveScreen change the three
 * together, and a search that finds the index out of step with the records builds it again.
 * LoadScreenList has the serializer read the screens file, OnAddScreens takes records in after
 * checking them, and WriteScreensFile sends copies back in list order. The handlers that look up
 * one screen answer 0 when its key is unknown.
 */
#include "CScreenListWnd.h"

#include "CIniFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageParam.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kMapBlockSize = 10;
// The code with which LoadScreenList has the screens file read; under another code it sets the
// folder and zoom and can scan the library, but asks for no screens.
constexpr int kOpenProjectCode = 26;

// A provisional screen is listed but does not occupy its number: searches by number pass over it,
// a stored screen may take the same number, and WriteScreensFile leaves it out.
bool IsProvisional(const ScreenFileRequest& record)
{
    return (record.m_ScreenFlags & SCREEN_FLAG_PROVISIONAL) != 0;
}

// AddScreen works out a section of m_order from the kind, so a kind without its own pair of
// sections has to be stopped by this test first.
bool HasList(int32_t kind)
{
    return kind == SCREEN_KIND_BASE || kind == SCREEN_KIND_POPUP || kind == SCREEN_KIND_LIBRARY;
}
} // namespace

BEGIN_MESSAGE_MAP(CScreenListWnd, CWnd)
ON_MESSAGE(WM_PM_GET_SCREEN_COUNT, OnGetScreenCount)
ON_MESSAGE(WM_PM_GET_SCREEN_BACKGROUND, OnGetScreenBackground)
ON_MESSAGE(WM_PM_GET_SCREEN_DIMENSIONS, OnGetScreenDimensions)
ON_MESSAGE(WM_PM_FIND_SCREEN, OnFindScreen)
ON_MESSAGE(WM_PM_SET_SCREEN_SIZE, OnSetScreenSize)
ON_MESSAGE(WM_PM_GET_SCREEN_RECORD, OnGetScreenRecord)
ON_MESSAGE(WM_PM_SCREEN_NUMBER_EXISTS, OnScreenNumberExists)
ON_MESSAGE(WM_PM_GET_SCREEN_NUMBER_AND_KIND, OnGetScreenNumberAndKind)
ON_MESSAGE(WM_PM_GET_OPEN_SCREEN_RECORD, OnGetOpenScreenRecord)
ON_MESSAGE(WM_PM_ADD_SCREENS, OnAddScreens)
ON_MESSAGE(WM_PM_GET_CURRENT_SCREEN_SIZE, OnGetCurrentScreenSize)
ON_MESSAGE(WM_PM_GET_SCREEN_ZOOM, OnGetScreenZoom)
ON_MESSAGE(WM_PM_IS_LIBRARY_SCREEN, OnIsLibraryScreen)
ON_MESSAGE(WM_PM_GET_SCREEN_WINDOW, OnGetScreenWindow)
ON_MESSAGE(WM_PM_GET_SCREEN_BIT, OnGetScreenBit)
ON_MESSAGE(WM_PM_PEEK_NEXT_SCREEN_KEY, OnPeekNextScreenKey)
ON_MESSAGE(WM_PM_POP_PENDING_SCREEN, OnPopPendingScreen)
ON_MESSAGE(WM_PM_GET_SCREEN_NAME, OnGetScreenName)
ON_MESSAGE(WM_PM_GET_SCREEN_TITLE_FONT, OnGetScreenTitleFont)
ON_MESSAGE(WM_PM_SET_SCREEN_NAME, OnSetScreenName)
ON_MESSAGE(WM_PM_GET_START_SCREEN, OnGetStartScreen)
ON_MESSAGE(WM_PM_RELEASE_SCREEN_OBJECT_NUMBER, OnReleaseScreenObjectNumber)
ON_MESSAGE(WM_PM_SET_ACTIVE_INPUT_FORMAT, OnSetActiveInputFormat)
ON_MESSAGE(WM_PM_SET_SCREEN_SECURITY_GROUP, OnSetScreenSecurityGroup)
ON_MESSAGE(WM_PM_NEW_SCREEN, OnNewScreen)
ON_MESSAGE(WM_PM_GET_SCREEN_LINKS, OnGetScreenLinks)
ON_MESSAGE(WM_PM_LOAD_FAVORITES, OnLoadFavorites)
ON_MESSAGE(WM_PM_SAVE_SCREEN_AS_DIALOG, OnSaveScreenAsDialog)
ON_MESSAGE(WM_PM_CHOOSE_SCREENS_TO_OPEN, OnChooseScreensToOpen)
ON_MESSAGE(WM_PM_OFFER_OPEN_LIBRARY_SCREENS, OnOfferOpenLibraryScreens)
ON_MESSAGE(WM_PM_DELETE_LIBRARY_SCREENS, OnDeleteLibraryScreens)
ON_MESSAGE(WM_PM_REFRESH_SCREEN_LIST, OnRefreshScreenList)
ON_MESSAGE(WM_PM_EXPORT_SCREEN_LIST, OnExportScreenList)
ON_MESSAGE(WM_PM_IMPORT_SCREEN_LIST, OnImportScreenList)
ON_MESSAGE(WM_PM_DUPLICATE_SCREENS_DIALOG, OnDuplicateScreensDialog)
ON_MESSAGE(WM_PM_COPY_SCREEN, OnCopyScreens)
ON_MESSAGE(WM_PM_LIBRARY_SCREEN_EXISTS, OnLibraryScreenExists)
ON_MESSAGE(WM_PM_RENAME_LIBRARY_SCREEN, OnRenameLibraryScreen)
ON_MESSAGE(WM_PM_IMPORT_SCREEN_FILE, OnImportScreenFile)
ON_MESSAGE(WM_PM_OPEN_SCREEN, OnOpenScreen)
ON_MESSAGE(WM_PM_OPEN_SCREEN_AND_NOTIFY, OnOpenScreenAndNotify)
ON_MESSAGE(WM_PM_OPEN_NEIGHBOUR_SCREEN, OnOpenNeighbourScreen)
ON_MESSAGE(WM_PM_FIND_NEIGHBOUR_SCREEN, OnFindNeighbourScreen)
ON_MESSAGE(WM_PM_SET_OPENING_FRAME, OnSetOpeningFrame)
ON_MESSAGE(WM_PM_ACTIVATE_SCREEN, OnActivateScreen)
ON_MESSAGE(WM_PM_PROPOSE_SCREEN_NUMBER, OnProposeScreenNumber)
ON_MESSAGE(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, OnTakeScreenObjectNumber)
ON_MESSAGE(WM_PM_CLOSE_SCREENS_DIALOG, OnCloseScreensDialog)
ON_MESSAGE(WM_PM_SCREEN_LIST_COMMAND, OnScreenListCommand)
ON_MESSAGE(WM_PM_LIST_ALL_SCREENS, OnListAllScreens)
ON_MESSAGE(WM_PM_LIST_SCREENS_OF_LIST_4, OnListOpenLibraryScreens)
ON_MESSAGE(WM_PM_LIST_SCREENS_OF_LIST_5, OnListClosedLibraryScreens)
ON_MESSAGE(WM_PM_LIST_BASE_AND_POPUP, OnListBaseAndPopup)
ON_MESSAGE(WM_PM_LIST_POPUP_SIZES, OnListPopupSizes)
ON_MESSAGE(WM_PM_OPEN_SCREENS_DIALOG, OnOpenScreensDialog)
ON_MESSAGE(WM_PM_OPEN_LIBRARY_SCREENS_DIALOG, OnOpenLibraryScreensDialog)
ON_MESSAGE(WM_PM_NEW_LIBRARY_SCREEN, OnNewLibraryScreen)
ON_MESSAGE(WM_PM_CHOOSE_LIBRARY_SCREENS, OnChooseLibraryScreens)
ON_MESSAGE(WM_PM_GET_SCREEN_THUMBNAIL, OnGetScreenThumbnail)
ON_MESSAGE(WM_PM_REFRESH_SCREEN_LIST_2, OnRefreshScreenList2)
ON_MESSAGE(WM_PM_SET_ZOOM_FACTOR, OnSetZoomFactor)
ON_MESSAGE(WM_PM_CLOSE_ALL_SCREENS, OnCloseAllScreens)
ON_MESSAGE(WM_PM_SCREEN_WINDOW_CLOSING, OnScreenWindowClosing)
ON_MESSAGE(WM_PM_SAVE_SCREENS_DIALOG, OnSaveScreensDialog)
ON_MESSAGE(WM_PM_DELETE_SCREENS_DIALOG, OnDeleteScreensDialog)
END_MESSAGE_MAP()

CScreenListWnd::CScreenListWnd(const ProjectManagerSeries& series)
    : m_series(series), m_screens(kMapBlockSize), m_reservedPopupNumbers(series.defaultReservedPopupCount)
{
    // Three kinds, each with an open and a closed section, make the six.
    ObjectGroupLayout layout = {6, 0, 0, 0, 0, 0};
    m_order.SetLayout(layout);
    m_baseNumbers.SetLimit(NumberLimit(SCREEN_KIND_BASE));
    m_popupNumbers.SetLimit(NumberLimit(SCREEN_KIND_POPUP));
    // The series' default, set in the initializer list, stays unless the project database answers
    // with something other than 0.
    int32_t reserved = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RESERVED_POPUP_COUNT, 1,
                   reinterpret_cast<LPARAM>(&reserved)) != 0)
        m_reservedPopupNumbers = reserved;
}

CScreenListWnd::~CScreenListWnd()
{
    // The records, the thumbnails' GDI objects and the listed dialog entries belong to this
    // window, and their containers do not free them.
    DeleteRecords(m_screens);
    for (auto& thumbnail : m_thumbnails)
        ::DeleteObject(thumbnail.second);
    DeleteDialogEntries(m_listedEntries);
}

void CScreenListWnd::DeleteRecords(CScreenRecordMap& records)
{
    POSITION position = records.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        // The walk has moved on to the next entry before the record is deleted, and the map keeps
        // just its pointer, so deleting here does not disturb the walk. RemoveAll then drops the
        // pointers that no longer lead anywhere.
        records.GetNextAssoc(position, key, record);
        delete record;
    }
    records.RemoveAll();
}

int32_t CScreenListWnd::NumberLimit(int32_t kind) const
{
    int32_t limit = 0;
    // An answer of 0 means the project database gave no limit; the series' default then counts,
    // whatever was written to limit.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(kind),
                   reinterpret_cast<LPARAM>(&limit)) == 0)
        return m_series.defaultScreenNumberLimit;
    return limit;
}

// Library screens have no counter, nor has an unknown kind: the result is null for them and a
// caller has to test it.
KeyCounter* CScreenListWnd::NumberCounter(int32_t kind)
{
    if (kind == SCREEN_KIND_BASE)
        return &m_baseNumbers;
    if (kind == SCREEN_KIND_POPUP)
        return &m_popupNumbers;
    return nullptr;
}

CString CScreenListWnd::AskDatabaseText(UINT request, WPARAM wParam, const CString& start) const
{
    // The answer is not tested: when the project database leaves the text alone, the caller gets
    // start back.
    CString text = start;
    SendToSlot(SLOT_PROJECT_DB, request, wParam, reinterpret_cast<LPARAM>(&text));
    return text;
}

LRESULT CScreenListWnd::LoadScreenList(const CString& folder, int code, BOOL withLibrary)
{
    // The zoom factor is read before the screens, because AddScreen copies it into each record it
    // lists. Without a settings file the factor held so far stays.
    CString settingsFile = ZoomSettingsFile();
    if (!settingsFile.IsEmpty())
    {
        CIniFile settings(settingsFile, FALSE);
        CString zoom = settings.GetString("value", "1", "ZOOM_FACTOR");
        float value = static_cast<float>(atof(zoom));
        // atof gives 0 for text that is no number, so such an entry falls back to 1 just as 0 or a
        // negative factor does.
        m_zoomFactor = value > 0.0f ? value : 1.0f;
    }
    // The folder is set before the load, so that a handler called while it runs already builds its
    // paths from the new project.
    m_projectFolder = folder;
    LRESULT result = 1;
    if (code == kOpenProjectCode)
    {
        // OnAddScreens builds the thumbnails only while this is 1; at 0, the screens this load
        // hands over are listed without them.
        m_thumbnailsOnLoad = 0;
        CString folderText = folder;
        result = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREENS_FILE, kOpenProjectCode,
                            reinterpret_cast<LPARAM>(&folderText));
    }
    // The library is scanned even after a failed load, and the answer tells of the load alone.
    if (withLibrary)
        ScanLibraryFolder();
    return result;
}

// A record that carries a key handed out ahead (AssignNextKey) is listed under that key, so that what
// was filed under it before the screen was listed stays with the screen.
BOOL CScreenListWnd::AddScreen(ScreenFileRequest& record, BOOL open)
{
    if (!HasList(record.m_ScreenKind))
        return FALSE;
    const bool reserved = m_reservedKeys.count(record.m_OwnerKey) != 0;
    int32_t key = static_cast<int32_t>(record.m_OwnerKey);
    // A reserved key left the counter when it was handed out, so just a record without one draws a
    // new key, which replaces the key it came with.
    if (!reserved && !m_screenKeys.Take(key))
        return FALSE;
    // Each kind has two neighbouring sections, open before closed: a closed screen of kind 1 goes
    // to 2 * 1 + 1 = 3.
    uint32_t section = static_cast<uint32_t>(2 * record.m_ScreenKind + (open ? 0 : 1));
    auto* item = new CObjectGroupItem(static_cast<uint32_t>(key), 0, CString());
    // The order comes first because it can refuse. At this point neither the map nor the number
    // index knows the screen, so deleting the item and giving back a drawn key undoes everything.
    // A reserved key stays reserved, and the screen can be added under it later.
    if (!m_order.InsertAt(item, section, -1))
    {
        delete item;
        if (!reserved)
            m_screenKeys.GiveBack();
        return FALSE;
    }
    // From here on the key belongs to a listed screen. Another record that carries it is no longer
    // taken as reserved and draws a key of its own.
    m_reservedKeys.erase(static_cast<uint32_t>(key));
    // The caller's record receives the final key and the zoom factor, while the list keeps a copy
    // of its own: later changes to the caller's record do not reach it.
    record.m_OwnerKey = static_cast<uint32_t>(key);
    record.m_ZoomFactor = m_zoomFactor;
    m_screens.SetAt(static_cast<uint32_t>(key), new ScreenFileRequest(record));
    m_numberIndex.Enter(static_cast<uint32_t>(key), record.m_ScreenKind, record.m_ScreenNumber);
    return TRUE;
}

void CScreenListWnd::RemoveScreen(uint32_t key)
{
    // The record is fetched first, since RemoveKey drops the map's pointer to it, and deleted
    // last. For an unknown key it is null, which delete accepts.
    ScreenFileRequest* record = LookupScreen(key);
    m_order.RemoveObject(key);
    m_screens.RemoveKey(key);
    m_numberIndex.Remove(key);
    m_statistics.erase(key);
    ForgetThumbnail(key);
    delete record;
}

// The pointer still belongs to m_screens and is good until the screen is removed; null means the
// key is unknown.
ScreenFileRequest* CScreenListWnd::LookupScreen(uint32_t key) const
{
    ScreenFileRequest* record = nullptr;
    return m_screens.Lookup(key, record) ? record : nullptr;
}

// A key the index holds under another number than its record's shows a change the index missed: it
// is built again and the walk answers. Two stored screens of one number (a damaged list) are told
// apart by the walk too.
uint32_t CScreenListWnd::FindScreen(int32_t number, int32_t kind) const
{
    if (!m_numberIndex.IsBuilt())
        BuildNumberIndex();
    uint32_t found = 0;
    int stored = 0;
    for (uint32_t key : m_numberIndex.KeysOf(kind, number))
    {
        const ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr || record->m_ScreenNumber != number || record->m_ScreenKind != kind)
        {
            // Building again changes the index this loop is going through, so the method leaves at
            // once with the walk's answer.
            BuildNumberIndex();
            return WalkForScreen(number, kind);
        }
        if (!IsProvisional(*record))
        {
            found = key;
            ++stored;
        }
    }
    // 0 stands for no screen, also when just provisional ones have the number. With two stored
    // ones the loop keeps the last match while the walk returns its first, so the walk decides and
    // both ways of searching give the same key.
    return stored > 1 ? WalkForScreen(number, kind) : found;
}

// Const because a search can start it. Provisional screens are entered as well; FindScreen sorts
// them out when it reads the index.
void CScreenListWnd::BuildNumberIndex() const
{
    m_numberIndex.StartBuilding();
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        m_numberIndex.Enter(key, record->m_ScreenKind, record->m_ScreenNumber);
    }
}

// Brings one key's entry in line with its record, for use after the number or kind has changed; a
// key without a record leaves the index.
void CScreenListWnd::IndexScreen(uint32_t key)
{
    if (const ScreenFileRequest* record = LookupScreen(key))
        m_numberIndex.Enter(key, record->m_ScreenKind, record->m_ScreenNumber);
    else
        m_numberIndex.Remove(key);
}

// Reads the kind and number from the records themselves, so it is right even when the index is
// behind, at the cost of a pass through the map.
uint32_t CScreenListWnd::WalkForScreen(int32_t number, int32_t kind) const
{
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        if (record->m_ScreenNumber == number && record->m_ScreenKind == kind && !IsProvisional(*record))
            return key;
    }
    return 0;
}

void CScreenListWnd::NoteNumberUsed(int32_t kind, int32_t number)
{
    KeyCounter* counter = NumberCounter(kind);
    int32_t proposed = 0;
    // The proposal only moves up. With 5 proposed next, a used 8 restarts the counter at 9, while
    // a used 3 changes nothing.
    if (counter != nullptr && counter->Peek(proposed) && number >= proposed)
        counter->Restart(number + 1);
}

BOOL CScreenListWnd::IsAcceptableListedScreen(const ScreenFileRequest& record,
                                              const std::set<std::pair<int32_t, int32_t>>& listed) const
{
    if (!HasList(record.m_ScreenKind))
        return FALSE;
    // Library screens are taken whatever their number, even a repeated one: GetScreenFilePath
    // names their files by title.
    if (record.m_ScreenKind == SCREEN_KIND_LIBRARY)
        return TRUE;
    // The valid numbers are 1 up to and including the limit of the kind.
    if (record.m_ScreenNumber < 1 || record.m_ScreenNumber > NumberLimit(record.m_ScreenKind))
        return FALSE;
    return listed.count({record.m_ScreenKind, record.m_ScreenNumber}) == 0;
}

// Records that would break the list (an unknown kind, a number out of range or listed twice) are
// left out; the others still load. The numbers in the list are gathered once, as the list stands and
// as each screen joins it: a project's load hands every screen over at once, and a search of the
// whole list for each of them grew with the square of the screens.
LRESULT CScreenListWnd::OnAddScreens(WPARAM, LPARAM lParam)
{
    auto* index = ParamAs<CScreenIndexRecord>(lParam);
    if (index == nullptr)
        return 0;
    std::set<std::pair<int32_t, int32_t>> listed;
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        // The number of a provisional screen stays free, so a stored screen that arrives with it
        // is still accepted.
        if (!IsProvisional(*record))
            listed.insert({record->m_ScreenKind, record->m_ScreenNumber});
    }
    LRESULT result = 1;
    for (int i = 0; i < index->GetCount(); ++i)
    {
        ScreenFileRequest* record = index->GetScreen(i);
        if (record == nullptr || !IsAcceptableListedScreen(*record, listed))
            continue;
        // The screens join as closed ones. Where an unacceptable record is just passed over, a
        // refusal here ends the loop with 0, and the screens added before it stay in the list.
        if (!AddScreen(*record, FALSE))
        {
            result = 0;
            break;
        }
        // A later record in the same batch with this kind and number is then turned away as a
        // duplicate.
        if (!IsProvisional(*record))
            listed.insert({record->m_ScreenKind, record->m_ScreenNumber});
        // Keeps the number proposed for the next new screen above those just loaded.
        NoteNumberUsed(record->m_ScreenKind, record->m_ScreenNumber);
    }
    if (m_importingScreens != 1 && m_thumbnailsOnLoad == 1)
        return BuildAllThumbnails();
    return result;
}

LRESULT CScreenListWnd::WriteScreensFile()
{
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        // Provisional screens leave the order, and their files the disk, before the sections are
        // counted: the total below comes from the section sizes and would otherwise include
        // screens that are not written. The map itself is not changed here, so the walk stays
        // valid.
        if (!IsProvisional(*record))
            continue;
        m_order.RemoveObject(key);
        if (!record->m_FilePath.IsEmpty())
            ::DeleteFileA(record->m_FilePath);
    }
    CScreenIndexRecord index;
    // Library screens are not part of the project's screens file. first is the open section of a
    // kind and first + 1 its closed one.
    for (uint32_t first : {static_cast<uint32_t>(OpenBaseScreens), static_cast<uint32_t>(OpenPopupScreens)})
    {
        int count = m_order.GetSectionSize(first) + m_order.GetSectionSize(first + 1);
        if (count <= 0)
            continue;
        // A group starts at the number of screens already in the index: 3 base and 2 popup screens
        // give the starts 0 and 3 and a total of 5. A kind without screens adds no start.
        index.m_GroupStarts.Add(static_cast<DWORD>(index.GetCount()));
        index.m_Total += static_cast<uint32_t>(count);
        for (uint32_t section : {first, first + 1})
        {
            int start = m_order.GetSectionStart(section);
            for (int i = 0; i < m_order.GetSectionSize(section); ++i)
            {
                ScreenFileRequest* record = LookupScreen(m_order.GetObjectReference(start + i));
                // The index gets copies, so that it does not share records with m_screens, which
                // deletes its own.
                if (record != nullptr && !IsProvisional(*record))
                    index.AddScreen(new ScreenFileRequest(*record));
            }
        }
    }
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&index));
}

CString CScreenListWnd::FormatScreenFileName(int32_t number, int32_t kind) const
{
    CString prefix = AskDatabaseText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind), CString());
    CString extension = AskDatabaseText(WM_PDB_GET_SCREEN_EXTENSION, 0, "*");
    CString name;
    // The number is padded to four digits: 12 becomes 0012 between the kind's prefix and the dot.
    // When the project database gives no extension the name ends in ".*", a search pattern and not
    // the name of one file.
    name.Format("%s%04d.", static_cast<const char*>(prefix), number);
    return name + extension;
}

CString CScreenListWnd::GetScreenFilePath(const ScreenFileRequest& record) const
{
    // A library screen lies outside the project: its title is the file name and the kind's text
    // the extension. The other kinds use the file name stored in the record.
    if (record.m_ScreenKind != SCREEN_KIND_LIBRARY)
        return m_projectFolder + record.m_FileName;
    CString kindText = AskDatabaseText(WM_PDB_GET_KIND_TEXT, SCREEN_KIND_LIBRARY, CString());
    return GetLibraryFolder() + record.m_Title + "." + kindText;
}

BOOL CScreenListWnd::GetScreenTitle(uint32_t key, CString& text) const
{
    text.Empty();
    const ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return FALSE;
    CString kindName;
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, static_cast<WPARAM>(record->m_ScreenKind),
               reinterpret_cast<LPARAM>(&kindName));
    // Number 12 with the title Main gives " 12 Main " and then the kind's name.
    text.Format(" %d ", record->m_ScreenNumber);
    text += record->m_Title + " " + kindName;
    return TRUE;
}

LRESULT CScreenListWnd::OnGetScreenBackground(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* target = ParamAs<uint32_t>(lParam);
    if (record == nullptr || target == nullptr)
        return 0;
    *target = record->m_BackgroundColor;
    return 1;
}

LRESULT CScreenListWnd::OnGetScreenDimensions(WPARAM wParam, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    if (size == nullptr)
        return 0;
    // lParam points to two ints, width and then height. They are cleared before the key is looked
    // up, so an unknown screen reads as 0 by 0 and not as what was there before.
    size[0] = size[1] = 0;
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    if (record == nullptr)
        return 0;
    size[0] = record->m_Width;
    size[1] = record->m_Height;
    return 1;
}

LRESULT CScreenListWnd::OnSetScreenSize(WPARAM wParam, LPARAM lParam)
{
    ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    // The pair has the order OnGetScreenDimensions gives, width first.
    auto* size = ParamAs<const int32_t>(lParam);
    if (record == nullptr || size == nullptr)
        return 0;
    record->m_Width = size[0];
    record->m_Height = size[1];
    return 1;
}

LRESULT CScreenListWnd::OnFindScreen(WPARAM wParam, LPARAM lParam)
{
    // The answer is the key, or 0 when there is none. Here wParam is the number and lParam the
    // kind; OnScreenNumberExists takes the kind in wParam and a pointer to the number in lParam.
    return FindScreen(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
}

LRESULT CScreenListWnd::OnGetScreenRecord(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* target = ParamAs<ScreenFileRequest>(lParam);
    if (record == nullptr || target == nullptr)
        return 0;
    *target = *record;
    // The full path is worked out for the caller's copy from the folder in force now; the record
    // in the list keeps its own.
    target->m_FilePath = GetScreenFilePath(*record);
    return 1;
}

LRESULT CScreenListWnd::OnScreenNumberExists(WPARAM wParam, LPARAM lParam)
{
    auto* number = ParamAs<const int32_t>(lParam);
    if (number == nullptr)
        return 0;
    return FindScreen(*number, static_cast<int32_t>(wParam)) != 0 ? 1 : 0;
}

// The number goes into the upper 16 bits and the kind into the lower: number 12 of kind 1 gives
// 0x000C0001. Each is cut to 16 bits first, so that neither spills into the other. An unknown key
// leaves 0 in the target.
LRESULT CScreenListWnd::OnGetScreenNumberAndKind(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* target = ParamAs<uint32_t>(lParam);
    if (target != nullptr)
        *target = 0;
    if (record == nullptr || target == nullptr)
        return 0;
    *target = (static_cast<uint32_t>(record->m_ScreenNumber) & 0xFFFFu) << 16 |
              (static_cast<uint32_t>(record->m_ScreenKind) & 0xFFFFu);
    return 1;
}

LRESULT CScreenListWnd::OnGetOpenScreenRecord(WPARAM wParam, LPARAM lParam)
{
    auto* target = ParamAs<ScreenFileRequest>(lParam);
    if (target == nullptr)
        return 0;
    // Only the open sections are searched, and a match with either of the two window values will
    // do. The record is copied as it is, without the fresh path OnGetScreenRecord works out.
    for (uint32_t section : {OpenBaseScreens, OpenPopupScreens, OpenLibraryScreens})
    {
        int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
        {
            const ScreenFileRequest* record = LookupScreen(m_order.GetObjectReference(start + i));
            if (record != nullptr && (record->m_Window == wParam || record->m_Window2 == wParam))
            {
                *target = *record;
                return 1;
            }
        }
    }
    return 0;
}

LRESULT CScreenListWnd::OnGetCurrentScreenSize(WPARAM, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    if (size == nullptr)
        return 0;
    // Cleared first, so that with no current screen the caller reads 0 by 0 along with the answer
    // 0.
    size[0] = size[1] = 0;
    if (m_currentScreen == nullptr)
        return 0;
    size[0] = m_currentScreen->m_Width;
    size[1] = m_currentScreen->m_Height;
    return 1;
}

LRESULT CScreenListWnd::OnGetScreenZoom(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* target = ParamAs<float>(lParam);
    if (record == nullptr || target == nullptr)
        return 0;
    *target = record->m_ZoomFactor;
    return 1;
}

// The answer is the library flag; the int given (when one is) receives it too, left as it was for an
// unknown key.
LRESULT CScreenListWnd::OnIsLibraryScreen(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    // An answer of 0 means another kind or an unknown key. A caller can tell them apart by
    // presetting the int to a value other than 0 and 1, as only a known key overwrites it.
    const int32_t library = record != nullptr && record->m_ScreenKind == SCREEN_KIND_LIBRARY ? 1 : 0;
    if (auto* flag = ParamAs<int32_t>(lParam); flag != nullptr && record != nullptr)
        *flag = library;
    return library;
}

// The record keeps the handle as an integer, so it is brought to the size of a pointer before it
// becomes an HWND. The answer 1 means the screen was found, not that it has a window.
LRESULT CScreenListWnd::OnGetScreenWindow(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* target = ParamAs<HWND>(lParam);
    if (record == nullptr || target == nullptr)
        return 0;
    *target = reinterpret_cast<HWND>(static_cast<uintptr_t>(record->m_Window));
    return 1;
}

// The bit is the provisional flag. It comes back through the pointer, since the answer only says
// whether the screen was found.
LRESULT CScreenListWnd::OnGetScreenBit(WPARAM wParam, LPARAM lParam)
{
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* target = ParamAs<int32_t>(lParam);
    if (record == nullptr || target == nullptr)
        return 0;
    *target = IsProvisional(*record) ? 1 : 0;
    return 1;
}
