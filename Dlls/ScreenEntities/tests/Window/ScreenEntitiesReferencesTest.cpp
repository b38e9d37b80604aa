// The service window's reference messages: releasing and registering listed objects with the input
// order of the screen's other inputs kept consistent, cut as copy and release, and vertex editing.
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Devices/AddressHandleMap.h"
#include "Records/ScreenObjects/ObjectNameRectList.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace ScreenEntitiesReferencesTests
{
// An object whose reference check answers as the test says and that counts its restores.
class CheckedObject : public TestObject
{
public:
    // The default member initializer sets m_restores to 0, while the answer to the reference check
    // is set per object and can be changed later through the public m_check.
    explicit CheckedObject(int check) : TestObject(TYPE_LAMP, {0, 0, 10, 10}), m_check(check) {}
    int CheckReferences() override { return m_check; }
    // The count is raised before it is compared, so the first call already answers 1 and a single
    // expression both counts the restore and reports success.
    int RestoreState() override { return ++m_restores > 0 ? 1 : 0; }

    int m_check;
    int m_restores = 0;
};

// The inputs a test adds are also the inputs the core double reports. The double's lambda reads
// m_screen when the message arrives, not when it is built, so inputs added later are seen.
// m_screen is declared before m_core and therefore outlives it.
class ScreenEntitiesReferencesTest : public ServiceWindowFixture
{
protected:
    // The input has to be in the window's table before its order can be set, because the order is
    // written through a lookup of the new reference. Recording the reference in m_screen is what
    // makes the input count as a neighbour when another one leaves.
    uint32_t AddInput(int order, const char* name)
    {
        uint32_t reference = AddTest(TYPE_NUM_INPUT, {0, 0, 10, 10}, name);
        m_window.LookupObject(reference)->SetInputOrder(order);
        m_screen.push_back(reference);
        return reference;
    }

    // The lookup result is used without a test, so the reference must be in the window's table.
    int Order(uint32_t reference) { return m_window.LookupObject(reference)->GetInputOrder(); }

    std::vector<uint32_t> m_screen;
    // The core answers the screen's object list.
    SlotDouble m_core{m_process.Table(), SLOT_CORE, [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
                          // Any other message, or a request without a record, is answered with 0.
                          if (message != WM_CORE_GET_SCREEN_OBJECTS || lParam == 0)
                              return 0;
                          auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
                          // The layout comes before the items, so the list knows its two group
                          // markers when the references are inserted.
                          record->m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
                          // The references go into section 1 in the order in which they were
                          // added; position -1 appends.
                          for (uint32_t reference : m_screen)
                              record->m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
                          return 1;
                      }};
};

// With orders a 0, b 1, c 2, d 3, releasing b moves c to 1 and d to 2. Registering b again puts it
// back at 1 and pushes c and d to 2 and 3, so the numbers stay without gaps or duplicates at both
// steps.
TEST_F(ScreenEntitiesReferencesTest, ALeavingInputClosesTheGapAndReturningMakesRoom)
{
    uint32_t a = AddInput(0, "a");
    uint32_t b = AddInput(1, "b");
    uint32_t c = AddInput(2, "c");
    uint32_t d = AddInput(3, "d");
    // The 3 is the highest order given above, not the number of inputs, which is 4. It has to
    // agree with the orders just set, since the checks below expect it to fall to 2 and to return
    // to 3.
    m_window.m_inputOrders.SetAt(kScreen, {3, -1});
    FigureRecord leaving = ListOf({b});
    EXPECT_EQ(1, Send(WM_SE_RELEASE_OBJECTS, 0, &leaving));
    EXPECT_EQ(std::vector<int>({0, 1, 2}), std::vector<int>({Order(a), Order(c), Order(d)}));
    // c and d change their numbers without being released themselves; the log holds a call for b
    // alone.
    EXPECT_EQ(std::vector<std::string>({"b:Release"}), TestObject::Log());
    EXPECT_EQ(2, m_window.m_numInputOrder);

    EXPECT_EQ(1, Send(WM_SE_REGISTER_OBJECTS, 0, &leaving));
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3}), std::vector<int>({Order(a), Order(b), Order(c), Order(d)}));
    EXPECT_EQ(3, m_window.m_numInputOrder);
    // A missing list counts as nothing to do for both messages and is answered with 1.
    EXPECT_EQ(1, Send(WM_SE_RELEASE_OBJECTS, 0, nullptr));
    EXPECT_EQ(1, Send(WM_SE_REGISTER_OBJECTS, 0, nullptr));
}

// The two messages treat a composite object differently. The release gives up before the marker
// object is even asked, while the register does ask it and stops because of its answer. In both
// passes the group markers cause no call, and what was handled before the stop is not undone.
TEST_F(ScreenEntitiesReferencesTest, AReleaseStopsAtACompositeObjectAndARegisterAtARefusal)
{
    uint32_t first = AddTest(TYPE_RECTANGLE, {0, 0, 5, 5}, "first");
    uint32_t marker = AddTest(TYPE_POPUP_MARKER, {0, 0, 5, 5}, "marker");
    uint32_t last = AddTest(TYPE_RECTANGLE, {0, 0, 5, 5}, "last");
    FigureRecord list = ListOf({kBegin, first, kEnd, marker, last});
    EXPECT_EQ(0, Send(WM_SE_RELEASE_OBJECTS, 0, &list));
    EXPECT_EQ(std::vector<std::string>({"first:Release"}), TestObject::Log());

    TestObject::Log().clear();
    // The object now refuses its registration, which ends the pass before "last" is reached.
    static_cast<TestObject*>(m_window.LookupObject(marker))->m_answer = 0;
    EXPECT_EQ(0, Send(WM_SE_REGISTER_OBJECTS, 0, &list));
    EXPECT_EQ(std::vector<std::string>({"first:Register", "marker:Register"}), TestObject::Log());
}

// The order in the log is the point: the record is read while the object is still registered, and
// the release follows. The plain figure writes nothing to the log, so its part in the copy shows
// only in the count of 2.
TEST_F(ScreenEntitiesReferencesTest, ACutCopiesAndThenReleases)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    uint32_t tested = AddTest(TYPE_RECTANGLE, {0, 0, 10, 10}, "tested");
    FigureRecord list = ListOf({figure, tested});
    EXPECT_EQ(1, Send(WM_SE_CUT_OBJECTS, 39, &list));
    int32_t count = 0;
    Send(WM_SE_GET_COPIED_COUNT, 0, &count);
    EXPECT_EQ(2, count);
    EXPECT_EQ(std::vector<std::string>({"tested:GetRecord", "tested:Release"}), TestObject::Log());
}

// One unsuitable figure refuses the whole list, even when a suitable one stands before it. A
// reference that the table does not know and a missing list are refused as well.
TEST_F(ScreenEntitiesReferencesTest, VertexEditingNeedsEveryTopLevelFigure)
{
    uint32_t polyline = AddFigure(TYPE_POLYLINE, {0, 0, 10, 10});
    uint32_t rectangle = AddFigure(TYPE_RECTANGLE, {0, 0, 10, 10});
    FigureRecord both = ListOf({polyline, rectangle});
    FigureRecord single = ListOf({polyline});
    EXPECT_EQ(0, Send(WM_SE_BEGIN_POINT_EDIT, 0, &both)) << "a rectangle has no vertices to edit";
    EXPECT_EQ(1, Send(WM_SE_BEGIN_POINT_EDIT, 0, &single));
    EXPECT_EQ(1, Send(WM_SE_END_POINT_EDIT, 0, &single));
    FigureRecord missing = ListOf({777});
    EXPECT_EQ(0, Send(WM_SE_END_POINT_EDIT, 0, &missing));
    EXPECT_EQ(0, Send(WM_SE_BEGIN_POINT_EDIT, 0, nullptr));
}

// The three numeric inputs stand at the corners of an L, so going by rows and going by columns
// give different numbers. One of them sits inside a group and still takes its place in the
// sequence.
TEST_F(ScreenEntitiesReferencesTest, InputsAreRenumberedByRowsOrByColumns)
{
    uint32_t low = AddTest(TYPE_NUM_INPUT, {10, 50, 20, 60});
    uint32_t right = AddTest(TYPE_NUM_INPUT, {60, 10, 70, 20});
    uint32_t corner = AddTest(TYPE_NUM_INPUT, {10, 10, 20, 20});
    uint32_t text = AddTest(TYPE_CHR_INPUT, {90, 90, 95, 95});
    FigureRecord list = ListOf({low, right, kBegin, corner, kEnd, text});
    struct Case
    {
        WPARAM mode;
        std::vector<int> orders; // low, right, corner, text
    };
    // By rows (mode 1) the upper row comes first: corner at x 10 gets 0, right at x 60 gets 1, low
    // at y 50 gets 2. By columns (mode 0) the left column comes first: corner 0, low 1, right 2.
    // The character input stays at 0 in both and takes no number from the numeric ones.
    const Case cases[] = {{1, {2, 1, 0, 0}}, {0, {1, 2, 0, 0}}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(1, Send(WM_SE_RENUMBER_INPUTS, c.mode, &list.m_Objects)) << c.mode;
        EXPECT_EQ(c.orders, std::vector<int>({Order(low), Order(right), Order(corner), Order(text)})) << c.mode;
    }
    // Neither mode would give the order 7, so an unwanted renumbering would show.
    m_window.LookupObject(low)->SetInputOrder(7);
    EXPECT_EQ(0, Send(WM_SE_RENUMBER_INPUTS, 2, &list.m_Objects));
    EXPECT_EQ(7, Order(low)) << "mode 2 changes nothing";
    // The mode is remembered even though the request itself is answered with 0.
    EXPECT_EQ(2, m_window.m_renumberMode);
}

// Each item's value packs two numbers: the low 16 bits of the owner key below, and a running
// number of the objects above. 70000 - 65536 = 4464, so the first object gets 65536 + 4464 and the
// second 2 * 65536 + 4464. The group markers take no running number and keep 4464.
TEST_F(ScreenEntitiesReferencesTest, RegisteringAddressesChecksRestoresAndNumbersTheItems)
{
    // Declared before the double, whose lambda holds it by reference.
    std::vector<LPARAM> handed;
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER, [&handed](UINT message, WPARAM, LPARAM lParam) {
        if (message != WM_DM_SET_OBJECT_NUMBERS)
            return LRESULT(0);
        handed.push_back(lParam);
        // An answer the window would not produce by itself, so the 9 expected below shows that the
        // device manager's result is passed on.
        return LRESULT(9);
    });
    auto* first = new CheckedObject(1);
    auto* second = new CheckedObject(1);
    // Braced lists are evaluated from left to right, so first is added before second. The raw
    // pointers are kept to read the counters later.
    FigureRecord list = ListOf({kBegin, m_window.AddObject(first), m_window.AddObject(second), kEnd});
    list.m_OwnerKey = 70000;
    EXPECT_EQ(9, Send(WM_SE_REGISTER_ADDRESSES, 0, &list));
    std::vector<int32_t> values;
    CObjectGroupItem item;
    // GetAt fails behind the last item, which ends the loop; the group markers are read like other
    // items.
    for (int index = 0; list.m_Objects.GetAt(index, item); ++index)
        values.push_back(item.GetValue());
    EXPECT_EQ(std::vector<int32_t>({4464, 65536 + 4464, 2 * 65536 + 4464, 4464}), values);
    EXPECT_EQ(1, first->m_restores);
    EXPECT_EQ(1, second->m_restores);
    EXPECT_EQ(std::vector<LPARAM>({reinterpret_cast<LPARAM>(&list)}), handed);

    // A failed check restores nothing, still numbers the items and keeps the device manager out.
    second->m_check = 0;
    EXPECT_EQ(0, Send(WM_SE_REGISTER_ADDRESSES, 0, &list));
    // The object that fails is the second one. The count of the first staying at 1 shows that the
    // checks of both come before any restore.
    EXPECT_EQ(1, first->m_restores);
    EXPECT_EQ(1u, handed.size());
    EXPECT_EQ(0, Send(WM_SE_REGISTER_ADDRESSES, 0, nullptr));
}

// The list names b before a although a was added first, so the entries must follow the list and
// not the table.
TEST_F(ScreenEntitiesReferencesTest, NamesAndRectanglesOfTheListedObjectsInListOrder)
{
    const uint32_t a = AddTest(TYPE_LAMP, {0, 0, 10, 20}, "a");
    const uint32_t b = AddTest(TYPE_LAMP, {5, 5, 8, 9}, "b");
    FigureRecord list = ListOf({b, 4711, a});
    ObjectNameRectList entries;
    EXPECT_EQ(1, Send(WM_SE_GET_RECT_AND_NAME, reinterpret_cast<WPARAM>(&entries), &list));
    ASSERT_EQ(2u, entries.m_Entries.size()) << "an unknown reference is passed over";
    RECT expected[2];
    CString names[2];
    // The expected values are asked from the objects themselves, so the comparison holds for
    // whatever rectangle and name they give.
    m_window.LookupObject(b)->GetBoundingRect(&expected[0], 40);
    m_window.LookupObject(a)->GetBoundingRect(&expected[1], 40);
    m_window.LookupObject(b)->GetName(&names[0]);
    m_window.LookupObject(a)->GetName(&names[1]);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(expected[i].left, entries.m_Entries[i].m_Rect.left) << i;
        EXPECT_EQ(expected[i].bottom, entries.m_Entries[i].m_Rect.bottom) << i;
        EXPECT_STREQ(names[i], entries.m_Entries[i].m_Name) << i;
    }
    // A fixed number besides the computed ones: a is 10 wide, and as the later item of the list it
    // is entry 1.
    EXPECT_EQ(10, entries.m_Entries[1].m_Rect.right - entries.m_Entries[1].m_Rect.left);
}

TEST_F(ScreenEntitiesReferencesTest, CollectingReferencesLooksOnlyAtTheParts)
{
    const uint32_t part = AddTest(TYPE_LAMP, {0, 0, 10, 10}, "lamp");
    FigureRecord list = ListOf({4711}); // a figure the table does not know is not looked at
    // Parts belong in section 1. The answer stays 1 although 4711 is unknown, because that
    // reference does not stand there.
    list.m_Objects.InsertAt(new CObjectGroupItem(part, 0, CString()), 1, -1);
    AddressHandleMap handles;
    EXPECT_EQ(1, Send(WM_SE_COLLECT_REFERENCES, reinterpret_cast<WPARAM>(&handles), &list));
    // The same kind of unknown reference among the parts turns the answer to 0.
    list.m_Objects.InsertAt(new CObjectGroupItem(4712, 0, CString()), 1, -1);
    EXPECT_EQ(0, Send(WM_SE_COLLECT_REFERENCES, reinterpret_cast<WPARAM>(&handles), &list));
    EXPECT_EQ(0, Send(WM_SE_COLLECT_REFERENCES, reinterpret_cast<WPARAM>(&handles), nullptr));
}
} // namespace ScreenEntitiesReferencesTests
