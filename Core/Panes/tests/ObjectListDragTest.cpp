// Dragging rows of the object list: the list's begin-drag notice, the mouse moved over a row and
// released, as the list and the mouse give them; the drawing order that results.
#include "ObjectListFixture.h"

// Each test notes the drawing order with Entries(), selects rows by clicking, drags, and compares
// the order afterwards. The mouse travels through the view m_list and not through the list
// control, so points measured on the list are mapped first.
class ObjectListDragTest : public ObjectListFixture
{
protected:
    // Gives rows 0 to 2 to the rectangles and row 3 to the lamp. A failed assertion leaves this
    // helper but not the calling test.
    void OpenThreeAndALamp()
    {
        ASSERT_NE(Open({RectangleAt({10, 10, 50, 40}), RectangleAt({60, 10, 90, 40}), RectangleAt({100, 10, 150, 40}),
                        PartAt<LampRecord>(TYPE_LAMP, {200, 20, 240, 60})}),
                  nullptr);
        ShowColumns({OBJCOL_NAME, OBJCOL_KIND});
        // Cleared last, so that IsModified() later tells of the drag alone.
        Document().SetModifiedFlag(FALSE);
    }
    // The point of the view over the middle of a row; row -1: below the last row.
    CPoint ViewPointOfRow(int row) const
    {
        CRect cell;
        List().GetItemRect(row >= 0 ? row : Rows() - 1, &cell, LVIR_BOUNDS);
        // With the last row at 60 to 80 this gives y = 80 + 3 * 20 = 140, well clear of the rows.
        CPoint at(cell.left + 20, row >= 0 ? cell.CenterPoint().y : cell.bottom + 3 * cell.Height());
        ::MapWindowPoints(List().m_hWnd, m_list->m_hWnd, &at, 1);
        return at;
    }
    // Plays one whole drag synchronously: notice, move, release. The row must exist, while onto
    // may be -1.
    void Drag(int row, int onto)
    {
        NMLISTVIEW begin = {};
        begin.hdr.hwndFrom = List().m_hWnd;
        begin.hdr.idFrom = IDC_OBJLIST_LIST;
        begin.hdr.code = LVN_BEGINDRAG;
        begin.iItem = row;
        CRect cell;
        List().GetItemRect(row, &cell, LVIR_BOUNDS);
        // The notice carries its point in the list's own client coordinates, so this one is not
        // mapped.
        begin.ptAction = cell.CenterPoint();
        m_list->SendMessage(WM_NOTIFY, IDC_OBJLIST_LIST, reinterpret_cast<LPARAM>(&begin));
        const CPoint target = ViewPointOfRow(onto);
        m_list->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
        // No button flag here, because the left button is already up when this message arrives.
        m_list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
        Pump();
    }
};

TEST_F(ObjectListDragTest, ARowDroppedOnAnotherTakesItsPlaceInTheDrawingOrder)
{
    OpenThreeAndALamp();
    const std::vector<uint32_t> before = Entries();
    ClickCell(0, 1);
    Drag(0, 2);
    EXPECT_FALSE(m_list->IsDragging());
    // With a, b, c and the lamp L, dropping a on row 2 gives b, c, a, L: the rows passed over move
    // up by one.
    EXPECT_EQ(Entries(), (std::vector<uint32_t>{before[1], before[2], before[0], before[3]}));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(ReferenceOfRow(2), before[0]) << "the list follows";
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ObjectListDragTest, ARowDroppedBelowTheLastRowGoesToTheEndOfItsSection)
{
    OpenThreeAndALamp();
    const std::vector<uint32_t> before = Entries();
    ClickCell(0, 1);
    Drag(0, -1);
    // The rectangle stops at index 2, ahead of the lamp, although the mouse was released below the
    // lamp's row.
    EXPECT_EQ(Entries(), (std::vector<uint32_t>{before[1], before[2], before[0], before[3]}));
}

TEST_F(ObjectListDragTest, ARowDroppedOnItselfChangesNothingAndSaysNothing)
{
    OpenThreeAndALamp();
    const std::vector<uint32_t> before = Entries();
    ClickCell(1, 1);
    Drag(1, 1);
    EXPECT_EQ(Entries(), before);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ObjectListDragTest, AFigureDraggedWithAPartIsRefused)
{
    OpenThreeAndALamp();
    const std::vector<uint32_t> before = Entries();
    ClickCell(0, 1);
    ClickCell(3, 1, MK_CONTROL);
    // Without both rows selected this would be the plain move of the first test, which succeeds.
    ASSERT_EQ(SelectedRows(), (std::vector<int>{0, 3}));
    Drag(0, 2);
    EXPECT_EQ(Entries(), before);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 5105");
}

// Several rows dropped on a row between the first and the last of them gather there in their order.
TEST_F(ObjectListDragTest, SelectedRowsDroppedInsideTheirSelectionGatherAtTheDropRow)
{
    // Selected rows above the drop row end up directly before it and those below directly after
    // it: 0 and 4 dropped on 2 give 1, 0, 2, 4, 3.
    const struct
    {
        std::vector<int> selected;
        int drop;
        std::vector<int> order; // of the five figures afterwards
    } cases[] = {
        {{0, 4}, 2, {1, 0, 2, 4, 3}},
        {{0, 1, 4}, 3, {2, 0, 1, 3, 4}},
        {{0, 2, 4}, 2, {1, 0, 2, 4, 3}}, // the drop row itself selected stays
    };
    for (const auto& each : cases)
    {
        // Each case opens its own drawing, since the drag before it has changed the order.
        ASSERT_NE(Open({RectangleAt({10, 10, 50, 40}), RectangleAt({60, 10, 90, 40}), RectangleAt({100, 10, 150, 40}),
                        RectangleAt({160, 10, 190, 40}), RectangleAt({200, 10, 230, 40}),
                        PartAt<LampRecord>(TYPE_LAMP, {200, 50, 240, 90})}),
                  nullptr);
        ShowColumns({OBJCOL_NAME, OBJCOL_KIND});
        const std::vector<uint32_t> before = Entries();
        ClickCell(each.selected.front(), 1);
        for (size_t index = 1; index < each.selected.size(); ++index)
            ClickCell(each.selected[index], 1, MK_CONTROL);
        ASSERT_EQ(SelectedRows(), each.selected);
        Drag(each.selected.front(), each.drop);
        std::vector<uint32_t> expected;
        for (int figure : each.order)
            expected.push_back(before[static_cast<size_t>(figure)]);
        // The lamp is entry 5 and keeps its place behind the five figures.
        expected.push_back(before[5]);
        EXPECT_EQ(Entries(), expected) << "dropped on row " << each.drop;
        EXPECT_EQ(m_boxes.Count(), 0u);
        m_screen->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
        Pump();
    }
}
