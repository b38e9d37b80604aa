// The screens that listed objects link: the test of one screen and the list of every linked screen
// with its display text, sorted base-like first, with the project manager and the string resources
// as doubles.
#include <string>
#include <vector>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "KindTestPart.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/StructureDiagramEntry.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace
{
// A screen's key: 1000 + 10 number + kind. Screen 12 has no name.
// The project's alarm-log settings open popup screens: 9 for the fourth alarm of the first channel,
// 30 for an alarm of a channel not in use.
LRESULT AnswerAlarmSettings(LPARAM lParam)
{
    // The caller must pass a CellTableSetting with this request, since the pointer is cast without
    // a check.
    auto* settings = reinterpret_cast<CellTableSetting*>(lParam);
    settings->m_ChannelOption0 = 2;
    // One row is in use. Cell 3 lies within it and cell 16 beyond it, so screen 9 can be found as
    // a link and screen 30 must not be.
    settings->RowsInUse() = 1;
    settings->m_Cells[3].m_ScreenNo = 9;
    settings->m_Cells[16].m_ScreenNo = 30;
    return 1;
}

LRESULT AnswerScreens(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The settings are given for any device record, whichever one wParam asks for.
    if (message == WM_PM_GET_DEVICE_RECORD)
        return AnswerAlarmSettings(lParam);
    // A screen is read in two steps: its number and kind give a key, and the key gives the record.
    // Screen 7 of kind 1 has the key 1000 + 70 + 1 = 1071. Any screen asked for exists here.
    if (message == WM_PM_FIND_SCREEN)
        return 1000 + 10 * static_cast<LRESULT>(wParam) + lParam;
    // Keys start at 1000, so a smaller value is not a key and is answered with 0.
    if (message != WM_PM_GET_SCREEN_RECORD || wParam < 1000)
        return 0;
    auto* screen = reinterpret_cast<ScreenFileRequest*>(lParam);
    // The key is taken apart again: for 1071, 71 / 10 = 7 is the number and 71 % 10 = 1 is the
    // kind. This works as long as the kind is below 10.
    screen->m_ScreenNumber = static_cast<int32_t>((wParam - 1000) / 10);
    screen->m_ScreenKind = static_cast<int32_t>((wParam - 1000) % 10);
    // For screen 12 the title is left untouched, which gives the case of a display text made of
    // the number alone.
    if (screen->m_ScreenNumber != 12)
        screen->m_Title.Format("Screen %d", screen->m_ScreenNumber);
    return 1;
}

// The tests build parts, put them into m_list with Examine and ask the window about that list.
// Both kinds of question reach the project manager and string resource doubles through the process
// table, so the expected texts follow from the two answer functions.
class ScreenEntitiesScreenLinksTest : public ServiceWindowFixture
{
protected:
    // A screen button (or command) of the action, target and address flag, examined in section 1.
    template <class Record>
    uint32_t AddLink(int32_t typeCode, uint32_t action, uint16_t target, uint32_t fromAddress = 0)
    {
        // The record is filled before the part goes into the window's table, and the reference
        // received there is then listed in section 1.
        auto* part = new KindTestPart<Record>(typeCode, {0, 0, 10, 10});
        part->PartRecord().m_ScreenAction = action;
        part->PartRecord().m_ScreenNumber = target;
        part->PartRecord().m_UseAddressA = fromAddress;
        return Examine(m_window.AddObject(part));
    }
    // Only the list is changed. The reference need not be known to the window, which one test uses
    // to provoke a failure.
    uint32_t Examine(uint32_t reference)
    {
        m_list.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
        return reference;
    }
    // The window's answer is handed back as it is: 1 for linked, 0 for not linked, and -101 when a
    // listed reference or the alarm settings cannot be read.
    LRESULT Linked(int32_t kind, int32_t number)
    {
        ScreenFileRequest screen;
        screen.m_ScreenKind = kind;
        screen.m_ScreenNumber = number;
        return Send(WM_SE_IS_SCREEN_LINKED, reinterpret_cast<WPARAM>(&screen), &m_list);
    }
    void SetUp() override
    {
        // The base fixture is set up first, before its ListOf is used.
        ServiceWindowFixture::SetUp();
        // Starts each test with an empty list made the same way as the other tests' lists.
        m_list = ListOf({}).m_Objects;
    }

    CObjectGroupList m_list;
    SlotDouble m_screens{m_process.Table(), SLOT_PROJECT_MANAGER, &AnswerScreens};
    SlotDouble m_texts{m_process.Table(), SLOT_STRING_RESOURCES,
                       [](UINT message, WPARAM wParam, LPARAM lParam)
                       {
                           // The text names the number it was asked for, such as "T32", so an
                           // expected text shows which string the window requested.
                           if (message != WM_STR_GET_UI_TEXT)
                               return LRESULT(0);
                           reinterpret_cast<CString*>(lParam)->Format("T%u", static_cast<unsigned>(wParam));
                           return LRESULT(1);
                       }};
};

// Ten parts give eight entries: the second link to screen 5 is merged with the first, and action 3
// gives none. The text depends on the target: number and title for a known screen, the number
// alone without a title, and a string resource when no fixed screen is meant.
TEST_F(ScreenEntitiesScreenLinksTest, EveryLinkedScreenIsListedOnceBaseLikeFirstByNumber)
{
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 1, 5);
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 1, 5);
    AddLink<ScreenCommandRecord>(TYPE_SCREEN_COMMAND, 1, 12);
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 2, 7);
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 1, 3);
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 3, 4); // action 3 links nothing
    // With the address flag set, the numbers 8 and 9 do not name the target. Both links therefore
    // show the same text "T5460", yet they remain two entries.
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 2, 8, 1);
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 2, 9, 1);
    // Action 0 gives the entry of kind 9, which sorts among the base-like ones and stands first.
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 0, 0);
    auto* multi = new KindTestPart<MultiButtonRecord>(TYPE_MULTI_BUTTON, {0, 0, 10, 10});
    auto* action = new ScreenCommandRecord;
    // A multi button has no action of its own here; the link is found in its sub-operations.
    // Action 4 gives kind 10.
    action->m_ScreenAction = 4;
    multi->PartRecord().m_SubOperations.Add(action);
    Examine(m_window.AddObject(multi));

    StructureDiagramRecord diagram;
    EXPECT_EQ(1, Send(WM_SE_LIST_SCREEN_LINKS, reinterpret_cast<WPARAM>(&diagram), &m_list));
    // Kinds 9 and 0 come first, with screens 3, 5 and 12 rising by number and not by text, since
    // "12" would sort before "3". The others follow: the two address links and the special target
    // stand before popup 7.
    struct Expected
    {
        int32_t kind;
        const char* text;
        int32_t typeCode;
    } expected[] = {
        {9, "T32", TYPE_SCREEN_BUTTON},        {0, "3 Screen 3", TYPE_SCREEN_BUTTON},
        {0, "5 Screen 5", TYPE_SCREEN_BUTTON}, {0, "12", TYPE_SCREEN_COMMAND},
        {1, "T5460", TYPE_SCREEN_BUTTON},      {1, "T5460", TYPE_SCREEN_BUTTON},
        {10, "T5457", TYPE_MULTI_BUTTON},      {1, "7 Screen 7", TYPE_SCREEN_BUTTON},
    };
    // The assertion ends the test on a wrong count, because the loop below would otherwise index
    // past the expected table.
    ASSERT_EQ(static_cast<int>(std::size(expected)), diagram.m_Callees.GetSize());
    for (int i = 0; i < diagram.m_Callees.GetSize(); ++i)
    {
        const auto* entry = static_cast<const StructureDiagramEntry*>(diagram.m_Callees.GetAt(i));
        EXPECT_EQ(expected[i].kind, entry->m_ScreenKind) << i;
        EXPECT_STREQ(expected[i].text, entry->m_DisplayText) << i;
        EXPECT_EQ(expected[i].typeCode, entry->m_LinkTypeCode) << i;
    }
}

// Number and kind must both fit, except for a special target, where the kind decides alone.
TEST_F(ScreenEntitiesScreenLinksTest, AScreenIsLinkedByTheActionOfItsKind)
{
    AddLink<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, 1, 5);
    // The target 99 is there to be ignored: the query below asks for kind 10 with number 3 and
    // still finds this command.
    AddLink<ScreenCommandRecord>(TYPE_SCREEN_COMMAND, 4, 99);
    // Section 0 is not examined.
    auto* other = new KindTestPart<ScreenButtonRecord>(TYPE_SCREEN_BUTTON, {0, 0, 10, 10});
    // This button would link base screen 6 if it were examined, so the answer 0 for that screen
    // shows that its section is left out.
    other->PartRecord().m_ScreenAction = 1;
    other->PartRecord().m_ScreenNumber = 6;
    m_list.InsertAt(new CObjectGroupItem(m_window.AddObject(other), 0, CString()), 0, -1);

    EXPECT_EQ(1, Linked(0, 5));
    EXPECT_EQ(0, Linked(1, 5)) << "a base-screen action does not link the popup of that number";
    EXPECT_EQ(0, Linked(0, 6));
    EXPECT_EQ(1, Linked(10, 3)) << "a special target matches whatever the number";
    EXPECT_EQ(0, Linked(11, 0));

    // This reference is in no table and stands last in the section, behind the two parts that can
    // be read.
    Examine(4711);
    // The parts before it do not link screen 6, so the search gets as far as the unknown reference
    // and reports -101 instead of 0.
    EXPECT_EQ(-101, Linked(0, 6));
    StructureDiagramRecord diagram;
    EXPECT_EQ(-101, Send(WM_SE_LIST_SCREEN_LINKS, reinterpret_cast<WPARAM>(&diagram), &m_list));
    // The two entries are base screen 5 and the special target, both found before the failure.
    EXPECT_EQ(2, diagram.m_Callees.GetSize()) << "what was collected before stays";
    // Without a screen to look for, the answer is 0 and not the error, although the unknown
    // reference is still listed.
    EXPECT_EQ(0, Send(WM_SE_IS_SCREEN_LINKED, 0, &m_list));
}

// Keypad sources 0 and 2 open a popup screen, 1 and 3 do not. A set input flag rules the popup out
// even with source 0.
TEST_F(ScreenEntitiesScreenLinksTest, AnInputLinksItsKeypadPopupWhenItOpensOne)
{
    struct Case
    {
        int32_t typeCode;
        uint32_t keypadSource;
        uint32_t inputFlag;
        bool links;
    } cases[] = {
        {TYPE_NUM_INPUT, 0, 0, true},  {TYPE_CHR_INPUT, 2, 0, true},  {TYPE_NUM_INPUT, 1, 0, false},
        {TYPE_NUM_INPUT, 3, 0, false}, {TYPE_CHR_INPUT, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        // The inputs of earlier cases stay in the window's table, but a new list keeps them out of
        // the question.
        m_list = ListOf({}).m_Objects;
        // A generic lambda, because the two input kinds have different record types and are to get
        // the same three values.
        auto made = [&c](auto* part)
        {
            part->PartRecord().m_KeypadScreenNumber = 7;
            NumericPartFields::KeypadKind(part->PartRecord()) = c.keypadSource;
            PartFields::InputFlag(part->PartRecord()) = c.inputFlag;
            return part;
        };
        // The record type has to match the type code, so the part is chosen by the code and not
        // built from it.
        if (c.typeCode == TYPE_NUM_INPUT)
            Examine(m_window.AddObject(made(new KindTestPart<NumInputRecord>(c.typeCode, {0, 0, 10, 10}))));
        else
            Examine(m_window.AddObject(made(new KindTestPart<ChrInputRecord>(c.typeCode, {0, 0, 10, 10}))));
        // A second input with the same popup, numeric in each case, so that the merging of equal
        // links is tested too.
        Examine(m_window.AddObject(made(new KindTestPart<NumInputRecord>(TYPE_NUM_INPUT, {0, 0, 10, 10}))));
        const std::string label = std::to_string(c.typeCode) + "/" + std::to_string(c.keypadSource) + "/" +
                                  std::to_string(c.inputFlag);
        EXPECT_EQ(c.links ? 1 : 0, Linked(1, 7)) << label;
        EXPECT_EQ(0, Linked(0, 7)) << label << ": a keypad is a popup screen";

        // Listed once by its number alone, even though its screen has a name.
        StructureDiagramRecord diagram;
        EXPECT_EQ(1, Send(WM_SE_LIST_SCREEN_LINKS, reinterpret_cast<WPARAM>(&diagram), &m_list)) << label;
        // The assertion protects the access to entry 0 that follows.
        ASSERT_EQ(c.links ? 1 : 0, diagram.m_Callees.GetSize()) << label;
        if (c.links)
        {
            const auto* entry = static_cast<const StructureDiagramEntry*>(diagram.m_Callees.GetAt(0));
            EXPECT_EQ(1, entry->m_ScreenKind);
            EXPECT_STREQ("7", entry->m_DisplayText);
            // The merged entry keeps the type of the input listed first. In the case with source 2
            // that is the character input, although a numeric one links the same popup.
            EXPECT_EQ(c.typeCode, entry->m_LinkTypeCode);
        }
    }
}

// Three displays are examined: an alarm list with its own table, an alarm log, and an alarm list
// left at its default source. The last two both lead to the project's settings and so to the same
// popup.
TEST_F(ScreenEntitiesScreenLinksTest, AlarmDisplaysLinkTheScreensTheirAlarmsOpen)
{
    // An alarm list with alarms of its own opens base screens 8 and 5; an alarm log, and an alarm
    // list of the project's alarms, the settings' popup screen 9.
    auto* own = new KindTestPart<AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY, {0, 0, 10, 10});
    own->PartRecord().m_AlarmSource = 1;
    // This mode makes the own table's numbers base screens.
    own->PartRecord().m_ScreenMode = 1;
    // The 0 names no screen and gives no entry. The numbers are not in order, so the sorted result
    // 5, 8 cannot come from the table's own order.
    for (uint32_t number : {8u, 0u, 5u})
        own->PartRecord().m_Values.Add(number);
    Examine(m_window.AddObject(own));
    Examine(m_window.AddObject(new KindTestPart<AlarmLogRecord>(TYPE_ALARM_LOG, {0, 0, 10, 10})));
    Examine(m_window.AddObject(
        new KindTestPart<AlarmListDisplayRecord>(TYPE_ALARM_LIST_DISPLAY, {0, 0, 10, 10})));

    EXPECT_EQ(1, Linked(0, 5));
    EXPECT_EQ(0, Linked(1, 5)) << "the own table opens base screens";
    EXPECT_EQ(1, Linked(1, 9));
    // Screen 30 is set in cell 16, outside the one row in use.
    EXPECT_EQ(0, Linked(1, 30)) << "a channel not in use opens nothing";
    StructureDiagramRecord diagram;
    EXPECT_EQ(1, Send(WM_SE_LIST_SCREEN_LINKS, reinterpret_cast<WPARAM>(&diagram), &m_list));
    const char* expected[] = {"5 Screen 5", "8 Screen 8", "9 Screen 9"};
    ASSERT_EQ(3, diagram.m_Callees.GetSize()) << "the popup screen of two displays is listed once";
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(expected[i],
                     static_cast<const StructureDiagramEntry*>(diagram.m_Callees.GetAt(i))->m_DisplayText);
    // The log was examined before the second alarm list, so the shared entry carries the log's
    // type.
    EXPECT_EQ(TYPE_ALARM_LOG,
              static_cast<const StructureDiagramEntry*>(diagram.m_Callees.GetAt(2))->m_LinkTypeCode);

    // Without the project manager's alarm settings the question cannot be answered.
    m_list = ListOf({}).m_Objects;
    Examine(m_window.AddObject(new KindTestPart<AlarmLogRecord>(TYPE_ALARM_LOG, {0, 0, 10, 10})));
    // This double takes over the slot that m_screens filled and answers 0 to any message,
    // including the request for the alarm settings.
    SlotDouble silent{m_process.Table(), SLOT_PROJECT_MANAGER,
                      [](UINT, WPARAM, LPARAM) { return LRESULT(0); }};
    // The same question was answered with 1 above. Now it gives -101 and not 0, so unreadable
    // settings are not mistaken for a screen without links.
    EXPECT_EQ(-101, Linked(1, 9));
}
} // namespace
