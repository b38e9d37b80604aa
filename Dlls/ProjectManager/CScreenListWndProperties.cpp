// The properties sheet of a stored screen: its record takes the sheet's changes, a closed screen is
// written again through the preview cache, an open one by its frame, and a new number moves the file.
#include "CScreenListWnd.h"

#include <set>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr UINT kRefreshDeviceBrowser = 1027;
constexpr LPARAM kScreensChanged = 172;
constexpr WPARAM kQuietLoad = 1;

std::set<uint32_t> LinkedKeys(const ScreenFileRequest& record)
{
    std::set<uint32_t> keys;
    for (int i = 0; i < record.m_Flags.GetSize(); ++i)
        if (uint32_t key = static_cast<SmallFlagsRecord*>(record.m_Flags[i])->m_ScreenKey)
            keys.insert(key);
    return keys;
}

void Redraw(HWND frame)
{
    if (frame != nullptr)
        ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}
} // namespace

// The preview cache keeps the screens an open screen links to: those it no longer links leave it,
// newly linked ones join it.
BOOL CScreenListWnd::UpdateLinkedScreenCache(const ScreenFileRequest& before, const ScreenFileRequest& after)
{
    std::set<uint32_t> was = LinkedKeys(before);
    std::set<uint32_t> is = LinkedKeys(after);
    BOOL result = TRUE;
    for (uint32_t key : was)
        if (is.count(key) == 0 && LookupScreen(key) != nullptr)
            result = ReleasePreview(key) != 0 && result;
    for (uint32_t key : is)
        if (was.count(key) == 0 && LookupScreen(key) != nullptr)
            result = LoadScreenStatistics(key) != 0 && result;
    return result;
}

// An open screen's objects come from the core's cache; a closed one is read quietly (loaded is then
// TRUE and the caller deletes the objects afterwards). The objects land in the record's list.
BOOL CScreenListWnd::GetScreenObjects(ScreenFileRequest& record, BOOL& loaded)
{
    loaded = FALSE;
    record.m_Objects.RemoveAll();
    if (record.m_Window != 0 || record.m_Window2 != 0)
        return SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, Ptr(&record)) != 0;
    CString title = record.m_Title;
    record.m_FilePath = GetScreenFilePath(record);
    loaded = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, kQuietLoad, Ptr(&record)) == 1;
    record.m_Title = title;
    return loaded;
}

// The objects follow a changed input format of their screen.
void CScreenListWnd::ConvertScreenInputs(const ScreenFileRequest& record)
{
    ScreenFileRequest scratch(record);
    BOOL loaded = FALSE;
    if (GetScreenObjects(scratch, loaded))
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RENUMBER_INPUTS, record.m_InputFormat,
                   Ptr(&scratch.m_Objects));
    if (loaded)
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, Ptr(&scratch.m_Objects));
    scratch.m_Objects.RemoveAll();
}

// A closed screen's cached objects are written under its (possibly new) file name; the old file goes
// only once the new one is written.
LRESULT CScreenListWnd::StoreClosedProperties(uint32_t key, const CString& oldFileName)
{
    ScreenFileRequest* stored = LookupScreen(key);
    stored->m_FileName = FormatScreenFileName(stored->m_ScreenNumber, stored->m_ScreenKind);
    stored->m_FilePath = GetScreenFilePath(*stored);
    LRESULT written = SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(stored));
    if (written == 1 && oldFileName.CompareNoCase(stored->m_FileName) != 0)
        ::DeleteFileA(m_projectFolder + oldFileName);
    if (written == 1)
    {
        NoteWrittenFile(stored->m_FilePath);
        BuildThumbnail(key);
    }
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(LookupScreen(key)));
    LookupScreen(key)->m_ScreenFlags &= ~SCREEN_FLAG_PROVISIONAL;
    return written;
}

LRESULT CScreenListWnd::StoreOpenProperties(uint32_t key, int32_t oldNumber, const CString& oldFileName)
{
    ScreenFileRequest* stored = LookupScreen(key);
    HWND frame = AsWindow(stored->m_Window);
    if (stored->m_ScreenNumber == oldNumber)
    {
        LRESULT marked = ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
        Redraw(frame);
        return marked;
    }
    CString oldPath = m_projectFolder + oldFileName;
    stored->m_FileName = FormatScreenFileName(stored->m_ScreenNumber, stored->m_ScreenKind);
    ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
    BOOL saved = SaveScreen(key);
    stored = LookupScreen(key);
    stored->m_ScreenFlags &= ~SCREEN_FLAG_PROVISIONAL;
    if (saved)
        ::SendMessageA(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 0);
    Redraw(frame);
    if (HWND library = GetSlotWindow(SLOT_DIALOG_LIBRARY))
        ::PostMessageA(library, kRefreshDeviceBrowser, 0, kScreensChanged);
    if (saved && oldPath.CompareNoCase(m_projectFolder + stored->m_FileName) != 0)
        ::DeleteFileA(oldPath);
    return saved;
}

// A closed screen whose new record cannot be written keeps its old one, so that list and disk agree.
LRESULT CScreenListWnd::ApplyScreenProperties(uint32_t key, ScreenFileRequest& edited, int32_t oldNumber)
{
    ScreenFileRequest* stored = LookupScreen(key);
    edited.m_OwnerKey = key;
    ResolveLinkedScreens(edited);
    ResolveLinkedScreens(*stored);
    if (stored->m_Window != 0)
        UpdateLinkedScreenCache(*stored, edited);
    RegisterPopupMessages(*stored, edited);
    MoveSecurityGroup(stored->m_SecurityGroup, key, edited.m_SecurityGroup);
    ScreenFileRequest before(*stored);
    DeleteDialogEntries(edited);
    *stored = edited;
    IndexScreen(key);
    m_lastBackgroundColor = edited.m_BackgroundColor;
    LRESULT result = 0;
    if (stored->m_Window != 0)
    {
        ::SendMessageA(AsWindow(stored->m_Window), WM_CORE_FRAME_VIEW_REQUEST_6025, 0, Ptr(stored));
        result = StoreOpenProperties(key, oldNumber, before.m_FileName);
    }
    else if ((result = StoreClosedProperties(key, before.m_FileName)) != 1)
    {
        RegisterPopupMessages(edited, before);
        MoveSecurityGroup(edited.m_SecurityGroup, key, before.m_SecurityGroup);
        *LookupScreen(key) = before;
        IndexScreen(key);
        return 0;
    }
    stored = LookupScreen(key);
    SendToSlot(SLOT_CORE, WM_CORE_RECALC_MAIN_FRAME, key, 0);
    SendToSlot(SLOT_CORE, WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, Ptr(stored));
    if (result != 0)
        ConvertScreenInputs(*stored);
    return result;
}

// wParam an editor frame, or 0 with the screen's key in lParam.
LRESULT CScreenListWnd::EditScreenProperties(WPARAM window, LPARAM keyParam)
{
    uint32_t key = window != 0 ? FindScreenByWindow(window) : static_cast<uint32_t>(keyParam);
    ScreenFileRequest* stored = LookupScreen(key);
    if (stored == nullptr)
        return 0;
    bool closed = stored->m_Window == 0;
    if (closed)
    {
        stored->m_FilePath = GetScreenFilePath(*stored);
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(stored));
    }
    if (stored->m_ScreenKind == SCREEN_KIND_LIBRARY)
        return closed ? SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(stored)) : 0;
    ScreenFileRequest edited(*stored);
    int32_t oldNumber = edited.m_ScreenNumber;
    edited.CreateMode() = 0;
    LRESULT result =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SCREEN_PROP_PSHEET, Ptr(&edited));
    edited.m_ScreenKind = stored->m_ScreenKind;
    bool applied = false;
    if (result == 1)
    {
        // A number the sheet hands back is checked again: a taken one would overwrite that screen's file.
        if (edited.m_ScreenNumber == oldNumber ||
            IsFreeScreenNumber(edited.m_ScreenKind, edited.m_ScreenNumber))
        {
            result = ApplyScreenProperties(key, edited, oldNumber);
            applied = true;
        }
        else
            result = 0;
    }
    if (!applied && closed)
    {
        LRESULT released = SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(stored));
        if (result != 0)
            result = released;
    }
    DeleteDialogEntries(edited);
    RefreshPanes();
    return result;
}
