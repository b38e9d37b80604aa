// The screen list's small requests of other components (counts, names, the fallback start screen,
// object numbers given back, the active screen's input format) and its services for the main window.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenTitleFont.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr UINT kUnknownScreenNameText = 305;
// A popup titled by a message text uses it under its own screen key with this reference.
constexpr uint32_t kPopupTitleUseKind = 5;
constexpr uint32_t kActiveInputFormat = 2;
constexpr int kLoadOnlyPass = 43;

// The sections each selection code of the count request adds up; none for an unknown code.
std::vector<uint32_t> CountedSections(WPARAM code)
{
    switch (code)
    {
    case PM_COUNT_BASE_SCREENS:
        return {OpenBaseScreens, ClosedBaseScreens};
    case PM_COUNT_OPEN_SCREENS:
        return {OpenBaseScreens, OpenPopupScreens};
    case PM_COUNT_CLOSED_SCREENS:
        return {ClosedBaseScreens, ClosedPopupScreens};
    case PM_COUNT_OPEN_LIBRARY:
        return {OpenLibraryScreens};
    case PM_COUNT_CLOSED_LIBRARY:
        return {ClosedLibraryScreens};
    case PM_COUNT_BASE_AND_POPUP:
        return {OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens};
    case PM_COUNT_OPEN_BASE:
        return {OpenBaseScreens};
    case PM_COUNT_OPEN_POPUP:
        return {OpenPopupScreens};
    case PM_COUNT_CLOSED_BASE:
        return {ClosedBaseScreens};
    case PM_COUNT_CLOSED_POPUP:
        return {ClosedPopupScreens};
    }
    return {};
}
} // namespace

std::vector<uint32_t> CScreenListWnd::KeysOfSections(std::initializer_list<uint32_t> sections) const
{
    std::vector<uint32_t> keys;
    for (uint32_t section : sections)
    {
        int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
            keys.push_back(m_order.GetObjectReference(start + i));
    }
    return keys;
}

LRESULT CScreenListWnd::OnGetScreenCount(WPARAM wParam, LPARAM lParam)
{
    auto* count = ParamAs<int32_t>(lParam);
    std::vector<uint32_t> sections = CountedSections(wParam);
    if (sections.empty())
        return 0;
    int total = 0;
    for (uint32_t section : sections)
        total += m_order.GetSectionSize(section);
    if (count != nullptr)
        *count = total;
    return 1;
}

LRESULT CScreenListWnd::OnPeekNextScreenKey(WPARAM, LPARAM lParam)
{
    int32_t key = 0;
    auto* target = ParamAs<int32_t>(lParam);
    if (!m_screenKeys.Peek(key))
        return 0;
    if (target != nullptr)
        *target = key;
    return 1;
}

BOOL CScreenListWnd::AssignNextKey(ScreenFileRequest& record)
{
    int32_t key = 0;
    if (!m_screenKeys.Take(key))
        return FALSE;
    m_reservedKeys.insert(static_cast<uint32_t>(key));
    record.m_OwnerKey = static_cast<uint32_t>(key);
    return TRUE;
}

LRESULT CScreenListWnd::OnPopPendingScreen(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<int32_t>(lParam);
    ScreenFileRequest pending;
    if (target == nullptr || !AssignNextKey(pending))
        return 0;
    *target = static_cast<int32_t>(pending.m_OwnerKey);
    return 1;
}

LRESULT CScreenListWnd::OnGetScreenName(WPARAM wParam, LPARAM lParam)
{
    auto* name = ParamAs<CString>(lParam);
    if (name == nullptr)
        return 0;
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    if (record == nullptr)
    {
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, kUnknownScreenNameText, lParam);
        return 1;
    }
    CString prefix =
        AskDatabaseText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(record->m_ScreenKind), CString());
    name->Format("%s%04d", static_cast<const char*>(prefix), record->m_ScreenNumber);
    return 1;
}

LRESULT CScreenListWnd::OnSetScreenName(WPARAM wParam, LPARAM lParam)
{
    ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    auto* title = ParamAs<const CString>(lParam);
    if (record == nullptr || title == nullptr)
        return 1;
    record->m_Title = *title;
    if (record->m_Window != 0)
        ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 0,
                       reinterpret_cast<LPARAM>(record));
    RefreshPanes();
    return 1;
}

// The base screen of the lowest number, else the popup screen of the lowest number.
LRESULT CScreenListWnd::OnGetStartScreen(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<ScreenFileRequest>(lParam);
    for (int32_t kind : {SCREEN_KIND_BASE, SCREEN_KIND_POPUP})
    {
        const ScreenFileRequest* lowest = nullptr;
        for (uint32_t key :
             KeysOfSections({static_cast<uint32_t>(2 * kind), static_cast<uint32_t>(2 * kind + 1)}))
        {
            const ScreenFileRequest* record = LookupScreen(key);
            if (record != nullptr && (lowest == nullptr || record->m_ScreenNumber < lowest->m_ScreenNumber))
                lowest = record;
        }
        if (lowest == nullptr)
            continue;
        if (target != nullptr)
            *target = *lowest;
        return 1;
    }
    return 0;
}

LRESULT CScreenListWnd::OnReleaseScreenObjectNumber(WPARAM wParam, LPARAM lParam)
{
    auto* key = ParamAs<const uint32_t>(lParam);
    ScreenFileRequest* record = key != nullptr ? LookupScreen(*key) : nullptr;
    if (record == nullptr)
        return 0;
    uint16_t last = 0;
    uint16_t lowered = 1;
    if (record->m_ValueMap.Lookup(static_cast<uint32_t>(wParam), last))
        lowered = static_cast<uint16_t>(last - 1);
    record->m_ValueMap.SetAt(static_cast<uint32_t>(wParam), lowered);
    return 1;
}

LRESULT CScreenListWnd::OnSetActiveInputFormat(WPARAM, LPARAM)
{
    HWND mainWindow = MainFrame();
    HWND child =
        mainWindow != nullptr
            ? reinterpret_cast<HWND>(::SendMessageA(mainWindow, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, 0))
            : nullptr;
    uint32_t key = child != nullptr ? FindScreenByWindow(reinterpret_cast<WPARAM>(child)) : 0;
    ScreenFileRequest* record = key != 0 ? LookupScreen(key) : nullptr;
    if (record == nullptr)
        return 0;
    if (record->m_InputFormat != kActiveInputFormat)
        ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_SET_MODIFIED, 0, 1);
    record->m_InputFormat = kActiveInputFormat;
    return 1;
}

BOOL CScreenListWnd::FindUncopiedScreen(CString& title) const
{
    POSITION position = m_screens.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        ScreenFileRequest* record = nullptr;
        m_screens.GetNextAssoc(position, key, record);
        if ((record->m_ScreenFlags & SCREEN_FLAG_PROVISIONAL) != 0)
        {
            title = record->m_Title;
            return FALSE;
        }
    }
    return TRUE;
}

void CScreenListWnd::MarkAllModified()
{
    m_modified = 1;
    for (uint32_t key : KeysOfSections({OpenBaseScreens, OpenPopupScreens, OpenLibraryScreens}))
        if (const ScreenFileRequest* record = LookupScreen(key))
            ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_SET_MODIFIED, 0, 1);
}

void CScreenListWnd::InvalidateOpenScreens() const
{
    for (uint32_t key : KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens,
                                        ClosedPopupScreens, OpenLibraryScreens, ClosedLibraryScreens}))
    {
        const ScreenFileRequest* record = LookupScreen(key);
        if (record != nullptr && record->m_Window != 0)
            ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_INVALIDATE, 0, 0);
    }
}

// Popup titles that are message texts are uses of those texts; renumbering or replacing a popup moves them.
void CScreenListWnd::RegisterPopupMessages(const ScreenFileRequest& before,
                                           const ScreenFileRequest& after) const
{
    if (before.m_ScreenKind != SCREEN_KIND_POPUP || after.m_ScreenKind != SCREEN_KIND_POPUP)
        return;
    bool beforeHasText = before.m_TitleFromText == 1;
    bool afterHasText = after.m_TitleFromText == 1;
    if (!(beforeHasText && afterHasText))
    {
        if (beforeHasText)
            RemoveTextReference(before);
        else if (afterHasText)
            AddTextReference(after);
        return;
    }
    if (before.m_TitleTextId == after.m_TitleTextId)
        return;
    RemoveTextReference(before);
    AddTextReference(after);
}

void CScreenListWnd::AddTextReference(const ScreenFileRequest& record) const
{
    SendTextReference(WM_MSGM_ADD_SCREEN_REFERENCE, record);
}

void CScreenListWnd::RemoveTextReference(const ScreenFileRequest& record) const
{
    SendTextReference(WM_MSGM_REMOVE_SCREEN_REFERENCE, record);
}

void CScreenListWnd::SendTextReference(UINT message, const ScreenFileRequest& record) const
{
    if (record.m_TitleTextId == 0 || record.m_ScreenKind != SCREEN_KIND_POPUP)
        return;
    ScreenReference user;
    user.m_Screen = record.m_OwnerKey;
    user.m_Reference = kPopupTitleUseKind;
    SendToSlot(SLOT_MESSAGE_MANAGER, message, record.m_TitleTextId, reinterpret_cast<LPARAM>(&user));
}

// One pass of the screen-object library over the objects of every base and popup screen: mode 0
// recalculates, 1 prepares, 2 validates them (a popup titled by a message text records that use
// first). Code 43 only loads and releases the screens.
LRESULT CScreenListWnd::RunScreenObjectPass(int code, int mode)
{
    static const UINT kPassRequests[] = {WM_SE_RECALCULATE, WM_SE_PREPARE_OBJECTS, WM_SE_VALIDATE_OBJECTS};
    if (mode < 0 || mode > 2)
        return 0;
    for (uint32_t key :
         KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}))
    {
        ScreenFileRequest* record = LookupScreen(key);
        record->m_FilePath = GetScreenFilePath(*record);
        if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record)) != 1)
            continue;
        ScreenObjectRecord objects;
        objects.m_OwnerKey = key;
        if (code != kLoadOnlyPass && SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, Ptr(&objects)) != 0)
        {
            if (mode == 2 && record->m_TitleFromText == 1)
                AddTextReference(*record);
            SendToSlot(SLOT_SCREEN_ENTITIES, kPassRequests[mode], 0, Ptr(&objects));
        }
        objects.m_Objects.RemoveAll();
        SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
    }
    return 1;
}

// The 60 bytes of the screen title's LOGFONT; the last request's answer, 0 for an unknown key.
LRESULT CScreenListWnd::OnGetScreenTitleFont(WPARAM wParam, LPARAM lParam)
{
    auto* font = ParamAs<LOGFONTA>(lParam);
    const ScreenFileRequest* record = LookupScreen(static_cast<uint32_t>(wParam));
    if (font == nullptr || record == nullptr)
        return 0;
    ScreenTitleFont title(*record);
    *font = title.m_Font;
    return title.m_Answer;
}
