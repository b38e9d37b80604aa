// Windows and message maps: dispatch through real windows and without one, the map chain,
// creation through the framework's procedure, the handle map, timers, commands and their
// update handlers, notifications, and windows of another library.
#include "CCmdUI.h"
#include "CWnd.h"
#include "MessagePump.h"
#include "WindowText.h"
#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The first number has an entry in the base map alone, the second in both maps and the third in
// neither. The dispatch tests rest on these roles, so an entry added for WM_TEST_UNHANDLED would
// break their expectations.
const UINT WM_TEST_BASE_ONLY = WM_APP + 1;
const UINT WM_TEST_OVERRIDDEN = WM_APP + 2;
const UINT WM_TEST_UNHANDLED = WM_APP + 3;
// Numbers that share a slot of any look-up table of up to 1,024 slots with the ones above.
const UINT WM_TEST_BESIDE_BASE_ONLY = WM_TEST_BASE_ONLY + 1024;
// WM_APP + 3 and this number leave the same remainder, 3, when divided by 1024. This one has a
// handler and its neighbour has none; with the pair above it is the other way round. A look-up
// that compared slots instead of full message numbers would go wrong in one direction or the
// other.
const UINT WM_TEST_BESIDE_UNHANDLED = WM_TEST_UNHANDLED + 1024;
// The system picks this number at run time, so it is no compile-time constant, and the map takes
// it through ON_REGISTERED_MESSAGE rather than ON_MESSAGE.
const UINT WM_TEST_REGISTERED = ::RegisterWindowMessageA("VQ.CWndTest.Registered");

// The gaps between these ids matter: 32013, 32014 and 32016 must stay without a handler, because
// the dispatch table sends them to probe the edges of the range and of the single id.
const UINT ID_TEST_SINGLE = 32001;
const UINT ID_TEST_RANGE_FIRST = 32010;
const UINT ID_TEST_RANGE_LAST = 32012;
const UINT ID_TEST_BY_ID = 32015;
const UINT ID_TEST_BASE_COMMAND = 32020;
const UINT ID_TEST_NO_HANDLER = 32030;
const UINT ID_TEST_COMMAND_ONLY = 32031;

const RECT kNoRect = {0, 0, 0, 0};

// Each handler logs its own name and returns a telling value, so a test can see which class's
// entry answered and whether the parameters got through.
class CBaseTestWnd : public CWnd
{
public:
    // Handlers of this class and of the derived one append here in the order they run; tests clear
    // it between messages.
    std::vector<std::string> m_calls;

protected:
    // The sum proves that both parameters arrived: 3 and 4 must come back as 7.
    afx_msg LRESULT OnBaseOnly(WPARAM wParam, LPARAM lParam)
    {
        m_calls.push_back("base-only");
        return static_cast<LRESULT>(wParam + lParam);
    }
    // Returns -1, which the derived handler's wParam * 10 does not give for the values sent here,
    // so the result alone tells the two apart.
    afx_msg LRESULT OnOverriddenInBase(WPARAM, LPARAM)
    {
        m_calls.push_back("base-overridden");
        return -1;
    }
    afx_msg void OnBaseCommand() { m_calls.push_back("base-command"); }
    DECLARE_MESSAGE_MAP()
};

// Names CWnd as the base map, where the search goes on when no entry here matches.
BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
ON_MESSAGE(WM_TEST_BASE_ONLY, OnBaseOnly)
ON_MESSAGE(WM_TEST_OVERRIDDEN, OnOverriddenInBase)
ON_COMMAND(ID_TEST_BASE_COMMAND, OnBaseCommand)
END_MESSAGE_MAP()

class CTestWnd : public CBaseTestWnd
{
public:
    std::vector<UINT_PTR> m_timerTicks;
    std::string m_lastNotify;

protected:
    // Takes the message that the base class handles as well; 5 comes back as 50 when this entry
    // wins.
    afx_msg LRESULT OnOverridden(WPARAM wParam, LPARAM)
    {
        m_calls.push_back("derived-overridden");
        return static_cast<LRESULT>(wParam * 10);
    }
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM)
    {
        m_calls.push_back("registered");
        return static_cast<LRESULT>(wParam + 1000);
    }
    afx_msg LRESULT OnBesideUnhandled(WPARAM, LPARAM)
    {
        m_calls.push_back("beside-unhandled");
        return 8;
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { m_timerTicks.push_back(nIDEvent); }
    afx_msg void OnSingle() { m_calls.push_back("single"); }
    // Serves both the id range and the single ON_COMMAND_ID entry. The id is logged because one
    // function answers for several commands: 32012 gives "range 32012".
    afx_msg void OnRange(UINT nID) { m_calls.push_back("range " + std::to_string(nID)); }
    // A notification handler returns nothing; what it stores through pResult becomes the answer to
    // the WM_NOTIFY sender.
    afx_msg void OnClickItem(NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_calls.push_back("notify " + std::to_string(pNMHDR->idFrom));
        *pResult = 42;
    }
    DECLARE_MESSAGE_MAP()
};

// Chains to CBaseTestWnd, not straight to CWnd. Naming CWnd here would compile, yet the base-only
// message and the base command would no longer find their handlers.
BEGIN_MESSAGE_MAP(CTestWnd, CBaseTestWnd)
ON_MESSAGE(WM_TEST_OVERRIDDEN, OnOverridden)
ON_REGISTERED_MESSAGE(WM_TEST_REGISTERED, OnRegistered)
ON_MESSAGE(WM_TEST_BESIDE_UNHANDLED, OnBesideUnhandled)
ON_WM_TIMER()
ON_COMMAND(ID_TEST_SINGLE, OnSingle)
ON_COMMAND_RANGE(ID_TEST_RANGE_FIRST, ID_TEST_RANGE_LAST, OnRange)
ON_COMMAND_ID(ID_TEST_BY_ID, OnRange)
ON_NOTIFY(NM_CLICK, 5, OnClickItem)
END_MESSAGE_MAP()

bool CreateHidden(CWnd& wnd, LPCSTR name = "test")
{
    // Without WS_VISIBLE the window stays hidden, and the null class name selects the framework's
    // default window class. The comparison turns the BOOL result into a bool.
    return wnd.Create(nullptr, name, WS_CHILD, kNoRect, CWnd::GetDesktopWindow(), 1) != FALSE;
}

// One message to send, with the answer and the log entry it must produce.
struct DispatchCase
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    const char* handler; // nullptr: no handler takes it
};

// The order of the rows is part of the test. WM_TEST_UNHANDLED is sent before and after the
// neighbour that shares its slot, and WM_TEST_BASE_ONLY again after its unhandled neighbour, so an
// answer remembered for the wrong number would show up in the later rows. Handled commands answer
// 1, unhandled ones 0.
std::vector<DispatchCase> DispatchCases()
{
    return {
        {WM_TEST_BASE_ONLY, 3, 4, 7, "base-only"},                // found in the base map
        {WM_TEST_OVERRIDDEN, 5, 0, 50, "derived-overridden"},     // the derived entry wins
        {WM_TEST_REGISTERED, 2, 0, 1002, "registered"},           // a registered message
        {WM_COMMAND, ID_TEST_SINGLE, 0, 1, "single"},             // a menu command
        {WM_COMMAND, ID_TEST_RANGE_LAST, 0, 1, "range 32012"},    // the last id of a range
        {WM_COMMAND, ID_TEST_BASE_COMMAND, 0, 1, "base-command"}, // a command of the base map
        {WM_COMMAND, ID_TEST_RANGE_LAST + 1, 0, 0, nullptr},      // just outside the range
        {WM_COMMAND, ID_TEST_BY_ID, 0, 1, "range 32015"},         // one command, its id passed on
        {WM_COMMAND, ID_TEST_BY_ID - 1, 0, 0, nullptr},           // either side of it: no handler
        {WM_COMMAND, ID_TEST_BY_ID + 1, 0, 0, nullptr},
        {WM_TEST_UNHANDLED, 1, 1, 0, nullptr},
        {WM_TEST_BESIDE_UNHANDLED, 0, 0, 8, "beside-unhandled"}, // a neighbour of a message without one
        {WM_TEST_BESIDE_BASE_ONLY, 0, 0, 0, nullptr},            // and without one beside a handled one
        {WM_TEST_UNHANDLED, 1, 1, 0, nullptr},
        {WM_TEST_BASE_ONLY, 3, 4, 7, "base-only"},
    };
}

// Sends each row through CWnd's SendMessage and checks both the result and the log. The log is
// needed because a result of 0 alone does not prove that no handler ran. The text in how tells the
// passes apart when one fails.
void ExpectDispatch(CTestWnd& wnd, const char* how)
{
    for (const DispatchCase& c : DispatchCases())
    {
        wnd.m_calls.clear();
        EXPECT_EQ(c.result, wnd.SendMessage(c.message, c.wParam, c.lParam))
            << how << ", message " << c.message;
        std::vector<std::string> expected;
        // A row without a handler leaves the expected list empty, so any call at all fails the
        // comparison.
        if (c.handler != nullptr)
            expected.push_back(c.handler);
        EXPECT_EQ(expected, wnd.m_calls) << how << ", message " << c.message << " wParam " << c.wParam;
    }
}
} // namespace

TEST(CWnd, MapDispatchThroughARealWindowAndWithoutOne)
{
    CTestWnd windowed;
    ASSERT_TRUE(CreateHidden(windowed));
    ExpectDispatch(windowed, "window");

    CTestWnd windowless; // a service object whose window does not exist yet
    ExpectDispatch(windowless, "no window");
    LRESULT lResult = 0;
    // OnWndMsg reports through its return value whether an entry took the message, and gives the
    // handler's answer separately: 1 + 2 = 3.
    EXPECT_TRUE(windowless.OnWndMsg(WM_TEST_BASE_ONLY, 1, 2, &lResult));
    EXPECT_EQ(3, lResult);
    EXPECT_FALSE(windowless.OnWndMsg(WM_TEST_UNHANDLED, 0, 0, &lResult));
    // Repeats the pass on the first window, so that anything the windowless dispatch left behind
    // in a shared look-up would be noticed.
    ExpectDispatch(windowed, "window again");

    // the base class's map keeps its own answers after the derived one has answered
    CBaseTestWnd base;
    // wParam is left out, and the base handler ignores it: -1 must come back even though the
    // derived class has answered this same number before.
    EXPECT_EQ(-1, base.SendMessage(WM_TEST_OVERRIDDEN));
    EXPECT_EQ(std::vector<std::string>{"base-overridden"}, base.m_calls);
    // Only the derived map has an entry for this number, so an object of the base class must not
    // see it and answers 0.
    EXPECT_EQ(0, base.SendMessage(WM_TEST_BESIDE_UNHANDLED));
}

TEST(CWnd, CreatesAHiddenChildOfTheDesktopInTheDefaultClass)
{
    CTestWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd, "VQ016ID0016"));
    // The permanent map must give back this very object, not a temporary wrapper around the
    // handle.
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    EXPECT_FALSE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.GetStyle() & WS_CHILD);
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ("VQ016ID0016", text);
    char className[64] = "";
    ::GetClassNameA(wnd.m_hWnd, className, sizeof className);
    EXPECT_STREQ("VQFrameworkWnd", className);
    // Windows sends double-click messages only to windows whose class has CS_DBLCLKS; without it
    // ON_WM_LBUTTONDBLCLK handlers would stay silent.
    EXPECT_TRUE(::GetClassLongA(wnd.m_hWnd, GCL_STYLE) & CS_DBLCLKS);
    // An object that already has a window refuses to create a second one.
    EXPECT_FALSE(wnd.Create(nullptr, "again", WS_CHILD, kNoRect, CWnd::GetDesktopWindow(), 1));
}

namespace
{
// Records what reaches it from the first message of its creation on.
class CCreationWnd : public CWnd
{
public:
    // The value OnCreate answers with when it is not 0; -1 makes the system abandon the creation.
    int m_createResult = 0;
    bool m_sawNcCreate = false;
    // The handle as seen inside WM_CREATE. It shows that the object is attached before the
    // creating call returns, and it keeps the value after m_hWnd is cleared.
    HWND m_hWndAtCreate = nullptr;
    bool m_destroyed = false;
    bool m_postNcDestroyed = false;
    std::unique_ptr<CCreationWnd> m_pChild;
    // Off by default, which also stops the nesting at one level: the child made in OnCreate has it
    // off and creates no child of its own.
    bool m_makeChild = false;

protected:
    // Default processing must still run: its nonzero answer to WM_NCCREATE lets the creation go
    // on, and it stores the window's caption.
    afx_msg LRESULT OnNcCreate(WPARAM wParam, LPARAM lParam)
    {
        m_sawNcCreate = true;
        return DefWindowProc(WM_NCCREATE, wParam, lParam);
    }
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct)
    {
        m_hWndAtCreate = m_hWnd;
        if (m_makeChild)
        {
            // Owned by the parent object rather than by its window, so the child object outlives
            // the destruction of both windows and the test can still read its flags.
            m_pChild = std::make_unique<CCreationWnd>();
            m_pChild->Create(nullptr, "child", WS_CHILD, kNoRect, this, 2);
        }
        // The base handler runs only when the creation is to succeed; any other value goes
        // straight back to the system.
        return m_createResult == 0 ? CWnd::OnCreate(lpCreateStruct) : m_createResult;
    }
    afx_msg void OnDestroy() { m_destroyed = true; }
    // Passes the message on, since an entry in this map keeps it from reaching CWnd's own handler
    // by itself.
    afx_msg void OnNcDestroy() { CWnd::OnNcDestroy(); }
    // Only sets a flag and does not delete the object, because the tests hold these objects on the
    // stack or in a unique_ptr.
    void PostNcDestroy() override { m_postNcDestroyed = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCreationWnd, CWnd)
ON_MESSAGE(WM_NCCREATE, OnNcCreate)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()
} // namespace

namespace
{
// The counter and the replaced procedure are globals because a plain window procedure has no
// object to keep them in.
int g_textsSet = 0;
WNDPROC g_textProc = nullptr;

// Counts each WM_SETTEXT and then hands every message to the replaced procedure, so the text is
// really set and the window otherwise behaves as before.
LRESULT CALLBACK CountTextsSet(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT)
        ++g_textsSet;
    return ::CallWindowProcA(g_textProc, window, message, wParam, lParam);
}
} // namespace

// A caption is set again only when it changes; an empty text and a longer one of the same start count
// as changes.
TEST(CWnd, AWindowsTextIsSetOnlyWhereItDiffers)
{
    CTestWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd, "Screen 1"));
    // Puts the counting procedure in front of the framework's and keeps the old one, which
    // CountTextsSet needs for forwarding and the end of the test for putting it back.
    g_textProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(wnd.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountTextsSet)));
    // Counting starts after the creation, with the caption already at "Screen 1".
    g_textsSet = 0;
    // The counts are running totals, so the order of the steps matters. "Screen 1" equals the
    // caption and leaves 0; "Screen 12" makes 1 and its repeat stays at 1; "Screen 2" makes 2 and
    // the empty text 3. The null text counts as empty, which the window already shows, so it stays
    // at 3.
    const struct
    {
        const char* text;
        int setsAfter;
    } steps[] = {{"Screen 1", 0}, {"Screen 12", 1}, {"Screen 12", 1}, {"Screen 2", 2}, {"", 3}, {nullptr, 3}};
    for (const auto& step : steps)
    {
        AfxSetWindowText(wnd.m_hWnd, step.text);
        EXPECT_EQ(g_textsSet, step.setsAfter) << (step.text != nullptr ? step.text : "(null)");
        CString shown;
        wnd.GetWindowText(shown);
        EXPECT_STREQ(shown, step.text != nullptr ? step.text : "");
    }
    ::SetWindowLongPtrA(wnd.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_textProc));
}

TEST(CWnd, CreationMessagesReachTheMapAndDestructionDetaches)
{
    CCreationWnd wnd;
    wnd.m_makeChild = true; // a creation nested inside a WM_CREATE handler
    ASSERT_TRUE(CreateHidden(wnd));
    EXPECT_TRUE(wnd.m_sawNcCreate);
    EXPECT_EQ(wnd.m_hWnd, wnd.m_hWndAtCreate);
    ASSERT_TRUE(wnd.m_pChild != nullptr);
    ASSERT_TRUE(wnd.m_pChild->m_hWnd != nullptr);
    EXPECT_EQ(wnd.m_pChild->m_hWnd, wnd.m_pChild->m_hWndAtCreate);
    // The parent and the child are found as the original objects, by pointer, which the handle map
    // must provide in both directions.
    EXPECT_EQ(&wnd, wnd.m_pChild->GetParent());
    EXPECT_EQ(wnd.m_pChild.get(), wnd.GetDlgItem(2));

    // Both handles are saved first, because destruction clears m_hWnd and the map could not be
    // asked about them afterwards.
    HWND hWnd = wnd.m_hWnd;
    HWND hChild = wnd.m_pChild->m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_TRUE(wnd.m_destroyed);
    EXPECT_TRUE(wnd.m_postNcDestroyed);
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_TRUE(wnd.m_pChild->m_postNcDestroyed); // children go with their parent
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hChild));
}

TEST(CWnd, ACreationRefusedByOnCreateFailsAndLeavesNothingAttached)
{
    CCreationWnd wnd;
    // Answering -1 to WM_CREATE makes the system destroy the half-made window and the creating
    // call return null.
    wnd.m_createResult = -1;
    EXPECT_FALSE(CreateHidden(wnd));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    // m_hWnd is null by now, so the handle noted inside OnCreate is used to show that the window
    // is gone and no longer mapped.
    EXPECT_FALSE(::IsWindow(wnd.m_hWndAtCreate));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(wnd.m_hWndAtCreate));
    // The refused window still went through its destruction messages. A self-deleting class would
    // therefore already be deleted when Create returns FALSE.
    EXPECT_TRUE(wnd.m_postNcDestroyed);
}

namespace
{
// For objects made with new only, since the object deletes itself when its window ends.
class CSelfDeletingWnd : public CWnd
{
public:
    // The flag belongs to the caller and must outlive the object, because the destructor writes to
    // it.
    explicit CSelfDeletingWnd(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~CSelfDeletingWnd() override { *m_pDeleted = true; }

protected:
    void PostNcDestroy() override { delete this; }

private:
    bool* m_pDeleted;
};
} // namespace

TEST(CWnd, AWindowMayDeleteItsObjectAfterTheLastMessage)
{
    bool deleted = false;
    CWnd* pWnd = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(CreateHidden(*pWnd));
    // After the close the object no longer exists and pWnd dangles, so the handle is copied here
    // for the checks that follow.
    HWND hWnd = pWnd->m_hWnd;
    ::SendMessageA(hWnd, WM_CLOSE, 0, 0); // the default close destroys the window
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(CWnd, PostedMessagesArriveWhenTheQueueRuns)
{
    CTestWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd));
    // A post only queues the message: the log must still be empty on the next line and fills once
    // the queue is pumped.
    EXPECT_TRUE(wnd.PostMessage(WM_TEST_OVERRIDDEN, 4, 0));
    EXPECT_TRUE(wnd.m_calls.empty());
    EXPECT_TRUE(PumpUntil([&] { return !wnd.m_calls.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"derived-overridden"}, wnd.m_calls);

    // Without a window a post would land in the thread's queue as a thread message.
    CTestWnd windowless;
    // The Windows call treats a null window handle as a post to the calling thread, so the wrapper
    // has to refuse it. The peek below, limited to this one message number, confirms that nothing
    // was queued.
    EXPECT_FALSE(windowless.PostMessage(WM_TEST_BASE_ONLY, 1, 1));
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_TEST_BASE_ONLY, WM_TEST_BASE_ONLY, PM_REMOVE));
}

TEST(CWnd, TimersFireUntilKilled)
{
    CTestWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd));
    // For a timer that belongs to a window the answer is the id asked for.
    EXPECT_EQ(7u, wnd.SetTimer(7, 10));
    EXPECT_TRUE(PumpUntil([&] { return wnd.m_timerTicks.size() >= 3; }));
    // Builds as many copies of 7 as there were ticks, so each tick must carry the right id however
    // many arrived.
    EXPECT_EQ(std::vector<UINT_PTR>(wnd.m_timerTicks.size(), 7), wnd.m_timerTicks);
    EXPECT_TRUE(wnd.KillTimer(7));
    size_t ticks = wnd.m_timerTicks.size();
    // Timer messages reach the handler only while the queue is pumped; without this the count
    // would stand still even if the timer were alive.
    PumpFor(100);
    EXPECT_EQ(ticks, wnd.m_timerTicks.size());

    CTestWnd windowless;
    // With a null window handle Windows would start a timer of the thread under an id of its own
    // choosing; 0 shows that none was started.
    EXPECT_EQ(0u, windowless.SetTimer(8, 10));
}

TEST(CWnd, NotificationsReachTheirHandlerWithTheResult)
{
    CTestWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd));
    // The control id stands in the header and again in wParam, as WM_NOTIFY prescribes.
    NMHDR header = {wnd.m_hWnd, 5, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(42, wnd.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&header)));
    EXPECT_EQ(std::vector<std::string>{"notify 5"}, wnd.m_calls);

    wnd.m_calls.clear();
    // Each of the two headers differs from the handled one in one respect, the control id or the
    // code, so an entry that matched on only one of them would be caught.
    NMHDR otherControl = {wnd.m_hWnd, 6, static_cast<UINT>(NM_CLICK)};
    NMHDR otherCode = {wnd.m_hWnd, 5, static_cast<UINT>(NM_DBLCLK)};
    EXPECT_EQ(0, wnd.SendMessage(WM_NOTIFY, 6, reinterpret_cast<LPARAM>(&otherControl)));
    EXPECT_EQ(0, wnd.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&otherCode)));
    EXPECT_TRUE(wnd.m_calls.empty());
}

namespace
{
// A command target without a window, as a document or the application is.
class CTestTarget : public CCmdTarget
{
public:
    int m_commands = 0;
    // Both update handlers write here, so it also shows the order in which items were updated.
    std::vector<UINT> m_updatedIds;

protected:
    afx_msg void OnCommandOnly() { ++m_commands; }
    // Changes three visible things at once, the enabled state, the check and the text, so the test
    // can read each one back from the real control.
    afx_msg void OnUpdateSingle(CCmdUI* pCmdUI)
    {
        m_updatedIds.push_back(pCmdUI->m_nID);
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("Updated");
    }
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI)
    {
        m_updatedIds.push_back(pCmdUI->m_nID);
        pCmdUI->Enable(TRUE);
        pCmdUI->SetRadio(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};

// The command-only id has no update entry and ID_TEST_NO_HANDLER appears nowhere in the map; the
// disabling test depends on both.
BEGIN_MESSAGE_MAP(CTestTarget, CCmdTarget)
ON_COMMAND(ID_TEST_COMMAND_ONLY, OnCommandOnly)
ON_UPDATE_COMMAND_UI(ID_TEST_SINGLE, OnUpdateSingle)
ON_UPDATE_COMMAND_UI_RANGE(ID_TEST_RANGE_FIRST, ID_TEST_RANGE_LAST, OnUpdateRange)
END_MESSAGE_MAP()

// A check box of the system's button class: the framework subclasses it at creation.
struct CheckBox
{
    // Declared before the button, so it is destroyed after it: members go in reverse order.
    CWnd parent;
    CWnd button;
    CCmdUI cmdUI;

    // Results are not checked here; if a creation fails, the button's m_hWnd stays null.
    explicit CheckBox(UINT nID)
    {
        CreateHidden(parent);
        button.Create("BUTTON", "Item", WS_CHILD | BS_AUTOCHECKBOX, RECT{0, 0, 80, 20}, &parent, nID);
        cmdUI.m_nID = nID;
        // m_pOther names the window on which the update handler's calls take effect.
        cmdUI.m_pOther = &button;
    }
    int Check() { return static_cast<int>(button.SendMessage(BM_GETCHECK)); }
};
} // namespace

TEST(CCmdUI, UpdateHandlersSetTheStateOfTheItemsWindow)
{
    CTestTarget target;
    CheckBox single(ID_TEST_SINGLE);
    ASSERT_TRUE(single.button.m_hWnd != nullptr);
    // TRUE means that an update handler was found and run.
    EXPECT_TRUE(single.cmdUI.DoUpdate(&target, TRUE));
    EXPECT_FALSE(single.button.IsWindowEnabled());
    EXPECT_EQ(BST_CHECKED, single.Check());
    CString text;
    single.button.GetWindowText(text);
    EXPECT_STREQ("Updated", text);

    CheckBox ranged(ID_TEST_RANGE_FIRST + 1);
    // Starts disabled, so that the handler's Enable(TRUE) makes a visible difference.
    ranged.button.EnableWindow(FALSE);
    EXPECT_TRUE(ranged.cmdUI.DoUpdate(&target, TRUE));
    EXPECT_TRUE(ranged.button.IsWindowEnabled());
    EXPECT_EQ(BST_CHECKED, ranged.Check());
    EXPECT_EQ((std::vector<UINT>{ID_TEST_SINGLE, ID_TEST_RANGE_FIRST + 1}), target.m_updatedIds);
}

TEST(CCmdUI, ItemsWithoutAnyHandlerAreDisabledOnRequest)
{
    // Each row gives the item's state before the update, the request and the state expected after
    // it.
    struct Case
    {
        UINT nID;
        BOOL bDisableIfNoHandler;
        BOOL enabledAfter;
        BOOL disabledBefore;
    } cases[] = {
        {ID_TEST_NO_HANDLER, TRUE, FALSE, FALSE},  // neither a command nor an update handler
        {ID_TEST_NO_HANDLER, FALSE, TRUE, FALSE},  // left alone when not asked
        {ID_TEST_NO_HANDLER, FALSE, FALSE, TRUE},  // left alone, disabled
        {ID_TEST_COMMAND_ONLY, TRUE, TRUE, FALSE}, // a command handler keeps it enabled
        {ID_TEST_COMMAND_ONLY, TRUE, TRUE, TRUE},  // and enables it again once a handler takes it
    };
    CTestTarget target;
    for (const Case& c : cases)
    {
        CheckBox item(c.nID);
        // Every round has a fresh control, so no state carries over from the row before.
        item.button.EnableWindow(!c.disabledBefore);
        // The answer is FALSE in all rows, even for the id with a command handler: it tells only
        // of update handlers, while the enabled state shows the rest.
        EXPECT_FALSE(item.cmdUI.DoUpdate(&target, c.bDisableIfNoHandler)) << c.nID;
        EXPECT_EQ(c.enabledAfter, item.button.IsWindowEnabled()) << c.nID << " " << c.bDisableIfNoHandler;
    }
    EXPECT_EQ(0, target.m_commands); // looking a command up does not run it
    EXPECT_TRUE(target.m_updatedIds.empty());

    // With an info block OnCmdMsg only fills in who would handle the command; with a null one it
    // runs the handler. The count of 1 at the end proves that the first call ran nothing.
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    EXPECT_TRUE(target.OnCmdMsg(ID_TEST_COMMAND_ONLY, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(&target, info.pTarget);
    EXPECT_TRUE(target.OnCmdMsg(ID_TEST_COMMAND_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, target.m_commands);
}

namespace
{
// Every typed handler writes what the message crackers handed it.
class CCrackerWnd : public CWnd
{
public:
    // Holds only the latest note, so a test has to read it after each message.
    std::string m_last;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy) { Note("size", nType, cx, cy); }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Note("ldown", nFlags, point.x, point.y); }
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { Note("lup", nFlags, point.x, point.y); }
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { Note("ldbl", nFlags, point.x, point.y); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point) { Note("move", nFlags, point.x, point.y); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Note("key", nChar, nRepCnt, nFlags); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { Note("char", nChar, nRepCnt, nFlags); }
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { Note("show", bShow, nStatus, 0); }
    // The comparison with this shows that the handle in wParam was turned back into the object
    // that owns it.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos) { Note("menu", pWnd == this, pos.x, pos.y); }
    afx_msg void OnSetFocus(CWnd* pOldWnd) { Note("setfocus", pOldWnd == this, 0, 0); }
    afx_msg void OnKillFocus(CWnd* pNewWnd) { Note("killfocus", pNewWnd == nullptr, 0, 0); }
    afx_msg BOOL OnEraseBkgnd(CDC*)
    {
        Note("erase", 0, 0, 0);
        return TRUE;
    }
    afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyData)
    {
        // Takes the length from cbData, since copied data need not end in a zero.
        std::string data(static_cast<const char*>(pCopyData->lpData), pCopyData->cbData);
        m_last =
            "copy " + std::to_string(pWnd == this) + " " + std::to_string(pCopyData->dwData) + " " + data;
        return TRUE;
    }
    afx_msg void OnClose() { Note("close", 0, 0, 0); } // kept open: no default processing
    afx_msg void OnPaint()
    {
        // BeginPaint clears the window's update region; without it the system would keep producing
        // WM_PAINT.
        PAINTSTRUCT ps;
        ::BeginPaint(m_hWnd, &ps);
        ::EndPaint(m_hWnd, &ps);
        Note("paint", 0, 0, 0);
    }
    DECLARE_MESSAGE_MAP()

private:
    // Numbers and comparisons alike are written as integers, so a true comparison shows as 1.
    void Note(const char* what, long a, long b, long c)
    {
        m_last =
            std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
    }
};

BEGIN_MESSAGE_MAP(CCrackerWnd, CWnd)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_SHOWWINDOW()
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_ERASEBKGND()
ON_WM_COPYDATA()
ON_WM_CLOSE()
ON_WM_PAINT()
END_MESSAGE_MAP()
} // namespace

TEST(CWnd, TypedHandlersReceiveTheCrackedParameters)
{
    CCrackerWnd wnd;
    ASSERT_TRUE(CreateHidden(wnd));
    WPARAM self = reinterpret_cast<WPARAM>(wnd.m_hWnd);
    // The expected text follows from the packed values. MAKELPARAM(-3, 7) keeps -3 as the low word
    // 0xFFFD, which must be read as signed; MK_LBUTTON | MK_SHIFT is 1 | 4 = 5; VK_F5 is 116, and
    // the high word 0x4000 is 16384.
    struct Case
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        const char* expected;
    } cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), 0, "size 2 640 480"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 7), 0, "ldown 1 -3 7"}, // coordinates are signed
        {WM_LBUTTONUP, 0, MAKELPARAM(10, -20), 0, "lup 0 10 -20"},
        {WM_LBUTTONDBLCLK, MK_LBUTTON | MK_SHIFT, MAKELPARAM(1, 2), 0, "ldbl 5 1 2"},
        {WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(300, 400), 0, "move 8 300 400"},
        {WM_KEYDOWN, VK_F5, MAKELPARAM(3, 0x4000), 0, "key 116 3 16384"},
        {WM_CHAR, 'a', MAKELPARAM(1, 0x1E), 0, "char 97 1 30"},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, 0, "show 1 3 0"},
        {WM_CONTEXTMENU, self, MAKELPARAM(-1, -1), 0, "menu 1 -1 -1"}, // the keyboard's context menu
        {WM_SETFOCUS, self, 0, 0, "setfocus 1 0 0"},
        {WM_KILLFOCUS, 0, 0, 0, "killfocus 1 0 0"},
        {WM_ERASEBKGND, 0, 0, TRUE, "erase 0 0 0"},
        {WM_CLOSE, 0, 0, 0, "close 0 0 0"},
        {WM_PAINT, 0, 0, 0, "paint 0 0 0"},
    };
    for (const Case& c : cases)
    {
        // Cleared first, so a message that reaches no handler cannot pass on the note of the one
        // before.
        wnd.m_last.clear();
        EXPECT_EQ(c.result, wnd.SendMessage(c.message, c.wParam, c.lParam)) << c.expected;
        EXPECT_EQ(c.expected, wnd.m_last);
    }
    EXPECT_TRUE(wnd.IsWindow()); // the handled WM_CLOSE did not destroy it

    char payload[] = "abc";
    // The length of 3 leaves out the terminating zero, and the handler must see exactly "abc".
    COPYDATASTRUCT copyData = {77, 3, payload};
    EXPECT_EQ(TRUE, wnd.SendMessage(WM_COPYDATA, self, reinterpret_cast<LPARAM>(&copyData)));
    EXPECT_EQ("copy 1 77 abc", wnd.m_last);
}

TEST(CWnd, ForeignWindowsGetTemporaryWrappersAndCanBeSubclassed)
{
    HWND hForeign = ::CreateWindowExA(0, "STATIC", "foreign", WS_CHILD, 0, 0, 10, 10, ::GetDesktopWindow(),
                                      nullptr, nullptr, nullptr);
    ASSERT_TRUE(hForeign != nullptr);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hForeign));
    // No object owns this window, so FromHandle makes a temporary wrapper, while
    // FromHandlePermanent still answers null.
    CWnd* pTemp = CWnd::FromHandle(hForeign);
    ASSERT_TRUE(pTemp != nullptr);
    EXPECT_EQ(hForeign, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hForeign));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
    // Discards the temporary wrappers; pTemp must not be used from here on.
    CWnd::DeleteTempMap();

    CTestWnd wnd;
    // From here the window belongs to wnd, and FromHandle gives that object instead of a temporary
    // one.
    ASSERT_TRUE(wnd.SubclassWindow(hForeign));
    EXPECT_EQ(&wnd, CWnd::FromHandle(hForeign));
    EXPECT_EQ(7, ::SendMessageA(hForeign, WM_TEST_BASE_ONLY, 3, 4)); // through our map now
    ::SetWindowTextA(hForeign, "kept by the static control");        // and its own procedure
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ("kept by the static control", text);
    EXPECT_FALSE(CTestWnd().SubclassWindow(hForeign)); // one object per window

    // Detaching gives the handle back and ends the object's tie to the window, which the test then
    // destroys itself through the Windows call.
    EXPECT_EQ(hForeign, wnd.Detach());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hForeign));
    EXPECT_TRUE(::DestroyWindow(hForeign));
}

TEST(CWnd, SafeHandleOfANullObjectIsNull)
{
    CWnd* pNone = nullptr;
    EXPECT_EQ(nullptr, pNone->GetSafeHwnd());
    CWnd unattached;
    EXPECT_EQ(nullptr, unattached.GetSafeHwnd());
    EXPECT_EQ(::GetDesktopWindow(), CWnd::GetDesktopWindow()->GetSafeHwnd());
}

namespace
{
class CAnswerWnd : public CWnd
{
protected:
    // Adds 100, so a caller can tell that the answer came from this module's handler.
    afx_msg LRESULT OnAsked(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam + 100); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnswerWnd, CWnd)
ON_MESSAGE(WM_APP + 12, OnAsked)
END_MESSAGE_MAP()
} // namespace

TEST(CWnd, WindowsOfAnotherLibraryAnswerThroughTheSameProcedure)
{
    HMODULE hLibrary = ::LoadLibraryA("WindowFixture.dll");
    ASSERT_TRUE(hLibrary != nullptr);
    // The detour through void* avoids a direct cast between unrelated function pointer types,
    // which compilers may warn about.
    auto createFixtureWindow = reinterpret_cast<CWnd* (*)()>(
        reinterpret_cast<void*>(::GetProcAddress(hLibrary, "CreateFixtureWindow")));
    ASSERT_TRUE(createFixtureWindow != nullptr);
    CWnd* pFixture = createFixtureWindow();
    ASSERT_TRUE(pFixture != nullptr);
    // Saved because the object deletes itself with its window, and the map is asked about the
    // handle afterwards.
    HWND hFixture = pFixture->m_hWnd;
    EXPECT_EQ(pFixture, CWnd::FromHandlePermanent(hFixture)); // one handle map for the process

    CAnswerWnd answer;
    ASSERT_TRUE(CreateHidden(answer));
    EXPECT_EQ(42, ::SendMessageA(hFixture, WM_APP + 10, 21, 0));
    // Passes the handle of a window of this module along in lParam. OnAsked adds 100 to what it is
    // sent, and 5 must come back as 106.
    EXPECT_EQ(106, ::SendMessageA(hFixture, WM_APP + 11, 5, reinterpret_cast<LPARAM>(answer.m_hWnd)));

    // Has to come before the library is freed, since the window's object was made by the library
    // and its code must still be loaded while it is destroyed.
    EXPECT_TRUE(pFixture->DestroyWindow()); // the library's object deletes itself
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hFixture));
    ::FreeLibrary(hLibrary);
}
