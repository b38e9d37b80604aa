// The column-menu header over a report list on the test display: buttons registered by column title,
// the owner-drawn item, the menu with its command updates routed to the owner.
#include <gtest/gtest.h>

#include "CColumnMenuHeaderCtrl.h"
#include "CRect.h"
#include "CListCtrl.h"
#include "HostWindow.h"
#include "fixtures/OnlineFixture.h"

namespace CColumnMenuHeaderCtrlTests
{
// Runs a CColumnMenuHeaderCtrl on the header of a live report list and checks the buttons it keeps
// by column title: placement, one button to a title, removal, and a click that ends as a command
// at the owner. SetUp creates the host, the list and the subclassed header in that order, because
// each needs the window before it. The tests add buttons built from the shared bitmap ids, then
// read the outcome back from the windows themselves through ItemFormat and ButtonRect.
class ColumnMenuHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateHost());
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 500, 200), &m_host, 10));
        m_list.InsertColumn(0, "Address", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "Value of the monitored device", LVCFMT_LEFT, 90);
        // The header window belongs to the list, so the columns and the list must exist before
        // m_header can take over its messages.
        ASSERT_TRUE(m_header.SubclassWindow(m_list.GetHeaderCtrl()->m_hWnd));
        m_bitmaps.Add(IDB_FIXTURE_MENU_BUTTON);
        m_bitmaps.Add(IDB_FIXTURE_MENU_BUTTON_PRESSED);
    }

    // The item starts zeroed, so a failed GetItem gives 0 and reads as a column that is not
    // owner-drawn.
    int ItemFormat(int column)
    {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        m_header.GetItem(column, &item);
        return item.fmt;
    }

    // Gives the button in the header's client coordinates, the same system GetItemRect uses, so
    // the two can be compared directly. The count 2 maps the rectangle as its two corner points.
    CRect ButtonRect(const ColumnMenuButton& button)
    {
        CRect rect;
        button.m_Button.GetWindowRect(&rect);
        ::MapWindowPoints(nullptr, m_header.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // Members are destroyed in reverse order: the header object goes before the list, and the list
    // before its parent window.
    HostWindow m_host;
    CListCtrl m_list;
    CColumnMenuHeaderCtrl m_header;
    CUIntArray m_bitmaps;
};

TEST_F(ColumnMenuHeaderTest, AddedButtonSitsAtTheRightOfItsColumn)
{
    m_header.AddColumnButton(1, "Value of the monitored device",
                             ColumnMenuButton(1, IDR_FIXTURE_COLUMN_MENU, m_bitmaps, &m_host));
    ColumnMenuButton* button = m_header.FindButton("Value of the monitored device");
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, button->m_Button.m_hWnd);
    EXPECT_EQ(1, button->m_Button.GetDlgCtrlID());
    EXPECT_EQ(m_header.m_hWnd, ::GetParent(button->m_Button.m_hWnd));
    EXPECT_NE(0, ItemFormat(1) & HDF_OWNERDRAW);
    EXPECT_EQ(0, ItemFormat(0) & HDF_OWNERDRAW);

    // Pending painting is carried out before the position is read. Column 1 spans x 120 to 210
    // here, so the 12-pixel button is expected from 196 to 208.
    m_header.UpdateWindow();
    CRect item;
    m_header.GetItemRect(1, &item);
    const CRect placed = ButtonRect(*button);
    EXPECT_EQ(12, placed.Width()) << "sized to its bitmap";
    EXPECT_EQ(item.right - 2, placed.right);
    EXPECT_EQ(item.top + 2, placed.top);
    EXPECT_EQ(item.bottom - 2, placed.bottom);
}

TEST_F(ColumnMenuHeaderTest, SecondButtonUnderATitleKeepsTheFirst)
{
    m_header.AddColumnButton(1, "Value of the monitored device",
                             ColumnMenuButton(1, IDR_FIXTURE_COLUMN_MENU, m_bitmaps, &m_host));
    HWND first = m_header.FindButton("Value of the monitored device")->m_Button.m_hWnd;
    // Takes the owner-draw mark away by hand; otherwise the last check would pass on the mark left
    // by the first button.
    HDITEMA plain = {};
    plain.mask = HDI_FORMAT;
    plain.fmt = HDF_LEFT | HDF_STRING;
    m_header.SetItem(1, &plain);

    m_header.AddColumnButton(1, "Value of the monitored device",
                             ColumnMenuButton(2, IDR_FIXTURE_COLUMN_MENU, m_bitmaps, &m_host));
    ColumnMenuButton* kept = m_header.FindButton("Value of the monitored device");
    EXPECT_EQ(first, kept->m_Button.m_hWnd);
    EXPECT_EQ(1, kept->m_ControlId);
    EXPECT_EQ(nullptr, m_header.FindButton(2));
    EXPECT_NE(0, ItemFormat(1) & HDF_OWNERDRAW) << "marked owner-drawn again";
}

TEST_F(ColumnMenuHeaderTest, RemovedButtonLosesItsWindow)
{
    m_header.AddColumnButton(0, "Address", ColumnMenuButton(2, IDR_FIXTURE_COLUMN_MENU, m_bitmaps, &m_host));
    // The handle is saved first, because after the removal there is no button left to ask for it.
    HWND button = m_header.FindButton("Address")->m_Button.m_hWnd;
    m_header.RemoveColumnButton("Address");
    EXPECT_EQ(nullptr, m_header.FindButton("Address"));
    EXPECT_FALSE(::IsWindow(button));
    m_header.RemoveColumnButton("Address"); // nothing registered: no harm
    m_header.RemoveColumnButton(nullptr);
}

TEST_F(ColumnMenuHeaderTest, PressedButtonOpensItsMenuForTheOwner)
{
    m_header.AddColumnButton(1, "Value of the monitored device",
                             ColumnMenuButton(1, IDR_FIXTURE_COLUMN_MENU, m_bitmaps, &m_host));
    ColumnMenuButton* button = m_header.FindButton("Value of the monitored device");
    // The keys are handed over before the click, since an open menu runs its own message loop and
    // the test cannot type meanwhile.
    m_host.m_menuKeys = {VK_DOWN, VK_RETURN};
    // The menu takes its keys only in the foreground window of the shared test display.
    ::SetForegroundWindow(m_host.m_hWnd);
    PumpMessages();
    ::SendMessageA(button->m_Button.m_hWnd, BM_CLICK, 0, 0);
    PumpMessages();
    EXPECT_EQ(std::vector<UINT>{ID_FIXTURE_SHOW_BINARY}, m_host.m_grayedAtOpen)
        << "the owner's command update disabled the binary item";
    EXPECT_EQ(std::vector<UINT>{ID_FIXTURE_SHOW_HEX}, m_host.m_commands);
}

TEST_F(ColumnMenuHeaderTest, LongTitleIsDrawnWithoutDisturbingTheButton)
{
    // At 40 pixels the title cannot fit. The item now ends at x 160, so the button's right edge is
    // expected at 158.
    m_list.SetColumnWidth(1, 40);
    m_header.AddColumnButton(1, "Value of the monitored device",
                             ColumnMenuButton(1, IDR_FIXTURE_COLUMN_MENU, m_bitmaps, &m_host));
    m_header.UpdateWindow();
    CRect item;
    m_header.GetItemRect(1, &item);
    EXPECT_EQ(item.right - 2, ButtonRect(*m_header.FindButton(1)).right);
}
} // namespace CColumnMenuHeaderCtrlTests
