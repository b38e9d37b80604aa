// The service window's plain requests: deleting listed objects from the table, the lock count with
// its floor, the context value, type codes and records in bulk, dropping the first composite object
// of a list, and one operation passed to every listed object.
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "GridFrameDouble.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "ServiceWindowFixture.h"

namespace ScreenEntitiesRequestsTests
{
// Adds to the window fixture a query of type codes, which the tests also use to find out whether a
// reference is still in the table.
class ScreenEntitiesRequestsTest : public ServiceWindowFixture
{
protected:
    // The references go into a fresh record in the given order, and the window fills the record's
    // values. One code comes back per item, group markers included, so a code's position tells
    // which reference it belongs to.
    std::vector<DWORD> TypeCodes(std::initializer_list<uint32_t> references)
    {
        SelectionListRecord record;
        // The layout must be set before the first insertion, so that the list can tell its markers
        // from objects.
        record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
        for (uint32_t reference : references)
            record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        EXPECT_EQ(1, Send(WM_SE_GET_TYPE_CODES, 0, &record));
        std::vector<DWORD> codes;
        for (int index = 0; index < record.m_Values.GetSize(); ++index)
            codes.push_back(record.m_Values.GetAt(index));
        return codes;
    }
};

// The type codes come back as unsigned values, so the -1 for an unknown reference has to be
// compared as a DWORD.
constexpr DWORD kUnknown = static_cast<DWORD>(-1);

// Five items give five codes: 15 for each of the two markers, the objects' own types, and -1 for
// 777. Nothing is left out, which keeps the codes aligned with the list.
TEST_F(ScreenEntitiesRequestsTest, TypeCodesNameMarkersAndUnknownReferences)
{
    uint32_t text = AddTest(TYPE_TEXT, {0, 0, 5, 5});
    uint32_t part = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    EXPECT_EQ(std::vector<DWORD>({15, TYPE_TEXT, TYPE_LAMP, 15, kUnknown}), TypeCodes({kBegin, text, part, kEnd, 777}));
    EXPECT_EQ(1, Send(WM_SE_GET_TYPE_CODES, 0, nullptr));
}

// Deleting takes the objects out of the table but leaves the caller's list alone, so the same list
// can be sent again and then finds nothing.
TEST_F(ScreenEntitiesRequestsTest, DeletingEmptiesTheTableWithoutReusingNumbers)
{
    uint32_t a = AddFigure(TYPE_RECTANGLE, {0, 0, 5, 5});
    uint32_t b = AddFigure(TYPE_ELLIPSE, {0, 0, 5, 5});
    FigureRecord list = ListOf({kBegin, a, b, kEnd});
    EXPECT_EQ(1, Send(WM_SE_DELETE_OBJECTS, 0, &list.m_Objects));
    EXPECT_EQ(4, list.m_Objects.GetItemCount()) << "the list stays as it was";
    EXPECT_EQ(std::vector<DWORD>({kUnknown, kUnknown}), TypeCodes({a, b}));
    EXPECT_EQ(0, m_window.Objects().GetCount());
    EXPECT_EQ(0, Send(WM_SE_DELETE_OBJECTS, 0, &list.m_Objects)) << "none of them is in the table now";
    EXPECT_EQ(0, Send(WM_SE_DELETE_OBJECTS, 0, nullptr));
    // The numbering goes on behind b: if b was 6, the new figure is 7 although the table was
    // empty. A reference left over in some list therefore cannot name a later object by accident.
    EXPECT_EQ(b + 1, AddFigure(TYPE_RECTANGLE, {0, 0, 5, 5}));
}

// Traced from 0: the early unlock stays at 0, two locks give 2, and one unlock gives 1. Without
// the floor the same calls would run -1, 0, 1, 0 and end at 0. The lock with selector 1 does not
// count at all.
TEST_F(ScreenEntitiesRequestsTest, TheLockCountCountsOnlyWithSelector2AndStopsAtZero)
{
    // No lock count can be negative, so -5 shows whether the window wrote to the variable.
    int32_t count = -5;
    EXPECT_EQ(0, Send(WM_SE_LOCK, 1, nullptr));
    EXPECT_EQ(1, Send(WM_SE_UNLOCK, 2, nullptr)) << "an unlock without a lock";
    EXPECT_EQ(1, Send(WM_SE_LOCK, 2, nullptr));
    EXPECT_EQ(1, Send(WM_SE_LOCK, 2, nullptr));
    EXPECT_EQ(1, Send(WM_SE_UNLOCK, 2, nullptr));
    EXPECT_EQ(0, Send(WM_SE_GET_LOCK_COUNT, 2, &count));
    EXPECT_EQ(1, count) << "the floor kept the early unlock from counting";
    // Reset to the impossible value, because the query answers 0 with either selector and only the
    // variable tells whether the count was delivered.
    count = -5;
    EXPECT_EQ(0, Send(WM_SE_GET_LOCK_COUNT, 1, &count));
    EXPECT_EQ(-5, count);
    EXPECT_EQ(0, Send(WM_SE_GET_LOCK_COUNT, 2, nullptr));
}

// The value is set by one message and read by the other, while the pick list is emptied along the
// way. Taking the value does not use it up: a second take still answers 7.
TEST_F(ScreenEntitiesRequestsTest, TheContextValueIsTakenWithThePickListEmptied)
{
    m_window.m_pickedReferences.Add(101);
    // The count deliberately differs from the single stored reference, so both have to be reset
    // for the checks to pass.
    m_window.m_pickCount = 3;
    // The value itself travels in the pointer argument, not the address of a variable; hence the
    // casts.
    EXPECT_EQ(1, Send(WM_SE_SET_CONTEXT_VALUE, 0, reinterpret_cast<void*>(static_cast<intptr_t>(7))));
    int32_t value = 0;
    EXPECT_EQ(7, Send(WM_SE_TAKE_CONTEXT_VALUE, 0, &value));
    EXPECT_EQ(7, value);
    EXPECT_EQ(0, m_window.m_pickCount);
    EXPECT_EQ(0, m_window.m_pickedReferences.GetSize());
    // Without a variable to fill, the value is still the message's result.
    EXPECT_EQ(7, Send(WM_SE_TAKE_CONTEXT_VALUE, 0, nullptr));
}

// Three composite objects are listed. The one inside the group is passed over although it comes
// first, the next one at top level is taken out, and the last one stays. The group and the figure
// keep their places.
TEST_F(ScreenEntitiesRequestsTest, OnlyTheFirstTopLevelCompositeObjectIsDropped)
{
    uint32_t grouped = AddTest(TYPE_POPUP_MARKER, {0, 0, 5, 5});
    uint32_t figure = AddTest(TYPE_RECTANGLE, {0, 0, 5, 5});
    uint32_t first = AddTest(TYPE_POPUP_MARKER, {0, 0, 5, 5});
    uint32_t second = AddTest(TYPE_POPUP_MARKER, {0, 0, 5, 5});
    FigureRecord list = ListOf({kBegin, grouped, kEnd, figure, first, second});
    EXPECT_EQ(1, Send(WM_SE_DROP_COMPOSITE_ITEM, 0, &list.m_Objects));
    std::vector<uint32_t> left;
    // The item count includes the group markers, so the comparison also proves that the group is
    // still intact.
    for (int index = 0; index < list.m_Objects.GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        list.m_Objects.GetAt(index, item);
        left.push_back(item.GetReference());
    }
    EXPECT_EQ(std::vector<uint32_t>({kBegin, grouped, kEnd, figure, second}), left);
    EXPECT_EQ(1, Send(WM_SE_DROP_COMPOSITE_ITEM, 0, nullptr));
}

// Objects and records run in parallel, so a record is found by the position of its object. A
// refusal ends the pass at that object, and later objects are not asked.
TEST_F(ScreenEntitiesRequestsTest, RecordsInBulkStopAtTheFirstRefusal)
{
    uint32_t a = AddTest(TYPE_RECTANGLE, {1, 2, 3, 4}, "a");
    uint32_t b = AddTest(TYPE_RECTANGLE, {5, 6, 7, 8}, "b");
    SelectionListRecord record;
    record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
    for (uint32_t reference : {kBegin, a, b, kEnd})
    {
        record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        // The markers get a record as well; without them the records would shift against the
        // items.
        record.m_Records.Add(TakeOwnership(new FigureRecord()));
    }
    EXPECT_EQ(1, Send(WM_SE_GET_RECORD_OF_ITEM, 0, &record));
    // Position 2 is b: kBegin is 0, a is 1, b is 2 and kEnd is 3.
    auto* second = static_cast<FigureRecord*>(record.m_Records.GetAt(2));
    EXPECT_EQ(5, second->m_StartPoint.x);
    // A new place for b, which is to arrive only when the records are set without a refusal.
    second->m_StartPoint = CPoint(50, 60);
    static_cast<TestObject*>(m_window.LookupObject(a))->m_answer = 0;
    TestObject::Log().clear();
    EXPECT_EQ(0, Send(WM_SE_SET_RECORDS, 0, &record));
    // b does not appear in the log because a, which stands before it, refused.
    EXPECT_EQ(std::vector<std::string>({"a:SetRecord"}), TestObject::Log());
    static_cast<TestObject*>(m_window.LookupObject(a))->m_answer = 1;
    EXPECT_EQ(1, Send(WM_SE_SET_RECORDS, 0, &record));
    EXPECT_EQ(50, PlaceOf(b).left);
    EXPECT_EQ(0, Send(WM_SE_GET_RECORD_OF_ITEM, 0, nullptr));
    EXPECT_EQ(0, Send(WM_SE_SET_RECORDS, 0, nullptr));
}

// The category is the request's operation (its mode first, its value after): the view tab's state
// buttons ask with the operation they apply.
TEST_F(ScreenEntitiesRequestsTest, TheCategoryQueryFindsButtonsLampsAndValueParts)
{
    uint32_t lamp = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    uint32_t input = AddTest(TYPE_NUM_INPUT, {0, 0, 5, 5});
    struct Case
    {
        uint32_t category;
        uint32_t reference;
        LRESULT answer;
    };
    // A lamp answers to categories 0 and 1, a numeric input to 2 and 3. Category 4 does not find
    // the lamp, and the unknown reference 777 is answered with 0 instead of an error.
    const Case cases[] = {{0, lamp, 1}, {1, lamp, 1}, {2, lamp, 0}, {2, input, 1}, {1, input, 0},
                          {3, input, 1}, {4, lamp, 0}, {3, 777, 0}};
    for (const Case& c : cases)
    {
        // The category is the middle word; the other two stay 0.
        uint32_t request[3] = {0, c.category, 0};
        // The object is enclosed in a group, so the query has to look inside groups as well.
        FigureRecord list = ListOf({kBegin, c.reference, kEnd});
        EXPECT_EQ(c.answer, Send(WM_SE_LIST_BY_KIND, reinterpret_cast<WPARAM>(request), &list))
            << c.category << " " << c.reference;
    }
}

// The value request reaches every listed object once (the reset of a whole screen, a value for a
// selection), and is spent: its enable word is 0 afterwards and a spent request changes nothing.
TEST_F(ScreenEntitiesRequestsTest, AValueRequestReachesEveryListedObjectOnce)
{
    uint32_t line = AddTest(TYPE_LINE, {0, 0, 5, 5}, "line");
    uint32_t lamp = AddTest(TYPE_LAMP, {0, 0, 5, 5}, "lamp");
    uint32_t input = AddTest(TYPE_NUM_INPUT, {0, 0, 5, 5}, "input");
    // The unknown reference 777 is passed over and does not spoil the answer.
    FigureRecord list = ListOf({kBegin, line, lamp, input, 777, kEnd});
    // The first word enables the request and the second is the value, which arrives in the object
    // as 3.
    int32_t request[3] = {1, 3, 0};
    TestObject::Log().clear();
    EXPECT_EQ(1, Send(WM_SE_SET_VALUE_AND_TARGET, reinterpret_cast<WPARAM>(request), &list));
    EXPECT_EQ(std::vector<std::string>({"line:SetValueAndTarget", "lamp:SetValueAndTarget", "input:SetValueAndTarget"}),
              TestObject::Log());
    EXPECT_EQ(3, static_cast<TestObject*>(m_window.LookupObject(input))->m_lastState);
    // The enable word is cleared in the caller's own array, which is why sending the same array
    // again below reaches no object.
    EXPECT_EQ(0, request[0]);
    TestObject::Log().clear();
    EXPECT_EQ(1, Send(WM_SE_SET_VALUE_AND_TARGET, reinterpret_cast<WPARAM>(request), &list));
    EXPECT_TRUE(TestObject::Log().empty());
    // A missing request is answered like a spent one, with 1.
    EXPECT_EQ(1, Send(WM_SE_SET_VALUE_AND_TARGET, 0, &list));
}

// When snapping is on, setting records toggles it twice, once away and once back, so it ends as it
// began. When it is off, no toggle is sent, since a single one would switch it on.
TEST_F(ScreenEntitiesRequestsTest, RecordsAreSetWithTheGridToggledInPairs)
{
    uint32_t a = AddTest(TYPE_RECTANGLE, {1, 2, 3, 4}, "a");
    SelectionListRecord record;
    record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
    record.m_Objects.InsertAt(new CObjectGroupItem(a, 0, CString()), 0, -1);
    // One record for the one listed object, at the same position.
    record.m_Records.Add(TakeOwnership(new FigureRecord()));
    for (bool snapOn : {true, false})
    {
        // A new double for each case, so its message count starts at 0.
        GridFrameDouble grid(m_process.Table(), 8, 8);
        grid.SetSnapOn(snapOn);
        EXPECT_EQ(1, Send(WM_SE_SET_RECORDS, 0, &record));
        EXPECT_EQ(snapOn ? 2u : 0u, grid.Window().Count(WM_GRID_TOGGLE_SNAP)) << snapOn;
    }
}
} // namespace ScreenEntitiesRequestsTests
