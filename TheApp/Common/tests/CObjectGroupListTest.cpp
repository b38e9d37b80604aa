// The object group list's layout, copies, queries, inserts, removals and collections, on small
// screen lists (two sections, markers 100 and 99) written in the notation of CObjectGroupListTest.h.
#include <gtest/gtest.h>

#include "CObjectGroupListTest.h"

namespace
{
using namespace grouplist;

TEST(CObjectGroupListTest, AListWithoutSectionsRefusesInsertsUntilItHasALayout)
{
    CObjectGroupList list(FALSE);
    // A refused insert doesn't take the item over, so the same pointer can be offered again once
    // the list has sections.
    auto* item = new CObjectGroupItem(Ref('A'), 0, "");
    EXPECT_FALSE(list.InsertAt(item, 0, -1));
    EXPECT_EQ(list.GetItemCount(), 0);
    list.SetLayout(ScreenLayout());
    EXPECT_TRUE(list.InsertAt(item, 1, -1));
    EXPECT_EQ(Describe(list), "| A");
}

TEST(CObjectGroupListTest, InsertingAtTheSectionSizeIsRefusedAndMinusOneAppends)
{
    CObjectGroupList list = Make("A B | P");
    // One item serves for all the attempts: it stays with the caller through the refusals and
    // belongs to the list only after the insert that succeeds.
    auto* item = new CObjectGroupItem(Ref('C'), 0, "");
    // Section 0 holds two items, so 0 and 1 are the valid positions. Position 2 is not read as "at
    // the end"; only -1 appends.
    EXPECT_FALSE(list.InsertAt(item, 0, 2));
    EXPECT_FALSE(list.InsertAt(item, 2, -1)) << "a third section";
    EXPECT_FALSE(list.InsertAt(nullptr, 0, -1));
    EXPECT_TRUE(list.InsertAt(item, 0, 1));
    EXPECT_TRUE(list.InsertAt(new CObjectGroupItem(Ref('D'), 0, ""), 0, -1));
    EXPECT_EQ(Describe(list), "A C B D | P");
    // The two inserts in section 0 push the next section from 2 to 4.
    EXPECT_EQ(list.GetSectionStart(1), 4);
    EXPECT_EQ(list.GetSectionSize(1), 1);
    EXPECT_EQ(list.GetSize(), 6) << "the trailing null entry";
}

TEST(CObjectGroupListTest, ACopyHasItsOwnItemsAndTheSameGroupIdsAheadButNotTheUseCount)
{
    CObjectGroupList source = Make("A B | P");
    source.m_UseCount = 3;
    CObjectGroupList copy;
    copy = source;
    // The rename must not reach the source, which would happen if both lists shared their items.
    copy.SetItemName(0, "renamed");
    EXPECT_EQ(source.GetItemName(0), "");
    EXPECT_EQ(copy.m_UseCount, 0u);

    // Linked groups made in both lists get the same id: only pasting renumbers them.
    CObjectGroupList inSource = Make("A | P");
    CObjectGroupList inCopy = Make("A | P");
    ASSERT_EQ(source.Group(inSource), 1);
    ASSERT_EQ(copy.Group(inCopy), 1);
    EXPECT_EQ(Describe(source), "B [1 A ]1 | [1 P ]1");
    EXPECT_EQ(Describe(copy), "B [1 A ]1 | [1 P ]1");

    CObjectGroupList target = Make("C");
    // The target drops C and takes over the sections and marker references. Its counter still
    // stands at 1, although the source has already given out an id.
    source.CopyLayout(target);
    EXPECT_EQ(target.GetItemCount(), 0);
    EXPECT_EQ(target.GetSectionCount(), 2u);
    EXPECT_EQ(target.m_GroupBeginRef, kBegin);
    EXPECT_EQ(target.m_GroupIds.m_Next, 1u) << "the counter is not copied";
}

// Taking all of another list leaves both as an assignment and the source's RemoveAll would: the
// items, sections and counter here, an emptied source with its layout, both use counts where they were.
TEST(CObjectGroupListTest, TakingAllOfAListIsAnAssignmentThatEmptiesTheSource)
{
    // The three notations cover a filled list, one without items, and one whose first section is
    // empty, where a section start of 0 alone says little.
    for (const std::string notation : {"A [ C D ] | P", "", "| P Q"})
    {
        CObjectGroupList source = Make(notation);
        source.m_UseCount = 3;
        source.m_GroupIds.m_Next = 5;
        CObjectGroupList assigned = Make("X");
        // Both models are made before TakeAll, which empties the source: one shows what the taker
        // must look like, the other what must be left behind.
        CObjectGroupList emptied(source);
        assigned = source;
        emptied.RemoveAll();

        // The taker begins with items of its own, which must be replaced and not added to.
        CObjectGroupList taker = Make("X Y | Z");
        taker.m_UseCount = 2;
        taker.TakeAll(source);
        EXPECT_EQ(Describe(taker), Describe(assigned)) << notation;
        EXPECT_EQ(taker.GetSectionCount(), assigned.GetSectionCount()) << notation;
        EXPECT_EQ(taker.GetSize(), assigned.GetSize()) << notation;
        EXPECT_EQ(taker.m_GroupIds.m_Next, 5u) << notation;
        EXPECT_EQ(taker.m_UseCount, 2u) << notation;
        EXPECT_EQ(source.m_UseCount, 3u) << notation;
        EXPECT_EQ(source.GetItemCount(), 0) << notation;
        EXPECT_EQ(source.GetSize(), emptied.GetSize()) << notation << ": the emptied list's trailing entry";
        EXPECT_EQ(source.GetSectionCount(), emptied.GetSectionCount()) << notation;
        for (uint32_t section = 0; section < source.GetSectionCount(); ++section)
            EXPECT_EQ(source.GetSectionStart(section), 0) << notation;
        // Equal sizes don't prove that the emptied list still works, so the source and its model
        // each take a new item and are compared again.
        ASSERT_TRUE(source.InsertAt(new CObjectGroupItem(Ref('B'), 0, ""), 0, -1)) << notation;
        ASSERT_TRUE(emptied.InsertAt(new CObjectGroupItem(Ref('B'), 0, ""), 0, -1)) << notation;
        EXPECT_EQ(Describe(source), Describe(emptied)) << notation << ": the emptied list takes items again";
        ASSERT_TRUE(taker.InsertAt(new CObjectGroupItem(Ref('E'), 0, ""), 0, -1)) << notation;
        EXPECT_EQ(taker.GetItemCount(), assigned.GetItemCount() + 1) << notation;
    }
    CObjectGroupList self = Make("A B");
    // Emptying the source after taking from it would lose everything when both are the same list.
    self.TakeAll(self);
    EXPECT_EQ(Describe(self), Describe(Make("A B"))) << "a list taking itself keeps its items";
}

// A list that was never filled holds no arrays; every path that copies, lays out or empties it
// keeps it consistent, and its first item brings both arrays with the trailing null entry.
TEST(CObjectGroupListTest, AnUnfilledListWorksLikeAnEmptyOneUntilItsFirstItem)
{
    CObjectGroupList unfilled;
    CObjectGroupList copied(unfilled);
    CObjectGroupList assigned = Make("A B | P");
    // This list was filled before, so assigning an unfilled one has to drop its items as well.
    assigned = unfilled;
    CObjectGroupList laidOut;
    laidOut.SetLayout(ScreenLayout());
    CObjectGroupList emptied;
    emptied.RemoveAll();
    CObjectGroupList copiedLayout;
    Make("A | P").CopyLayout(copiedLayout);
    CObjectGroupList* lists[] = {&unfilled, &copied, &assigned, &laidOut, &emptied, &copiedLayout};
    for (CObjectGroupList* list : lists)
    {
        EXPECT_EQ(list->GetItemCount(), 0);
        EXPECT_EQ(list->GetSectionSize(0), 0);
        // The section count plus one means "in no section"; a list of two sections answers 3.
        EXPECT_EQ(list->FindSection(0), list->GetSectionCount() + 1);
        CObjectGroupItem item;
        EXPECT_FALSE(list->GetAt(0, item));
        // Removing at an index that holds nothing still answers TRUE, even when there are no
        // arrays yet.
        EXPECT_TRUE(list->RemoveAt(0));
        // The last section is the harder one to fill first, since all the sections before it must
        // stay empty and start at 0.
        uint32_t last = list->GetSectionCount() - 1;
        ASSERT_TRUE(list->InsertAt(new CObjectGroupItem(Ref('A'), 0, ""), last, -1));
        EXPECT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(list->GetSectionStart(last), 0);
        EXPECT_EQ(list->GetSectionSize(last), 1);
        // The first insert brings two entries, the item and the null behind it, so the array's
        // size is always one more than the item count from here on.
        ASSERT_EQ(list->GetSize(), 2) << "the trailing null entry";
        EXPECT_EQ((*list)[1], nullptr);
    }
    EXPECT_EQ(Describe(laidOut), "| A");
    EXPECT_EQ(Describe(copiedLayout), "| A");
    CObjectGroupList copyOfFilled(laidOut);
    EXPECT_EQ(Describe(copyOfFilled), "| A");
}

TEST(CObjectGroupListTest, ALayoutKeepsMarkersOnlyWhenGroupingIsOnAndTheyLieInTheRange)
{
    // In the second layout grouping is off, and in the third both markers lie above the upper
    // bound of 50, so the begin reference becomes 0. In the fourth the upper bound 5 is below the
    // lower bound 10 and is raised to 10, which leaves marker 10 just inside the range.
    struct Case
    {
        ObjectGroupLayout layout;
        uint32_t begin;
        uint32_t high;
    } cases[] = {
        {{2, 0, 100, 1, 100, 99}, 100, 100},
        {{2, 0, 100, 0, 100, 99}, 0, 100},
        {{2, 0, 50, 1, 100, 99}, 0, 50},
        {{2, 10, 5, 1, 10, 10}, 10, 10},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list = Make("A B");
        list.SetLayout(c.layout);
        // A new layout empties the list, even when the number of sections stays the same.
        EXPECT_EQ(list.GetItemCount(), 0);
        EXPECT_EQ(list.m_GroupBeginRef, c.begin) << c.layout.m_MarkerHigh;
        EXPECT_EQ(list.m_MarkerHigh, c.high) << c.layout.m_MarkerHigh;
    }
}

TEST(CObjectGroupListTest, QueriesOfTheItemsAndTheirGroups)
{
    // 0 A, 1 [, 2 C, 3 [, 4 D, 5 ], 6 ], 7 E | 8 P
    const CObjectGroupList list = Make("A [ C [ D ] ] E | P");
    // Direct members are counted on one level: the group at 1 has two, C and the inner group, and
    // D is not counted again. Indices 9 and -1 hold no item, so their section is 3, one more than
    // the section count.
    struct Case
    {
        int index;
        int kind;
        uint32_t section;
        uint32_t objectReference;
        int directMembers;
    } cases[] = {
        {0, ITEM_OBJECT, 0, Ref('A'), 0},       {1, ITEM_GROUP_BEGIN, 0, 0, 2},
        {2, ITEM_GROUPED_OBJECT, 0, Ref('C'), 0}, {3, ITEM_GROUP_BEGIN, 0, 0, 1},
        {5, ITEM_GROUP_END, 0, 0, 0},           {7, ITEM_OBJECT, 0, Ref('E'), 0},
        {8, ITEM_OBJECT, 1, Ref('P'), 0},       {9, ITEM_OBJECT, 3, 0, 0},
        {-1, ITEM_OBJECT, 3, 0, 0},
    };
    for (const Case& c : cases)
    {
        CObjectGroupItem item;
        // The start value is no valid kind, which shows that the call writes the kind even when it
        // fails. It then says ITEM_OBJECT, so a caller must go by the answer and not by the kind.
        int kind = -5;
        EXPECT_EQ(list.GetItemKind(c.index, item, kind), c.index >= 0 && c.index < 9) << c.index;
        EXPECT_EQ(kind, c.kind) << c.index;
        EXPECT_EQ(list.FindSection(c.index), c.section) << c.index;
        EXPECT_EQ(list.GetObjectReference(c.index), c.objectReference) << c.index;
        EXPECT_EQ(list.GetDirectMemberCount(c.index), c.directMembers) << c.index;
    }
    int index = -1;
    uint32_t section = 9;
    EXPECT_EQ(list.Find(Ref('P'), index, section), 1);
    EXPECT_EQ(index, 8);
    EXPECT_EQ(section, 1u);
    // A miss overwrites the index with the item count, so it must not be used without checking the
    // answer.
    EXPECT_EQ(list.Find(Ref('Z'), index, section), -1);
    EXPECT_EQ(index, 9) << "the item count";
    EXPECT_EQ(list.IndexOf(Ref('Z')), 9);
    // Markers can be searched by their reference like objects; the first match wins, here the
    // inner end marker at 5 and not the outer one at 6.
    EXPECT_EQ(list.IndexOf(kEnd), 5);
    EXPECT_EQ(list.ContainsObject(Ref('D')), 1);
    EXPECT_EQ(list.ContainsObject(Ref('Z')), -1);
    // Only objects count, grouped or not: A, C, D and E, without the four markers.
    EXPECT_EQ(list.GetObjectCountInSection(0), 4);
    EXPECT_EQ(list.GetObjectCountInSection(1), 1);
    EXPECT_EQ(list.GetObjectCountInSection(2), 10) << "the item count + 1";
    EXPECT_EQ(list.GetObjectCount(), 5);
}

TEST(CObjectGroupListTest, ContainsAllSkipsMarkersAndNeedsAnObject)
{
    const CObjectGroupList list = Make("A [ C D ] | P");
    // Sections play no part: A is found although the other list has it in its second section. A
    // list of nothing but markers, or an empty one, answers -1 and not a trivial yes.
    struct Case
    {
        const char* other;
        int answer;
    } cases[] = {{"[ C D ] | P", 1}, {"A | Z", -1}, {"[ ]", -1}, {"", -1}, {"| A", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(list.ContainsAll(Make(c.other)), c.answer) << c.other;
}

TEST(CObjectGroupListTest, TheGroupShapeOfAList)
{
    // The answer is 1 for a single plain group, 2 for a single linked one and -1 for anything
    // else. The id on the marker decides, not the number of sections: "| [1 P ]1" is linked
    // although only one part is there. Parts with different ids are two groups, and one loose
    // object beside a group already gives -1.
    struct Case
    {
        const char* list;
        int shape;
    } cases[] = {
        {"[ A B ]", 1},
        {"[ [ A ] B ]", 1},
        {"| [ P ]", 1},
        {"[1 A ]1 | [1 P ]1", 2},
        {"| [1 P ]1", 2},
        {"[ A ] | [ P ]", -1},
        {"[ A ] B", -1},
        {"[ A ] [ B ]", -1},
        {"[1 A ]1 | [2 P ]2", -1},
        {"[1 A ]1 | P [1 Q ]1", -1},
        {"A [ B ]", -1},
        {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make(c.list).GetGroupShape(), c.shape) << c.list;
}

TEST(CObjectGroupListTest, TopLevelIndicesNameEachElementOfAnotherList)
{
    // 0 A, 1 [, 2 [, 3 C, 4 ], 5 D, 6 ], 7 E | 8 P
    const CObjectGroupList list = Make("A [ [ C ] D ] E | P");
    CDWordArray indices;
    // A group yields one index, that of its begin marker, and its members yield none. Z and the
    // group of Y aren't in the list and give 9, the item count, while the answer remains TRUE.
    EXPECT_TRUE(list.GetTopLevelIndices(Make("E [ [ C ] D ] Z | P [ Y ]"), indices));
    EXPECT_EQ(DescribeIndices(indices), "7 1 9 8 9");
}

TEST(CObjectGroupListTest, InsertByValueFindsTheRunOfEqualValues)
{
    // With equal values present the position counts within their run: 2 occurs twice, so 0 and 1
    // are accepted and 2 is refused. Without equal values it counts within the section, and
    // nothing is sorted: 7 at position 1 lands between 1 and 2, and -1 puts it at the end. The 5
    // in the other section is no match for a 5 inserted here.
    struct Case
    {
        int32_t value;
        int position;
        BOOL answer;
        const char* values;
    } cases[] = {
        {2, -1, TRUE, "1 2 2 2 3 | 5"}, {2, 0, TRUE, "1 2 2 2 3 | 5"}, {2, 1, TRUE, "1 2 2 2 3 | 5"},
        {2, 2, FALSE, "1 2 2 3 | 5"},   {3, -1, TRUE, "1 2 2 3 3 | 5"}, {7, -1, TRUE, "1 2 2 3 7 | 5"},
        {7, 1, TRUE, "1 7 2 2 3 | 5"},  {7, 4, FALSE, "1 2 2 3 | 5"},   {5, -1, TRUE, "1 2 2 3 5 | 5"},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list;
        list.SetLayout(ScreenLayout());
        for (int32_t value : {1, 2, 2, 3})
            list.InsertAt(new CObjectGroupItem(Ref('A'), value, ""), 0, -1);
        list.InsertAt(new CObjectGroupItem(Ref('P'), 5, ""), 1, -1);
        auto* item = new CObjectGroupItem(Ref('N'), c.value, "");
        EXPECT_EQ(list.InsertByValue(item, 0, c.position), c.answer) << c.value << " at " << c.position;
        // A refused item still belongs to the caller, while an accepted one is the list's and must
        // not be deleted here.
        if (!c.answer)
            delete item;
        std::string values;
        for (int i = 0; i < list.GetItemCount(); ++i)
        {
            CObjectGroupItem read;
            list.GetAt(i, read);
            values += (i ? " " : "") + std::to_string(read.GetValue());
            // The bar follows the last item before section 1: four values put its start at 4, so
            // it's written after index 3.
            values += i + 1 == list.GetSectionStart(1) ? " |" : "";
        }
        EXPECT_EQ(values, c.values) << c.value << " at " << c.position;
    }
    CObjectGroupList list = Make("A");
    EXPECT_FALSE(list.InsertByValue(nullptr, 0, -1));
}

TEST(CObjectGroupListTest, RemovingItemsAndUngroupedObjects)
{
    CObjectGroupList list = Make("A [ C D ] | P");
    // Six items take indices 0 to 5, so 6 is the trailing null entry. The answer is TRUE although
    // nothing is removed.
    EXPECT_TRUE(list.RemoveAt(6));
    EXPECT_TRUE(list.RemoveAt(-1));
    EXPECT_EQ(Describe(list), "A [ C D ] | P") << "an index past the end changes nothing";
    // Only an object outside every group can be removed this way. C is in the list but grouped, so
    // it's refused just like an unknown reference, a marker or 0.
    struct Case
    {
        uint32_t reference;
        BOOL answer;
    } cases[] = {{Ref('C'), FALSE}, {Ref('Z'), FALSE}, {kBegin, FALSE}, {0, FALSE}, {Ref('P'), TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(list.RemoveObject(c.reference), c.answer) << c.reference;
    EXPECT_EQ(Describe(list), "A [ C D ] |");
    EXPECT_TRUE(list.RemoveAt(0));
    EXPECT_EQ(Describe(list), "[ C D ] |");
    EXPECT_EQ(list.GetSectionStart(1), 4);
    // Four items are left, and index 4 is the null entry behind them. The setters have to check
    // against the item count, since the array itself does have an entry there.
    EXPECT_FALSE(list.SetItemName(4, "x"));
    EXPECT_FALSE(list.SetItemValue(-1, 1));
    EXPECT_FALSE(list.SetItemReference(4, 1));
    EXPECT_EQ(list.GetItemName(4), "");
    // A name on a begin marker names its group, which the notation shows as {Lamps in place of the
    // plain bracket.
    EXPECT_TRUE(list.SetItemName(0, "Lamps"));
    EXPECT_EQ(Describe(list), "{Lamps C D ] |");
}

TEST(CObjectGroupListTest, MovingAnItemWithinItsSection)
{
    // The index counts through the whole list, but the position counts within the section after
    // the item has been taken out: A moved to 1 leaves B C and then makes B A C. Two items remain,
    // so position 2 is refused and only -1 reaches the end. The section must be the one that holds
    // the item, and a lone item moved to the end of its section succeeds without a change.
    struct Case
    {
        int index;
        uint32_t section;
        int position;
        BOOL answer;
        const char* after;
    } cases[] = {
        {0, 0, -1, TRUE, "B C A | P"}, {2, 0, 0, TRUE, "C A B | P"}, {0, 0, 1, TRUE, "B A C | P"},
        {0, 0, 2, FALSE, "A B C | P"}, {0, 1, -1, FALSE, "A B C | P"}, {3, 1, -1, TRUE, "A B C | P"},
        {4, 1, -1, FALSE, "A B C | P"}, {0, 2, -1, FALSE, "A B C | P"},
    };
    for (const Case& c : cases)
    {
        CObjectGroupList list = Make("A B C | P");
        EXPECT_EQ(list.MoveWithinSection(c.index, c.section, c.position), c.answer) << c.index;
        EXPECT_EQ(Describe(list), c.after) << c.index << " to " << c.position;
    }
}

TEST(CObjectGroupListTest, AppendingAndCopyingSections)
{
    CObjectGroupList list = Make("A | P");
    EXPECT_TRUE(list.Append(Make("[ B C ] | Q")));
    EXPECT_EQ(Describe(list), "A [ B C ] | P Q");
    // Appending a list to itself has to stop at the items it had at the start; reading on into the
    // new ones would never end.
    EXPECT_TRUE(list.Append(list));
    EXPECT_EQ(Describe(list), "A [ B C ] A [ B C ] | P Q P Q");

    CObjectGroupList three(FALSE);
    three.SetLayout({3, 0, 100, 1, kBegin, kEnd});
    three.InsertAt(new CObjectGroupItem(Ref('X'), 0, ""), 0, -1);
    three.InsertAt(new CObjectGroupItem(Ref('Y'), 0, ""), 2, -1);
    CObjectGroupList small = Make("A |");
    // The append isn't undone when it fails: X from the first section has been added by then, and
    // only Y finds no section.
    EXPECT_FALSE(small.Append(three)) << "no third section to append to";
    EXPECT_EQ(Describe(small), "A X |");

    CObjectGroupList target = Make("Z");
    // The copied section keeps its number in the target, so P lands in the second section. The Z
    // that was there is gone.
    EXPECT_TRUE(Make("A [ B ] | P").CopySection(1, target));
    EXPECT_EQ(Describe(target), "| P");
    EXPECT_FALSE(Make("A").CopySection(2, target));
}

TEST(CObjectGroupListTest, CollectingItemsTakesWholeGroups)
{
    // 0 A, 1 [, 2 C, 3 [, 4 D, 5 ], 6 ] | 7 P
    const CObjectGroupList list = Make("A [ C [ D ] ] | P");
    // Each item goes to its own section, whatever the order of the indices. Either marker brings
    // its whole group, while an object comes without the group around it: 2 gives just C.
    // Collecting stops at the first bad index: in 0, 8, 7 the A is kept and P is never reached.
    struct Case
    {
        std::initializer_list<int> indices;
        BOOL answer;
        const char* collected;
    } cases[] = {
        {{7, 0}, TRUE, "A | P"},
        {{6}, TRUE, "[ C [ D ] ] |"},
        {{3}, TRUE, "[ D ] |"},
        {{2}, TRUE, "C |"},
        {{0, 8, 7}, FALSE, "A |"},
    };
    for (const Case& c : cases)
    {
        CDWordArray indices;
        CObjectGroupList target = Make("Z");
        EXPECT_EQ(list.CollectItems(Indices(indices, c.indices), target), c.answer) << c.collected;
        EXPECT_EQ(Describe(target), c.collected);
    }
}

TEST(CObjectGroupListTest, CollectingWithGroupsTakesTheOutermostGroupOnce)
{
    // 0 A, 1 [, 2 C, 3 [, 4 D, 5 ], 6 ], 7 E, 8 [1, 9 F, 10 ]1 | 11 [1, 12 P, 13 ]1, 14 Q
    const CObjectGroupList list = Make("A [ C [ D ] ] E [1 F ]1 | [1 P ]1 Q");
    // Any index inside a group brings the outermost group, and only once: 4, 2 and 5 all lead to
    // the group at 1. Within a section the order is that of the indices, so A from index 0 comes
    // after it. For a linked group one index brings the parts in both sections. Index 15 is the
    // item count and fails.
    struct Case
    {
        std::initializer_list<int> indices;
        BOOL answer;
        const char* collected;
    } cases[] = {
        {{4, 2, 5, 0}, TRUE, "[ C [ D ] ] A |"},
        {{14, 7}, TRUE, "E | Q"},
        {{13}, TRUE, "[1 F ]1 | [1 P ]1"},
        {{12, 12, 14}, TRUE, "[1 F ]1 | [1 P ]1 Q"},
        {{15}, FALSE, "|"},
    };
    for (const Case& c : cases)
    {
        CDWordArray indices;
        CObjectGroupList target;
        target.SetLayout(ScreenLayout());
        EXPECT_EQ(list.CollectWithGroups(Indices(indices, c.indices), target), c.answer) << c.collected;
        EXPECT_EQ(Describe(target), c.collected);
    }
}

TEST(CObjectGroupListTest, AGroupIdCounterStopsAtItsLimitWhenBounded)
{
    GroupIdCounter counter;
    counter.Reset(5);
    counter.m_Limit = 6;
    uint32_t id = 0;
    EXPECT_TRUE(counter.Next(id));
    EXPECT_EQ(id, 5u);
    counter.m_Bounded = 1;
    // The limit itself is not given out once the counter is bounded, so 5 was the last usable id.
    // The call still writes 6 to its argument but doesn't advance, so the argument counts only
    // when the answer is TRUE.
    EXPECT_FALSE(counter.Next(id));
    EXPECT_EQ(id, 6u);
    EXPECT_EQ(counter.m_Next, 6u);
    counter.Reset(1);
    // Reset also lifts the bound, so a caller that wants the limit to hold must set it again
    // afterwards.
    EXPECT_EQ(counter.m_Bounded, 0u);
    EXPECT_TRUE(counter.Next(id));
    EXPECT_EQ(id, 1u);
}
} // namespace
