// The requests other components send the editor frame, driven through their messages: what reaches
// the pane views, the screen frames' views and the stand-ins, and what the status-bar and ribbon
// elements show afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CBCGPRibbonStatusBar.h"
#include "CCmdUI.h"
#include "CDWordArray.h"
#include "Frame/CTextRibbonProgressBar.h"
#include "Frame/CZoomRibbonSlider.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "WorkspaceFixture.h"

namespace
{
// A pane or screen view whose window records what it is sent and answers a fixed value.
class RequestsViewDouble : public CView
{
public:
    // The fixed answer tells the doubles apart: when a request returns 3, the view made with 3 was
    // the one that answered.
    explicit RequestsViewDouble(LRESULT answer = 0) : m_window([answer](UINT, WPARAM, LPARAM) { return answer; })
    {
        // Attaching the recording window's handle makes messages sent to this view land in the
        // recorder, without creating a real view window.
        Attach(m_window.Handle());
    }
    // The destructor's body runs before the members are destroyed, so the view lets go of the
    // handle while the recording window still exists.
    ~RequestsViewDouble() override { Detach(); }
    // Counts the call without running the base class, so a test can see that the frame called this
    // function directly and not through a message.
    void OnInitialUpdate() override { ++m_initialUpdates; }

    RecordingWindow m_window;
    int m_initialUpdates = 0;
};

class RequestsCmdUI : public CCmdUI
{
public:
    explicit RequestsCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { m_enabled = on ? 1 : 0; }
    // Stays at -1 when no handler calls Enable.
    int m_enabled = -1;
};

class SevaMainFrameRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // Message texts and UI texts get the same form here, T with the number and a colon, so a
        // label and its value read as "T200:-12".
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_MESSAGE_TEXT && message != WM_STR_GET_UI_TEXT)
                    return 0;
                TextAt(lParam).Format("T%u:", static_cast<UINT>(wParam));
                return 1;
            });
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_frame = new CSevaMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_SEVA_FRAME));
    }
    void TearDown() override { m_frame->DestroyWindow(); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return m_frame->SendMessage(message, wParam, lParam);
    }
    CString Text(UINT id) const { return m_frame->RibbonText(id); }
    CString StatusText(UINT id)
    {
        CBCGPBaseRibbonElement* pane = m_frame->GetStatusBar().FindElement(id);
        // A missing pane gives a text that no test expects, so the comparison fails with a
        // readable value instead of a null pointer being used.
        return pane != nullptr ? CString(pane->GetText()) : CString("(none)");
    }

    // A screen frame in the MDI client whose active view is the recording view.
    CMDIChildWnd* AddScreenFrame(RequestsViewDouble& view)
    {
        auto* child = new CMDIChildWnd;
        if (!child->Create(nullptr, "Screen", WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 200},
                           m_frame))
            return nullptr;
        // The frame only points at the caller's view and does not own it. The test has to clear
        // the active view before it destroys the frame.
        child->SetActiveView(&view, FALSE);
        return child;
    }

    int Enabled(UINT id)
    {
        RequestsCmdUI cmdUI(id);
        // FALSE leaves an item without a handler alone, so 0 means that the frame itself disabled
        // it.
        cmdUI.DoUpdate(m_frame, FALSE);
        return cmdUI.m_enabled;
    }

    WorkspaceHost m_host;
    RecordingWindow m_strings;
    RecordingWindow m_projectManager;
    RecordingWindow m_database;
    CSevaMainFrame* m_frame = nullptr;
};

TEST_F(SevaMainFrameRequestsTest, TheZoomSliderFollowsTheZoomFactorInItsFourRanges)
{
    struct Case
    {
        float factor;
        int position;
        const char* text;
    };
    // The scale is not even: 50 to 100 percent takes positions 0 to 5000, 100 to 300 takes 5000 to
    // 7500, and 300 to 400 takes 7500 to 10000. So 200 percent lies at 5000 + 100 x 12.5 = 6250.
    // For 0.755 the text is rounded to 76 while the position is that of 75 percent, 25 x 100 =
    // 2500.
    const Case cases[] = {{1.0f, 5000, "100 %"}, {0.5f, 0, "50 %"},     {3.0f, 7500, "300 %"},
                          {3.5f, 8750, "350 %"}, {4.0f, 10000, "400 %"}, {0.755f, 2500, "76 %"},
                          {2.0f, 6250, "200 %"}};
    for (const Case& c : cases)
    {
        float factor = c.factor;
        // The factor travels by address in wParam, not in lParam as in most of the other requests.
        EXPECT_EQ(Send(WM_CORE_MAIN_SET_ZOOM_SLIDER, reinterpret_cast<WPARAM>(&factor)), 1);
        EXPECT_EQ(m_frame->GetZoomSlider()->GetPos(), c.position) << c.factor;
        EXPECT_STREQ(StatusText(32971), c.text) << c.factor;
    }
}

TEST_F(SevaMainFrameRequestsTest, TheSliderMovedZoomsThroughTheProjectManager)
{
    std::vector<float> factors;
    m_projectManager.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_SET_ZOOM_FACTOR)
                factors.push_back(*reinterpret_cast<float*>(lParam));
            return 1;
        });
    const struct
    {
        int position;
        const char* text;
        // The reverse of the scale above, with the percentage cut to a whole number: position 8749
        // gives 300 + 1249 / 25 = 349.96, so 349 percent and a factor of 3.49.
        float factor;
    } cases[] = {{0, "50 %", 0.5f},      {5000, "100 %", 1.0f},  {7500, "300 %", 3.0f},
                 {8749, "349 %", 3.49f}, {10000, "400 %", 4.0f}, {6250, "200 %", 2.0f}};
    for (const auto& c : cases)
    {
        // Moving the slider in code is followed by its command, which stands for the notification
        // a user's drag would cause.
        m_frame->GetZoomSlider()->SetPos(c.position, FALSE);
        m_frame->SendMessage(WM_COMMAND, 35130, 0);
        EXPECT_STREQ(StatusText(32971), c.text) << c.position;
        // Guards the call to back() on an empty vector. Neighbouring cases expect different
        // factors, so a later move that sent nothing would still fail the comparison.
        ASSERT_FALSE(factors.empty());
        EXPECT_FLOAT_EQ(factors.back(), c.factor) << c.position;
    }
}

TEST_F(SevaMainFrameRequestsTest, TheProjectSizeBarCountsInSixtyFourBitsAndKeepsItsPositionWithoutAMaximum)
{
    // Both scripts capture these by reference; each block sets them and then asks the frame to
    // show the size again.
    uint32_t size = 0;
    uint32_t maximum = 0;
    m_projectManager.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            // Only the size field of the caller's record is filled; the rest stays as the frame
            // prepared it.
            reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ProjectDataSize = size;
            return 1;
        });
    m_database.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PDB_GET_MEMORY_LIMIT)
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = maximum;
            return 1;
        });
    CTextRibbonProgressBar& bar = *m_frame->GetProjectSizeBar();
    EXPECT_EQ(bar.GetPos(), 50) << "the bar starts half full";

    size = 0;
    maximum = 0;
    EXPECT_EQ(Send(WM_CORE_MAIN_SHOW_PROJECT_SIZE), 1);
    EXPECT_STREQ(bar.GetText(), "0 bytes");
    // With a maximum of 0 there is nothing to divide by, so only the text is renewed.
    EXPECT_EQ(bar.GetPos(), 50) << "no maximum: the position stays";

    size = 50000000; // size x 100 passes 32 bits
    maximum = 100000000;
    Send(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    EXPECT_STREQ(bar.GetText(), "50000000 bytes");
    // 50000000 x 100 is 5000000000. Kept in 32 bits it would wrap to 705032704 and give position 7
    // instead of 50.
    EXPECT_EQ(bar.GetPos(), 50);

    size = 300;
    maximum = 200;
    Send(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    // 300 x 100 / 200 is 150, past the bar's end.
    EXPECT_EQ(bar.GetPos(), 100) << "clamped to the bar's range";
}

// The panes show the last position sent when the program next waits for input (the idle update of
// the commands' states), or at once on a refresh (no position); the line feed that ends each text
// shows as nothing.
TEST_F(SevaMainFrameRequestsTest, ThePositionPanesShowTheLastLabelledValuesAtIdleAndZeroRefreshesAtOnce)
{
    EXPECT_STREQ(m_frame->GetXPane()->GetText(), "X:0000");
    EXPECT_STREQ(m_frame->GetYPane()->GetText(), "Y:0000");
    EXPECT_EQ(Send(WM_CORE_MAIN_SHOW_TEXT_200, 0, 0), 1);
    EXPECT_STREQ(m_frame->GetXPane()->GetText(), "X:0000") << "nothing sent, nothing shown";
    // No message loop runs in the test, so the idle update is sent by hand. With no position
    // waiting it must leave the first texts alone.
    Send(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_STREQ(m_frame->GetXPane()->GetText(), "X:0000");

    int32_t moves[][2] = {{5, 6}, {7, 8}, {-12, 345}};
    for (int32_t* position : moves)
        EXPECT_EQ(Send(WM_CORE_MAIN_SHOW_TEXT_200, 0, reinterpret_cast<LPARAM>(position)), 1);
    // Three positions were sent but a single idle update follows, and only the last of them is
    // shown. This keeps fast mouse moves from repainting the panes each time.
    Send(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_STREQ(m_frame->GetXPane()->GetText(), "T200:-12");
    EXPECT_STREQ(m_frame->GetYPane()->GetText(), "T201:345");

    int32_t last[2] = {40, 2};
    Send(WM_CORE_MAIN_SHOW_TEXT_200, 0, reinterpret_cast<LPARAM>(last));
    // A null position acts as a flush: the waiting values appear without an idle update.
    EXPECT_EQ(Send(WM_CORE_MAIN_SHOW_TEXT_200, 0, 0), 1);
    EXPECT_STREQ(m_frame->GetXPane()->GetText(), "T200:40") << "a refresh shows the waiting position";
    EXPECT_STREQ(m_frame->GetYPane()->GetText(), "T201:2");
}

TEST_F(SevaMainFrameRequestsTest, TheProjectManagersStatusIsShown)
{
    MainStatusRequest status;
    status.m_Kind = 26;
    status.m_TextNumber = 402;
    // For this kind the value is itself a text number, so both numbers are looked up and joined
    // with a space.
    status.m_Value = 403;
    EXPECT_EQ(Send(WM_CORE_MAIN_SHOW_STATUS, 0, reinterpret_cast<LPARAM>(&status)), 1);
    EXPECT_STREQ(StatusText(35119), "T402: T403:");
    // A request without a record is accepted and still answers 1.
    EXPECT_EQ(Send(WM_CORE_MAIN_SHOW_STATUS, 0, 0), 1);
}

TEST_F(SevaMainFrameRequestsTest, CommandIdsGiveTheirFieldAndModeNumbers)
{
    const struct
    {
        UINT message;
        WPARAM command;
        int32_t field;
    } cases[] = {{WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE, 32954, 1}, {WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE, 59395, 2},
                 {WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE, 59398, 5}, {WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE, 59394, 77},
                 {WM_CORE_MAIN_COMMAND_TO_MODE, 59394, 1},       {WM_CORE_MAIN_COMMAND_TO_MODE, 59400, 2},
                 {WM_CORE_MAIN_COMMAND_TO_MODE, 59395, 77}};
    for (const auto& c : cases)
    {
        // 77 marks an untouched output. A command without a number leaves it alone while the
        // answer is still 1, so callers cannot tell from the return value and must set their own
        // default first.
        int32_t field = 77;
        EXPECT_EQ(Send(c.message, c.command, reinterpret_cast<LPARAM>(&field)), 1);
        EXPECT_EQ(field, c.field) << c.message << " " << c.command;
    }
}

TEST_F(SevaMainFrameRequestsTest, ThePaneViewsAreAskedByModeAndAbsentOnesAreSkipped)
{
    // Each double answers its own number, which makes the return values below name the view asked
    // last.
    RequestsViewDouble tree(2), text(3), list(4), parts(5);
    // Doubles in place of the frame's own screen list and parts palette views.
    m_frame->SetPaneView(CSevaMainFrame::PaneView::ScreenList, &list);
    m_frame->SetPaneView(CSevaMainFrame::PaneView::PartRepresentation, &parts);
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 0, 0), 5) << "the absent tree and text views are skipped";
    m_frame->SetPaneView(CSevaMainFrame::PaneView::ProjectTree, &tree);
    m_frame->SetPaneView(CSevaMainFrame::PaneView::ObjectText, &text);
    // Now all four views are present and the parts view still answers, so it is asked last in mode
    // 0. The mode is in lParam; the 9 in wParam does not reach the list, which gets 1.
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 9, 0), 5) << "the last view asked answers";
    EXPECT_EQ(list.m_window.WParamsOf(WM_CORE_PANE_VIEW_REFRESH), (std::vector<WPARAM>{1, 1}));
    EXPECT_EQ(tree.m_window.WParamsOf(WM_CORE_PANE_VIEW_REFRESH), std::vector<WPARAM>{0});
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 0, 0), 5);
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 0, 1), 5);
    EXPECT_EQ(parts.m_window.Count(WM_PARTREP_RELOAD), 1);
    // Mode 3 asks the text view alone, mode 5 asks none and gives 0, and mode 6 goes to the
    // compare tree.
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 0, 3), 3);
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 0, 5), 0);
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_PANES, 0, 6), 1) << "the compare tree the pane made answers";
    // The text view missed the first refresh because it was not yet set. The two later ones in
    // mode 0 and the one in mode 3 make three.
    EXPECT_EQ(text.m_window.Count(WM_CORE_PANE_VIEW_REFRESH), 3);

    // Here wParam picks the pane: 2 is the project tree and 4 the screen list, each with its own
    // message, while 3 has no target and gives 0.
    EXPECT_EQ(Send(WM_CORE_MAIN_FORWARD_TO_PANE, 2, 77), 2);
    EXPECT_EQ(Send(WM_CORE_MAIN_FORWARD_TO_PANE, 4, 77), 4);
    EXPECT_EQ(Send(WM_CORE_MAIN_FORWARD_TO_PANE, 3, 77), 0);
    EXPECT_EQ(tree.m_window.Count(WM_PROJECT_TREE_GET_SCREEN_RECORD), 1);
    EXPECT_EQ(list.m_window.Count(WM_SCREEN_LIST_GET_CURRENT_SCREEN), 1);

    EXPECT_EQ(Send(WM_CORE_MAIN_NOTIFY_PART_PANE, 7, 8), 1);
    EXPECT_EQ(Send(WM_CORE_MAIN_NOTIFY_PART_PANE_2, 9, 10), 1);
    EXPECT_EQ(Send(WM_CORE_MAIN_NOTIFY_TEXT_VIEW, 11, 12), 1);
    EXPECT_EQ(parts.m_window.WParamsOf(WM_PARTREP_SHOW_NAMES), std::vector<WPARAM>{7});
    EXPECT_EQ(parts.m_window.WParamsOf(WM_PARTREP_REFRESH), std::vector<WPARAM>{9});
    EXPECT_EQ(text.m_window.WParamsOf(WM_TEXTVIEW_SET_COLUMNS), std::vector<WPARAM>{11});
    // This request calls the parts view's OnInitialUpdate directly, so it shows in the double's
    // counter and not among the recorded messages.
    EXPECT_EQ(Send(WM_CORE_MAIN_RUN_CALLBACK), 1);
    EXPECT_EQ(parts.m_initialUpdates, 1);

    CDWordArray windows;
    EXPECT_EQ(Send(WM_CORE_MAIN_GET_PANE_WINDOWS, 0, reinterpret_cast<LPARAM>(&windows)), 1);
    ASSERT_EQ(windows.GetSize(), 4);
    // The array holds 32-bit values, so each handle is widened through uintptr_t before the
    // comparison. The order is tree, text, parts and list, which callers reading by index depend
    // on.
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<uintptr_t>(windows[0])), tree.m_window.Handle());
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<uintptr_t>(windows[1])), text.m_window.Handle());
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<uintptr_t>(windows[2])), parts.m_window.Handle());
    EXPECT_EQ(reinterpret_cast<HWND>(static_cast<uintptr_t>(windows[3])), list.m_window.Handle());
    // The doubles are locals that end with this test, before TearDown destroys the frame, so the
    // frame must drop its pointers to them here.
    for (auto pane : {CSevaMainFrame::PaneView::ProjectTree, CSevaMainFrame::PaneView::ObjectText,
                      CSevaMainFrame::PaneView::ScreenList, CSevaMainFrame::PaneView::PartRepresentation})
        m_frame->SetPaneView(pane, nullptr);
}

TEST_F(SevaMainFrameRequestsTest, TheScreenListRefreshRunsUnderTheWaitCursor)
{
    m_projectManager.SetUnscriptedAnswer(7);
    RequestsViewDouble list; // in place of the frame's own screen list view
    m_frame->SetPaneView(CSevaMainFrame::PaneView::ScreenList, &list);
    // The 7 is the project manager's answer, since the list double answers 0. The list still gets
    // the refresh, with wParam passed on.
    EXPECT_EQ(Send(WM_CORE_MAIN_REFRESH_SCREEN_LIST, 3), 7);
    EXPECT_EQ(list.m_window.WParamsOf(WM_CORE_PANE_VIEW_REFRESH), std::vector<WPARAM>{3});
    // Begin and end must come in pairs, or the wait cursor would stay on after the refresh.
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_BEGIN_WAIT_CURSOR), 1);
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_END_WAIT_CURSOR), 1);
    m_frame->SetPaneView(CSevaMainFrame::PaneView::ScreenList, nullptr);
}

TEST_F(SevaMainFrameRequestsTest, TheProjectTreePaneShowsAndHidesOnRequest)
{
    EXPECT_EQ(Send(WM_CORE_MAIN_TREE_PANE_REQUEST, 0, 0), 1);
    // This request reports whether the tree pane is visible, so it is used to check both the
    // hiding and the showing.
    EXPECT_EQ(Send(WM_CORE_MAIN_PANE_REQUEST_6054), 0);
    EXPECT_FALSE(m_frame->IsPaneVisible(CSevaMainFrame::Pane::ProjectTree));
    EXPECT_EQ(Send(WM_CORE_MAIN_TREE_PANE_REQUEST, 1, 0), 1);
    EXPECT_EQ(Send(WM_CORE_MAIN_PANE_REQUEST_6054), 1);
    m_frame->SendMessage(WM_COMMAND, 33042, 0);
    EXPECT_TRUE(m_frame->IsPaneVisible(CSevaMainFrame::Pane::Compare)) << "command 33042 shows the compare tree";
}

TEST_F(SevaMainFrameRequestsTest, ScreenFramesReceiveTheBroadcastsTheToolAndTheSizeRequest)
{
    int32_t size[2] = {0, 0};
    EXPECT_EQ(Send(WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size)), 0) << "no screen frame";
    RequestsViewDouble first, second;
    CMDIChildWnd* firstFrame = AddScreenFrame(first);
    CMDIChildWnd* secondFrame = AddScreenFrame(second);
    ASSERT_NE(firstFrame, nullptr);
    ASSERT_NE(secondFrame, nullptr);

    EXPECT_EQ(Send(WM_CORE_MAIN_BROADCAST_6038, 1, 2), 1);
    EXPECT_EQ(Send(WM_CORE_MAIN_BROADCAST_TO_VIEWS, 0, 5), 1);
    // Both broadcasts arrive as the same redraw message, each with its own wParam: 1 from the
    // first and 0 from the second.
    EXPECT_EQ(first.m_window.WParamsOf(WM_CORE_VIEW_SET_REDRAW), (std::vector<WPARAM>{1, 0}));
    EXPECT_EQ(second.m_window.WParamsOf(WM_CORE_VIEW_SET_REDRAW), (std::vector<WPARAM>{1, 0}));

    EXPECT_EQ(Send(WM_CORE_MAIN_SELECT_TOOL, 0, 12), 1);
    EXPECT_EQ(m_frame->GetCurrentTool(), 12);

    // The active child answers the size with its own handler: the plain frame has none.
    EXPECT_EQ(Send(WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size)), 0);
    // The views are locals of the test, so each frame lets go of its view before its window is
    // destroyed.
    firstFrame->SetActiveView(nullptr, FALSE);
    secondFrame->SetActiveView(nullptr, FALSE);
    firstFrame->DestroyWindow();
    secondFrame->DestroyWindow();
}

TEST_F(SevaMainFrameRequestsTest, TheWorkspaceSettingsSheetIsTheCores)
{
    RecordingWindow core([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_CORE_EDIT_WORKSPACE_SETTINGS ? 3 : 0; });
    // The core takes its slot after the frame was loaded, which works because the frame looks the
    // slot up when the request comes. Its answer of 3 is returned unchanged.
    m_host.Register(SLOT_CORE, core);
    EXPECT_EQ(Send(WM_CORE_MAIN_EDIT_WORKSPACE_SETTINGS), 3);
}

TEST_F(SevaMainFrameRequestsTest, TheOnlineScreenNumberIsWrittenAndReadBack)
{
    // Unlike a digits-only check, this one accepts a minus sign in first place, as screen numbers
    // may be negative here.
    m_host.SetHubExtra(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_HUB_VALIDATE_INTEGER)
                return 0;
            const CString& text = TextAt(wParam);
            bool valid = !text.IsEmpty();
            for (int i = 0; i < text.GetLength(); ++i)
                valid = valid && ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-'));
            *reinterpret_cast<int32_t*>(lParam) = valid ? 1 : 0;
            return 1;
        });
    EXPECT_EQ(Send(WM_CORE_MAIN_SET_SCREEN_NUMBER, 0, -7), 0);
    EXPECT_STREQ(Text(32896), "-7");
    int16_t number = 0;
    EXPECT_EQ(Send(WM_CORE_MAIN_GET_SCREEN_NUMBER, 0, reinterpret_cast<LPARAM>(&number)), 1);
    EXPECT_EQ(number, -7);
    for (const char* bad : {"", "12a"})
    {
        m_frame->SetRibbonText(32896, bad);
        // 99 shows that a refused text leaves the caller's number untouched; only the return of 0
        // reports the failure.
        number = 99;
        EXPECT_EQ(Send(WM_CORE_MAIN_GET_SCREEN_NUMBER, 0, reinterpret_cast<LPARAM>(&number)), 0) << bad;
        EXPECT_EQ(number, 99);
    }
}

TEST_F(SevaMainFrameRequestsTest, TheRibbonNumberEditTakesTheIncrement)
{
    EXPECT_EQ(Send(WM_CORE_MAIN_SET_RIBBON_NUMBER, 25, 1), 1);
    EXPECT_STREQ(Text(32954), "25");
    EXPECT_EQ(Enabled(32954), 1);
    // The number passes through the unsigned wParam and must come out signed again: -3 and not a
    // huge value. lParam 0 disables the edit, 1 enables it.
    Send(WM_CORE_MAIN_SET_RIBBON_NUMBER, static_cast<WPARAM>(-3), 0);
    EXPECT_STREQ(Text(32954), "-3");
    EXPECT_EQ(Enabled(32954), 0) << "the idle update keeps it disabled";
}

TEST_F(SevaMainFrameRequestsTest, TheNumberEditIsClampedIntoItsRangeAndPassedToTheCore)
{
    std::vector<LPARAM> numbers;
    RecordingWindow core(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // Keeps each number handed to the core in order, so the test sees what was sent and
            // not only what the edit shows.
            if (message == WM_CORE_SET_TOOLBAR_STATE)
                numbers.push_back(lParam);
            return 1;
        });
    m_host.Register(SLOT_CORE, core);
    for (const char* typed : {"5000", "-5000", "", "17"})
    {
        m_frame->SetRibbonText(32954, typed);
        m_frame->SendMessage(WM_COMMAND, 32954, 0);
    }
    // 5000 and -5000 are pulled to the limits 999 and -999, an empty text counts as 0, and 17
    // passes as typed. Each entry is sent, also when it had to be changed.
    EXPECT_EQ(numbers, (std::vector<LPARAM>{999, -999, 0, 17}));
    EXPECT_STREQ(Text(32954), "17");
}
} // namespace
