// The tool bar with embedded windows on the small frame: the number field over position 15, a list
// over the positions the main window's answer names, the vertical layout's plain buttons, and a
// spin step sent to the core.
#include "ClassicFrameFixture.h"

#include <commctrl.h>

#include "CControlBar.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Frame/CEmbeddedControlsToolBar.h"

namespace EmbeddedControlsToolBarTests
{
// Gives the bar thirty plain buttons and two recording windows, one standing in as the
// application's main window and one as the core, so that a test can see which positions a control
// takes and what the bar sends.
class EmbeddedControlsToolBarTest : public ClassicFrameFixture
{
protected:
    static constexpr UINT kNumberId = 34001;
    static constexpr UINT kZoomId = 34002;

    void SetUp() override
    {
        ClassicFrameFixture::SetUp();
        // The answer is written through lParam: 1 for the zoom command and 0 for any other, so
        // another id asked for as a list finds no positions.
        m_main.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_CORE_MAIN_COMMAND_TO_MODE)
                    *reinterpret_cast<int32_t*>(lParam) = wParam == kZoomId ? 1 : 0;
                return 1;
            });
        // The main window that answers which list a command is for.
        m_previousMain = AfxGetApp()->m_pMainWnd;
        // The wrapper only borrows the handle of m_main, so TearDown detaches it again before
        // either member is destroyed.
        m_mainWnd.Attach(m_main.Handle());
        AfxGetApp()->m_pMainWnd = &m_mainWnd;
        m_host.Register(SLOT_CORE, m_core);
        ASSERT_TRUE(m_bar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
        // The control must know the size of TBBUTTON before the first button is added.
        SendMessageA(m_bar.GetSafeHwnd(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        // Positions 0 to 29 get the commands 33000 to 33029, which covers position 15 for the
        // number field and 26 to 28 for the list. A control put over a position replaces that
        // command by its own id.
        std::vector<TBBUTTON> buttons(30);
        for (int index = 0; index < 30; ++index)
            buttons[index] = {index, 33000 + index, TBSTATE_ENABLED, BTNS_BUTTON, {0}, 0, 0};
        SendMessageA(m_bar.GetSafeHwnd(), TB_ADDBUTTONSA, buttons.size(),
                     reinterpret_cast<LPARAM>(buttons.data()));
        m_bar.MoveWindow(0, 0, 1200, 30);
    }
    void TearDown() override
    {
        // The application gets its former main window back before the wrapper loses its handle and
        // before the base destroys the frame.
        AfxGetApp()->m_pMainWnd = m_previousMain;
        m_mainWnd.Detach();
        ClassicFrameFixture::TearDown();
    }

    RecordingWindow m_main;
    CWnd m_mainWnd;
    CWnd* m_previousMain = nullptr;
    RecordingWindow m_core;
    CEmbeddedControlsToolBar m_bar;
};

TEST_F(EmbeddedControlsToolBarTest, TheNumberFieldStandsOverItsButtonAndGivesWayWhenDockedVertically)
{
    ASSERT_TRUE(m_bar.AddControl(kNumberId, CEmbeddedControlsToolBar::kNumberField));
    EXPECT_FALSE(m_bar.IsVerticalLayout());
    CRect button;
    m_bar.GetItemRect(CEmbeddedControlsToolBar::kNumberPosition, &button);
    // Both rectangles are in the bar's client coordinates, since the field is a child of the bar,
    // so the left edges compare directly.
    CRect field = PlaceOf(m_bar.GetNumberField());
    EXPECT_EQ(button.left, field.left);
    EXPECT_EQ(32, field.Width());
    EXPECT_EQ(kNumberId, m_bar.GetItemID(CEmbeddedControlsToolBar::kNumberPosition));
    EXPECT_TRUE(m_bar.GetNumberField().IsWindowVisible());
    m_bar.SetNumber(42);
    CString text;
    m_bar.GetNumberField().GetWindowText(text);
    EXPECT_STREQ("42", text);

    // Only the commit flag makes the new layout stick: the button takes its vertical command and
    // the field is hidden. The horizontal commit below brings the field back.
    m_bar.CalcDynamicLayout(-1, LM_COMMIT | LM_VERTDOCK);
    EXPECT_TRUE(m_bar.IsVerticalLayout());
    EXPECT_EQ(CEmbeddedControlsToolBar::kVerticalNumberCommand,
              m_bar.GetItemID(CEmbeddedControlsToolBar::kNumberPosition));
    EXPECT_FALSE(m_bar.GetNumberField().IsWindowVisible());
    m_bar.CalcDynamicLayout(-1, LM_VERTDOCK); // asked without commit: the layout stays
    EXPECT_TRUE(m_bar.IsVerticalLayout());
    m_bar.CalcDynamicLayout(-1, LM_COMMIT | LM_HORZ | LM_HORZDOCK);
    EXPECT_FALSE(m_bar.IsVerticalLayout());
    EXPECT_TRUE(m_bar.GetNumberField().IsWindowVisible());
    EXPECT_FALSE(m_bar.AddControl(34009, 3)) << "no control of another type";
}

TEST_F(EmbeddedControlsToolBarTest, TheZoomListTakesThePositionsTheMainWindowNames)
{
    ASSERT_TRUE(m_bar.AddControl(kZoomId, CEmbeddedControlsToolBar::kList));
    // The main window's answer of 1 stands for three neighbouring positions; each takes the list's
    // id, and the list starts at the left edge of the first.
    for (int position = 26; position <= 28; ++position)
        EXPECT_EQ(kZoomId, m_bar.GetItemID(position)) << position;
    CRect button;
    m_bar.GetItemRect(26, &button);
    EXPECT_EQ(button.left, PlaceOf(m_bar.GetZoomList()).left);
    EXPECT_FALSE(m_bar.AddControl(34003, CEmbeddedControlsToolBar::kList)) << "the main window names no list";
}

TEST_F(EmbeddedControlsToolBarTest, ASpinStepSendsTheNewValueToTheCore)
{
    ASSERT_TRUE(m_bar.AddControl(kNumberId, CEmbeddedControlsToolBar::kNumberField));
    m_bar.GetNumberSpin().SetPos32(7);
    for (int delta : {1, -1, 5})
    {
        // Each notification carries the position 7 itself, so the steps do not add up. The result
        // 0 lets a spin control go on with its change.
        NMUPDOWN step = {
            {m_bar.GetNumberSpin().GetSafeHwnd(), CEmbeddedControlsToolBar::kSpinId, UDN_DELTAPOS}, 7, delta};
        EXPECT_EQ(0, SendMessageA(m_bar.GetSafeHwnd(), WM_NOTIFY, CEmbeddedControlsToolBar::kSpinId,
                                  reinterpret_cast<LPARAM>(&step)));
    }
    std::vector<LPARAM> sent;
    for (const RecordingWindow::Message& message : m_core.Received())
        if (message.message == WM_CORE_SEND_ACTIVE_OBJECTS)
            sent.push_back(message.lParam);
    // 7 + 1 gives 8 and 7 - 1 gives 6, while a delta of 5 is no single step and sends the 7
    // unchanged.
    EXPECT_EQ((std::vector<LPARAM>{8, 6, 7}), sent);
}
} // namespace EmbeddedControlsToolBarTests
