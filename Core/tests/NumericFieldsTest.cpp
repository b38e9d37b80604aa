// The toolbar number fields: Enter in each kind of field, the position toolbar's fields against a
// recording main frame (modes, limits by panel model, range errors, the rectangle sent, the spin steps
// of the size fields) and the limits table.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <map>

#include "CWnd.h"
#include "Frame/CNumericEdit.h"
#include "Frame/CPositionSizeToolBar.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{

// Tests the number fields by handing them a hand-built Enter key, with no message loop, and judges
// the outcome by what the recording windows received and which message boxes came up. Type puts
// the text in and returns the field's verdict on the key; on the way the field has the hub check
// the text and then sends the value to the online window, the core or the frame, depending on its
// kind. The windows read m_model and m_onlineAnswer when a message arrives, so a test can change
// them between two entries. Toolbar tests that need the fields call CreateToolBar before they
// touch one.
constexpr UINT kGeneralCommand = 32954;
// The four commands must stay consecutive: CreateToolBar counts through them from 59395 to 59398,
// and the frame works out the mode from the distance to the first.
constexpr UINT kFirstPositionCommand = 59395; // X, Y, width, height

MSG EnterKey(const CWnd& edit, bool repeated = false)
{
    MSG message = {};
    message.hwnd = edit.GetSafeHwnd();
    message.message = WM_KEYDOWN;
    message.wParam = VK_RETURN;
    // Bit 30 of a WM_KEYDOWN's lParam says the key was already down, which marks an auto-repeat;
    // the plain 1 is a repeat count of one for a fresh press.
    message.lParam = repeated ? 1 << 30 : 1;
    return message;
}

// A slot table whose hub checks integers, whose project database answers a model, and whose core,
// online window and main frame record what they are sent.
class NumericFieldsTest : public ::testing::Test
{
protected:
    // The frame takes no slot here: the fields and the toolbar reach it as their parent window.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        m_process.Table().RegisterSlot(SLOT_ONLINE, m_online.Handle());
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_texts.Handle());
    }

    // Adds the general field first and then X, Y, width and height; the spin ids in the tests
    // count in this order. A failed ASSERT leaves only this helper, so the calling test still runs
    // on.
    void CreateToolBar()
    {
        ASSERT_TRUE(m_bar.Create(CWnd::FromHandle(m_frame.Handle()), 1002));
        ASSERT_TRUE(m_bar.AddField(kGeneralCommand));
        for (UINT command = kFirstPositionCommand; command < kFirstPositionCommand + 4; ++command)
            ASSERT_TRUE(m_bar.AddField(command));
    }
    // Replaces the whole text and returns what the field made of Enter: TRUE when it swallowed the
    // key, FALSE when the key goes on to normal handling.
    BOOL Type(CNumericEdit& edit, LPCSTR text)
    {
        edit.SetWindowText(text);
        MSG enter = EnterKey(edit);
        return edit.PreTranslateMessage(&enter);
    }
    // Builds a rectangle whose right and bottom lie one past the selection: 10, 20, 30, 40 becomes
    // {10, 20, 40, 60}. The rectangles the toolbar sends back end on the last pixel instead.
    void ShowSelection(int x, int y, int width, int height)
    {
        PositionSelectionInfo info;
        info.m_Count = 0;
        info.m_Rect = {x, y, x + width, y + height};
        m_bar.ShowSelection(info);
    }
    std::vector<RECT> SentRectangles() const { return m_rectangles; }

    // Members are destroyed in reverse order, so the slot table outlives the windows registered in
    // it, and the toolbar further down goes before its parent frame.
    SlotTableProcess m_process;
    int32_t m_model = 19;
    // The verdict goes back through lParam, while the returned 1 only says that the message was
    // answered.
    RecordingWindow m_hub{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_HUB_VALIDATE_INTEGER)
            return 0;
        const CString& text = *reinterpret_cast<const CString*>(wParam);
        char* end = nullptr;
        // Only the end pointer matters, not the number. "4x" stops at the x and fails; an empty
        // text stops at its terminator at once, which is why IsEmpty is asked as well.
        strtol(text, &end, 10);
        *reinterpret_cast<int32_t*>(lParam) = !text.IsEmpty() && *end == '\0';
        return 1;
    }};
    RecordingWindow m_database{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PDB_GET_MODEL)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = m_model;
        return 1;
    }};
    RecordingWindow m_projects{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_ORIENTATION)
            *reinterpret_cast<int32_t*>(lParam) = 0;
        return 1;
    }};
    // The increment goes into the second integer behind lParam, so whoever asks must pass room for
    // at least two; the first one is left alone.
    RecordingWindow m_core{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_CORE_GET_VALUE)
            reinterpret_cast<int32_t*>(lParam)[1] = 5; // the address increment
        return 1;
    }};
    // Every message text names its arguments, so a box shows which field and range it meant.
    RecordingWindow m_texts{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The format must fit the arguments of the message: the general field's range error has
        // two numbers and gives "-999..999", the other texts begin with the field's name and give
        // "X 0..639".
        if (message != WM_STR_GET_MESSAGE_TEXT)
            return 0;
        *reinterpret_cast<CString*>(lParam) = wParam == TXT_MSG_VALUE_OUT_OF_RANGE ? "%d..%d" : "%s %d..%d";
        return 1;
    }};
    // Answer to whatever the online window is sent; 0 stands for a panel that did not take the
    // screen number.
    LRESULT m_onlineAnswer = 1;
    RecordingWindow m_online{[this](UINT, WPARAM, LPARAM) { return m_onlineAnswer; }};
    std::vector<RECT> m_rectangles;
    // Turns a command into the mode of its field: the general command gives 1, and 59395 to 59398
    // give 2 to 5. An accepted position or size arrives as a rectangle and is kept in order of
    // arrival.
    RecordingWindow m_frame{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE)
            *reinterpret_cast<int32_t*>(lParam) =
                wParam == kGeneralCommand ? 1 : static_cast<int32_t>(wParam - kFirstPositionCommand) + 2;
        else if (message == WM_CORE_MAIN_SEND_ACTIVE_OBJECTS)
        {
            // Unlike the other answers, this pair is written through wParam. The 12 is the lower
            // bound seen in the height errors, the 10 the one that stops the width's spin.
            reinterpret_cast<int32_t*>(wParam)[0] = 10; // the smallest width and height the selection takes
            reinterpret_cast<int32_t*>(wParam)[1] = 12;
        }
        else if (message == WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST)
            m_rectangles.push_back(*reinterpret_cast<const RECT*>(lParam));
        return 1;
    }};
    CPositionSizeToolBar m_bar;
    MessageBoxAnswerer m_boxes;
};

TEST_F(NumericFieldsTest, EnterInAScreenNumberGoesToThePanelAndPassesOnOnlyWhenItGotThere)
{
    CNumericEdit edit;
    const RECT rect = {0, 0, 40, 20};
    // The field is given no kind, so this also pins down that a new field sends screen numbers.
    ASSERT_TRUE(edit.Create(WS_CHILD | ES_NUMBER, rect, CWnd::FromHandle(m_frame.Handle()), 32941));
    EXPECT_FALSE(Type(edit, "12")); // goes on to the platform
    ASSERT_EQ(m_online.Count(WM_ONLINE_GOTO_SCREEN), 1);
    // Looks at the last message received, so nothing may be sent to the online window after the
    // screen number.
    EXPECT_EQ(m_online.Received().back().lParam, 12);
    m_onlineAnswer = 0;
    EXPECT_TRUE(Type(edit, "13")); // swallowed
    // The text is still "13"; a repeat that was not ignored would raise the count to 3.
    MSG repeated = EnterKey(edit, true);
    EXPECT_TRUE(edit.PreTranslateMessage(&repeated));
    EXPECT_EQ(m_online.Count(WM_ONLINE_GOTO_SCREEN), 2); // the repeat did nothing
}

TEST_F(NumericFieldsTest, ARangedValueReachesTheSelectionOnlyWithinItsBounds)
{
    CNumericEdit edit;
    const RECT rect = {0, 0, 40, 20};
    ASSERT_TRUE(edit.Create(WS_CHILD, rect, CWnd::FromHandle(m_frame.Handle()), 100));
    edit.SetKind(CNumericEdit::KIND_RANGED_VALUE);
    // Both bounds belong to the range: 50 is taken, 51 and 0 fall just outside.
    edit.SetRange(1, 50);
    EXPECT_TRUE(Type(edit, "50"));
    ASSERT_EQ(m_core.Count(WM_CORE_SEND_ACTIVE_OBJECTS), 1);
    EXPECT_EQ(m_core.Received().back().lParam, 50);
    // The first two fail the range and the last two the integer check; each brings up one box,
    // which makes the four counted below.
    for (LPCSTR refused : {"51", "0", "4x", ""})
        EXPECT_TRUE(Type(edit, refused)) << refused;
    EXPECT_EQ(m_core.Count(WM_CORE_SEND_ACTIVE_OBJECTS), 1);
    EXPECT_EQ(m_boxes.Count(), 4u);
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(NumericFieldsTest, PositionFieldsSendTheRectangleWithinThePanelsLimits)
{
    CreateToolBar();
    ShowSelection(10, 20, 30, 40);
    EXPECT_STREQ([&] { CString t; m_bar.Field(CPositionSizeToolBar::MODE_WIDTH).GetWindowText(t); return t; }(), "30");

    // 639 is the highest X for model 19. The other three values come from the shown selection, so
    // the rectangle runs from 639 to 668 across and from 20 to 59 down.
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_X), "639"));
    ASSERT_EQ(SentRectangles().size(), 1u);
    const RECT sent = SentRectangles()[0];
    EXPECT_EQ(sent.left, 639);
    EXPECT_EQ(sent.top, 20);
    EXPECT_EQ(sent.right, 639 + 30 - 1);
    EXPECT_EQ(sent.bottom, 20 + 40 - 1);

    // Model 19 allows X up to 639 and a height from the selection's 12 up to 479.
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_X), "640"));
    // 11 is one below the selection's smallest height and 480 one above the panel's limit, so both
    // errors name the same range.
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_HEIGHT), "11"));
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_HEIGHT), "480"));
    EXPECT_EQ(SentRectangles().size(), 1u);
    ASSERT_EQ(m_boxes.Count(), 3u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "X 0..639");
    EXPECT_EQ(m_boxes.Boxes()[1].text, "H 12..479");
    EXPECT_EQ(m_boxes.Boxes()[2].text, "H 12..479");
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_HEIGHT), "12"));
    EXPECT_EQ(SentRectangles().size(), 2u);

    // A model without limits takes only 0, and a width of 0 not even that while the minimum is above.
    m_model = 999;
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_Y), "0"));
    EXPECT_EQ(SentRectangles().size(), 3u);
    // The width's range would run from 10 to 0 here, which leaves no number that fits.
    EXPECT_TRUE(Type(m_bar.Field(CPositionSizeToolBar::MODE_WIDTH), "0"));
    EXPECT_EQ(SentRectangles().size(), 3u);
}

TEST_F(NumericFieldsTest, TheGeneralFieldSetsTheIncrementAndFallsBackToItWhenLeft)
{
    CreateToolBar();
    CNumericEdit& general = m_bar.Field(CPositionSizeToolBar::MODE_GENERAL);
    EXPECT_TRUE(Type(general, "-999"));
    ASSERT_EQ(m_core.Count(WM_CORE_SET_TOOLBAR_STATE), 1);
    EXPECT_EQ(m_core.Received().back().lParam, -999);
    // One past the upper bound: the core hears nothing more and the box names the range alone,
    // without a field name.
    EXPECT_TRUE(Type(general, "1000"));
    EXPECT_EQ(m_core.Count(WM_CORE_SET_TOOLBAR_STATE), 1);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "-999..999");

    // Leaving the field drops the refused 1000 and shows the increment the core answers, 5, not
    // the -999 accepted before.
    m_bar.LeaveField(general);
    CString text;
    general.GetWindowText(text);
    EXPECT_STREQ(text, "5");
}

TEST_F(NumericFieldsTest, ASizeSpinStepPastItsBoundSetsTheBoundAndIsRefused)
{
    CreateToolBar();
    // The width starts at the smallest the frame allows, so a single step down already crosses the
    // bound.
    ShowSelection(0, 0, 10, 40);
    NMUPDOWN step = {};
    step.hdr.hwndFrom = m_bar.Spin(CPositionSizeToolBar::MODE_WIDTH).GetSafeHwnd();
    // The width is the fourth field after general, X and Y, hence the offset 3.
    step.hdr.idFrom = CPositionSizeToolBar::kFirstSpinId + 3;
    step.hdr.code = UDN_DELTAPOS;
    step.iPos = 10;
    step.iDelta = -1;
    // Any nonzero answer to UDN_DELTAPOS keeps the up-down control from moving. Here 10 - 1 = 9 is
    // below 10, so the field stays at the bound and no rectangle goes out.
    EXPECT_EQ(m_bar.SendMessage(WM_NOTIFY, step.hdr.idFrom, reinterpret_cast<LPARAM>(&step)), -1);
    CString text;
    m_bar.Field(CPositionSizeToolBar::MODE_WIDTH).GetWindowText(text);
    EXPECT_STREQ(text, "10");
    EXPECT_TRUE(SentRectangles().empty());

    step.iDelta = 1;
    // 10 + 1 = 11 is allowed: the step is let through and the right edge becomes 10.
    EXPECT_EQ(m_bar.SendMessage(WM_NOTIFY, step.hdr.idFrom, reinterpret_cast<LPARAM>(&step)), 0);
    ASSERT_EQ(SentRectangles().size(), 1u);
    EXPECT_EQ(SentRectangles()[0].right, 0 + 11 - 1);
}

TEST_F(NumericFieldsTest, DockedVerticallyTheFieldsHideAndComeBackWhenDockedAlong)
{
    CreateToolBar();
    const HWND edit = m_bar.Field(CPositionSizeToolBar::MODE_X).GetSafeHwnd();
    // IsWindowVisible is also false when a parent is hidden, so the field may only count as hidden
    // if the bar is too. The checks below read the field's own style bit for the same reason.
    EXPECT_TRUE(IsWindowVisible(edit) || !IsWindowVisible(m_bar.GetSafeHwnd()));
    m_bar.CalcDynamicLayout(0, CPositionSizeToolBar::LAYOUT_COMMIT | CPositionSizeToolBar::LAYOUT_VERTDOCK);
    EXPECT_TRUE(m_bar.IsCompact());
    EXPECT_FALSE(GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE);
    m_bar.CalcDynamicLayout(0, CPositionSizeToolBar::LAYOUT_HORZ); // measured only
    EXPECT_TRUE(m_bar.IsCompact());
    m_bar.CalcDynamicLayout(0, CPositionSizeToolBar::LAYOUT_COMMIT | CPositionSizeToolBar::LAYOUT_HORZ);
    EXPECT_FALSE(m_bar.IsCompact());
    EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE);
}

// Added through the toolbars' control request, a field leaves the bar marked compact: the next
// committed horizontal layout places it.
TEST_F(NumericFieldsTest, AFieldAddedByTheControlRequestIsLaidOutByTheNextCommittedLayout)
{
    ASSERT_TRUE(m_bar.Create(CWnd::FromHandle(m_frame.Handle()), 1002));
    EXPECT_FALSE(m_bar.AddControl(kFirstPositionCommand, 2)) << "no field of another type";
    EXPECT_EQ(m_bar.Field(CPositionSizeToolBar::MODE_X).GetSafeHwnd(), nullptr);
    ASSERT_TRUE(m_bar.AddControl(kFirstPositionCommand, CPositionSizeToolBar::kFieldControl));
    const HWND edit = m_bar.Field(CPositionSizeToolBar::MODE_X).GetSafeHwnd();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(m_bar.IsCompact());
    m_bar.CalcDynamicLayout(0, CPositionSizeToolBar::LAYOUT_COMMIT | CPositionSizeToolBar::LAYOUT_HORZ);
    EXPECT_FALSE(m_bar.IsCompact());
    EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE);
}

// The limits are the last coordinates, so a width of 320 gives 319. Model 23 swaps its two limits
// for orientation 1 only; orientation 2 counts like 0. Models 3 and 999 have no limits of their
// own and get 0 for both.
TEST(PositionLimits, FollowThePanelModelAndOrientation)
{
    struct Case
    {
        int model;
        int orientation;
        int horizontal;
        int vertical;
    } cases[] = {{2, 0, 319, 239}, {54, 1, 319, 239}, {19, 0, 639, 479}, {21, 0, 799, 599},
                 {23, 1, 99, 299},  {23, 0, 299, 99},  {23, 2, 299, 99},  {3, 0, 0, 0}, {999, 0, 0, 0}};
    for (const Case& c : cases)
    {
        const PanelPositionLimits limits = CPositionSizeToolBar::LimitsOf(c.model, c.orientation);
        EXPECT_EQ(limits.m_Horizontal, c.horizontal) << c.model;
        EXPECT_EQ(limits.m_Vertical, c.vertical) << c.model;
    }
}

} // namespace
