/*
 * Turns window messages into a few shared paths. Closing, the end-session query and the end of the
 * session all meet in the virtual CloseFrame. Saving and loading bar placement both go through
 * WithSettingsProfile, which asks the hub slot for the folder and the database slot for the file
 * name, then runs a step method while ProfileScope points the application's profile there. Popup
 * numbering fills a map of owned records, which the destructor frees. The MDI walk keeps its place
 * in m_pChildCursor, so the counting and repainting built on it share one cursor.
 */
#include "Frame/CMainFrame.h"

#include <cstdlib>
#include <cstring>

#include "CDockState.h"
#include "CMDIChildWnd.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "Frame/OwnerDrawnMenus.h"
#include "UiText.h"

// DYNAMIC rather than DYNCREATE, because OnFrameMessage is pure virtual and the class cannot be
// instantiated.
IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWndEx)

// clang-format off
BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWndEx)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
    ON_MESSAGE(WM_ENDSESSION, OnEndSession)
    ON_MESSAGE(WM_DISPLAYCHANGE, OnDisplayChange)
    ON_MESSAGE(WM_DEVMODECHANGE, OnDisplayChange)
    ON_MESSAGE(WM_WININICHANGE, OnDisplayChange)
    ON_MESSAGE(CMainFrame::kFrameMessage, OnFrameMessageEntry)
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopupMessage)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr UINT kEndSessionQuestionText = 223;

BOOL IsModelCoreLoaded()
{
    // Starts at zero, so a slot that writes no answer counts as no model core.
    int32_t modelCore = 0;
    SendToSlot(SLOT_CORE, WM_CORE_IS_MODEL_CORE, 0, reinterpret_cast<LPARAM>(&modelCore));
    return modelCore != 0;
}

// Swaps the application's profile name for a settings file for as long as it lives.
class ProfileScope
{
public:
    explicit ProfileScope(const CString& file) : m_app(AfxGetApp())
    {
        if (m_app == nullptr)
            return;
        m_previous = m_app->m_pszProfileName;
        // The scope needs its own copy, since the caller passes a temporary string. The old
        // pointer is only kept aside, never freed, and goes back in the destructor.
        m_app->m_pszProfileName = _strdup(file);
    }
    ~ProfileScope()
    {
        if (m_app == nullptr)
            return;
        std::free(const_cast<char*>(m_app->m_pszProfileName));
        m_app->m_pszProfileName = m_previous;
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    CWinApp* m_app;
    LPCSTR m_previous = nullptr;
};
} // namespace

CMainFrame::CMainFrame() : m_popupTexts(10) {}

CMainFrame::~CMainFrame()
{
    // The MDI client window is only borrowed through Attach. Without Detach, the CWnd destructor
    // would destroy it.
    if (m_mdiClient.GetSafeHwnd() != nullptr)
        m_mdiClient.Detach();
    POSITION position = m_popupTexts.GetStartPosition();
    while (position != nullptr)
    {
        WORD key = 0;
        PopupMenuText* text = nullptr;
        m_popupTexts.GetNextAssoc(position, key, text);
        delete text;
    }
    m_popupTexts.RemoveAll();
}

int CMainFrame::OnCreate(LPCREATESTRUCTA createStruct)
{
    OwnerDrawnMenus::SetMenuXP(m_hWnd, TRUE);
    if (CMDIFrameWnd::OnCreate(createStruct) == -1)
        return -1;
    // The client window exists only after the base OnCreate, so attaching comes second. Returning
    // -1 makes the window creation fail.
    if (m_hWndMDIClient == nullptr || !m_mdiClient.Attach(m_hWndMDIClient))
        return -1;
    if (HMENU menu = ::GetMenu(m_hWnd))
        AssignPopupIds(menu);
    return 0;
}

// "File" gives 70, then 70 * 33 + 105 = 2415, then 79803 cut to 14267, then 470912 cut to 12160.
// Bytes above 127 count as negative, so changing the signedness would change the keys of such
// texts.
WORD CMainFrame::PopupKey(const CString& text)
{
    WORD key = 0;
    for (int index = 0; index < text.GetLength(); ++index)
        key = static_cast<WORD>(key * 33 + static_cast<signed char>(text[index]));
    return key;
}

void CMainFrame::AssignPopupIds(HMENU menu)
{
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position)
    {
        // Nested menus are numbered first; the recursion reaches popups at any depth.
        if (HMENU sub = ::GetSubMenu(menu, position))
            AssignPopupIds(sub);
        char text[1024] = "";
        MENUITEMINFOA item = {};
        item.cbSize = 44;
        item.fMask = 0x36; // id, submenu, type, data
        item.dwTypeData = text;
        item.cch = 1023;
        if (!::GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &item))
            continue;
        // Only items that open a submenu get a key; plain commands keep their ids, which command
        // routing depends on.
        if (item.wID == 0 || item.hSubMenu == nullptr)
            continue;
        auto* record = new PopupMenuText;
        record->m_text = text;
        record->m_position = position;
        const WORD key = PopupKey(record->m_text);
        // Equal texts give equal keys: the later record replaces the earlier one, which is freed
        // here, and both items carry the same id. Numbering the same menu again therefore leaks
        // nothing.
        PopupMenuText* previous = nullptr;
        if (m_popupTexts.Lookup(key, previous))
            delete previous;
        m_popupTexts.SetAt(key, record);
        item.fMask = 0x12; // type and id
        item.wID = key;
        item.cch += 1;
        ::SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &item);
    }
}

const PopupMenuText* CMainFrame::FindPopupText(WORD key) const
{
    PopupMenuText* text = nullptr;
    return m_popupTexts.Lookup(key, text) ? text : nullptr;
}

// Each call returns the next child and null ends the walk, resetting the cursor. Run a walk to
// null, or the next one starts in the middle. Owned windows and windows that are not CMDIChildWnd
// are skipped.
CWnd* CMainFrame::GetNextMDIChild()
{
    HWND next = m_pChildCursor == nullptr ? ::GetWindow(m_hWndMDIClient, GW_CHILD)
                                          : ::GetWindow(m_pChildCursor->GetSafeHwnd(), GW_HWNDNEXT);
    for (; next != nullptr; next = ::GetWindow(next, GW_HWNDNEXT))
    {
        CWnd* child = CWnd::FromHandlePermanent(next);
        if (::GetWindow(next, GW_OWNER) == nullptr && dynamic_cast<CMDIChildWnd*>(child) != nullptr)
        {
            m_pChildCursor = child;
            return child;
        }
    }
    m_pChildCursor = nullptr;
    return nullptr;
}

int CMainFrame::CountMDIChildren()
{
    // Counts from the cursor onward, so the total is right only when no other walk is under way.
    int count = 0;
    while (GetNextMDIChild() != nullptr)
        ++count;
    return count;
}

void CMainFrame::InvalidateMDIChildren()
{
    while (CWnd* child = GetNextMDIChild())
        child->Invalidate(TRUE);
}

void CMainFrame::GetViewOptions(EditorViewOptions* out) const
{
    if (out != nullptr)
        *out = m_viewOptions;
}

void CMainFrame::SetViewOptions(const EditorViewOptions* in)
{
    if (in != nullptr)
        m_viewOptions = *in;
}

void CMainFrame::CloseFrame()
{
    CFrameWnd::OnClose();
}

void CMainFrame::OnClose()
{
    CloseFrame();
}

// Only a frame that really closed lets the session end: declining to save keeps the work.
LRESULT CMainFrame::OnQueryEndSession(WPARAM, LPARAM)
{
    if (!IsModelCoreLoaded())
        return TRUE;
    CString question;
    FetchMessageText(kEndSessionQuestionText, question);
    if (MessageBox(question, nullptr, MB_YESNO) != IDYES)
        return FALSE;
    // The handle is copied first because closing may destroy the window and this object with it;
    // afterwards only the local copy is used.
    HWND window = m_hWnd;
    CloseFrame();
    return !::IsWindow(window);
}

LRESULT CMainFrame::OnEndSession(WPARAM ending, LPARAM)
{
    // A zero wParam means the session goes on after all, and the frame stays open.
    if (ending && IsModelCoreLoaded())
        CloseFrame();
    return 0;
}

LRESULT CMainFrame::OnDisplayChange(WPARAM, LPARAM)
{
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + ::GetSystemMetrics(SM_CXFRAME),
                 window.Height() + ::GetSystemMetrics(SM_CYFRAME),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return Default();
}

LRESULT CMainFrame::OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CMDIFrameWndEx::OnInitMenuPopup(wParam, lParam);
    // A nonzero high word marks the window menu, which is left out of the owner drawing.
    if (OwnerDrawnMenus::IsMenuXP(m_hWnd) && !HIWORD(lParam))
        OwnerDrawnMenus::PrepareMenu(this, reinterpret_cast<HMENU>(wParam), TRUE, FALSE);
    return result;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OwnerDrawnMenus::HandleItemMessage(m_hWnd, message, wParam, lParam, result))
        return result;
    return CMDIFrameWndEx::WindowProc(message, wParam, lParam);
}

LRESULT CMainFrame::OnFrameMessageEntry(WPARAM wParam, LPARAM lParam)
{
    return OnFrameMessage(wParam, lParam);
}

BOOL CMainFrame::DestroyWindow()
{
    // Called directly, before the window goes, so the derived frame can still reach its window and
    // bars. It must take (0, 0) as the notice of destruction.
    OnFrameMessage(0, 0);
    return CMDIFrameWndEx::DestroyWindow();
}

LRESULT CMainFrame::WithSettingsProfile(WPARAM fileKey, BOOL nameMustAnswer, BOOL (CMainFrame::*steps)())
{
    CString folder;
    LRESULT answer = SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (answer != 1)
        return answer;
    CString file;
    answer =
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, fileKey, reinterpret_cast<LPARAM>(&file));
    if (nameMustAnswer && answer != 1)
        return answer;
    // Lives until the steps return, so everything they read or write through the profile uses this
    // file. The result is 1 only when the steps ran and succeeded.
    ProfileScope profile(folder + file);
    return (this->*steps)();
}

BOOL CMainFrame::SaveBarPlacementSteps()
{
    // The result is ignored on purpose: the check is run for its side effect, erasing a stale
    // placement before the new one is written.
    CheckBarPlacement(kBarPlacementName);
    SaveBarState(kBarPlacementName);
    return TRUE;
}

BOOL CMainFrame::LoadBarPlacementSteps()
{
    if (!CheckBarPlacement(kBarPlacementName))
        return FALSE;
    LoadBarState(kBarPlacementName);
    return TRUE;
}

void CMainFrame::SaveBarPlacement(WPARAM fileKey)
{
    WithSettingsProfile(fileKey, FALSE, &CMainFrame::SaveBarPlacementSteps);
}

BOOL CMainFrame::LoadBarPlacement(WPARAM fileKey)
{
    return static_cast<BOOL>(WithSettingsProfile(fileKey, TRUE, &CMainFrame::LoadBarPlacementSteps));
}

BOOL CMainFrame::CheckBarPlacement(const char* name)
{
    CDockState state;
    state.LoadState(name);
    for (int index = 0; index < state.GetCount(); ++index)
    {
        const CControlBarInfo& info = *state.GetInfo(index);
        BOOL known = TRUE;
        // Zero entries in the list name no bar and are skipped. Only the low word of the others is
        // the window id, so 0x1E801 is looked up as 0xE801.
        for (UINT id : info.m_arrBarID)
            if (id != 0 && GetControlBar(id & 0xFFFF) == nullptr)
                known = FALSE;
        // A floating entry is not looked up by its own id; only the bars listed in it must exist.
        if (!info.m_bFloating && GetControlBar(info.m_nBarID) == nullptr)
            known = FALSE;
        if (!known)
        {
            EraseBarPlacement(state.GetCount());
            return FALSE;
        }
    }
    return TRUE;
}

void CMainFrame::EraseBarPlacement(int barCount)
{
    const CString file = CDockState::ProfileFile();
    if (file.IsEmpty())
        return;
    ::WritePrivateProfileStringA(CString(kBarPlacementName) + "-Summary", nullptr, nullptr, file);
    // A null key deletes a whole section. With barCount 2, the sections ending in -Bar0 and -Bar1
    // go, besides the summary.
    for (int index = 0; index < barCount; ++index)
    {
        CString section;
        section.Format("%s-Bar%d", kBarPlacementName, index);
        ::WritePrivateProfileStringA(section, nullptr, nullptr, file);
    }
}
