// The structure diagram window over the workspace, with the installed string resources and resource
// library: the project manager (a stand-in that fills each diagram from a table by the current
// screen's key) gives the lists; the tests drive the view and the frame through their messages,
// clicks and notifications as the display delivers them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <commctrl.h>

#include "CDWordArray.h"
#include "CListCtrl.h"
#include "CSevaWorkspace.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "Screens/ScreenDocumentMessages.h"
#include "StructureDiagram/CSevaStructureDiagramDoc.h"
#include "StructureDiagram/CSevaStructureDiagramFrame.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "UiText.h"
#include "WorkspaceFixture.h"

#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "SevaSeries.h"

namespace StructureDiagramTests
{
// The two kinds the tests tell apart. The trees show entries of these kinds with images 0 and 1,
// which the Rask tests read back.
constexpr int32_t kBase = 0;
constexpr int32_t kPopup = 1;
constexpr uint32_t kTop = 1; // the first current screen's key
constexpr uint32_t kForeign = 8; // a screen whose diagram holds what the view does not show

// Builds an entry on the heap and hands it over raw, so the caller must pass it on to a list
// through TakeOwnership.
StructureDiagramEntry* Entry(uint32_t key, int32_t kind, int32_t number, const char* name, int32_t link = 503)
{
    auto* entry = new StructureDiagramEntry;
    entry->m_OwnerKey = key;
    entry->ScreenKind() = kind;
    entry->ScreenNumber() = number;
    entry->ScreenName() = name;
    entry->m_LinkTypeCode = link;
    // The display text carries number and name, here "4 Next". An empty name leaves "7 " with a
    // trailing blank, yet the trees are expected to show "7" with names on as well.
    entry->m_DisplayText.Format("%d %s", number, name);
    return entry;
}

// Builds a container entry that owns the entries passed in. Its text is given as it stands instead
// of being made from number and name. A null in the list is added as a null element, and an empty
// list gives a container without sub-entries.
StructureDiagramEntry* Group(int32_t link, int32_t kind, const char* text,
                             std::vector<StructureDiagramEntry*> subs)
{
    auto* group = new StructureDiagramEntry;
    group->ScreenKind() = kind;
    group->m_LinkTypeCode = link;
    group->m_DisplayText = text;
    for (StructureDiagramEntry* sub : subs)
        group->m_SubEntries.Add(TakeOwnership(sub));
    return group;
}

// Runs the thread's message loop for a while, so that timers, real mouse input and painting reach
// the windows as in the running program. If a dispatched message starts a modal loop, such as a
// tracked menu, the call returns only after that loop has ended.
void Pump(DWORD milliseconds)
{
    // The end time may wrap past zero, so the loop tests the signed difference and does not
    // compare the two ticks. With end = 5 and the clock at 0xFFFFFFF0 the difference is 21 and the
    // loop goes on; with the clock at 10 it is -5 and the loop ends.
    const DWORD end = ::GetTickCount() + milliseconds;
    do
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    } while (static_cast<int>(end - ::GetTickCount()) > 0);
}

// Walks the root items and their siblings in display order. Children of groups are not listed, so
// tests read these through GetChildItem.
std::vector<std::string> TopTexts(CTreeCtrl* tree)
{
    std::vector<std::string> texts;
    for (HTREEITEM item = tree->GetRootItem(); item != nullptr; item = tree->GetNextSiblingItem(item))
        texts.push_back(static_cast<LPCSTR>(tree->GetItemText(item)));
    return texts;
}

// Finds a root item by its exact text, which changes with the names option: "4" becomes "4 Next".
// It gives null when no root has the text; Press and DoubleClick assert on that.
HTREEITEM FindItem(CTreeCtrl* tree, const char* text)
{
    for (HTREEITEM item = tree->GetRootItem(); item != nullptr; item = tree->GetNextSiblingItem(item))
        if (tree->GetItemText(item) == text)
            return item;
    return nullptr;
}

// The menu a right click tracks, read and closed from a timer of the menu's own loop.
std::vector<std::pair<UINT, bool>> g_trackedMenu;
// Set once a menu has been read, which tells an empty menu from no menu. This state is global
// because a timer procedure is a plain function without access to the fixture.
bool g_menuSeen = false;
// Runs every 50 ms from whichever loop dispatches the timer. As long as no menu window exists it
// returns and waits for the next tick; once it finds one, it records the items, stops its own
// timer and closes the menu, which lets the right click return.
void CALLBACK ReadTrackedMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // "#32768" is the system's window class for menus.
    HWND window = ::FindWindowA("#32768", nullptr);
    if (window == nullptr)
        return;
    // A tracked menu window gives its menu handle in answer to MN_GETHMENU. If the answer is null,
    // the loop below is skipped and the menu counts as seen with no items.
    auto menu = reinterpret_cast<HMENU>(::SendMessageA(window, MN_GETHMENU, 0, 0));
    g_trackedMenu.clear();
    for (int index = 0; menu != nullptr && index < ::GetMenuItemCount(menu); ++index)
    {
        UINT id = ::GetMenuItemID(menu, index);
        // Separators have the id 0 and items that open a submenu give -1; both are left out. The
        // flag stored with each id is true when the item is not greyed.
        if (id != 0 && id != static_cast<UINT>(-1))
            g_trackedMenu.emplace_back(id, (::GetMenuState(menu, index, MF_BYPOSITION) & MF_GRAYED) == 0);
    }
    g_menuSeen = true;
    ::KillTimer(nullptr, timer);
    ::EndMenu();
}

class StructureDiagramTest : public ::testing::Test
{
protected:
    // The order matters: the scripts and slots come first, then the string library, which
    // registers through the hub, then the resource library, and last the main frame, which loads
    // its resources from it.
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The installed string resources register their window through the hub.
                if (message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT)
                    return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam);
                // While the frame does not exist yet, the request falls through and is answered
                // with 0, so no handle is written during the early part of the set-up.
                if (message == WM_HUB_GET_MAIN_WINDOW && m_frame != nullptr)
                {
                    *reinterpret_cast<HWND*>(lParam) = m_frame->GetSafeHwnd();
                    return 1;
                }
                return 0;
            });
        m_projectManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return AnswerProjectManager(message, wParam, lParam); });
        m_users.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The answer is taken from the fixture's field on each request, so a test could
                // change it before opening the diagram. Other user manager messages just get 1.
                if (message == WM_SEC_IS_ACTIVE && lParam != 0)
                    *reinterpret_cast<int32_t*>(lParam) = m_groupsInUse;
                return 1;
            });
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                LRESULT result = 0;
                // Messages sent to the core's slot go to the workspace under test, as if it were
                // the installed component. The result stays 0 if the workspace does not set it.
                m_workspace.HandleComponentMessage(message, wParam, lParam, &result);
                return result;
            });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        m_host.Register(SLOT_USER_MANAGER, m_users);
        m_host.Register(SLOT_CORE, m_core);
        // Loaded with AfxLoadLibrary and therefore released with AfxFreeLibrary in TearDown. The
        // slots must be registered by now, since the library reports its window to the hub.
        m_texts = AfxLoadLibrary((InstallationFolder() + "PLUGINS\\Velmora.dll").c_str());
        ASSERT_NE(m_texts, nullptr);
        m_resources = ::LoadLibraryA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        // LoadFrame looks for its menu and other resources under the current resource handle, so
        // this has to come before the frame is made.
        AfxSetResourceHandle(m_resources);
        m_frame = new CSevaMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_SEVA_FRAME));
        AfxGetApp()->m_pMainWnd = m_frame;
        // The frame covers the primary screen, so that the diagram inside it lies where the
        // simulated pointer can reach it.
        m_frame->MoveWindow(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        m_frame->ShowWindow(SW_SHOW);
        ASSERT_EQ(m_workspace.CreateDocTemplates(), 1);
        // The texts can be fetched only after the string library has been loaded.
        FillTable();
    }
    void TearDown() override
    {
        // The documents and their windows go first, while the main frame and both libraries they
        // use still exist.
        m_workspace.DeleteDocumentManager();
        // MFC posts a quit message when the window that is the application's main window is
        // destroyed. Clearing the pointer first keeps that message out of the queue of the next
        // test.
        AfxGetApp()->m_pMainWnd = nullptr;
        m_frame->DestroyWindow();
        // The resource handle must no longer name the library when it is freed on the next line.
        AfxSetResourceHandle(nullptr);
        ::FreeLibrary(m_resources);
        AfxFreeLibrary(m_texts);
    }

    // The diagrams the project manager fills, by the current screen's key, and the overlays of the
    // first one.
    void FillTable()
    {
        // The expected texts are fetched from the installed strings and not written out here, so
        // the comparisons hold for whatever wording is installed.
        CString placeholder;
        FetchUiText(TXT_UI_DIAGRAM_PLACEHOLDER, placeholder);
        ASSERT_FALSE(placeholder.IsEmpty());
        m_placeholder = static_cast<LPCSTR>(placeholder);
        CString system;
        FetchUiText(TXT_UI_DIAGRAM_SYSTEM_SCREEN_10, system);
        m_systemText = static_cast<LPCSTR>(system);
    }
    // Fills callers, callees and overlays for the screen in m_Current. A key outside the table,
    // such as 3, 7 or 99, leaves the lists as they came, which gives a diagram without neighbours.
    void FillDiagram(StructureDiagramRecord& diagram)
    {
        const uint32_t key = diagram.m_Current->m_OwnerKey;
        // Each load leaves its key here. The tests use this list as proof of which screens the
        // view centred on, in what order, and that nothing was loaded too early.
        m_filledFor.push_back(key);
        if (key == kTop)
        {
            // Callers hold two base screens, one of them nameless, and a popup. The callees below
            // mix base and popup entries with groups of both kinds, so that hiding popups has to
            // remove single entries as well as a whole group.
            diagram.m_Callers.Add(TakeOwnership(Entry(3, kBase, 3, "Main")));
            diagram.m_Callers.Add(TakeOwnership(Entry(7, kBase, 7, "")));
            diagram.m_Callers.Add(TakeOwnership(Entry(12, kPopup, 12, "Menu")));
            diagram.m_Callees.Add(TakeOwnership(Entry(4, kBase, 4, "Next")));
            diagram.m_Callees.Add(TakeOwnership(
                Group(513, kBase, "Alarms", {Entry(5, kBase, 5, "Plant"), Entry(6, kBase, 6, "")})));
            diagram.m_Callees.Add(TakeOwnership(Entry(20, kPopup, 20, "Pad")));
            // The placeholder and the system entry have the key 0 and a text of their own in place
            // of number and name. That text must stay the same when names are switched on or off.
            StructureDiagramEntry* placeholder = Entry(0, kPopup, 0, "");
            placeholder->m_DisplayText = m_placeholder.c_str();
            diagram.m_Callees.Add(TakeOwnership(placeholder));
            StructureDiagramEntry* system = Entry(0, 10, 0, "");
            system->m_DisplayText = m_systemText.c_str();
            diagram.m_Callees.Add(TakeOwnership(system));
            diagram.m_Callees.Add(TakeOwnership(Group(514, kPopup, "Log", {Entry(21, kPopup, 21, "Keys")})));
            for (const char* overlay : {"30 Back", "31"})
            {
                auto* record = new ScreenFileRequest;
                record->ScreenName() = overlay;
                diagram.m_Overlays.Add(TakeOwnership(record));
            }
        }
        else if (key == 4)
            diagram.m_Callers.Add(TakeOwnership(Entry(kTop, kBase, 1, "Top")));
        else if (key == kForeign)
        {
            // Empty elements, a kind the diagram does not know and a group without screens.
            diagram.m_Callers.Add(nullptr);
            // Kind 5 is neither base nor popup. The same odd kind stands among callers and callees
            // because the view treats the two sides differently: the caller is shown, the callee
            // is left out.
            diagram.m_Callers.Add(TakeOwnership(Entry(3, 5, 3, "Odd")));
            diagram.m_Callees.Add(nullptr);
            diagram.m_Callees.Add(TakeOwnership(Entry(9, 5, 9, "Odd")));
            diagram.m_Callees.Add(TakeOwnership(Group(513, kBase, "Empty", {nullptr})));
            diagram.m_Overlays.Add(nullptr);
        }
    }

    // Answers as the project manager would: 1 for a request it has served, 0 for one it does not
    // know or whose screen is missing. Output goes through the pointer in lParam.
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_SCREEN_LINKS:
            FillDiagram(*reinterpret_cast<StructureDiagramRecord*>(lParam));
            return 1;
        // Two answers in one: the return value says whether the screen is known, the number
        // written says whether it is marked invalid. A key in m_invalid counts only if it is in
        // m_known too.
        case WM_PM_GET_SCREEN_BIT:
            if (lParam == 0 || m_known.count(static_cast<uint32_t>(wParam)) == 0)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_invalid.count(static_cast<uint32_t>(wParam)) ? 1 : 0;
            return 1;
        // A key in m_openKeys passes for a screen that already has an editing window. The main
        // frame's handle serves as that window.
        case WM_PM_ACTIVATE_SCREEN:
            if (m_openKeys.count(static_cast<uint32_t>(wParam)) == 0)
                return 0;
            *reinterpret_cast<HWND*>(lParam) = m_frame->GetSafeHwnd();
            return 1;
        case WM_PM_GET_SCREEN_NUMBER_AND_KIND:
            return m_known.count(static_cast<uint32_t>(wParam)) ? 1 : 0;
        // Makes a key from the number in wParam without looking into the tables, so number 3 gives
        // 1003.
        case WM_PM_FIND_SCREEN:
            return static_cast<LRESULT>(wParam) + 1000;
        // Writes just the kind, and the same one for whichever screen is asked about, so a test
        // can turn the current screen into a popup by changing m_currentKind.
        case WM_PM_GET_SCREEN_RECORD:
            reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenKind() = m_currentKind;
            return 1;
        case WM_PM_EXPORT_SCREEN_LIST:
        {
            // The selection holds pointers to view infos stored as integers. The keys are copied
            // out during the call, so the tests need not rely on how long those records live.
            auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
            for (int i = 0; i < list->Selection().GetSize(); ++i)
                m_exported.push_back(
                    reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(list->Selection().GetAt(i)))->m_ScreenKey);
            return 1;
        }
        }
        return 0;
    }

    // The own index is left at its default; tests that need a marker position set it on the
    // returned record.
    ScreenFileRequest Screen(uint32_t key, int32_t kind, int32_t number, const char* name)
    {
        ScreenFileRequest record;
        record.m_OwnerKey = key;
        record.ScreenKind() = kind;
        record.ScreenNumber() = number;
        record.ScreenName() = name;
        return record;
    }

    // Opens the diagram and centres it on a screen through the workspace, as the panes do.
    CSevaStructureDiagramView* Show(ScreenFileRequest screen)
    {
        // Opening comes before centring because the request needs a window to show the screen in.
        // A second call keeps the open view: tests go on using the view pointer from their first
        // call.
        LRESULT ignored = 0;
        m_workspace.HandleComponentMessage(WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, 0, &ignored);
        // The user makes the window wide enough for the whole diagram.
        ::MoveWindow(m_workspace.GetDiagramFrame(), 0, 0, 1000, 560, TRUE);
        LRESULT shown = 0;
        // The record is this function's own copy and is passed by address, which works because the
        // call is direct and has ended before the copy goes out of scope.
        m_workspace.HandleComponentMessage(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, reinterpret_cast<LPARAM>(&screen), &shown);
        EXPECT_EQ(shown, 1);
        return View();
    }
    CSevaStructureDiagramView* ShowTop()
    {
        ScreenFileRequest top = Screen(kTop, kBase, 1, "Top");
        top.m_OwnIndex = 2;
        return Show(top);
    }
    // Gives the document's first view, or null when no diagram is open. Tests assert on the result
    // before they use it.
    CSevaStructureDiagramView* View()
    {
        CSevaStructureDiagramDoc* document = m_workspace.GetDiagramDocument();
        if (document == nullptr)
            return nullptr;
        POSITION position = document->GetFirstViewPosition();
        return position != nullptr ? dynamic_cast<CSevaStructureDiagramView*>(document->GetNextView(position)) : nullptr;
    }
    CSevaStructureDiagramFrame* Frame()
    {
        // FromHandlePermanent finds only objects already attached to the handle and makes no
        // temporary wrapper, so a closed diagram gives null, and the cast passes null on.
        return dynamic_cast<CSevaStructureDiagramFrame*>(CWnd::FromHandlePermanent(m_workspace.GetDiagramFrame()));
    }
    LRESULT SetOption(int32_t code, int32_t value)
    {
        // The view answers 1 for an option code it knows and 0 for others. The call goes through
        // View() without a test for null, so the diagram must be open.
        return View()->SendMessage(WM_CORE_DIAGRAM_SET_OPTION, static_cast<WPARAM>(code), value);
    }

    // Real mouse input on a tree item: the pointer moved over the item's label, then the buttons.
    static void InputAt(POINT screen, DWORD buttonFlags)
    {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        // Absolute mouse input runs from 0 to 65535 over the primary screen. On a screen 1920
        // pixels wide, x = 960 becomes 960 * 65535 / 1919, rounded to 32785, and the last pixel,
        // 1919, becomes 65535.
        input.mi.dx = ::MulDiv(screen.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = ::MulDiv(screen.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
        // The move is part of the same event as the button, so a press lands on the point even if
        // the pointer was moved in between. With 0 as button flags the pointer only moves.
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
        ::SendInput(1, &input, sizeof input);
    }
    // Adds the places of the windows involved to a failed check in Press. The text is built only
    // on failure, since gtest evaluates the streamed part only then.
    std::string DescribeAt(CTreeCtrl* tree, POINT screen)
    {
        RECT t, w;
        ::GetWindowRect(tree->GetSafeHwnd(), &t);
        HWND found = ::WindowFromPoint(screen);
        ::GetWindowRect(found, &w);
        char text[200];
        sprintf(text, " tree (%ld,%ld,%ld,%ld) visible %d found (%ld,%ld,%ld,%ld) view %d frame %d main %d", t.left, t.top, t.right, t.bottom,
                ::IsWindowVisible(tree->GetSafeHwnd()), w.left, w.top, w.right, w.bottom, found == View()->GetSafeHwnd(),
                found == m_workspace.GetDiagramFrame(), found == m_frame->GetSafeHwnd());
        return text;
    }
    POINT ScreenPointOver(CTreeCtrl* tree, HTREEITEM item)
    {
        CRect label;
        // TRUE asks for the rectangle of the text alone. The middle of the whole row could lie
        // right of a short label such as "4", where a click does not hit the item's label.
        EXPECT_TRUE(tree->GetItemRect(item, &label, TRUE));
        POINT screen = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        ::ClientToScreen(tree->GetSafeHwnd(), &screen);
        return screen;
    }
    // Moves the pointer, lets the tree take note of it, checks that the tree really is the window
    // under the pointer, and then sends both button events. Pass the flags of one button for down
    // and up.
    void Press(CTreeCtrl* tree, HTREEITEM item, DWORD down, DWORD up)
    {
        ASSERT_NE(item, nullptr);
        // Real input goes to whatever window is on top, so the program has to be in front before
        // the pointer is moved.
        m_frame->SetForegroundWindow();
        const POINT screen = ScreenPointOver(tree, item);
        InputAt(screen, 0);
        Pump(30);
        char className[64] = "";
        ::GetClassNameA(::WindowFromPoint(screen), className, sizeof className);
        EXPECT_EQ(::WindowFromPoint(screen), tree->GetSafeHwnd())
            << "the item is in sight, not under " << className << " at " << screen.x << "," << screen.y << DescribeAt(tree, screen);
        // Press and release are both queued before messages are pumped again. While the tree
        // control handles a press it waits in its own loop for the release, which must already be
        // on its way.
        InputAt(screen, down);
        InputAt(screen, up);
        Pump(60);
    }
    void Click(CTreeCtrl* tree, HTREEITEM item) { Press(tree, item, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
    void DoubleClick(CTreeCtrl* tree, HTREEITEM item)
    {
        ASSERT_NE(item, nullptr);
        m_frame->SetForegroundWindow();
        const POINT screen = ScreenPointOver(tree, item);
        InputAt(screen, 0);
        Pump(30);
        // Both clicks go into the queue without pumping in between, so they are at the same point
        // and well within the double-click time.
        for (int click = 0; click < 2; ++click)
        {
            InputAt(screen, MOUSEEVENTF_LEFTDOWN);
            InputAt(screen, MOUSEEVENTF_LEFTUP);
        }
        Pump(60);
    }
    // A right click whose menu is read and closed again.
    void RightClick(CTreeCtrl* tree, HTREEITEM item)
    {
        g_menuSeen = false;
        g_trackedMenu.clear();
        // The timer must run before the press: once the menu is tracked, Press does not return
        // until the menu closes, and the timer's callback is what closes it. The id is kept so
        // that a test in which no menu appears can stop the timer itself.
        m_menuTimer = ::SetTimer(nullptr, 0, 50, ReadTrackedMenu);
        Press(tree, item, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    }
    // The view waits for the double-click time before it acts on a single click, so the wait
    // follows the system's setting plus a margin: 650 ms where the setting is 500.
    void WaitForDelayedClick() { Pump(::GetDoubleClickTime() + 150); }

    WorkspaceHost m_host;
    RecordingWindow m_projectManager;
    RecordingWindow m_users;
    RecordingWindow m_core;
    // Declared after the host and the recording windows, so it is destroyed before the windows it
    // sends its messages to.
    CSevaWorkspace m_workspace;
    CSevaMainFrame* m_frame = nullptr;
    HINSTANCE m_texts = nullptr;
    HMODULE m_resources = nullptr;
    std::string m_placeholder;
    std::string m_systemText;
    std::vector<uint32_t> m_filledFor;
    // Keys the project manager admits to knowing. The key 0 of the placeholder and the system
    // screen is left out at first; the double-click test adds it.
    std::set<uint32_t> m_known = {1, 3, 4, 5, 6, 7, 12, 20, 21};
    std::set<uint32_t> m_invalid;
    std::set<uint32_t> m_openKeys;
    std::vector<uint32_t> m_exported;
    int32_t m_currentKind = kBase;
    // Written as the answer to WM_SEC_IS_ACTIVE.
    int32_t m_groupsInUse = 1;
    UINT_PTR m_menuTimer = 0;
};

// Checks what a fresh diagram shows with the default options, then that switching names on
// relabels the existing items: the item handle taken before the switch is still valid after it.
TEST_F(StructureDiagramTest, TheTreesListCallersAndCalleesWithTheirTextsAndGroups)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"3", "7", "12"}));
    EXPECT_EQ(TopTexts(view->GetCalleesTree()),
              (std::vector<std::string>{"4", "Alarms", "20", m_placeholder, m_systemText, "Log"}));
    CTreeCtrl* callees = view->GetCalleesTree();
    HTREEITEM alarms = FindItem(callees, "Alarms");
    ASSERT_NE(alarms, nullptr);
    HTREEITEM first = callees->GetChildItem(alarms);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(callees->GetItemText(first), "5");
    EXPECT_TRUE(callees->GetItemState(alarms, TVIS_EXPANDED) & TVIS_EXPANDED) << "groups open on their screens";
    ASSERT_EQ(view->GetCurrentScreenCtrl()->GetItemCount(), 1);
    EXPECT_STREQ(view->GetCurrentScreenCtrl()->GetItemText(0, 0), "1");
    EXPECT_EQ(ImageList_GetImageCount(view->GetCurrentScreenCtrl()->GetImageList(LVSIL_NORMAL)), 2)
        << "base and popup pictures, kept over the rebuilds that make the control again";
    EXPECT_EQ(ImageList_GetImageCount(view->GetCallersTree()->GetImageList(TVSIL_NORMAL)), 5);
    // One load served both trees, the current screen and the overlays.
    EXPECT_EQ(m_filledFor, std::vector<uint32_t>{kTop});

    // Names on: numbers and names; the placeholder and the system screen keep their texts.
    EXPECT_EQ(SetOption(StructureDiagramOptions::kShowNames, 1), 1);
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"3 Main", "7", "12 Menu"}));
    EXPECT_EQ(TopTexts(callees), (std::vector<std::string>{"4 Next", "Alarms", "20 Pad", m_placeholder, m_systemText, "Log"}));
    EXPECT_STREQ(callees->GetItemText(callees->GetChildItem(alarms)), "5 Plant");
    EXPECT_STREQ(view->GetCurrentScreenCtrl()->GetItemText(0, 0), "1 Top");
    // The option codes run from 1 to 6, so 7 and 0 are the nearest values outside the range.
    EXPECT_EQ(SetOption(7, 1), 0) << "no such option";
    EXPECT_EQ(SetOption(0, 1), 0);
}

// Popups are switched off and on again in the open diagram, then off before a rebuild, since
// leaving entries out while loading is a separate case from removing them from filled trees.
TEST_F(StructureDiagramTest, PopupEntriesGoAndComeBackAfterTheBaseOnes)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(SetOption(StructureDiagramOptions::kShowPopups, 0), 1);
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(TopTexts(view->GetCalleesTree()), (std::vector<std::string>{"4", "Alarms"}));
    // Two root items stand here against six once the popups are back, so the rectangle has to grow
    // with them.
    const int shortHeight = view->GetCalleesRect().Height();
    ASSERT_EQ(SetOption(StructureDiagramOptions::kShowPopups, 1), 1);
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"3", "7", "12"}));
    EXPECT_EQ(TopTexts(view->GetCalleesTree()),
              (std::vector<std::string>{"4", "Alarms", "20", m_placeholder, m_systemText, "Log"}));
    EXPECT_GT(view->GetCalleesRect().Height(), shortHeight);

    // A rebuild with popups off leaves out the popup group, whose first screen is a popup.
    SetOption(StructureDiagramOptions::kShowPopups, 0);
    ASSERT_EQ(view->SendMessage(WM_CORE_DIAGRAM_REBUILD, 0, 0), 1);
    EXPECT_EQ(TopTexts(view->GetCalleesTree()), (std::vector<std::string>{"4", "Alarms"}));

    // A tree that held only popups is made again, empty, and placed with no height.
    Show(Screen(4, kBase, 4, "Next"));
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"1"}));
    SetOption(StructureDiagramOptions::kShowPopups, 1);
    // Screen 4 has no callees in the table, so switching popups on finds nothing to add.
    EXPECT_EQ(view->GetCalleesRect().Height(), 0);
}

TEST_F(StructureDiagramTest, OptionsShowAndHideTheTreesAndAllTurnsEveryOptionOn)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    SetOption(StructureDiagramOptions::kShowCallers, 0);
    EXPECT_FALSE(view->GetCallersTree()->IsWindowVisible());
    SetOption(StructureDiagramOptions::kShowCallees, 0);
    EXPECT_FALSE(view->GetCalleesTree()->IsWindowVisible());
    SetOption(StructureDiagramOptions::kShowPopups, 0);
    // All, even when switched off, turns every other option on.
    EXPECT_EQ(SetOption(StructureDiagramOptions::kShowAll, 0), 1);
    const StructureDiagramOptions& options = view->GetOptions();
    // The option itself keeps the 0 it was given, while the other five become 1. Names were off
    // until now, which is why the callers below appear with their names.
    EXPECT_EQ(options.m_ShowAll, 0);
    for (int32_t code : {2, 3, 4, 5, 6})
        EXPECT_EQ(*StructureDiagramOptions(options).Field(code), 1) << code;
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"3 Main", "7", "12 Menu"}));
    SetOption(StructureDiagramOptions::kShowAll, 1);
    EXPECT_TRUE(view->GetCallersTree()->IsWindowVisible());
    EXPECT_TRUE(view->GetCalleesTree()->IsWindowVisible());
}

// Checks the layout as relations between the rectangles, because the label widths depend on the
// font. With callers ending at 50 and a label 7 wide, the current screen spans 150 to 217 and the
// callees start at 217 + 100 + 32 = 349 and end at 749, inside the 1000-pixel window.
TEST_F(StructureDiagramTest, TheControlsStandLeftToRightWithTheOverlayListUnderTheCurrentScreen)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    const CRect callers = view->GetCallersRect();
    const CRect current = view->GetCurrentRect();
    const CRect callees = view->GetCalleesRect();
    EXPECT_EQ(callers.left, 5);
    EXPECT_EQ(callers.top, 22);
    EXPECT_GT(callers.Height(), 0);
    EXPECT_EQ(current.top, 14);
    EXPECT_EQ(current.bottom, 90);
    // A short label: 100 pixels right of the callers, a 60-pixel margin after it.
    EXPECT_EQ(current.left, callers.right + 100);
    const int labelWidth = view->GetCurrentScreenCtrl()->GetStringWidth("1");
    EXPECT_EQ(current.right, current.left + labelWidth + 60);
    // The gap left of the current screen is repeated on its right, plus 32 pixels.
    EXPECT_EQ(callees.left, current.right + (current.left - callers.right) + 32);
    EXPECT_EQ(callees.Width(), 400);
    EXPECT_EQ(callees.top, 22);
    // The icon is 32 pixels wide and centred under the current screen: for 150 to 217 its left
    // edge is 150 + 33 - 16 = 167. Its top is 110, and the list starts 42 below that.
    EXPECT_EQ(view->GetOverlayIconPosition(), CPoint(current.left + current.Width() / 2 - 16, 76 + 34));
    EXPECT_EQ(view->GetOverlayListPosition().y, 110 + 42);
    // The window rectangle comes in screen coordinates and is mapped into the view's, both corners
    // at once, before it is compared with the stored rectangle.
    CRect placed;
    view->GetCalleesTree()->GetWindowRect(&placed);
    ::MapWindowPoints(nullptr, view->GetSafeHwnd(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed, callees) << "the tree stands at its rectangle";

    // The diagram fits the window: no scrolling.
    view->UpdateWindow();
    ::RedrawWindow(view->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The scroll size stays at 100 by 100, less than the window, so there is nothing to scroll
    // even after the view has been painted.
    EXPECT_EQ(view->GetTotalSize(), CSize(100, 100));
}

// Kind -1 stands for no screen. Besides the empty controls, option changes must still be accepted
// when there are no items to relabel or remove.
TEST_F(StructureDiagramTest, ACurrentEntryWithoutAScreenLeavesAllThreeControlsEmpty)
{
    CSevaStructureDiagramView* view = Show(Screen(99, -1, 0, ""));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCallersTree()->GetCount(), 0u);
    EXPECT_EQ(view->GetCalleesTree()->GetCount(), 0u);
    EXPECT_EQ(view->GetCurrentScreenCtrl()->GetItemCount(), 0);
    EXPECT_EQ(SetOption(StructureDiagramOptions::kShowNames, 1), 1) << "relabelling nothing";
    EXPECT_EQ(SetOption(StructureDiagramOptions::kShowPopups, 0), 1);
}

TEST_F(StructureDiagramTest, EntriesTheViewDoesNotKnowAreLeftOutAndNothingBreaks)
{
    CSevaStructureDiagramView* view = Show(Screen(kForeign, kBase, 8, "Odd"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"3 Odd"})) << "shown as the project manager named it";
    // The null element and the callee of kind 5 are gone, while the group stays as a root item
    // although its one sub-entry is null.
    EXPECT_EQ(TopTexts(view->GetCalleesTree()), (std::vector<std::string>{"Empty"}));
    // Names on, popups off and all on, so relabelling, removing and rebuilding each meet the odd
    // entries before the view is painted.
    for (int32_t code : {6, 4, 1})
        EXPECT_EQ(SetOption(code, code == 4 ? 0 : 1), 1) << code;
    ::RedrawWindow(view->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(view->GetCurrentScreenCtrl()->GetItemCount(), 1);
}

TEST_F(StructureDiagramTest, ASingleClickCentresOnTheScreenOnceTheDoubleClickTimeIsOver)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    Click(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), "4"));
    // Press pumps for just 60 ms after the click, so the delayed click has not come due yet.
    EXPECT_TRUE(view->IsClickPending());
    EXPECT_EQ(m_filledFor, std::vector<uint32_t>{kTop}) << "not before the double-click time";
    WaitForDelayedClick();
    EXPECT_EQ(m_filledFor, (std::vector<uint32_t>{kTop, 4}));
    EXPECT_EQ(TopTexts(view->GetCallersTree()), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(view->IsClickPending());

    // Groups and placeholders are only selected.
    ShowTop();
    // ShowTop has just added a load of its own; after this line a key in the list can come only
    // from one of the clicks.
    m_filledFor.clear();
    for (const char* text : {"Alarms", m_placeholder.c_str()})
    {
        Click(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), text));
        WaitForDelayedClick();
        EXPECT_TRUE(m_filledFor.empty()) << text;
        EXPECT_STREQ(view->GetCalleesTree()->GetItemText(view->GetCalleesTree()->GetSelectedItem()), text);
    }
}

TEST_F(StructureDiagramTest, ARebuildBeforeTheDelayedClickDropsTheClick)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    Click(view->GetCallersTree(), FindItem(view->GetCallersTree(), "3"));
    // The entries the click came from are freed by a new load before the timer is due.
    ShowTop();
    WaitForDelayedClick();
    // Two loads by ShowTop and none for screen 3, although the wait is longer than the delay.
    EXPECT_EQ(m_filledFor, (std::vector<uint32_t>{kTop, kTop}));
    EXPECT_FALSE(view->IsClickPending());
}

TEST_F(StructureDiagramTest, ADoubleClickOpensTheScreenAndRefusesOthersWithTheirMessages)
{
    // Made before the first double click, because an unanswered message box would keep the message
    // loop inside Pump from returning.
    MessageBoxAnswerer boxes;
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    DoubleClick(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), "4"));
    WaitForDelayedClick();
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_OPEN_SCREEN_AND_NOTIFY), std::vector<WPARAM>{4});
    EXPECT_EQ(m_filledFor, std::vector<uint32_t>{kTop}) << "the double click does not centre";
    EXPECT_FALSE(view->IsClickPending());
    EXPECT_EQ(boxes.Count(), 0u);

    // Screen 3 is known but marked invalid, so the project manager's answer succeeds with the
    // value 1 and the view refuses with its message.
    m_invalid.insert(3);
    DoubleClick(view->GetCallersTree(), FindItem(view->GetCallersTree(), "3"));
    ASSERT_EQ(boxes.Count(), 1u);
    CString invalid;
    FetchMessageText(TXT_MSG_DIAGRAM_INVALID_SCREEN_NUMBER, invalid);
    EXPECT_EQ(boxes.Last().text, static_cast<LPCSTR>(invalid));

    // With key 0 known, the system screen's entry gets past the question whether the screen
    // exists, and the refusal tested is the one for screens that exist only on the panel.
    m_known.insert(0);
    DoubleClick(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), m_systemText.c_str()));
    ASSERT_EQ(boxes.Count(), 2u);
    CString panelOnly;
    FetchMessageText(TXT_MSG_DIAGRAM_SCREEN_ONLY_ON_PANEL, panelOnly);
    EXPECT_EQ(boxes.Last().text, static_cast<LPCSTR>(panelOnly));
    DoubleClick(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), m_placeholder.c_str()));
    DoubleClick(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), "Alarms"));
    // The count is still the one from screen 4: invalid and system screens, placeholders and
    // groups open nothing.
    EXPECT_EQ(m_projectManager.Count(WM_PM_OPEN_SCREEN_AND_NOTIFY), 1) << "nothing else opened";

    // The current screen's control gets its double click as a notification built here, with the
    // control's id in wParam as WM_NOTIFY requires, not by mouse input.
    NMHDR header = {view->GetCurrentScreenCtrl()->GetSafeHwnd(), CSevaStructureDiagramView::kCurrentScreenId,
                    static_cast<UINT>(NM_DBLCLK)};
    view->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_OPEN_SCREEN_AND_NOTIFY), (std::vector<WPARAM>{4, kTop}));
}

TEST_F(StructureDiagramTest, TheContextMenuOffersTheScreenCommandsByTheirRules)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    // Screen 3 now counts as open in an editor, which greys the command 33011 but leaves the other
    // two checked below enabled.
    m_openKeys.insert(3);
    RightClick(view->GetCallersTree(), FindItem(view->GetCallersTree(), "3"));
    ASSERT_TRUE(g_menuSeen);
    std::map<UINT, bool> states(g_trackedMenu.begin(), g_trackedMenu.end());
    EXPECT_EQ(states.count(33012), 0u) << "removed";
    ASSERT_EQ(states.count(33011), 1u);
    EXPECT_FALSE(states[33011]) << "the screen has its editing window";
    EXPECT_TRUE(states[33017]);
    EXPECT_TRUE(states[32881]);

    // While a single click is pending, no menu.
    Click(view->GetCallersTree(), FindItem(view->GetCallersTree(), "7"));
    // The first click's delay is still running here, so the view must ignore this right click. The
    // callback then finds no menu and does not stop its timer, which is why the test stops it.
    RightClick(view->GetCallersTree(), FindItem(view->GetCallersTree(), "7"));
    EXPECT_FALSE(g_menuSeen);
    ::KillTimer(nullptr, m_menuTimer);
    WaitForDelayedClick();
    // The refused right click has not cancelled the pending single click, which still centres on
    // screen 7.
    EXPECT_EQ(m_filledFor.back(), 7u);
}

// The same commands are sent twice over: first with no item hit, when they act on the current
// screen, then after a double click on an item, when they act on that item.
TEST_F(StructureDiagramTest, CommandsActOnTheHitItemOrTheCurrentScreen)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    // No hit item: the current screen.
    view->SendMessage(WM_COMMAND, 33011, 0);
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_OPEN_SCREEN_AND_NOTIFY), std::vector<WPARAM>{kTop});
    view->SendMessage(WM_COMMAND, 32886, 0);
    EXPECT_EQ(m_exported, std::vector<uint32_t>{kTop});
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_EXPORT_SCREEN_LIST), std::vector<WPARAM>{1});

    // The item of a double click in a tree.
    DoubleClick(view->GetCalleesTree(), FindItem(view->GetCalleesTree(), "20"));
    // Drops the open request that the double click itself has caused, so the counts below come
    // from the commands alone.
    m_projectManager.Clear();
    view->SendMessage(WM_COMMAND, 33017, 0);
    ASSERT_EQ(m_projectManager.Count(WM_PM_SCREEN_LIST_COMMAND), 1);
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_SCREEN_LIST_COMMAND), std::vector<WPARAM>{0});
    view->SendMessage(WM_COMMAND, 59421, 0);
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_IMPORT_SCREEN_LIST), std::vector<WPARAM>{20});

    // A screen the project manager does not know is not exported.
    m_known.erase(20);
    m_exported.clear();
    view->SendMessage(WM_COMMAND, 32881, 0);
    EXPECT_TRUE(m_exported.empty());
}

TEST_F(StructureDiagramTest, TheFrameCarriesTheOptionBoxesAndKeepsTheirStatesInTheWorkspace)
{
    ASSERT_NE(ShowTop(), nullptr);
    CSevaStructureDiagramFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    CString caption;
    frame->GetWindowText(caption);
    CString expected;
    FetchUiText(TXT_UI_DIAGRAM_CAPTION, expected);
    EXPECT_EQ(caption, expected);
    // In box order: all, callers, callees, popups, overlays, names. Callers to overlays start
    // checked, all and names unchecked.
    const int defaults[] = {0, 1, 1, 1, 1, 0};
    for (int index = 0; index < CSevaStructureDiagramFrame::kBoxCount; ++index)
    {
        CButton& box = frame->GetBox(index);
        ASSERT_NE(box.GetSafeHwnd(), nullptr);
        EXPECT_EQ(box.GetCheck(), defaults[index]) << index;
        EXPECT_EQ(::GetParent(box.GetSafeHwnd()), frame->GetToolBar().GetSafeHwnd());
        CString text;
        box.GetWindowText(text);
        EXPECT_FALSE(text.IsEmpty()) << index;
    }
    // The docked bar stands above the view.
    CRect bar, view;
    frame->GetToolBar().GetWindowRect(&bar);
    View()->GetWindowRect(&view);
    EXPECT_GE(view.top, bar.bottom);

    // A click on the names box toggles it and tells the view.
    frame->GetBox(5).SendMessage(BM_CLICK, 0, 0);
    // BM_CLICK goes through the button's own click handling, so the check mark and the message to
    // the view are tested together.
    EXPECT_EQ(frame->GetBox(5).GetCheck(), 1);
    EXPECT_EQ(View()->GetOptions().m_ShowNames, 1);

    // All checked: the others follow at idle, checked and disabled.
    frame->GetBox(1).SendMessage(BM_CLICK, 0, 0); // callers off
    // Callers were switched off just before, so a checked callers box below proves that All has
    // changed it and that it did not simply keep its state.
    frame->GetBox(0).SendMessage(BM_CLICK, 0, 0);
    AfxGetApp()->OnIdle(0); // the idle time of the message loop reaches the frame's bar
    for (int index = 1; index < CSevaStructureDiagramFrame::kBoxCount; ++index)
    {
        EXPECT_EQ(frame->GetBox(index).GetCheck(), 1) << index;
        EXPECT_FALSE(frame->GetBox(index).IsWindowEnabled()) << index;
    }
    frame->GetBox(0).SendMessage(BM_CLICK, 0, 0);
    // Sends the bar the update it would get at idle time. The boxes are enabled again but keep the
    // checks that All has given them.
    frame->GetToolBar().SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    for (int index = 1; index < CSevaStructureDiagramFrame::kBoxCount; ++index)
        EXPECT_TRUE(frame->GetBox(index).IsWindowEnabled() && frame->GetBox(index).GetCheck() == 1) << index;

    // Neither tree: no popups box; a popup as current screen: no overlays box.
    frame->GetBox(1).SendMessage(BM_CLICK, 0, 0);
    frame->GetBox(2).SendMessage(BM_CLICK, 0, 0);
    // The overlays box follows the kind the project manager reports for the current screen, and
    // the bar reads it at the next idle update.
    m_currentKind = kPopup;
    frame->GetToolBar().SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(frame->GetBox(3).IsWindowEnabled());
    EXPECT_FALSE(frame->GetBox(4).IsWindowEnabled());

    // Closed and opened again, the boxes show the states they were closed with.
    frame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(m_workspace.GetDiagramFrame(), nullptr);
    ASSERT_NE(ShowTop(), nullptr);
    // Names was clicked on once, callers and callees ended off after All was released, and popups
    // and overlays were disabled but kept their checks. A disabled box therefore comes back with
    // its state, too.
    const int kept[] = {0, 0, 0, 1, 1, 1};
    for (int index = 0; index < CSevaStructureDiagramFrame::kBoxCount; ++index)
        EXPECT_EQ(Frame()->GetBox(index).GetCheck(), kept[index]) << index;
    EXPECT_EQ(View()->GetOptions().m_ShowCallers, 0);
    EXPECT_FALSE(View()->GetCallersTree()->IsWindowVisible());
}

// A width given by the database wins; a box without one gets its caption's length times the
// character width, here 7. With three widths given, the first boxes take 40, 50 and 60 and
// "Popups" gets 6 * 7 = 42. Widths beyond the sixth are ignored.
TEST(StructureDiagramFrameTest, BoxWidthsComeFromTheDatabaseAsFarAsItGivesThem)
{
    const CString captions[] = {"All", "Callers", "Callees", "Popups", "Overlays", "Names"};
    const struct
    {
        std::vector<DWORD> given;
        int expected[6];
    } cases[] = {
        {{}, {3 * 7, 7 * 7, 7 * 7, 6 * 7, 8 * 7, 5 * 7}},
        {{40, 50, 60}, {40, 50, 60, 6 * 7, 8 * 7, 5 * 7}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& row : cases)
    {
        CDWordArray given;
        for (DWORD width : row.given)
            given.Add(width);
        int widths[6] = {};
        CSevaStructureDiagramFrame::BoxWidths(given, captions, 7, widths);
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(widths[index], row.expected[index]) << row.given.size() << " given, box " << index;
    }
}

// The view's picture drawn into a bitmap of the view's size.
class ViewPicture
{
public:
    // Calls the view's drawing directly on a memory bitmap, so the pixels do not depend on what
    // covers the window, and the child controls are not in the picture.
    explicit ViewPicture(CSevaStructureDiagramView& view)
    {
        CRect client;
        view.GetClientRect(&client);
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        // The bitmap is made for the screen's device context. One made for the fresh memory
        // context would be monochrome, and the colour checks would fail.
        m_bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
        ::ReleaseDC(nullptr, screen);
        // The previous bitmap is kept because a bitmap must be selected out of its context before
        // it is deleted.
        m_previous = ::SelectObject(m_dc, m_bitmap);
        view.OnDraw(m_dc);
    }
    ~ViewPicture()
    {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// Measures the font the tree uses, which must be selected into the device context first; a new
// context would report the system font's height.
int LineHeight(CWnd& tree)
{
    HDC dc = ::GetDC(tree.GetSafeHwnd());
    HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(tree.SendMessage(WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(tree.GetSafeHwnd(), dc);
    return metrics.tmHeight;
}

TEST_F(StructureDiagramTest, ConnectorsTakeTheirTargetsColoursAndTheMarkerStandsAtTheOwnPosition)
{
    const COLORREF blue = RGB(0, 0, 255), magenta = RGB(255, 0, 255), red = RGB(255, 0, 0);
    const struct
    {
        uint32_t ownIndex;
        int markerLine; // -1 none
    } positions[] = {{2, 1}, {0, 2}, {5, -1}};
    for (const auto& position : positions)
    {
        ScreenFileRequest top = Screen(kTop, kBase, 1, "Top");
        top.m_OwnIndex = position.ownIndex;
        CSevaStructureDiagramView* view = Show(top);
        ASSERT_NE(view, nullptr);
        ViewPicture picture(*view);
        const CPoint list = view->GetOverlayListPosition();
        const int height = LineHeight(*view->GetCallersTree());
        // Each line is compared both ways, so a marker at a wrong line fails as well as a missing
        // one.
        for (int line = 0; line <= 2; ++line)
            EXPECT_EQ(picture.At(list.x - 12, list.y + line * height) == red, line == position.markerLine)
                << "own position " << position.ownIndex << ", line " << line;

        // The connectors end in their heads at the callees tree's left edge, beside each item.
        CTreeCtrl* callees = view->GetCalleesTree();
        const CRect tree = view->GetCalleesRect();
        const struct
        {
            const char* item;
            COLORREF colour;
        } heads[] = {{"4", blue}, {"Alarms", blue}, {"20", magenta}, {"Log", magenta}};
        for (const auto& head : heads)
        {
            CRect label;
            ASSERT_TRUE(callees->GetItemRect(FindItem(callees, head.item), &label, TRUE));
            // Reads the pixel two to the left of the tree at the middle of the label: for a label
            // from 4 to 20 that is 20 - 8 = 12 below the tree's top. Groups take the colour of
            // their own kind, so "Log" is magenta like a single popup.
            EXPECT_EQ(picture.At(tree.left - 2, tree.top + label.bottom - label.Height() / 2), head.colour) << head.item;
        }
    }
}
// --- the Rask build's container kinds ------------------------------------------------------------------

// The Rask diagram's containers are the alarm list display (image 2) and the alarm log (image 3); a video
// display's entry is a screen entry by its screen kind, and a container without sub-entries is a root
// item without children.
class RaskStructureDiagramTest : public StructureDiagramTest
{
protected:
    static constexpr uint32_t kRaskScreen = 40;
    void SetUp() override
    {
        // The base set-up installs its own script for the project manager, so the Rask script has
        // to be set after it. Requests it does not serve are passed on to the base answers.
        StructureDiagramTest::SetUp();
        m_known.insert({kRaskScreen, 9});
        m_projectManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The cast is made for each message but the pointer is read only after the message
                // has been checked, since lParam is not a diagram in other requests.
                auto* diagram = reinterpret_cast<StructureDiagramRecord*>(lParam);
                if (message != WM_PM_GET_SCREEN_LINKS || diagram->m_Current->m_OwnerKey != kRaskScreen)
                    return AnswerProjectManager(message, wParam, lParam);
                // The first target is a base screen and the last a popup, which shows that the
                // first one decides whether the container is hidden with the popups.
                diagram->m_Callees.Add(TakeOwnership(Group(
                    513, kBase, "Alarms", {Entry(5, kBase, 5, "Plant"), Entry(6, kBase, 6, ""), Entry(21, kPopup, 21, "Keys")})));
                diagram->m_Callees.Add(TakeOwnership(Entry(9, kBase, 9, "Video", 543)));
                diagram->m_Callees.Add(TakeOwnership(Group(514, kBase, "Empty", {})));
                diagram->m_Callees.Add(TakeOwnership(Group(514, kPopup, "Log", {Entry(20, kPopup, 20, "Pad")})));
                return 1;
            });
    }
    // Asks the control itself for the image index; the mask limits the answer to that one field.
    static int ImageOf(CTreeCtrl* tree, HTREEITEM item)
    {
        TVITEMA entry = {};
        entry.mask = TVIF_IMAGE | TVIF_HANDLE;
        entry.hItem = item;
        ::SendMessageA(tree->GetSafeHwnd(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&entry));
        return entry.iImage;
    }
    static std::vector<int> ChildImages(CTreeCtrl* tree, HTREEITEM item)
    {
        std::vector<int> images;
        for (HTREEITEM child = tree->GetChildItem(item); child != nullptr; child = tree->GetNextSiblingItem(child))
            images.push_back(ImageOf(tree, child));
        return images;
    }

    // As a member, the series is already in force when SetUp runs and stays so until TearDown is
    // over.
    CoreSeriesScope m_series{RaskSeries()};
};

TEST_F(RaskStructureDiagramTest, OnlyTheAlarmPartsAreContainers)
{
    CSevaStructureDiagramView* view = Show(Screen(kRaskScreen, kBase, 40, "Rask"));
    ASSERT_NE(view, nullptr);
    CTreeCtrl* callees = view->GetCalleesTree();
    EXPECT_EQ(TopTexts(callees), (std::vector<std::string>{"Alarms", "9", "Empty", "Log"}));
    HTREEITEM alarms = FindItem(callees, "Alarms");
    EXPECT_EQ(ImageOf(callees, alarms), 2);
    EXPECT_EQ(ChildImages(callees, alarms), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(ImageOf(callees, FindItem(callees, "Log")), 3);
    EXPECT_EQ(ImageOf(callees, FindItem(callees, "9")), 0) << "a video display's entry is a screen entry";
    HTREEITEM empty = FindItem(callees, "Empty");
    EXPECT_EQ(ImageOf(callees, empty), 3);
    EXPECT_EQ(callees->GetChildItem(empty), nullptr) << "a root item without children";
    ::RedrawWindow(view->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); // the connectors skip it

    // Popups hidden: the container whose first target is a popup goes; the others keep their targets.
    ASSERT_EQ(SetOption(StructureDiagramOptions::kShowPopups, 0), 1);
    EXPECT_EQ(TopTexts(callees), (std::vector<std::string>{"Alarms", "9", "Empty"}));
    // The popup child, image 1, is still there: hiding popups works on root items and does not
    // thin out a container that stays.
    EXPECT_EQ(ChildImages(callees, FindItem(callees, "Alarms")), (std::vector<int>{0, 0, 1}));
}

// The Seva diagram takes the video display's entry as a container of its own image.
TEST_F(RaskStructureDiagramTest, TheSevaDiagramTakesTheVideoDisplayAsAContainer)
{
    // Lies over the fixture's Rask scope for the length of this test, so the same diagram data is
    // shown by the Seva rules.
    CoreSeriesScope seva(SevaSeries());
    CSevaStructureDiagramView* view = Show(Screen(kRaskScreen, kBase, 40, "Rask"));
    ASSERT_NE(view, nullptr);
    CTreeCtrl* callees = view->GetCalleesTree();
    // Names are off, so a screen entry would read "9" as in the Rask diagram. A container shows
    // its display text unchanged, hence "9 Video".
    EXPECT_EQ(TopTexts(callees), (std::vector<std::string>{"Alarms", "9 Video", "Empty", "Log"}));
    EXPECT_EQ(ImageOf(callees, FindItem(callees, "9 Video")), 4);
}

// The older series' resource library holds the Tavo tool box's portrait graphs under 5034: the older
// diagram takes its images from the model-independent library, through the dialog loader, which
// makes the project model's resources current again after.
class OlderStructureDiagramTest : public StructureDiagramTest
{
protected:
    void SetUp() override
    {
        StructureDiagramTest::SetUp();
        m_seriesLibrary = ::LoadLibraryA((InstallationFolder() + "Tavo\\LexiroEn.dll").c_str());
        m_independentLibrary = ::LoadLibraryA((InstallationFolder() + "PLUGINS\\LexiroEn.dll").c_str());
        ASSERT_NE(m_seriesLibrary, nullptr);
        ASSERT_NE(m_independentLibrary, nullptr);
        // The base set-up has built the main frame from the Seva library. The switch comes after
        // it and before a test opens the diagram, so the diagram starts with the older series'
        // resources current.
        AfxSetResourceHandle(m_seriesLibrary);
        m_dialogLoader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                if (message != WM_DLGLOADER_LOAD_MODEL)
                    return 0;
                // Records the order of the requests and switches the resource handle as the loader
                // would: MODEL_NONE selects the model-independent library, another model the
                // series' own.
                m_loadedModels.push_back(static_cast<int>(wParam));
                AfxSetResourceHandle(wParam == MODEL_NONE ? m_independentLibrary : m_seriesLibrary);
                return 1;
            });
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_MODEL || lParam == 0)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = 23;
                return 1;
            });
        m_host.Register(SLOT_DIALOG_LOADER, m_dialogLoader);
        m_host.Register(SLOT_PROJECT_DB, m_database);
    }
    void TearDown() override
    {
        // The base tear-down closes the windows and clears the resource handle, so these libraries
        // are freed after it.
        StructureDiagramTest::TearDown();
        ::FreeLibrary(m_independentLibrary);
        ::FreeLibrary(m_seriesLibrary);
    }

    CoreSeriesScope m_series{TavoSeries()};
    RecordingWindow m_dialogLoader;
    RecordingWindow m_database;
    HMODULE m_seriesLibrary = nullptr;
    HMODULE m_independentLibrary = nullptr;
    std::vector<int> m_loadedModels;
};

TEST_F(OlderStructureDiagramTest, TheImagesComeFromTheModelIndependentLibraryAndTheSeriesResourcesReturn)
{
    CSevaStructureDiagramView* view = ShowTop();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(view->GetCurrentScreenCtrl()->GetImageList(LVSIL_NORMAL)), 2)
        << "the base and popup pictures, not the portrait graphs";
    EXPECT_EQ(ImageList_GetImageCount(view->GetCallersTree()->GetImageList(TVSIL_NORMAL)), 5);
    // Exactly one switch there and one back, with 23 being the model the project database
    // reported.
    EXPECT_EQ(m_loadedModels, (std::vector<int>{MODEL_NONE, 23}));
    EXPECT_EQ(AfxGetResourceHandle(), m_seriesLibrary) << "the project model's resources are current again";
}
} // namespace StructureDiagramTests
