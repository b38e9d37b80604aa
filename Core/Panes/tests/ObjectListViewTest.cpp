// The object list attached to an open screen: one row per figure, part and group marker in drawing
// order, the columns the settings give, the check boxes, the selection shared with the editing view
// and the move buttons.
#include <algorithm>

#include "ObjectListFixture.h"

namespace
{
// Opens a screen through the fixture, drives the object list with clicks, button commands and
// window messages, and compares its rows with the document's object list. The tests choose the
// columns before they read cells, because cell indexes follow from that choice: column 0 holds the
// row number and the first chosen column is 1. A row's index equals its object's index only while
// both check boxes are on and no group exists; hidden sections and group markers shift it.
const std::vector<DWORD> kNameAndKind = {OBJCOL_NAME, OBJCOL_KIND};

// Figures stand before parts, so objects 0 and 1 are figures and 2 and 3 are parts; the tests rely
// on these indexes.
ScreenViewHost::Records TwoFiguresAndTwoParts()
{
    return {RectangleAt({10, 10, 50, 40}), TextAt({20, 150, 100, 180}, "Pump"),
            PartAt<LampRecord>(TYPE_LAMP, {200, 20, 240, 60}), PartAt<NumInputRecord>(TYPE_NUM_INPUT, {260, 20, 320, 60})};
}
} // namespace

class ObjectListViewTest : public ObjectListFixture
{
};

TEST_F(ObjectListViewTest, ShowsEveryObjectOfTheOpenScreenInDrawingOrder)
{
    ASSERT_NE(Open(TwoFiguresAndTwoParts()), nullptr);
    ShowColumns(kNameAndKind);
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(ReferenceOfRow(row), Document().GetObjectList()->GetObjectReference(row)) << row;
    // Two figures fill rows 0 and 1, so the mark falls on row 2, the first part.
    EXPECT_EQ(List().m_markedRow, 2) << "the separator after the figure rows";
    // Two chosen columns plus the row-number column make three.
    EXPECT_EQ(List().m_header.GetItemCount(), 3);
    EXPECT_EQ(std::string(static_cast<LPCSTR>(m_list->List().GetItemText(0, 1))).empty(), false);
    EXPECT_FALSE(m_list->RowRecord(0)->IsPartRow());
    EXPECT_TRUE(m_list->RowRecord(2)->IsPartRow());
    EXPECT_EQ(m_list->RowRecord(2)->typeCode, TYPE_LAMP);
}

TEST_F(ObjectListViewTest, TheCheckBoxesHideFigureOrPartRows)
{
    ASSERT_NE(Open(TwoFiguresAndTwoParts()), nullptr);
    ShowColumns(kNameAndKind);
    m_list->List().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED); // a part
    // The state was set by code and not by a click, so the test itself asks the list to hand its
    // selection on.
    m_list->TakeOverSelection();
    ASSERT_EQ(SelectedReferences().size(), 1u);

    ::SendMessageA(::GetDlgItem(m_list->m_hWnd, CMD_OBJLIST_SHOW_PARTS), BM_CLICK, 0, 0);
    EXPECT_FALSE(m_list->ShowsParts());
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(SelectedReferences().empty()) << "a hidden part leaves the selection";

    ::SendMessageA(::GetDlgItem(m_list->m_hWnd, CMD_OBJLIST_SHOW_FIGURES), BM_CLICK, 0, 0);
    EXPECT_EQ(Rows(), 0) << "both boxes off: an empty list";

    ::SendMessageA(::GetDlgItem(m_list->m_hWnd, CMD_OBJLIST_SHOW_PARTS), BM_CLICK, 0, 0);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2"})) << "part rows counted from 1";
    // With the figures hidden, row 0 stands for object 2 and row 1 for object 3: the row plus the
    // two figures.
    EXPECT_EQ(ReferenceOfRow(0), Document().GetObjectList()->GetObjectReference(2));
    EXPECT_EQ(m_list->EntryOfRow(1), 3);
    // The part rows start after the figures' section, whose size the view takes from the document.
    EXPECT_EQ(m_list->SectionSize(0), 2);
    EXPECT_EQ(m_list->SectionSize(1), 2);
    EXPECT_EQ(m_list->SectionSize(2), 0) << "a section the list does not have";
    EXPECT_EQ(m_list->SectionSize(-1), 0);
}

TEST_F(ObjectListViewTest, AClickedRowSelectsItsObjectAndTheViewsSelectionSelectsItsRow)
{
    ASSERT_NE(Open(TwoFiguresAndTwoParts()), nullptr);
    ShowColumns(kNameAndKind);
    ClickCell(1, 1);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
    EXPECT_EQ(SelectedReferences(), (std::vector<uint32_t>{ReferenceOfRow(1)}));

    // The editing view selects the lamp and tells the document's other views.
    CObjectGroupList& selection = Document().GetSelection();
    selection.RemoveAll();
    // The emptied selection takes over the document list's layout before the lamp goes into
    // section 1, the parts' section.
    Document().GetObjectList()->CopyLayout(selection);
    CObjectGroupItem lamp;
    Document().GetObjectList()->GetAt(2, lamp);
    selection.InsertAt(new CObjectGroupItem(lamp), 1, -1);
    // MFC leaves out the view passed as the sender, so the screen view isn't told but the object
    // list is.
    Document().UpdateAllViews(m_screen);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2}));
}

TEST_F(ObjectListViewTest, TheMoveButtonsStepTheSelectionThroughTheDrawingOrder)
{
    ASSERT_NE(Open({RectangleAt({10, 10, 50, 40}), RectangleAt({60, 10, 90, 40}), RectangleAt({100, 10, 150, 40})}),
              nullptr);
    ShowColumns(kNameAndKind);
    const std::vector<uint32_t> before = Entries();
    ClickCell(0, 1);
    Command(CMD_OBJLIST_MOVE_DOWN);
    EXPECT_EQ(Entries(), (std::vector<uint32_t>{before[1], before[0], before[2]}));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(ReferenceOfRow(1), before[0]) << "the list follows";
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
    // No new click is needed: the selection moved to row 1 with its object, so moving up restores
    // the first order.
    Command(CMD_OBJLIST_MOVE_UP);
    EXPECT_EQ(Entries(), before);
}

TEST_F(ObjectListViewTest, GroupRowsIndentTheirMembers)
{
    ASSERT_NE(Open({RectangleAt({10, 10, 50, 40}), RectangleAt({60, 10, 90, 40}), RectangleAt({100, 10, 150, 40})}),
              nullptr);
    ShowColumns(kNameAndKind);
    CObjectGroupList members;
    Document().GetObjectList()->CopyLayout(members);
    for (int index : {1, 2})
    {
        CObjectGroupItem item;
        Document().GetObjectList()->GetAt(index, item);
        members.InsertAt(new CObjectGroupItem(item), 0, -1);
    }
    ASSERT_GT(Document().GroupObjects(members), 0);
    // The group was made directly on the document, so the test sends the refresh before it counts
    // rows.
    m_list->SendMessage(WM_PANE_REFRESH, 0, 0);
    // Three rectangles and two markers: row 0 is the free rectangle, 1 the begin row, 2 and 3 the
    // members, 4 the end row.
    ASSERT_EQ(Rows(), 5);
    EXPECT_EQ(Cell(1, 1), "message 253");
    EXPECT_EQ(Cell(4, 1), "message 254");
    EXPECT_EQ(Cell(2, 1), "   ") << "two spaces a level, and one for an empty name";
    EXPECT_EQ(Cell(2, 2).substr(0, 2), "  ");
    EXPECT_EQ(Cell(1, 2), " ");
    EXPECT_EQ(m_list->RowRecord(1)->typeCode, kGroupBeginRow);
    EXPECT_EQ(m_list->RowRecord(4)->typeCode, kGroupEndRow);
    ClickCell(3, 1); // a member selects its whole group
    const std::vector<uint32_t> selected = SelectedReferences();
    // A count of exactly 1 shows both that the member is selected and that it isn't entered twice.
    EXPECT_EQ(std::count(selected.begin(), selected.end(), ReferenceOfRow(2)), 1);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), ReferenceOfRow(3)), 1);
    m_list->SendMessage(WM_PANE_REFRESH, 0, 0);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1})) << "the group shows as its begin row";
}
