// The grid's rows and cells, with and without a window: rows added by index with their tab-parted
// texts, removed, and cells outside the grid neither read nor written.
#include <gtest/gtest.h>

#include <windows.h>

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
