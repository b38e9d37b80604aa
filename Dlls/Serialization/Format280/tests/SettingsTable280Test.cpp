// The project settings table (1071, 1072) through the installed Mivo 2.80 library: the head's third line
// holds the five block titles, the logging rows are the logging file's entry (the alarm log's row alone),
// the recipe list, trigger and message blocks follow with no block of password addresses, and the table
// reads back; a head of the 2.70 table's four titles is refused at the fourth with nothing taken over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "TextTablesFixture.h"

namespace SettingsTable280Test
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;
using CsvTableLines::Written;
using Cells = std::vector<std::string>;

class SettingsTable280 : public TextTablesFixture
{
protected:
    SettingsTable280() : TextTablesFixture("Mivo\\MivoSerialization_280.dll")
    {
        for (const char* text : {"D11", "D12", "D13", "D15", "D16", "D20", "D50"})
            m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text);
    }

    uint32_t Handle(const char* text) const { return m_withAddresses ? m_devices.HandleOfText(text) : 0; }

    // The alarm log's three addresses, its fifth and its first signal on, one channel of one address, and
    // the message switch address; a table read back starts with every address gone.
    void Fill(TextCsvExchange& request, bool withAddresses)
    {
        m_withAddresses = withAddresses;
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        request.m_Bundle.m_Settings.m_OlderBinaryFile.m_LinkFlag1 = 0;
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        alarms.m_AlarmTag1Enabled = alarms.m_AlarmTag2Enabled = alarms.m_AlarmTag3Enabled = 1;
        alarms.m_FileName1Enabled = alarms.m_OutputOption2 = 1;
        alarms.m_AlarmTag1 = Handle("D11");
        alarms.m_AlarmTag2 = Handle("D12");
        alarms.m_AlarmTag3 = Handle("D13");
        alarms.m_OutputTag1 = Handle("D15");
        alarms.m_OutputTag2 = Handle("D16");
        alarms.m_SingleChannelAddress = 1;
        alarms.m_ChannelCount = 1;
        alarms.m_Cells.SetSize(4 * 16);
        alarms.m_Cells[0].m_BitTag = Handle("D20");
        request.m_Messages.m_SwitchByDevice = 1;
        request.m_Messages.m_SwitchAddress = Handle("D50");
    }

    Lines Export()
    {
        TextCsvExchange request;
        Fill(request, true);
        EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
        return CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    }

    bool m_withAddresses = true;
};

TEST_F(SettingsTable280, TheHeadHoldsFiveTitlesTheLoggingEntryAndNoPasswordBlock)
{
    ASSERT_NE(m_serializer, nullptr);
    const Lines table = Export();
    ASSERT_GE(table.size(), 9u);
    EXPECT_EQ(Written(table[2]), (Cells{"T20155", "T20233", "T20234", "T20236", "T20240"}));
    EXPECT_EQ(Written(table[5]), (Cells{"T20145", "T20151", "D11", "T20312", "D12", "T20157", "D13", "T20161", "1",
                                        "T20172", "D20", "T20175", "D15", "T20321", "D16"}));
    EXPECT_EQ(table[6][0], "T20147") << "no row of the device logs";
    EXPECT_EQ(Written(table[7]), (Cells{"T20148"}));
    EXPECT_EQ(Written(table[8]), (Cells{"T20149", "T20063", "D50"}));
    for (size_t n = 9; n < table.size(); ++n)
        EXPECT_EQ(Written(table[n]), Cells{}) << "line " << n + 1;

    TextCsvExchange back;
    Fill(back, false);
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const CellTableSetting& alarms = back.m_Bundle.m_CellTable;
    EXPECT_EQ(alarms.m_AlarmTag1, m_devices.HandleOfText("D11"));
    EXPECT_EQ(alarms.m_AlarmTag3, m_devices.HandleOfText("D13"));
    EXPECT_EQ(alarms.m_Cells[0].m_BitTag, m_devices.HandleOfText("D20"));
    EXPECT_EQ(back.m_Messages.m_SwitchAddress, m_devices.HandleOfText("D50"));
}

TEST_F(SettingsTable280, AHeadOfThe270TitlesIsRefusedAtTheFourthTitle)
{
    ASSERT_NE(m_serializer, nullptr);
    Lines table = Export();
    ASSERT_GE(table.size(), 3u);
    table[2] = {"T20155", "T20233", "T20234", "T20240"};
    m_folder.Write("settings.csv", TextOf(table));

    TextCsvExchange back;
    Fill(back, false);
    const size_t before = m_boxes.Count();
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0);
    ASSERT_GT(m_boxes.Count(), before);
    EXPECT_EQ(m_boxes.Boxes()[before].text, "Line 3, column 4: M25012");
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << "nothing is taken over";
}
} // namespace SettingsTable280Test
