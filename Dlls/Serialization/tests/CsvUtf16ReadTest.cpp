// Reading a UTF-16 table through the text converter stand-in: the code-page exchange file, the
// converted rows, the exchange files removed, and a converter that is missing or fails.
#include <gtest/gtest.h>

#include <string>

#include "CCsvFile.h"
#include "CTableConverter.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "RecordingWindow.h"
#include "Records/Fonts/CFontEntryList.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace CsvUtf16ReadTests
{
// UTF-16 little-endian bytes of a text given as UTF-16 code units.
std::string Utf16Bytes(const std::u16string& text)
{
    // The text starts with the byte order mark FF FE, which identifies it as little-endian UTF-16.
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text)
    {
        // The low byte goes first, whatever the machine's own order: U+65E5 becomes E5 65.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Two recording windows stand in for the project manager and the font manager. They answer through
// the slot table, so the code under test gets its project folder and its character sets from this
// fixture. The project folder and the folder of the tables are separate, so the exchange files are
// looked for apart from the table being read.
class CsvUtf16ReadTest : public ::testing::Test
{
protected:
    CsvUtf16ReadTest()
        : m_projectManager(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The path is read when the message arrives; any other message also gets 1, with
                  // its lParam left untouched.
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
                  return 1;
              }),
          m_fontManager(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_FONT_GET_FONT_LIST)
                      return 0;
                  auto* fonts = reinterpret_cast<CFontEntryList*>(lParam);
                  // Font 1 carries code page 932 and font 2 code page 936, the two pairs the
                  // code-page file is expected to list.
                  for (uint8_t number : {1, 2})
                  {
                      auto* font = new FontEntry;
                      font->m_FontNumber = number;
                      font->m_FontValue = number == 1 ? 932 : 936;
                      fonts->m_Entries.Add(font);
                  }
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fontManager.Handle());
    }

    // Members are destroyed in reverse order, so the windows go before the folder their handler
    // reads and before the process that holds the slot table.
    SlotTableProcess m_process;
    TempFolder m_project;
    TempFolder m_tables;
    RecordingWindow m_projectManager;
    RecordingWindow m_fontManager;
};

TEST_F(CsvUtf16ReadTest, CodePageFileListsTheProjectsCharacterSets)
{
    const std::string path = m_project.File("CodePageInfo.txt");
    ASSERT_TRUE(CTableConverter::WriteCodePageInfo(path.c_str()));
    EXPECT_EQ(TempFolder::Read(path), "1=932\r\n2=936\r\n");
}

TEST_F(CsvUtf16ReadTest, ConverterPathAndFoldersAreQuoted)
{
    // The folder ends in a backslash, and the expected command joins PLUGINS to it without adding
    // another.
    const CTableConverter converter("C:\\Program Files\\VQ\\");
    EXPECT_EQ(
        converter.CommandLine("C:\\My Tables\\a.csv", "C:\\Projects\\Line 1"),
        "\"C:\\Program Files\\VQ\\PLUGINS\\Codexa\" -FROMTB:0 -IMPORTUNICODEFILE:\"C:\\My Tables\\a.csv\" "
        "-IMPORTUNICODEPROJ:\"C:\\Projects\\Line 1\"");
}

TEST_F(CsvUtf16ReadTest, TableImportsThroughTheConverter)
{
    // A table another program wrote: a quoted field with a tab and a quote, a comma, and Japanese text.
    const std::string table = m_tables.Write(
        "texts table.csv", Utf16Bytes(u"No\tText\r\n1\t\"a\tb \"\"q\"\"\"\r\n2\tx,y\r\n3\t\u65e5\u672c\r\n"));
    CCsvFile csv;
    csv.SetConverterFolder(InstallationFolder().c_str());
    // The tab describes the source table; once the converted rows are open, the reader's separator
    // is expected to be a comma.
    csv.SetSeparator("\t");
    ASSERT_TRUE(csv.OpenForRead(table.c_str()));
    EXPECT_STREQ(csv.GetSeparator(), ",");
    // The last cell is the code page 932 form of U+65E5 U+672C, two bytes each: 93 FA and 96 7B.
    // The quoted cell keeps its tab, and each doubled quote becomes one.
    const char* expected[][2] = {
        {"No", "Text"}, {"1", "a\tb \"q\""}, {"2", "x,y"}, {"3", "\x93\xfa\x96\x7b"}};
    for (const auto& row : expected)
    {
        // The header is read as an ordinary row, so NextLine comes only after the cells are
        // compared.
        CString first;
        CString second;
        ASSERT_TRUE(csv.GetFieldText(0, first, 0)) << row[0];
        ASSERT_TRUE(csv.GetFieldText(1, second, 0)) << row[0];
        EXPECT_EQ(first, row[0]);
        EXPECT_EQ(second, row[1]) << row[0];
        csv.NextLine();
    }
    EXPECT_EQ(TempFolder::Read(m_project.File("MBCSData.txt")), "") << "the converted file is removed";
    EXPECT_EQ(TempFolder::Read(m_project.File("CodePageInfo.txt")), "") << "the code-page file is removed";
}

TEST_F(CsvUtf16ReadTest, MissingOrFailingConverterAnswersZero)
{
    // This table exists and is well formed, so the first open can fail only over the converter's
    // folder.
    const std::string table = m_tables.Write("t.csv", Utf16Bytes(u"a\tb\r\n"));
    CCsvFile missing;
    missing.SetConverterFolder(m_tables.Path().c_str()); // no PLUGINS folder here
    missing.SetSeparator("\t");
    EXPECT_FALSE(missing.OpenForRead(table.c_str()));
    EXPECT_TRUE(missing.HasErrors());

    CCsvFile failing;
    failing.SetConverterFolder(InstallationFolder().c_str());
    failing.SetSeparator("\t");
    EXPECT_FALSE(failing.OpenForRead(m_tables.File("no such table.csv").c_str()))
        << "the converter exits non-zero";
    EXPECT_EQ(TempFolder::Read(m_project.File("MBCSData.txt")), "");
}
} // namespace CsvUtf16ReadTests
