// Objects grouped in the installed program as a user groups them: a bit button and a rectangle, and a
// lamp and a bit button, each pair framed by a drag of the mouse, a right click on its first object
// and the menu's Group. A click on either object of a pair then shows the group's place and size in
// the Layout tab, and so it does after a save and a restart (where the group of a part and a figure
// was met ungrouped).
#include "LayoutTabTest.h"

#include <iterator>
#include <string>

namespace GroupedFigureProgramTests
{
constexpr WPARAM kBitButtonTool = 25618;
constexpr WPARAM kLampTool = 25628;
constexpr WPARAM kRectangleTool = 27004;
// a place of the screen no object covers: a click there clears the selection
constexpr POINT kEmptyPlace = {400, 300};

struct Placed
{
    WPARAM tool;
    POINT from, to;
    // where a click selects it: the outline of an unfilled figure, inside a part
    POINT Clicked() const
    {
        return tool == kRectangleTool ? POINT{from.x, (from.y + to.y) / 2}
                                      : POINT{(from.x + to.x) / 2, (from.y + to.y) / 2};
    }
};
struct GroupCase
{
    const char* what;
    Placed first, second;
    POINT frameFrom, frameTo; // the drag that frames both
};
const GroupCase kGroups[] = {
    {"a part and a figure", {kBitButtonTool, {40, 40}, {120, 80}}, {kRectangleTool, {200, 120}, {280, 180}},
     {20, 20}, {300, 200}},
    {"two parts", {kLampTool, {40, 220}, {120, 260}}, {kBitButtonTool, {200, 220}, {280, 260}}, {20, 210}, {300, 280}},
};
} // namespace GroupedFigureProgramTests

class GroupedFigureProgramTest : public LayoutTabTest
{
protected:
    // The Layout tab's X, Y, width and height once a click on the object selected what it belongs to.
    static std::string PlaceAfterAClickOn(const OpenScreen& screen, const GroupedFigureProgramTests::Placed& object)
    {
        RealClick(screen.view, GroupedFigureProgramTests::kEmptyPlace);
        RealClick(screen.view, object.Clicked());
        Settle(screen.view);
        return Shown(screen.frame, kXEdit) + "," + Shown(screen.frame, kYEdit) + " " +
               Shown(screen.frame, kWidthEdit) + "x" + Shown(screen.frame, kHeightEdit);
    }

    // Both objects of the case framed by a drag and grouped from the right-click menu: what a click on
    // the first shows then.
    static std::string GroupFromTheMenu(const OpenScreen& screen, const GroupedFigureProgramTests::GroupCase& group)
    {
        using namespace GroupedFigureProgramTests;
        RealDrag(screen.view, group.frameFrom, group.frameTo);
        if (!GroupFromTheContextMenu(screen.program, screen.view, group.first.Clicked()))
            return "no right-click menu";
        return PlaceAfterAClickOn(screen, group.first);
    }
};

TEST_F(GroupedFigureProgramTest, ObjectsGroupedFromTheRightClickMenuAreOneGroupAfterARestart)
{
    using namespace GroupedFigureProgramTests;
    std::string grouped[std::size(kGroups)];
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            for (const GroupCase& group : kGroups)
                for (const Placed& object : {group.first, group.second})
                    DrawWithTool(screen.frame, screen.view, object.tool, object.from, object.to);
            ASSERT_TRUE(ShowLayoutTab(screen.frame)) << "the Layout tab";
            for (size_t g = 0; g < std::size(kGroups); ++g)
            {
                const GroupCase& group = kGroups[g];
                SCOPED_TRACE(group.what);
                const std::string first = PlaceAfterAClickOn(screen, group.first);
                ASSERT_NE(first, PlaceAfterAClickOn(screen, group.second)) << "before the grouping each alone";
                grouped[g] = GroupFromTheMenu(screen, group);
                EXPECT_NE(first, grouped[g]) << "a click on the first selects the group";
                EXPECT_EQ(grouped[g], PlaceAfterAClickOn(screen, group.second)) << "and so does one on the second";
            }
        },
        [&](OpenScreen& screen)
        {
            ASSERT_TRUE(ShowLayoutTab(screen.frame)) << "the Layout tab after the restart";
            for (size_t g = 0; g < std::size(kGroups); ++g)
            {
                SCOPED_TRACE(kGroups[g].what);
                EXPECT_EQ(grouped[g], PlaceAfterAClickOn(screen, kGroups[g].first)) << "after the restart";
                EXPECT_EQ(grouped[g], PlaceAfterAClickOn(screen, kGroups[g].second)) << "after the restart";
            }
        });
}
