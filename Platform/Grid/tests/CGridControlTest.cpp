// The grid's rows and cells, with and without a window: rows added by index with their tab-parted
// texts, removed, and cells outside the grid neither read nor written.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <utility>
#include <vector>

#include "CGridControl.h"

TEST(CGridControlTest, RowsAreAddedAtTheirIndexWithTheirTexts)
{
    CGridControl grid;
    grid.SetCols(3);
    EXPECT_EQ(grid.GetRows(), 1);
    grid.AddItem("a\tb\tc");
    grid.AddItem("x", 1);
    grid.AddItem("tail\t", 99); // past the last row: at the end
    ASSERT_EQ(grid.GetRows(), 4);
    EXPECT_STREQ(grid.GetTextMatrix(1, 0), "x");
    EXPECT_STREQ(grid.GetTextMatrix(1, 1), "");
    EXPECT_STREQ(grid.GetTextMatrix(2, 2), "c");
    EXPECT_STREQ(grid.GetTextMatrix(3, 0), "tail");
    grid.AddItem("1\t2\t3\t4"); // more texts than columns: the rest is dropped
    EXPECT_STREQ(grid.GetTextMatrix(4, 2), "3");

    EXPECT_TRUE(grid.RemoveItem(1));
    EXPECT_STREQ(grid.GetTextMatrix(1, 0), "a");
    EXPECT_FALSE(grid.RemoveItem(7));
    EXPECT_FALSE(grid.RemoveItem(-1));
    EXPECT_EQ(grid.GetRows(), 4);
}

TEST(CGridControlTest, CellsOutsideTheGridAreNeitherReadNorWritten)
{
    CGridControl grid;
    grid.SetTextMatrix(5, 0, "lost");
    grid.SetTextMatrix(0, -1, "lost");
    EXPECT_STREQ(grid.GetTextMatrix(5, 0), "");
    grid.SetRows(0);
    EXPECT_EQ(grid.GetRows(), 0);
    grid.AddItem("first", 3);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_STREQ(grid.GetTextMatrix(0, 0), "first");
    grid.SetCols(1);
    EXPECT_STREQ(grid.GetTextMatrix(0, 1), "");
}

TEST(CGridControlTest, TheWindowDrawsItsCells)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "GridHost", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CGridControl grid;
    RECT rect = {0, 0, 280, 180};
    ASSERT_TRUE(grid.Create(WS_VISIBLE, rect, &parent, 77));
    grid.AddItem("shown\tcell");
    parent.ShowWindow(SW_SHOW);
    grid.UpdateWindow();
    EXPECT_EQ(::GetDlgCtrlID(grid.GetSafeHwnd()), 77);
    // The fixed first row is drawn on the button face, a cell of the second row on the window colour.
    HDC dc = ::GetDC(grid.GetSafeHwnd());
    COLORREF fixed = ::GetPixel(dc, 30, 2);
    COLORREF cell = ::GetPixel(dc, grid.GetColWidth() + 60, grid.GetRowHeight() + 3);
    ::ReleaseDC(grid.GetSafeHwnd(), dc);
    EXPECT_EQ(fixed, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(cell, ::GetSysColor(COLOR_WINDOW));
    grid.DestroyWindow();
    parent.DestroyWindow();
}

namespace
{
// A parent that keeps the grid notices it is sent.
class NoticeHost : public CWnd
{
public:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        m_notices.push_back({static_cast<int>(wParam), static_cast<int>(header->code)});
        *pResult = 0;
        return TRUE;
    }
    std::vector<std::pair<int, int>> m_notices;
};
} // namespace

// Columns of their own widths: a click lands in the cell under it, becomes the current cell and is
// told to the parent; a click beside every cell changes nothing.
TEST(CGridControlTest, AClickMakesTheCellUnderItCurrentAndTellsTheParent)
{
    NoticeHost parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "GridHost", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CGridControl grid;
    RECT rect = {0, 0, 280, 180};
    ASSERT_TRUE(grid.Create(WS_VISIBLE, rect, &parent, 78));
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetColWidth(0, 10);
    grid.SetColWidth(1, 40);
    EXPECT_EQ(grid.GetColWidth(0), 10);
    EXPECT_EQ(grid.GetColWidth(2), grid.GetColWidth()) << "a column without its own width";
    grid.SetColWidth(7, 99); // outside the grid: nothing
    grid.SetFontName("Arial");
    EXPECT_STREQ(grid.GetFontName(), "Arial");
    EXPECT_EQ(grid.GetRow(), -1);

    const int h = grid.GetRowHeight();
    const struct
    {
        int x, y;
        long row, col;
    } cases[] = {{5, 1, 0, 0}, {10, h + 1, 1, 1}, {49, 2 * h + 2, 2, 1}, {50, 2, 0, 2}};
    for (const auto& c : cases)
    {
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
        EXPECT_EQ(grid.GetRow(), c.row) << c.x << "," << c.y;
        EXPECT_EQ(grid.GetCol(), c.col) << c.x << "," << c.y;
    }
    ASSERT_EQ(parent.m_notices.size(), 4u);
    EXPECT_EQ(parent.m_notices[0], std::make_pair(78, static_cast<int>(NM_CLICK)));
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3 * h + 4)); // below the last row
    EXPECT_EQ(parent.m_notices.size(), 4u);
    EXPECT_EQ(grid.GetRow(), 0);
    grid.DestroyWindow();
    parent.DestroyWindow();
}

// The arrow keys step the current cell within the grid's cells, not onto the fixed header row.
TEST(CGridControlTest, TheArrowKeysStepTheCurrentCellWithinTheGrid)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "GridHost", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CGridControl grid;
    RECT rect = {0, 0, 280, 180};
    ASSERT_TRUE(grid.Create(WS_VISIBLE, rect, &parent, 79));
    grid.SetRows(4);
    grid.SetCols(3);
    grid.SetRow(1);
    grid.SetCol(1);
    const struct
    {
        UINT key;
        long row, col;
    } steps[] = {{VK_UP, 1, 1},    {VK_LEFT, 1, 0}, {VK_LEFT, 1, 0},   {VK_RIGHT, 1, 1}, {VK_RIGHT, 1, 2},
                 {VK_RIGHT, 1, 2}, {VK_DOWN, 2, 2}, {VK_DOWN, 3, 2},   {VK_DOWN, 3, 2},  {VK_UP, 2, 2}};
    for (const auto& step : steps)
    {
        grid.SendMessage(WM_KEYDOWN, step.key, 0);
        EXPECT_EQ(grid.GetRow(), step.row) << step.key;
        EXPECT_EQ(grid.GetCol(), step.col) << step.key;
    }
    EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, static_cast<LRESULT>(DLGC_WANTARROWS));
    parent.DestroyWindow();
}
