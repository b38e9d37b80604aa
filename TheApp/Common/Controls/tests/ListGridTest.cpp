// The grid list control and its in-place editors in a test parent window: real mouse and key
// messages, checked through item texts, the notices the parent receives and the grid's state.
#include "CStringArray.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Controls/CFixedRectEdit.h"
#include "Controls/CInPlaceButton.h"
#include "Controls/CInPlaceComboBox.h"
#include "Controls/CInPlaceEdit.h"
#include "Controls/CInPlaceSpinBuddy.h"
#include "Controls/CListGridCtrl.h"
#include "Controls/GridColumnSort.h"
#include "Controls/GridDateReader.h"
#include "Controls/GridRowsByOwnerData.h"
#include "MessageBoxAnswerer.h"
#include <commctrl.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <mbstring.h>
#include <string>
#include <vector>

namespace
{
// Runs the thread's messages as the application's loop does: the window and its parents see each
// message first (PreTranslateMessage).
void Pump()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        bool taken = false;
        for (HWND hWnd = msg.hwnd; hWnd != nullptr && !taken; hWnd = ::GetParent(hWnd))
        {
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            taken = pWnd != nullptr && pWnd->PreTranslateMessage(&msg);
        }
        if (!taken)
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

// The grid with its tip requests recorded: the cell id of each and the text it gave.
class CTipRecordingGrid : public CListGridCtrl
{
public:
    std::vector<std::pair<UINT, std::string>> m_tipRequests;

    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override
    {
        const BOOL answer = CListGridCtrl::OnToolTipText(id, pNMHDR, pResult);
        char text[80] = {};
        if (pNMHDR->code == TTN_NEEDTEXTW)
            ::WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->szText, -1, text,
                                  sizeof text, nullptr, nullptr);
        else
            ::lstrcpynA(text, reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->szText, sizeof text);
        m_tipRequests.emplace_back(id, text);
        return answer;
    }
};

class CGridHost : public CWnd
{
public:
    std::vector<std::pair<int, int>> m_edited;
    std::vector<std::string> m_comboItems = {"Red", "Green", "Blue"};
    std::vector<InPlaceNotify> m_notices;
    LRESULT m_noticeAnswer = 1;
    std::vector<int> m_changedRows; // the rows of the list's LVN_ITEMCHANGED notices
    int m_rowToDeleteOnChange = -1; // deleted from the list at its next LVN_ITEMCHANGED notice

protected:
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_changedRows.push_back(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem);
        if (m_rowToDeleteOnChange >= 0)
        {
            ::SendMessageA(pNMHDR->hwndFrom, LVM_DELETEITEM, static_cast<WPARAM>(m_rowToDeleteOnChange), 0);
            m_rowToDeleteOnChange = -1;
        }
        *pResult = 0;
    }
    afx_msg LRESULT OnCellEdited(WPARAM wParam, LPARAM lParam)
    {
        m_edited.emplace_back(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    afx_msg LRESULT OnComboItems(WPARAM wParam, LPARAM)
    {
        auto* pItems = reinterpret_cast<CStringArray*>(wParam);
        for (const auto& item : m_comboItems)
            pItems->Add(item.c_str());
        return 0;
    }
    afx_msg LRESULT OnNotice(WPARAM, LPARAM lParam)
    {
        m_notices.push_back(*reinterpret_cast<InPlaceNotify*>(lParam));
        return m_noticeAnswer;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGridHost, CWnd)
ON_MESSAGE(WM_LISTGRID_CELL_EDITED, OnCellEdited)
ON_MESSAGE(WM_LISTGRID_GET_COMBO_ITEMS, OnComboItems)
ON_REGISTERED_MESSAGE(WM_IPC_CTRLMSG, OnNotice)
ON_NOTIFY(LVN_ITEMCHANGED, 100, OnItemChanged)
END_MESSAGE_MAP()

class ListGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS};
        ::InitCommonControlsEx(&init);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "grid host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400,
                                    nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, RECT{0, 0, 580, 360},
                                  &m_host, 100));
        const char* headers[] = {"Name", "Count", "Text", "Time"};
        for (int c = 0; c < 4; ++c)
            m_grid.InsertColumn(c, headers[c], LVCFMT_LEFT, 100);
        const char* rows[][4] = {{"b", "9", "x", "23:00"}, {"a", "10", "y", "05:30"}, {"c", "2", "z", "07:00"}};
        for (int r = 0; r < 3; ++r)
        {
            m_grid.InsertItem(r, rows[r][0]);
            for (int c = 1; c < 4; ++c)
                m_grid.SetItemText(r, c, rows[r][c]);
        }
        Activate();
        m_grid.SetFocus();
        Pump();
    }

    // Other test programs share the display: take the foreground back before a focus rule is checked.
    void Activate()
    {
        ::SetForegroundWindow(m_host.m_hWnd);
        ::SetActiveWindow(m_host.m_hWnd);
        Pump();
    }

    std::vector<std::string> Column(int column)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < m_grid.GetItemCount(); ++r)
            texts.emplace_back(static_cast<LPCSTR>(m_grid.GetItemText(r, column)));
        return texts;
    }

    void Click(HWND hWnd, POINT point, UINT down = WM_LBUTTONDOWN)
    {
        ::PostMessageA(hWnd, down, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::PostMessageA(hWnd, down + 1, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }

    POINT CellPoint(int row, int column)
    {
        RECT rect = {};
        m_grid.GetSubItemRect(row, column, LVIR_LABEL, rect);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void ClickHeader(int column)
    {
        RECT rect = {};
        m_grid.m_header.GetItemRect(column, &rect);
        Click(m_grid.m_header.m_hWnd, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }

    void Key(HWND hWnd, UINT key)
    {
        ::PostMessageA(hWnd, WM_KEYDOWN, key, 1);
        ::PostMessageA(hWnd, WM_KEYUP, key, 0xC0000001);
        Pump();
    }

    void Type(HWND hWnd, const char* text)
    {
        for (const char* at = text; *at != '\0'; ++at)
            ::PostMessageA(hWnd, WM_CHAR, static_cast<unsigned char>(*at), 1);
        Pump();
    }

    // The pointer brought onto a cell as a user moves it there, and the messages run until the tip
    // control has asked for the cell's text or the time is up.
    void RestPointerOn(int row, int column, size_t requestsBefore)
    {
        POINT point = CellPoint(row, column);
        POINT screen = point;
        ::ClientToScreen(m_grid.m_hWnd, &screen);
        ::SetCursorPos(screen.x, screen.y);
        ::PostMessageA(m_grid.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        const DWORD start = ::GetTickCount();
        while (m_grid.m_tipRequests.size() == requestsBefore && ::GetTickCount() - start < 3000)
        {
            Pump();
            ::Sleep(10);
        }
        Pump();
    }

    CGridHost m_host;
    CTipRecordingGrid m_grid;
};

TEST(GridColumnSortTest, ColumnTypesOrderTheirTexts)
{
    struct Case
    {
        char type;
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {'2', "10", "9", 1},          {'0', "10", "9", -1},         {'1', "abc", "ABD", -1},
        {'0', "abc", "ABC", 1},       {'5', "1.5", "1.25", 1},      {'7', "D 100-2", "D 100-1", 1},
        {'7', "D 100-2", "D 101", -1}, {'7', "D 100", "D 100-0", -1}, {'3', "not a date", "2020-01-01", 0},
        {'4', "1", "2", 0},           {'9', "1", "2", 0},
    };
    for (const Case& c : cases)
    {
        GridRowRecord a, b;
        a.text = c.a;
        b.text = c.b;
        int order = GridColumnSort::Compare(c.type, a, b, nullptr);
        EXPECT_EQ(c.sign, order > 0 ? 1 : (order < 0 ? -1 : 0)) << c.type << " " << c.a << " " << c.b;
        // Keys read once before a sort order the rows as their texts do.
        GridDateReader dates;
        GridColumnSort::PrepareKey(c.type, a, dates);
        GridColumnSort::PrepareKey(c.type, b, dates);
        a.text = b.text = "";
        order = GridColumnSort::Compare(c.type, a, b, nullptr);
        if (c.type != '0' && c.type != '1')
        {
            EXPECT_EQ(c.sign, order > 0 ? 1 : (order < 0 ? -1 : 0)) << "prepared " << c.type << " " << c.a << " " << c.b;
        }
    }
}

// A case-sensitive text column orders its texts as the runtime's multi-byte comparison does, whatever
// its code page: texts of plain bytes, texts that differ after or at a byte of 0x80 or above, prefixes.
TEST(GridColumnSortTest, CaseSensitiveTextsOrderAsTheRuntimesMultiByteComparison)
{
    const char* texts[] = {"",         "a",    "ab",          "abc",   "abd", "ABC",
                           "a\xE9",    "a\x7F", "\x81\x40", "\xA1", "\x81\x40z", "x\x82"};
    for (const char* first : texts)
        for (const char* second : texts)
        {
            GridRowRecord a, b;
            a.text = first;
            b.text = second;
            const int order = GridColumnSort::Compare('0', a, b, nullptr);
            const int runtime = _mbscmp(reinterpret_cast<const unsigned char*>(first),
                                        reinterpret_cast<const unsigned char*>(second));
            EXPECT_EQ(runtime > 0 ? 1 : (runtime < 0 ? -1 : 0), order > 0 ? 1 : (order < 0 ? -1 : 0))
                << "'" << first << "' against '" << second << "'";
        }
}

TEST(GridColumnSortTest, TimesBeforeTheReferenceSortAfterTheEvening)
{
    GridRowRecord early, late;
    early.text = "05:30";
    late.text = "23:00";
    early.referenceTime = late.referenceTime = GridDateTime::Parse("06:00");
    ASSERT_TRUE(early.referenceTime.valid);
    EXPECT_GT(GridColumnSort::Compare('6', early, late, nullptr), 0);
    early.referenceTime.valid = late.referenceTime.valid = false;
    EXPECT_LT(GridColumnSort::Compare('6', early, late, nullptr), 0);
}

// A plain time of day read from its digits is the value the system's parser gives it, to the last
// bit, for every minute of the day; every other text is left to the system's parser.
TEST(GridDateReaderTest, PlainTimesReadFromTheirDigitsAsTheSystemReadsThem)
{
    char text[16];
    for (int minute = 0; minute < 24 * 60; ++minute)
    {
        const int h = minute / 60, m = minute % 60, s = (h * 7 + m) % 60;
        for (const char* format : {"%d:%02d", "%02d:%02d", "%02d:%02d:%02d"})
        {
            std::snprintf(text, sizeof text, format, h, m, s);
            GridDateTime digits;
            ASSERT_TRUE(GridDateReader::ReadPlainTime(text, digits)) << text;
            const GridDateTime system = GridDateTime::Parse(text);
            ASSERT_TRUE(system.valid) << text;
            ASSERT_EQ(system.value, digits.value) << text;
        }
    }
    for (const char* other : {"24:00", "12:60", "12:30:60", "7:5", "123:45", "12:34:5", "1:02:03:04", " 7:05",
                              "7:05 ", "7:05 PM", "", "07-05"})
    {
        GridDateTime digits;
        EXPECT_FALSE(GridDateReader::ReadPlainTime(other, digits)) << other;
    }
    GridDateReader reader;
    for (const char* mixed : {"07:05", "2020-01-02", "7:05 PM", "23:59:59", "nonsense", "0:00"})
    {
        const GridDateTime read = reader.Read(mixed);
        const GridDateTime system = GridDateTime::Parse(mixed);
        EXPECT_EQ(system.valid, read.valid) << mixed;
        EXPECT_EQ(system.value, read.value) << mixed;
    }
}

// A row height given once the list exists takes effect at once: on owner-drawn rows, and on rows that
// become owner-drawn afterwards; a height below 1 keeps the one in force. Each row starts where the
// one above ends, so the list lays its rows out with the height too.
TEST_F(ListGridTest, ARowHeightGivenAtAnyTimeSetsTheHeightOfTheRows)
{
    auto rowHeight = [this](int row) {
        RECT rect = {};
        rect.left = LVIR_BOUNDS;
        ::SendMessageA(m_grid.m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        return std::make_pair(rect.top, rect.bottom - rect.top);
    };
    const int fontHeight = rowHeight(0).second;
    ASSERT_NE(fontHeight, 27);
    m_grid.SetRowHeight(27);
    EXPECT_EQ(rowHeight(0).second, fontHeight) << "rows the list draws itself keep its font's height";
    m_grid.SetDrawMode(2);
    EXPECT_EQ(rowHeight(0).second, 27);
    EXPECT_EQ(rowHeight(2).first - rowHeight(1).first, 27);
    for (const auto& c : std::vector<std::pair<int, int>>{{40, 40}, {9, 9}, {0, 9}, {-5, 9}})
    {
        m_grid.SetRowHeight(c.first);
        EXPECT_EQ(rowHeight(1).second, c.second) << c.first;
        EXPECT_EQ(rowHeight(1).first - rowHeight(0).first, c.second) << c.first;
    }
}

// A selection change reaches the grid's owner as well, and the grid still takes its row as the
// current one.
TEST_F(ListGridTest, SelectionChangesReachTheOwnerAndTheGrid)
{
    for (int row : {2, 0})
    {
        m_grid.SelectOnly(row);
        ASSERT_FALSE(m_host.m_changedRows.empty());
        EXPECT_EQ(m_host.m_changedRows.back(), row);
        EXPECT_EQ(m_grid.GetEditRow(), row);
    }
}

TEST_F(ListGridTest, HeaderClicksSortByTypeAscendingThenDescending)
{
    const BYTE types[] = {'0', '2', '0', '6'};
    ASSERT_TRUE(m_grid.SetColumnTypes(types, 4));
    m_grid.SetOptionByte(1);
    ClickHeader(1);
    EXPECT_EQ((std::vector<std::string>{"2", "9", "10"}), Column(1));
    ClickHeader(1);
    EXPECT_EQ((std::vector<std::string>{"10", "9", "2"}), Column(1));
    ClickHeader(0);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Column(0));
    ASSERT_TRUE(m_grid.SetReferenceTime("06:00"));
    ClickHeader(3);
    EXPECT_EQ((std::vector<std::string>{"07:00", "23:00", "05:30"}), Column(3));
}

// Equal times never compare equal and an unreadable one compares equal to every row: the order the
// list's sort makes of that is what a user sees, so it is pinned here.
TEST_F(ListGridTest, TimeAndDateSortsKeepTheirOrderOnEqualAndUnreadableTexts)
{
    const char* rows[][4] = {{"d", "1", "2020-01-02", "07:00"}, {"e", "1", "nonsense", "bad"},
                             {"f", "1", "2020-01-01", "23:00"}, {"g", "1", "2020-01-02", "07:00"}};
    for (int r = 0; r < 4; ++r)
    {
        m_grid.InsertItem(3 + r, rows[r][0]);
        for (int c = 1; c < 4; ++c)
            m_grid.SetItemText(3 + r, c, rows[r][c]);
    }
    m_grid.SetItemText(0, 2, "2020-01-01");
    m_grid.SetItemText(1, 2, "2019-12-31");
    m_grid.SetItemText(2, 2, "2020-01-02");
    const BYTE types[] = {'0', '2', '3', '6'};
    ASSERT_TRUE(m_grid.SetColumnTypes(types, 4));
    ASSERT_TRUE(m_grid.SetReferenceTime("06:00"));
    m_grid.SetOptionByte(1);
    ClickHeader(3);
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a", "e", "g", "f"}), Column(0)) << "times ascending";
    ClickHeader(3);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d", "c", "e", "f", "g"}), Column(0)) << "times descending";
    ClickHeader(2);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}), Column(0)) << "dates ascending";
    ClickHeader(2);
    EXPECT_EQ((std::vector<std::string>{"c", "d", "b", "a", "e", "g", "f"}), Column(0)) << "dates descending";
}

// Each row keeps its own item data through a sort, whether the rows' data all differ, some are shared
// or none was given, and the order is the same. Only a row whose data an earlier row carries takes a
// key of its own for the sort: the owner hears of that row's two changes and of no other.
TEST_F(ListGridTest, RowsKeepTheirItemDataThroughASortWhetherTheirDataDifferOrNot)
{
    const BYTE types[] = {'0', '2', '0', '6'};
    ASSERT_TRUE(m_grid.SetColumnTypes(types, 4));
    m_grid.SetOptionByte(1);
    struct Case
    {
        const char* name;
        std::map<std::string, DWORD_PTR> data; // by the row's name
        size_t rekeyedRows;
    };
    for (const Case& c : {Case{"different", {{"a", 11}, {"b", 22}, {"c", 33}}, 0},
                          Case{"shared", {{"a", 5}, {"b", 5}, {"c", 9}}, 1},
                          Case{"none", {{"a", 0}, {"b", 0}, {"c", 0}}, 2}})
    {
        for (int row = 0; row < m_grid.GetItemCount(); ++row)
            m_grid.SetItemData(row, c.data.at(static_cast<LPCSTR>(m_grid.GetItemText(row, 0))));
        auto dataFollowRows = [&] {
            for (int row = 0; row < m_grid.GetItemCount(); ++row)
                if (m_grid.GetItemData(row) != c.data.at(static_cast<LPCSTR>(m_grid.GetItemText(row, 0))))
                    return false;
            return true;
        };
        m_host.m_changedRows.clear();
        ClickHeader(1);
        EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), Column(0)) << c.name << ": by count";
        EXPECT_EQ((std::vector<std::string>{"2", "9", "10"}), Column(1)) << c.name;
        EXPECT_TRUE(dataFollowRows()) << c.name;
        EXPECT_EQ(2 * c.rekeyedRows, m_host.m_changedRows.size()) << c.name;
        ClickHeader(0);
        EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Column(0)) << c.name << ": by name";
        EXPECT_TRUE(dataFollowRows()) << c.name;
    }
}

// A long list whose rows mostly share their data is sorted with its drawing held: each row has its
// own data back, the focus stays where it was, and the list is shown again unless it was hidden.
TEST_F(ListGridTest, ALongListOfSharedDataSortsAndIsShownAsBefore)
{
    constexpr int kRows = 200;
    char name[16];
    const BYTE types[] = {'0'};
    ASSERT_TRUE(m_grid.SetColumnTypes(types, 1));
    m_grid.SetOptionByte(1);
    struct Case
    {
        const char* name;
        CWnd* focus;
        bool shown;
    };
    for (const Case& c : {Case{"focus in the list", &m_grid, true}, Case{"focus in its owner", &m_host, true},
                          Case{"list hidden", &m_host, false}})
    {
        m_grid.SetRedraw(FALSE); // a row inserted into a list shown costs a paint
        m_grid.DeleteAllItems();
        for (int row = 0; row < kRows; ++row)
        {
            std::snprintf(name, sizeof name, "r%03d", kRows - 1 - row);
            m_grid.InsertItem(row, name);
            m_grid.SetItemData(row, row % 5 == 0 ? 7000 + static_cast<DWORD_PTR>(row) : 0);
        }
        m_grid.SetRedraw(TRUE);
        m_grid.ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
        c.focus->SetFocus();
        Pump();
        ClickHeader(0);
        for (int row = 0; row < kRows; ++row)
        {
            std::snprintf(name, sizeof name, "r%03d", row);
            ASSERT_EQ(std::string(name), static_cast<LPCSTR>(m_grid.GetItemText(row, 0))) << c.name;
            const int inserted = kRows - 1 - row;
            const DWORD_PTR data = inserted % 5 == 0 ? 7000 + static_cast<DWORD_PTR>(inserted) : 0;
            EXPECT_EQ(data, m_grid.GetItemData(row)) << c.name << " " << name;
        }
        EXPECT_EQ(c.shown, m_grid.IsWindowVisible() != FALSE) << c.name;
        EXPECT_EQ(c.focus->m_hWnd, ::GetFocus()) << c.name;
        ClickHeader(0); // descending: the list takes its data back again
        EXPECT_EQ(std::string("r199"), static_cast<LPCSTR>(m_grid.GetItemText(0, 0))) << c.name;
        EXPECT_EQ(7000u, m_grid.GetItemData(0)) << c.name;
    }
    m_grid.ShowWindow(SW_SHOW);
}

// A stand-in key is never a key a row carries (an owner's number equal to the one the table would
// hand out first moves it on), and the list's comparison orders keys by their places alone.
TEST(GridRowsByOwnerDataTest, StandInsAvoidTheRowsOwnDataAndKeysCompareByPlace)
{
    GridRowsByOwnerData keys(3);
    const DWORD_PTR own = reinterpret_cast<DWORD_PTR>(&keys);
    ASSERT_TRUE(keys.Add(own, 2));
    ASSERT_FALSE(keys.Add(own, 0)) << "a second row of the same data";
    const DWORD_PTR standIn = keys.AddStandIn(0, 1);
    EXPECT_NE(own, standIn);
    EXPECT_EQ(1u, keys.StandInRow(standIn));
    EXPECT_EQ(GridRowsByOwnerData::kNone, keys.StandInRow(own));
    const DWORD_PTR other = keys.AddStandIn(1, 2);
    auto compare = [&](DWORD_PTR a, DWORD_PTR b) {
        return GridRowsByOwnerData::Compare(static_cast<LPARAM>(a), static_cast<LPARAM>(b),
                                            reinterpret_cast<LPARAM>(&keys));
    };
    EXPECT_LT(compare(standIn, own), 0);
    EXPECT_GT(compare(own, other), 0);
    EXPECT_LT(compare(standIn, other), 0);
    EXPECT_EQ(0, compare(own, own));
    EXPECT_EQ(0, compare(own, 12345)) << "a key the sort never saw";
}

namespace
{
// The order the list's own sort gives the rows' records, compared as the grid compares them.
struct ListSortReference
{
    char type;
    int direction;
    static int CALLBACK Compare(LPARAM a, LPARAM b, LPARAM self)
    {
        const auto* reference = reinterpret_cast<const ListSortReference*>(self);
        return reference->direction * GridColumnSort::Compare(reference->type,
                                                             *reinterpret_cast<const GridRowRecord*>(a),
                                                             *reinterpret_cast<const GridRowRecord*>(b), nullptr);
    }
};

std::vector<std::string> ListSortedNames(CWnd& host, const std::vector<std::vector<const char*>>& rows, int column,
                                         char type, bool ascending, const char* referenceTime)
{
    CListCtrl list;
    list.Create(WS_CHILD | LVS_REPORT, RECT{0, 0, 100, 100}, &host, 200);
    std::vector<GridRowRecord> records(rows.size());
    GridDateReader dates;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        list.InsertItem(static_cast<int>(r), rows[r][0]);
        records[r].text = rows[r][static_cast<size_t>(column)];
        records[r].referenceTime = GridDateTime::Parse(referenceTime);
        GridColumnSort::PrepareKey(type, records[r], dates);
        list.SetItemData(static_cast<int>(r), reinterpret_cast<DWORD_PTR>(&records[r]));
    }
    ListSortReference reference{type, ascending ? 1 : -1};
    list.SortItems(&ListSortReference::Compare, reinterpret_cast<DWORD_PTR>(&reference));
    std::vector<std::string> names;
    for (int r = 0; r < list.GetItemCount(); ++r)
        names.emplace_back(static_cast<LPCSTR>(list.GetItemText(r, 0)));
    list.DestroyWindow();
    return names;
}
} // namespace

// Rows of equal keys (which several types call "later" both ways), unreadable dates and numbers
// (equal to every row) and readable ones mixed: each header-click sort, ascending and descending,
// leaves the rows in the order the list's own sort of the same comparison gives, and every row keeps
// its item data, whether the rows carry their own data or share it.
TEST_F(ListGridTest, HeaderSortsKeepTheListsOwnOrderOfTiesAndMixedRows)
{
    const std::vector<std::vector<const char*>> rows = {
        {"r00", "7", "2020-01-02", "07:00", "1.5", "D 100-1", "abc"},
        {"r01", "x", "nonsense", "bad", "x", "D 100", "ABC"},
        {"r02", "7", "2020-01-01", "23:00", "1.5", "D 101", "abd"},
        {"r03", "-3", "2020-01-02", "07:00", "-2", "D 100-1", "abc"},
        {"r04", "7", "", "05:30", "1.50", "D 99-7", "Abc"},
        {"r05", "12", "2019-12-31", "23:00", "0", "D 100-0", "abc"},
        {"r06", "-3", "2020-01-02", "05:30", "1.5", "E 100-1", "b"},
        {"r07", "0", "2020-01-01", "", "x", "D 100", "ABC"},
        {"r08", "7", "2020-01-02", "07:00", "1.5", "D 100-1", "abc"},
        {"r09", "12", "bad", "23:00", "-2", "D 99-7", "a"},
        {"r10", "7", "2020-01-02", "06:00", "1.5", "D 100-1", "abc"},
    };
    const BYTE types[] = {'0', '2', '3', '6', '5', '7', '1'};
    m_grid.DeleteAllItems();
    for (int c = m_grid.GetHeaderCtrl()->GetItemCount(); c < 7; ++c)
        m_grid.InsertColumn(c, "more", LVCFMT_LEFT, 40);
    for (size_t r = 0; r < rows.size(); ++r)
    {
        m_grid.InsertItem(static_cast<int>(r), rows[r][0]);
        for (int c = 1; c < 7; ++c)
            m_grid.SetItemText(static_cast<int>(r), c, rows[r][static_cast<size_t>(c)]);
    }
    ASSERT_TRUE(m_grid.SetColumnTypes(types, 7));
    ASSERT_TRUE(m_grid.SetReferenceTime("06:00"));
    m_grid.SetOptionByte(1);
    for (bool shared : {false, true})
    {
        auto dataOf = [shared](const std::string& name) -> DWORD_PTR {
            return shared ? (name < "r05" ? 0 : 5) : 100 + static_cast<DWORD_PTR>(std::stoi(name.substr(1)));
        };
        for (int r = 0; r < m_grid.GetItemCount(); ++r)
            m_grid.SetItemData(r, dataOf(static_cast<LPCSTR>(m_grid.GetItemText(r, 0))));
        for (int column = 1; column < 7; ++column)
            for (bool ascending : {true, false})
            {
                // Each sort starts from the last one's order: the reference sorts the rows as they stand.
                auto standing = [&] {
                    std::vector<std::vector<const char*>> standingRows;
                    for (const std::string& name : Column(0))
                        standingRows.push_back(rows[static_cast<size_t>(std::stoi(name.substr(1)))]);
                    return standingRows;
                };
                auto before = standing();
                ClickHeader(column);
                if ((m_grid.m_ascending != 0) != ascending)
                {
                    before = standing();
                    ClickHeader(column);
                }
                const std::string label = std::string(1, static_cast<char>(types[column])) +
                                          (ascending ? " ascending" : " descending") + (shared ? ", shared data" : "");
                EXPECT_EQ(ListSortedNames(m_host, before, column, static_cast<char>(types[column]), ascending,
                                          "06:00"),
                          Column(0))
                    << label;
                for (int r = 0; r < m_grid.GetItemCount(); ++r)
                    EXPECT_EQ(dataOf(static_cast<LPCSTR>(m_grid.GetItemText(r, 0))), m_grid.GetItemData(r)) << label;
            }
    }
}

// A text longer than the sort's first read is compared whole, and an owner that deletes a row while it
// hears of the sort's keys leaves no row with a key of the sort's for its data.
TEST_F(ListGridTest, LongTextsSortWholeAndAnOwnerChangingTheRowsGetsItsDataBack)
{
    const BYTE types[] = {'0', '2', '0', '6'};
    ASSERT_TRUE(m_grid.SetColumnTypes(types, 4));
    m_grid.SetOptionByte(1);
    const std::string common(300, 'x');
    m_grid.SetItemText(0, 2, (common + "b").c_str());
    m_grid.SetItemText(1, 2, (common + "c").c_str());
    m_grid.SetItemText(2, 2, (common + "a").c_str());
    ClickHeader(2);
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), Column(0)) << "by the texts' last letters";

    m_grid.DeleteAllItems();
    char name[16];
    for (int row = 0; row < 40; ++row)
    {
        std::snprintf(name, sizeof name, "r%02d", 39 - row);
        m_grid.InsertItem(row, name);
        m_grid.SetItemData(row, row < 20 ? 0 : 5);
    }
    m_host.m_rowToDeleteOnChange = 39;
    ClickHeader(0);
    ASSERT_EQ(-1, m_host.m_rowToDeleteOnChange) << "the owner heard of a change";
    ASSERT_EQ(39, m_grid.GetItemCount());
    for (int row = 0; row < m_grid.GetItemCount(); ++row)
    {
        const DWORD_PTR data = m_grid.GetItemData(row);
        EXPECT_TRUE(data == 0 || data == 5) << "row " << row << " keeps " << data;
    }
}

namespace
{
// A list class of its own whose procedure counts the list's Unicode row requests passing it on their
// way to the list's: a procedure between the grid and the list.
WNDPROC g_listProcedure = nullptr;
int g_unicodeRowRequests = 0;
const char kCountingList[] = "ListGridTest.CountingList";

LRESULT CALLBACK CountingListProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LVM_GETITEMW || message == LVM_SETITEMW)
        ++g_unicodeRowRequests;
    return ::CallWindowProcA(g_listProcedure, hWnd, message, wParam, lParam);
}

void RegisterCountingList()
{
    WNDCLASSA list = {};
    if (::GetClassInfoA(::GetModuleHandleA(nullptr), kCountingList, &list))
        return;
    ASSERT_TRUE(::GetClassInfoA(nullptr, WC_LISTVIEWA, &list));
    g_listProcedure = list.lpfnWndProc;
    list.lpfnWndProc = &CountingListProcedure;
    list.hInstance = ::GetModuleHandleA(nullptr);
    list.lpszClassName = kCountingList;
    ASSERT_NE(0, ::RegisterClassA(&list));
}
} // namespace

// Where the grid's list has another procedure before the list's own, a sort's reads and writes of rows
// pass through it, and the rows, each with its data, still end in their order.
TEST_F(ListGridTest, ASortPassesAProcedureBeforeTheListsOwn)
{
    RegisterCountingList();
    CListGridCtrl grid;
    ASSERT_TRUE(grid.CreateEx(0, kCountingList, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 300, 200}, &m_host,
                              101));
    grid.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
    grid.InsertColumn(1, "Count", LVCFMT_LEFT, 60);
    const char* rows[][2] = {{"b", "9"}, {"a", "10"}, {"c", "2"}};
    const DWORD_PTR data[] = {0, 0, 7};
    for (int r = 0; r < 3; ++r)
    {
        grid.InsertItem(r, rows[r][0]);
        grid.SetItemText(r, 1, rows[r][1]);
        grid.SetItemData(r, data[r]);
    }
    const BYTE types[] = {'0', '2'};
    ASSERT_TRUE(grid.SetColumnTypes(types, 2));
    grid.SetOptionByte(1);
    g_unicodeRowRequests = 0;
    NMHEADERA click = {};
    click.hdr.hwndFrom = grid.m_header.m_hWnd;
    click.hdr.code = HDN_ITEMCLICKA;
    click.iItem = 1;
    ASSERT_NE(nullptr, click.hdr.hwndFrom);
    ::SendMessageA(grid.m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    const std::vector<std::pair<std::string, DWORD_PTR>> expected = {{"c", 7}, {"b", 0}, {"a", 0}};
    for (int r = 0; r < 3; ++r)
    {
        EXPECT_EQ(expected[static_cast<size_t>(r)].first, static_cast<LPCSTR>(grid.GetItemText(r, 0))) << r;
        EXPECT_EQ(expected[static_cast<size_t>(r)].second, grid.GetItemData(r)) << r;
    }
    EXPECT_GE(g_unicodeRowRequests, 3 + 2) << "every row read and the shared row's data set twice";
    grid.DestroyWindow();
}

TEST_F(ListGridTest, SortingStaysOffUntilSwitchedOnAndBadTypeTablesAreRefused)
{
    ClickHeader(0);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), Column(0));
    const BYTE bad[] = {'0', '9'};
    EXPECT_FALSE(m_grid.SetColumnTypes(bad, 2));
    EXPECT_TRUE(m_grid.m_columnTypes.empty());
    EXPECT_FALSE(m_grid.SetReferenceTime("no time"));
    EXPECT_EQ(0, m_grid.SetDrawMode(1));
    EXPECT_NE(0u, m_grid.GetStyle() & LVS_OWNERDRAWFIXED);
    EXPECT_EQ(1, m_grid.SetDrawMode(4));
    EXPECT_EQ(1, m_grid.m_drawMode);
}

TEST_F(ListGridTest, ClickedCellEditsAndReturnCommitsWithANotice)
{
    m_grid.CreateEditors(FALSE);
    Click(m_grid.m_hWnd, CellPoint(1, 2));
    EXPECT_EQ(1, m_grid.GetEditRow());
    EXPECT_EQ(2, m_grid.GetEditColumn());
    m_grid.BeginEdit(-1, -1, 2);
    ASSERT_TRUE(m_grid.m_pEdit->IsWindowVisible());
    EXPECT_EQ(m_grid.m_pEdit->m_hWnd, ::GetFocus());
    Type(m_grid.m_pEdit->m_hWnd, "new");
    Key(m_grid.m_pEdit->m_hWnd, VK_RETURN);
    EXPECT_STREQ("new", m_grid.GetItemText(1, 2));
    EXPECT_FALSE(m_grid.m_pEdit->IsWindowVisible());
    EXPECT_EQ(0, m_grid.m_editing);
    ASSERT_FALSE(m_host.m_edited.empty());
    EXPECT_EQ(std::make_pair(1, 2), m_host.m_edited.front());
    EXPECT_EQ(m_grid.m_hWnd, ::GetFocus());
}

TEST_F(ListGridTest, EscapeKeepsTheTypedTextAndABeginDuringAnEditDoesNothing)
{
    m_grid.CreateEditors(FALSE);
    Click(m_grid.m_hWnd, CellPoint(0, 2));
    m_grid.BeginEdit(0, 0, 2);
    // Selecting a row moves the current cell, but not the cell of the running edit.
    m_grid.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2, m_grid.GetEditRow());
    m_grid.BeginEdit(2, 1, 3);
    EXPECT_EQ(0, m_grid.m_editedRow);
    EXPECT_EQ(2, m_grid.m_editedColumn);
    EXPECT_EQ(2, m_grid.m_editorKind);
    ::SendMessageA(m_grid.m_pEdit->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed"));
    Key(m_grid.m_pEdit->m_hWnd, VK_ESCAPE);
    EXPECT_STREQ("typed", m_grid.GetItemText(0, 2));
}

TEST_F(ListGridTest, DropDownEditTakesTheOwnersEntries)
{
    m_grid.CreateEditors(TRUE);
    Click(m_grid.m_hWnd, CellPoint(0, 2));
    m_grid.BeginEdit(0, 2, 1);
    ASSERT_EQ(3, m_grid.m_pComboBox->GetCount());
    EXPECT_EQ(0, m_grid.m_pComboBox->GetCurSel()); // "x" is not an entry: entry 0
    EXPECT_STREQ("x", m_grid.m_pComboBox->m_displayText);
    m_grid.m_pComboBox->SetCurSel(2);
    Key(m_grid.m_pComboBox->m_hWnd, VK_RETURN);
    EXPECT_STREQ("Blue", m_grid.GetItemText(0, 2));
    EXPECT_EQ(0, m_grid.m_editing);
}

TEST_F(ListGridTest, NumericEditsStepWithinTheRange)
{
    m_grid.CreateEditors(FALSE);
    m_grid.SetNumberRange(1, 255, 16);
    Click(m_grid.m_hWnd, CellPoint(0, 1));
    m_grid.BeginEdit(0, 1, 0);
    ASSERT_TRUE(m_grid.m_pSpin->IsWindowVisible());
    ::SendMessageA(m_grid.m_pEdit->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("0x0009"));
    m_grid.m_pSpin->SetPos32(9);
    NMUPDOWN step = {};
    step.hdr.hwndFrom = m_grid.m_pSpin->m_hWnd;
    step.hdr.idFrom = 2;
    step.hdr.code = UDN_DELTAPOS;
    step.iPos = 9;
    step.iDelta = 1;
    EXPECT_EQ(1, ::SendMessageA(m_grid.m_hWnd, WM_NOTIFY, 2, reinterpret_cast<LPARAM>(&step)));
    CString text;
    m_grid.m_pEdit->GetWindowText(text);
    EXPECT_STREQ("0xA", text);
    m_grid.CommitEdit();
    m_grid.SetNumberRange(5, 100, 10);
    Click(m_grid.m_hWnd, CellPoint(2, 1));
    m_grid.BeginEdit(0, 0, 0);
    step.iDelta = -10;
    ::SendMessageA(m_grid.m_hWnd, WM_NOTIFY, 2, reinterpret_cast<LPARAM>(&step));
    m_grid.m_pEdit->GetWindowText(text);
    EXPECT_STREQ("5", text);
}

TEST_F(ListGridTest, ColumnZeroDroppedAtPositionTwoMovesBehindColumnOne)
{
    m_grid.MoveColumn(0, 2);
    char text[32] = "";
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = sizeof(text);
    m_grid.GetColumn(0, &column);
    EXPECT_STREQ("Count", text);
    m_grid.GetColumn(1, &column);
    EXPECT_STREQ("Name", text);
    EXPECT_EQ((std::vector<std::string>{"9", "10", "2"}), Column(0));
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), Column(1));
}

TEST_F(ListGridTest, CellFontsAndTipTextsAreKeptPerCell)
{
    LOGFONTA font = {};
    ::lstrcpyA(font.lfFaceName, "Arial");
    font.lfWeight = FW_BOLD;
    m_grid.SetCellFont(font, 3, 0);
    m_grid.SetCellFont(font, 2, 1);
    EXPECT_EQ(1u, m_grid.m_fontRecords.size());
    m_grid.SetCellText(2, 5, "tip");
    EXPECT_STREQ("tip", m_grid.GetCellText(2, 5));
    EXPECT_STREQ("", m_grid.GetCellText(5, 2));
    TOOLINFOA tool = {};
    EXPECT_EQ(203, m_grid.OnToolHitTest(CellPoint(2, 3), &tool));
    EXPECT_EQ(m_grid.m_hWnd, tool.hwnd);
    EXPECT_EQ(LPSTR_TEXTCALLBACKA, tool.lpszText);
    EXPECT_EQ(-1, m_grid.OnToolHitTest(CPoint(5, 350), &tool)) << "below the rows";
    m_grid.ShowColumn(2, FALSE);
    EXPECT_FALSE(m_grid.IsColumnShown(2));
    EXPECT_EQ(0, m_grid.GetColumnWidth(2));
    m_grid.ShowColumn(2, TRUE);
    int order[4] = {};
    m_grid.GetColumnOrderArray(order, 4);
    EXPECT_EQ(2, order[2]);
    EXPECT_EQ(100, m_grid.GetColumnWidth(2));
}

// Tips switched on, the pointer resting on a cell makes the grid's tip control ask for that cell's
// text: a cell with a tip shows it, a cell without one is asked too and shows nothing.
TEST_F(ListGridTest, APointerRestingOnACellWithATipShowsTheTip)
{
    m_grid.SetCellText(2, 3, "tip of the time cell");
    RestPointerOn(2, 3, 0);
    EXPECT_TRUE(m_grid.m_tipRequests.empty()) << "no tips before they are switched on";
    EXPECT_EQ(nullptr, m_grid.ToolTip().GetSafeHwnd());

    m_grid.EnableToolTips();
    ASSERT_NE(nullptr, m_grid.ToolTip().GetSafeHwnd());
    RestPointerOn(1, 1, 0);
    ASSERT_EQ(1u, m_grid.m_tipRequests.size()) << "the cell without a tip is asked for its text";
    EXPECT_EQ(101u, m_grid.m_tipRequests[0].first);
    EXPECT_EQ("", m_grid.m_tipRequests[0].second);
    EXPECT_FALSE(::IsWindowVisible(m_grid.ToolTip().GetSafeHwnd())) << "an empty tip shows nothing";

    RestPointerOn(2, 3, 1);
    ASSERT_EQ(2u, m_grid.m_tipRequests.size()) << "another cell is another tool, asked anew";
    EXPECT_EQ(203u, m_grid.m_tipRequests[1].first);
    EXPECT_EQ("tip of the time cell", m_grid.m_tipRequests[1].second);
    EXPECT_TRUE(::IsWindowVisible(m_grid.ToolTip().GetSafeHwnd()));
}

// The tips of a long list: the map regrows its table many times on the way, and keeps every tip.
TEST_F(ListGridTest, EveryTipOfALongListIsKeptAndAReplacedTipIsTheNewOne)
{
    constexpr int kRows = 3000;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 5; ++column)
        {
            CString tip;
            tip.Format("%d/%d", row, column);
            m_grid.SetCellText(row, column, tip);
        }
    m_grid.SetCellText(1234, 3, "replaced");
    int wrong = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 5; ++column)
        {
            CString expected;
            expected.Format("%d/%d", row, column);
            if (row == 1234 && column == 3)
                expected = "replaced";
            wrong += m_grid.GetCellText(row, column) == expected ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_STREQ("", m_grid.GetCellText(kRows, 0));
    m_grid.ClearCellTexts();
    EXPECT_STREQ("", m_grid.GetCellText(5, 2));
    m_grid.SetCellText(5, 2, "again");
    EXPECT_STREQ("again", m_grid.GetCellText(5, 2));
}

TEST_F(ListGridTest, PatternCellsWithoutABitmapDrawNothingAndDoNotStopThePaint)
{
    m_grid.SetDrawMode(1);
    m_grid.AddPatternColumn(2);
    m_grid.AddColourColumn(1);
    m_grid.AddMarkedCell(0, 1);
    m_grid.AddGreyRow(1);
    m_grid.m_gridLines = 1;
    MessageBoxAnswerer boxes;
    for (int paint = 0; paint < 3; ++paint)
    {
        m_grid.Invalidate();
        m_grid.UpdateWindow();
        EXPECT_EQ(0u, boxes.Count()) << "no box from inside a paint";
    }
    Pump();
    ASSERT_EQ(1u, boxes.Count()) << "reported once, after the paint";
    EXPECT_EQ("error Loading pattern bitmap", boxes.Last().text);
    EXPECT_STREQ("x", m_grid.GetItemText(0, 2));
}

TEST_F(ListGridTest, EditorsShowOnceAndHideGivesTheFocusBack)
{
    CInPlaceEdit edit;
    ASSERT_TRUE(edit.Create(0, RECT{0, 0, 0, 0}, &m_host, 1));
    EXPECT_EQ(m_host.m_hWnd, edit.m_hWndNotify);
    edit.Show(RECT{10, 10, 10, 30});
    EXPECT_FALSE(edit.IsWindowVisible());
    edit.Show(RECT{10, 10, 80, 30});
    EXPECT_TRUE(edit.IsWindowVisible());
    edit.Show(RECT{50, 50, 200, 90});
    RECT placed;
    edit.GetWindowRect(&placed);
    EXPECT_EQ(70, placed.right - placed.left);
    m_host.m_noticeAnswer = 0;
    Key(edit.m_hWnd, VK_RETURN);
    ASSERT_EQ(1u, m_host.m_notices.size());
    EXPECT_EQ(IPN_KEY, m_host.m_notices[0].code);
    EXPECT_EQ(VK_RETURN, m_host.m_notices[0].value);
    EXPECT_EQ(edit.m_hWnd, m_host.m_notices[0].sender);
    EXPECT_TRUE(edit.IsWindowVisible());
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ("", text); // the Return never became a line break
    m_host.m_noticeAnswer = 1;
    Activate();
    edit.SetFocus();
    Key(edit.m_hWnd, VK_ESCAPE);
    EXPECT_FALSE(edit.IsWindowVisible());
    EXPECT_EQ(m_host.m_hWnd, ::GetFocus());
}

TEST_F(ListGridTest, TheButtonReportsClicksAndEscapeButNeverHidesOnEscape)
{
    CInPlaceButton button;
    ASSERT_TRUE(button.Create("...", BS_PUSHBUTTON, RECT{0, 0, 0, 0}, &m_host, 3));
    button.Show(RECT{10, 10, 40, 30});
    Key(button.m_hWnd, VK_ESCAPE);
    EXPECT_TRUE(button.IsWindowVisible());
    Click(button.m_hWnd, POINT{5, 5});
    ASSERT_EQ(2u, m_host.m_notices.size());
    EXPECT_EQ(IPN_KEY, m_host.m_notices[0].code);
    EXPECT_EQ(IPN_BUTTON_CLICKED, m_host.m_notices[1].code);
    EXPECT_EQ(3, m_host.m_notices[1].value);
    EXPECT_EQ(0, button.m_clickInProgress);
}

TEST_F(ListGridTest, AFixedRectEditLandsOnItsOwnersRectangle)
{
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 100, 30}, &m_host, 9));
    CFixedRectEdit fixed;
    ASSERT_TRUE(fixed.SubclassWindow(plain.Detach()));
    fixed.MoveWindow(40, 40, 300, 300);
    RECT rect;
    fixed.GetWindowRect(&rect);
    EXPECT_EQ(0, rect.right - rect.left);
    fixed.m_x = 20;
    fixed.m_y = 25;
    fixed.m_width = 120;
    fixed.m_height = 22;
    fixed.MoveWindow(0, 0, 10, 10);
    fixed.GetWindowRect(&rect);
    EXPECT_EQ(120, rect.right - rect.left);
    EXPECT_EQ(22, rect.bottom - rect.top);
    fixed.DestroyWindow();
}
} // namespace

namespace
{
TEST_F(ListGridTest, DraggingAHeaderItemMovesItsColumnUnlessDroppedBesideItself)
{
    m_grid.EnableHeaderDrag(1);
    HWND hWndHeader = m_grid.m_header.m_hWnd;
    auto drag = [&](int fromX, int toX) {
        ::PostMessageA(hWndHeader, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(fromX, 5));
        ::PostMessageA(hWndHeader, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(fromX + 5, 5));
        ::PostMessageA(hWndHeader, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, 5));
        ::PostMessageA(hWndHeader, WM_LBUTTONUP, 0, MAKELPARAM(toX, 5));
        Pump();
    };
    drag(50, 150); // onto the next item: position 1, beside itself
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), Column(0));
    EXPECT_EQ(0, m_grid.m_header.m_dragging);
    drag(50, 250); // column 0 to position 2
    EXPECT_EQ((std::vector<std::string>{"9", "10", "2"}), Column(0));
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), Column(1));
    EXPECT_EQ(4, m_grid.m_header.GetItemCount());
}

TEST_F(ListGridTest, LockedDividersRefuseTracking)
{
    auto track = [&](int item) {
        NMHEADERA notice = {};
        notice.hdr.hwndFrom = m_grid.m_header.m_hWnd;
        notice.hdr.code = HDN_BEGINTRACKA;
        notice.iItem = item;
        return ::SendMessageA(m_grid.m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    };
    EXPECT_EQ(0, track(2));
    m_grid.SetColumnsResizable(0);
    EXPECT_EQ(1, track(2));
    EXPECT_EQ(0, track(1));
    m_grid.SetTrackLock(1);
    EXPECT_EQ(1, track(4)); // the track lock holds header item 4
}

TEST_F(ListGridTest, TheGridLetsItsEditDoClipboardKeysAndSwallowsOtherControlKeys)
{
    m_grid.CreateEditors(FALSE);
    Click(m_grid.m_hWnd, CellPoint(0, 2));
    m_grid.BeginEdit(0, 2, 2);
    ::SendMessageA(m_grid.m_pEdit->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("abc"));
    m_grid.m_pEdit->SetSel(0, -1);
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    Key(m_grid.m_pEdit->m_hWnd, 'A');
    CString text;
    m_grid.m_pEdit->GetWindowText(text);
    EXPECT_STREQ("abc", text);
    Key(m_grid.m_pEdit->m_hWnd, 'X');
    m_grid.m_pEdit->GetWindowText(text);
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_STREQ("", text);
}

TEST_F(ListGridTest, AnEditLosingTheFocusToAWindowReportsItAndHidesOnTheAnswer)
{
    CInPlaceEdit edit;
    ASSERT_TRUE(edit.Create(0, RECT{0, 0, 0, 0}, &m_host, 1));
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, RECT{300, 300, 400, 320}, &m_host, 7));
    edit.Show(RECT{10, 10, 80, 30});
    ASSERT_EQ(edit.m_hWnd, ::GetFocus());
    m_host.m_noticeAnswer = 1;
    other.SetFocus();
    ASSERT_EQ(1u, m_host.m_notices.size());
    EXPECT_EQ(IPN_FOCUS_LOST, m_host.m_notices[0].code);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(other.m_hWnd), m_host.m_notices[0].value);
    EXPECT_FALSE(edit.IsWindowVisible());
    edit.Hide(); // hidden already: neither hides nor moves the focus
    EXPECT_EQ(1u, m_host.m_notices.size());
}
} // namespace
