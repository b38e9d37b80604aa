// The text-view grid inside a small owner that answers 6120 and 6121 as the text view does: the
// cursor keys of the object-list mode, the click on an unselected row among several selected, label
// editing by F2, and painting of colour, pattern and device-text cells (a missing pattern bitmap
// draws no pattern and is reported once, after the paint).
#include <gtest/gtest.h>

#include "CTextViewGridCtrl.h"
#include "Contracts/Controls/ControlNotices.h"
#include "HostWindow.h"
#include "MessageBoxAnswerer.h"
#include "MessageParam.h"
#include "Records/Screens/TextViewRowRecord.h"

namespace CTextViewGridCtrlTests
{
BOOL CALLBACK KeepDialog(HWND window, LPARAM result)
{
    char name[16] = "";
    ::GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "#32770") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

// A dialog window (a message box among them) of this thread; other test programs share the display.
HWND ThreadDialog()
{
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &KeepDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

class TextViewGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_TEXTVIEW_GET_FORMATTED_COLUMN)
                    *ParamAs<int32_t>(lParam) = wParam == 8 ? m_formattedColumn : 0;
                return 0;
            });
        ASSERT_TRUE(m_host.CreateHost(500, 300));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
                                  CRect(0, 0, 300, 200), &m_host, 10));
        const char* titles[] = {"Name", "Colour", "Pattern", "Device", "Comment"};
        for (int column = 0; column < 5; ++column)
            m_grid.InsertColumn(column, titles[column], LVCFMT_LEFT, 90);
        for (int row = 0; row < 4; ++row)
        {
            m_rows[row].inactive = row == 3 ? 1 : 0;
            const int item = m_grid.InsertItem(row, "Part");
            m_grid.SetItemText(item, 1, "255");
            m_grid.SetItemText(item, 2, "4");
            m_grid.SetItemText(item, 3, "D100\r\nD200");
            m_grid.SetItemData(item, reinterpret_cast<DWORD_PTR>(&m_rows[row]));
        }
        m_grid.SetListMode(5);
        m_grid.SetDrawMode(3);
        m_grid.AddColourColumn(1);
        m_grid.AddPatternColumn(2);
        m_grid.m_gridLines = 1;
    }

    void ClickCell(int row, int column, WPARAM keys = MK_LBUTTON)
    {
        CRect cell;
        m_grid.GetSubItemRect(row, column, LVIR_LABEL, cell);
        const LPARAM point = MAKELPARAM(cell.left + 5, (cell.top + cell.bottom) / 2);
        ::SendMessageA(m_grid.m_hWnd, WM_LBUTTONDOWN, keys, point);
        ::SendMessageA(m_grid.m_hWnd, WM_LBUTTONUP, keys & ~MK_LBUTTON, point);
        PumpMessages();
    }

    // Other test programs share the display: take the foreground and the focus back before a key
    // whose rule needs them (the label editor opens only in the focused list).
    void TakeFocus()
    {
        ::SetForegroundWindow(m_host.m_hWnd);
        ::SetActiveWindow(m_host.m_hWnd);
        m_grid.SetFocus();
        PumpMessages();
    }

    void Key(UINT key)
    {
        ::PostMessageA(m_grid.m_hWnd, WM_KEYDOWN, key, 1);
        ::PostMessageA(m_grid.m_hWnd, WM_KEYUP, key, 0xC0000001);
        PumpMessages();
    }

    MessageBoxAnswerer m_boxes; // every test paints a pattern cell whose bitmap is missing
    int m_formattedColumn = 3;
    TextViewRowRecord m_rows[4];
    HostWindow m_host{{WM_TEXTVIEW_CURSOR_KEY, WM_TEXTVIEW_GET_FORMATTED_COLUMN}};
    CTextViewGridCtrl m_grid;
};

TEST_F(TextViewGridTest, CursorKeysStayInsideTheTable)
{
    ClickCell(3, 2);
    ASSERT_EQ(3, m_grid.CursorRow());
    ASSERT_EQ(2, m_grid.CursorColumn());
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    EXPECT_EQ(4, m_grid.CursorColumn());
    EXPECT_GT(::GetScrollPos(m_grid.m_hWnd, SB_HORZ), 0) << "the last column scrolled into view";
    Key(VK_RIGHT);
    EXPECT_EQ(4, m_grid.CursorColumn()) << "Right on the last column";
    Key(VK_DOWN);
    EXPECT_EQ(3, m_grid.CursorRow()) << "Down on the last row";
    Key(VK_LEFT);
    EXPECT_EQ(3, m_grid.CursorColumn());
    Key(VK_UP);
    EXPECT_EQ(2, m_grid.CursorRow());
    EXPECT_EQ(6, m_host.Count(WM_TEXTVIEW_CURSOR_KEY)) << "every arrow key going up tells the view";

    m_grid.ScrollColumnIntoView(0);
    ClickCell(0, 0);
    Key(VK_LEFT);
    Key(VK_UP);
    EXPECT_EQ(0, m_grid.CursorColumn());
    EXPECT_EQ(0, m_grid.CursorRow());
    ::PostMessageA(m_grid.m_hWnd, WM_KEYUP, VK_HOME, 0xC0000001);
    ::PostMessageA(m_grid.m_hWnd, WM_KEYUP, VK_LEFT, 0xE0000001); // with Alt
    PumpMessages();
    EXPECT_EQ(8, m_host.Count(WM_TEXTVIEW_CURSOR_KEY));
}

TEST_F(TextViewGridTest, CursorKeysOutsideTheObjectListModeAreTheLists)
{
    m_grid.SetListMode(0);
    ClickCell(1, 2);
    Key(VK_RIGHT);
    EXPECT_EQ(2, m_grid.CursorColumn());
}

TEST_F(TextViewGridTest, ClickOnAnUnselectedRowAmongSelectedKeepsTheLastSelected)
{
    ClickCell(0, 0);
    ClickCell(2, 0, MK_LBUTTON | MK_CONTROL);
    ASSERT_EQ(2u, ::SendMessageA(m_grid.m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0));
    CRect cell;
    m_grid.GetSubItemRect(1, 0, LVIR_LABEL, cell);
    const LPARAM point = MAKELPARAM(cell.left + 5, cell.top + 3);
    ::SendMessageA(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(m_grid.m_hWnd, WM_LBUTTONUP, 0, point);
    PumpMessages();
    EXPECT_EQ(2, m_grid.GetNextItem(-1, LVNI_FOCUSED));
}

TEST_F(TextViewGridTest, F2EditsTheLabelOfOneSelectedRowOnly)
{
    TakeFocus();
    ClickCell(1, 0);
    Key(VK_F2);
    HWND editor = reinterpret_cast<HWND>(::SendMessageA(m_grid.m_hWnd, LVM_GETEDITCONTROL, 0, 0));
    EXPECT_NE(nullptr, editor);
    ::SendMessageA(m_grid.m_hWnd, LVM_CANCELEDITLABEL, 0, 0);
    PumpMessages();

    ClickCell(2, 0, MK_LBUTTON | MK_CONTROL);
    Key(VK_F2);
    EXPECT_EQ(nullptr, reinterpret_cast<HWND>(::SendMessageA(m_grid.m_hWnd, LVM_GETEDITCONTROL, 0, 0)))
        << "two selected rows: the key is swallowed";
}

TEST_F(TextViewGridTest, PaintingAsksForTheDeviceColumnAndReportsAMissingPatternOnce)
{
    m_grid.AddContextFontCell(1, 4);
    m_grid.AddGreyCell(2, 4);
    m_grid.AddGreyCell(9, 9); // out of range: nothing to fill
    m_grid.SetDropIndex(1);
    m_grid.Invalidate();
    m_grid.UpdateWindow();
    PumpMessages();
    EXPECT_GE(m_host.Count(WM_TEXTVIEW_GET_FORMATTED_COLUMN), 4) << "asked once per row drawn";
    for (const HostWindow::Notice& notice : m_host.m_notices)
        if (notice.message == WM_TEXTVIEW_GET_FORMATTED_COLUMN)
        {
            EXPECT_EQ(8u, notice.wParam);
        }
    // No pattern bitmap is found (no core answers the pattern's bitmap id): no box opens inside the paint.
    EXPECT_EQ(nullptr, ThreadDialog());
    m_grid.Invalidate();
    m_grid.UpdateWindow();
    PumpMessages();
    EXPECT_EQ(nullptr, ThreadDialog());
    ASSERT_EQ(1u, m_boxes.Count()) << "the missing bitmap is reported once, after the paint";
    EXPECT_EQ("error Loading pattern bitmap", m_boxes.Last().text);
    EXPECT_STREQ("D100\r\nD200", m_grid.GetItemText(0, 3)) << "drawing leaves the texts alone";
}

TEST_F(TextViewGridTest, ScrollColumnIntoViewShowsItsEdges)
{
    m_grid.ScrollColumnIntoView(4);
    EXPECT_GT(::GetScrollPos(m_grid.m_hWnd, SB_HORZ), 0);
    m_grid.ScrollColumnIntoView(0);
    EXPECT_EQ(0, ::GetScrollPos(m_grid.m_hWnd, SB_HORZ));
    m_grid.ScrollColumnIntoView(-1);
    m_grid.ScrollColumnIntoView(9);
    EXPECT_EQ(0, ::GetScrollPos(m_grid.m_hWnd, SB_HORZ));
}
} // namespace CTextViewGridCtrlTests
