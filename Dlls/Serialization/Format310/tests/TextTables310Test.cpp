// The project settings table (1071, 1072) through the installed Tavo 3.10 library: its project block
// holds the four system addresses of format 3.10 (no panel address, none of the two later ones), each
// while its flag is set, and reads back; a pair of another format after them is refused at its cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "Records/Project/SystemAddressPairs.h"
#include "TextTablesFixture.h"

namespace TextTables310Test
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;

const char* const kAddressTexts[] = {"D36", "D80", "D56", "D100", "D116", "D6", "D7"};

class TextTables310 : public TextTablesFixture
{
protected:
    TextTables310() : TextTablesFixture("Tavo\\TavoSerialization_310.dll")
    {
        for (const char* text : kAddressTexts)
            m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text);
    }

    // Every system address in use, or every one in use but gone (a table read back fills them).
    void Fill(TextCsvExchange& request, bool addresses)
    {
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        ProjectSettings& settings = request.m_Bundle.m_Settings;
        for (size_t i = 0; i < kSystemAddressPairs.size(); ++i)
        {
            settings.*kSystemAddressPairs[i].flag = 1;
            settings.*kSystemAddressPairs[i].address = addresses ? m_devices.HandleOfText(kAddressTexts[i]) : 0;
        }
    }

    // The line of the project block.
    static const std::vector<std::string>* ProjectLine(const Lines& table)
    {
        for (const std::vector<std::string>& line : table)
            if (!line.empty() && line[0] == "T20144")
                return &line;
        return nullptr;
    }
};

TEST_F(TextTables310, TheProjectBlockHoldsTheFourSystemAddressesOfTheFormatAndReadsBack)
{
    TextCsvExchange request;
    Fill(request, true);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines written = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    const std::vector<std::string>* project = ProjectLine(written);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(*project, (std::vector<std::string>{"T20144", "T20150", "D80", "T20156", "D56", "T20160", "D100",
                                                  "T20063", "D116"}));

    TextCsvExchange back;
    Fill(back, false);
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const ProjectSettings& read = back.m_Bundle.m_Settings;
    EXPECT_EQ(read.m_Addr80, m_devices.HandleOfText("D80"));
    EXPECT_EQ(read.m_Addr116, m_devices.HandleOfText("D116"));
    EXPECT_EQ(read.m_Addr36, 0u) << "no panel address in this format's table";
}

TEST_F(TextTables310, APairOfTheLaterFormatsAfterTheFourIsRefused)
{
    TextCsvExchange request;
    Fill(request, true);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    Lines table = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    for (std::vector<std::string>& line : table)
        if (!line.empty() && line[0] == "T20144")
            line.insert(line.end(), {"T20409", "D6"});
    m_folder.Write("settings.csv", TextOf(table));
    TextCsvExchange back;
    Fill(back, false);
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0);
    EXPECT_EQ(back.m_Bundle.m_Settings.m_SystemAddress6, 0u);
}
} // namespace TextTables310Test
