// Grouping, ungrouping, reordering and moving elements of the object group list, on screen lists
// written in the notation of CObjectGroupListTest.h.
#include <gtest/gtest.h>

#include "CObjectGroupListTest.h"

namespace
{
using namespace grouplist;

TEST(CObjectGroupListMovesTest, GroupingWrapsTheObjectsAndDrawsThemLast)
{
    // The group goes to the end of its section, with members in the order of the selection, not of
    // the list: "D [ B C ]" puts D first. Members from two sections make one linked group with a
    // part in each. An unknown object or an empty selection answers -1, and P given in the first
    // section while the list has it in the second answers 0. Neither changes the list.
    struct Case
    {
        const char* list;
        const char* selection;
        int answer;
        const char* after;
        const char* selectionAfter;
    } cases[] = {
        {"A C D E | P", "C D", 1, "A E {Lamps C D ] | P", "{Lamps C D ] |"},
        {"A C D | P", "C | P", 1, "A D [1 C ]1 | [1 P ]1", "[1 C ]1 | [1 P ]1"},
        {"A [ B C ] D | P", "D [ B C ]", 1, "A {Lamps D [ B C ] ] | P", "{Lamps D [ B C ] ] |"},
        {"A C | P", "C Z", -1, "A C | P", "C Z |"},
        {"A C | P", "", -1, "A C | P", "|"},
        {"A C | P", "P", 0, "A C | P", "P |"},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list = Make(c.list);
        CObjectGroupList selection = Make(c.selection);
        // On success the selection is rewritten as the new group with its markers, so both lists
        // are compared after the call.
        EXPECT_EQ(list.GroupNamed(selection, "Lamps"), c.answer) << c.list << " / " << c.selection;
        EXPECT_EQ(Describe(list), c.after) << c.selection;
        EXPECT_EQ(Describe(selection), c.selectionAfter) << c.selection;
    }
}

TEST(CObjectGroupListMovesTest, EachLinkedGroupGetsAFreshIdAndUnnamedGroupsStayUnnamed)
{
    CObjectGroupList list = Make("A B C | P Q R");
    CObjectGroupList first = Make("A | P");
    CObjectGroupList second = Make("B | Q");
    CObjectGroupList third = Make("C");
    // Each call moves its group to the end of its section: B C [1 A ]1 after the first, C [1 A ]1
    // [2 B ]2 after the second. The third group lies in one section only and therefore carries no
    // id.
    EXPECT_EQ(list.Group(first), 1);
    EXPECT_EQ(list.Group(second), 1);
    EXPECT_EQ(list.Group(third), 1);
    EXPECT_EQ(Describe(list), "[1 A ]1 [2 B ]2 [ C ] | R [1 P ]1 [2 Q ]2");
}

TEST(CObjectGroupListMovesTest, AListWithoutGroupingRefusesToWrap)
{
    CObjectGroupList list;
    // The fourth value turns grouping off, although both marker references are given.
    list.SetLayout({2, 0, 100, 0, kBegin, kEnd});
    list.InsertAt(new CObjectGroupItem(Ref('A'), 0, ""), 0, -1);
    CObjectGroupList selection;
    selection.SetLayout({2, 0, 100, 0, kBegin, kEnd});
    selection.InsertAt(new CObjectGroupItem(Ref('A'), 0, ""), 0, -1);
    EXPECT_EQ(list.WrapInGroup(selection), -1);
    // A refused wrap leaves the selection its item, so nothing is lost or moved halfway.
    EXPECT_EQ(selection.GetItemCount(), 1);
}

TEST(CObjectGroupListMovesTest, UngroupingDissolvesTheOuterGroupOfEachSection)
{
    // Members go to the end of their section, so "A [ C D ] E" becomes "A E C D". Only the outer
    // level is dissolved, and an inner group keeps its markers. The selection must be exactly one
    // complete group, linked or not: two groups, a loose object beside a group, or a begin marker
    // without its end all answer 0 and leave the list alone.
    struct Case
    {
        const char* list;
        const char* selection;
        int answer;
        const char* after;
    } cases[] = {
        {"A [ C D ] E | P", "[ C D ]", 1, "A E C D | P"},
        {"A [1 C ]1 | [1 P ]1 Q", "[1 C ]1 | [1 P ]1", 1, "A C | Q P"},
        {"[ [ C ] D ] E", "[ [ C ] D ]", 1, "E [ C ] D |"},
        {"A [ C ] [ D ]", "[ C ] [ D ]", 0, "A [ C ] [ D ] |"},
        {"A [ C ]", "A [ C ]", 0, "A [ C ] |"},
        {"A [ C ]", "[ C", 0, "A [ C ] |"},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list = Make(c.list);
        CObjectGroupList selection = Make(c.selection);
        EXPECT_EQ(list.Ungroup(selection), c.answer) << c.list << " / " << c.selection;
        EXPECT_EQ(Describe(list), c.after) << c.selection;
    }
}

TEST(CObjectGroupListMovesTest, ApplyingAnOrderMovesTheSelectionToTheEndsOrTheStartsOfItsSections)
{
    // The selection keeps its own order at either end, and an object named twice takes the place
    // of its last mention: "C A C" counts as A, C, which gives "B A C" at the end and "A C B" at
    // the start. One unknown object, or one named in the wrong section, refuses the whole order,
    // so B stays put in "D B".
    struct Case
    {
        const char* list;
        const char* selection;
        int toFront;
        const char* front;
        const char* back;
    } cases[] = {
        {"A B C D | P Q", "B | P", 1, "A C D B | Q P", "B A C D | P Q"},
        {"A [ B C ] D | P", "[ B C ]", 1, "A D [ B C ] | P", "[ B C ] A D | P"},
        {"A [1 B ]1 C | [1 P ]1 Q", "[1 B ]1 | [1 P ]1", 1, "A C [1 B ]1 | Q [1 P ]1",
         "[1 B ]1 A C | [1 P ]1 Q"},
        {"A B | P", "D B", 0, "A B | P", "A B | P"},
        {"A B | P", "| B", 0, "A B | P", "A B | P"},
        {"A B C", "C A C", 1, "B A C |", "A C B |"},
    };
    for (const Case& c : cases)
    {
        // Each direction needs its own list, since the first call would already have changed the
        // order the second starts from.
        CObjectGroupList front = Make(c.list);
        CObjectGroupList back = Make(c.list);
        const CObjectGroupList selection = Make(c.selection);
        EXPECT_EQ(front.ApplyOrder(selection), c.toFront) << c.list << " / " << c.selection;
        EXPECT_EQ(Describe(front), c.front) << c.selection;
        EXPECT_EQ(back.ApplyOrderAtStart(selection), c.toFront) << c.list << " / " << c.selection;
        EXPECT_EQ(Describe(back), c.back) << c.selection;
    }
}

TEST(CObjectGroupListMovesTest, RemovingObjectsDropsTheGroupsLeftEmpty)
{
    // A group goes once its last member is gone, but an enclosing group stays while it still has
    // one: without D the inner group disappears and C keeps the outer. Losing the P half of a
    // linked group leaves the other half with its id. An unknown object answers -1 before anything
    // is removed, so C stays in "C Z".
    struct Case
    {
        const char* list;
        const char* removed;
        int answer;
        const char* after;
    } cases[] = {
        {"A [ C [ D ] ] | P", "D P", 1, "A [ C ] |"},
        {"A [ C [ D ] ] | P", "[ C [ D ] ]", 1, "A | P"},
        {"A [1 C ]1 | [1 P ]1", "P", 1, "A [1 C ]1 |"},
        {"A [ C ] | P", "C Z", -1, "A [ C ] | P"},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list = Make(c.list);
        CObjectGroupList removed = Make(c.removed);
        EXPECT_EQ(list.RemoveObjects(removed), c.answer) << c.list << " / " << c.removed;
        EXPECT_EQ(Describe(list), c.after) << c.removed;
        EXPECT_EQ(removed.GetItemCount() == 0, c.answer == 1) << "the argument is emptied on success";
    }
}

TEST(CObjectGroupListMovesTest, EmptyAndLinkedGroupMarkersAreRemoved)
{
    // The outer group holds only two empty groups, so it becomes empty itself once they are gone
    // and has to go as well.
    CObjectGroupList list = Make("A [ [ ] [ ] ] B [ C ] | [ ]");
    // The answer isn't the number of groups: four disappear, two inner ones, their outer one and
    // the one in the second section, and 5 comes back.
    EXPECT_EQ(list.RemoveEmptyGroups(), 5);
    EXPECT_EQ(Describe(list), "A B [ C ] |");

    list = Make("[1 A ]1 [ B ] | [1 P ]1");
    // Only markers that carry an id are removed. The members stay where they were, and the plain
    // group around B is kept.
    EXPECT_EQ(list.RemoveLinkedGroupMarkers(), 1);
    EXPECT_EQ(Describe(list), "A [ B ] | P");
}

TEST(CObjectGroupListMovesTest, GroupMembersAndEnclosingGroups)
{
    // 0 A, 1 [, 2 C, 3 [, 4 D, 5 ], 6 ], 7 [1, 8 E, 9 ]1 | 10 [1, 11 P, 12 ]1
    const CObjectGroupList list = Make("A [ C [ D ] ] [1 E ]1 | [1 P ]1");
    CObjectGroupList target = Make("Z");
    // The answer is 1 for an object and for an index past the end too, so a caller learns only
    // from the target whether a group was found.
    EXPECT_EQ(list.GetGroupMembers(0, target), 1);
    EXPECT_EQ(list.GetGroupMembers(20, target), 1);
    EXPECT_EQ(Describe(target), "Z |") << "only a begin marker fills the target";
    EXPECT_EQ(list.GetGroupMembers(3, target), 1);
    EXPECT_EQ(Describe(target), "[ D ] |");
    EXPECT_EQ(list.GetGroupMembers(10, target), 1);
    EXPECT_EQ(Describe(target), "[1 E ]1 | [1 P ]1") << "a linked group from any of its sections";

    // Mode 0 gives the outermost group around the object and mode 1 the nearest: for D the whole
    // of "[ C [ D ] ]" or just "[ D ]". An ungrouped object and an unknown one both answer 0 and
    // leave the target as it was.
    struct Case
    {
        char object;
        int mode;
        int answer;
        const char* group;
    } cases[] = {
        {'D', 0, 1, "[ C [ D ] ] |"}, {'D', 1, 1, "[ D ] |"}, {'C', 1, 1, "[ C [ D ] ] |"},
        {'P', 0, 1, "[1 E ]1 | [1 P ]1"}, {'A', 1, 0, "Z |"}, {'Z', 0, 0, "Z |"},
    };
    for (const Case& c : cases)
    {
        // The target is refilled each time, so that a group left from the case before can't pass
        // for an untouched target.
        target = Make("Z");
        EXPECT_EQ(list.GetEnclosingGroup(Ref(c.object), target, c.mode), c.answer) << c.object << c.mode;
        EXPECT_EQ(Describe(target), c.group) << c.object << c.mode;
    }

    target = Make("Z");
    // Unlike the query above, this one tells an unknown object (-1) from an ungrouped one (0).
    EXPECT_EQ(list.GetGroupOfFirstMember(Ref('Y'), target), -1);
    EXPECT_EQ(list.GetGroupOfFirstMember(Ref('A'), target), 0);
    EXPECT_EQ(list.GetGroupOfFirstMember(Ref('D'), target), 1);
    EXPECT_EQ(Describe(target), "[ D ] |");
}

TEST(CObjectGroupListMovesTest, PastedListsGetFreshGroupIds)
{
    CObjectGroupList screen = Make("A | P");
    CObjectGroupList grouped = Make("A | P");
    // This uses up id 1, so the screen's counter stands at 2 before the paste.
    ASSERT_EQ(screen.Group(grouped), 1);
    CObjectGroupList pasted = Make("[1 B ]1 [5 C ]5 [ D ] | [1 Q ]1 [5 R ]5");
    // Ids 1 and 5 become 2 and 3, the same in both sections so that the links hold. Only the
    // pasted list is rewritten; the screen's counter moves on, but its items don't change.
    EXPECT_EQ(screen.RenumberGroupIds(pasted), 1);
    EXPECT_EQ(Describe(pasted), "[2 B ]2 [3 C ]3 [ D ] | [2 Q ]2 [3 R ]3");
    EXPECT_EQ(screen.m_GroupIds.m_Next, 4u);
}

TEST(CObjectGroupListMovesTest, MovingElementsBySteps)
{
    // A step passes one whole element on the same level: E moved back by one jumps over all of "[
    // C D ]", and by two also over B. Nothing leaves its group or section, so C can't move back
    // from the front of its group. If one index can't go the full distance, none moves: 1 and 6 by
    // 4 fails. No indices at all, or one past the end, answers FALSE.
    struct Case
    {
        const char* list;
        bool forward;
        std::initializer_list<int> indices;
        int steps;
        BOOL answer;
        const char* after;
        // The check rewrites a group's index to the marker that leads the move: end marker 5
        // becomes 2 going backward, and begin marker 2 becomes 5 going forward.
        const char* normalised;
    } cases[] = {
        // backward; 0 A, 1 B, 2 [, 3 C, 4 D, 5 ], 6 E | 7 P, 8 Q
        {"A B [ C D ] E | P Q", false, {1}, 1, TRUE, "B A [ C D ] E | P Q", "1"},
        {"A B [ C D ] E | P Q", false, {6}, 1, TRUE, "A B E [ C D ] | P Q", "6"},
        {"A B [ C D ] E | P Q", false, {5}, 1, TRUE, "A [ C D ] B E | P Q", "2"},
        {"A B [ C D ] E | P Q", false, {6}, 2, TRUE, "A E B [ C D ] | P Q", "6"},
        {"A B [ C D ] E | P Q", false, {3}, 1, FALSE, "A B [ C D ] E | P Q", "3"},
        {"A B [ C D ] E | P Q", false, {4}, 1, TRUE, "A B [ D C ] E | P Q", "4"},
        {"A B [ C D ] E | P Q", false, {7}, 1, FALSE, "A B [ C D ] E | P Q", "7"},
        {"A B [ C D ] E | P Q", false, {8}, 1, TRUE, "A B [ C D ] E | Q P", "8"},
        {"A B [ C D ] E | P Q", false, {6, 1}, 1, TRUE, "B A E [ C D ] | P Q", "6 1"},
        {"A B [ C D ] E | P Q", false, {1, 6}, 4, FALSE, "A B [ C D ] E | P Q", "1 6"},
        {"A B [ C D ] E | P Q", false, {9}, 1, FALSE, "A B [ C D ] E | P Q", "9"},
        {"A B [ C D ] E | P Q", false, {}, 1, FALSE, "A B [ C D ] E | P Q", ""},
        // forward
        {"A B [ C D ] E | P Q", true, {1}, 1, TRUE, "A [ C D ] B E | P Q", "1"},
        {"A B [ C D ] E | P Q", true, {2}, 1, TRUE, "A B E [ C D ] | P Q", "5"},
        {"A B [ C D ] E | P Q", true, {0, 1}, 2, TRUE, "[ C D ] E A B | P Q", "0 1"},
        {"A B [ C D ] E | P Q", true, {4}, 1, FALSE, "A B [ C D ] E | P Q", "4"},
        {"A B [ C D ] E | P Q", true, {6}, 1, FALSE, "A B [ C D ] E | P Q", "6"},
        {"A B [ C D ] E | P Q", true, {7}, 1, TRUE, "A B [ C D ] E | Q P", "7"},
        {"[1 A ]1 B | [1 P ]1 Q", true, {0, 4}, 1, TRUE, "B [1 A ]1 | Q [1 P ]1", "2 6"},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list = Make(c.list);
        CDWordArray indices;
        Indices(indices, c.indices);
        // The check changes the indices it gets, so it works on a copy and the move is tested with
        // the indices as they were given.
        CDWordArray checked;
        checked.Copy(indices);
        std::string label = std::string(c.list) + (c.forward ? " forward " : " backward ") +
                            DescribeIndices(indices) + " by " + std::to_string(c.steps);
        BOOL can = c.forward ? list.CanMoveForward(checked, c.steps) : list.CanMoveBackward(checked, c.steps);
        EXPECT_EQ(can, c.answer) << label;
        EXPECT_EQ(Describe(list), c.list) << "a check changes nothing: " << label;
        BOOL moved = c.forward ? list.MoveForward(indices, c.steps) : list.MoveBackward(indices, c.steps);
        EXPECT_EQ(moved, c.answer) << label;
        EXPECT_EQ(Describe(list), c.after) << label;
        EXPECT_EQ(DescribeIndices(checked), c.normalised) << label;
    }
}
} // namespace
