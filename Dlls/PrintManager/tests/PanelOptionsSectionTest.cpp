/*
 * Checks the report blocks for a panel's system options, O/I link, printer, memory card, host
 * parameters, user protocols, compatibility flags and link registers. A test fills a project
 * settings record, calls one print method and compares the rows that the recording device noted
 * under the block's title. A window double in the project database's slot answers the questions
 * the section asks while it prints, from fields the test can change between two prints. Tests that
 * print repeatedly clear the journal first, as rows of an earlier print would otherwise still be
 * found.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CPanelOptionsSection.h"
#include "CStringArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettings.h"
#include "SettingsBlockFixture.h"
#include "SlotTable.h"
#include "SystemSettingsFields.h"

namespace
{
using namespace SystemSettingsFields;
using CallList = std::vector<std::string>;

class PanelOptionsSectionTest : public SettingsBlockFixture
{
protected:
    // The members are built before this body runs, so the double's window exists when it goes into
    // the slot.
    PanelOptionsSectionTest() { PutDouble(SLOT_PROJECT_DB, m_database); }

    // Results travel through the pointer in lParam, and the return value 1 tells the caller that
    // an answer was written. A message not listed gets 0 and leaves the caller's buffer as it was.
    LRESULT AnswerDatabase(UINT message, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_QUERY_OI_LINK:
            *reinterpret_cast<int32_t*>(lParam) = m_hasOiLink;
            return 1;
        case WM_PDB_GET_OI_LINK_CODE:
            *reinterpret_cast<uint8_t*>(lParam) = m_oiLinkCode;
            return 1;
        case WM_PDB_GET_PROTOCOL_TEXT:
            *reinterpret_cast<CString*>(lParam) = m_protocolText;
            return 1;
        case WM_PDB_GET_LINK_DEVICE_NAMES:
            // The order matters: a device index in the settings counts into this list from 0, so
            // index 1 is "Second device".
            for (const char* name : {"First device", "Second device"})
                reinterpret_cast<CStringArray*>(lParam)->Add(name);
            return 1;
        default:
            return 0;
        }
    }

    // Adds a parameter of the given kind to the host table and returns it so the test can fill in
    // its value. The table has taken the object over by then; the pointer is for use while the
    // settings live and must not be deleted.
    template <class Kind> Kind* AddHostParameter(const char* name)
    {
        auto* parameter = new Kind;
        parameter->m_Name = name;
        HostParameters(m_settings).m_Settings.Add(TakeOwnership(parameter));
        return parameter;
    }

    int32_t m_hasOiLink = 1;
    uint8_t m_oiLinkCode = 0;
    CString m_protocolText;
    // Declared after the fields its answers read, so these are set up before the double exists and
    // outlive it.
    RecordingWindow m_database{[this](UINT message, WPARAM, LPARAM lParam)
                               { return AnswerDatabase(message, lParam); }};
    ProjectSettings m_settings;
    CPanelOptionsSection m_section;
};

TEST_F(PanelOptionsSectionTest, HostParametersPrintByKindWithCleanedLabels)
{
    // The address is kept with its first part in the lowest byte: 0x0100A8C0 holds C0, A8, 00, 01
    // from the low end, which prints as 192.168.0.1. The label loses its ampersand and its quotes.
    AddHostParameter<TypedSetting0>("&Host \"IP\"")->m_Value = 0x0100A8C0;
    AddHostParameter<TypedSetting2>("Port")->m_Value = -5;
    AddHostParameter<TypedSetting5>("Keep &alive")->m_Value = 1;
    AddHostParameter<TypedSetting6>("Name")->m_Value = "panel-1";
    auto* unknown = AddHostParameter<TypedSetting5>("Other");
    // The stored kind decides how a parameter prints, not its C++ class. Kind 7 has no format, so
    // this parameter leaves no row.
    unknown->m_Kind = 7;
    m_section.PrintHostParameterBlock(m_settings);
    EXPECT_TRUE(CallsAre(Block(180), {LabelRow("Host IP", "192.168.0.1", 0), LabelRow("Port", "-5", 0),
                                      LabelRow("Keep alive", T(100), 0), LabelRow("Name", "panel-1", 0)}));
}

TEST_F(PanelOptionsSectionTest, OiLinkRowsFollowTheLinkMatchAndThePanelNumber)
{
    SlaveFlag(m_settings, 3) = 1;
    SlaveFlag(m_settings, 5) = 1;
    // With flag 1 cleared and flags 3 and 5 set, the slave list must begin at 3 and show no gap,
    // each number with text 108 before it.
    SlaveFlag(m_settings, 1) = 0;
    // The link counts as matching when the database reports a link and its code equals this one.
    OiLinkModelCode(m_settings) = 4;
    // The O/I link page keeps the panel's station number: 0 the master, 1 to 15 a slave, -1 no link.
    struct Case
    {
        const char* name;
        int32_t hasLink;
        uint8_t code;
        int32_t station;
        CallList rows; // empty: the block is left out
    } cases[] = {
        {"matching master",
         1,
         4,
         0,
         {Row(19, T(96), 0), Row(105, T(107), 0), Row(106, T(108) + "3, " + T(108) + "5", 0)}},
        {"slave", 0, 4, 7, {Row(19, T(96), 0), Row(105, T(108) + "7", 0)}},
        {"slave number out of range", 0, 0, 16, {Row(19, T(96), 0), Row(105, T(108), 0)}},
        {"no match and no link", 1, 2, -1, {Row(19, T(68), 0)}},
        {"no link in the protocol", 0, 4, -1, {Row(19, T(68), 0)}},
        {"link code 1 leaves the block out", 1, 1, 0, {}},
    };
    for (const Case& c : cases)
    {
        m_hasOiLink = c.hasLink;
        m_oiLinkCode = c.code;
        m_settings.m_OiLinkStationRole = c.station;
        ClearJournal();
        m_section.PrintOiLinkBlock(m_settings);
        // A block left out must leave no call at all, not even its title, so the whole journal is
        // checked.
        if (c.rows.empty())
            EXPECT_TRUE(RecordingOutputDevice::Journal().empty()) << c.name;
        else
            EXPECT_TRUE(CallsAre(Block(18), c.rows)) << c.name;
    }
}

TEST_F(PanelOptionsSectionTest, AMasterWithoutSlavesPrintsAnEmptySlaveList)
{
    SlaveFlag(m_settings, 1) = 0;
    m_settings.m_OiLinkStationRole = 0;
    m_section.PrintOiLinkBlock(m_settings);
    // The row for the slave list stays even when no slave flag is set; its value is then empty.
    EXPECT_TRUE(Printed(Row(106, "", 0)));
}

TEST_F(PanelOptionsSectionTest, WithoutTheDatabaseTheOiLinkBlockIsPrintedFromItsStartValues)
{
    // With the slot empty nothing answers the link questions, so the values the section starts
    // from decide. The station role is not set here and its start value prints as the master.
    ClearSlot(SLOT_PROJECT_DB);
    OiLinkModelCode(m_settings) = 0; // equals the byte's start value
    SlaveFlag(m_settings, 1) = 0;
    m_section.PrintOiLinkBlock(m_settings);
    EXPECT_TRUE(CallsAre(Block(18), {Row(19, T(96), 0), Row(105, T(107), 0), Row(106, "", 0)}));
}

// The blocks print what the system and O/I link pages keep: the start screen, the clock, the other
// switches of the system page in the report's order of its options, and the panel's station with the
// stations on the link.
TEST_F(PanelOptionsSectionTest, TheBlocksPrintWhatTheSystemAndOiLinkPagesKeep)
{
    m_settings.m_StartScreenNumber = 1;
    m_settings.m_Switch1013 = 1;
    m_settings.m_Choice1280 = 1;
    m_settings.m_Switch1300 = 1;
    // The value 30 comes out in row 113 and the start screen number above in row 38.
    m_settings.m_Value1291 = 30;
    m_settings.m_Switch1286 = 1;
    m_section.PrintSystemBlock(m_settings);
    // These checks find a row anywhere in the journal; the exact order of the rows is compared in
    // a later test.
    for (const std::string& row : {Row(35, T(36), 0), Row(38, "1", 0), Row(40, T(100), 0), Row(113, "30", 1),
                                   Row(112, T(100), 1), Row(189, T(100), 0), Row(43, T(100), 0)})
        EXPECT_TRUE(Printed(row)) << row;

    // No link is reported by the database, yet the block reads as linked, because a station role
    // of 0 is enough by itself.
    m_hasOiLink = 0;
    m_settings.m_OiLinkStationRole = 0;
    SlaveFlag(m_settings, 1) = 1;
    SlaveFlag(m_settings, 2) = 1;
    ClearJournal();
    m_section.PrintOiLinkBlock(m_settings);
    EXPECT_TRUE(CallsAre(Block(18), {Row(19, T(96), 0), Row(105, T(107), 0),
                                     Row(106, T(108) + "1, " + T(108) + "2", 0)}));
}

// Every series' System page sets the extended options (the error buzzer and banner, the screen history,
// the written screen number and backlight state, the status address, the extended log, the clearing on
// start): a project's report prints them.
TEST_F(PanelOptionsSectionTest, AProjectsSystemBlockPrintsTheOptionsItsSystemPageSets)
{
    // A record with nothing set, so this shows that a project begins with the extended rows
    // switched on. Row 224 is not in the list, since it also needs a suitable protocol.
    ProjectSettings settings;
    m_section.PrintSystemBlock(settings);
    const std::vector<std::string>& calls = RecordingOutputDevice::Journal();
    for (int row : {280, 190, 240, 52, 53, 181, 191, 223})
    {
        // The comma closes the number, so row 52 cannot be mistaken for a longer number such as
        // 520. Searching backwards from position 0 finds the text at the start of a call or not at
        // all.
        const std::string start = "PrintTextIdValue(" + std::to_string(row) + ",";
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                [&](const std::string& call) { return call.rfind(start, 0) == 0; }))
            << row;
    }
}

TEST_F(PanelOptionsSectionTest, TheSystemBlockAddsTheExtendedRowsInTheirPlaces)
{
    // The extended rows are on from the start, so they must be switched off to get the short block
    // first. The loop then clears the options, so the rows compared below depend on the values set
    // here.
    ExtendedSystem(m_settings) = 0;
    for (int option = 0; option < kSystemOptionCount; ++option)
        SystemOption(m_settings, option) = 0;
    SystemOption(m_settings, 0) = 1;  // A
    SystemOption(m_settings, 8) = 5;  // I: no text of its own
    SystemOption(m_settings, 12) = 3; // M
    // The number is a word read as signed: 0xFFFF prints as -1 in row 113, just as 0xFFFE below
    // prints as -2 in row 39.
    TimedOption(m_settings) = 0xFFFF;
    TimedOptionFlag(m_settings) = 1;
    StepFlag(m_settings) = 2;
    AddressedOption1(m_settings) = 1;
    AddressedOption1Handle(m_settings) = 11;
    // An addressed option that is on adds two rows in column 1: its handle as A(11) and this flag
    // as text 101.
    AddressedOption1SubFlag(m_settings) = 0;
    SystemNumber1(m_settings) = 7;
    SystemNumber2(m_settings) = 0xFFFE;
    m_section.PrintSystemBlock(m_settings);
    EXPECT_TRUE(
        CallsAre(Block(34),
                 {Row(35, T(36), 0), Row(38, "7", 0), Row(39, "-2", 0), Row(40, T(100), 0), Row(113, "-1", 1),
                  Row(112, T(100), 1), Row(41, T(101), 0), Row(189, T(101), 0), Row(42, T(101), 0),
                  Row(43, T(101), 0), Row(44, T(101), 0), Row(45, T(101), 0), Row(46, T(0), 0),
                  Row(49, T(100), 0), Row(3006, A(11), 1), Row(29051, T(101), 1), Row(50, T(29158), 0)}));

    // The same settings are printed again with the extended part on, so differences from the first
    // block come from this switch and the fields set after it.
    ExtendedSystem(m_settings) = 1;
    AddressOptionEnable(m_settings) = 1;
    AddressOptionHandle(m_settings) = 12;
    AddressedOption2(m_settings) = 1;
    AddressedOption2Handle(m_settings) = 13;
    AddressedOption2Number(m_settings) = 250;
    SerialLinkMode(m_settings) = 2;
    m_settings.m_ProtocolName = "MODBUS RTU";
    ClearJournal();
    m_section.PrintSystemBlock(m_settings);
    const CallList block = Block(34);
    // The last eight calls run from the second addressed option (row 52) to the serial link mode
    // (row 224).
    const CallList tail(block.end() - 8, block.end());
    EXPECT_TRUE(CallsAre(tail, {Row(52, T(100), 0), Row(3006, A(13), 1), LabelRow(T(120), "250", 1),
                                Row(53, T(101), 0), Row(181, T(101), 0), Row(191, T(101), 0),
                                Row(223, T(226), 0), Row(224, T(229), 0)}));
    // Index 7 is where row 189 stood in the short block; the address option now comes in ahead of
    // it.
    EXPECT_EQ(block[7], Row(280, A(12), 0));
    EXPECT_TRUE(Printed(Row(190, T(101), 0)));
    EXPECT_TRUE(Printed(Row(240, T(101), 0)));
}

// The words of the port mirror and the host-link values beside them are no system options.
TEST_F(PanelOptionsSectionTest, ThePortMirrorAndTheHostLinkValuesLeaveTheSystemOptionsOff)
{
    // These fields are given values other than zero so that, if one were read as a system option,
    // its row would change from the off text.
    for (int number = 3; number <= 6; ++number)
        m_settings.Serial1Parameter(number) = 1;
    for (int number = 1; number <= 3; ++number)
        m_settings.EthernetValue(number) = 1;
    m_settings.m_HostLinkValue5 = 9;
    // Rows 280 and 53 print only in the extended block, so without this switch two of the checks
    // below would find nothing.
    ExtendedSystem(m_settings) = 1;
    m_section.PrintSystemBlock(m_settings);
    EXPECT_TRUE(Printed(Row(40, T(101), 0))) << "the timed option";
    EXPECT_TRUE(Printed(Row(50, T(29157), 0))) << "the clock order";
    EXPECT_TRUE(Printed(Row(280, T(101), 0))) << "the address option";
    EXPECT_TRUE(Printed(Row(53, T(101), 0))) << "the third addressed option";
}

TEST_F(PanelOptionsSectionTest, TheSerialLinkModeRowNeedsAProtocolThatRunsOne)
{
    ExtendedSystem(m_settings) = 1;
    SerialLinkMode(m_settings) = 1;
    struct Case
    {
        const char* protocol;
        const char* description;
        bool database;
        // The first two names qualify by themselves; "XMODBUSX" shows that MODBUS may stand
        // anywhere in the name and needs no database. "Plain" depends on the database's protocol
        // text, which must hold a semicolon. "modbus" fails because the search respects case.
        bool printed;
    } cases[] = {{"VU DURU 2", "", true, true},
                 {"XMODBUSX", "", false, true},
                 {"Plain", "a;b", true, true},
                 {"Plain", "no separator", true, false},
                 {"modbus", "", true, false}};
    for (const Case& c : cases)
    {
        m_settings.m_ProtocolName = c.protocol;
        m_protocolText = c.description;
        if (!c.database)
            ClearSlot(SLOT_PROJECT_DB);
        ClearJournal();
        m_section.PrintSystemBlock(m_settings);
        EXPECT_EQ(Printed(Row(224, T(228), 0)), c.printed) << c.protocol << " / " << c.description;
        // Puts the double back after each pass, so a case that ran without the database does not
        // affect the next one.
        PutDouble(SLOT_PROJECT_DB, m_database);
    }
}

// Each printer kind of the Printer page reads as its own printer; a kind none has (-1: none chosen) as no
// printer, apart from kind 0's. The feed after each print reads yes or no, and the print size by its name
// (a size the page does not offer prints no row).
TEST_F(PanelOptionsSectionTest, PrinterCodesFallBackToTheirFirstTexts)
{
    struct Case
    {
        // The state picks its text by counting up from 29061, so 2 gives 29063, and 4 lies past
        // the last text and prints no row. Mode -1 reads as mode 0 (text 146). An option of 1 or 4
        // reads as yes: other values than 0 count as set.
        int32_t type, mode, option, state;
        CallList rows;
    } cases[] = {
        {5, 3, 0, 1, {Row(122, T(195), 0), Row(123, T(170), 0), Row(124, T(101), 0), Row(125, T(29062), 0)}},
        {9,
         -1,
         4,
         0,
         {Row(122, T(3527), 0), Row(123, T(146), 0), Row(124, T(100), 0), Row(125, T(29061), 0)}},
        {-1,
         0,
         0,
         0,
         {Row(122, T(3527), 0), Row(123, T(146), 0), Row(124, T(101), 0), Row(125, T(29061), 0)}},
        {0, 0, 0, 3, {Row(122, T(143), 0), Row(123, T(146), 0), Row(124, T(101), 0), Row(125, T(29064), 0)}},
        {6, 0, 0, 2, {Row(122, T(3526), 0), Row(123, T(146), 0), Row(124, T(101), 0), Row(125, T(29063), 0)}},
        {1, 1, 1, 4, {Row(122, T(144), 0), Row(123, T(147), 0), Row(124, T(100), 0)}},
    };
    for (const Case& c : cases)
    {
        // All four codes are written on each pass, since the settings record is shared by the
        // cases and would keep the previous ones.
        PrinterType(m_settings) = c.type;
        PrinterMode(m_settings) = c.mode;
        PrinterOption(m_settings) = c.option;
        PrinterState(m_settings) = c.state;
        ClearJournal();
        m_section.PrintPrinterBlock(m_settings);
        EXPECT_TRUE(CallsAre(Block(121), c.rows)) << c.type;
    }
}

TEST_F(PanelOptionsSectionTest, TheMemoryCardDetailsNeedTheCardOn)
{
    MemoryCardFolder(m_settings) = "CARD\\LOG";
    MemoryCardFlag(m_settings, 1) = 1;
    // The folder, a flag and the handle are filled in before the card is on, so the first print
    // proves that the enable switch holds the details back, not missing values. The folder prints
    // in both states.
    MemoryCardHandle(m_settings) = 40;
    m_section.PrintMemoryCardBlock(m_settings);
    EXPECT_TRUE(CallsAre(Block(149), {Row(126, "CARD\\LOG", 0), Row(198, T(101), 0)}));

    MemoryCardEnable(m_settings) = 1;
    ClearJournal();
    m_section.PrintMemoryCardBlock(m_settings);
    // Flag 1 is the middle of the three flag rows, so row 200 is on between rows 199 and 201.
    EXPECT_TRUE(CallsAre(Block(149), {Row(126, "CARD\\LOG", 0), Row(198, T(100), 0), Row(199, T(101), 1),
                                      Row(200, T(100), 1), Row(201, T(101), 1), Row(3128, A(40), 1)}));
}

TEST_F(PanelOptionsSectionTest, UserProtocolsPrintTheEntriesWhoseKeyNamesAUse)
{
    // The key is the letter T and a row number, in either case, and must match as a whole: "t211"
    // fills row 211, while "T2100" matches nothing. The rows follow the order of the table, so 211
    // comes before 210.
    const std::pair<const char*, const char*> entries[] = {{"t211", "Second protocol"},
                                                           {"Unused", "nothing"},
                                                           {"T210", "First protocol"},
                                                           {"T2100", "no match"}};
    for (const auto& entry : entries)
    {
        auto* item = new CommInterfaceSetting;
        item->m_ProtocolName = entry.first;
        item->m_InterfaceName = entry.second;
        ProtocolTable(m_settings).m_Interfaces.Add(TakeOwnership(item));
    }
    m_section.PrintUserProtocolBlock(m_settings);
    EXPECT_TRUE(
        CallsAre(Block(215), {Line(216, 0), Row(211, "Second protocol", 0), Row(210, "First protocol", 0)}));
}

TEST_F(PanelOptionsSectionTest, CompatibilityFlagsSkipTheWordNotPrinted)
{
    // The first five words fill rows 257 to 261. The sixth word is 1 and appears nowhere. The
    // seventh, 0, gives text 101 in row 273, which comes first in the block, and the eighth, 1,
    // gives text 100 in row 278.
    m_settings.m_CompatibilityFlags = {1, 0, 1, 0, 1, 1, 0, 1}; // flags 1-5, the word not printed, flags 6 and 7
    m_section.PrintCompatibilityBlock(m_settings);
    EXPECT_TRUE(CallsAre(Block(255), {Line(272, 0), Row(273, T(101), 1), Line(256, 0), Row(257, T(100), 1),
                                      Row(258, T(101), 1), Row(259, T(100), 1), Row(260, T(101), 1),
                                      Row(261, T(100), 1), Row(278, T(100), 1)}));
    // The block ends with a rule, which the list of rows above does not include.
    EXPECT_EQ(RecordingOutputDevice::Journal().back(), "DrawRule(1)");
}

TEST_F(PanelOptionsSectionTest, LinkRegistersListTheirSubHostAddresses)
{
    // Link registers are named in two steps: a handle is first turned into an address record, then
    // that record into text. The script uses the handle as the address number, so handle 70 comes
    // back as "LR70" and a wrong handle would show in the row.
    m_devices.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_SUBHOST_GET_ADDRESS)
            {
                reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber = static_cast<uint32_t>(wParam);
                return 1;
            }
            if (message == WM_DM_SUBHOST_FORMAT_ADDRESS)
            {
                const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
                *reinterpret_cast<CString*>(lParam) =
                    ("LR" + std::to_string(address->m_AddressNumber)).c_str();
                return 1;
            }
            // Ordinary address handles take this other path and become "A80" and so on; handle 0
            // gets no text.
            if (message == WM_DM_GET_ADDRESS_TEXT && wParam != 0)
            {
                *reinterpret_cast<CString*>(lParam) = ("A" + std::to_string(wParam)).c_str();
                return 1;
            }
            return 0;
        });
    LinkDeviceIndex(m_settings) = 1;
    // The table has 64 places, but the row stops at the last one in use. Place 1 has no handle and
    // still prints, with a blank value, so that the numbering stays in step.
    LinkRegisterHandles(m_settings).SetSize(64);
    LinkRegisterHandles(m_settings)[0] = 70;
    LinkRegisterHandles(m_settings)[2] = 72;
    LinkEnable1(m_settings) = 1;
    LinkHandle1(m_settings) = 80;
    // This handle is set without a switch that goes with it, and A(81) does not appear: row 284
    // reads text 3043 instead. A further flag of 2 does not read as on either.
    LinkHandle2(m_settings) = 81;
    LinkFurtherFlag(m_settings) = 2;
    m_section.PrintLinkRegisterBlock(m_settings);
    EXPECT_TRUE(CallsAre(Block(281),
                         {Row(16, "Second device", 1), Row(282, "LLR 0 = LR70, LLR 1 =  , LLR 2 = LR72", 1),
                          Row(283, A(80), 0), Row(284, T(3043), 0), Row(285, T(3043), 0)}));

    // Index -1 means no device chosen: the row stays and its name is empty. An empty register
    // table gives an empty list in the same way.
    LinkDeviceIndex(m_settings) = -1;
    LinkRegisterHandles(m_settings).RemoveAll();
    ClearJournal();
    m_section.PrintLinkRegisterBlock(m_settings);
    const CallList block = Block(281);
    // An ASSERT leaves the test when it fails, so the two entries below are not read from a block
    // that is too short.
    ASSERT_GE(block.size(), 2u);
    EXPECT_EQ(block[0], Row(16, "", 1));
    EXPECT_EQ(block[1], Row(282, "", 1));
}
} // namespace
