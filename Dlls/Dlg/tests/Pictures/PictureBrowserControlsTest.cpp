// The picture browser's own controls on a recording parent: the splitter bar (orientation, range,
// drop notice, neighbour resizing), the library list box's in-place edit and the picture list's cell
// tips and header sort.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "CustomControls/CLibraryListBox.h"
#include "Pictures/CPictureListCtrl.h"
#include "CustomControls/CSplitterBar.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"

namespace PictureBrowserControlsTests
{
// A shown parent at a screen position away from the origin, recording the notices of its children.
class ParentWindow
{
public:
    // The script runs while the child is still inside its notification, so the structures and
    // strings behind lParam are copied out here and not kept by pointer.
    ParentWindow()
        : m_window([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
              // Other child controls send WM_NOTIFY too, so the code is checked through the common
              // header before lParam is read as the larger splitter notice.
              if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_SPLITTER_MOVED)
                  m_deltas.push_back(reinterpret_cast<SplitterMovedNotice*>(lParam)->m_Delta);
              if (message == WM_LIBRARY_LINE_CHANGED)
                  m_oldTexts.push_back(*reinterpret_cast<CString*>(lParam));
              return 0;
          })
    {
        // The style set next replaces the window's whole style. WS_POPUP has no frame, so the
        // client origin falls on the screen point 120, 80, and a mix-up of screen and client
        // coordinates shows as a wrong number in the tests.
        m_window.RecordAlso({WM_NOTIFY});
        ::SetWindowLongA(m_window.Handle(), GWL_STYLE, WS_POPUP | WS_VISIBLE);
        ::SetWindowPos(m_window.Handle(), nullptr, 120, 80, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // FromHandle may return a temporary MFC object, so ask for it at each use and do not keep the
    // pointer.
    CWnd* Wnd() const { return CWnd::FromHandle(m_window.Handle()); }
    HWND Handle() const { return m_window.Handle(); }
    RecordingWindow m_window;
    // One entry per drop in the order received; a click without movement adds a 0.
    std::vector<int> m_deltas;
    std::vector<CString> m_oldTexts;
};

// Gives a child's rectangle in its parent's client coordinates, the same ones passed to Create, so
// the tests can compare both directly. The RECT is mapped as two points, its top left and its
// bottom right.
RECT RectInParent(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The slot table process is declared before the parent window, so it is built first and destroyed
// last. GoogleTest makes a fresh fixture for each test, so the recorded notices start empty.
class PictureBrowserControlsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no control is created without a
    // ready process.
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }
    SlotTableProcess m_process;
    ParentWindow m_parent;
};

// The cases give a bar taller than wide the vertical orientation and one wider than tall the
// horizontal one. The 50 x 50 square settles the tie as horizontal, and the 20 x 190 case shows
// that the short side is cut to 5 while the long side stays.
TEST_F(PictureBrowserControlsTest, TheSplittersShapeGivesItsOrientationAndItIsCutToFivePixels)
{
    struct Case
    {
        // Left, top, right, bottom: {10, 10, 30, 200} is 20 wide and 190 high.
        RECT rect;
        int orientation;
        int width;
        int height;
    } cases[] = {
        {{10, 10, 15, 310}, CSplitterBar::VERTICAL, 5, 300},
        {{10, 10, 310, 15}, CSplitterBar::HORIZONTAL, 300, 5},
        {{10, 10, 60, 60}, CSplitterBar::HORIZONTAL, 50, 5},
        {{10, 10, 30, 200}, CSplitterBar::VERTICAL, 5, 190},
    };
    for (const Case& c : cases)
    {
        CSplitterBar bar;
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, c.rect, m_parent.Wnd(), 5222));
        RECT placed = RectInParent(bar.GetSafeHwnd());
        EXPECT_EQ(bar.m_Orientation, c.orientation) << c.rect.right - c.rect.left << " wide";
        EXPECT_EQ(placed.right - placed.left, c.width) << c.rect.right - c.rect.left << " wide";
        EXPECT_EQ(placed.bottom - placed.top, c.height) << c.rect.right - c.rect.left << " wide";
        // Create was given only WS_CHILD and WS_VISIBLE, so the bar adds this style itself. A
        // static control without it lets mouse input through to its parent and could not be
        // dragged.
        EXPECT_NE(bar.GetStyle() & SS_NOTIFY, 0u);
        // Destroyed in each pass so that the next case finds no other child with id 5222.
        bar.DestroyWindow();
    }
}

TEST_F(PictureBrowserControlsTest, ADragIsHeldInTheRangeAndTheDropReportsTheMove)
{
    CSplitterBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, RECT{148, 20, 153, 320}, m_parent.Wnd(), 5222));
    // The first two values are the room to the left and right of the bar's centre. The bar spans
    // 148 to 153, centre 150 in whole pixels, so the limits become 150 - 100 = 50 and 150 + 200 =
    // 350.
    bar.SetRange(100, 200, -1);
    EXPECT_EQ(bar.m_RangeMinimum, 50);
    EXPECT_EQ(bar.m_RangeMaximum, 350);

    // Far to the right of the range: the guide stops at 350 of the parent, wherever the parent stands.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 50));
    EXPECT_EQ(bar.m_Dragging, 1);
    // Mouse positions count from the bar's own client area: 400 from its left edge at 148 is 548
    // in the parent, well past the limit of 350.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 50));
    // The drag point is kept in screen coordinates and must be converted before it can be compared
    // with the range.
    POINT guide = bar.m_Drag;
    ::ScreenToClient(m_parent.Handle(), &guide);
    EXPECT_EQ(guide.x, 350);
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(400, 50));
    EXPECT_EQ(bar.m_Dragging, 0);
    ASSERT_EQ(m_parent.m_deltas.size(), 1u);
    // The notice carries the way the centre went, 350 - 150 = 200, and not the mouse's way of 398.
    EXPECT_EQ(m_parent.m_deltas[0], 200);
    RECT moved = RectInParent(bar.GetSafeHwnd());
    EXPECT_EQ((moved.left + moved.right) / 2, 350) << "the bar's centre lies at the drop";

    // The bar now lies around 350, so pressing and releasing at the same point gives a move of 0.
    // The notice is sent all the same, and a receiver must cope with 0.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 50));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 50));
    ASSERT_EQ(m_parent.m_deltas.size(), 2u);
    EXPECT_EQ(m_parent.m_deltas[1], 0) << "a click without moving";

    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 50));
    // -500 from the bar's new place lies far left of the parent, so the drop is held at 50. The
    // limits are still those computed by SetRange; taken anew from the moved bar, the left end
    // would be 250.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-500, 50));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-500, 50));
    EXPECT_EQ(m_parent.m_deltas.back(), 50 - 350) << "held at the left end of the range";
    bar.DestroyWindow();
}

// The second argument is the change in width and the side names the edge that moves, so a bar
// moved right by 30 needs +30 on the left neighbour and -30 on the right one. The edges go from
// 148 and 153 to 178 and 183, and the gap of 5 for the bar stays.
TEST_F(PictureBrowserControlsTest, ChangeWidthKeepsBothNeighboursTouchingTheMovedBar)
{
    CWnd left;
    CWnd right;
    ASSERT_TRUE(left.Create("STATIC", "", WS_CHILD | WS_VISIBLE, RECT{10, 10, 148, 300}, m_parent.Wnd(), 1));
    ASSERT_TRUE(right.Create("STATIC", "", WS_CHILD | WS_VISIBLE, RECT{153, 10, 500, 300}, m_parent.Wnd(), 2));
    CSplitterBar::ChangeWidth(&left, 30, CSplitterBar::SIDE_RIGHT_EDGE);
    CSplitterBar::ChangeWidth(&right, -30, CSplitterBar::SIDE_LEFT_EDGE);
    EXPECT_EQ(RectInParent(left.GetSafeHwnd()).right, 178);
    EXPECT_EQ(RectInParent(right.GetSafeHwnd()).left, 183);
    EXPECT_EQ(RectInParent(right.GetSafeHwnd()).right, 500);
    // Only the bottom edge may move: the top stays at 10 and the right edge at the 178 reached
    // above.
    CSplitterBar::SetHeight(&left, 120);
    RECT tall = RectInParent(left.GetSafeHwnd());
    EXPECT_EQ(tall.top, 10);
    EXPECT_EQ(tall.bottom - tall.top, 120);
    EXPECT_EQ(tall.right, 178);
}

// Stands in for the owner of the library list and only records its calls, so a test can tell an
// edit that was reported from one that was merely stored.
class RecordingLibraryOwner : public LibraryListOwner
{
public:
    void ForgetDuplicateNameShown() override { ++m_forgotten; }
    void OnLibraryEditAccepted(int lastEditIndex) override { m_accepted.push_back(lastEditIndex); }
    int m_forgotten = 0;
    // The line index of each reported edit, in call order.
    std::vector<int> m_accepted;
};

// A library list box with three lines for one test. The owner is passed on by address, so a test
// must declare it before the list to have it live longer.
struct LibraryList
{
    LibraryList(CWnd* parent, DWORD extraStyle, RecordingLibraryOwner& owner)
    {
        box.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | extraStyle, RECT{10, 10, 200, 200}, parent, 5221);
        box.SetOwner(&owner);
        for (const char* name : {"Pic_Lib", "Library1", "Library2"})
            box.AddString(name);
    }
    // The window goes while the box object is still whole and the parent still exists.
    ~LibraryList() { box.DestroyWindow(); }
    CString Line(int index) const
    {
        CString text;
        box.GetText(index, text);
        return text;
    }
    // Writes straight into the editor's window, so BeginEdit must come first. The edit stays open
    // until an end message or a scroll closes it.
    void Type(const char* text) { ::SetWindowTextA(box.EditWindow(), text); }
    CLibraryListBox box;
};

TEST_F(PictureBrowserControlsTest, AnAcceptedEditReplacesTheLineTellsTheParentAndCallsTheOwner)
{
    RecordingLibraryOwner owner;
    LibraryList list(m_parent.Wnd(), 0, owner);
    list.box.SetCurSel(1);
    list.box.BeginEdit();
    ASSERT_TRUE(list.box.IsEditing());
    list.Type("Renamed");
    // wParam 1 accepts the edit and 0 drops it.
    list.box.SendMessage(WM_LIBRARY_EDIT_END, 1, 0);
    EXPECT_FALSE(list.box.IsEditing());
    EXPECT_EQ(list.Line(1), "Renamed");
    EXPECT_EQ(list.box.GetEditText(), "Renamed");
    EXPECT_EQ(list.box.GetLastEditIndex(), 1);
    ASSERT_EQ(m_parent.m_oldTexts.size(), 1u);
    // The parent is told the text the line had before the edit; the new one can be read from the
    // list.
    EXPECT_EQ(m_parent.m_oldTexts[0], "Library1");
    EXPECT_EQ(owner.m_accepted, std::vector<int>{1});

    // Unchanged text: the list and the parent hear nothing, the owner still takes the accepted edit.
    list.box.BeginEdit();
    list.box.SendMessage(WM_LIBRARY_EDIT_END, 1, 0);
    EXPECT_EQ(m_parent.m_oldTexts.size(), 1u);
    EXPECT_EQ(owner.m_accepted.size(), 2u);

    // Escape: nothing changes and the owner is not called.
    list.box.BeginEdit();
    list.Type("Dropped");
    list.box.SendMessage(WM_LIBRARY_EDIT_END, 0, 0);
    EXPECT_EQ(list.Line(1), "Renamed");
    EXPECT_EQ(owner.m_accepted.size(), 2u);
}

TEST_F(PictureBrowserControlsTest, InASortedListTheLastEditedLineNamesTheNewPosition)
{
    RecordingLibraryOwner owner;
    LibraryList list(m_parent.Wnd(), LBS_SORT, owner);
    list.box.SetCurSel(0); // "Library1"
    list.box.BeginEdit();
    list.Type("Zoo");
    list.box.SendMessage(WM_LIBRARY_EDIT_END, 1, 0);
    EXPECT_EQ(list.Line(2), "Zoo");
    EXPECT_EQ(list.box.GetLastEditIndex(), 2);
    EXPECT_EQ(list.box.GetCurSel(), 2);
}

TEST_F(PictureBrowserControlsTest, ARightReleaseStartsAnEditOnlyOnTheCurrentLine)
{
    RecordingLibraryOwner owner;
    LibraryList list(m_parent.Wnd(), 0, owner);
    list.box.SetCurSel(0);
    RECT second = {};
    // The item rectangle comes in the list box's client coordinates, which are also those of a
    // mouse message, so it needs no conversion. The 3 pixels put the point inside the line and off
    // its border.
    list.box.SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    list.box.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(second.left + 3, second.top + 3));
    EXPECT_FALSE(list.box.IsEditing()) << "outside the current line";
    // The owner is told to forget even when the release starts no edit.
    EXPECT_EQ(owner.m_forgotten, 1);
    RECT first = {};
    list.box.SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    list.box.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(first.left + 3, first.top + 3));
    EXPECT_TRUE(list.box.IsEditing());
    RECT edit = RectInParent(list.box.EditWindow());
    EXPECT_EQ(edit.bottom - edit.top, first.bottom - first.top + 4) << "the line grown by 2 at top and bottom";

    // Scrolling keeps the text as accepted without calling the owner.
    list.Type("Kept");
    list.box.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_FALSE(list.box.IsEditing());
    EXPECT_EQ(list.Line(0), "Kept");
    EXPECT_TRUE(owner.m_accepted.empty());
}

// Hands the list copies of its row values and texts and counts the finished sorts. Each copy
// empties the target first, so the target holds one entry per row. The owner's own vectors keep
// the insertion order; the list's copies are the ones to follow a sort.
class SortingOwner : public PictureListOwner
{
public:
    void CopyRowValues(CDWordArray& values) const override
    {
        values.RemoveAll();
        for (DWORD number : m_numbers)
            values.Add(number);
    }
    void CopyRowTexts(CStringArray& texts) const override
    {
        texts.RemoveAll();
        for (const CString& name : m_names)
            texts.Add(name);
    }
    void OnRowsSorted() override { ++m_sorted; }
    // Parallel to m_names and to the rows as they were inserted.
    std::vector<DWORD> m_numbers;
    std::vector<CString> m_names;
    int m_sorted = 0;
};

// A report list filled with three rows, with the owner's arrays filled in step. The columns must
// exist before the cell texts are set, and their positions matter: 1 is read as a size and 3 as
// dimensions.
struct PictureList
{
    explicit PictureList(CWnd* parent, SortingOwner& owner)
    {
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{10, 10, 500, 300}, parent, 1113);
        list.SetOwner(&owner);
        int column = 0;
        for (const char* title : {"Name", "Size", "Type", "Dimensions"})
            list.InsertColumn(column++, title, LVCFMT_LEFT, 100);
        struct Row
        {
            const char* name;
            const char* size;
            const char* dimensions;
            // The rows start as b, c, a with 7, 8, 9, so a sort that leaves the values behind is
            // noticed.
            DWORD number;
        } rows[] = {{"b", "12 KB", "10 x 10 pixel", 7}, {"c", "900 B", "300 x 100 pixel", 8}, {"a", "2 KB", "1 x 1 pixel", 9}};
        int row = 0;
        for (const Row& r : rows)
        {
            list.InsertItem(row, r.name);
            list.SetItemText(row, 1, r.size);
            list.SetItemText(row, 2, "BMP");
            list.SetItemText(row, 3, r.dimensions);
            owner.m_numbers.push_back(r.number);
            owner.m_names.push_back(r.name);
            ++row;
        }
    }
    ~PictureList() { list.DestroyWindow(); }
    // A header sends its notices to its parent, the list, so the click is sent to the list and
    // names the header as its source. Button 0 is the left one and 1 the right one.
    void ClickHeader(int column, int button)
    {
        NMHEADERA click = {};
        click.hdr.hwndFrom = reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER));
        click.hdr.code = HDN_ITEMCLICKA;
        click.iItem = column;
        click.iButton = button;
        list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    }
    CPictureListCtrl list;
};

TEST_F(PictureBrowserControlsTest, AHeaderClickSortsTheRowsAndTheirValuesAndTextsFollow)
{
    SortingOwner owner;
    PictureList pictures(m_parent.Wnd(), owner);
    pictures.ClickHeader(1, 1);
    EXPECT_EQ(owner.m_sorted, 0) << "a right click sorts nothing";
    // Still empty, so the row values are not copied from the owner before a sort takes place.
    EXPECT_EQ(pictures.list.m_RowValues.GetSize(), 0);

    // The products are 10 x 10 = 100 for b, 300 x 100 = 30000 for c and 1 x 1 = 1 for a, which
    // gives a, b, c and the values 9, 7, 8.
    pictures.ClickHeader(3, 0); // by dimensions: 1, 100, 30000
    EXPECT_EQ(owner.m_sorted, 1);
    EXPECT_EQ(pictures.list.IsSorting(), FALSE);
    const char* byArea[] = {"a", "b", "c"};
    DWORD numbersByArea[] = {9, 7, 8};
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(pictures.list.GetItemText(row, 0), byArea[row]) << "row " << row;
        EXPECT_EQ(pictures.list.m_RowValues[row], numbersByArea[row]) << "row " << row;
        EXPECT_EQ(pictures.list.m_RowTexts[row], byArea[row]) << "the row text stays the picture's name";
    }

    // Only the number counts and not its unit: "900 B" comes after "12 KB".
    pictures.ClickHeader(1, 0); // by size number: 2, 12, 900
    const char* bySize[] = {"a", "b", "c"};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(pictures.list.GetItemText(row, 0), bySize[row]) << "row " << row;
    pictures.ClickHeader(0, 0);
    EXPECT_EQ(pictures.list.GetItemText(0, 3), "1 x 1 pixel") << "by name: the other columns move along";
    // The valid columns are 0 to 3; column 4 is refused with FALSE.
    EXPECT_EQ(pictures.list.SortRows(4, 0, -1), FALSE) << "a column the header lacks";
}

TEST_F(PictureBrowserControlsTest, CellTipsGoWithTheirCellsAndADeletedRowTakesOnlyItsOwn)
{
    SortingOwner owner;
    PictureList pictures(m_parent.Wnd(), owner);
    pictures.list.SetCellTip(0, 0, "first");
    pictures.list.SetCellTip(1, 0, "second");
    pictures.list.SetCellTip(1, 2, "second type");
    EXPECT_EQ(pictures.list.GetCellTip(1, 2), "second type");
    // A cell without a tip answers with an empty text.
    EXPECT_EQ(pictures.list.GetCellTip(2, 0), "");
    // The former row 2 moves up to row 1. It had no tips, so an answer of "second" afterwards
    // would mean that the deleted row's tips stayed behind under its index.
    EXPECT_TRUE(pictures.list.DeleteRow(1));
    EXPECT_EQ(pictures.list.GetCellTip(1, 0), "");
    EXPECT_EQ(pictures.list.GetCellTip(1, 2), "");
    EXPECT_EQ(pictures.list.GetCellTip(0, 0), "first");
    // The call returns the mask it replaces, which shows the starting value.
    EXPECT_EQ(pictures.list.SetHitMask(LVHT_ONITEM), LVHT_ONITEMLABEL);
    EXPECT_TRUE(pictures.list.DeleteAllRows());
    EXPECT_EQ(pictures.list.m_CellTips.GetCount(), 0);
}

// Size needs a number and a unit, so "12" alone gives 0. Dimensions give width times height with
// either x or * between them, and a text without numbers gives 0. The keys are small whole
// numbers, so comparing the doubles exactly is sound.
TEST(PictureListKeys, NumericColumnsReadTheirNumbers)
{
    struct Case
    {
        int column;
        const char* text;
        double key;
    } cases[] = {
        {1, "12 KB", 12}, {1, "1023 B", 1023}, {1, "12", 0},
        {3, "300 x 100 pixel", 30000}, {3, "4 * 5 pixel", 20}, {3, "no size", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPictureListCtrl::NumericKey(c.column, c.text), c.key) << c.text;
}
} // namespace PictureBrowserControlsTests
