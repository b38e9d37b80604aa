// The tool box in a parent that notes its commands: pages added from label lists, the page a title
// click makes active, and a tool press that checks the tool and sends the tool box's id.
#include "CBCGPToolBoxEx.h"

#include <gtest/gtest.h>

#include <vector>

namespace CBCGPToolBoxExTests
{
// Notes the id in the low word of each command and reports it as handled, so a test can compare
// both which commands came and how many.
class CommandParent : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> m_commands;
};

class ToolBoxExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 500, nullptr, nullptr));
        // Refused before the window exists and not kept for later: the page count of the first
        // test is 3 without it.
        EXPECT_FALSE(m_toolBox.AddToolsPage("Early", 1, 16, "A")); // no window yet
        ASSERT_TRUE(m_toolBox.Create("Tools", &m_parent, CRect(0, 0, 200, 400), TRUE, 35149,
                                     WS_CHILD | WS_VISIBLE | CBRS_LEFT));
        ASSERT_TRUE(m_toolBox.AddToolsPage("Select", 9999, 16, "Pointer"));
        ASSERT_TRUE(m_toolBox.AddToolsPage("Figures", 9999, 16, "Line\nCircle\n\nText"));
        ASSERT_TRUE(m_toolBox.AddToolsPage("Parts", 9999, 16, "Lamp\nButton"));
    }
    // Destroying the parent destroys the tool box's window with it, while both objects are still
    // alive as members of the fixture.
    void TearDown() override { m_parent.DestroyWindow(); }

    CommandParent m_parent;
    CBCGPToolBoxEx m_toolBox;
};

TEST_F(ToolBoxExTest, PagesComeFromTheirLabelLists)
{
    ASSERT_EQ(m_toolBox.GetPageCount(), 3);
    EXPECT_STREQ(m_toolBox.GetPageTitle(1), "Figures");
    CBCGPToolBoxPage* figures = m_toolBox.GetPage(1);
    // Each line feed separates two labels, so the list gives Line, Circle, an empty label and
    // Text.
    ASSERT_EQ(figures->GetButtonCount(), 4);
    EXPECT_STREQ(figures->GetButton(2)->GetLabel(), ""); // an empty line is an unnamed tool
    EXPECT_STREQ(figures->GetButton(3)->GetLabel(), "Text");
    EXPECT_EQ(figures->GetImageCount(), 0); // the bitmap is missing: tools without images
    EXPECT_EQ(m_toolBox.GetPage(3), nullptr);
    int page = 0, tool = 0;
    // Before any press the call returns FALSE and still writes its output: page goes from 0 to -1.
    EXPECT_FALSE(m_toolBox.GetLastClickedTool(page, tool));
    EXPECT_EQ(page, -1);
}

TEST_F(ToolBoxExTest, ATitleClickMakesItsPageActive)
{
    EXPECT_EQ(m_toolBox.GetActivePage(), 0);
    CRect title = m_toolBox.GetPageTitleRect(2);
    m_toolBox.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(title.left + 5, title.top + 5));
    EXPECT_EQ(m_toolBox.GetActivePage(), 2);
    EXPECT_TRUE(::IsWindowVisible(m_toolBox.GetPage(2)->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(m_toolBox.GetPage(0)->m_hWnd));
    CRect pageRect;
    // The window rectangle is in screen coordinates and is mapped into the tool box's client area
    // before the comparison. The titles of pages 0, 1 and 2 lie above page 2, hence three title
    // heights.
    m_toolBox.GetPage(2)->GetWindowRect(&pageRect);
    ::MapWindowPoints(nullptr, m_toolBox.m_hWnd, reinterpret_cast<POINT*>(&pageRect), 2);
    EXPECT_EQ(pageRect.top, 3 * CBCGPTasksPane::kTitleHeight); // below its own title
    // There is no page 7; the call leaves the active page alone.
    m_toolBox.SetActivePage(7);
    EXPECT_EQ(m_toolBox.GetActivePage(), 2);
}

TEST_F(ToolBoxExTest, AToolPressChecksItAndSendsTheToolBoxsId)
{
    m_toolBox.SetActivePage(1);
    CBCGPToolBoxPage* figures = m_toolBox.GetPage(1);
    // One row height plus 5 lies inside the second row, which is tool 1.
    figures->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, CBCGPToolBoxPage::kRowHeight + 5));
    // The parent receives the id of the tool box, the same for every tool, and has to ask
    // GetLastClickedTool which one was pressed.
    EXPECT_EQ(m_parent.m_commands, (std::vector<UINT>{35149}));
    int page = -1, tool = -1;
    EXPECT_TRUE(m_toolBox.GetLastClickedTool(page, tool));
    EXPECT_EQ(page, 1);
    EXPECT_EQ(tool, 1);
    EXPECT_TRUE(figures->GetButton(1)->IsChecked());

    figures->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 10 * CBCGPToolBoxPage::kRowHeight)); // below the tools
    EXPECT_EQ(m_parent.m_commands.size(), 1u);
    // Checking a tool takes the check from the one pressed before it, so one tool of the page is
    // checked at a time.
    figures->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
    EXPECT_FALSE(figures->GetButton(1)->IsChecked());
    EXPECT_TRUE(figures->GetButton(0)->IsChecked());
}
} // namespace CBCGPToolBoxExTests
