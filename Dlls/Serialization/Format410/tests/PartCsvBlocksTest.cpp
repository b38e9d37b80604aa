// The part row blocks by their 4.10 numbers: the tag rows keep their labels, and block 14 writes its
// font list label under one number and is read back comparing it under the paired one.
#include "Format410/Records/PartCsvBlocks.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CCsvFile.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records410.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
// String resources that answer every user-interface number with "T" and the number, so that no two
// numbers share a text.
class DistinctTexts : public ::testing::Test
{
protected:
    DistinctTexts()
        : m_strings(
              [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                      return 0;
                  CString text;
                  text.Format(message == WM_STR_GET_UI_TEXT ? "T%u" : "M%u", static_cast<unsigned>(wParam));
                  *reinterpret_cast<CString*>(lParam) = text;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    }

    std::string Written(const std::function<void(CCsvFile&)>& write)
    {
        const std::string path = m_folder.File("blocks.csv");
        {
            CCsvFile out;
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            out.SetSeparator(",");
            write(out);
            out.WriteLineEnd();
        }
        return TempFolder::Read(path);
    }

    CCsvFile& Reading(const std::string& line)
    {
        m_csv = std::make_unique<CCsvFile>();
        m_csv->SetSeparator(",");
        EXPECT_TRUE(m_csv->OpenForRead(m_folder.Write("in.csv", line).c_str()));
        return *m_csv;
    }

    SlotTableProcess m_process;
    RecordingWindow m_strings;
    TempFolder m_folder;
    std::unique_ptr<CCsvFile> m_csv;
    Command410 m_part;
};

TEST_F(DistinctTexts, Block14WritesTheFontListUnder20126AndIsReadComparingItUnder20010)
{
    ButtonPartsRecord editor;
    editor.m_AppearanceMode = 0;
    editor.m_TextSource = 1; // message texts: no font cell
    const std::string line =
        Written([&](CCsvFile& csv) { EXPECT_TRUE(ser410::PartCsvBlocks::WriteBlock14(m_part, editor, csv)); });
    EXPECT_EQ("T20124,T20223,T20126,\r\n", line);

    // where the string resources give the two numbers apart the written label is refused at its cell
    ButtonPartsRecord read;
    read.m_AppearanceMode = 0;
    int column = 0;
    EXPECT_FALSE(m_part.ReadCsvBlock15(read, column, Reading(line)));
    ASSERT_EQ(1u, m_csv->GetErrors().size());
    EXPECT_EQ(25012, m_csv->GetErrors()[0].m_MessageId);
    EXPECT_EQ(2, m_csv->GetErrors()[0].m_Column);

    column = 0;
    EXPECT_TRUE(m_part.ReadCsvBlock15(read, column, Reading("T20124,T20223,T20010,\r\n")));
    EXPECT_EQ(1u, read.m_TextSource);
    EXPECT_TRUE(m_csv->GetErrors().empty());
}

TEST_F(DistinctTexts, TheTagRowsOf410StandUnderTheirLabels)
{
    const struct
    {
        BOOL (*write)(CPartFileRecord&, CCsvFile&, uint32_t);
        const char* label;
    } rows[] = {
        {ser410::PartCsvBlocks::WriteBlock9, "T20080"},  {ser410::PartCsvBlocks::WriteBlock10, "T20069"},
        {ser410::PartCsvBlocks::WriteBlock11, "T20090"}, {ser410::PartCsvBlocks::WriteBlock12, "T20063"},
        {ser410::PartCsvBlocks::WriteBlock16, "T20281"},
    };
    for (const auto& row : rows)
    {
        const std::string line = Written([&](CCsvFile& csv) { row.write(m_part, csv, 0); });
        EXPECT_EQ(0u, line.find(row.label)) << line;
    }
}
} // namespace
