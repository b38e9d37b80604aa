// The dialog base and the sheet base on the fixture's templates: help goes to the hub with the window's
// HELPINFO, F1 shows none, a double click's release closes with OK, a box about to show is placed, and
// the old wheel message is not registered on this system.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "Frame/CBaseDlg.h"
#include "Frame/CBasePSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "DialogDriver.h"
#include "Frame/DialogPatterns.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/PageFixtureRecord.h"

namespace DialogBaseTests
{
// Dialog the tests run modally or modeless; it counts how often OnOK is reached, so closing
// through OK can be told from a dialog that just ends.
class ListDialog : public CBaseDlg
{
public:
    ListDialog() : CBaseDlg(kFixtureDialogTemplate) {}
    // Gives the window a context help id before the base handler runs. The help test expects this
    // same sum, 0x30000 plus the template's id, back in dwContextId.
    BOOL OnInitDialog() override
    {
        ::SetWindowContextHelpId(m_hWnd, 0x30000 + kFixtureDialogTemplate);
        return CBaseDlg::OnInitDialog();
    }
    void OnOK() override
    {
        // The count lives in the C++ object, not in the window, so a test can still read it after
        // DoModal has returned and the window is gone.
        ++m_oks;
        CBaseDlg::OnOK();
    }
    int m_oks = 0;
};

class DialogBaseTest : public ::testing::Test
{
protected:
    // The dialog templates live in the fixture DLL, so MFC's resource handle has to point there
    // before a test creates a dialog. The old handle is kept for TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_fixture = AfxLoadLibrary("PageFactoryFixture.dll");
        ASSERT_NE(m_fixture, nullptr);
        m_kept = AfxGetResourceHandle();
        AfxSetResourceHandle(m_fixture);
    }
    void TearDown() override
    {
        // The slot goes back to the process's own hub window before m_hub is destroyed, so it
        // never names a dead window. The resource handle is likewise restored before the library
        // it points into is freed.
        m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
        AfxSetResourceHandle(m_kept);
        AfxFreeLibrary(m_fixture);
    }
    // The hub that records the help requests, in place of the stand-in.
    void RecordHelp() { m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle()); }

    // Declared first and therefore destroyed last: m_hub's window goes away while the process is
    // still there.
    SlotTableProcess m_process;
    RecordingWindow m_hub{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        // lParam points at the sender's structure, so the contents are copied; the tests read
        // m_help after the send has returned.
        if (message == WM_HUB_SHOW_HELP)
            m_help = *reinterpret_cast<HELPINFO*>(lParam);
        return 1;
    }};
    HELPINFO m_help = {};
    HINSTANCE m_fixture = nullptr;
    HINSTANCE m_kept = nullptr;
};

TEST_F(DialogBaseTest, HelpGoesToTheHubWithTheDialogsHelpInfoAndF1ShowsNone)
{
    RecordHelp();
    ListDialog dialog;
    ASSERT_TRUE(dialog.Create(kFixtureDialogTemplate));
    // F1 arrives as WM_HELP. The TRUE says it was handled, and the count of 0 says nothing reached
    // the hub.
    EXPECT_EQ(dialog.SendMessage(WM_HELP, 0, 0), TRUE);
    EXPECT_EQ(m_hub.Count(WM_HUB_SHOW_HELP), 0);
    dialog.SendMessage(WM_COMMAND, CBaseDlg::ID_DEFAULT_HELP, 0);
    ASSERT_EQ(m_hub.Count(WM_HUB_SHOW_HELP), 1);
    EXPECT_EQ(m_hub.WParamsOf(WM_HUB_SHOW_HELP)[0], 1u);
    // 28 is the size of HELPINFO in a 32-bit build: five fields of 4 bytes and a POINT of 8. With
    // 64-bit handles the structure is larger and this check fails.
    EXPECT_EQ(m_help.cbSize, 28u);
    EXPECT_EQ(m_help.iContextType, HELPINFO_WINDOW);
    EXPECT_EQ(m_help.hItemHandle, dialog.GetSafeHwnd());
    EXPECT_EQ(m_help.dwContextId, 0x30000u + kFixtureDialogTemplate);
    EXPECT_EQ(m_help.MousePos.x, 0);
    dialog.DestroyWindow();
}

TEST_F(DialogBaseTest, TheSheetsHelpNamesTheActivePage)
{
    RecordHelp();
    // Declared before the sheet so that it outlives it, as the pages are built with its address.
    PageFixtureRecord record;
    CBasePSheet sheet;
    sheet.AddPagesFromList(kMixedListCount, &record);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    // The second page is made active so that a help request naming the first page, or the sheet
    // itself, would fail the check on hItemHandle.
    sheet.SetActivePage(1);
    sheet.SendMessage(WM_COMMAND, CBasePSheet::ID_HELP, 0);
    ASSERT_EQ(m_hub.Count(WM_HUB_SHOW_HELP), 1);
    EXPECT_EQ(m_help.hItemHandle, sheet.GetPage(1)->GetSafeHwnd());
    EXPECT_EQ(sheet.SendMessage(WM_HELP, 0, 0), TRUE);
    EXPECT_EQ(m_hub.Count(WM_HUB_SHOW_HELP), 1) << "F1 shows no help";
    sheet.DestroyWindow();
}

TEST_F(DialogBaseTest, AfterADoubleClickTheReleaseClosesTheDialogWithOk)
{
    DialogDriver driver;
    driver.Queue([](CDialog& dialog) {
        // The cast holds because the dialog run below is a ListDialog. The release is posted, not
        // sent, so it goes through the message queue and the dialog's modal loop picks it up.
        static_cast<ListDialog&>(dialog).m_CloseOnClick = 1;
        HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), kFixtureDialogList);
        ::PostMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    });
    ListDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_oks, 1);
    EXPECT_EQ(driver.Refused(), 0);

    driver.Queue([](CDialog& dialog) {
        ::PostMessageA(::GetDlgItem(dialog.GetSafeHwnd(), kFixtureDialogList), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    });
    ListDialog plain;
    EXPECT_EQ(plain.DoModal(), IDCANCEL) << "without the flag a release closes nothing";
    EXPECT_EQ(plain.m_oks, 0);
}

TEST_F(DialogBaseTest, ABoxAboutToShowIsPlacedAndAnUnknownTitleChangesNothing)
{
    ListDialog dialog;
    ASSERT_TRUE(dialog.Create(kFixtureDialogTemplate));
    CBaseDlg box(kPlacedBoxTemplate);
    ASSERT_TRUE(box.Create(kPlacedBoxTemplate));
    // Starts the box away from the expected position, so that finding it at 20, 40 below proves a
    // move.
    box.SetWindowPos(nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT before = {};
    box.GetWindowRect(&before);

    CString unknown = "No Such Box";
    // The message carries the address of a CString with the title. SendMessage returns after the
    // handler has finished, so a local string is enough.
    dialog.SendMessage(CBaseDlg::WM_PLACE_FOUND_DIALOG, 0, reinterpret_cast<LPARAM>(&unknown));
    RECT unchanged = {};
    box.GetWindowRect(&unchanged);
    EXPECT_EQ(unchanged.left, before.left);

    CString title = "Placed Box";
    dialog.SendMessage(CBaseDlg::WM_PLACE_FOUND_DIALOG, 0, reinterpret_cast<LPARAM>(&title));
    RECT placed = {};
    box.GetWindowRect(&placed);
    EXPECT_EQ(placed.left, 20);
    EXPECT_EQ(placed.top, 40);
    EXPECT_EQ(placed.right - placed.left, before.right - before.left) << "the size stays";
    box.DestroyWindow();
    dialog.DestroyWindow();
}

TEST(DialogBaseWheel, ThisSystemHasNoOldWheelMessage)
{
    // Numbers of registered messages start at 0xC000, so 0 can't be mistaken for one.
    EXPECT_EQ(CBaseDlg::WheelRollMessage(), 0u);
}

namespace
{
// A window that records each wheel message it is offered and answers its own number.
struct WheelStop
{
    HWND window;
    WPARAM wParam;
};
// Filled by the window procedure and by WheelDialog in order of arrival, so the index shows the
// step of the relay. It is cleared before each relay under test.
std::vector<WheelStop> g_wheelStops;

LRESULT CALLBACK WheelRecorderProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEWHEEL)
    {
        // The message must not reach DefWindowProc, which passes an unhandled wheel message on to
        // the parent itself. The parents would then be recorded twice and the relay's own steps
        // could not be counted.
        g_wheelStops.push_back({hWnd, wParam});
        return ::GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

// The dialog with its wheel relay reachable: on this system the old message is never registered.
class WheelDialog : public ListDialog
{
public:
    using CBaseDlg::OnWheelRoll;

protected:
    afx_msg LRESULT OnWheel(WPARAM wParam, LPARAM)
    {
        g_wheelStops.push_back({m_hWnd, wParam});
        // Returns without calling the base for the same reason; 0 means not handled.
        return m_answer;
    }
    DECLARE_MESSAGE_MAP()

public:
    LRESULT m_answer = 0;
};

BEGIN_MESSAGE_MAP(WheelDialog, ListDialog)
ON_MESSAGE(WM_MOUSEWHEEL, OnWheel)
END_MESSAGE_MAP()

HWND WheelRecorder(HWND parent, LONG_PTR answer)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WheelRecorderProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WheelRecorder";
    ::RegisterClassA(&windowClass); // a second registration fails harmlessly
    // As child windows the recorders are destroyed together with their parent, so the test has no
    // clean-up of its own for them. The answer is stored after creation; until then it is 0.
    HWND window = ::CreateWindowExA(0, "WheelRecorder", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, parent, nullptr,
                                    windowClass.hInstance, nullptr);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, answer);
    return window;
}
} // namespace

// The old wheel message, relayed: offered as WM_MOUSEWHEEL (the delta in the high word, Ctrl and Shift
// in the low one) to the focus window, an edit inside a group, then up its parents until one answers
// non-zero; the dialog itself when no window has the focus.
TEST_F(DialogBaseTest, TheWheelGoesToTheFocusWindowThenUpItsParentsUntilOneAnswers)
{
    WheelDialog dialog;
    ASSERT_TRUE(dialog.Create(kFixtureDialogTemplate));
    dialog.ShowWindow(SW_SHOW);
    HWND group = WheelRecorder(dialog.GetSafeHwnd(), 0);
    HWND edit = WheelRecorder(group, 0);
    ASSERT_NE(edit, nullptr);
    const WPARAM delta = static_cast<WPARAM>(-120);
    // The same -120 as the high word of WM_MOUSEWHEEL: in 16 bits it is 65536 - 120 = 65416, or
    // 0xFF88. The low word is 0 as no key is held.
    const WPARAM plain = MAKEWPARAM(0, 0xFF88);

    ::SetFocus(edit);
    ASSERT_EQ(::GetFocus(), edit);
    ::SetWindowLongPtrA(group, GWLP_USERDATA, 5);
    g_wheelStops.clear();
    // The edit answers 0, so the relay goes on to the group. Its 5 ends the walk and becomes the
    // result, and the dialog is not asked.
    EXPECT_EQ(dialog.OnWheelRoll(delta, MAKELPARAM(30, 40)), 5);
    ASSERT_EQ(g_wheelStops.size(), 2u) << "the edit, then its group, which answers";
    EXPECT_EQ(g_wheelStops[0].window, edit);
    EXPECT_EQ(g_wheelStops[1].window, group);
    EXPECT_EQ(g_wheelStops[0].wParam, plain);

    ::SetWindowLongPtrA(group, GWLP_USERDATA, 0);
    dialog.m_answer = 7;
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit marks a key as down. SetKeyboardState changes this thread's key table, so no
    // real key press is needed.
    keys[VK_CONTROL] = 0x80;
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    g_wheelStops.clear();
    EXPECT_EQ(dialog.OnWheelRoll(delta, 0), 7);
    // The keys are released before the checks, as a failing ASSERT leaves the test at once and
    // would leave them down for later tests.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    ASSERT_EQ(g_wheelStops.size(), 3u) << "nobody below answers: up to the dialog";
    EXPECT_EQ(g_wheelStops[2].window, dialog.GetSafeHwnd());
    // MK_CONTROL is 8 and MK_SHIFT is 4, so the low word is 12 beside the unchanged delta.
    EXPECT_EQ(g_wheelStops[2].wParam, MAKEWPARAM(MK_CONTROL | MK_SHIFT, 0xFF88));

    dialog.m_answer = 0;
    g_wheelStops.clear();
    EXPECT_EQ(dialog.OnWheelRoll(delta, 0), 0) << "no window above the dialog: the last answer";
    EXPECT_EQ(g_wheelStops.size(), 3u);

    ::SetFocus(nullptr);
    dialog.m_answer = 9;
    g_wheelStops.clear();
    EXPECT_EQ(dialog.OnWheelRoll(delta, 0), 9);
    ASSERT_EQ(g_wheelStops.size(), 1u) << "without a focus window the dialog alone";
    EXPECT_EQ(g_wheelStops[0].window, dialog.GetSafeHwnd());
    dialog.DestroyWindow();
}
} // namespace DialogBaseTests
