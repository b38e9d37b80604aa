// The log grid in a test parent window: its rows drawn on a memory device context and read back by
// the cells' background colours (not glyph pixels), the label rows' texts, the greyed title row and
// columns, the current cell a click makes, and the draw modes.
#include "Controls/CLogGridCtrl.h"
#include "CWnd.h"
#include <commctrl.h>
#include <gtest/gtest.h>

namespace LogGridTests
{
void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

class LogGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
        ::InitCommonControlsEx(&init);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "log grid host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 300,
                                    nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, RECT{0, 0, 560, 200},
                                  &m_host, 1000));
        for (int c = 0; c < 5; ++c)
            m_grid.InsertColumn(c, c == 0 ? "" : "Head", LVCFMT_LEFT, 80);
        const char* labels[] = {"Title", "Width", "Date", "Time"};
        for (int r = 0; r < 4; ++r)
        {
            m_grid.InsertItem(r, labels[r]);
            for (int c = 1; c < 5; ++c)
                m_grid.SetItemText(r, c, "cell");
        }
        Pump();
    }
    void TearDown() override
    {
        m_grid.DestroyWindow();
        m_host.DestroyWindow();
    }

    // Draws the row on a white memory bitmap of the client's size and answers the colour at the
    // middle of each column's left quarter (clear of the text, which starts after the margin).
    std::vector<COLORREF> DrawnRow(int row)
    {
        CRect client;
        m_grid.GetClientRect(&client);
        HDC screen = ::GetDC(m_grid.m_hWnd);
        HDC memory = ::CreateCompatibleDC(screen);
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
        ::ReleaseDC(m_grid.m_hWnd, screen);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::PatBlt(memory, 0, 0, client.Width(), client.Height(), WHITENESS);
        CRect bounds;
        m_grid.GetItemRect(row, &bounds, LVIR_BOUNDS);
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_LISTVIEW;
        item.itemID = static_cast<UINT>(row);
        item.hwndItem = m_grid.m_hWnd;
        item.hDC = memory;
        item.rcItem = bounds;
        m_grid.DrawItem(&item);
        std::vector<COLORREF> colours;
        for (int c = 0; c < 5; ++c)
        {
            CRect cell;
            m_grid.GetSubItemRect(row, c, LVIR_BOUNDS, cell);
            if (c == 0)
                cell.right = cell.left + m_grid.GetColumnWidth(0);
            colours.push_back(::GetPixel(memory, cell.left + 2, (cell.top + cell.bottom) / 2));
        }
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        return colours;
    }

    static COLORREF Window() { return ::GetSysColor(COLOR_WINDOW); }
    static COLORREF Highlight() { return ::GetSysColor(COLOR_HIGHLIGHT); }

    CWnd m_host;
    CLogGridCtrl m_grid;
};

TEST_F(LogGridTest, ModesAboveThreeChangeNothingAndTheOwnerDrawnStyleStays)
{
    EXPECT_EQ(m_grid.SetDrawMode(3), 0);
    EXPECT_TRUE((m_grid.GetStyle() & LVS_OWNERDRAWFIXED) != 0);
    EXPECT_EQ(m_grid.SetDrawMode(4), 3) << "the previous mode comes back";
    EXPECT_EQ(m_grid.m_drawMode, 3);
    EXPECT_EQ(m_grid.SetDrawMode(0), 3);
    EXPECT_TRUE((m_grid.GetStyle() & LVS_OWNERDRAWFIXED) != 0) << "mode 0 keeps the style once set";
}

// Mode 3 highlights only the current cell; a greyed cell never, in the row or column greyed.
TEST_F(LogGridTest, TheCurrentCellIsHighlightedUnlessItIsGreyed)
{
    m_grid.SetDrawMode(3);
    m_grid.SetEditRow(1);
    m_grid.SetEditColumn(2);
    EXPECT_EQ(DrawnRow(1), (std::vector<COLORREF>{Window(), Window(), Highlight(), Window(), Window()}));
    EXPECT_EQ(DrawnRow(0), std::vector<COLORREF>(5, Window()));

    struct Case
    {
        int row;
        int column;
        void (CLogGridCtrl::*grey)(BOOL);
    };
    const Case cases[] = {{0, 2, &CLogGridCtrl::SetGreyRow0},
                          {2, 1, &CLogGridCtrl::SetGreyColumn1},
                          {3, 3, &CLogGridCtrl::SetGreyColumn3},
                          {1, 4, &CLogGridCtrl::SetGreyColumn4}};
    for (const Case& c : cases)
    {
        m_grid.SetEditRow(c.row);
        m_grid.SetEditColumn(c.column);
        EXPECT_EQ(DrawnRow(c.row)[static_cast<size_t>(c.column)], Highlight()) << c.row << "," << c.column;
        (m_grid.*c.grey)(TRUE);
        EXPECT_TRUE(m_grid.IsGreyCell(c.row, c.column));
        EXPECT_EQ(DrawnRow(c.row)[static_cast<size_t>(c.column)], Window()) << c.row << "," << c.column;
        (m_grid.*c.grey)(FALSE);
        EXPECT_FALSE(m_grid.IsGreyCell(c.row, c.column));
    }
    EXPECT_FALSE(m_grid.IsGreyCell(1, 2)) << "column 2 is never greyed";
}

// Mode 1 paints the selected row's first cell with the highlight, mode 0 leaves the other cells white.
TEST_F(LogGridTest, TheSelectedRowFollowsTheDrawMode)
{
    m_grid.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_grid.SetDrawMode(1);
    m_grid.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(DrawnRow(2)[0], Highlight());
    EXPECT_EQ(DrawnRow(1)[0], Window());
    m_grid.SetDrawMode(0);
    EXPECT_EQ(DrawnRow(2)[3], Window());
}

TEST_F(LogGridTest, ALabelRowShowsItsColumnsLabelTexts)
{
    m_grid.AddLabelRow(0);
    m_grid.SetLabelText(3, "Third");
    EXPECT_EQ(m_grid.GetLabelText(3), CString("Third"));
    EXPECT_EQ(m_grid.GetLabelText(9), CString("")) << "past the texts";
    EXPECT_EQ(m_grid.ShownText(0, 3), CString("Third"));
    EXPECT_EQ(m_grid.ShownText(0, 2), CString("")) << "a label row shows no cell text";
    EXPECT_EQ(m_grid.ShownText(1, 3), CString("cell"));
    m_grid.SetLabelText(-1, "ignored");
    EXPECT_EQ(m_grid.GetLabelText(-1), CString(""));
}

// A click makes the cell under it current; selecting a row makes it the current row.
TEST_F(LogGridTest, AClickMakesTheCellCurrent)
{
    RECT rect = {};
    m_grid.GetSubItemRect(2, 3, LVIR_LABEL, rect);
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::SendMessageA(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(m_grid.m_hWnd, WM_LBUTTONUP, 0, at);
    Pump();
    EXPECT_EQ(m_grid.GetEditRow(), 2);
    EXPECT_EQ(m_grid.GetEditColumn(), 3);
}

// The same font for many cells is one font; another weight is another.
TEST_F(LogGridTest, OneFontServesEveryCellThatAsksForIt)
{
    LOGFONTA font = {};
    ::lstrcpyA(font.lfFaceName, "Arial");
    font.lfWeight = FW_NORMAL;
    for (int c = 1; c < 5; ++c)
        m_grid.SetCellFont(font, c, 0);
    EXPECT_EQ(m_grid.m_fontRecords.size(), 1u);
    LOGFONTA bold = font;
    bold.lfWeight = FW_BOLD;
    m_grid.SetCellFont(bold, 2, 3);
    EXPECT_EQ(m_grid.m_fontRecords.size(), 2u);
}
} // namespace LogGridTests
