// The service window's record exchange in-process: the information query into the text record, the
// record read out and applied by reference or by a one-item list, the queries by code, the state
// and value of one object or of a composite group's main part, and the saved state of a list.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "LineSplittingHub.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotTableProcess.h"
#include "TestObject.h"

namespace ScreenEntitiesRecordsTests
{
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;

class ScreenEntitiesRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        TestObject::Log().clear();
    }

    TestObject* Add(int32_t typeCode, const char* name, RECT rect = {0, 0, 10, 10})
    {
        auto* object = new TestObject(typeCode, rect, name);
        m_references.push_back(m_window.AddObject(object));
        return object;
    }

    // A record whose list holds the references, with markers for 100 and 99.
    static FigureRecord ListOf(std::initializer_list<uint32_t> references)
    {
        FigureRecord record;
        record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
        for (uint32_t reference : references)
            record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        return record;
    }

    LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
    {
        return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    SlotTableProcess m_process;
    LineSplittingHub m_hub{m_process.Table()};
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries()};
    std::vector<uint32_t> m_references;
};

TEST_F(ScreenEntitiesRecordsTest, TheInformationQueryFillsTheTextRecordOfAFigure)
{
    RectangleFigureRecord rectangle;
    rectangle.m_TypeCode = TYPE_RECTANGLE;
    CScreenEntity* figure = m_window.CreateByTypeCode(TYPE_RECTANGLE);
    ASSERT_NE(nullptr, figure);
    ASSERT_EQ(1, figure->SetRecord(&rectangle));
    uint32_t reference = m_window.AddObject(figure);

    ObjectTextRecord information;
    EXPECT_EQ(1, Send(WM_SE_QUERY_OBJECT, reference, &information));
    EXPECT_STREQ("Kind 9", information.m_KindName);
    EXPECT_STREQ("Kind 9", information.m_Name) << "a figure is named by its kind";
    EXPECT_EQ(TYPE_RECTANGLE, information.m_TypeCode);
    EXPECT_TRUE(information.m_AddressText.IsEmpty()) << "nothing beyond the record's own fields is written";
    EXPECT_EQ(-1, information.m_TriggerKind);
    EXPECT_EQ(0u, information.m_ShadeFlag);

    // A figure built from a record and found outside its screen is shaded in the lists.
    figure->m_PlacementState = 2;
    figure->m_OutsideFlag = 1;
    EXPECT_EQ(1, Send(WM_SE_QUERY_OBJECT, reference, &information));
    EXPECT_EQ(1u, information.m_ShadeFlag);

    ObjectTextRecord untouched;
    EXPECT_EQ(0, Send(WM_SE_QUERY_OBJECT, reference, nullptr));
    EXPECT_EQ(0, Send(WM_SE_QUERY_OBJECT, reference + 1, &untouched)) << "an unknown reference";
    EXPECT_EQ(-1, untouched.m_TypeCode);
}

TEST_F(ScreenEntitiesRecordsTest, RecordsAreExchangedByReferenceOrByAOneItemListAndNothingAddressedAnswers0)
{
    Add(TYPE_RECTANGLE, "a", {1, 2, 30, 40});
    Add(TYPE_RECTANGLE, "b");
    uint32_t a = m_references[0];

    FigureRecord byReference;
    EXPECT_EQ(1, Send(WM_SE_GET_RECORD, a, &byReference));
    EXPECT_EQ(CPoint(30, 40), byReference.m_EndPoint);
    FigureRecord byList = ListOf({a});
    EXPECT_EQ(1, Send(WM_SE_GET_RECORD, 0, &byList)) << "the record that carries the list is filled";
    EXPECT_EQ(CPoint(1, 2), byList.m_StartPoint);

    FigureRecord moved = ListOf({a});
    moved.m_StartPoint = CPoint(5, 6);
    EXPECT_EQ(1, Send(WM_SE_SET_RECORD, 0, &moved));
    FigureRecord check;
    Send(WM_SE_GET_RECORD, a, &check);
    EXPECT_EQ(CPoint(5, 6), check.m_StartPoint);

    // Nothing addressed is no exchange: callers that address by reference take 1 for a done one.
    FigureRecord two = ListOf({a, m_references[1]});
    two.m_StartPoint = CPoint(-7, -7);
    FigureRecord group = ListOf({kBegin, a, kEnd});
    for (UINT message : {WM_SE_GET_RECORD, WM_SE_SET_RECORD})
    {
        EXPECT_EQ(0, Send(message, 0, &two)) << message;
        EXPECT_EQ(CPoint(-7, -7), two.m_StartPoint) << message;
        EXPECT_EQ(0, Send(message, 0, &group)) << "a group is not one top-level object: " << message;
        EXPECT_EQ(0, Send(message, a, nullptr)) << message;
        EXPECT_EQ(0, Send(message, 0, nullptr)) << message;
        EXPECT_EQ(0, Send(message, a + 50, &check)) << "an unknown reference: " << message;
    }
}

TEST_F(ScreenEntitiesRecordsTest, QueriesByCodeAnswerAsTheirAddressingSays)
{
    TestObject* object = Add(TYPE_NUM_INPUT, "n");
    uint32_t reference = m_references[0];
    object->m_answer = 7;

    FigureRecord one = ListOf({reference});
    EXPECT_EQ(1, Send(WM_SE_QUERY_OBJECT_AT, 5, &one)) << "other codes only ask whether the object exists";
    EXPECT_TRUE(TestObject::Log().empty());
    EXPECT_EQ(7, Send(WM_SE_QUERY_OBJECT_AT, 27, &one));
    EXPECT_EQ(0, Send(WM_SE_QUERY_OBJECT_AT, 27, nullptr));
    FigureRecord unknown = ListOf({reference + 1});
    EXPECT_EQ(0, Send(WM_SE_QUERY_OBJECT_AT, 5, &unknown));

    EXPECT_EQ(7, Send(WM_SE_QUERY_18, 3, &one));
    EXPECT_EQ(7, Send(WM_SE_SET_VALUE, 42, &one));
    EXPECT_EQ(42, object->m_lastValue);

    FigureRecord groupOnly = ListOf({kBegin});
    FigureRecord two = ListOf({reference, reference});
    for (UINT message : {WM_SE_QUERY_18, WM_SE_SET_VALUE})
    {
        EXPECT_EQ(ITEM_GROUP_BEGIN, Send(message, 1, &groupOnly)) << "the item's kind: " << message;
        EXPECT_EQ(0, Send(message, 1, &two)) << message;
        EXPECT_EQ(0, Send(message, 1, nullptr)) << message;
        EXPECT_EQ(0, Send(message, 1, &unknown)) << message;
    }
}

TEST_F(ScreenEntitiesRecordsTest, TheStateGoesToTheOneObjectOrToTheMainPartOfACompositeGroup)
{
    TestObject* lone = Add(TYPE_LAMP, "lamp");
    Add(TYPE_KEY_BUTTON, "key1");
    Add(TYPE_KEY_BUTTON, "key2");
    TestObject* alarmLog = Add(TYPE_ALARM_LOG, "log");
    Add(TYPE_RECTANGLE, "figure");
    const std::vector<uint32_t>& r = m_references;

    FigureRecord one = ListOf({r[0]});
    EXPECT_EQ(1, Send(WM_SE_SET_STATE, 3, &one));
    EXPECT_EQ(3, lone->m_lastState);

    TestObject::Log().clear();
    FigureRecord composite = ListOf({kBegin, r[1], r[2], r[3], kEnd});
    EXPECT_EQ(1, Send(WM_SE_SET_STATE, 4, &composite));
    EXPECT_EQ(std::vector<std::string>({"log:SetState"}), TestObject::Log());
    EXPECT_EQ(4, alarmLog->m_lastState);

    FigureRecord mixed = ListOf({kBegin, r[1], r[4], r[3], kEnd});
    FigureRecord keysOnly = ListOf({kBegin, r[1], r[2], kEnd});
    EXPECT_EQ(0, Send(WM_SE_SET_STATE, 4, &mixed)) << "a figure makes it no composite group";
    EXPECT_EQ(0, Send(WM_SE_SET_STATE, 4, &keysOnly));
    EXPECT_EQ(0, Send(WM_SE_SET_STATE, 4, nullptr));
}

TEST_F(ScreenEntitiesRecordsTest, SavingStopsAtTheFirstUnknownObjectAndResetsTheInputOrderCounters)
{
    Add(TYPE_RECTANGLE, "a");
    Add(TYPE_RECTANGLE, "b");
    const std::vector<uint32_t>& r = m_references;
    m_window.m_numInputOrder = 4;
    m_window.m_pickCount = 2;

    FigureRecord list = ListOf({kBegin, r[0], kEnd, 555, r[1]});
    EXPECT_EQ(0, Send(WM_SE_SAVE_STATE, 0, &list));
    EXPECT_EQ(std::vector<std::string>({"a:SaveState"}), TestObject::Log()) << "group members are saved too";
    EXPECT_EQ(-1, m_window.m_numInputOrder);
    EXPECT_EQ(0, m_window.m_pickCount);

    FigureRecord good = ListOf({r[0], r[1]});
    EXPECT_EQ(1, Send(WM_SE_SAVE_STATE, 0, &good));
    EXPECT_EQ(1, Send(WM_SE_SAVE_STATE, 0, nullptr));
}
} // namespace ScreenEntitiesRecordsTests
