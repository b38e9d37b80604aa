// The service window's position and size boxes: the common rectangle's words, placing one object or a
// marked group, moving to a point with the sizes kept (groups included), and the union of figure
// copies' rectangles.
#include <climits>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"

namespace ScreenEntitiesPlacementTests
{
using Edges = std::vector<LONG>;

// Figures are registered with a box, moved or measured by a request, and read back as left, top,
// right and bottom. In the four-word arrays -1 stands for no value: in an answer it means that the
// objects differ, in a request that the present value stays.
class ScreenEntitiesPlacementTest : public ServiceWindowFixture
{
protected:
    // Same order of edges as EdgesOf and PlaceEdges give, so record, answer and object can be
    // compared with the same literals.
    static Edges RecordEdges(const FigureRecord& record)
    {
        return {record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
    }
};

TEST_F(ScreenEntitiesPlacementTest, TheCommonRectangleKeepsOnlyTheWordsTheObjectsShare)
{
    struct Case
    {
        const char* what;
        std::vector<RECT> objects;
        // For several objects the words are left, top, width and height, each -1 unless all share
        // it: boxes {10, 20, 110, 70} and {10, 40, 60, 90} share the left 10 and the height 50. A
        // lone rectangle instead gives its right and bottom plus one, 110 becoming 111.
        Edges words;
    };
    const Case cases[] = {
        {"one rectangle", {{10, 20, 110, 70}}, {10, 20, 111, 71}},
        {"equal sizes apart", {{10, 20, 110, 70}, {30, 40, 130, 90}}, {-1, -1, 100, 50}},
        {"same left, other size", {{10, 20, 110, 70}, {10, 40, 60, 90}}, {10, -1, -1, 50}},
        {"a differing width stays -1", {{0, 0, 10, 10}, {0, 0, 20, 10}, {0, 0, 10, 10}}, {0, 0, -1, 10}},
    };
    for (const Case& c : cases)
    {
        FigureRecord list = ListOf({});
        for (const RECT& rect : c.objects)
            list.m_Objects.InsertAt(new CObjectGroupItem(AddTest(TYPE_RECTANGLE, rect), 0, CString()), 0, -1);
        CommonRectAnswer answer;
        EXPECT_EQ(1, Send(WM_SE_GET_COMMON_RECT, reinterpret_cast<WPARAM>(&answer), &list)) << c.what;
        EXPECT_EQ(c.words, EdgesOf(answer.m_Rect)) << c.what;
        // The request also writes the words into the list's own start and end points.
        EXPECT_EQ(c.words, RecordEdges(list)) << c.what;
        EXPECT_EQ(0, answer.m_LineListed) << c.what;
    }
}

TEST_F(ScreenEntitiesPlacementTest, ALineAloneAnswersItsEndPointsAndTheSwappedFormAlwaysAnswers1)
{
    uint32_t line = AddFigure(TYPE_LINE, {5, 5, 50, 5});
    FigureRecord list = ListOf({line});
    CommonRectAnswer answer;
    // Here the list goes in wParam and the answer in lParam, the reverse of the first form.
    EXPECT_EQ(1, Send(WM_SE_GET_COMMON_RECT_2, reinterpret_cast<WPARAM>(&list), &answer));
    // The end points come back as they are, without the one added for a lone rectangle.
    EXPECT_EQ(Edges({5, 5, 50, 5}), EdgesOf(answer.m_Rect));
    EXPECT_EQ(1, answer.m_LineListed);
    EXPECT_EQ(1, answer.m_OnlyLine);

    FigureRecord missing = ListOf({777});
    EXPECT_EQ(0, Send(WM_SE_GET_COMMON_RECT, reinterpret_cast<WPARAM>(&answer), &missing));
    EXPECT_EQ(0, Send(WM_SE_GET_COMMON_RECT, reinterpret_cast<WPARAM>(&answer), nullptr));
    // The same missing object made the first form answer 0, so a caller of this form cannot tell
    // failure from the return value.
    EXPECT_EQ(1, Send(WM_SE_GET_COMMON_RECT_2, reinterpret_cast<WPARAM>(&missing), &answer));
}

TEST_F(ScreenEntitiesPlacementTest, SetPositionOfOneObjectKeepsWhatIsNegative)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {10, 20, 110, 70});
    int32_t words[4] = {-1, 40, 30, -1};
    FigureRecord list = ListOf({figure});
    EXPECT_EQ(1, Send(WM_SE_SET_POSITION, reinterpret_cast<WPARAM>(words), &list));
    // The left stays 10, the top becomes 40, and the third word is a width: 10 + 30 = 40. The
    // height of 50 is kept, so the bottom follows the top to 90.
    EXPECT_EQ(Edges({10, 40, 40, 90}), PlaceEdges(figure));

    uint32_t line = AddFigure(TYPE_LINE, {0, 0, 50, 50});
    int32_t lineWords[4] = {5, -1, 70, -1};
    FigureRecord lineList = ListOf({line});
    EXPECT_EQ(1, Send(WM_SE_SET_POSITION, reinterpret_cast<WPARAM>(lineWords), &lineList));
    // The 70 is the end point itself; read as a width it would have given 75.
    EXPECT_EQ(Edges({5, 0, 70, 50}), PlaceEdges(line)) << "a line takes the end point directly";
    EXPECT_EQ(0, Send(WM_SE_SET_POSITION, 0, &list));
}

TEST_F(ScreenEntitiesPlacementTest, SetPositionOfAGroupScalesItsMembersByTheirAnchors)
{
    uint32_t a = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    uint32_t b = AddFigure(TYPE_RECTANGLE, {10, 10, 20, 20});
    // The rectangle around both members. Each one is anchored against it before the move, since
    // the scaling works from the anchors.
    RECT area = {0, 0, 20, 20};
    for (uint32_t reference : {a, b})
    {
        // Fresh variables for each member, because the call takes them by pointer.
        int operation = 1;
        int bit = 1;
        m_window.LookupObject(reference)->SetFlagAndAnchor(&operation, &bit, &area);
    }
    int32_t words[4] = {100, 100, 140, 120};
    FigureRecord list = ListOf({kBegin, a, b, kEnd});
    EXPECT_EQ(1, Send(WM_SE_SET_POSITION, reinterpret_cast<WPARAM>(words), &list));
    // The words give a group its target edges, so 20 by 20 becomes 40 by 20. The first member
    // filled the left and upper halves and now spans 100 to 120 and 100 to 110.
    EXPECT_EQ(Edges({100, 100, 120, 110}), PlaceEdges(a));
    EXPECT_EQ(Edges({120, 110, 140, 120}), PlaceEdges(b));
    EXPECT_EQ(Edges({100, 100, 140, 120}), RecordEdges(list));

    // The same two figures without kBegin and kEnd are refused.
    FigureRecord loose = ListOf({a, b});
    EXPECT_EQ(0, Send(WM_SE_SET_POSITION, reinterpret_cast<WPARAM>(words), &loose)) << "not one group";
}

TEST_F(ScreenEntitiesPlacementTest, MoveToKeepsSizesOfObjectsAndGroupsAndConsumesTheList)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {10, 20, 110, 70});
    int32_t origin[4] = {0, 0, 0, 0};
    FigureRecord list = ListOf({figure});
    EXPECT_EQ(1, Send(WM_SE_MOVE_TO, reinterpret_cast<WPARAM>(origin), &list));
    EXPECT_EQ(Edges({0, 0, 100, 50}), PlaceEdges(figure));
    // The request empties the list, so a caller that needs it again must build a new one.
    EXPECT_EQ(0, list.m_Objects.GetItemCount());

    uint32_t a = AddFigure(TYPE_RECTANGLE, {10, 10, 20, 20});
    uint32_t b = AddFigure(TYPE_RECTANGLE, {30, 30, 50, 40});
    // The left is to become 100 and the top to stay; the zeros in the last two words do not change
    // the size.
    int32_t point[4] = {100, -1, 0, 0};
    FigureRecord group = ListOf({kBegin, a, b, kEnd});
    EXPECT_EQ(1, Send(WM_SE_MOVE_TO, reinterpret_cast<WPARAM>(point), &group));
    EXPECT_EQ(Edges({100, 10, 110, 20}), PlaceEdges(a)) << "the group's left goes to the point, its size stays";
    // The group's left goes from 10 to 100, so this member moves by the same 90, from 30 to 120.
    EXPECT_EQ(Edges({120, 30, 140, 40}), PlaceEdges(b));
}

TEST_F(ScreenEntitiesPlacementTest, TheFigureCopyRectangleStartsItsMaximaAtTheSmallestValue)
{
    // Lies wholly below zero, so maxima that started at 0 would wrongly give 0 for the right and
    // bottom edges.
    uint32_t copy = m_window.AddFigureCopy(new TestObject(TYPE_RECTANGLE, {-50, -40, -10, -5}));
    FigureRecord list = ListOf({copy});
    EXPECT_EQ(1, Send(WM_SE_GET_OBJECT_RECT, 40, &list));
    EXPECT_EQ(Edges({-50, -40, -10, -5}), RecordEdges(list));

    FigureRecord empty = ListOf({});
    EXPECT_EQ(1, Send(WM_SE_GET_OBJECT_RECT, 40, &empty));
    // With nothing to join the request still answers 1, but the edges are no real rectangle; a
    // caller has to check for an empty list itself.
    EXPECT_EQ(Edges({0, 0, INT_MAX, INT_MAX}), RecordEdges(empty));

    AddTest(TYPE_RECTANGLE, {0, 0, 5, 5});
    uint32_t mainOnly = AddTest(TYPE_RECTANGLE, {0, 0, 5, 5});
    FigureRecord inMainTable = ListOf({mainOnly});
    EXPECT_EQ(0, Send(WM_SE_GET_OBJECT_RECT, 40, &inMainTable)) << "only the figure-copy table counts";
}
} // namespace ScreenEntitiesPlacementTests
