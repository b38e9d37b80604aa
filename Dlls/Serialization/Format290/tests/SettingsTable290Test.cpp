// The project settings table (1071, 1072) through the installed Mivo 2.90 library: the head's third line
// holds the five block titles of this format, the table reads back, and a head of the 2.70 table's four
// titles is refused at the title that differs with nothing taken over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "TextTablesFixture.h"

namespace SettingsTable290Test
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;
using Cells = std::vector<std::string>;

class SettingsTable290 : public TextTablesFixture
{
protected:
    SettingsTable290() : TextTablesFixture("Mivo\\MivoSerialization_290.dll")
    {
        m_devices.Add(1, 0, 11, 255, "D11");
    }

    // The alarm log's first address on, the project's link address off.
    void Fill(TextCsvExchange& request, uint32_t address)
    {
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        request.m_Bundle.m_Settings.m_OlderBinaryFile.m_LinkFlag1 = 0;
        request.m_Bundle.m_CellTable.m_AlarmTag1Enabled = 1;
        request.m_Bundle.m_CellTable.m_AlarmTag1 = address;
    }

    static Cells Written(Cells line)
    {
        while (!line.empty() && line.back().empty())
            line.pop_back();
        return line;
    }
};

TEST_F(SettingsTable290, TheHeadHoldsFiveTitlesAndTheTableReadsBack)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    Fill(request, m_devices.HandleOfText("D11"));
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines table = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    ASSERT_GE(table.size(), 6u);
    EXPECT_EQ(Written(table[2]), (Cells{"T20155", "T20233", "T20234", "T20236", "T20240"}));
    EXPECT_EQ(table[5][0], "T20145");

    TextCsvExchange back;
    Fill(back, 0);
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, m_devices.HandleOfText("D11"));
}

TEST_F(SettingsTable290, AHeadOfThe270TitlesIsRefusedAtTheFourthTitle)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    Fill(request, m_devices.HandleOfText("D11"));
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    Lines table = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    ASSERT_GE(table.size(), 3u);
    table[2] = {"T20155", "T20233", "T20234", "T20240"};
    m_folder.Write("settings.csv", TextOf(table));

    TextCsvExchange back;
    Fill(back, 0);
    const size_t before = m_boxes.Count();
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0);
    ASSERT_GT(m_boxes.Count(), before);
    EXPECT_EQ(m_boxes.Boxes()[before].text, "Line 3, column 4: M25012");
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << "nothing is taken over";
}
} // namespace SettingsTable290Test
