// The screen list's editor side: opening screens in editor frames, the neighbours of a screen, proposed
// screen numbers, object numbers per screen, and deleting a screen with its file.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr UINT kRefreshDeviceBrowser = 1027;
constexpr LPARAM kOneScreenOpened = 173;
constexpr LPARAM kScreensChanged = 172;

} // namespace

// A linked screen's record: its base-screen number in the second word, its resolved key in the last.
int32_t CScreenListWnd::LinkedNumber(const SmallFlagsRecord& link)
{
    return static_cast<int16_t>(link.m_field2[0]);
}

HWND CScreenListWnd::MainFrame() const
{
    HWND frame = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(&frame));
    return frame;
}

void CScreenListWnd::RefreshPanes() const
{
    if (HWND frame = MainFrame())
        ::SendMessageA(frame, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
}

void CScreenListWnd::MoveToSection(uint32_t key, uint32_t section)
{
    m_order.RemoveObject(key);
    m_order.InsertAt(new CObjectGroupItem(key, 0, CString()), section, -1);
}

void CScreenListWnd::ResolveLinkedScreens(ScreenFileRequest& record) const
{
    for (int i = 0; i < record.m_Flags.GetSize(); ++i)
    {
        auto* link = static_cast<SmallFlagsRecord*>(record.m_Flags[i]);
        link->m_ScreenKey = FindScreen(LinkedNumber(*link), SCREEN_KIND_BASE);
    }
}

// The screen stays in the core's preview cache; only its object count out of the screen and its
// script use count are taken from the preview frame. The frame's answer, 0 when the load failed.
LRESULT CScreenListWnd::LoadScreenStatistics(uint32_t key)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return 0;
    record->m_FilePath = GetScreenFilePath(*record);
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) != 1)
        return 0;
    ScreenObjectStatistics fresh;
    LRESULT answer =
        SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_FRAME_REQUEST, reinterpret_cast<WPARAM>(record), Ptr(&fresh));
    ScreenObjectStatistics& counts = m_statistics[key];
    counts.m_Counts[COUNT_COOS] = fresh.m_Counts[COUNT_COOS];
    counts.m_ScriptUseCount = fresh.m_ScriptUseCount;
    if (fresh.m_ScriptUseCount > 0)
        m_resaveAllScreens = 1;
    return answer;
}

LRESULT CScreenListWnd::ReleasePreview(uint32_t key)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return 0;
    record->m_FilePath = GetScreenFilePath(*record);
    return SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
}

// The linked screens stay in the core's preview cache while the screen is open.
BOOL CScreenListWnd::LoadLinkedScreens(const ScreenFileRequest& record)
{
    BOOL loaded = TRUE;
    for (int i = 0; i < record.m_Flags.GetSize(); ++i)
    {
        uint32_t key = static_cast<SmallFlagsRecord*>(record.m_Flags[i])->m_ScreenKey;
        if (LookupScreen(key) != nullptr && LoadScreenStatistics(key) == 0)
            loaded = FALSE;
    }
    return loaded;
}

// A library screen follows the panel: portrait orientations (1, 3) keep the height the larger side,
// landscape ones (0, 2) the width.
void CScreenListWnd::OrientLibraryScreen(ScreenFileRequest& record) const
{
    int32_t orientation = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, Ptr(&orientation));
    bool landscape = orientation == 0 || orientation == 2;
    if (landscape ? record.m_Height > record.m_Width : record.m_Width > record.m_Height)
        std::swap(record.m_Width, record.m_Height);
}

BOOL CScreenListWnd::OpenScreen(uint32_t key, WPARAM letter)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return FALSE;
    m_currentScreen = record;
    LRESULT result = 1;
    if (record->m_Window != 0)
        ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_BRING_TO_TOP, 0, 0);
    else
    {
        CString keptPath = record->m_FilePath;
        record->m_FilePath = GetScreenFilePath(*record);
        result = SendToSlot(SLOT_CORE, WM_CORE_OPEN_SCREEN_EX, letter, Ptr(record));
        if (result == 1)
        {
            ResolveLinkedScreens(*record);
            LoadLinkedScreens(*record);
            ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 0, Ptr(record));
            if (record->m_ScreenKind == SCREEN_KIND_LIBRARY)
            {
                OrientLibraryScreen(*record);
                record->m_FilePath = keptPath;
            }
            MoveToSection(key, static_cast<uint32_t>(2 * record->m_ScreenKind));
            SendToSlot(SLOT_CORE, WM_CORE_RECALC_MAIN_FRAME, key, 0);
        }
    }
    m_currentScreen = nullptr;
    return result == 1 ? TRUE : FALSE;
}

LRESULT CScreenListWnd::OnOpenScreen(WPARAM, LPARAM lParam)
{
    return OpenScreen(static_cast<uint32_t>(lParam), 1);
}

// The dialog library's device browser follows the screens: one screen opened, or several changed.
void CScreenListWnd::RefreshDeviceBrowser(bool oneScreen) const
{
    if (HWND library = GetSlotWindow(SLOT_DIALOG_LIBRARY))
        ::PostMessageA(library, kRefreshDeviceBrowser, 0, oneScreen ? kOneScreenOpened : kScreensChanged);
}

LRESULT CScreenListWnd::OnOpenScreenAndNotify(WPARAM wParam, LPARAM)
{
    LRESULT result = OpenScreen(static_cast<uint32_t>(wParam), 1);
    RefreshDeviceBrowser(true);
    return result;
}

LRESULT CScreenListWnd::OnSetOpeningFrame(WPARAM wParam, LPARAM)
{
    if (m_currentScreen != nullptr)
        m_currentScreen->m_Window = static_cast<uint32_t>(wParam);
    return 1;
}

LRESULT CScreenListWnd::OnActivateScreen(WPARAM wParam, LPARAM lParam)
{
    ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    if (record == nullptr)
        return 0;
    m_currentScreen = record;
    if (record->m_Window == 0)
        return 0;
    if (auto* target = reinterpret_cast<HWND*>(lParam))
        *target = AsWindow(record->m_Window);
    return 1;
}

// The first number below (0) or above (1) the screen's that a screen of its kind has; the lowest (2)
// or highest (3) number of a kind.
uint32_t CScreenListWnd::FindNeighbourScreen(WPARAM direction, LPARAM screenOrKind) const
{
    if (direction == PM_NEIGHBOUR_PREVIOUS || direction == PM_NEIGHBOUR_NEXT)
    {
        const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(screenOrKind));
        if (record == nullptr)
            return 0;
        int32_t kind = record->m_ScreenKind;
        int32_t limit = kind == SCREEN_KIND_LIBRARY ? 0 : NumberLimit(kind);
        int32_t step = direction == PM_NEIGHBOUR_NEXT ? 1 : -1;
        for (int32_t n = record->m_ScreenNumber + step; n >= 1 && n <= limit; n += step)
            if (uint32_t key = FindScreen(n, kind))
                return key;
        return 0;
    }
    if (direction != PM_NEIGHBOUR_FIRST && direction != PM_NEIGHBOUR_LAST)
        return 0;
    auto kind = static_cast<int32_t>(screenOrKind);
    bool lowest = direction == PM_NEIGHBOUR_FIRST;
    int32_t best = lowest ? NumberLimit(kind == SCREEN_KIND_BASE ? SCREEN_KIND_BASE : SCREEN_KIND_POPUP) : 1;
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        if (record->m_ScreenKind == kind &&
            (lowest ? record->m_ScreenNumber < best : record->m_ScreenNumber > best))
            best = record->m_ScreenNumber;
    }
    return FindScreen(best, kind);
}

LRESULT CScreenListWnd::OnFindNeighbourScreen(WPARAM wParam, LPARAM lParam)
{
    return FindNeighbourScreen(wParam, lParam);
}

LRESULT CScreenListWnd::OnOpenNeighbourScreen(WPARAM wParam, LPARAM lParam)
{
    uint32_t key = FindNeighbourScreen(wParam, lParam);
    return key > 0 ? OpenScreen(key, 1) : 0;
}

// The counters propose the number after the highest in use; once a counter is exhausted (or, for
// popups, has run into the reserved numbers at the top) the lowest free number is searched.
BOOL CScreenListWnd::ProposeScreenNumber(int32_t kind, int32_t& proposal)
{
    proposal = 0;
    if (kind == SCREEN_KIND_LIBRARY)
        return TRUE;
    KeyCounter* counter = NumberCounter(kind);
    if (counter == nullptr)
        return FALSE;
    int32_t bound = NumberLimit(kind);
    int32_t taken = 0;
    if (kind == SCREEN_KIND_POPUP)
    {
        counter->SetLimit(bound);
        m_reservedPopupNumbers = m_series.defaultReservedPopupCount;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RESERVED_POPUP_COUNT, 1, Ptr(&m_reservedPopupNumbers));
    }
    if (counter->Take(taken))
    {
        if (kind == SCREEN_KIND_BASE || taken <= bound - m_reservedPopupNumbers)
        {
            counter->GiveBack();
            proposal = taken;
            return TRUE;
        }
    }
    for (int32_t n = 1; n < bound; ++n)
        if (FindScreen(n, kind) == 0)
        {
            proposal = n;
            return TRUE;
        }
    return FALSE;
}

LRESULT CScreenListWnd::OnProposeScreenNumber(WPARAM wParam, LPARAM lParam)
{
    int32_t proposal = 0;
    BOOL found = ProposeScreenNumber(static_cast<int32_t>(wParam), proposal);
    if (auto* target = reinterpret_cast<int32_t*>(lParam))
        *target = proposal;
    return found;
}

LRESULT CScreenListWnd::OnTakeScreenObjectNumber(WPARAM wParam, LPARAM lParam)
{
    auto* value = reinterpret_cast<int32_t*>(lParam);
    ScreenFileRequest* record = value != nullptr ? LookupScreen(static_cast<uint32_t>(*value)) : nullptr;
    if (record == nullptr)
        return 0;
    uint16_t last = 0;
    int16_t next = 1;
    if (record->m_ValueMap.Lookup(static_cast<uint32_t>(wParam), last))
        next = static_cast<int16_t>(static_cast<int16_t>(last) + 1);
    record->m_ValueMap.SetAt(static_cast<uint32_t>(wParam), static_cast<uint16_t>(next));
    *value = next;
    return 1;
}

void CScreenListWnd::LowerCopyCount(int32_t kind, int32_t number)
{
    if (kind == SCREEN_KIND_LIBRARY)
        return;
    auto& counts = kind == SCREEN_KIND_BASE ? m_baseCopyCounts : m_popupCopyCounts;
    uint32_t count = 0;
    counts.Lookup(static_cast<uint32_t>(number), count);
    counts.SetAt(static_cast<uint32_t>(number), count - 1);
}

BOOL CScreenListWnd::DeleteScreen(uint32_t key)
{
    ScreenFileRequest* record = LookupScreen(key);
    if (record == nullptr)
        return FALSE;
    record->m_FilePath = GetScreenFilePath(*record);
    SendToSlot(SLOT_CORE, WM_CORE_DELETE_SCREEN_OBJECTS, 0, Ptr(record));
    RefreshDeviceBrowser(false);
    RemoveTextReference(*record);
    if (record->m_Window != 0)
    {
        ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_SET_MODIFIED, 0, 0);
        ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_CLOSE, 0, 0);
        record->m_Window = record->m_Window2 = 0;
    }
    LowerCopyCount(record->m_ScreenKind, record->m_ScreenNumber);
    if ((record->m_ScreenFlags & SCREEN_FLAG_NEW) == 0)
        m_modified = 1;
    RefreshPanes();
    if (!record->m_FilePath.IsEmpty())
        ::DeleteFileA(record->m_FilePath);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_FORGET_INPUT_ORDER, 0, Ptr(&key));
    RemoveGroupUse(record->m_SecurityGroup, key);
    // The diagram's screen is asked for while the key is listed and handed back once it is not: the
    // diagram then reloads a list that no longer holds the deleted screen.
    ScreenFileRequest shown;
    SendToSlot(SLOT_CORE, WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, Ptr(&shown));
    RemoveScreen(key);
    ForgetInStructureDiagram(shown, key);
    if (HWND frame = MainFrame())
        ::SendMessageA(frame, WM_CORE_MAIN_BROADCAST_TO_VIEWS, 1, 0);
    return TRUE;
}

// The structure diagram's screen, handed back, no longer names a deleted screen.
void CScreenListWnd::ForgetInStructureDiagram(ScreenFileRequest& shown, uint32_t key) const
{
    if (shown.m_ScreenKind == -1)
        return;
    if (shown.m_OwnerKey == key)
        shown.m_ScreenKind = -1;
    SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(&shown));
}

// A number another screen of the kind holds, or one out of the kind's range, is refused: the screen
// would take over that screen's file name. The old file goes only once the new one is written, and a
// failed store gives the screen its old number back.
BOOL CScreenListWnd::RenumberScreen(const ScreenFileRequest& request)
{
    ScreenFileRequest* stored = LookupScreen(request.m_OwnerKey);
    if (stored == nullptr || stored->m_ScreenKind == SCREEN_KIND_LIBRARY)
        return FALSE;
    uint32_t key = request.m_OwnerKey;
    int32_t number = request.m_ScreenNumber;
    uint32_t holder = FindScreen(number, stored->m_ScreenKind);
    if (number < 1 || number >= NumberLimit(stored->m_ScreenKind) || (holder != 0 && holder != key))
        return FALSE;
    LowerCopyCount(stored->m_ScreenKind, stored->m_ScreenNumber);
    m_lastBackgroundColor = stored->m_BackgroundColor;
    BOOL result =
        stored->m_Window != 0 ? RenumberOpenScreen(key, request) : RenumberClosedScreen(key, request);
    RefreshPanes();
    return result;
}

BOOL CScreenListWnd::RenumberOpenScreen(uint32_t key, const ScreenFileRequest& request)
{
    ScreenFileRequest* stored = LookupScreen(key);
    HWND frame = AsWindow(stored->m_Window);
    if (request.m_ScreenNumber == stored->m_ScreenNumber)
        return ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1) != 0;
    ScreenFileRequest before(*stored);
    CString oldPath = m_projectFolder + stored->m_FileName;
    stored->m_ScreenNumber = request.m_ScreenNumber;
    IndexScreen(key);
    stored->m_Title = request.m_Title;
    stored->m_FileName = FormatScreenFileName(stored->m_ScreenNumber, stored->m_ScreenKind);
    stored->m_FilePath = GetScreenFilePath(*stored);
    ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
    BOOL result = SaveScreen(key);
    stored = LookupScreen(key);
    if (!result)
    {
        stored->m_ScreenNumber = before.m_ScreenNumber;
        IndexScreen(key);
        stored->m_Title = before.m_Title;
        stored->m_FileName = before.m_FileName;
        return FALSE;
    }
    stored->m_ScreenFlags &= ~SCREEN_FLAG_PROVISIONAL;
    ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 0);
    ::SendMessageA(frame, WM_CORE_FRAME_VIEW_REQUEST_6025, 0, Ptr(stored));
    if (oldPath.CompareNoCase(m_projectFolder + stored->m_FileName) != 0)
        ::DeleteFileA(oldPath);
    return TRUE;
}

// A closed screen's objects are read into the preview cache and written to the renumbered copy's file.
BOOL CScreenListWnd::RenumberClosedScreen(uint32_t key, const ScreenFileRequest& request)
{
    ScreenFileRequest* stored = LookupScreen(key);
    // a label left as it was changes nothing
    if (request.m_ScreenNumber == stored->m_ScreenNumber && request.m_Title == stored->m_Title)
        return TRUE;
    stored->m_FilePath = GetScreenFilePath(*stored);
    CString oldPath = stored->m_FilePath;
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(stored)) != 1)
        return FALSE;
    ScreenFileRequest renumbered(*stored);
    renumbered.m_ScreenNumber = request.m_ScreenNumber;
    renumbered.m_Title = request.m_Title;
    renumbered.m_Window = renumbered.m_Window2 = 0;
    renumbered.m_FileName = FormatScreenFileName(renumbered.m_ScreenNumber, renumbered.m_ScreenKind);
    renumbered.m_FilePath = GetScreenFilePath(renumbered);
    ResolveLinkedScreens(renumbered);
    BOOL result = FALSE;
    // The copy keeps the screen's key, so the objects read stay in the preview cache under it and are
    // written from there to the new file: no move (the cache refuses one onto the same key).
    if (ConfirmScreenLimits(renumbered) &&
        SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(&renumbered)) == 1)
    {
        renumbered.m_ScreenFlags &= ~(SCREEN_FLAG_NEW | SCREEN_FLAG_PROVISIONAL);
        *stored = renumbered;
        IndexScreen(key);
        m_modified = 1;
        NoteWrittenFile(stored->m_FilePath);
        result = TRUE;
    }
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(stored));
    if (result && oldPath.CompareNoCase(stored->m_FilePath) != 0)
        ::DeleteFileA(oldPath);
    if (result)
        BuildThumbnail(key);
    return result;
}

LRESULT CScreenListWnd::OnScreenListCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam != PM_RENUMBER_FROM_PANE)
        return EditScreenProperties(wParam, lParam);
    auto* request = reinterpret_cast<const ScreenFileRequest*>(lParam);
    return request != nullptr ? RenumberScreen(*request) : 0;
}
