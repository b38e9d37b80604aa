// The message import file's two layouts as tables of small files: which layout the first line gives,
// the fields of each record, the rows kept before a bad record, the text limit and the code pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectPages/Display/MessageImportReader.h"

namespace
{
std::vector<CString> CodePages()
{
    return {"Japanese", "Western", "Korean", "Chinese", "Taiwan", "Cyrillic", "Baltic", "Eastern", "Windows"};
}

// The rows as "number|code page|text|font|face|charset|height|style".
std::vector<std::string> Rows(const MessageImportReader::Result& result)
{
    std::vector<std::string> rows;
    for (const MessageImportRow& row : result.rows)
    {
        std::string joined;
        for (int i = 0; i < MessageImportRow::kColumnCount; ++i)
            joined += (i == 0 ? "" : "|") + std::string(row.m_Texts[static_cast<size_t>(i)]);
        rows.push_back(joined);
    }
    return rows;
}

TEST(MessageImportReaderTest, TheFirstLineChoosesTheLayoutAndABadRecordEndsTheReading)
{
    const std::string longText(3750, 'x');
    const struct
    {
        const char* name;
        std::string file;
        bool extended;
        bool error;
        std::vector<std::string> rows;
    } cases[] = {
        {"simple from the first line",
         "1,Western,\"Pump on\"<CR>\n2 , Japanese ,\"a,\"\"b\"<cr>\n",
         false,
         false,
         {"1|Western|Pump on|||||", "2|Japanese|a,\"\"b|||||"}},
        {"a first line without separators is skipped",
         "Messages\n3,Western,\"x\"<CR>\n",
         false,
         false,
         {"3|Western|x|||||"}},
        {"a line without the end marker",
         "1,Western,\"a\"<CR>\n2,Western,\"b\"\n3,Western,\"c\"<CR>\n",
         false,
         true,
         {"1|Western|a|||||"}},
        {"an unknown code page",
         "1,Western,\"a\"<CR>\n2,Greek,\"b\"<CR>\n",
         false,
         true,
         {"1|Western|a|||||"}},
        {"a number with a letter", "1a,Western,\"a\"<CR>\n", false, true, {}},
        {"a text without quotes", "1,Western,a<CR>\n", false, true, {}},
        {"a line that begins with the separator", ",Western,\"a\"<CR>\n", false, true, {}},
        {"the longest text",
         "1,Western,\"" + longText + "\"<CR>\n",
         false,
         false,
         {"1|Western|" + longText + "|||||"}},
        {"one byte too many", "1,Western,\"" + longText + "x\"<CR>\n", false, true, {}},
        {"an empty file", "", false, true, {}},
        {"extended: a heading and records",
         "No,Text\n5,western,plain,3\n6,Japanese,\"say \"\"hi\"\"\",\n",
         true,
         false,
         {"5|western|plain|3||||", "6|Japanese|say \"hi\"|||||"}},
        {"extended: a quoted text over two lines",
         "No,Text\n7,Western,\"line one\nline two\",2\n",
         true,
         false,
         {"7|Western|line one\\nline two|2||||"}},
        {"extended: the file ends inside a quote", "No,Text\n7,Western,\"open\n", true, true, {}},
        {"extended: a heading alone", "No,Text,,\n", true, true, {}},
        {"extended: a quote followed by a letter",
         "No,Text\n1,Western,ok\n2,Western,\"a\"b,1\n",
         true,
         true,
         {"1|Western|ok|||||"}},
        {"extended: an empty text", "No,Text\n1,Western,,1\n", true, true, {}},
        {"extended: the Windows fields",
         "No,Text\n8,Windows,\"Tank\",2, Arial ,Western , 16 ,Bold\n",
         true,
         false,
         {"8|Windows|Tank|2|Arial|Western|16|Bold"}},
        {"extended: a Windows record without its height",
         "No,Text\n8,Windows,Tank,2,Arial,Western\n",
         true,
         true,
         {}},
    };
    const MessageImportReader reader(',', CodePages());
    for (const auto& c : cases)
    {
        const MessageImportReader::Result result = reader.Read(c.file);
        EXPECT_EQ(result.extended, c.extended) << c.name;
        EXPECT_EQ(result.formatError, c.error) << c.name;
        EXPECT_EQ(Rows(result), c.rows) << c.name;
    }
}

// The export names a text's own Windows font "Windows", which need not be one of the code-page names.
TEST(MessageImportReaderTest, AWindowsRecordIsReadWhereNoCodePageIsNamedWindows)
{
    std::vector<CString> names = CodePages();
    names.back() = "Unknown";
    const MessageImportReader::Result result =
        MessageImportReader(',', names).Read("No,Text\n8,Windows,\"Tank\",000,Arial,Greek,16,Bold\n");
    EXPECT_FALSE(result.formatError);
    EXPECT_EQ(Rows(result), std::vector<std::string>{"8|Windows|Tank|000|Arial|Greek|16|Bold"});
}

TEST(MessageImportReaderTest, TheSemicolonFileTypeSeparatesBySemicolons)
{
    const MessageImportReader reader(';', CodePages());
    const MessageImportReader::Result result = reader.Read("1;Western;\"a,b\"<CR>\n");
    EXPECT_FALSE(result.formatError);
    EXPECT_EQ(Rows(result), std::vector<std::string>{"1|Western|a,b|||||"});
}

// The index is the first name equal in letter case too; any other spelling counts as the last (9). An
// index outside 1..9 has no name.
TEST(MessageImportReaderTest, CodePagesAreFoundByTheirExactNameAndBounded)
{
    const MessageImportReader reader(',', CodePages());
    EXPECT_EQ(reader.CodePageIndex("Japanese"), 1);
    EXPECT_EQ(reader.CodePageIndex("Eastern"), 8);
    EXPECT_EQ(reader.CodePageIndex("japanese"), 9);
    EXPECT_EQ(reader.CodePageIndex("Greek"), 9);
    EXPECT_EQ(std::string(reader.CodePageName(2)), "Western");
    for (int index : {0, 10, -1, 255})
        EXPECT_TRUE(reader.CodePageName(index).IsEmpty()) << index;
}

TEST(MessageImportReaderTest, AFaceNameNeverOverrunsTheFontsField)
{
    LOGFONTA font;
    std::memset(&font, 'z', sizeof font);
    MessageImportReader::CopyFaceName(font, CString(std::string(40, 'F').c_str()));
    EXPECT_EQ(std::string(font.lfFaceName), std::string(31, 'F'));
    MessageImportReader::CopyFaceName(font, "Arial");
    EXPECT_EQ(std::string(font.lfFaceName), "Arial");
}
} // namespace
