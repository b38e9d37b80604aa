// The service window's creation and deletion messages in-process, over a factory of test kinds that
// show what the constructors were given: the creation mode, the record (the current style or the sent
// one) and whether the record's list held the object's own reference while it was built.
#include <gtest/gtest.h>

#include "Composites/CGroupFrame.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace ScreenEntitiesCreationTests
{
// The creation fixtures add this one screen to the project manager double, and Record() writes it
// as the owner key. A test that needs a screen the double was not given uses kScreen + 1.
constexpr uint32_t kScreen = 7;

// What the last constructor of a test kind saw.
struct Construction
{
    // 0 also stands for "no constructor ran": the context test sets it back before a refused apply
    // and expects to find it untouched.
    int32_t mode = 0;
    uint32_t lineColour = 0;
    // Held for address comparison, not owned. It may point to a record that has since gone out of
    // scope, so values wanted later are copied while the constructor runs.
    DataRecord* record = nullptr;
    uint32_t ownReference = 0; // the reference at the end of the record's first section, 0 when none
    // Adds up over a test, unlike the other fields, which the TestFigure constructor overwrites
    // each time.
    int deletions = 0;
};
// Global because the factory takes plain function pointers, which cannot carry a fixture with
// them. SetUp replaces it, so one test does not see what another left behind.
Construction g_seen;

// Stands in for the real kinds: one class serves all the test codes and writes what it was given
// into g_seen.
class TestFigure : public CGroupFrame
{
public:
    // A null record, as MakeDefault passes, makes both casts null, so the colour and reference
    // become 0 and the frame rectangle is not set. The casts are tested separately, so a figure
    // record without a colour would still give its reference and rectangle.
    TestFigure(int32_t typeCode, int32_t mode, DataRecord* record) : CGroupFrame(0), m_typeCode(typeCode)
    {
        g_seen.mode = mode;
        g_seen.record = record;
        auto* figure = dynamic_cast<FigureRecord*>(record);
        auto* coloured = dynamic_cast<ColouredFigureRecord*>(record);
        g_seen.lineColour = coloured != nullptr ? coloured->m_LineColour : 0;
        g_seen.ownReference = 0;
        if (figure != nullptr)
        {
            // The index of the last item in the first section: start 0 with two items gives 0 + 2
            // - 1 = 1. An empty section at 0 gives -1, which the next line must not use as an
            // index.
            int last = figure->m_Objects.GetSectionStart(0) + figure->m_Objects.GetSectionSize(0) - 1;
            g_seen.ownReference = last >= 0 ? figure->m_Objects.GetObjectReference(last) : 0;
            // With the points from Record() this is left 10, top 20, right 30, bottom 45. The
            // placing test expects the far corner back as (60, 90) on a screen at zoom 2.
            SetFrameRect(RECT{figure->m_StartPoint.x, figure->m_StartPoint.y, figure->m_EndPoint.x,
                              figure->m_EndPoint.y});
        }
    }
    // Lets the deletion test tell that an object was really destroyed, not merely taken out of the
    // window's table.
    ~TestFigure() override { ++g_seen.deletions; }
    int GetTypeCode() override { return m_typeCode; }
    void SetInputOrder(int order) override { m_inputOrder = order; }
    int GetInputOrder() override { return m_inputOrder; }

private:
    int32_t m_typeCode;
    // -1 means no order was ever set, which must differ from 0, the order the first placed input
    // receives.
    int m_inputOrder = -1;
};

// The code is a template argument so that each kind has its own function address for the factory
// table, while all of them build the same class.
template <int32_t Code> CScreenEntity* MakeFromRecord(int32_t mode, DataRecord* record)
{
    return new TestFigure(Code, mode, record);
}
template <int32_t Code> CScreenEntity* MakeDefault()
{
    return new TestFigure(Code, 0, nullptr);
}
// Reports failure by returning null. Code 10 uses it for creation from a record, which makes a
// creation fail after its kind was found in the factory.
CScreenEntity* FailingConstructor(int32_t, DataRecord*)
{
    return nullptr;
}

// The factory is built on the first call and lives until the program ends, so the returned
// reference stays valid for the windows constructed with it.
const ScreenObjectFactory& TestKinds()
{
    static const ScreenObjectFactory factory({{0, &MakeDefault<0>, &MakeFromRecord<0>},
                                              {9, &MakeDefault<9>, &MakeFromRecord<9>},
                                              {13, &MakeDefault<13>, &MakeFromRecord<13>},
                                              {14, &MakeDefault<14>, &MakeFromRecord<14>},
                                              {507, &MakeDefault<507>, &MakeFromRecord<507>},
                                              {508, &MakeDefault<508>, &MakeFromRecord<508>},
                                              {10, &MakeDefault<10>, &FailingConstructor}});
    return factory;
}

// A series that has no rectangles.
constexpr int32_t kKindsWithoutRectangle[] = {0, 13, 14};
// The count 3 is written by hand and must match the array. The factory does know code 9, so a null
// result for 9 under this series comes from the series and not from a missing constructor.
const ScreenEntitiesSeries kNoRectangleSeries = {"Test", kKindsWithoutRectangle, 3};

// The tests drive the window through three helpers: Load sends a creation message and returns the
// reference written back, Apply sends a placing message, and InputOrderOf looks an object up by
// its reference. What the constructors saw is then read from g_seen.
class ScreenEntitiesCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a slot
        // table that is not ready.
        ASSERT_TRUE(m_process.IsReady());
        g_seen = Construction();
        // Zoom 2 makes scaled coordinates differ from the record's own, so a missing scaling would
        // show.
        m_projectManager.AddScreen(kScreen, {640, 480, 2.0f});
    }

    // A record of the screen with one item that receives the reference.
    static ColouredFigureRecord Record(int32_t typeCode, int32_t value = 0)
    {
        ColouredFigureRecord record;
        record.m_OwnerKey = kScreen;
        record.m_TypeCode = typeCode;
        record.m_StartPoint = CPoint(10, 20);
        record.m_EndPoint = CPoint(30, 45);
        // Differs from the 0x00FF00 the placing test gives the window's style, so the colour a
        // constructor saw tells which of the two records it was built from.
        record.m_LineColour = 0x0000FF;
        // Inserted first, so it stays at index 0, where a test later checks it is undisturbed. The
        // item inserted next lands at the end of section 0, the place TestFigure reads.
        record.m_Objects.InsertAt(new CObjectGroupItem(150, 0, CString()), 0, -1);
        record.m_Objects.InsertAt(new CObjectGroupItem(0, value, CString()), 0, -1);
        return record;
    }

    // Sends the record with a fresh item and returns what the window wrote through lParam. The
    // message's own answer is handed out only when the caller passes a place for it.
    uint32_t Load(UINT message, ColouredFigureRecord& record, LRESULT* answer = nullptr)
    {
        CObjectGroupItem item(0, 3, CString());
        ObjectPacket packet(&record, &item);
        // A start value no test expects. When a failed creation yields 0, that 0 was written by
        // the window and is not just a variable left alone.
        uint32_t reference = 0xDEAD;
        LRESULT result = m_window.SendMessage(message, reinterpret_cast<WPARAM>(&packet),
                                              reinterpret_cast<LPARAM>(&reference));
        if (answer != nullptr)
            *answer = result;
        return reference;
    }

    // The type code travels in wParam, apart from the one in the record. Both the record and the
    // item are also outputs: the item receives the new reference, and the record's start point
    // receives the placed object's far corner.
    LRESULT Apply(int32_t typeCode, ColouredFigureRecord& record, CObjectGroupItem& item)
    {
        ObjectPacket packet(&record, &item);
        return m_window.SendMessage(WM_SE_APPLY_RECORD, static_cast<WPARAM>(typeCode),
                                    reinterpret_cast<LPARAM>(&packet));
    }

    // Returns -2 when no object has the reference, to keep that case apart from -1, an object
    // whose order was not set.
    int InputOrderOf(uint32_t reference)
    {
        CScreenEntity* object = m_window.LookupObject(reference);
        return object != nullptr ? object->GetInputOrder() : -2;
    }

    // Must stay first: the members below take its table in their initialisers. Destruction runs
    // the other way, so the window goes before the doubles and the table.
    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    SlotDouble m_core{m_process.Table(), SLOT_CORE, nullptr};
    // Combines the real series with the test kinds, so the series rules are the real ones while
    // the constructors report to g_seen.
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries(), TestKinds()};
};

TEST_F(ScreenEntitiesCreationTest, LoadedObjectsTakeConsecutiveReferencesAndTheListIsLeftAsItWas)
{
    ColouredFigureRecord record = Record(9);
    int itemsBefore = record.m_Objects.GetItemCount();
    LRESULT answer = 0;
    // A fresh window numbers its objects from 101.
    EXPECT_EQ(101u, Load(WM_SE_CREATE_FROM_RECORD, record, &answer));
    EXPECT_EQ(1, answer);
    EXPECT_EQ(CREATION_LOADED, g_seen.mode);
    EXPECT_EQ(&record, g_seen.record) << "a loaded object is built from the sent record";
    EXPECT_EQ(101u, g_seen.ownReference) << "the constructor finds its own reference in the list";
    EXPECT_EQ(itemsBefore, record.m_Objects.GetItemCount());
    EXPECT_EQ(150u, record.m_Objects.GetObjectReference(0));

    // Code 10 is in the factory but its constructor returns null, whereas code 600 below is not in
    // the factory at all. Both must end the same way: answer 0 and reference 0.
    ColouredFigureRecord failing = Record(10);
    EXPECT_EQ(0u, Load(WM_SE_CREATE_FROM_RECORD, failing, &answer))
        << "a failed creation leaves the item's reference unchanged";
    EXPECT_EQ(0, answer);
    ColouredFigureRecord unknown = Record(600);
    EXPECT_EQ(0u, Load(WM_SE_CREATE_FROM_RECORD_7, unknown, &answer));
    EXPECT_EQ(0, answer);

    ColouredFigureRecord line = Record(0);
    // The number directly after 101, although two creations failed in between. This second message
    // also builds in another mode than the first, as the next check shows.
    EXPECT_EQ(102u, Load(WM_SE_CREATE_FROM_RECORD_7, line)) << "failed creations give their numbers back";
    EXPECT_EQ(CREATION_SERIALIZER_COPY, g_seen.mode);
    EXPECT_EQ(2, m_window.Objects().GetCount());
}

TEST_F(ScreenEntitiesCreationTest, AFigureKindTheSeriesLacksIsNotBuilt)
{
    // A window of its own rather than the fixture's, because the series is fixed at construction.
    CScreenEntitiesWnd window(kNoRectangleSeries, TestKinds());
    EXPECT_EQ(nullptr, window.CreateByTypeCode(9));
    CScreenEntity* line = window.CreateByTypeCode(0);
    ASSERT_NE(nullptr, line);
    // An object from CreateByTypeCode belongs to the caller: it was given no number and must be
    // deleted here.
    delete line;
    EXPECT_EQ(nullptr, window.CreateByTypeCode(15)) << "group frames are never made by type code";
    EXPECT_EQ(101u, window.References().Next()) << "the factory by type code takes no number";

    ColouredFigureRecord record = Record(9);
    CObjectGroupItem item;
    ObjectPacket packet(&record, &item);
    EXPECT_EQ(nullptr, window.CreateFromRecord(CREATION_LOADED, 9, packet));
    // Still 101, so neither the refused creation nor the earlier call of Next() used the number
    // up.
    EXPECT_EQ(101u, window.References().Next());
}

TEST_F(ScreenEntitiesCreationTest, LoadingCountsTheScreensInputsSoThatTheNextPlacedOneFollows)
{
    for (int i = 0; i < 3; ++i)
    {
        ColouredFigureRecord input = Record(507);
        Load(WM_SE_CREATE_FROM_RECORD, input);
        // The three loads receive 101, 102 and 103, so 101 + i finds the object just made.
        EXPECT_EQ(-1, InputOrderOf(101 + i)) << "loaded inputs keep the orders their records carry";
    }
    ColouredFigureRecord copied = Record(507);
    Load(WM_SE_CREATE_FROM_RECORD_7, copied);

    ColouredFigureRecord placed = Record(507);
    CObjectGroupItem item;
    ASSERT_EQ(1, Apply(507, placed, item));
    // The loaded inputs count as orders 0, 1 and 2, so the placed one gets 3. Had the copy
    // counted, it would be 4.
    EXPECT_EQ(3, InputOrderOf(item.GetReference())) << "three loaded, the copy not counted";
    ColouredFigureRecord chr = Record(508);
    CObjectGroupItem chrItem;
    ASSERT_EQ(1, Apply(508, chr, chrItem));
    EXPECT_EQ(0, InputOrderOf(chrItem.GetReference())) << "character inputs count on their own";
    // One message for each of the two applies so far. The four loads before them sent none.
    EXPECT_EQ(2, m_core.Window().Count(WM_CORE_CLEAR_VIEW_FLAG));

    ColouredFigureRecord otherScreen = Record(507);
    // SetUp did not add this screen, yet the apply succeeds and its numbering starts independently
    // of the four inputs already on kScreen.
    otherScreen.m_OwnerKey = kScreen + 1;
    CObjectGroupItem otherItem;
    ASSERT_EQ(1, Apply(507, otherScreen, otherItem));
    EXPECT_EQ(0, InputOrderOf(otherItem.GetReference())) << "each screen numbers its inputs from 0";
}

TEST_F(ScreenEntitiesCreationTest, APlacedFigureTakesTheCurrentStyleAndReportsItsExtentAtTheZoom)
{
    // Set before the apply, since the placed figure is built from this style and not from the sent
    // record.
    m_window.m_figureStyle.m_LineColour = 0x00FF00;
    ColouredFigureRecord record = Record(9);
    CObjectGroupItem item(0, 5, CString());
    ASSERT_EQ(1, Apply(9, record, item));
    EXPECT_EQ(CREATION_PLACED, g_seen.mode);
    // Compared by address: the constructor receives the window's own style object, into which the
    // sent geometry has been written, and not a copy of it.
    EXPECT_EQ(&m_window.m_figureStyle, g_seen.record);
    EXPECT_EQ(0x00FF00u, g_seen.lineColour) << "the style, not the sent record's colour";
    EXPECT_EQ(CPoint(10, 20), m_window.m_figureStyle.m_StartPoint) << "with the sent geometry";
    EXPECT_EQ(101u, item.GetReference());
    // The item was sent with value 5, so the 0 shows that the window overwrites the value as well
    // as the reference.
    EXPECT_EQ(0, item.GetValue());
    // The start point is reused as an output: the sent end point (30, 45) times 2 gives (60, 90).
    EXPECT_EQ(CPoint(60, 90), record.m_StartPoint) << "right and bottom at the screen's zoom 2";

    ColouredFigureRecord picture = Record(14);
    CObjectGroupItem pictureItem;
    ASSERT_EQ(1, Apply(14, picture, pictureItem));
    EXPECT_EQ(&picture, g_seen.record) << "a picture is built from the sent record unchanged";
    EXPECT_EQ(0x0000FFu, g_seen.lineColour);
}

TEST_F(ScreenEntitiesCreationTest, TheCreationContextSelectsTheModeOrRefusesTheApply)
{
    // Each row gives the context, the expected answer and the mode the constructor should see. In
    // the last row mode 0 means that no constructor was called.
    const struct
    {
        int32_t context;
        LRESULT answer;
        int32_t mode;
    } cases[] = {{77, 1, CREATION_PLACED}, {76, 1, CREATION_PART_REBUILD}, {75, 0, 0}};
    for (const auto& c : cases)
    {
        // Without this reset the refused case would still show the mode left by the case before
        // it.
        g_seen.mode = 0;
        m_window.m_creationContext = c.context;
        ColouredFigureRecord record = Record(0);
        CObjectGroupItem item;
        EXPECT_EQ(c.answer, Apply(0, record, item)) << "context " << c.context;
        EXPECT_EQ(c.mode, g_seen.mode) << "context " << c.context;
    }
    // A null packet is answered with 0 by both messages.
    EXPECT_EQ(0, m_window.SendMessage(WM_SE_APPLY_RECORD, 0, 0)) << "no packet";
    EXPECT_EQ(0, m_window.SendMessage(WM_SE_CREATE_FROM_RECORD, 0, 0));
}

TEST_F(ScreenEntitiesCreationTest, DeletingListedObjectsLeavesTheListAndNeverReusesNumbers)
{
    ColouredFigureRecord first = Record(9);
    ColouredFigureRecord second = Record(9);
    uint32_t a = Load(WM_SE_CREATE_FROM_RECORD, first);
    uint32_t b = Load(WM_SE_CREATE_FROM_RECORD, second);

    CObjectGroupList list;
    // Gives the list two sections. The first object is placed between the items 100 and 99 in
    // section 0, and the second goes alone into section 1, so one deletion has to reach both a
    // grouped and an ungrouped object.
    list.SetLayout({2, 0, 100, 1, 100, 99});
    list.InsertAt(new CObjectGroupItem(100, 0, CString()), 0, -1);
    list.InsertAt(new CObjectGroupItem(a, 0, CString()), 0, -1);
    list.InsertAt(new CObjectGroupItem(99, 0, CString()), 0, -1);
    list.InsertAt(new CObjectGroupItem(b, 0, CString()), 1, -1);
    int items = list.GetItemCount();
    EXPECT_EQ(1, m_window.SendMessage(WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&list)));
    EXPECT_EQ(2, g_seen.deletions) << "the grouped object and the top-level one";
    // The list keeps its items and still names the deleted objects, which lets the same list be
    // sent again below.
    EXPECT_EQ(items, list.GetItemCount());
    EXPECT_EQ(0, m_window.Objects().GetCount());
    EXPECT_EQ(0, m_window.SendMessage(WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&list)))
        << "none of them is in the table any more";
    EXPECT_EQ(2, g_seen.deletions);
    EXPECT_EQ(0, m_window.SendMessage(WM_SE_DELETE_OBJECTS, 0, 0));

    ColouredFigureRecord third = Record(9);
    // 101 and 102 stay used although the table is empty. Only a creation that fails gives its
    // number back.
    EXPECT_EQ(103u, Load(WM_SE_CREATE_FROM_RECORD, third));
}

TEST(ScreenEntitiesWndMembersTest, TheCopiedListHasTwoSectionsAndEveryPartKindGroupHasADefault)
{
    // Built without a factory argument and without the fixture's slot table, since these members
    // are ready after construction alone.
    CScreenEntitiesWnd window(SevaScreenEntitiesSeries());
    EXPECT_EQ(2u, window.m_copiedList.GetSectionCount());
    EXPECT_EQ(0, window.m_copiedList.GetItemCount());

    const KindDefaultRecords& defaults = window.m_kindDefaults;
    EXPECT_EQ(1, defaults.IsReady());
    DataRecord* buttons = defaults.RecordOf(501);
    ASSERT_NE(nullptr, buttons);
    // Compares pointers: these codes must lead to the very same record, so a change made through
    // one is seen by the others.
    for (int32_t code : {502, 503, 504, 526, 535})
        EXPECT_EQ(buttons, defaults.RecordOf(code)) << "the buttons share one default: " << code;
    // These codes have a default that is not the buttons' record. Whether two of them share one is
    // not checked.
    for (int32_t code : {505, 506, 507, 508, 509, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 525, 534, 543, 13})
    {
        EXPECT_NE(nullptr, defaults.RecordOf(code)) << code;
        EXPECT_NE(buttons, defaults.RecordOf(code)) << code;
    }
    for (int32_t code : {510, 521, 524, 536, 0, 9, 14})
        EXPECT_EQ(nullptr, defaults.RecordOf(code)) << "no default for " << code;
    EXPECT_NE(nullptr, dynamic_cast<TextFigureRecord*>(defaults.RecordOf(13)));
}

// The installed library in the test's process, its slot answering, with one screen at zoom 1.
class ScreenEntitiesLibraryCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.AddScreen(kScreen, {640, 480, 1.0f});
        const std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
        m_library = AfxLoadLibrary(path.c_str());
        // When loading fails the test stops here. TearDown still runs, which is why it tests the
        // handle for null.
        ASSERT_NE(nullptr, m_library) << path;
    }
    void TearDown() override
    {
        // Balances the load in SetUp. It happens before the fixture's members are destroyed, so
        // the slot table still exists while the library goes.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    HINSTANCE m_library = nullptr;
};

TEST_F(ScreenEntitiesLibraryCreationTest, TheLoadedLibraryCreatesAppliesAndDeletesFiguresThroughItsSlot)
{

    // Real kinds are built here, so the record's class matters: the rectangle's record will do for
    // the text, but not for the popup marker.
    RectangleFigureRecord record;
    record.m_OwnerKey = kScreen;
    record.m_TypeCode = 9;
    record.m_StartPoint = CPoint(10, 10);
    record.m_EndPoint = CPoint(50, 40);
    CObjectGroupItem item;
    ObjectPacket packet(&record, &item);
    uint32_t loaded = 0;
    EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                            reinterpret_cast<LPARAM>(&loaded)));
    EXPECT_EQ(101u, loaded);

    // Copied while the record still has its original corners. The rectangle's apply further down
    // overwrites the start point of the record it is sent.
    RectangleFigureRecord text = record;
    text.m_TypeCode = 13;
    CObjectGroupItem textItem;
    ObjectPacket textPacket(&text, &textItem);
    EXPECT_EQ(1,
              SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, 13, reinterpret_cast<LPARAM>(&textPacket)))
        << "a placed text figure takes the window's text style";
    EXPECT_EQ(102u, textItem.GetReference());
    CObjectGroupItem markerItem;
    ObjectPacket marker(&text, &markerItem);
    EXPECT_EQ(0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, 16, reinterpret_cast<LPARAM>(&marker)))
        << "a popup marker needs a record of its own kind";

    CObjectGroupItem placedItem;
    ObjectPacket placed(&record, &placedItem);
    EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, 9, reinterpret_cast<LPARAM>(&placed)));
    EXPECT_EQ(103u, placedItem.GetReference()) << "the failed marker gave its number back";
    // At zoom 1 the far corner (50, 40) comes back unscaled, in place of the sent start point (10,
    // 10).
    EXPECT_EQ(CPoint(50, 40), record.m_StartPoint) << "the placed figure's extent";
    ChildObjectRecord popup;
    popup.m_TypeCode = 16;
    popup.m_PopupScreenNumber = 12;
    CObjectGroupItem popupItem;
    ObjectPacket popupPacket(&popup, &popupItem);
    EXPECT_EQ(
        1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, 16, reinterpret_cast<LPARAM>(&popupPacket)));
    EXPECT_EQ(104u, popupItem.GetReference()) << "a popup marker from its own record";

    CObjectGroupList list;
    // Names two of the four objects made. The second send answers 0 because both are already gone,
    // even though 103 and 104 still exist.
    list.InsertAt(new CObjectGroupItem(101, 0, CString()), 0, -1);
    list.InsertAt(new CObjectGroupItem(102, 0, CString()), 0, -1);
    EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&list)));
    EXPECT_EQ(0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&list)));
}

// A click places an object at a point, with no extent of its own: each kind takes the size its own
// creation gives (the figures, the picture among them, the commands, the picture display), else its kind's size; an object
// applied with an extent (the frame's object request, a recreated part) keeps it. The sizes are the
// kinds', worked out by hand; without a grid the minimum-size rule takes one off a minimum of 20 that
// the extent is below (19 x 19).
TEST_F(ScreenEntitiesLibraryCreationTest, AKindPlacedByAClickTakesASizeTheUserCanSeeAndGrab)
{
    // A row whose end equals the click point (100, 80) has no extent and must get the size shown.
    // The last two rows have one: (190, 150) gives 90 x 70 and (105, 83) gives 5 x 3, which stays
    // below the minimum because it was asked for.
    const struct
    {
        const char* kind;
        int32_t typeCode;
        CPoint end; // the far corner it was placed with; (100, 80), the click's own point, is none
        SIZE size;
    } cases[] = {
        {"rectangle", 9, {100, 80}, {19, 19}},      {"picture", 14, {100, 80}, {19, 19}},
        {"bit button", 501, {100, 80}, {60, 40}},
        {"word button", 502, {100, 80}, {60, 40}},  {"numeric input", 507, {100, 80}, {80, 24}},
        {"pilot lamp", 509, {100, 80}, {40, 40}},   {"bar graph", 516, {100, 80}, {40, 120}},
        {"bit command", 521, {100, 80}, {19, 19}},  {"picture display", 510, {100, 80}, {10, 10}},
        {"script command", 531, {100, 80}, {19, 19}}, {"multi-function command", 536, {100, 80}, {19, 19}},
        {"a button with its extent", 501, {190, 150}, {90, 70}}, {"a small one", 501, {105, 83}, {5, 3}},
    };
    for (const auto& c : cases)
    {
        // Plain geometry is enough for all these kinds. A new record is needed for each case,
        // because the apply overwrites its start point.
        FigureRecord tracking;
        tracking.m_OwnerKey = kScreen;
        tracking.m_TypeCode = c.typeCode;
        tracking.m_StartPoint = CPoint(100, 80);
        tracking.m_EndPoint = c.end;
        CObjectGroupItem item;
        ObjectPacket packet(&tracking, &item);
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(c.typeCode),
                                reinterpret_cast<LPARAM>(&packet)))
            << c.kind;
        // The record is both question and answer: its list names the object to measure, and its
        // two points receive the rectangle. Asking for the new reference alone keeps objects of
        // earlier cases out of the result.
        FigureRecord bounds;
        bounds.m_Objects.InsertAt(new CObjectGroupItem(item.GetReference(), 0, CString()), 0, -1);
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, 40, reinterpret_cast<LPARAM>(&bounds)))
            << c.kind;
        // For the numeric input, 80 x 24 from (100, 80) gives (180, 104).
        const CPoint farCorner(100 + c.size.cx, 80 + c.size.cy);
        EXPECT_EQ(CPoint(100, 80), bounds.m_StartPoint) << c.kind << ": placed at the click";
        EXPECT_EQ(farCorner, bounds.m_EndPoint) << c.kind;
        EXPECT_EQ(farCorner, tracking.m_StartPoint) << c.kind << ": the extent a drag starts from";
    }
}
} // namespace ScreenEntitiesCreationTests
