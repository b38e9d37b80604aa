// The project settings table (1071, 1072) through the installed Cimo 2.70 library: the head's four
// titles, then the project's four addresses, the alarm log with its blocks, the device logs, and the
// recipe, trigger and message blocks of the later formats; each pair while the setting that governs it
// is on. The table reads back into settings whose addresses are gone; a damaged table is refused at
// its first error with nothing taken over and every address it registered given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "RecordingWindow.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "TextTablesFixture.h"

namespace SettingsTable270Test
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;
using CsvTableLines::Written;
using Cells = std::vector<std::string>;

// The constructor registers each text as a device, taking the digits after the first letter as its
// number, so an entry has to be one letter followed by digits. D12, D78, D62 and D99 belong to
// settings that Fill leaves switched off or unlisted.
const char* const kAddressTexts[] = {"D150", "D156", "D160", "D63", "D11", "D12", "D13", "D20", "D21",
                                     "D75",  "D78",  "D71",  "D52", "D58", "D73", "D62", "D99"};

// Fill builds one set of settings in two forms, with or without the addresses of the switched-on
// settings. Export writes the full form and returns its cells, and the tests then read the file,
// or a damaged copy of it, into the form without addresses. All requests share one path, so an
// import sees whatever was last written to settings.csv.
class SettingsTable270 : public TextTablesFixture
{
protected:
    SettingsTable270() : TextTablesFixture("Cimo\\CimoSerialization_270.dll")
    {
        // Skipping the first letter makes "D150" the device number 150. The handles are kept so
        // that the damaged-table test can name all of them as not yet registered.
        for (const char* text : kAddressTexts)
            m_handles.push_back(m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text));
    }

    // Gives 0 for every text once Fill has run without addresses. Expectations after such a Fill
    // therefore ask m_devices directly.
    uint32_t Handle(const char* text) const { return addresses ? m_devices.HandleOfText(text) : 0; }

    // The project's link, second serial, option and station addresses on; the alarm log's addresses 1
    // and 3 on, its address 2 off, two blocks sharing one address each, its second output on; the device
    // logs' list address and, of two logs, the second with an event and its first control address. A
    // table read back starts with every address gone.
    void Fill(TextCsvExchange& request, bool withAddresses)
    {
        // Has to come before the first Handle call below, which reads this flag.
        addresses = withAddresses;
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        ProjectSettings& settings = request.m_Bundle.m_Settings;
        OlderBinaryFileSettings& older = settings.m_OlderBinaryFile;
        older.m_LinkFlag1 = 1;
        older.m_LinkAddress = Handle("D150");
        older.m_Serial2AddressUsed = 1;
        older.m_Serial2Address = Handle("D156");
        older.m_OptionAddressUsed = 1;
        older.m_OptionAddress = Handle("D160");
        settings.m_Opt112b0 = 1;
        settings.m_Addr116 = Handle("D63");
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        // Room for four blocks of 16 channels, though only two are in use. The spare cells 32 to
        // 63 let a test plant addresses behind the last block, and a count of 5 blocks, 80
        // channels, is more than the array holds.
        alarms.m_Cells.SetSize(4 * 16);
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = Handle("D11");
        alarms.m_AlarmTag2Enabled = 0;
        // Looked up past Handle, so this address is present in both forms. The setting is off, and
        // the exported row is expected to go from D11 straight to D13.
        alarms.m_AlarmTag2 = m_devices.HandleOfText("D12");
        alarms.m_AlarmTag3Enabled = 1;
        alarms.m_AlarmTag3 = Handle("D13");
        alarms.m_SingleChannelAddress = 1;
        alarms.m_ChannelCount = 2;
        // Only the first channel of each block gets an address here. The other 15 stay empty, so
        // the import has to fill them from the shared one.
        alarms.m_Cells[0].m_BitTag = Handle("D20");
        alarms.m_Cells[16].m_BitTag = Handle("D21");
        older.m_AlarmOutput2Flags[0] = 1;
        older.m_AlarmOutput2Address = Handle("D75");
        older.m_AlarmOutput1Flags[0] = 0;
        older.m_AlarmOutput1Address = m_devices.HandleOfText("D78");
        LogSettingsTable& logs = request.m_Bundle.m_LoggingSettings;
        logs.m_ListFlag1 = 1;
        logs.m_ListTag = Handle("D71");
        // Takes entry 0, which puts the listed log at entry 1. The table counts logs from 1, hence
        // the labels "Log 2 ..." in the expected row.
        LogSettings unlisted;
        unlisted.m_LoggingCode = 0; // stored as the enable byte 1
        unlisted.m_SourceTag = m_devices.HandleOfText("D99");
        LogSettings log;
        log.m_LoggingCode = 1;
        log.m_SourceTag = Handle("D52");
        log.m_SamplingMethod = 1;
        log.m_EventTag = Handle("D58");
        log.m_Control1Enabled = 1;
        log.m_Control1Tag = Handle("D73");
        log.m_Control2Enabled = 0;
        log.m_Control2Tag = m_devices.HandleOfText("D62");
        logs.m_Entries.RemoveAll();
        logs.m_Entries.Add(unlisted);
        logs.m_Entries.Add(log);
    }

    Lines Export()
    {
        TextCsvExchange request;
        Fill(request, true);
        // EXPECT is needed here because a gtest ASSERT returns without a value and would not
        // compile in a function that returns Lines.
        EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
        return CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    }

    bool addresses = true;
    std::vector<uint32_t> m_handles;
};

TEST_F(SettingsTable270, TheTableHoldsTheFourTitlesAndTheSixBlocksOfTheFormat)
{
    const Lines table = Export();
    ASSERT_GE(table.size(), 10u);
    EXPECT_EQ(Written(table[2]), (Cells{"T20155", "T20233", "T20234", "T20240"}));
    EXPECT_EQ(Written(table[4]),
              (Cells{"T20144", "T20150", "D150", "T20156", "D156", "T20160", "D160", "T20063", "D63"}));
    // The 2 after T20161 is the number of blocks, and T20172 is followed by one shared address for
    // each of them. D12 and D78 are missing because their switches are off.
    EXPECT_EQ(Written(table[5]), (Cells{"T20145", "T20151", "D11", "T20312", "D13", "T20161", "2", "T20172",
                                        "D20", "D21", "T20175", "D75"}));
    EXPECT_EQ(Written(table[6]), (Cells{"T20146", "T20171", "D71", "Log 2 Source Address", "D52",
                                        "Log 2 Event Address", "D58", "Log 2 Control Address 1", "D73"}));
    EXPECT_EQ(table[7][0], "T20147");
    EXPECT_EQ(table[8][0], "T20148");
    EXPECT_EQ(table[9][0], "T20149");
}

TEST_F(SettingsTable270, TheTableReadsBackAndTheSharedAddressesFillTheirBlocks)
{
    Export();
    TextCsvExchange back;
    // The switches are on but their addresses are 0, so an address found there after the import
    // can only have come from the table.
    Fill(back, false);
    CellTableSetting& alarms = back.m_Bundle.m_CellTable;
    // Clearing starts behind the two blocks, at cell 32, and runs while cells hold an address.
    // Cell 33 is empty and ends it, so cell 48 keeps its D99.
    alarms.m_Cells[32].m_BitTag = m_devices.HandleOfText("D99"); // a block the table no longer has
    alarms.m_Cells[48].m_BitTag = m_devices.HandleOfText("D99"); // past the first channel without one
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const ProjectSettings& read = back.m_Bundle.m_Settings;
    EXPECT_EQ(read.m_OlderBinaryFile.m_LinkAddress, m_devices.HandleOfText("D150"));
    EXPECT_EQ(read.m_OlderBinaryFile.m_Serial2Address, m_devices.HandleOfText("D156"));
    EXPECT_EQ(read.m_OlderBinaryFile.m_OptionAddress, m_devices.HandleOfText("D160"));
    EXPECT_EQ(read.m_Addr116, m_devices.HandleOfText("D63"));
    EXPECT_EQ(alarms.m_AlarmTag1, m_devices.HandleOfText("D11"));
    EXPECT_EQ(alarms.m_AlarmTag3, m_devices.HandleOfText("D13"));
    EXPECT_EQ(read.m_OlderBinaryFile.m_AlarmOutput2Address, m_devices.HandleOfText("D75"));
    EXPECT_EQ(alarms.m_ChannelCount, 2u);
    for (int channel = 0; channel < 16; ++channel)
    {
        EXPECT_EQ(alarms.m_Cells[channel].m_BitTag, m_devices.HandleOfText("D20")) << channel;
        EXPECT_EQ(alarms.m_Cells[16 + channel].m_BitTag, m_devices.HandleOfText("D21")) << channel;
    }
    EXPECT_EQ(alarms.m_Cells[32].m_BitTag, 0u) << "the channels after the last block lose their address";
    EXPECT_EQ(alarms.m_Cells[48].m_BitTag, m_devices.HandleOfText("D99")) << "up to the first without one";
    const LogSettingsTable& logs = back.m_Bundle.m_LoggingSettings;
    EXPECT_EQ(logs.m_ListTag, m_devices.HandleOfText("D71"));
    EXPECT_EQ(logs.m_Entries[1].m_SourceTag, m_devices.HandleOfText("D52"));
    EXPECT_EQ(logs.m_Entries[1].m_EventTag, m_devices.HandleOfText("D58"));
    EXPECT_EQ(logs.m_Entries[1].m_Control1Tag, m_devices.HandleOfText("D73"));
    EXPECT_EQ(logs.m_Entries[0].m_SourceTag, m_devices.HandleOfText("D99"))
        << "an unlisted log keeps its own";
}

TEST_F(SettingsTable270, ADamagedTableIsRefusedAtItsFirstErrorAndGivesItsAddressesBack)
{
    using Edit = std::function<void(Lines&)>;
    // Line and column count from 1, as in the message boxes, so a case's numbers can be compared
    // directly with its expected text.
    auto set = [](size_t line, size_t column, const char* text) -> Edit
    { return [=](Lines& lines) { lines[line - 1][column - 1] = text; }; };
    auto append = [](size_t line, Cells cells) -> Edit
    {
        return [=](Lines& lines)
        {
            Cells& target = lines[line - 1];
            while (!target.empty() && target.back().empty())
                target.pop_back();
            target.insert(target.end(), cells.begin(), cells.end());
        };
    };
    struct Case
    {
        const char* name;
        Edit edit;
        const char* firstBox;
        // True when a second box follows the one naming the error. In these cases only the errors
        // in the title line show a single box.
        bool closing;
    };
    const Case cases[] = {
        {"a fifth title", append(3, {"T20236"}), "Line 3, column 5: M25018", false},
        {"the later formats' fourth title", set(3, 4, "T20236"), "Line 3, column 4: M25012", false},
        {"a refused link address", set(5, 3, "X1"), "Line 5, column 3: M25015", true},
        {"a pair the flags lack", append(5, {"T20409", "D99"}), "Line 5, column 10: M25018", true},
        {"65 shared blocks", set(6, 7, "65"), "Line 6, column 7: M25036", true},
        {"more blocks than the channels held", set(6, 7, "5"), "Line 6, column 7: M25036", true},
        {"a refused block address", set(6, 10, "Y"), "Line 6, column 10: M25015", true},
        {"another log's label", set(7, 4, "Log 1 Source Address"), "Line 7, column 4: M25012", true},
        {"a log pair the flags lack", append(7, {"Log 2 Output Address 1", "D62"}),
         "Line 7, column 10: M25018", true},
        {"a table cut after the alarm log", [](Lines& l) { l.resize(6); }, "Line 7, column 1: M25012", true},
    };
    const Lines exported = Export();
    for (const Case& c : cases)
    {
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("settings.csv", TextOf(damaged));
        TextCsvExchange back;
        Fill(back, false);
        // Every registration of this reading is a new one, to be given back.
        m_devices.m_unregistered = std::set<uint32_t>(m_handles.begin(), m_handles.end());
        // The released list and the boxes build up over the cases. Clearing the one and noting the
        // count of the other limits the checks to this reading.
        m_devices.m_released.clear();
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        ASSERT_EQ(boxes.size(), before + (c.closing ? 2 : 1)) << c.name << ": " << m_boxes.Last().text;
        EXPECT_EQ(boxes[before].text, c.firstBox) << c.name;
        EXPECT_EQ(back.m_Bundle.m_Settings.m_OlderBinaryFile.m_LinkAddress, 0u)
            << c.name << ": nothing taken over";
        EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << c.name;
        // The comparison covers order as well as content, so a handle released twice, left out or
        // out of turn fails the case.
        EXPECT_EQ(m_devices.ReleasedInOrder(), m_devices.RegisteredAnew(m_handles)) << c.name;
    }
}

// A trigger whose kind has no condition (screen open) is written with its script and kind alone and
// reads back so; script 3 is one the script manager knows.
TEST_F(SettingsTable270, ATriggerWithoutConditionReadsBack)
{
    // Stands in for the script manager and answers nonzero for script 3 alone. It has to be
    // registered in its slot before the export and the import are sent.
    RecordingWindow scripts(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            return message == WM_SCRIPT_GET_SCRIPT &&
                   reinterpret_cast<DataBlockRecord*>(lParam)->m_ScriptNumber == 3;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, scripts.Handle());
    TextCsvExchange request;
    Fill(request, true);
    ProjectTriggerSetting& trigger = request.m_Bundle.m_Settings.m_Trigger;
    trigger.m_EnableFlag = 1;
    trigger.m_ScriptNumber = 3;
    trigger.m_Condition.m_ConditionKind = 1;
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines table = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    ASSERT_GE(table.size(), 9u);
    EXPECT_EQ(Written(table[8]), (Cells{"T20148", "T20154", "3", "T20155", "Screen Open"}));

    TextCsvExchange back;
    Fill(back, false);
    ProjectTriggerSetting& read = back.m_Bundle.m_Settings.m_Trigger;
    // Only the enable flag is set beforehand. Script number and kind are left as constructed, so
    // the values checked below have to come from the table.
    read.m_EnableFlag = 1;
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(read.m_ScriptNumber, 3u);
    EXPECT_EQ(read.m_Condition.m_ConditionKind, 1u);
}

TEST_F(SettingsTable270, ATableOfAnotherFormatNumberTouchesNothing)
{
    TextCsvExchange request;
    Fill(request, true);
    // Set after Fill, which would put the category back to 0.
    request.m_Category = 1;
    EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 0);
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, request), 0);
    // No file and no box: the request is turned down silently, before any output is created.
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("settings.csv").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Count(), 0u);
}
} // namespace SettingsTable270Test
