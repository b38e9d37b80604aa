// The service window's arrange commands over drawing figures and test objects: the alignments on the
// common rectangle (backwards lines, negative coordinates, groups as blocks), even spacing with its
// refusals, and one common width or height.
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"

namespace ScreenEntitiesArrangeTests
{
using Edges = std::vector<LONG>;

class ScreenEntitiesArrangeTest : public ServiceWindowFixture
{
};

TEST_F(ScreenEntitiesArrangeTest, EdgeAlignmentMovesTheNamedSideAndKeepsTheSize)
{
    struct Case
    {
        UINT message;
        Edges line;   // a backwards line from (50, 10) to (20, 30)
        Edges figure; // a rectangle from (5, 0) to (15, 40)
    };
    const Case cases[] = {
        {WM_SE_ALIGN_LEFT, {35, 10, 5, 30}, {5, 0, 15, 40}},
        {WM_SE_ALIGN_RIGHT, {50, 10, 20, 30}, {40, 0, 50, 40}},
        {WM_SE_ALIGN_TOP, {50, 0, 20, 20}, {5, 0, 15, 40}},
        {WM_SE_ALIGN_BOTTOM, {50, 20, 20, 40}, {5, 0, 15, 40}},
    };
    for (const Case& c : cases)
    {
        uint32_t line = AddFigure(TYPE_LINE, {50, 10, 20, 30});
        uint32_t figure = AddFigure(TYPE_RECTANGLE, {5, 0, 15, 40});
        FigureRecord list = ListOf({line, figure});
        EXPECT_EQ(1, Send(c.message, 0, &list)) << c.message;
        EXPECT_EQ(c.line, PlaceEdges(line)) << c.message;
        EXPECT_EQ(c.figure, PlaceEdges(figure)) << c.message;
    }
}

TEST_F(ScreenEntitiesArrangeTest, AlignmentAtNegativeCoordinatesDoesNotMirror)
{
    uint32_t first = AddFigure(TYPE_RECTANGLE, {-30, -20, -10, -5});
    uint32_t second = AddFigure(TYPE_RECTANGLE, {-50, -60, -40, -45});
    FigureRecord list = ListOf({first, second});
    EXPECT_EQ(1, Send(WM_SE_ALIGN_LEFT, 0, &list));
    EXPECT_EQ(Edges({-50, -20, -30, -5}), PlaceEdges(first));
    EXPECT_EQ(1, Send(WM_SE_ALIGN_BOTTOM, 0, &list));
    EXPECT_EQ(Edges({-50, -20, -30, -5}), PlaceEdges(first));
    EXPECT_EQ(Edges({-50, -20, -40, -5}), PlaceEdges(second)) << "the common bottom is -5, not 0";
}

TEST_F(ScreenEntitiesArrangeTest, CentringTruncatesTowardZero)
{
    uint32_t first = AddFigure(TYPE_RECTANGLE, {-3, 0, 10, 5});
    uint32_t second = AddFigure(TYPE_RECTANGLE, {20, 4, 30, 9});
    FigureRecord list = ListOf({first, second});
    EXPECT_EQ(1, Send(WM_SE_ALIGN_CENTER, 0, &list));
    // common centre (-3 + 30) / 2 = 13; own centres 3 and 25
    EXPECT_EQ(Edges({7, 0, 20, 5}), PlaceEdges(first));
    EXPECT_EQ(Edges({8, 4, 18, 9}), PlaceEdges(second));
    EXPECT_EQ(1, Send(WM_SE_ALIGN_MIDDLE, 0, &list));
    // common middle (0 + 9) / 2 = 4; own middles 2 and 6
    EXPECT_EQ(Edges({7, 2, 20, 7}), PlaceEdges(first));
    EXPECT_EQ(Edges({8, 2, 18, 7}), PlaceEdges(second));
}

TEST_F(ScreenEntitiesArrangeTest, AGroupAlignsAsOneBlockAndAnEmptyGroupStillMaps)
{
    uint32_t outside = AddFigure(TYPE_RECTANGLE, {10, 20, 20, 30});
    uint32_t left = AddFigure(TYPE_RECTANGLE, {50, 0, 60, 10});
    uint32_t right = AddFigure(TYPE_RECTANGLE, {70, 0, 80, 10});
    FigureRecord list = ListOf({outside, kBegin, left, right, kEnd});
    EXPECT_EQ(1, Send(WM_SE_ALIGN_LEFT, 0, &list));
    EXPECT_EQ(Edges({10, 20, 20, 30}), PlaceEdges(outside));
    EXPECT_EQ(Edges({10, 0, 20, 10}), PlaceEdges(left));
    EXPECT_EQ(Edges({30, 0, 40, 10}), PlaceEdges(right));

    // A group of one vertical line has no width: it maps with divisor 1 instead of dividing by zero.
    uint32_t anchor = AddFigure(TYPE_RECTANGLE, {0, 0, 4, 4});
    uint32_t vertical = AddFigure(TYPE_LINE, {5, 0, 5, 20});
    FigureRecord thin = ListOf({anchor, kBegin, vertical, kEnd});
    EXPECT_EQ(1, Send(WM_SE_ALIGN_LEFT, 0, &thin));
    EXPECT_EQ(Edges({0, 0, 0, 20}), PlaceEdges(vertical));
}

TEST_F(ScreenEntitiesArrangeTest, AMissingReferenceRefusesBeforeAnythingMoves)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {30, 0, 40, 10});
    uint32_t other = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    FigureRecord list = ListOf({figure, 777, other});
    for (UINT message : {WM_SE_ALIGN_LEFT, WM_SE_DISTRIBUTE_HORIZONTALLY, WM_SE_SAME_WIDTH})
    {
        EXPECT_EQ(0, Send(message, 0, &list)) << message;
        EXPECT_EQ(Edges({30, 0, 40, 10}), PlaceEdges(figure)) << message;
        EXPECT_EQ(0, Send(message, 0, nullptr)) << message;
    }
}

TEST_F(ScreenEntitiesArrangeTest, DistributionSpacesEvenlyInEdgeOrder)
{
    uint32_t wide = AddFigure(TYPE_RECTANGLE, {70, 0, 100, 5});
    uint32_t first = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 5});
    uint32_t middle = AddFigure(TYPE_RECTANGLE, {50, 0, 70, 5});
    FigureRecord two = ListOf({wide, first});
    EXPECT_EQ(0, Send(WM_SE_DISTRIBUTE_HORIZONTALLY, 0, &two)) << "two objects are not distributed";

    FigureRecord list = ListOf({wide, first, middle});
    EXPECT_EQ(1, Send(WM_SE_DISTRIBUTE_HORIZONTALLY, 0, &list));
    EXPECT_EQ(Edges({0, 0, 10, 5}), PlaceEdges(first));
    EXPECT_EQ(Edges({30, 0, 50, 5}), PlaceEdges(middle));
    EXPECT_EQ(Edges({70, 0, 100, 5}), PlaceEdges(wide));
}

TEST_F(ScreenEntitiesArrangeTest, OverlappingDistributionIsRefusedWhenItExceedsTheSmallest)
{
    struct Case
    {
        Edges a, b, c; // widths summing to 130 in a 100-wide common rectangle: gap -15
        LRESULT answer;
    };
    const Case cases[] = {
        {{0, 0, 40, 5}, {30, 0, 75, 5}, {55, 0, 100, 5}, 1},
        {{0, 0, 10, 5}, {5, 0, 65, 5}, {40, 0, 100, 5}, 0},
    };
    for (const Case& c : cases)
    {
        uint32_t a = AddFigure(TYPE_RECTANGLE, {c.a[0], c.a[1], c.a[2], c.a[3]});
        uint32_t b = AddFigure(TYPE_RECTANGLE, {c.b[0], c.b[1], c.b[2], c.b[3]});
        uint32_t d = AddFigure(TYPE_RECTANGLE, {c.c[0], c.c[1], c.c[2], c.c[3]});
        FigureRecord list = ListOf({a, b, d});
        EXPECT_EQ(c.answer, Send(WM_SE_DISTRIBUTE_HORIZONTALLY, 0, &list)) << c.a[2];
        EXPECT_EQ(c.a, PlaceEdges(a)) << "the first element stays";
        if (c.answer == 1)
        {
            EXPECT_EQ(Edges({25, 0, 70, 5}), PlaceEdges(b));
            EXPECT_EQ(Edges({55, 0, 100, 5}), PlaceEdges(d));
        }
        else
        {
            EXPECT_EQ(c.b, PlaceEdges(b)) << "nothing moved";
        }
    }
}

TEST_F(ScreenEntitiesArrangeTest, VerticalDistributionMovesAGroupWithItsMembers)
{
    uint32_t top = AddFigure(TYPE_RECTANGLE, {0, 0, 5, 10});
    uint32_t memberA = AddFigure(TYPE_RECTANGLE, {0, 80, 5, 85});
    uint32_t memberB = AddFigure(TYPE_RECTANGLE, {0, 85, 5, 90});
    uint32_t bottom = AddFigure(TYPE_RECTANGLE, {0, 90, 5, 100});
    FigureRecord list = ListOf({top, kBegin, memberA, memberB, kEnd, bottom});
    EXPECT_EQ(1, Send(WM_SE_DISTRIBUTE_VERTICALLY, 0, &list));
    // sizes 10, 10, 10 in 100: gaps 35
    EXPECT_EQ(Edges({0, 45, 5, 50}), PlaceEdges(memberA));
    EXPECT_EQ(Edges({0, 50, 5, 55}), PlaceEdges(memberB));
    EXPECT_EQ(Edges({0, 90, 5, 100}), PlaceEdges(bottom));
}

TEST_F(ScreenEntitiesArrangeTest, SameSizeTakesTheSmallestWithTheFlagAndTheLargestWithout)
{
    uint32_t a = AddFigure(TYPE_RECTANGLE, {0, 0, 40, 10});
    uint32_t b = AddFigure(TYPE_RECTANGLE, {50, 0, 75, 20});
    uint32_t c = AddFigure(TYPE_RECTANGLE, {100, 0, 160, 30});
    FigureRecord list = ListOf({a, b, c});
    EXPECT_EQ(1, Send(WM_SE_SAME_WIDTH, 0x8000, &list));
    EXPECT_EQ(Edges({0, 0, 25, 10}), PlaceEdges(a));
    EXPECT_EQ(Edges({100, 0, 125, 30}), PlaceEdges(c));
    EXPECT_EQ(1, Send(WM_SE_SAME_HEIGHT, 0, &list));
    EXPECT_EQ(Edges({0, 0, 25, 30}), PlaceEdges(a));
    EXPECT_EQ(Edges({50, 0, 75, 30}), PlaceEdges(b));
    EXPECT_EQ(1, Send(WM_SE_SAME_WIDTH, 0, &list));
    EXPECT_EQ(Edges({50, 0, 75, 30}), PlaceEdges(b)) << "every width is 25 now";
}
} // namespace ScreenEntitiesArrangeTests
