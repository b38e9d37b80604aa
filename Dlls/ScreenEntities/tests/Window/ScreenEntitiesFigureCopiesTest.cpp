// The service window's figure-copy table: figures created from records under the table's own counter,
// copies of listed figures, their type codes and records, and deleting them without handing a live
// number out again.
#include "Canvas.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"

namespace ScreenEntitiesFigureCopiesTests
{
using Edges = std::vector<LONG>;

// The tests drive the window through its messages and read the outcome back through the copy
// table. References are small numbers issued from 101 upwards, so the number expected after a step
// depends on what was created and deleted before it. Googletest builds a new fixture object for
// each test, which lets each one count on its own.
class ScreenEntitiesFigureCopiesTest : public ServiceWindowFixture
{
protected:
    // A rectangle figure from a record through the create message; its reference, 0 when refused.
    int32_t CreateFromRecord(int32_t typeCode, RECT rect)
    {
        // The record and the item live on the stack and the packet is built over their addresses,
        // so they have to outlive the send below.
        RectangleFigureRecord record;
        record.m_TypeCode = typeCode;
        record.m_LineColour = RGB(0, 0, 255);
        record.m_StartPoint = CPoint(rect.left, rect.top);
        record.m_EndPoint = CPoint(rect.right, rect.bottom);
        CObjectGroupItem item;
        ObjectPacket packet(&record, &item);
        int32_t reference = 0;
        // The answer and the reference come back separately: the answer says whether a figure was
        // made, and on success the same number must stand both in the output variable and in the
        // packet's item.
        if (Send(WM_SE_CREATE_FIGURE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet), &reference) == 0)
            return 0;
        EXPECT_EQ(static_cast<uint32_t>(reference), item.GetReference());
        EXPECT_EQ(0, record.m_Objects.GetItemCount()) << "the record's list is left as it came";
        return reference;
    }

    Edges CopyEdges(uint32_t reference)
    {
        // An unknown reference or a refused query yields an empty vector, which equals no
        // four-number expectation. A test therefore fails on the comparison instead of reading
        // through a null pointer.
        CScreenEntity* copy = m_window.LookupFigureCopy(reference);
        FigureRecord position;
        if (copy == nullptr || copy->Query(8, &position) == 0)
            return {};
        return {position.m_StartPoint.x, position.m_StartPoint.y, position.m_EndPoint.x, position.m_EndPoint.y};
    }
};

TEST_F(ScreenEntitiesFigureCopiesTest, FiguresFromRecordsLiveInTheCopyTableUnderItsCounter)
{
    int32_t reference = CreateFromRecord(TYPE_RECTANGLE, {1, 2, 30, 40});
    EXPECT_EQ(101, reference);
    EXPECT_EQ(Edges({1, 2, 30, 40}), CopyEdges(reference));
    EXPECT_EQ(nullptr, m_window.LookupObject(reference)) << "the object table is not touched";
    // The rectangle took 101, so the next number is 102. It must still be 102 after each refused
    // kind: a refusal uses up no number, and asking the counter for its next number does not
    // advance it.
    for (int32_t refused : {TYPE_PICTURE, TYPE_LAMP})
    {
        EXPECT_EQ(0, CreateFromRecord(refused, {0, 0, 5, 5})) << refused;
        EXPECT_EQ(102u, m_window.FigureCopyReferences().Next()) << refused;
    }
    EXPECT_EQ(0, Send(WM_SE_CREATE_FIGURE_FROM_RECORD, 0, nullptr));
}

TEST_F(ScreenEntitiesFigureCopiesTest, CopiesReplaceTheListedReferencesAndAreDeletedAgain)
{
    uint32_t rectangle = AddFigure(TYPE_RECTANGLE, {10, 10, 50, 30});
    uint32_t ellipse = AddFigure(TYPE_ELLIPSE, {0, 0, 20, 20});
    uint32_t picture = AddTest(TYPE_PICTURE, {0, 0, 5, 5});
    // Positions matter from here on: index 0 is the begin marker, 1 the rectangle, 2 the ellipse,
    // 3 the end marker and 4 the picture outside the group.
    FigureRecord list = ListOf({kBegin, rectangle, ellipse, kEnd, picture});
    EXPECT_EQ(1, Send(WM_SE_COPY_FIGURES, 0, &list));
    // Copying rewrites the list in place, so the positions that named the originals now name the
    // copies. The originals' references survive only in the local variables.
    uint32_t copyOfRectangle = list.m_Objects.GetObjectReference(1);
    uint32_t copyOfEllipse = list.m_Objects.GetObjectReference(2);
    EXPECT_EQ(Edges({10, 10, 50, 30}), CopyEdges(copyOfRectangle));
    EXPECT_EQ(Edges({0, 0, 20, 20}), CopyEdges(copyOfEllipse));
    EXPECT_EQ(0u, list.m_Objects.GetObjectReference(4)) << "a picture has no figure record: it names nothing";

    // The type code list is emptied first, so the five entries counted afterwards come from this
    // one call, one for each list position with the markers included.
    list.m_ListTypeCodes.SetSize(0);
    EXPECT_EQ(1, Send(WM_SE_GET_TYPE_CODE, 0, &list));
    EXPECT_EQ(5, list.m_ListTypeCodes.GetSize());
    // The begin marker at index 0 answers 15, while index 4, whose reference became 0 during
    // copying, answers -1 stored as an unsigned word.
    EXPECT_EQ(15u, list.m_ListTypeCodes.GetAt(0));
    EXPECT_EQ(static_cast<DWORD>(TYPE_ELLIPSE), list.m_ListTypeCodes.GetAt(2));
    EXPECT_EQ(static_cast<DWORD>(-1), list.m_ListTypeCodes.GetAt(4));

    // The same list drives the deletion although it still holds two markers and a zero reference.
    // Neither stops the walk, and the empty table shows that both copies went.
    EXPECT_EQ(1, Send(WM_SE_DELETE_LISTED, 0, &list));
    EXPECT_EQ(0, m_window.m_figureCopies.GetCount());
    EXPECT_EQ(Edges({10, 10, 50, 30}), PlaceEdges(rectangle)) << "the originals stay";
    // A null list counts as success for deleting and for copying, whereas creating from a null
    // packet answers 0.
    EXPECT_EQ(1, Send(WM_SE_DELETE_LISTED, 0, nullptr));
    EXPECT_EQ(1, Send(WM_SE_COPY_FIGURES, 0, nullptr));
}

TEST_F(ScreenEntitiesFigureCopiesTest, DeletingAnEarlyCopyHandsNoLiveNumberOut)
{
    int32_t first = CreateFromRecord(TYPE_RECTANGLE, {0, 0, 5, 5});
    int32_t second = CreateFromRecord(TYPE_RECTANGLE, {0, 0, 6, 6});
    int32_t third = CreateFromRecord(TYPE_RECTANGLE, {0, 0, 7, 7});
    // The two earlier copies go while the latest one stays, which leaves a gap below a live
    // number. A counter that stepped back too far could then issue the third figure's number
    // again.
    FigureRecord early = ListOf({static_cast<uint32_t>(first), static_cast<uint32_t>(second)});
    EXPECT_EQ(1, Send(WM_SE_DELETE_LISTED, 0, &early));
    int32_t next = CreateFromRecord(TYPE_RECTANGLE, {0, 0, 8, 8});
    EXPECT_NE(third, next);
    // Both figures are read back, because a number issued twice would leave one lookup showing the
    // other figure's edges.
    EXPECT_EQ(Edges({0, 0, 7, 7}), CopyEdges(third)) << "the live copy keeps its number and its figure";
    EXPECT_EQ(Edges({0, 0, 8, 8}), CopyEdges(next));

    // Once the most recently issued copy is deleted, its number is free again. A reference kept
    // after deletion can therefore come to name a different figure.
    FigureRecord last = ListOf({static_cast<uint32_t>(next)});
    EXPECT_EQ(1, Send(WM_SE_DELETE_LISTED, 0, &last));
    EXPECT_EQ(next, CreateFromRecord(TYPE_RECTANGLE, {0, 0, 9, 9})) << "the last issued number comes back";
}

TEST_F(ScreenEntitiesFigureCopiesTest, RecordsOfCopiesAreReadByIndex)
{
    int32_t copy = CreateFromRecord(TYPE_RECTANGLE, {3, 4, 13, 14});
    FigureRecord list = ListOf({kBegin, static_cast<uint32_t>(copy), kEnd});
    // One record stands ready for each list position, so the figure at index 1 fills records[1]
    // and not the first free record.
    RectangleFigureRecord records[3];
    for (RectangleFigureRecord& record : records)
        list.m_ListRecords.Add(&record);
    EXPECT_EQ(1, Send(WM_SE_GET_RECORDS, 0, &list));
    EXPECT_EQ(3, records[1].m_StartPoint.x);
    EXPECT_EQ(-1, records[0].m_TypeCode) << "markers are passed over";
    // The records were declared after the list and are destroyed before it. Emptying the pointer
    // list here leaves it no addresses of records that are gone.
    list.m_ListRecords.RemoveAll();
    // Reading records needs a list: null answers 0 here, unlike copying and deleting.
    EXPECT_EQ(0, Send(WM_SE_GET_RECORDS, 0, nullptr));
}

TEST_F(ScreenEntitiesFigureCopiesTest, DrawingFittedStretchesToTheClipBoxAndLeavesNoCopies)
{
    // The figure is 100 by 50 and the canvas 200 by 100, so fitting doubles both directions. The
    // checks below accept ink that ends up to two pixels short of the full size.
    int32_t rectangle = CreateFromRecord(TYPE_RECTANGLE, {0, 0, 100, 50});
    Canvas canvas(200, 100);
    m_window.m_viewOptions.m_DrawingMode = m_window.m_platformDrawingMode;
    FigureRecord list = ListOf({static_cast<uint32_t>(rectangle)});
    EXPECT_EQ(1, Send(WM_SE_DRAW_FITTED, reinterpret_cast<WPARAM>(&canvas.dc), &list));
    CRect ink = canvas.Ink();
    EXPECT_EQ(0, ink.left);
    EXPECT_EQ(0, ink.top);
    EXPECT_GE(ink.right, 198) << "stretched over the clip box's width";
    EXPECT_GE(ink.bottom, 98);
    EXPECT_EQ(Edges({0, 0, 100, 50}), CopyEdges(rectangle)) << "the listed figure keeps its place";
    EXPECT_EQ(1, m_window.m_figureCopies.GetCount()) << "only the listed figure is left";
    EXPECT_EQ(static_cast<uint32_t>(rectangle), list.m_Objects.GetObjectReference(0)) << "the list is left unchanged";

    int32_t line = CreateFromRecord(TYPE_LINE, {0, 0, 30, 30});
    int32_t ellipse = CreateFromRecord(TYPE_ELLIPSE, {0, 0, 30, 20});
    // A loose line and a grouped ellipse go through one call. The count of 3 afterwards is the
    // rectangle, the line and the ellipse, so any working copies made for the drawing are gone.
    FigureRecord two = ListOf({static_cast<uint32_t>(line), kBegin, static_cast<uint32_t>(ellipse), kEnd});
    EXPECT_EQ(1, Send(WM_SE_DRAW_FITTED, reinterpret_cast<WPARAM>(&canvas.dc), &two));
    EXPECT_EQ(3, m_window.m_figureCopies.GetCount());
    // A null device context is answered with 1 as well.
    EXPECT_EQ(1, Send(WM_SE_DRAW_FITTED, 0, &two));
}
} // namespace ScreenEntitiesFigureCopiesTests
