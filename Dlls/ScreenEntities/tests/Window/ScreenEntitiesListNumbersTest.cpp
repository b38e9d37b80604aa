// The service window's list-number requests over a test-only part that holds two list numbers: the
// use test, the list option, the check against the lists the security component defines (every
// failing part mended alike, one message per pass) and the size maxima.
#include "CDWordArray.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DialogLoaderDouble.h"
#include "MessageBoxAnswerer.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace ScreenEntitiesListNumbersTests
{
// A part of any kind with a list option, two list numbers and two size values.
class ListNumberPart : public TestObject
{
public:
    // The box is fixed because no test here looks at the place; parts use lists unless option is
    // given as 0.
    ListNumberPart(int32_t typeCode, int first, int second, int option = 1)
        : TestObject(typeCode, {0, 0, 10, 10}), m_first(first), m_second(second), m_option(option)
    {
    }

    // Answers three codes from the fields below and leaves the rest to TestObject, so the part
    // otherwise behaves like a plain test object.
    int Query(int code, void* data) override
    {
        if (code == 164)
            return m_option;
        // Without a place for the two sizes the request falls through to the base class.
        if (code == 168 && data != nullptr)
        {
            static_cast<int32_t*>(data)[0] = m_sizes[0];
            static_cast<int32_t*>(data)[1] = m_sizes[1];
            return 1;
        }
        if (code == 167)
        {
            // Merges itself in: a number that differs from the one there becomes -1.
            auto& merged = *static_cast<PartsRecord*>(static_cast<DataRecord*>(data));
            // A record holding 1 and 5 that meets a part with 2 and 5 becomes -1 and 5. Each
            // number is judged for itself, so one difference does not spoil the other.
            if (PartFields::ListNumber1(merged) != m_first)
                PartFields::ListNumber1(merged) = -1;
            if (PartFields::ListNumber2(merged) != m_second)
                PartFields::ListNumber2(merged) = -1;
            return 1;
        }
        return TestObject::Query(code, data);
    }
    // The counterpart of the merge in Query: -1 means the parts differed and nobody chose a value,
    // so the part keeps its own number.
    int UpdateFromRecord(int code, void* data) override
    {
        if (code != 167)
            return TestObject::UpdateFromRecord(code, data);
        // The pointer arrives as a DataRecord behind a void pointer, so it must be turned back
        // into exactly that before the step down to PartsRecord; a direct cast would be wrong if
        // the two addresses differed.
        auto& merged = *static_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (PartFields::ListNumber1(merged) != -1)
            m_first = PartFields::ListNumber1(merged);
        if (PartFields::ListNumber2(merged) != -1)
            m_second = PartFields::ListNumber2(merged);
        return 1;
    }
    // The 5 is an answer that the shared dialog path does not give in these tests, so a request
    // answering 5 has been passed to the part's own edit.
    int EditListNumbers() override
    {
        ++m_ownEdits;
        return 5;
    }
    int GetListNumber1() override { return m_first; }
    int GetListNumber2() override { return m_second; }
    void SetListNumber1(int number) override { m_first = number; }
    void SetListNumber2(int number) override { m_second = number; }

    int m_first;
    int m_second;
    int m_option;
    // Counts calls of EditListNumbers, to tell a part's own edit from the shared dialog.
    int m_ownEdits = 0;
    // The two values handed out for code 168.
    int32_t m_sizes[2] = {0, 0};
};

// AddPart registers parts and notes their references in m_parts; PartList turns these into the
// list that is sent. Tests change m_parts directly to shape the next selection.
class ScreenEntitiesListNumbersTest : public ServiceWindowFixture
{
protected:
    // The returned pointer lets a test read and change the live part; the reference is appended to
    // m_parts, so m_parts[0] is the first part added.
    ListNumberPart* AddPart(int32_t typeCode, int first, int second, int option = 1)
    {
        auto* part = new ListNumberPart(typeCode, first, second, option);
        m_parts.push_back(m_window.AddObject(part));
        return part;
    }

    // Built afresh on each call: a list made earlier does not follow later changes to m_parts, so
    // tests call this again after adding or replacing parts.
    CObjectGroupList PartList() const
    {
        FigureRecord record = ListOf({});
        for (uint32_t reference : m_parts)
            record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        return record.m_Objects;
    }

    // The security component defines lists 1 and 2.
    SlotDouble m_security{m_process.Table(), SLOT_USER_MANAGER, [](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
                              // Requests other than the one for the defined lists, and one without
                              // an array, answer 0.
                              if (message != WM_SEC_GET_LIST_NUMBERS || lParam == 0)
                                  return 0;
                              auto* numbers = reinterpret_cast<CDWordArray*>(lParam);
                              numbers->Add(1);
                              numbers->Add(2);
                              return 1;
                          }};
    std::vector<uint32_t> m_parts;
};

TEST_F(ScreenEntitiesListNumbersTest, EveryFailingPartLosesOnlyItsUndefinedNumberWithOneMessage)
{
    // With only lists 1 and 2 defined, 7, 9, 99 and 5 are undefined. They are spread over first
    // and second numbers and over part kinds with different rules.
    ListNumberPart* first = AddPart(TYPE_SCREEN_BUTTON, 0, 7);
    ListNumberPart* second = AddPart(TYPE_SCREEN_BUTTON, 2, 9);
    ListNumberPart* lamp = AddPart(TYPE_LAMP, 1, 99);
    ListNumberPart* display = AddPart(TYPE_NUM_DISPLAY, 5, 1);
    ListNumberPart* figure = AddPart(TYPE_RECTANGLE, 5, 5);
    // Must exist before the request, because it is what answers and counts the message box.
    MessageBoxAnswerer boxes;
    CObjectGroupList list = PartList();
    EXPECT_EQ(1, Send(WM_SE_CHECK_LIST_NUMBERS, 0, &list));
    EXPECT_EQ(1u, boxes.Count()) << "one message per pass";
    // Three parts fail (7, 9 and the display's 5), each has just that number set to 0, and
    // together they raise one message.
    EXPECT_EQ(0, first->m_second);
    EXPECT_EQ(2, second->m_first) << "a number that names a list stays";
    EXPECT_EQ(0, second->m_second);
    EXPECT_EQ(99, lamp->m_second) << "a lamp is checked on its first number only";
    EXPECT_EQ(0, display->m_first);
    EXPECT_EQ(1, display->m_second);
    EXPECT_EQ(5, figure->m_first) << "figures are not checked";

    // The numbers set to 0 pass the second check, so the running count of boxes stays at 1.
    EXPECT_EQ(1, Send(WM_SE_CHECK_LIST_NUMBERS, 0, &list));
    EXPECT_EQ(1u, boxes.Count()) << "nothing left to report";
    EXPECT_EQ(0, Send(WM_SE_CHECK_LIST_NUMBERS, 0, nullptr));
}

TEST_F(ScreenEntitiesListNumbersTest, TheUseTestNeedsEveryListedPartToUseLists)
{
    AddPart(TYPE_LAMP, 0, 0, 1);
    AddPart(TYPE_BIT_BUTTON, 0, 0, 1);
    CObjectGroupList list = PartList();
    EXPECT_EQ(1, Send(WM_SE_TEST_LIST_OPTION, 0, &list));
    // One part whose option is 0 turns the answer for the whole list from 1 to 0.
    AddPart(TYPE_NUM_INPUT, 0, 0, 0);
    list = PartList();
    EXPECT_EQ(0, Send(WM_SE_TEST_LIST_OPTION, 0, &list));
    // The part that is kept does use lists, so the unknown reference alone must cause the 0.
    m_parts = {m_parts[0], 777};
    list = PartList();
    EXPECT_EQ(0, Send(WM_SE_TEST_LIST_OPTION, 0, &list)) << "an unknown reference";
    m_parts = {AddTest(TYPE_RECTANGLE, {0, 0, 5, 5})};
    list = PartList();
    EXPECT_EQ(0, Send(WM_SE_TEST_LIST_OPTION, 0, &list)) << "a figure holds no lists";
    EXPECT_EQ(0, Send(WM_SE_TEST_LIST_OPTION, 0, nullptr));
}

TEST_F(ScreenEntitiesListNumbersTest, AnAlarmLogsKeyGroupUsesListsWhenItsDisplayDoes)
{
    ListNumberPart* log = AddPart(TYPE_ALARM_LOG, 0, 0, 1);
    const uint32_t logReference = m_parts[0];
    const uint32_t key = AddTest(TYPE_KEY_BUTTON, {0, 0, 5, 5}); // a key of no list option
    // The key, if asked, would not count as using lists; the answer follows the alarm log.
    FigureRecord group = ListOf({kBegin, logReference, key, kEnd});
    EXPECT_EQ(1, Send(WM_SE_TEST_LIST_OPTION, 0, &group.m_Objects));
    // Changes the live part, so the same list sent again gives the other answer.
    log->m_option = 0;
    EXPECT_EQ(0, Send(WM_SE_TEST_LIST_OPTION, 0, &group.m_Objects));
}

TEST_F(ScreenEntitiesListNumbersTest, TheListOptionAndTheSizeMaxima)
{
    ListNumberPart* a = AddPart(TYPE_LAMP, 0, 0, 1);
    ListNumberPart* b = AddPart(TYPE_LAMP, 0, 0, 0);
    EXPECT_EQ(1, Send(WM_SE_GET_LIST_OPTION, m_parts[0], nullptr));
    EXPECT_EQ(0, Send(WM_SE_GET_LIST_OPTION, m_parts[1], nullptr));
    // -1 keeps an unknown reference apart from a known part whose option is 0.
    EXPECT_EQ(-1, Send(WM_SE_GET_LIST_OPTION, 777, nullptr));

    // Each maximum comes from a different part: 12 from the second, 30 from the first. Taking both
    // sizes of one part would fail.
    a->m_sizes[0] = 4, a->m_sizes[1] = 30;
    b->m_sizes[0] = 12, b->m_sizes[1] = 3;
    // Starts below any size used here, so both words must really be written.
    int32_t maxima[2] = {-1, -1};
    CObjectGroupList list = PartList();
    EXPECT_EQ(1, Send(WM_SE_QUERY_168, reinterpret_cast<WPARAM>(maxima), &list));
    EXPECT_EQ(12, maxima[0]);
    EXPECT_EQ(30, maxima[1]);
    m_parts.clear();
    // An empty list still answers 1 and overwrites the 12 and 30 left from before with zeros.
    CObjectGroupList empty = PartList();
    EXPECT_EQ(1, Send(WM_SE_QUERY_168, reinterpret_cast<WPARAM>(maxima), &empty));
    EXPECT_EQ(0, maxima[0]);
    EXPECT_EQ(0, maxima[1]);
    EXPECT_EQ(0, Send(WM_SE_QUERY_168, reinterpret_cast<WPARAM>(maxima), nullptr));
}

TEST_F(ScreenEntitiesListNumbersTest, ASelectionEditsItsMergedNumbersInTheListNumberDialog)
{
    ListNumberPart* lamp = AddPart(TYPE_LAMP, 1, 5);
    ListNumberPart* button = AddPart(TYPE_BIT_BUTTON, 2, 5);
    std::vector<int32_t> shown;
    DialogLoaderDouble loader(m_process.Table(), 1, [&shown](int dialogCode, DataRecord* record) {
        auto& numbers = *static_cast<PartsRecord*>(record);
        // Noted before the next line writes the user's choice into the same record.
        shown = {dialogCode, PartFields::ListNumber1(numbers), PartFields::ListNumber2(numbers)};
        PartFields::ListNumber1(numbers) = 2;
    });
    const CObjectGroupList selection = PartList();
    EXPECT_EQ(1, Send(WM_SE_EDIT_LIST_NUMBERS, 0, &selection));
    EXPECT_EQ(std::vector<int32_t>({108, -1, 5}), shown) << "the differing first number shows as -1";
    // The 2 chosen in the dialog replaces both the lamp's 1 and the button's 2, while the shared 5
    // goes back unchanged.
    EXPECT_EQ(2, lamp->m_first);
    EXPECT_EQ(2, button->m_first);
    EXPECT_EQ(5, lamp->m_second);

    loader.SetResult(2);
    // Put back to 1, because the dialog double writes 2 into the record even when it answers as
    // cancelled; a 2 in the lamp would mean the record was applied.
    lamp->m_first = 1;
    EXPECT_EQ(0, Send(WM_SE_EDIT_LIST_NUMBERS, 0, &selection)) << "cancelled";
    EXPECT_EQ(1, lamp->m_first);
    // Several loose parts go through the shared dialog only; neither part's own edit was called.
    EXPECT_EQ(0, lamp->m_ownEdits + button->m_ownEdits);
}

TEST_F(ScreenEntitiesListNumbersTest, OnePartOrAGroupsFirstPartEditsItsOwnNumbers)
{
    ListNumberPart* alone = AddPart(TYPE_LAMP, 1, 0);
    FigureRecord one = ListOf({m_parts[0]});
    // A single listed part is asked to edit itself, and its answer of 5 is passed back.
    EXPECT_EQ(5, Send(WM_SE_EDIT_LIST_NUMBERS, 0, &one.m_Objects));
    EXPECT_EQ(1, alone->m_ownEdits);
    FigureRecord unknown = ListOf({4711});
    // An unknown reference answers 1 with nothing edited, while a null list below answers 0.
    EXPECT_EQ(1, Send(WM_SE_EDIT_LIST_NUMBERS, 0, &unknown.m_Objects));

    ListNumberPart* first = AddPart(TYPE_BIT_BUTTON, 1, 1);
    AddPart(TYPE_BIT_BUTTON, 2, 2);
    // Indexes 1 and 2, as the lone lamp above holds index 0. In a group the first member edits its
    // own numbers for the request.
    FigureRecord group = ListOf({kBegin, m_parts[1], m_parts[2], kEnd});
    EXPECT_EQ(5, Send(WM_SE_EDIT_LIST_NUMBERS, 0, &group.m_Objects));
    EXPECT_EQ(1, first->m_ownEdits);
    EXPECT_EQ(0, Send(WM_SE_EDIT_LIST_NUMBERS, 0, nullptr));
}
} // namespace ScreenEntitiesListNumbersTests
