// The project settings table (1071 and 1072) through each installed 4.50 serializer: its logging
// rows carry no group-bit pair, read back whole, and the extension's pairs stand inside its own switch
// both ways; a row that fails leaves every setting of the table as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "Libraries450.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "TextTablesFixture.h"

namespace TextTables450Tests
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;

class TextTables450 : public TextTablesFixture, public ::testing::WithParamInterface<Library450>
{
protected:
    TextTables450() : TextTablesFixture(GetParam().library)
    {
        for (uint32_t number : {11u, 20u, 21u, 30u, 31u, 36u, 40u, 41u, 42u, 90u})
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    }
    uint32_t Handle(uint32_t number) const { return m_devices.HandleOfText("D" + std::to_string(number)); }

    // The project table's request: the alarm log's first address and two groups of one address each; device log 2 (of two) with an
    // event address, the first control address, the later format's group-bit address and the extension's
    // mode address and limit, whose switch is off.
    void Fill(TextCsvExchange& request)
    {
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        // the first system address and the message address in use, as the other blocks need them
        request.m_Bundle.m_Settings.m_Opt34b6 = 1;
        request.m_Bundle.m_Settings.m_Addr36 = Handle(36);
        request.m_Bundle.m_Settings.m_Opt76 = 0;
        request.m_Messages.m_SwitchByDevice = 1;
        request.m_Messages.m_SwitchAddress = Handle(90);
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        alarms.m_Cells.SetSize(64 * 16);
        alarms.m_SingleChannelAddress = 1;
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = Handle(11);
        alarms.m_ChannelCount = 2;
        for (int c = 0; c < 16; ++c)
        {
            alarms.m_Cells[c].m_BitTag = Handle(20);
            alarms.m_Cells[16 + c].m_BitTag = Handle(21);
        }
        LogSettings log;
        log.m_LoggingCode = 0;
        log.m_SourceTag = Handle(30);
        log.m_SamplingMethod = 1;
        log.m_EventTag = Handle(31);
        log.m_GroupBitEnabled = 1;
        log.m_GroupBitTag = Handle(40);
        log.m_Control1Enabled = 1;
        log.m_Control1Tag = Handle(41);
        log.m_AuxMode = 2;
        log.m_AuxModeTag = Handle(42);
        log.m_AuxLimitEnabled = 1;
        log.m_AuxLimitTag = Handle(42);
        LogSettingsTable& logs = request.m_Bundle.m_LoggingSettings;
        logs.m_Entries.RemoveAll();
        logs.m_Entries.Add(LogSettings());
        logs.m_Entries.Add(log);
    }

    static const std::vector<std::string>* Row(const Lines& lines, const char* title)
    {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::vector<std::string>& line)
                                        { return !line.empty() && line[0] == title; });
        return found != lines.end() ? &*found : nullptr;
    }
};

TEST_P(TextTables450, TheLoggingRowsAreThisFormatsAndReadBack)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    Fill(request);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines written = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    const std::vector<std::string>* alarmRow = Row(written, "T20145");
    const std::vector<std::string>* logRow = Row(written, "T20146");
    ASSERT_NE(alarmRow, nullptr);
    ASSERT_NE(logRow, nullptr);
    EXPECT_EQ(*alarmRow, (std::vector<std::string>{"T20145", "T20151", "D11", "T20161", "2", "T20172", "D20", "D21"}));
    EXPECT_EQ(*logRow, (std::vector<std::string>{"T20146", "Log 2 Source Address", "D30", "Log 2 Event Address",
                                                 "D31", "Log 2 Control Address 1", "D41"}));

    TextCsvExchange back;
    Fill(back);
    back.m_Bundle.m_CellTable.m_ChannelCount = 0;
    back.m_Bundle.m_LoggingSettings.m_Entries[1].m_SourceTag = 0;
    const LRESULT read = SendTable(WM_SER_IMPORT_TEXT_TABLE, back);
    for (size_t i = 0; read != 1 && i < m_boxes.Count(); ++i)
        ADD_FAILURE() << m_boxes.Boxes()[i].text;
    ASSERT_EQ(read, 1);
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_ChannelCount, 2u);
    EXPECT_EQ(back.m_Bundle.m_LoggingSettings.m_Entries[1].m_SourceTag, Handle(30));
}

// The later format's group-bit pair is not this format's: a table holding it is refused at its cell and
// nothing of the table is taken over.
TEST_P(TextTables450, TheGroupBitPairIsRefusedAtItsCell)
{
    TextCsvExchange request;
    Fill(request);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    std::string table = TempFolder::Read(m_folder.File("settings.csv"));
    const std::string pair = ",Log 2 Control Address 1,D41";
    const size_t at = table.find(pair);
    ASSERT_NE(at, std::string::npos);
    table.insert(at + pair.size(), ",Log 2 Group Bit Address(%Value),D40");
    m_folder.Write("settings.csv", table);
    TextCsvExchange back;
    Fill(back);
    back.m_Bundle.m_CellTable.m_ChannelCount = 0;
    back.m_Bundle.m_LoggingSettings.m_Entries[1].m_SourceTag = 0;
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0);
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_ChannelCount, 0u);
    EXPECT_EQ(back.m_Bundle.m_LoggingSettings.m_Entries[1].m_SourceTag, 0u);
}

INSTANTIATE_TEST_SUITE_P(Libraries, TextTables450, ::testing::ValuesIn(kLibraries450), &Library450Name);
} // namespace TextTables450Tests
