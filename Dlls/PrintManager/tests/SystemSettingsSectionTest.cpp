/*
 * Prints the system settings section, whole or one block at a time, and compares the journal of
 * recorded print calls with the expected text. Window doubles in the service slots stand for the
 * project database, the hub, the font manager and, in the derived fixture, the core; they answer
 * from fixture fields, so a test changes a field and prints again. The settings travel from the
 * bundle through the section to the recording device, whose journal is static. A test that prints
 * more than once therefore clears the journal in between, or the search would find the calls of
 * the earlier print.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>

#include "CStringArray.h"
#include "CProjectInfoReportWriter.h"
#include "CSystemSettingsSection.h"
#include "PrintManagerSeries.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "FormatTimeStamp.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "ReportFixture.h"
#include "SlotTable.h"

namespace
{
using CallList = std::vector<std::string>;

// The handlers capture this and read the fields when a message arrives, not when the double is
// built. Changing m_labels, m_radixes or m_network thus takes effect at the next print without
// registering anything again.
class SystemSettingsSectionTest : public ReportFixture
{
protected:
    SystemSettingsSectionTest()
    {
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_FONT_MANAGER, m_fonts);
    }
    // A return of 1 means answered and 0 means refused, with the output left as it came. Messages
    // not listed are refused as well.
    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_GET_CONTROLLER_TEXT:
            *reinterpret_cast<CString*>(lParam) = "Controller";
            return 1;
        case WM_PDB_GET_CONTROLLER_MODEL_TEXT:
            *reinterpret_cast<CString*>(lParam) = "Model";
            return 1;
        case WM_PDB_GET_PROTOCOL_PARAMETER_LABELS:
            for (const char* label : m_labels)
                reinterpret_cast<CStringArray*>(lParam)->Add(label);
            return 1;
        case WM_PDB_GET_PROTOCOL_PARAMETER_RADIX:
        {
            // One byte serves both ways: it comes in as the parameter's number, counted from 1,
            // and goes out as its number base. Number 2 reads m_radixes[1], which is 8. The array
            // has three entries, so only numbers 1 to 3 may be asked for. An entry of 0 refuses
            // the question.
            auto* radix = reinterpret_cast<uint8_t*>(lParam);
            const int answer = m_radixes[*radix - 1];
            if (answer == 0)
                return 0;
            *radix = static_cast<uint8_t>(answer);
            return 1;
        }
        case WM_PDB_HAS_PROTOCOL_OPTION:
            *reinterpret_cast<int32_t*>(lParam) = m_hasOption;
            return 1;
        case WM_PDB_GET_STATION_PARAMETER_LABELS:
            for (const char* label : {"S0", "&S1", "S2", "Order"})
                reinterpret_cast<CStringArray*>(lParam)->Add(label);
            return 1;
        // The host type's station values: the first, second and fourth shown, the first in base 16, the
        // second in base 8, the fourth a choice of two word orders.
        case WM_PDB_FILL_HOST_VALUES:
            // The third value is hidden, so its station value and its label "S2" must not appear
            // in the rows.
            reinterpret_cast<ProjectSettings*>(lParam)->m_HostValueShown = {1, 1, 0, 1};
            reinterpret_cast<ProjectSettings*>(lParam)->m_HostValueRadix = {16, 8, 16, 10};
            return 1;
        case WM_PDB_GET_HOST_VALUE_KINDS:
            // Kind 2 marks the value printed as the name of a choice; the three of kind 0 are
            // printed as numbers.
            for (DWORD kind : {0u, 0u, 0u, 2u})
                reinterpret_cast<CDWordArray*>(lParam)->Add(kind);
            return 1;
        case WM_PDB_GET_HOST_VALUE_NAMES:
        {
            auto* names = reinterpret_cast<CStringArray*>(wParam);
            // The value's number arrives as text here, while the choices message below carries it
            // as a number. Both count from 1, so the fourth value is "4" in one and 4 in the
            // other.
            if (std::strcmp(reinterpret_cast<const char*>(lParam), "4") != 0)
                return 0;
            names->RemoveAll();
            names->Add("Low word first");
            names->Add("High word first");
            return 1;
        }
        case WM_PDB_GET_HOST_VALUE_CHOICES:
        {
            // The array is both question and answer: its first element holds the value's number on
            // entry, and it must be emptied before the choices are added. The choices 0 and 1 line
            // up by index with the two names, so a stored 1 prints "High word first".
            auto* values = reinterpret_cast<CDWordArray*>(lParam);
            if (values->GetSize() == 0 || (*values)[0] != 4)
                return 0;
            values->RemoveAll();
            values->Add(0);
            values->Add(1);
            return 1;
        }
        case WM_PDB_GET_HOST_TEXT:
            // A zero here makes the section leave out the station block, title 235.
            return m_network;
        default:
            return 0;
        }
    }
    static LRESULT AnswerFonts(UINT message, LPARAM lParam,
                               const std::vector<std::pair<const char*, uint8_t>>& fonts)
    {
        if (message != WM_FONT_GET_FONT_LIST)
            return 0;
        for (const auto& font : fonts)
        {
            auto* entry = new FontEntry;
            entry->m_FirstText = font.first;
            entry->m_FontNumber = font.second;
            reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
        }
        return 1;
    }
    // The port must come from new, since ownership passes to the settings' list; the test may
    // still use its pointer while the list holds the port.
    void AddPort(LinkSetting* port, int32_t use)
    {
        port->m_Function = use;
        Settings().PortList().m_Links.Add(TakeOwnership(port));
    }
    void AddStation(const char* name, int32_t number)
    {
        auto* entry = new NetworkAddressSetting;
        entry->m_IpAddress = name;
        entry->m_PortNumber = number;
        Settings().StationList().m_Entries.Add(TakeOwnership(entry));
    }
    ProjectSettings& Settings() { return m_bundle.m_Settings; }
    // The calls from the block whose title is titleId up to its EndTable.
    CallList Block(int titleId) const
    {
        const CallList& calls = RecordingOutputDevice::Journal();
        // The closing ",0)" is part of the match, so looking for title 1 doesn't stop at title 11
        // or 13.
        const std::string title = "PrintTextIdLine(" + std::to_string(titleId) + ",0)";
        auto first = std::find(calls.begin(), calls.end(), title);
        // A block that wasn't printed gives an empty list, which a comparison with expected rows
        // then reports as a difference.
        if (first == calls.end())
            return {};
        // The search starts at the title, so it finds the end of this table and not that of an
        // earlier block.
        auto last = std::find(first, calls.end(), "EndTable()");
        return CallList(first + 3, last); // past the title, its rule and BeginTable
    }
    bool Printed(const std::string& call) const
    {
        const CallList& calls = RecordingOutputDevice::Journal();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // These cover the label forms: of a comma-separated label the second field is printed, and the
    // "&" is dropped, so "P,&Speed,9" becomes "Speed" and "x,Check &bit" becomes "Check bit". A
    // label without commas is used whole, and a blank one gets no row.
    std::vector<const char*> m_labels = {"P,&Speed,9", "Timeout", "  ", "x,Check &bit"};
    int m_radixes[3] = {16, 8, 10};
    int32_t m_hasOption = 1;
    LRESULT m_network = 1;
    // All three entries carry the same number, so the one that is missing from the report is
    // missing because of its place in the list and not its number.
    std::vector<std::pair<const char*, uint8_t>> m_fontList = {{"Small", 3}, {"Large", 3}, {"Last", 3}};
    RecordingWindow m_database{[this](UINT message, WPARAM wParam, LPARAM lParam)
                               { return AnswerDatabase(message, wParam, lParam); }};
    RecordingWindow m_hub{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                          {
                              if (message == WM_HUB_GET_FOLDER_SIZE)
                                  *reinterpret_cast<uint32_t*>(lParam) = 4096;
                              return 1;
                          }};
    RecordingWindow m_fonts{[this](UINT message, WPARAM, LPARAM lParam)
                            { return AnswerFonts(message, lParam, m_fontList); }};
    ProjectSettingsBundle m_bundle;
    CSystemSettingsSection m_section;
};

TEST_F(SystemSettingsSectionTest, HeadingIsFramedAndTheBlocksFollowInOrder)
{
    m_section.Print(m_bundle);
    const CallList& calls = RecordingOutputDevice::Journal();
    ASSERT_GE(calls.size(), 5u);
    // The last of these five calls, DrawRule(1), already belongs to the frame of the first block.
    EXPECT_TRUE(
        CallsAre(CallList(calls.begin(), calls.begin() + 5),
                 {"DrawRule(3)", "PrintTextIdLine(102,0)", "DrawRule(2)", "NewLines(1)", "DrawRule(1)"}));
    CallList titles;
    // This picks up every text line whose second argument is 0, so it also takes lines such as
    // 127, 133 and 264, which stand inside a block and not in a frame of their own. BlockTitles
    // further down is the stricter filter.
    for (const std::string& call : calls)
        if (call.rfind("PrintTextIdLine(", 0) == 0 && call.find(",0)") != std::string::npos)
            titles.push_back(call);
    EXPECT_TRUE(
        CallsAre(titles, {"PrintTextIdLine(102,0)", "PrintTextIdLine(1,0)", "PrintTextIdLine(11,0)",
                          "PrintTextIdLine(13,0)", "PrintTextIdLine(235,0)", "PrintTextIdLine(206,0)",
                          "PrintTextIdLine(18,0)", "PrintTextIdLine(34,0)", "PrintTextIdLine(121,0)",
                          "PrintTextIdLine(149,0)", "PrintTextIdLine(215,0)", "PrintTextIdLine(216,0)",
                          "PrintTextIdLine(54,0)", "PrintTextIdLine(127,0)", "PrintTextIdLine(133,0)",
                          "PrintTextIdLine(264,0)", "PrintTextIdLine(134,0)", "PrintTextIdLine(20042,0)",
                          "PrintTextIdLine(20061,0)"}));

    // Only the network answer changes, so the loss of title 235 can be put down to it alone.
    m_network = 0;
    RecordingOutputDevice::Journal().clear();
    m_section.Print(m_bundle);
    EXPECT_FALSE(Printed("PrintTextIdLine(235,0)"));
}

TEST_F(SystemSettingsSectionTest, ProjectRowsComeFromTheSettingsAndTheLastFontIsNeverCompared)
{
    Settings().m_ProjectName = "Line {3}";
    Settings().ProjectDataSize() = 77;
    Settings().ProjectLocation() = "C:\\Projects";
    // A time of 0 counts as not set and prints an empty row 6, while 86400, one day after the
    // start of 1970, prints a date.
    Settings().FirstSavedTime() = 0;
    Settings().m_AccessTime = 86400;
    Settings().SavedTime() = 0xFFFFFFFFu; // past 2038
    Settings().DetailsText1() = "one";
    Settings().DetailsText2() = "two";
    Settings().ProjectFontNumber() = 3;
    m_section.PrintProjectBlock(Settings());
    // The expected texts come from the same formatter the report uses, so the test doesn't depend
    // on how a date is written. The check that the late one isn't empty keeps two blanks from
    // passing as equal.
    const CString created = FormatTimeStamp(86400);
    const CString late = FormatTimeStamp(0xFFFFFFFFu);
    EXPECT_FALSE(late.IsEmpty());
    // The size in row 3 is the hub's 4096 and not the 77 of the settings, which is row 4. The
    // second details text comes before the first. Of the three fonts with number 3, the first two
    // are printed and "Last" is not.
    EXPECT_TRUE(
        CallsAre(Block(1), {R"(PrintTextIdValue(2,"Line {3}",0))", R"(PrintTextIdValue(3,"4096",0))",
                            R"(PrintTextIdValue(4,"77",0))", R"(PrintTextIdValue(5,"C:\Projects",0))",
                            R"(PrintTextIdValue(6,"",0))",
                            "PrintTextIdValue(7," + Quoted(created) + ",0)",
                            "PrintTextIdValue(8," + Quoted(late) + ",0)", R"(PrintTextIdValue(9,"two",0))",
                            R"(PrintTextIdValue(10,"one",0))", R"(PrintTextIdValue(196,"Small",0))",
                            R"(PrintTextIdValue(196,"Large",0))"}));

    // With one entry, the only font is also the last, so no row 196 is printed although its number
    // matches.
    m_fontList = {{"Only", 3}};
    RecordingOutputDevice::Journal().clear();
    m_section.PrintProjectBlock(Settings());
    EXPECT_FALSE(Printed(R"(PrintTextIdValue(196,"Only",0))"));
}

TEST_F(SystemSettingsSectionTest, ProtocolParametersFollowTheirLabelsAndRadixes)
{
    Settings().m_ProtocolName = "Proto";
    // The label of the third parameter is blank, so this 18 must not show up in the block.
    Settings().m_HostLinkValue1 = 0x0012; // the third parameter: 18
    // The 16-bit value is widened with its sign: 0xFFFF is -1, printed as "0xFFFFFFFF" in base 16
    // and as "-1" in base 10.
    Settings().m_HostLinkValue2 = 0xFFFF; // the first: -1
    // In base 8 the value 8 is "10", and the row puts a leading zero before it: "010".
    Settings().m_ProtocolParameter2 = 8;
    Settings().m_ProtocolParameterFlag = 1;
    Settings().m_HostProtocolOption = 1; // ticked on the host interface driver page
    m_radixes[1] = 8;
    m_section.PrintControllerBlock(Settings());
    EXPECT_TRUE(CallsAre(
        Block(13), {R"(PrintTextIdValue(14,"Controller",0))", R"(PrintTextIdValue(15,"Model",0))",
                    R"(PrintTextIdValue(16,"Proto - T203",0))", R"(PrintLabelValue("Speed","0xFFFFFFFF",0))",
                    R"(PrintLabelValue("Timeout","010",0))", R"(PrintLabelValue("Check bit","T100",0))",
                    R"(PrintTextIdValue(197,"T100",0))"}));

    struct Case
    {
        int radix;
        const char* value;
    } cases[] = {{10, "-1"}, {7, ""}, {0, nullptr}};
    for (const Case& c : cases)
    {
        m_radixes[0] = c.radix;
        RecordingOutputDevice::Journal().clear();
        m_section.PrintControllerBlock(Settings());
        const CallList block = Block(13);
        // Looking for the quoted label alone tells a missing row from one with a different value.
        const bool hasRow =
            std::any_of(block.begin(), block.end(),
                        [](const std::string& call) { return call.find("\"Speed\"") != std::string::npos; });
        EXPECT_EQ(hasRow, c.value != nullptr) << c.radix;
        if (c.value != nullptr)
        {
            EXPECT_TRUE(Printed(std::string(R"(PrintLabelValue("Speed",")") + c.value + "\",0)")) << c.radix;
        }
    }

    // With three labels instead of four no parameter row is printed, and without the protocol
    // option row 197 goes too, which leaves three rows.
    m_labels = {"a", "b", "c"};
    m_hasOption = 0;
    RecordingOutputDevice::Journal().clear();
    m_section.PrintControllerBlock(Settings());
    EXPECT_EQ(Block(13).size(), 3u);
}

// The stations as the host interface network page lists them: each one's IP address and port, and the
// values the host type shows, each in its base or as its choice's name.
TEST_F(SystemSettingsSectionTest, TheStationsPrintTheNetworkPagesAddressesPortsAndValues)
{
    Settings().MultiStation() = 1;
    Settings().m_HostTexts[0] = {"192.168.0.10", 502};
    Settings().m_HostTexts[1] = {"192.168.0.11", 503};
    // Value by value: 0xFFFF is shown in base 16, 9 in base 8 as "11", the third is hidden, and
    // the last 1 picks the second choice name. Unlike the protocol parameters, the station values
    // take no sign and no leading zero in base 8.
    Settings().m_HostValues[0] = {0xFFFF, 9, 1, 1};
    Settings().m_HostValues[1] = {0x12, 0, 1, 0};
    m_section.PrintStationBlock(Settings());
    const CallList block = Block(235);
    // Two stations of six calls each: a title line, address, port and three shown values. The
    // check also keeps the range below inside the block.
    ASSERT_GE(block.size(), 12u);
    EXPECT_TRUE(
        CallsAre(CallList(block.begin(), block.begin() + 12),
                 {R"(PrintTextLine("T236 0",0))", R"(PrintTextIdValue(237,"192.168.0.10",1))",
                  R"(PrintTextIdValue(238,"502",1))", R"(PrintLabelValue("S0","0xFFFF",1))",
                  R"(PrintLabelValue("S1","11",1))", R"(PrintLabelValue("Order","High word first",1))",
                  R"(PrintTextLine("T236 1",0))", R"(PrintTextIdValue(237,"192.168.0.11",1))",
                  R"(PrintTextIdValue(238,"503",1))", R"(PrintLabelValue("S0","0x0012",1))",
                  R"(PrintLabelValue("S1","0",1))", R"(PrintLabelValue("Order","Low word first",1))"}));
    // Stations count from 0, so number 31 is the thirty-second; it is printed even though only the
    // first two were filled in.
    EXPECT_TRUE(Printed(R"(PrintTextLine("T236 31",0))")) << "the page's 32 stations";
    EXPECT_EQ(RecordingOutputDevice::Journal().back(), "DrawRule(1)");

    Settings().MultiStation() = 0;
    RecordingOutputDevice::Journal().clear();
    m_section.PrintStationBlock(Settings());
    EXPECT_FALSE(Printed(R"(PrintTextLine("T236 1",0))")) << "one station without a network";
}

TEST_F(SystemSettingsSectionTest, EachPortKindPrintsItsOwnRows)
{
    auto* serial1 = new LinkSetting1;
    serial1->m_BaudRate = 9600;
    // The code without a text shows up below as the value "T0" in row 23.
    serial1->m_SerialParameters = {1, 2, 1, 2}; // stop-bit code 1 has no text of its own
    AddPort(serial1, 16);
    // A port of the same kind with use 8 prints its use, T213, and none of the line rows that the
    // first port has.
    auto* serial1Printer = new LinkSetting1;
    AddPort(serial1Printer, 8);
    auto* serial2 = new LinkSetting2;
    AddPort(serial2, 0);
    auto* ethernet = new LinkSetting4;
    // Addresses are stored with the first number in the lowest byte: 0x0100A8C0 is C0, A8, 00, 01
    // from the low end, so 192.168.0.1. The last two values, 1 and 0, print as T100 and T101.
    ethernet->m_EthernetValues = {0x0100A8C0, 0xFFFFFFFF, 0, 1, 0};
    AddPort(ethernet, 1);
    // This kind adds nothing to the block: the rows go straight from the Ethernet port to the
    // LinkSetting3 port, whose title line is 219.
    AddPort(new LinkSetting7, 1);
    AddPort(new LinkSetting3, 256);
    m_section.PrintPortBlock(Settings());
    EXPECT_TRUE(CallsAre(Block(206), {"PrintTextIdLine(217,0)",
                                      R"(PrintTextIdValue(16,"T210",1))",
                                      R"(PrintTextIdValue(21,"T159",1))",
                                      R"(PrintTextIdValue(22,"T164",1))",
                                      R"(PrintTextIdValue(23,"T0",1))",
                                      R"(PrintTextIdValue(24,"T27",1))",
                                      R"(PrintTextIdValue(28,"T29",1))",
                                      R"(PrintTextIdValue(30,"T99",1))",
                                      "PrintTextIdLine(217,0)",
                                      R"(PrintTextIdValue(16,"T213",1))",
                                      "PrintTextIdLine(218,0)",
                                      R"(PrintTextIdValue(16,"T207",1))",
                                      "PrintTextIdLine(221,0)",
                                      R"(PrintTextIdValue(16,"T214",1))",
                                      R"(PrintTextIdValue(173,"192.168.0.1",1))",
                                      R"(PrintTextIdValue(174,"255.255.255.255",1))",
                                      R"(PrintTextIdValue(175,"0.0.0.0",1))",
                                      R"(PrintTextIdValue(182,"T100",1))",
                                      R"(PrintTextIdValue(277,"T101",1))",
                                      "PrintTextIdLine(219,0)",
                                      R"(PrintTextIdValue(16,"T279",1))"}));
    EXPECT_TRUE(CSystemSettingsSection::HasPortUse(Settings(), 256));
    EXPECT_FALSE(CSystemSettingsSection::HasPortUse(Settings(), 2));
    // Use 0 is held by a port in the settings above, but an empty port list has no use at all, so
    // even 0 must be answered with no.
    ProjectSettingsBundle withoutPorts;
    EXPECT_FALSE(CSystemSettingsSection::HasPortUse(withoutPorts.m_Settings, 0));
}

// SERIAL2 serving the printer: the Seva page offers that port no rate and shows none, so its block
// prints none; the older list's page offers the eight rates and its block prints the port's.
TEST_F(SystemSettingsSectionTest, TheSerial2PrintersRateIsPrintedWhereItsPageOffersOne)
{
    auto* serial2 = new LinkSetting2;
    serial2->m_BaudRate = 9600;
    AddPort(serial2, 8);
    CSystemSettingsSection(&SevaPrintManagerSeries()).PrintPortBlock(Settings());
    const CallList block = Block(206);
    // Only the start of the call is compared, up to the comma, so a rate row with any value would
    // be found, an empty one included.
    EXPECT_EQ(block.end(), std::find_if(block.begin(), block.end(), [](const std::string& call)
                                        { return call.rfind("PrintTextIdValue(21,", 0) == 0; }));
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(16,"T213",1))"));
    EXPECT_EQ(1, std::count_if(block.begin(), block.end(), [](const std::string& call)
                               { return call.rfind("PrintTextIdValue(22,", 0) == 0; }))
        << "the line's other rows, as the page shows them";
    RecordingOutputDevice::Journal().clear();
    CSystemSettingsSection(&LobiPrintManagerSeries()).PrintPortBlock(Settings());
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(21,"T159",1))"));
}

// The rate row of each port and use as its page shows a rate: the O/I link's roles, the user
// communications and the link device have one on every serial port, the host link on the two serial
// ports only, the printer on SERIAL2 only and there in the series whose page offers that port every
// rate; an unused port has none.
TEST_F(SystemSettingsSectionTest, APortsRateIsPrintedWhereItsPageOffersOne)
{
    // Each line gives the series, the port kind, the port's use and whether a rate row is
    // expected. The pair for kind 2 with use 8 is the one place where the two series differ.
    const struct
    {
        const PrintManagerSeries& series;
        int32_t kind;
        int32_t use;
        bool rate;
    } cases[] = {
        {SevaPrintManagerSeries(), 0, 8, false},   {LobiPrintManagerSeries(), 0, 8, false},
        {SevaPrintManagerSeries(), 1, 8, false},   {LobiPrintManagerSeries(), 1, 8, false},
        {SevaPrintManagerSeries(), 2, 8, false},   {LobiPrintManagerSeries(), 2, 8, true},
        {SevaPrintManagerSeries(), 0, 1, false},   {SevaPrintManagerSeries(), 1, 1, true},
        {SevaPrintManagerSeries(), 0, 2, true},    {SevaPrintManagerSeries(), 1, 4, true},
        {SevaPrintManagerSeries(), 0, 16, true},   {SevaPrintManagerSeries(), 2, 64, true},
        {SevaPrintManagerSeries(), 0, 256, true},  {SevaPrintManagerSeries(), 1, 0, false},
        {LobiPrintManagerSeries(), 2, 0, false},
    };
    for (const auto& c : cases)
    {
        // A new bundle for each case keeps the port list at one entry, so a count of 0 or 1 speaks
        // for that port alone.
        ProjectSettingsBundle bundle;
        LinkSetting* port = LinkSetting::Create(c.kind);
        port->m_Function = c.use;
        bundle.m_Settings.PortList().m_Links.Add(TakeOwnership(port));
        RecordingOutputDevice::Journal().clear();
        CSystemSettingsSection(&c.series).PrintPortBlock(bundle.m_Settings);
        const CallList block = Block(206);
        // Counting, where a search would do for presence, also fails if the rate row is printed
        // twice.
        EXPECT_EQ(c.rate ? 1 : 0, std::count_if(block.begin(), block.end(), [](const std::string& call)
                                                { return call.rfind("PrintTextIdValue(21,", 0) == 0; }))
            << c.series.name << " port kind " << c.kind << " use " << c.use;
    }
}

TEST_F(SystemSettingsSectionTest, AMissingDatabaseLeavesItsRowsEmptyAndTheStationsOut)
{
    // The constructor has filled these slots already, so they have to be emptied before printing.
    ClearSlot(SLOT_PROJECT_DB);
    ClearSlot(SLOT_HUB);
    ClearSlot(SLOT_FONT_MANAGER);
    m_section.Print(m_bundle);
    // Without answers the section still prints its fixed rows, the folder size as "0" and the
    // controller texts empty. What depends on an answer, such as the stations and the parameter
    // rows, is left out.
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(3,"0",0))"));
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(14,"",0))"));
    EXPECT_TRUE(Printed(R"(PrintTextIdValue(15,"",0))"));
    EXPECT_FALSE(Printed("PrintTextIdLine(235,0)"));
    EXPECT_EQ(Block(13).size(), 3u);
}

// The framed block titles of the journal, in order.
CallList BlockTitles()
{
    const CallList& calls = RecordingOutputDevice::Journal();
    CallList titles;
    // Each call is judged with its neighbours, so the first and last can't be titles. Writing the
    // bound as i + 1 < size also holds for an empty journal, where size - 1 would wrap round.
    for (size_t i = 1; i + 1 < calls.size(); ++i)
        if (calls[i - 1] == "DrawRule(1)" && calls[i].rfind("PrintTextIdLine(", 0) == 0 &&
            (calls[i + 1] == "DrawRule(1)" || calls[i + 1] == "BeginTable()"))
            titles.push_back(calls[i]);
    return titles;
}

// Adds the core's answer and one typed setting to the settings fixture, and turns the station
// block off so that the titles after the ports depend on port uses and compatibility.
class SystemSettingsOrderTest : public SystemSettingsSectionTest
{
protected:
    SystemSettingsOrderTest()
    {
        PutDouble(SLOT_CORE, m_core);
        m_network = 0;
        auto* parameter = new TypedSetting1;
        parameter->m_Name = "Timeout";
        Settings().m_TypedSettings.m_Settings.Add(TakeOwnership(parameter));
    }
    RecordingWindow m_core{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                           {
                               // The core answers this single value and refuses the rest. It reads
                               // m_compatible on each call, so a test may change it between two
                               // prints.
                               if (message != WM_CORE_GET_VALUE || wParam != WSV_PINO_COMPATIBLE)
                                   return 0;
                               *reinterpret_cast<int32_t*>(lParam) = m_compatible;
                               return 1;
                           }};
    int32_t m_compatible = 1;
};

TEST_F(SystemSettingsOrderTest, TheBlocksAfterThePortsDependOnThePortUsesAndTheCore)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> uses;
        int32_t compatible;
        // Title 180 comes with use 1 and title 281 with use 256, whatever the core answers. Title
        // 255 needs the answer to be exactly 1: both 2 and 0 leave it out.
        std::vector<int> middle; // the titles between the port block and the alarm log
    } cases[] = {
        {"host port and link device", {1, 256}, 1, {180, 18, 34, 121, 149, 215, 255, 281}},
        {"no host port", {16}, 1, {18, 34, 121, 149, 215, 255}},
        {"compatibility off", {1}, 2, {180, 18, 34, 121, 149, 215}},
        {"link device without compatibility", {256}, 0, {18, 34, 121, 149, 215, 281}},
    };
    for (const Case& c : cases)
    {
        // Replacing the list drops the ports of the case before; otherwise their uses would still
        // count and bring titles 180 or 281 into later cases.
        Settings().PortList() = OwnedRecordArray();
        for (int32_t use : c.uses)
            AddPort(new LinkSetting3, use);
        m_compatible = c.compatible;
        RecordingOutputDevice::Journal().clear();
        m_section.Print(m_bundle);
        // Titles before and after the middle part are the same in each case, so a difference
        // points to the blocks under test.
        CallList expected = {"PrintTextIdLine(1,0)", "PrintTextIdLine(11,0)", "PrintTextIdLine(13,0)",
                             "PrintTextIdLine(206,0)"};
        for (int title : c.middle)
            expected.push_back("PrintTextIdLine(" + std::to_string(title) + ",0)");
        for (int title : {54, 134, 20042, 20061})
            expected.push_back("PrintTextIdLine(" + std::to_string(title) + ",0)");
        EXPECT_TRUE(CallsAre(BlockTitles(), expected)) << c.name;
    }
}

TEST_F(SystemSettingsOrderTest, TheProjectInformationEndsWithTheRecipeTriggerDefaultLimitAndAccountBlocks)
{
    m_bundle.m_UserAccountSettings.m_AccountsEnabled = 1; // a list of accounts: the groups follow
    // Handing over recipe settings, even newly made ones, brings in block 135; the second call
    // passes null and the block is gone.
    CRecipeSettings recipes;
    CProjectInfoReportWriter().Write(m_bundle, &recipes);
    CallList titles = BlockTitles();
    ASSERT_GE(titles.size(), 6u);
    // Only the end of the list is compared, so this test doesn't depend on the blocks before
    // 20061, which the order test above covers.
    EXPECT_TRUE(CallsAre(CallList(titles.end() - 7, titles.end()),
                         {"PrintTextIdLine(20061,0)", "PrintTextIdLine(135,0)", "PrintTextIdLine(183,0)",
                          "PrintTextIdLine(10000,0)", "PrintTextIdLine(10500,0)", "PrintTextIdLine(12000,0)",
                          "PrintTextIdLine(13000,0)"}));

    // With accounts off, title 13000 disappears while 12000 stays, so the tail shrinks from seven
    // titles to five, the recipe block being the other one lost.
    m_bundle.m_UserAccountSettings.m_AccountsEnabled = 0;
    RecordingOutputDevice::Journal().clear();
    CProjectInfoReportWriter().Write(m_bundle, nullptr);
    titles = BlockTitles();
    EXPECT_TRUE(CallsAre(CallList(titles.end() - 5, titles.end()),
                         {"PrintTextIdLine(20061,0)", "PrintTextIdLine(183,0)", "PrintTextIdLine(10000,0)",
                          "PrintTextIdLine(10500,0)", "PrintTextIdLine(12000,0)"}));
}
} // namespace
