// The service window's copy buffer through copy, paste and drag-copy sequences: entries in list order
// with their sections, new references on every paste, same-screen offsets, other screens kept, the
// drag displacement, pasted inputs numbered on the screen they land on, and the marking of objects.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "GridFrameDouble.h"
#include "LibraryObjectKinds.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Contracts/UserManager/ListNumberExchange.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "PartBases/PartFields.h"
#include "KindTestPart.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestObject.h"

namespace ScreenEntitiesCopyBufferTests
{
constexpr uint32_t kScreen = 3;
constexpr uint32_t kOtherScreen = 4;
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;
using Edges = std::vector<LONG>;

// A numeric input for the tests: a rectangle that exchanges the real NumInput record.
class TestInputPart : public TestObject
{
public:
    TestInputPart() : TestObject(TYPE_NUM_INPUT, {0, 0, 16, 16}) {}

    int GetRecord(DataRecord* out) override
    {
        return dynamic_cast<NumInputRecord*>(out) != nullptr ? TestObject::GetRecord(out) : 0;
    }
    int RefreshFromRecord(int code, DataRecord* record) override
    {
        if ((code != 3 && code != 159) || dynamic_cast<NumInputRecord*>(record) == nullptr)
            return 0;
        return SetRecord(record);
    }
};

// A lamp for the tests that takes a pasted record whole.
class TestLampPart : public KindTestPart<LampRecord>
{
public:
    TestLampPart() : KindTestPart<LampRecord>(TYPE_LAMP, {0, 0, 16, 16}) {}

    // Code 3 and a repeated copy (159) whose source asks for it advance a part's addresses.
    int RefreshFromRecord(int code, DataRecord* record) override
    {
        auto* given = dynamic_cast<ScreenObjectRecord*>(record);
        m_addressesAdvanced = code == 3 || (given != nullptr && given->m_Operation == 1);
        return code == 3 || code == 159 ? SetRecord(record) : 0;
    }

    bool m_addressesAdvanced = false;
};

ScreenObjectFactory InputTestFactory()
{
    std::vector<ScreenObjectKind> kinds = LibraryObjectKinds();
    for (ScreenObjectKind& kind : kinds)
        if (kind.typeCode == TYPE_NUM_INPUT)
            kind.create = []() -> CScreenEntity* { return new TestInputPart(); };
        else if (kind.typeCode == TYPE_LAMP)
            kind.create = []() -> CScreenEntity* { return new TestLampPart(); };
    return ScreenObjectFactory(kinds);
}

class ScreenEntitiesCopyBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.AddScreen(kScreen, {640, 480, 1.0f});
        m_projectManager.AddScreen(kOtherScreen, {640, 480, 1.0f});
        m_grid.SetSnapOn(false);
    }

    uint32_t AddFigure(int32_t typeCode, RECT rect)
    {
        CScreenEntity* object = m_window.CreateByTypeCode(typeCode);
        FigureRecord position;
        object->Query(8, &position);
        position.m_OwnerKey = kScreen;
        position.m_StartPoint = CPoint(rect.left, rect.top);
        position.m_EndPoint = CPoint(rect.right, rect.bottom);
        object->UpdateFromRecord(8, &position);
        return m_window.AddObject(object);
    }

    uint32_t AddInput(RECT rect, int order)
    {
        CScreenEntity* input = m_window.CreateByTypeCode(TYPE_NUM_INPUT);
        FigureRecord position;
        input->Query(8, &position);
        position.m_TypeCode = TYPE_NUM_INPUT;
        position.m_OwnerKey = kScreen;
        position.m_StartPoint = CPoint(rect.left, rect.top);
        position.m_EndPoint = CPoint(rect.right, rect.bottom);
        input->SetRecord(&position);
        input->SetInputOrder(order);
        return m_window.AddObject(input);
    }

    static FigureRecord ListOf(uint32_t screen, std::initializer_list<std::pair<uint32_t, uint32_t>> items)
    {
        FigureRecord record;
        record.m_OwnerKey = screen;
        record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
        for (const auto& item : items)
            record.m_Objects.InsertAt(new CObjectGroupItem(item.first, 0, CString()), item.second, -1);
        return record;
    }

    // The references of a list, in order.
    static std::vector<uint32_t> ItemsOf(const FigureRecord& record)
    {
        std::vector<uint32_t> references;
        CObjectGroupItem item;
        for (int index = 0; record.m_Objects.GetAt(index, item); ++index)
            references.push_back(item.GetReference());
        return references;
    }

    Edges PlaceEdges(uint32_t reference)
    {
        FigureRecord position;
        CScreenEntity* object = m_window.LookupObject(reference);
        if (object == nullptr || object->Query(8, &position) == 0)
            return {};
        return {position.m_StartPoint.x, position.m_StartPoint.y, position.m_EndPoint.x, position.m_EndPoint.y};
    }

    int32_t CopiedCount()
    {
        int32_t count = -1;
        EXPECT_EQ(1, Send(WM_SE_GET_COPIED_COUNT, 0, &count));
        return count;
    }

    LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
    {
        return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    GridFrameDouble m_grid{m_process.Table(), 8, 16};
    SlotDouble m_representation{m_process.Table(), SLOT_REPRESENTATION, nullptr};
    ScreenObjectFactory m_factory = InputTestFactory();
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries(), m_factory};
};

TEST_F(ScreenEntitiesCopyBufferTest, ACopyKeepsListOrderWithSectionsAndTellsTheRepresentationManager)
{
    uint32_t rectangle = AddFigure(TYPE_RECTANGLE, {0, 0, 16, 16});
    uint32_t input = AddInput({32, 0, 48, 16}, 0);
    uint32_t ellipse = AddFigure(TYPE_ELLIPSE, {64, 0, 80, 16});
    FigureRecord selection = ListOf(kScreen, {{kBegin, 0}, {rectangle, 0}, {kEnd, 0}, {ellipse, 0}, {input, 1}, {777, 1}});
    EXPECT_EQ(0, Send(WM_SE_COPY_OBJECTS, 0, &selection));
    EXPECT_EQ(5, CopiedCount()) << "the unknown reference is left out";
    std::vector<uint32_t> sections;
    for (const auto& entry : m_window.m_copyBuffer)
        sections.push_back(entry.second);
    EXPECT_EQ(std::vector<uint32_t>({0, 0, 0, 0, 1}), sections);
    ASSERT_EQ(1u, m_representation.Window().Received().size());
    EXPECT_EQ(WM_REP_SAVE_PART_LAYOUTS, m_representation.Window().Received()[0].message);

    EXPECT_EQ(0, Send(WM_SE_COPY_OBJECTS, 39, &selection));
    EXPECT_EQ(1u, m_representation.Window().Received().size()) << "39 copies quietly";
    EXPECT_EQ(0, Send(WM_SE_COPY_OBJECTS, 0, nullptr));
    EXPECT_EQ(5, CopiedCount()) << "a refused copy leaves the buffer";
    EXPECT_EQ(1, Send(WM_SE_GET_COPIED_COUNT, 0, nullptr));
}

TEST_F(ScreenEntitiesCopyBufferTest, EveryPasteMakesNewObjectsOffsetOnTheSameScreenAndInPlaceElsewhere)
{
    uint32_t a = AddFigure(TYPE_RECTANGLE, {0, 0, 16, 16});
    uint32_t b = AddFigure(TYPE_ELLIPSE, {32, 0, 48, 32});
    FigureRecord selection = ListOf(kScreen, {{kBegin, 0}, {a, 0}, {b, 0}, {kEnd, 0}});
    Send(WM_SE_COPY_OBJECTS, 39, &selection);

    FigureRecord first = ListOf(kScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &first));
    FigureRecord second = ListOf(kScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &second));
    std::vector<uint32_t> one = ItemsOf(first);
    std::vector<uint32_t> two = ItemsOf(second);
    ASSERT_EQ(4u, one.size());
    ASSERT_EQ(4u, two.size());
    EXPECT_EQ(kBegin, one[0]);
    EXPECT_EQ(kEnd, one[3]);
    EXPECT_NE(one[1], two[1]);
    EXPECT_NE(one[1], a);
    EXPECT_EQ(Edges({8, 16, 24, 32}), PlaceEdges(one[1])) << "moved by the grid manager's offset";
    EXPECT_EQ(Edges({40, 16, 56, 48}), PlaceEdges(one[2]));

    FigureRecord elsewhere = ListOf(kOtherScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &elsewhere));
    EXPECT_EQ(Edges({0, 0, 16, 16}), PlaceEdges(ItemsOf(elsewhere)[1])) << "another screen keeps the place";
    EXPECT_EQ(Edges({0, 0, 16, 16}), PlaceEdges(a)) << "the original stays";
    EXPECT_EQ(8, m_window.Objects().GetCount());
    EXPECT_EQ(0, Send(WM_SE_PASTE_OBJECTS, 0, nullptr));
}

TEST_F(ScreenEntitiesCopyBufferTest, PastedInputsAreNumberedOnTheTargetScreen)
{
    uint32_t input = AddInput({0, 0, 16, 16}, 5);
    m_window.m_inputOrders.SetAt(kScreen, {5, -1});
    m_window.m_inputOrders.SetAt(kOtherScreen, {1, -1}); // the target holds inputs 0 and 1
    FigureRecord selection = ListOf(kScreen, {{input, 1}});
    Send(WM_SE_COPY_OBJECTS, 39, &selection);

    FigureRecord target = ListOf(kOtherScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &target));
    FigureRecord again = ListOf(kOtherScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &again));
    ASSERT_EQ(1u, ItemsOf(target).size());
    EXPECT_EQ(1, target.m_Objects.GetSectionSize(1)) << "a part goes into the parts section";
    EXPECT_EQ(2, m_window.LookupObject(ItemsOf(target)[0])->GetInputOrder());
    EXPECT_EQ(3, m_window.LookupObject(ItemsOf(again)[0])->GetInputOrder());
    EXPECT_EQ(5, m_window.LookupObject(input)->GetInputOrder());
    std::pair<int32_t, int32_t> source;
    ASSERT_TRUE(m_window.m_inputOrders.Lookup(kScreen, source));
    EXPECT_EQ(5, source.first) << "the source screen's counter is not touched";
}

TEST_F(ScreenEntitiesCopyBufferTest, ADragCopyMovesByTheOriginsAndKeepsTheSize)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {16, 16, 48, 32});
    int32_t copyOrigin[2] = {10, 10};
    int32_t pasteOrigin[2] = {30, 50};
    FigureRecord selection = ListOf(kScreen, {{figure, 0}});
    EXPECT_EQ(0, Send(WM_SE_COPY_OBJECTS_AT, reinterpret_cast<WPARAM>(copyOrigin), &selection));
    EXPECT_EQ(1, m_window.m_copiedList.GetItemCount());
    FigureRecord target = ListOf(kScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS_AT, reinterpret_cast<WPARAM>(pasteOrigin), &target));
    EXPECT_EQ(Edges({36, 56, 68, 72}), PlaceEdges(ItemsOf(target)[0]));
}

TEST_F(ScreenEntitiesCopyBufferTest, AnEntryWhoseObjectCannotBeMadeIsLeftOut)
{
    uint32_t figure = AddFigure(TYPE_RECTANGLE, {0, 0, 16, 16});
    uint32_t calendar = m_window.AddObject(new TestObject(TYPE_CALENDAR, {0, 0, 16, 16}));
    FigureRecord selection = ListOf(kScreen, {{figure, 0}, {calendar, 1}});
    Send(WM_SE_COPY_OBJECTS, 39, &selection);
    EXPECT_EQ(2, CopiedCount());
    uint32_t next = m_window.References().Next();
    FigureRecord target = ListOf(kOtherScreen, {});
    EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &target));
    EXPECT_EQ(1u, ItemsOf(target).size());
    EXPECT_EQ(next + 1, m_window.References().Next()) << "no number is used up by the refused entry";
    EXPECT_EQ(2, CopiedCount()) << "the buffer stays for the next paste";
}

TEST_F(ScreenEntitiesCopyBufferTest, MarkingAnchorsInTheGroupAndStopsAtAnUnknownReference)
{
    uint32_t a = AddFigure(TYPE_RECTANGLE, {0, 0, 16, 16});
    uint32_t b = AddFigure(TYPE_RECTANGLE, {16, 16, 32, 32});
    uint32_t c = AddFigure(TYPE_RECTANGLE, {64, 64, 80, 80});
    FigureRecord group = ListOf(kScreen, {{kBegin, 0}, {a, 0}, {b, 0}, {kEnd, 0}});
    EXPECT_EQ(1, Send(WM_SE_MARK_OBJECTS, 3, &group));
    FigureRecord position;
    m_window.LookupObject(b)->Query(8, &position);
    EXPECT_EQ(0.5f, position.m_AnchorFractions[0]);
    EXPECT_EQ(1.0f, position.m_AnchorFractions[3]);
    EXPECT_NE(0u, position.m_Flags & (1u << 3));

    FigureRecord missing = ListOf(kScreen, {{c, 0}, {777, 0}, {a, 0}});
    EXPECT_EQ(0, Send(WM_SE_MARK_OBJECTS_2, 5, &missing));
    m_window.LookupObject(c)->Query(8, &position);
    EXPECT_NE(0u, position.m_Flags & (1u << 5)) << "objects before the unknown reference are marked";
    m_window.LookupObject(a)->Query(8, &position);
    EXPECT_EQ(0u, position.m_Flags & (1u << 5));
    EXPECT_EQ(0, Send(WM_SE_MARK_OBJECTS, 1, nullptr));
}

TEST_F(ScreenEntitiesCopyBufferTest, APartPastedFromOrToALibraryScreenTakesTheUserManagersListNumbers)
{
    constexpr uint32_t kLibrary = 9;
    m_projectManager.AddScreen(kLibrary, {640, 480, 1.0f});
    m_projectManager.MarkLibraryScreen(kLibrary);
    std::vector<std::pair<UINT, WPARAM>> asked;
    SlotDouble users(m_process.Table(), SLOT_USER_MANAGER, [&asked](UINT message, WPARAM wParam, LPARAM lParam) {
        asked.emplace_back(message, wParam);
        if (message == WM_UM_EXCHANGE_LIST_NUMBERS)
        {
            auto& exchange = *reinterpret_cast<ObjectTextRecord*>(lParam);
            EXPECT_EQ(70, ListNumberExchange::ListNumber1(exchange));
            ListNumberExchange::ListNumber1(exchange) = 4;
        }
        return LRESULT(1);
    });
    auto paste = [this](uint32_t from, uint32_t to) {
        CScreenEntity* lamp = m_window.CreateByTypeCode(TYPE_LAMP);
        LampRecord record;
        EXPECT_EQ(1, lamp->GetRecord(&record));
        record.m_OwnerKey = from;
        PartFields::ListNumber1(record) = 70;
        EXPECT_NE(0, lamp->SetRecord(&record));
        FigureRecord selection = ListOf(from, {{m_window.AddObject(lamp), 1}});
        Send(WM_SE_COPY_OBJECTS, 39, &selection);

        FigureRecord target = ListOf(to, {});
        EXPECT_EQ(1, Send(WM_SE_PASTE_OBJECTS, 0, &target));
        LampRecord pasted;
        if (ItemsOf(target).empty() || m_window.LookupObject(ItemsOf(target)[0])->GetRecord(&pasted) == 0)
            return -1;
        return PartFields::ListNumber1(pasted);
    };
    EXPECT_EQ(4, paste(kLibrary, kScreen));
    EXPECT_EQ((std::vector<std::pair<UINT, WPARAM>>{{WM_UM_EXCHANGE_LIST_NUMBERS, 0}}), asked);
    asked.clear();
    EXPECT_EQ(4, paste(kScreen, kLibrary));
    EXPECT_EQ((std::vector<std::pair<UINT, WPARAM>>{
                  {WM_UM_BEGIN_LIBRARY_SCREEN, 1}, {WM_UM_EXCHANGE_LIST_NUMBERS, 0}, {WM_UM_END_LIBRARY_SCREEN, 1}}),
              asked);
    asked.clear();
    EXPECT_EQ(70, paste(kScreen, kOtherScreen)) << "between screens of the project the numbers stay";
    EXPECT_TRUE(asked.empty());
}

TEST_F(ScreenEntitiesCopyBufferTest, RefreshingDesignsRemakesObjectsWithTheirAddressesInPlaceOrAGridUnitOffAndKeepsTheBuffer)
{
    uint32_t kept = AddFigure(TYPE_ELLIPSE, {0, 0, 8, 8});
    FigureRecord userCopy = ListOf(kScreen, {{kept, 0}});
    Send(WM_SE_COPY_OBJECTS, 39, &userCopy);
    DataRecord* userEntry = m_window.m_copyBuffer[0].first;

    uint32_t rectangle = AddFigure(TYPE_RECTANGLE, {32, 0, 48, 16});
    uint32_t lamp = m_window.AddObject(new TestLampPart());
    LampRecord& lampRecord = static_cast<TestLampPart*>(m_window.LookupObject(lamp))->PartRecord();
    lampRecord.m_OwnerKey = kScreen;
    lampRecord.m_Operation = 1; // the source asks repeated copies to advance their addresses
    std::vector<uint32_t> remappedFrom;
    m_representation.Window().SetScript([&](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_REP_COPY_PART_LAYOUTS)
            remappedFrom = ItemsOf(*reinterpret_cast<FigureRecord*>(wParam));
        return 1;
    });
    // A drag with Ctrl (106) moves the copies itself: they are made where the originals are.
    FigureRecord selection = ListOf(kScreen, {{rectangle, 0}, {lamp, 1}});
    EXPECT_EQ(1, Send(WM_SE_REFRESH_DESIGNS, 106, &selection));

    std::vector<uint32_t> remade = ItemsOf(selection);
    ASSERT_EQ(2u, remade.size());
    EXPECT_NE(rectangle, remade[0]);
    EXPECT_NE(lamp, remade[1]);
    EXPECT_EQ(std::vector<uint32_t>({rectangle, lamp}), remappedFrom) << "designs move from the old references";
    EXPECT_EQ(Edges({32, 0, 48, 16}), PlaceEdges(remade[0])) << "no grid offset";
    auto* remadeLamp = dynamic_cast<TestLampPart*>(m_window.LookupObject(remade[1]));
    ASSERT_NE(nullptr, remadeLamp);
    EXPECT_FALSE(remadeLamp->m_addressesAdvanced) << "a rebuild keeps the addresses";
    ASSERT_EQ(1, CopiedCount()) << "the user's copy buffer survives";
    EXPECT_EQ(userEntry, m_window.m_copyBuffer[0].first);

    // Duplicated (0), the copies land one grid unit (8 x 16 here) right of and below the originals.
    FigureRecord duplicated = ListOf(kScreen, {{remade[0], 0}});
    EXPECT_EQ(1, Send(WM_SE_REFRESH_DESIGNS, 0, &duplicated));
    ASSERT_EQ(1u, ItemsOf(duplicated).size());
    EXPECT_EQ(Edges({40, 16, 56, 32}), PlaceEdges(ItemsOf(duplicated)[0]));
    EXPECT_EQ(Edges({32, 0, 48, 16}), PlaceEdges(remade[0])) << "the original stays";

    EXPECT_EQ(0, Send(WM_SE_REFRESH_DESIGNS, 0, nullptr));
    EXPECT_EQ(1, CopiedCount());
}
} // namespace ScreenEntitiesCopyBufferTests
