// Recreating parts: new objects that take the old parts' records, the old ones released and the new
// ones registered around the document's swap, one undo entry with both halves; any refusal makes
// nothing and touches neither the screen nor the old parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "KindTestPart.h"
#include "ProjectManagerDouble.h"
#include "RecordingWindow.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenEntitiesSeries.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotTableProcess.h"

namespace ScreenEntitiesRecreatePartsTests
{
constexpr uint32_t kScreen = 3;
constexpr uint32_t kWindowlessScreen = 5;

// A numeric input the tests can tell apart: those the window makes are named "new".
class RecreatedInput : public KindTestPart<NumInputRecord>
{
public:
    explicit RecreatedInput(const char* name)
        : KindTestPart<NumInputRecord>(TYPE_NUM_INPUT, {0, 0, 16, 16}, name)
    {
    }
};

ScreenObjectFactory RecreateFactory()
{
    return ScreenObjectFactory({
        {TYPE_NUM_INPUT, []() -> CScreenEntity* { return new RecreatedInput("new"); },
         [](int32_t, DataRecord*) -> CScreenEntity* { return new RecreatedInput("new"); }},
        {TYPE_LAMP,
         []() -> CScreenEntity* {
             return new KindTestPart<LampRecord>(TYPE_LAMP, {0, 0, 16, 16});
         },
         [](int32_t, DataRecord*) -> CScreenEntity* {
             return new KindTestPart<LampRecord>(TYPE_LAMP, {0, 0, 16, 16});
         }},
    });
}

class ScreenEntitiesRecreatePartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.AddScreen(kScreen, {640, 480, 1.0f});
        m_projectManager.SetScreenWindow(kScreen, m_frame.Handle());
        TestObject::Log().clear();
    }

    uint32_t AddInput(uint32_t operation, uint32_t screen = kScreen)
    {
        auto* input = new RecreatedInput("old");
        input->PartRecord().m_OwnerKey = screen;
        input->PartRecord().m_Operation = operation;
        return m_window.AddObject(input);
    }

public:
    static CObjectGroupList ListOf(std::initializer_list<uint32_t> references)
    {
        CObjectGroupList list;
        list.SetLayout({2, 0, 100, 1, 100, 99});
        for (uint32_t reference : references)
            list.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
        return list;
    }

protected:
    static std::vector<uint32_t> ItemsOf(const CObjectGroupList& list)
    {
        std::vector<uint32_t> references;
        CObjectGroupItem item;
        for (int index = 0; list.GetAt(index, item); ++index)
            references.push_back(item.GetReference());
        return references;
    }

    LRESULT Recreate(const CObjectGroupList* list)
    {
        return m_window.SendMessage(WM_SE_RECREATE_PARTS, TYPE_NUM_INPUT, reinterpret_cast<LPARAM>(list));
    }

    std::vector<uint32_t> m_swappedIn;
    std::vector<uint32_t> m_undoHalves;
    WPARAM m_undoCode = 0;
    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    // The screen's frame, standing in the core's slot only to have a live window.
    SlotDouble m_frameDouble{m_process.Table(), SLOT_CORE,
                             [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                             {
                                 if (message == WM_CORE_FRAME_UPDATE_OBJECTS)
                                     m_swappedIn = ItemsOf(*reinterpret_cast<CObjectGroupList*>(lParam));
                                 if (message == WM_CORE_FRAME_VIEW_REQUEST_6097)
                                 {
                                     m_undoCode = wParam;
                                     m_undoHalves =
                                         ItemsOf(reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects);
                                 }
                                 return 1;
                             }};
    RecordingWindow& m_frame = m_frameDouble.Window();
    ScreenObjectFactory m_factory = RecreateFactory();
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries(), m_factory};
};

TEST_F(ScreenEntitiesRecreatePartsTest, NewPartsTakeTheOldRecordsAndTheDocumentSwapsThemWithOneUndoEntry)
{
    const uint32_t first = AddInput(7);
    const uint32_t second = AddInput(8);
    const CObjectGroupList parts = ListOf({first, second});
    EXPECT_EQ(1, Recreate(&parts));

    ASSERT_EQ(2u, m_swappedIn.size());
    EXPECT_EQ(4, m_window.Objects().GetCount()) << "the old objects stay for the undo entry";
    for (size_t i = 0; i < 2; ++i)
    {
        auto* made = dynamic_cast<RecreatedInput*>(m_window.LookupObject(m_swappedIn[i]));
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(7u + i, made->PartRecord().m_Operation) << "the new part took the old record";
    }
    EXPECT_EQ(std::vector<std::string>({"old:Release", "old:Release", "new:Register", "new:Register"}),
              TestObject::Log());
    EXPECT_EQ(17u, m_undoCode);
    EXPECT_EQ(std::vector<uint32_t>({first, second, m_swappedIn[0], m_swappedIn[1]}), m_undoHalves);
    EXPECT_EQ(1, m_frame.Count(WM_CORE_FRAME_UPDATE_OBJECTS));
    EXPECT_EQ(1, m_frame.Count(WM_CORE_FRAME_VIEW_REQUEST_6097));
}

TEST_F(ScreenEntitiesRecreatePartsTest, ARefusalMakesNothingAndLeavesTheScreenAlone)
{
    const uint32_t input = AddInput(0);
    const uint32_t windowless = AddInput(0, kWindowlessScreen);
    const uint32_t lamp = m_window.AddObject(new KindTestPart<LampRecord>(TYPE_LAMP, {0, 0, 16, 16}));
    const CObjectGroupList withLamp = ListOf({input, lamp});
    const CObjectGroupList unknown = ListOf({input, 999});
    const CObjectGroupList empty = ListOf({});
    const uint32_t next = m_window.References().Next();
    for (const CObjectGroupList* list :
         {&withLamp, &unknown, &empty, static_cast<const CObjectGroupList*>(nullptr)})
    {
        EXPECT_EQ(0, Recreate(list));
        EXPECT_EQ(3, m_window.Objects().GetCount());
        EXPECT_EQ(next, m_window.References().Next());
    }

    const CObjectGroupList parts = ListOf({windowless});
    EXPECT_EQ(0, Recreate(&parts)) << "no editing window for the screen";
    EXPECT_EQ(3, m_window.Objects().GetCount()) << "the part made is dropped again";
    EXPECT_EQ(next, m_window.References().Next());
    EXPECT_TRUE(TestObject::Log().empty()) << "nothing released or registered";
    EXPECT_EQ(0,
              m_frame.Count(WM_CORE_FRAME_UPDATE_OBJECTS) + m_frame.Count(WM_CORE_FRAME_VIEW_REQUEST_6097));
}

// Two parts of other kinds, each with its comment, given to a library window with its own part classes
// to be recreated as the target kind: each new part is a real one of that kind in the old one's place,
// with the old comment and a reference of its own.
template <class Made, class First, class Second>
void ExpectRealPartsOfTheKind(const ScreenEntitiesSeries& series, int32_t target, const std::vector<uint32_t>& swappedIn,
                              int32_t firstKind, int32_t secondKind)
{
    CScreenEntitiesWnd library{series};
    auto* first = new KindTestPart<First>(firstKind, {10, 20, 50, 40}, "first");
    auto* second = new KindTestPart<Second>(secondKind, {60, 20, 120, 44}, "second");
    std::vector<PartsRecord*> olds = {&first->PartRecord(), &second->PartRecord()};
    for (PartsRecord* old : olds)
    {
        old->m_OwnerKey = kScreen;
        old->m_Comment.Format("was of kind %d", old == olds[0] ? firstKind : secondKind);
    }
    const CObjectGroupList parts = ScreenEntitiesRecreatePartsTest::ListOf({library.AddObject(first), library.AddObject(second)});
    EXPECT_NE(0, library.SendMessage(WM_SE_RECREATE_PARTS, static_cast<WPARAM>(target), reinterpret_cast<LPARAM>(&parts)));

    ASSERT_EQ(2u, swappedIn.size());
    for (size_t i = 0; i < olds.size(); ++i)
    {
        CScreenEntity* made = library.LookupObject(swappedIn[i]);
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(target, made->GetTypeCode());
        Made taken;
        ASSERT_NE(0, made->GetRecord(&taken));
        EXPECT_EQ(target, taken.m_TypeCode) << "the new part keeps its own kind";
        EXPECT_STREQ(olds[i]->m_Comment, taken.m_Comment) << i;
        EXPECT_EQ(olds[i]->m_StartPoint, taken.m_StartPoint) << i;
        EXPECT_EQ(swappedIn[i], taken.m_Objects.GetObjectReference(0)) << "and its own reference";
    }
}

TEST_F(ScreenEntitiesRecreatePartsTest, PartsOfOtherKindsBecomeTheAskedKindWithTheSettingsEveryPartHas)
{
    ExpectRealPartsOfTheKind<NumInputRecord, BitButtonRecord, NumDisplayRecord>(
        SevaScreenEntitiesSeries(), TYPE_NUM_INPUT, m_swappedIn, TYPE_BIT_BUTTON, TYPE_NUM_DISPLAY);
}

// The Lobi and Mivo views turn buttons into print buttons (32976): a bit button and a word button
// become print buttons of the Lobi library.
TEST_F(ScreenEntitiesRecreatePartsTest, ButtonsBecomePrintButtonsInTheLobiLibrary)
{
    ExpectRealPartsOfTheKind<PrintButtonRecord, BitButtonRecord, WordButtonRecord>(
        LobiScreenEntitiesSeries(), TYPE_PRINT_BUTTON, m_swappedIn, TYPE_BIT_BUTTON, TYPE_WORD_BUTTON);
}
} // namespace ScreenEntitiesRecreatePartsTests
