// The monitor list on the test display, driven by real mouse and key messages: the current cell,
// stepping in the display modes, the character filter, the ends of an edit and the owner's notices,
// the data-type drop-down, the "..." button, and sorting by address and comment.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "CMonitorListCtrl.h"
#include "Controls/CInPlaceButton.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Contracts/Controls/ControlNotices.h"
#include "HostWindow.h"
#include "InstallationFolder.h"
#include "MessageParam.h"
#include "Module.h"
#include "Records/Monitor/AddressNode.h"
#include "SlotTableProcess.h"

namespace CMonitorListCtrlTests
{
// Drives a real CMonitorListCtrl, owned by a recording host window, with mouse and key messages,
// and compares cell texts, editor state, owner notices and pixels. SetUp makes an empty list with
// three columns; a test adds rows, clicks a cell to make it current and only then opens an editor
// on it. Typed text stays in the editor until the edit ends, when the cell and the owner get it.
// The input helpers pump the queue before they return, so results can be checked on the next line.
class MonitorListTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        // A failed load is not reported here: SetUp asserts on the handle before each test, and
        // TearDownTestSuite frees it only if it was obtained.
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_texts != nullptr)
            AfxFreeLibrary(s_texts);
        delete s_process;
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, s_texts);
        ASSERT_TRUE(m_host.CreateHost());
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
                                  CRect(0, 0, 400, 200), &m_host, 10));
        m_list.InsertColumn(0, "Address", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 150);
        m_list.InsertColumn(2, "Type", LVCFMT_LEFT, 120);
    }

    // Appends at the end and returns the index the list gave. The texts go to columns 1 and 2 by
    // number, whatever columns stand there after a test inserts another.
    int AddRow(const char* address, const char* value, const char* type = "")
    {
        const int row = m_list.InsertItem(m_list.GetItemCount(), address);
        m_list.SetItemText(row, 1, value);
        m_list.SetItemText(row, 2, type);
        return row;
    }

    // A left click at the middle of a cell, as the mouse gives it.
    void ClickCell(int row, int column)
    {
        CRect cell;
        // For column 0 the bounds of a sub-item are those of the whole row; the label rectangle
        // keeps the click inside the one cell.
        m_list.GetSubItemRect(row, column, LVIR_LABEL, cell);
        const LPARAM point = MAKELPARAM(cell.left + 5, (cell.top + cell.bottom) / 2);
        ::SendMessageA(m_list.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(m_list.m_hWnd, WM_LBUTTONUP, 0, point);
        PumpMessages();
    }

    // Posted, so the key arrives through the queue like a typed one. 0xC0000000 sets bits 30 and
    // 31, which a key-up message carries: the key was down and is being released.
    void Key(HWND window, UINT key)
    {
        ::PostMessageA(window, WM_KEYDOWN, key, 0);
        ::PostMessageA(window, WM_KEYUP, key, 0xC0000000);
        PumpMessages();
    }

    // Sends characters without key-down messages, so the result does not depend on a keyboard
    // layout. The cast keeps a character above 0x7F from being sign-extended in the WPARAM.
    void Type(HWND window, const char* text)
    {
        for (const char* ch = text; *ch != '\0'; ++ch)
            ::PostMessageA(window, WM_CHAR, static_cast<unsigned char>(*ch), 0);
        PumpMessages();
    }

    // Reads the editor, not the cell: during an edit the two may differ.
    CString EditText()
    {
        CString text;
        m_list.EditControl()->GetWindowText(text);
        return text;
    }

    // The click has to come first, because BeginEdit opens nothing without a current cell. The
    // arguments -1, -1 name no cell, so the clicked one is edited.
    void BeginEditOf(int row, int column, int kind)
    {
        ClickCell(row, column);
        m_list.BeginEdit(-1, -1, kind);
        PumpMessages();
    }

    // A header click on a column, as the mouse gives it.
    void ClickHeader(int column)
    {
        CRect item;
        m_list.Header().GetItemRect(column, &item);
        // The middle of the item keeps the press away from the dividers, where it would start a
        // column resize instead of a click.
        const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        ::SendMessageA(m_list.Header().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(m_list.Header().m_hWnd, WM_LBUTTONUP, 0, point);
        PumpMessages();
    }

    // The list's client area as the screen shows it.
    void Picture(Canvas& canvas)
    {
        // Copies pixels already drawn and triggers no painting, so callers run UpdateWindow first.
        HDC screen = ::GetDC(m_list.m_hWnd);
        ::BitBlt(canvas.dc, 0, 0, canvas.extent.right, canvas.extent.bottom, screen, 0, 0, SRCCOPY);
        ::ReleaseDC(m_list.m_hWnd, screen);
    }

    std::vector<CString> Column(int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            texts.push_back(m_list.GetItemText(row, column));
        return texts;
    }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    // The braces list the owner messages whose arrival the tests count. The host is declared
    // before the list, so the child list is destroyed first.
    HostWindow m_host{{WM_LISTCTRL_HSCROLLED, WM_MONLIST_VSCROLLED, WM_MONLIST_CELL_CHANGED, WM_MONLIST_EDIT_BUTTON,
                       WM_MONLIST_MOUSE_OVER}};
    CMonitorListCtrl m_list;
};
SlotTableProcess* MonitorListTest::s_process = nullptr;
HINSTANCE MonitorListTest::s_texts = nullptr;

TEST_F(MonitorListTest, ClickMakesTheCellCurrentAndSubclassesTheHeader)
{
    AddRow("D100", "5");
    AddRow("D101", "6");
    // -1 means no current cell, both before the first click and after ResetEditCell.
    EXPECT_EQ(-1, m_list.GetEditRow());
    ClickCell(1, 1);
    EXPECT_EQ(1, m_list.GetEditRow());
    EXPECT_EQ(1, m_list.GetEditColumn());
    m_list.ResetEditCell();
    EXPECT_EQ(-1, m_list.GetEditRow());
    EXPECT_EQ(-1, m_list.GetEditColumn());
    EXPECT_EQ(m_list.GetHeaderCtrl()->m_hWnd, m_list.Header().m_hWnd);
    EXPECT_EQ(0, m_list.SetDrawMode(1));
    EXPECT_NE(0u, m_list.GetStyle() & LVS_OWNERDRAWFIXED);
    EXPECT_EQ(1, m_list.SetDrawMode(4)) << "a mode above 3 changes nothing";
}

TEST_F(MonitorListTest, SteppingByDisplayModeWithinBounds)
{
    // One step of the editor: the starting text, the display mode, the bounds, the key and the
    // text expected afterwards.
    struct Case
    {
        const char* text;
        int mode;
        // With both bounds at -1 the value 7 ends at -1 for Up and Down alike; with bounds 0 and
        // 10, Up leaves 10 where it is.
        double minimum;
        double maximum;
        UINT key;
        // In mode 2, 0FFH is 255 and steps to 256, shown as 100H. In mode 3, 1 steps to 2, written
        // as sixteen binary digits. The text x is no number and steps to 1, as if it were 0.
        const char* stepped;
    } cases[] = {
        {"0FFH", 2, 0, 65535, VK_UP, "100H"},
        {"1", 3, 0, 65535, VK_UP, "0000000000000010"},
        {"7", 1, -1.0, -1.0, VK_UP, "-1"},
        {"7", 1, -1.0, -1.0, VK_DOWN, "-1"},
        {"10", 1, 0, 10, VK_UP, "10"},
        {"x", 1, 0, 10, VK_UP, "1"},
    };
    const int row = AddRow("D100", "");
    for (const Case& c : cases)
    {
        m_list.SetItemText(row, 1, c.text);
        // The format is set before the editor opens, so bounds and mode already apply to the first
        // key.
        m_list.SetNumberFormat(&c.minimum, &c.maximum, 0, c.mode);
        BeginEditOf(row, 1, MONLIST_EDIT_STEPPED);
        ASSERT_EQ(MONLIST_EDIT_STEPPED, m_list.EditorKind());
        ASSERT_TRUE(m_list.EditControl()->IsWindowVisible());
        Key(m_list.EditControl()->m_hWnd, c.key);
        EXPECT_STREQ(c.stepped, EditText()) << c.text << " mode " << c.mode;
        // Closes the editor so that the next case opens a new one with its own text and format.
        m_list.EndEdit(TRUE);
    }
}

TEST_F(MonitorListTest, CharacterFilterByDisplayMode)
{
    const int row = AddRow("D100", "12");
    const double low = 0, high = 65535;
    m_list.SetNumberFormat(&low, &high, 0, 1);
    BeginEditOf(row, 1, MONLIST_EDIT_PLAIN);
    // The editor opens with 12 selected, so the first accepted character replaces it. If the
    // selection were lost, the 3 would join the old digits.
    Type(m_list.EditControl()->m_hWnd, "a-3");
    EXPECT_STREQ("3", EditText()) << "the whole text was selected; a letter and a sign are refused";
    m_list.EndEdit(TRUE);

    m_list.SetNumberFormat(&low, &high, 0, 2);
    BeginEditOf(row, 1, MONLIST_EDIT_PLAIN);
    Type(m_list.EditControl()->m_hWnd, "afg");
    EXPECT_STREQ("AF", EditText()) << "a to f pass and arrive in capitals";
    m_list.EndEdit(TRUE);

    // From here the filter is asked directly; no editor has to be open for IsAllowedCharacter.
    m_list.SetTextCharacters();
    for (unsigned char ch : {'Z', 'a', 'R', '-', ' ', '7'})
        EXPECT_TRUE(m_list.IsAllowedCharacter(ch)) << ch;
    // The loop variable is unsigned, so '\xE9' is passed as 233 and not as a negative value.
    for (unsigned char ch : {'.', '+', '_', '\xE9'})
        EXPECT_FALSE(m_list.IsAllowedCharacter(ch)) << ch;
}

TEST_F(MonitorListTest, EscapeKeepsTheCellReturnWritesAndTellsTheOwner)
{
    const int row = AddRow("D100", "12");
    const double low = 0, high = 65535;
    m_list.SetNumberFormat(&low, &high, 0, 1);
    BeginEditOf(row, 1, MONLIST_EDIT_PLAIN);
    Type(m_list.EditControl()->m_hWnd, "99");
    Key(m_list.EditControl()->m_hWnd, VK_ESCAPE);
    EXPECT_STREQ("12", m_list.GetItemText(row, 1));
    EXPECT_EQ(0, m_host.Count(WM_MONLIST_CELL_CHANGED));
    // -1 is the kind reported when no editor is open. The edit control is hidden, not destroyed,
    // so EditControl can still be used.
    EXPECT_EQ(-1, m_list.EditorKind());
    EXPECT_FALSE(m_list.EditControl()->IsWindowVisible());

    CString oldSeen, newSeen;
    m_host.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_MONLIST_CELL_CHANGED)
            {
                // The notice carries pointers, the old text in wParam and the new one in lParam.
                // Both are copied while the message is being handled, so nothing depends on them
                // afterwards.
                oldSeen = *ParamAs<CString>(static_cast<LPARAM>(wParam));
                newSeen = *ParamAs<CString>(lParam);
            }
            // For a plain edit the answer 0 does not hold the text back: the cell still becomes
            // 99. The button editor differs and needs a 1.
            return 0;
        });
    BeginEditOf(row, 1, MONLIST_EDIT_PLAIN);
    Type(m_list.EditControl()->m_hWnd, "99");
    Key(m_list.EditControl()->m_hWnd, VK_RETURN);
    EXPECT_STREQ("99", m_list.GetItemText(row, 1));
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_CELL_CHANGED));
    EXPECT_STREQ("12", oldSeen);
    EXPECT_STREQ("99", newSeen);

    BeginEditOf(row, 1, MONLIST_EDIT_PLAIN);
    // The count still includes the earlier edit, so 1 means that this Return added none.
    Key(m_list.EditControl()->m_hWnd, VK_RETURN); // unchanged: no notice
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_CELL_CHANGED));
}

TEST_F(MonitorListTest, ButtonEditorAsksTheOwnerBeforeTheCellChanges)
{
    const int row = AddRow("D100", "D200");
    m_list.SetTextCharacters();
    // Runs the same edit with a refusing and an accepting owner: 0 leaves D200 in the cell, 1 lets
    // D300 in.
    for (LRESULT ownerAnswer : {0, 1})
    {
        // Notices add up over the passes, so they are cleared for the counts of 1 below to hold in
        // the second pass too.
        m_host.m_notices.clear();
        m_host.SetScript(
            [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Two questions follow one click. First the owner puts its text into the string
                // behind lParam and returns 1; then the cell-changed notice asks whether that text
                // may be written.
                if (message == WM_MONLIST_EDIT_BUTTON)
                {
                    *ParamAs<CString>(lParam) = "D300";
                    return 1;
                }
                return message == WM_MONLIST_CELL_CHANGED ? ownerAnswer : 0;
            });
        m_list.SetItemText(row, 1, "D200");
        BeginEditOf(row, 1, MONLIST_EDIT_BUTTON);
        ASSERT_TRUE(m_list.EditButton()->IsWindowVisible());
        ::SendMessageA(m_list.EditButton()->m_hWnd, BM_CLICK, 0, 0);
        PumpMessages();
        EXPECT_EQ(1, m_host.Count(WM_MONLIST_EDIT_BUTTON));
        EXPECT_EQ(1, m_host.Count(WM_MONLIST_CELL_CHANGED));
        EXPECT_STREQ(ownerAnswer == 1 ? "D300" : "D200", m_list.GetItemText(row, 1)) << "owner answered " << ownerAnswer;
        EXPECT_EQ(-1, m_list.EditorKind());
    }
}

TEST_F(MonitorListTest, TypeDropDownSelectsTheCellsTypeAndCancels)
{
    // Seven entries, numbered 0 to 6. The tests rely on entry 3 being Signed 32-bit and entry 6
    // Real 32-bit.
    ASSERT_EQ(7, m_list.TypeList()->GetCount());
    CString name;
    m_list.TypeList()->GetLBText(3, name);
    EXPECT_STREQ("Signed 32-bit", name);
    const int row = AddRow("D100", "5", "Signed 32-bit");
    BeginEditOf(row, 2, MONLIST_EDIT_TYPES);
    EXPECT_EQ(3, m_list.TypeList()->GetCurSel());
    // Selecting by code sends no notification, so the cancel that a user would cause is sent to
    // the list by hand, as a command from control 4.
    m_list.TypeList()->SetCurSel(6);
    ::SendMessageA(m_list.m_hWnd, WM_COMMAND, MAKEWPARAM(4, CBN_SELENDCANCEL),
                   reinterpret_cast<LPARAM>(m_list.TypeList()->m_hWnd));
    EXPECT_STREQ("Signed 32-bit", m_list.GetItemText(row, 2));
    EXPECT_FALSE(m_list.TypeList()->IsWindowVisible());

    m_list.SetItemText(row, 2, "no such type");
    BeginEditOf(row, 2, MONLIST_EDIT_TYPES);
    EXPECT_EQ(0, m_list.TypeList()->GetCurSel()) << "an unknown type selects entry 0";
    m_list.TypeList()->SetCurSel(6);
    // FALSE ends the edit by writing: entry 6 goes into the cell.
    m_list.EndEdit(FALSE);
    EXPECT_STREQ("Real 32-bit", m_list.GetItemText(row, 2));
    // One notice for the whole test: the cancelled edit before it sent none.
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_CELL_CHANGED));
}

TEST_F(MonitorListTest, EditingWithoutACurrentCellDoesNothing)
{
    AddRow("D100", "5");
    // Row 0 and column 1 are named here, yet no editor opens, because no cell was clicked before.
    m_list.BeginEdit(0, 1, MONLIST_EDIT_PLAIN);
    EXPECT_EQ(-1, m_list.EditorKind());
    EXPECT_FALSE(m_list.EditControl()->IsWindowVisible());
    // Ending with no editor open must leave the cell as it is, even with the writing argument.
    m_list.EndEdit(FALSE);
    EXPECT_STREQ("5", m_list.GetItemText(0, 1));
}

TEST_F(MonitorListTest, HeaderClicksSortByAddressAndComment)
{
    // The data behind one row. Address order compares the device first, then the address, then the
    // bit: M3 has the smaller address but follows D10 because device 200 comes after 5. Bit 255
    // marks a row without a bit and sorts after bit 2.
    struct Row
    {
        uint8_t device;
        uint32_t address;
        uint8_t bit;
        const char* comment;
        const char* text;
    } rows[] = {
        {0, 0, 255, "zeta", "none"},   // no address: equal to every row, so it keeps its place
        {5, 10, 255, "beta", "D10"},   // a controller device
        {200, 3, 255, "alpha", "M3"},  // a controller device too
        {250, 7, 255, "gamma", "I7"},  // internal: before the controllers' devices
        {5, 10, 2, "delta", "D10.2"},  // the same word, bit 2: before the whole word
    };
    // Sized once, because the rows keep pointers to the elements and a growing vector would move
    // them.
    std::vector<AddressNode> nodes(sizeof rows / sizeof rows[0]);
    // The new column 1 pushes Value to column 2. Its title matters: comment sorting depends on it,
    // as the end of the test shows.
    m_list.InsertColumn(1, "Comment", LVCFMT_LEFT, 80);
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        nodes[i].m_DeviceNumber = rows[i].device;
        nodes[i].m_AddressNumber = rows[i].address;
        nodes[i].m_BitNumber = rows[i].bit;
        nodes[i].m_Comment = rows[i].comment;
        const int row = AddRow(rows[i].text, "");
        m_list.SetItemText(row, 1, rows[i].comment);
        m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(&nodes[i]));
    }
    ClickHeader(0);
    EXPECT_STREQ("D10", m_list.GetItemText(1, 0)) << "sorting is off until the option byte";

    m_list.SetOptionByte(1);
    ClickHeader(0); // the address order turns descending first
    // Descending from device 200 to 5 to the internal I7, with D10 before D10.2. The row without
    // an address stays first here and in the ascending order below.
    EXPECT_EQ((std::vector<CString>{"none", "M3", "D10", "D10.2", "I7"}), Column(0));
    ClickHeader(0);
    EXPECT_EQ((std::vector<CString>{"none", "I7", "D10.2", "D10", "M3"}), Column(0));
    m_list.ResortByAddress(); // the same order again, the direction unchanged
    EXPECT_EQ((std::vector<CString>{"none", "I7", "D10.2", "D10", "M3"}), Column(0));

    // Comments have a direction of their own: their first click sorts ascending, while the first
    // address click gave descending order.
    ClickHeader(1);
    EXPECT_EQ((std::vector<CString>{"zeta", "alpha", "beta", "delta", "gamma"}), Column(1)) << "ascending first";
    ClickHeader(1);
    EXPECT_EQ((std::vector<CString>{"zeta", "gamma", "delta", "beta", "alpha"}), Column(1));

    // Only the title is replaced; texts and row data stay. The click must then leave the previous
    // descending order in place.
    LVCOLUMNA other = {};
    other.mask = LVCF_TEXT;
    other.pszText = const_cast<char*>("Note");
    m_list.SetColumn(1, &other);
    ClickHeader(1);
    EXPECT_EQ((std::vector<CString>{"zeta", "gamma", "delta", "beta", "alpha"}), Column(1))
        << "a column 1 with another title does not sort";
    // The rows point into the local vector, while the list lives until the fixture is destroyed,
    // so they are removed before the vector goes.
    m_list.DeleteAllItems();
}

TEST_F(MonitorListTest, OwnerHearsOfScrollingAndTheMouse)
{
    // Forty rows overflow the 200-pixel height. The vertical scroll bar they bring also narrows
    // the client area below the 390 pixels of the columns, which gives the horizontal scroll below
    // something to move.
    for (int i = 0; i < 40; ++i)
        AddRow("D", "1");
    ::SendMessageA(m_list.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_VSCROLLED));
    ::SendMessageA(m_list.m_hWnd, WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_VSCROLLED));
    ::SendMessageA(m_list.m_hWnd, WM_VSCROLL, SB_TOP, 0);
    ::SendMessageA(m_list.m_hWnd, WM_VSCROLL, SB_LINEUP, 0); // already at the top: no change, no notice
    // The line down and the jump to the top make two; the end-of-scroll message and the line up at
    // row 0 add nothing.
    EXPECT_EQ(2, m_host.Count(WM_MONLIST_VSCROLLED));

    ::SendMessageA(m_list.m_hWnd, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(1, m_host.Count(WM_LISTCTRL_HSCROLLED));

    CRect client;
    m_list.GetClientRect(&client);
    // WM_NCHITTEST carries screen coordinates, so the client point is converted first.
    POINT inside = {client.right / 2, client.bottom / 2};
    ::ClientToScreen(m_list.m_hWnd, &inside);
    ::SendMessageA(m_list.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_MOUSE_OVER));
    CRect window;
    m_list.GetWindowRect(&window);
    ::SendMessageA(m_list.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(window.left - 50, window.top - 50));
    // The second point lies 50 pixels outside the window on both axes, so the count must not rise.
    EXPECT_EQ(1, m_host.Count(WM_MONLIST_MOUSE_OVER));
}

TEST_F(MonitorListTest, MovedFirstColumnTakesItsTextsAlong)
{
    AddRow("D100", "5", "Signed 16-bit");
    // The target is counted before the column is taken out: in front of old column 2, Address ends
    // up as column 1, giving Value, Address, Type.
    m_list.MoveColumn(0, 2); // between the old columns 1 and 2
    char title[64] = "";
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    // GetColumn writes the title into this buffer, which is reused for both columns, so each title
    // is checked before the next call.
    column.pszText = title;
    column.cchTextMax = sizeof title;
    m_list.GetColumn(0, &column);
    EXPECT_STREQ("Value", title);
    m_list.GetColumn(1, &column);
    EXPECT_STREQ("Address", title);
    EXPECT_STREQ("5", m_list.GetItemText(0, 0));
    EXPECT_STREQ("D100", m_list.GetItemText(0, 1));
    EXPECT_STREQ("Signed 16-bit", m_list.GetItemText(0, 2));
    m_list.MoveColumn(5, 0); // out of range: nothing moves
    EXPECT_STREQ("5", m_list.GetItemText(0, 0));
}
// A refresh marks only the cells whose text changed for repainting: the rest of the list keeps its
// pixels, and the cell comes out as a repaint of its whole row draws it, in every draw mode, on a
// selected row with cell frames.
TEST_F(MonitorListTest, RefreshRepaintsOnlyTheChangedCellsAsARepaintOfTheirRowsWould)
{
    AddRow("D100", "5", "Signed 16-bit");
    AddRow("D101", "6", "Signed 16-bit");
    AddRow("D102", "7", "Signed 16-bit");
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    m_list.m_gridLines = 1;
    CRect client, row, cell;
    m_list.GetClientRect(&client);
    m_list.GetItemRect(1, &row, LVIR_BOUNDS);
    // For a column other than 0 the bounds are those of the single cell, here the one that will be
    // refreshed.
    m_list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell);
    // The pixels in which two pictures differ, inside the cell or outside it.
    auto differing = [&](const Canvas& a, const Canvas& b, bool inside)
    {
        // PtInRect leaves out the right and bottom edges, as a region made from the same rectangle
        // does, so pixel and region checks agree on what belongs to the cell.
        int count = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                if ((cell.PtInRect(CPoint(x, y)) != FALSE) == inside && a.At(x, y) != b.At(x, y))
                    ++count;
        return count;
    };
    for (int mode : {0, 1, 2, 3})
    {
        SCOPED_TRACE(mode);
        m_list.SetDrawMode(mode);
        // Makes the cell in column 2 current, so the special marking of mode 3 lies beside the
        // refreshed cell and not in it.
        ClickCell(1, 2);
        // Empties the update region first; anything still waiting would make the region comparison
        // below fail.
        m_list.UpdateWindow();
        Canvas before(client.Width(), client.Height());
        Picture(before);
        m_list.BeginCellRefresh();
        EXPECT_FALSE(m_list.RefreshCellText(0, 1, "5")) << "an unchanged text is not written";
        // The texts alternate, 5 to 4711 to 815 to 4711 to 815, so in each mode the write is a
        // real change.
        EXPECT_TRUE(m_list.RefreshCellText(1, 1, mode % 2 == 0 ? "4711" : "815"));
        m_list.EndCellRefresh();
        // GetUpdateRgn needs an existing region to fill. Its FALSE argument asks for no erasing,
        // so the region is still pending when it is compared.
        HRGN pending = ::CreateRectRgn(0, 0, 0, 0);
        HRGN expected = ::CreateRectRgnIndirect(&cell);
        EXPECT_NE(ERROR, ::GetUpdateRgn(m_list.m_hWnd, pending, FALSE));
        EXPECT_TRUE(::EqualRgn(pending, expected)) << "only the changed cell waits to be painted";
        ::DeleteObject(expected);
        ::DeleteObject(pending);
        m_list.UpdateWindow();
        Canvas refreshed(client.Width(), client.Height());
        Picture(refreshed);
        // Three pictures are compared. Outside the cell, before and refreshed must match; inside
        // they must differ; and after the whole row is invalidated, the cell must come out exactly
        // as the refresh drew it.
        EXPECT_EQ(0, differing(before, refreshed, false));
        EXPECT_GT(differing(before, refreshed, true), 0) << "the new text shows";
        ::InvalidateRect(m_list.m_hWnd, &row, TRUE);
        m_list.UpdateWindow();
        Canvas repainted(client.Width(), client.Height());
        Picture(repainted);
        EXPECT_EQ(0, differing(refreshed, repainted, true));
        // Owner-drawn, the selected row shows its highlight; mode 3 marks only its current cell.
        if (mode > 0)
        {
            EXPECT_TRUE(
                refreshed.Contains(mode == 3 ? RGB(0x00, 0x95, 0x95) : ::GetSysColor(COLOR_HIGHLIGHT)));
        }
    }
}

// What already waited to be painted when a refresh began still does: the refresh narrows nothing.
TEST_F(MonitorListTest, RefreshKeepsWhatWaitedToBePainted)
{
    AddRow("D100", "5");
    AddRow("D101", "6");
    m_list.SetDrawMode(1);
    PumpMessages();
    // Leaves the whole client area waiting, as another change to the list might just before a
    // refresh.
    m_list.Invalidate(FALSE);
    m_list.BeginCellRefresh();
    m_list.RefreshCellText(1, 1, "9");
    m_list.EndCellRefresh();
    CRect pending, client;
    ASSERT_TRUE(::GetUpdateRect(m_list.m_hWnd, &pending, FALSE));
    m_list.GetClientRect(&client);
    // A refresh that reduced the update region to its own cells would leave only the cell in row
    // 1, column 1 here.
    EXPECT_EQ(client, pending);
    EXPECT_STREQ("9", m_list.GetItemText(1, 1));
}
// The texts a refresh wrote stay with their rows and columns whatever moves them, and a text written
// into a cell afterwards is the one it shows and draws.
TEST_F(MonitorListTest, RefreshedTextsFollowTheirCells)
{
    // One change to the list, the addresses expected in column 0 afterwards, and the column in
    // which the refreshed texts must then be found.
    struct Case
    {
        const char* change;
        std::function<void(CMonitorListCtrl&)> apply;
        std::vector<CString> addresses; // column 0 afterwards
        int valueColumn;
    };
    // Shared by the cases; the old rows are deleted before the records are filled again.
    std::vector<AddressNode> nodes(3);
    const Case cases[] = {
        {"sorted by address", [](CMonitorListCtrl& list) { list.ResortByAddress(); },
         {"D100", "D101", "D102"}, 1},
        {"a row inserted first", [](CMonitorListCtrl& list) { list.InsertItem(0, "D99"); },
         {"D99", "D102", "D100", "D101"}, 1},
        {"the first row deleted", [](CMonitorListCtrl& list) { list.DeleteItem(0); }, {"D100", "D101"}, 1},
        {"a column inserted before",
         [](CMonitorListCtrl& list) { list.InsertColumn(1, "Comment", LVCFMT_LEFT, 60); },
         {"D102", "D100", "D101"}, 2},
    };
    for (const Case& c : cases)
    {
        m_list.DeleteAllItems();
        const char* addresses[] = {"D102", "D100", "D101"};
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            nodes[i].m_DeviceNumber = 5;
            // The number starts after the letter: "D102" gives 102.
            nodes[i].m_AddressNumber = static_cast<uint32_t>(atoi(addresses[i] + 1));
            // The first text differs from what the refresh writes, so each RefreshCellText below
            // has a change to report.
            m_list.SetItemData(AddRow(addresses[i], "????"), reinterpret_cast<DWORD_PTR>(&nodes[i]));
        }
        m_list.BeginCellRefresh();
        // The text carries its row's address, such as "D102=v", so one left behind at an old
        // position is recognised.
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(m_list.RefreshCellText(row, 1, m_list.GetItemText(row, 0) + "=v"));
        m_list.EndCellRefresh();
        c.apply(m_list);
        // ResortByAddress puts the rows in ascending order here although no option byte was set
        // and no header was clicked.
        EXPECT_EQ(c.addresses, Column(0)) << c.change;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
        {
            const CString address = m_list.GetItemText(row, 0);
            // D99 was inserted after the refresh and has no value, so it must show an empty text
            // and not one inherited from the row that stood there.
            const CString expected = address == "D99" ? CString() : address + "=v";
            // Checked both ways, as the list returns the text and as the cell draws it, because
            // the two must not drift apart.
            EXPECT_STREQ(expected, m_list.GetItemText(row, c.valueColumn)) << c.change << " " << address;
            EXPECT_STREQ(expected, m_list.CellText(row, c.valueColumn)) << c.change << " " << address;
        }
        // Removes the inserted Comment column, so Value is column 1 again for the steps after the
        // loop.
        if (c.valueColumn == 2)
            m_list.DeleteColumn(1);
    }
    m_list.BeginCellRefresh();
    m_list.RefreshCellText(0, 1, "7");
    m_list.EndCellRefresh();
    // A direct write after the refresh must replace the refreshed 7 in both readings.
    m_list.SetItemText(0, 1, "????");
    EXPECT_STREQ("????", m_list.GetItemText(0, 1));
    EXPECT_STREQ("????", m_list.CellText(0, 1)) << "the cell draws the text written last";
    // The records are local to the test, so the rows pointing to them are deleted first.
    m_list.DeleteAllItems();
}
} // namespace CMonitorListCtrlTests
