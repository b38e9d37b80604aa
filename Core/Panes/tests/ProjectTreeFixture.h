// The project tree pane on the test display: the view in a visible window, the resource library's
// menus, icons and keys, and recording windows for the project manager (a small project of screens it
// lists and describes as the test sets them), the core, the hub, the project database and the string
// resources (each text is "T" and its number). Clicks are real mouse messages at the node's label.
#pragma once
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CString.h"
#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Panes/CProjectTreeView.h"
#include "Panes/PaneItemRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "WorkspaceHost.h"

// One screen of the stand-in project.
struct TestScreen
{
    // The project manager's screen requests carry this key in wParam, and the tests look up a node
    // by it.
    uint32_t key;
    int32_t kind; // 0 base, 1 popup
    int32_t number;
    std::string title;
    // Copied to m_Listed. With 0 the screen counts as never stored, yet the tree still shows it.
    uint32_t listed = 1;
    // Copied to m_Provisional. With 1 the node shows the title alone: number 9 with "Copy Of 9 x"
    // gives the label "Copy Of 9 x", not "9 Copy Of 9 x".
    int32_t titleOnly = 0;
};

// The view sends its requests to windows registered in the workspace's slots, and each request is
// answered from the members below as they stand at that moment. A test therefore changes a member
// first and then refreshes the tree, clicks or sends a command to see the effect. A test that
// replaces a script passes the messages it does not handle back to the matching Answer method.
class ProjectTreeFixture : public ::testing::Test
{
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 700;

    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        // The program's own handle is read before it is replaced, because TearDown has to put it
        // back.
        m_programResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_resources);
        // The scripts are set before the windows are registered and before the view exists, so a
        // request made while the view is being created is answered too.
        m_projects.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerProjects(m, w, l); });
        m_core.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerCore(m, w, l); });
        m_database.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
        m_strings.SetScript(
            [](UINT m, WPARAM w, LPARAM l) -> LRESULT
            {
                if (m != WM_STR_GET_UI_TEXT && m != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                // Text 5303 becomes "T5303", so the tests compare text numbers and do not depend
                // on the wording of a language.
                reinterpret_cast<CString*>(l)->Format("T%u", static_cast<unsigned>(w));
                return 1;
            });
        m_host.SetHubExtra([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_CORE, m_core);
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        // The window is visible and lies at the display's corner because the clicks move the real
        // pointer over it.
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "project tree", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                      nullptr, nullptr));
        m_view = new CProjectTreeView; // deletes itself with its window
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, kWidth, kHeight),
                                   &m_parent, AFX_IDW_PANE_FIRST));
        // An MFC frame window would trigger the initial update. The parent here is a plain CWnd,
        // so the call is made by hand.
        m_view->OnInitialUpdate();
        m_tree = m_view->GetTreeCtrl();
    }
    void TearDown() override
    {
        // The order matters. Destroying the parent destroys the view while the library is still
        // loaded, then MFC gets its former resource handle back, and only then is the library
        // freed, so no handle to an unloaded module stays in use.
        m_parent.DestroyWindow();
        AfxSetResourceHandle(m_programResources);
        if (m_resources != nullptr)
            ::FreeLibrary(m_resources);
    }

    // --- the stand-in project manager

    LRESULT AnswerProjects(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // For most messages the return value says whether the request was answered, and the result
        // itself goes through the pointer in lParam. The messages that only return a verdict or
        // only record what was sent are marked below.
        switch (message)
        {
        case WM_PM_GET_PROJECT_NAME:
            // Without an answer the caller's string stays untouched and the view builds no tree.
            if (!m_projectAnswers)
                return 0;
            *reinterpret_cast<CString*>(lParam) = m_projectName.c_str();
            return 1;
        case WM_PM_LIST_ALL_SCREENS:
            return ListScreens(*reinterpret_cast<ScreenListRecord*>(lParam));
        case WM_PM_GET_PROJECT_SETTINGS:
            *reinterpret_cast<ProjectSettings*>(lParam) = m_settings;
            return 1;
        case WM_PM_GET_SCREEN_RECORD:
            return FillRecord(static_cast<uint32_t>(wParam), *reinterpret_cast<ScreenFileRequest*>(lParam));
        case WM_PM_GET_SCREEN_BIT:
            // The return value tells only whether the screen exists. The bit written is 1 for a
            // key in m_invalid, which is how a test gives a screen an invalid number.
            if (Find(static_cast<uint32_t>(wParam)) == nullptr)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_invalid.count(static_cast<uint32_t>(wParam)) ? 1 : 0;
            return 1;
        case WM_PM_ACTIVATE_SCREEN:
            // The key is looked up with count first, since the index operator would add an entry
            // for a screen that is not open.
            if (m_open.count(static_cast<uint32_t>(wParam)) == 0)
                return 0;
            *reinterpret_cast<HWND*>(lParam) = m_open[static_cast<uint32_t>(wParam)];
            return 1;
        // A count the test has not set is created as 0 by the index operator.
        case WM_PM_GET_SCREEN_COUNT:
            *reinterpret_cast<int32_t*>(lParam) = m_counts[wParam];
            return 1;
        case WM_PM_SCREEN_NUMBER_EXISTS:
            // The pair is kind and number: wParam 1 with a pointer to 7 asks whether popup 7
            // exists. The verdict is the return value, and nothing is written back.
            return m_usedNumbers.count({static_cast<int32_t>(wParam), *reinterpret_cast<int32_t*>(lParam)}) ? 1 : 0;
        case WM_PM_SCREEN_LIST_COMMAND:
            // The record is kept before the answer is given, so a renumbering refused through
            // m_commandAnswer still appears in m_renumbered.
            if (wParam == PM_RENUMBER_FROM_PANE)
                m_renumbered.push_back(*reinterpret_cast<ScreenFileRequest*>(lParam));
            return m_commandAnswer;
        case WM_PM_SET_SCREEN_NAME:
            // Only the title is recorded, not the key it was sent for.
            m_renamedTitles.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
            return 1;
        case WM_PM_GET_SCREEN_NUMBER_AND_KIND:
            // The return value reports that the screen exists; neither number nor kind is written.
            return Find(static_cast<uint32_t>(wParam)) != nullptr ? 1 : 0;
        case WM_PM_GET_SCREEN_TITLE_FONT:
        {
            // The font is cleared first so that the fields not set here are zero. The face differs
            // from the tree's own, which lets a test tell nodes with a font of their own from the
            // rest.
            auto* font = reinterpret_cast<LOGFONTA*>(lParam);
            *font = LOGFONTA{};
            lstrcpyA(font->lfFaceName, "Courier New");
            font->lfCharSet = ANSI_CHARSET;
            return 1;
        }
        case WM_PM_COPY_SCREEN:
            // wParam is the address of the first key and lParam the number of keys. They are
            // copied because the array belongs to the sender.
            m_pasted.assign(reinterpret_cast<uint32_t*>(wParam), reinterpret_cast<uint32_t*>(wParam) + lParam);
            return 1;
        // This is also the folder where a test places a file to make a project name collide.
        case WM_PM_GET_PROJECT_FILE_FOLDER:
            *reinterpret_cast<CString*>(lParam) = m_host.Folder().c_str();
            return 1;
        case WM_PM_RENAME_PROJECT:
            // The name comes in wParam here, unlike the screen title above.
            m_projectRenames.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)));
            return 1;
        default:
            // Messages that the tests merely count, such as opening a screen or a settings dialog,
            // end here.
            return m_projectsDefault;
        }
    }
    // Builds the entries in m_listed and hands out their addresses, not copies. They stay valid
    // until the next request for the list, which clears the vector.
    LRESULT ListScreens(ScreenListRecord& list)
    {
        m_listed.clear();
        m_listed.reserve(m_screens.size());
        for (const TestScreen& screen : m_screens)
        {
            ScreenViewInfo entry;
            entry.m_ScreenKey = screen.key;
            entry.m_ScreenKind = static_cast<uint32_t>(screen.kind);
            entry.m_ScreenNumber = screen.number;
            entry.m_Title = screen.title.c_str();
            entry.m_Listed = screen.listed;
            entry.m_Provisional = screen.titleOnly;
            m_listed.push_back(entry);
        }
        // The addresses are taken in a second loop, once the vector has its final size; an entry
        // added later could move the others. Each address is stored in a DWORD, which holds a
        // whole pointer in a 32-bit build.
        for (ScreenViewInfo& entry : m_listed)
            list.Entries().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
        return 1;
    }
    // Fills in what the tests need and leaves every other field as the caller passed it. An
    // unknown key returns 0 with the record unchanged.
    LRESULT FillRecord(uint32_t key, ScreenFileRequest& record)
    {
        const TestScreen* screen = Find(key);
        if (screen == nullptr)
            return 0;
        record.m_OwnerKey = key;
        record.m_ScreenKind = screen->kind;
        record.m_ScreenNumber = screen->number;
        record.m_Title = screen->title.c_str();
        record.m_TitleFromText = m_titleFromMessage.count(key) ? 1 : 0;
        // Set only for marked screens, never cleared for the others, so the caller has to pass a
        // fresh record. The tree gives a marked screen a different icon.
        if (m_markedScreens.count(key))
            record.m_ObjectLists.m_field3 = 1;
        return 1;
    }
    // The pointer leads into m_screens and is good only until a test changes that list.
    const TestScreen* Find(uint32_t key) const
    {
        for (const TestScreen& screen : m_screens)
            if (screen.key == key)
                return &screen;
        return nullptr;
    }

    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Pairs the identifier in wParam with the context number to return. 98 is the pair the
        // help test relies on, which expects 204615 at the hub.
        static const std::map<WPARAM, int32_t> kNumbers = {{98, 204615}, {107, 5005}, {108, 5006}, {109, 5006},
                                                           {110, 5007},  {111, 5007}, {112, 5008}, {113, 5036},
                                                           {197, 5058}};
        if (message != WM_CORE_GET_HELP_CONTEXT || kNumbers.count(wParam) == 0)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = kNumbers.at(wParam);
        return 1;
    }
    LRESULT AnswerDatabase(UINT message, WPARAM, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_GET_MODEL:
            *reinterpret_cast<int32_t*>(lParam) = m_model;
            return 1;
        case WM_PDB_GET_SAVE_AS_EXTENSION_TEXT:
            *reinterpret_cast<CString*>(lParam) = m_extension.c_str();
            return 1;
        default:
            return 0;
        }
    }
    // Returning 1 means the hub took the question; the verdict is the 1 or 0 written through
    // lParam.
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_HUB_VALIDATE_INTEGER)
        {
            const CString& text = *reinterpret_cast<CString*>(wParam);
            // An empty text is no integer. A minus counts only in first place, so "-1" passes
            // while "1-" and "letters" fail.
            bool digits = !text.IsEmpty();
            for (int i = 0; i < text.GetLength(); ++i)
                digits = digits && ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-'));
            *reinterpret_cast<int32_t*>(lParam) = digits ? 1 : 0;
            return 1;
        }
        if (message == WM_HUB_VALIDATE_FILE_PATH)
        {
            // One forbidden character is enough to refuse the text, so "a:b" fails. A backslash is
            // among them, which means a bare file name passes but a path with folders does not.
            const CString& text = *reinterpret_cast<CString*>(wParam);
            *reinterpret_cast<int32_t*>(lParam) = text.FindOneOf("\\/:?\"<>*,;|") < 0 ? 1 : 0;
            return 1;
        }
        return 0;
    }

    // --- the tree

    void Refresh() { ::SendMessageA(m_view->m_hWnd, WM_CORE_PANE_VIEW_REFRESH, 0, 0); }
    HTREEITEM ScreenNode(uint32_t key) const { return m_view->FindScreenNode(key); }
    HTREEITEM Node(ProjectTreeNodeKind kind) const { return m_view->FindNodeOfKind(kind); }
    int KindOf(HTREEITEM node) const { return CProjectTreeView::KindOf(*m_tree, node); }
    // Direct children only, from top to bottom, so a comparison checks their order as well.
    std::vector<std::string> ChildLabels(HTREEITEM parent) const
    {
        std::vector<std::string> labels;
        for (HTREEITEM child = m_tree->GetChildItem(parent); child != nullptr; child = m_tree->GetNextSiblingItem(child))
            labels.push_back(static_cast<LPCSTR>(m_tree->GetItemText(child)));
        return labels;
    }
    std::vector<int> ChildKinds(HTREEITEM parent) const
    {
        std::vector<int> kinds;
        for (HTREEITEM child = m_tree->GetChildItem(parent); child != nullptr; child = m_tree->GetNextSiblingItem(child))
            kinds.push_back(KindOf(child));
        return kinds;
    }
    // The point is in client coordinates. It holds only until the tree scrolls, because making the
    // node visible may itself scroll the tree or expand a parent. The TRUE asks for the rectangle
    // of the text alone, so a click misses the icon and the expand button.
    CPoint LabelCentre(HTREEITEM node) const
    {
        m_tree->EnsureVisible(node);
        CRect label;
        EXPECT_TRUE(m_tree->GetItemRect(node, &label, TRUE));
        return CPoint((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    }
    // A press and release of the left button on the node's label, with the pointer there.
    void Click(HTREEITEM node)
    {
        const CPoint point = LabelCentre(node);
        // The messages carry the point themselves, but code that asks Windows for the cursor
        // position must find it there too.
        PointerTo(point);
        // The release is posted before the press is sent. A tree control waits inside its handling
        // of the press for a release or a drag, and the release already in the queue ends that
        // wait.
        const LPARAM where = MAKELPARAM(point.x, point.y);
        ::PostMessageA(m_view->m_hWnd, WM_LBUTTONUP, 0, where);
        ::SendMessageA(m_view->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
        Pump();
    }
    void DoubleClick(HTREEITEM node)
    {
        Click(node);
        // The position is taken again because the first click may have expanded or scrolled
        // something.
        const CPoint point = LabelCentre(node);
        const LPARAM where = MAKELPARAM(point.x, point.y);
        ::PostMessageA(m_view->m_hWnd, WM_LBUTTONUP, 0, where);
        ::SendMessageA(m_view->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
        Pump();
    }
    void PointerTo(CPoint client) const
    {
        ::ClientToScreen(m_view->m_hWnd, &client);
        ::SetCursorPos(client.x, client.y);
    }
    CPoint ScreenPointOf(HTREEITEM node) const
    {
        CPoint point = LabelCentre(node);
        ::ClientToScreen(m_view->m_hWnd, &point);
        return point;
    }
    static void Pump()
    {
        MSG message;
        // Handles everything queued for this thread and returns once the queue is empty, without
        // waiting for more.
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    // The texts of the menu's entries, separators as "-".
    static std::vector<std::string> MenuTexts(HMENU popup)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
        {
            // Cleared for each entry, so a separator, which has no text, leaves an empty string
            // and becomes "-".
            char text[128] = {};
            ::GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
            texts.push_back(text[0] != 0 ? text : "-");
        }
        return texts;
    }
    static std::vector<UINT> MenuIds(HMENU popup)
    {
        std::vector<UINT> ids;
        // A separator shows up as 0 in the list, and the tests expect it at its place.
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
            ids.push_back(::GetMenuItemID(popup, i));
        return ids;
    }
    static bool IsEnabled(HMENU popup, UINT id)
    {
        // For an identifier the menu does not have, Windows returns a value with all bits set, so
        // a missing command counts as not enabled.
        return (::GetMenuState(popup, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    }

    // Declared before the recording windows and so destroyed after them.
    WorkspaceHost m_host;
    RecordingWindow m_projects;
    RecordingWindow m_core;
    RecordingWindow m_database;
    RecordingWindow m_strings;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_programResources = nullptr;
    CWnd m_parent;
    CProjectTreeView* m_view = nullptr;
    CTreeCtrlEx* m_tree = nullptr;

    std::string m_projectName = "Plant";
    bool m_projectAnswers = true;
    std::vector<TestScreen> m_screens;
    // Owns the entries whose addresses the list request handed out.
    std::vector<ScreenViewInfo> m_listed;
    std::set<uint32_t> m_invalid;
    std::set<uint32_t> m_titleFromMessage;
    std::set<uint32_t> m_markedScreens;
    std::map<uint32_t, HWND> m_open;
    std::map<WPARAM, int32_t> m_counts;
    // Pairs of kind and number that count as taken, independent of m_screens.
    std::set<std::pair<int32_t, int32_t>> m_usedNumbers;
    std::vector<ScreenFileRequest> m_renumbered;
    std::vector<std::string> m_renamedTitles;
    std::vector<std::string> m_projectRenames;
    std::vector<uint32_t> m_pasted;
    ProjectSettings m_settings;
    // With 0 the project manager refuses every screen list command.
    LRESULT m_commandAnswer = 1;
    LRESULT m_projectsDefault = 0;
    // 50 gives the eighteen fixed nodes; 54 adds one more. The view reads it when it builds the
    // nodes, so it must be set before the first refresh that gets a project name.
    int32_t m_model = 50;
    std::string m_extension = "SVA";
};
