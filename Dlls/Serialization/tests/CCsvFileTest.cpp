// CCsvFile against golden bytes, reading back what it wrote, the line ends and quotes of hand-made
// files, broken quoting and the typed accessors with their error ids.
#include "CCsvFile.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

#include "Contracts/Hub/HubMessages.h"
#include "MessageBoxAnswerer.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace CCsvFileTests
{
// One field for each reason to quote (separator, quote, line break, outer blanks), with a plain
// and an empty one that need no quotes.
const std::vector<std::string> kAwkwardFields = {"plain",        "a,b",      "say \"hi\"",
                                                 "two\r\nlines", " padded ", ""};

// The doubles provide the hub that checks integers and the message texts, such as "M25010" for id
// 25010, that appear in reported errors.
class CCsvFileTest : public ::testing::Test
{
protected:
    // The table is a local object, so it is destroyed before the caller reads the file at the
    // returned path. The separator is set after opening but before the first field, which is early
    // enough to choose the file's encoding.
    std::string WriteRow(const std::vector<std::string>& fields, LPCSTR separator)
    {
        const std::string path = m_folder.File("out.csv");
        CCsvFile csv;
        EXPECT_TRUE(csv.OpenForWrite(path.c_str()));
        csv.SetSeparator(separator);
        for (const std::string& field : fields)
            EXPECT_TRUE(csv.WriteField(field.c_str())) << field;
        EXPECT_TRUE(csv.WriteLineEnd());
        return path;
    }

    // Reads the first line of a file and answers its fields, the extra empty one included.
    std::vector<std::string> ReadFirstRow(const std::string& path, CCsvFile& csv)
    {
        // The table belongs to the caller, who can go on with its later lines. The loop relies on
        // GetFieldText answering FALSE for the first column past the end of the line.
        csv.SetSeparator(",");
        EXPECT_TRUE(csv.OpenForRead(path.c_str()));
        std::vector<std::string> fields;
        CString field;
        for (int column = 0; csv.GetFieldText(column, field, 0); ++column)
            fields.push_back(static_cast<LPCSTR>(field));
        return fields;
    }

    ServiceDoubles m_services;
    TempFolder m_folder;
};

// Puts a zero byte after each character, which is little-endian UTF-16 for ASCII text and for no
// other.
std::string Utf16(const std::string& ascii)
{
    std::string bytes;
    for (char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// The separator stands between fields, so the empty last field leaves a comma just before the line
// end. The CR LF inside a field is written as a bare LF; the reader turns it back into CR LF.
TEST_F(CCsvFileTest, EightBitFieldsAreQuotedByTheRule)
{
    const std::string path = WriteRow(kAwkwardFields, ",");
    EXPECT_EQ("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded \",\r\n", TempFolder::Read(path));
}

// Past the first field of a line: a carriage return alone needs no quotes, a space at either end does,
// another list separator is an ordinary character.
TEST_F(CCsvFileTest, FieldsAfterTheFirstAreQuotedByTheSameRule)
{
    const std::string path = WriteRow({"first", "cr\ronly", " lead", "trail ", "x;y", "", "a\"b"}, ",");
    EXPECT_EQ("first,cr\ronly,\" lead\",\"trail \",x;y,,\"a\"\"b\"\r\n", TempFolder::Read(path));
}

// Reads the row back through the same class, so what writing changes, such as doubled quotes and
// the shortened line break, has to be undone by reading.
TEST_F(CCsvFileTest, EveryWrittenFieldReadsBackUnchanged)
{
    const std::string path = WriteRow(kAwkwardFields, ",");
    CCsvFile csv;
    std::vector<std::string> expected = kAwkwardFields;
    expected.push_back(""); // every row ends with one empty field
    EXPECT_EQ(expected, ReadFirstRow(path, csv));
    EXPECT_EQ(2, csv.GetLineCount()) << "one line end gives two rows";
    EXPECT_EQ(1, csv.NextLine());
    EXPECT_FALSE(csv.HasDataFromColumn(0)) << "the row after the last line end is blank";
}

// A tab as separator selects UTF-16 with the byte order mark at the start of the file. The comma
// is not the separator here, and "a,b" is quoted nonetheless.
TEST_F(CCsvFileTest, Utf16TablesStartWithTheMarkAndQuoteCommas)
{
    const std::string path = WriteRow({"x", "a,b", "c"}, "\t");
    EXPECT_EQ("\xFF\xFE" + Utf16("x\t\"a,b\"\tc\r\n"), TempFolder::Read(path));
}

TEST_F(CCsvFileTest, Utf16PiecesOfAnyLengthAreWritten)
{
    // The field takes 40000 bytes in UTF-16 and must arrive whole, however the conversion divides
    // its work.
    const std::string longText(20000, 'q');
    const std::string path = WriteRow({"x", longText}, "\t");
    EXPECT_EQ("\xFF\xFE" + Utf16("x\t" + longText + "\r\n"), TempFolder::Read(path));
}

TEST_F(CCsvFileTest, Utf16ConversionFailureAnswersZero)
{
    const std::string path = m_folder.File("bad.csv");
    CCsvFile csv;
    ASSERT_TRUE(csv.OpenForWrite(path.c_str()));
    // The tab matters here: it makes the fields go through the conversion from the code page, the
    // step that is meant to fail.
    csv.SetSeparator("\t");
    csv.SetCodePage(932);
    EXPECT_TRUE(csv.WriteField("ok"));
    EXPECT_FALSE(csv.WriteField("\x82")) << "a lead byte without its trail byte";
}

// A refused separator leaves the earlier one in force.
TEST_F(CCsvFileTest, SeparatorOfTwoCharactersIsRefused)
{
    CCsvFile csv;
    ASSERT_TRUE(csv.SetSeparator(";"));
    EXPECT_FALSE(csv.SetSeparator(";;"));
    EXPECT_STREQ(";", csv.GetSeparator());
}

// Each expected row ends with the extra empty field that the reader gives, so the line of a blank
// alone yields two empty texts: its own field and the extra one.
TEST_F(CCsvFileTest, LineEndsOfHandMadeFiles)
{
    struct Case
    {
        std::string file;
        std::vector<std::string> firstRow;
    } cases[] = {
        {"ab,cd\nef", {"ab", "cd", ""}},       // a bare LF loses nothing
        {"ab,cd\r\nef", {"ab", "cd", ""}},     // the CR of CR LF goes
        {",x", {"", "x", ""}},                 // a separator first gives an empty first field
        {"\"a\nb\",c", {"a\r\nb", "c", ""}},   // an LF inside quotes does not split
        {"\"q\"\"\",z\r\n", {"q\"", "z", ""}}, // a doubled quote gives one
        {" a , b ", {"a", "b", ""}},           // bare fields lose their spaces
        {"last\x1A,junk", {"last", ""}},       // the end-of-file mark ends the text
        {"a\"b, c\"\r\n", {"a\"b", "c\"", ""}}, // a quote inside a bare field is kept
        {"x\r,y \r\n", {"x\r", "y", ""}},      // a CR before no LF stays
        {" \r\nz", {"", ""}},                  // a line of a blank alone
    };
    for (const Case& c : cases)
    {
        CCsvFile csv;
        EXPECT_EQ(c.firstRow, ReadFirstRow(m_folder.Write("in.csv", c.file), csv)) << c.file;
    }
}

TEST_F(CCsvFileTest, BrokenQuotingIsReportedAtItsLineAndColumn)
{
    CCsvFile csv;
    csv.SetSeparator(",");
    // The quote before open has no partner in the rest of the file. The error belongs to that cell
    // alone: column 0 of the same line still reads.
    ASSERT_TRUE(csv.OpenForRead(m_folder.Write("in.csv", "1,2\r\n3,\"open,4\r\n5,6\r\n").c_str()));
    ASSERT_EQ(1, csv.NextLine());
    CString field;
    EXPECT_TRUE(csv.GetFieldText(0, field, 25010));
    EXPECT_FALSE(csv.GetFieldText(1, field, 25010));
    ASSERT_EQ(1u, csv.GetErrors().size());
    // Lines and columns in the error list count from 0, so the second line and second column are
    // both 1.
    EXPECT_EQ(1, csv.GetErrors()[0].m_Line);
    EXPECT_EQ(1, csv.GetErrors()[0].m_Column);
    EXPECT_EQ(25010, csv.GetErrors()[0].m_MessageId);
    EXPECT_EQ(CString("M25010"), csv.GetErrors()[0].m_Text);
}

// Four reads fail, at columns 1, 5, 6 and 99, and each adds one error. 1e5 is refused because an
// exponent needs its sign, as in 2.5E+003.
TEST_F(CCsvFileTest, TypedAccessorsCheckAndReport)
{
    CCsvFile csv;
    csv.SetSeparator(",");
    ASSERT_TRUE(csv.OpenForRead(m_folder.Write("in.csv", "12,1.5,-3,ff,2.5E+003,1e5,x\r\n").c_str()));
    int32_t number = 0;
    EXPECT_TRUE(csv.GetFieldInt(0, number, 7));
    EXPECT_EQ(12, number);
    double real = 0;
    EXPECT_FALSE(csv.GetFieldDouble(1, real, 7)) << "a point fails the integer check";
    EXPECT_TRUE(csv.GetFieldCheckedDouble(1, real, 7));
    EXPECT_EQ(1.5, real);
    EXPECT_TRUE(csv.GetFieldCheckedDouble(4, real, 7));
    EXPECT_EQ(2500.0, real);
    EXPECT_FALSE(csv.GetFieldCheckedDouble(5, real, 7));
    uint64_t hex = 0;
    EXPECT_TRUE(csv.GetFieldHex64(3, hex, 7));
    EXPECT_EQ(0xFFu, hex);
    EXPECT_FALSE(csv.GetFieldInt(6, number, 7));
    EXPECT_FALSE(csv.GetFieldInt(99, number, 7)) << "no such column";
    EXPECT_EQ(12, number) << "a failed read leaves the value";
    ASSERT_EQ(4u, csv.GetErrors().size());
    EXPECT_EQ(99, csv.GetErrors().back().m_Column);

    // The line end after the only row gives a blank second row, so the first step succeeds. The
    // step after it leaves no current line, and errors reported then carry line -1.
    EXPECT_EQ(1, csv.NextLine());
    EXPECT_EQ(-1, csv.NextLine()) << "past the last row";
    EXPECT_FALSE(csv.GetFieldInt(0, number, 8)) << "no current line";
    EXPECT_EQ(-1, csv.GetErrors().back().m_Line);
}

// Digits with an optional leading minus pass by the hub's own rule and are not asked about; the hub is
// asked once a file for each other text, and its answer, a refusal too, holds for every repeat.
TEST_F(CCsvFileTest, EachIntegerTextIsCheckedByTheHubOnceAFile)
{
    CCsvFile csv;
    csv.SetSeparator(",");
    // The text x stands in three cells over two lines. That makes three errors but a single
    // question to the hub, so the answer is kept across lines.
    const std::string path = m_folder.Write("in.csv", "12,x,12,x,7\r\n12,7,x\r\n");
    ASSERT_TRUE(csv.OpenForRead(path.c_str()));
    int32_t number = 0;
    EXPECT_TRUE(csv.GetFieldInt(0, number, 7));
    EXPECT_FALSE(csv.GetFieldInt(1, number, 7));
    EXPECT_TRUE(csv.GetFieldInt(2, number, 7));
    EXPECT_FALSE(csv.GetFieldInt(3, number, 7));
    EXPECT_TRUE(csv.GetFieldInt(4, number, 7));
    EXPECT_EQ(7, number);
    EXPECT_EQ(1, csv.NextLine());
    EXPECT_TRUE(csv.GetFieldInt(0, number, 7));
    EXPECT_TRUE(csv.GetFieldInt(1, number, 7));
    EXPECT_FALSE(csv.GetFieldInt(2, number, 7));
    EXPECT_EQ(3u, csv.GetErrors().size()) << "every refused cell is an error of its own";
    EXPECT_EQ(1, m_services.m_hub.Count(WM_HUB_VALIDATE_INTEGER)) << "x alone";

    // The remembered answers end with the file, so the count goes from 1 to 2 for the same text.
    csv.Close();
    ASSERT_TRUE(csv.OpenForRead(path.c_str()));
    EXPECT_FALSE(csv.GetFieldInt(1, number, 7));
    EXPECT_EQ(2, m_services.m_hub.Count(WM_HUB_VALIDATE_INTEGER)) << "a file opened again is asked again";
}

// A field that holds the expected number's own text needs no question; any other goes the typed way.
TEST_F(CCsvFileTest, AFieldIsComparedWithANumber)
{
    CCsvFile csv;
    csv.SetSeparator(",");
    const std::string path = m_folder.Write("in.csv", "12,-7,012,13,x,+12\r\n");
    ASSERT_TRUE(csv.OpenForRead(path.c_str()));
    // Error 7 is for a text that is no integer, 8 for an integer with another value. 012 is not
    // the text "12" but has its value and so is equal; 13 gives 8, while x and +12 give 7.
    struct Case
    {
        int column;
        int32_t value;
        bool equal;
        int error; // 0 for none
    } cases[] = {{0, 12, true, 0},  {1, -7, true, 0},  {2, 12, true, 0},
                 {3, 12, false, 8}, {4, 12, false, 7}, {5, 12, false, 7}};
    for (const Case& c : cases)
    {
        // Cleared for each case, so the list holds the errors of this comparison alone.
        csv.ClearErrors();
        EXPECT_EQ(c.equal, csv.CheckFieldInt(c.column, c.value, 7, 8) != FALSE) << c.column;
        ASSERT_EQ(c.error != 0 ? 1u : 0u, csv.GetErrors().size()) << c.column;
        if (c.error != 0)
        {
            EXPECT_EQ(c.error, csv.GetErrors()[0].m_MessageId) << c.column;
        }
    }
    EXPECT_EQ(2, m_services.m_hub.Count(WM_HUB_VALIDATE_INTEGER)) << "x and +12: digits pass by the hub's rule";
}

// Short fields of one line are checked where they lie, long or multi-line ones read whole: both the same.
TEST_F(CCsvFileTest, ShortAndLongFieldsReadAlike)
{
    CCsvFile csv;
    csv.SetSeparator(",");
    // 40 digits, of which 38 are leading zeros: the length must not stop the field from reading as
    // 42.
    const std::string longNumber = std::string(38, '0') + "42";
    ASSERT_TRUE(csv.OpenForRead(
        m_folder.Write("in.csv", "7," + longNumber + ",\"two\r\nlines\",label,lab\r\n").c_str()));
    int32_t number = 0;
    EXPECT_TRUE(csv.GetFieldInt(0, number, 7));
    EXPECT_EQ(7, number);
    EXPECT_TRUE(csv.GetFieldInt(1, number, 7));
    EXPECT_EQ(42, number);
    EXPECT_FALSE(csv.GetFieldInt(2, number, 7)) << "two lines are no number";
    EXPECT_TRUE(csv.CheckFieldText(2, "two\r\nlines", 8, 9));
    EXPECT_TRUE(csv.CheckFieldText(3, "label", 8, 9));
    EXPECT_FALSE(csv.CheckFieldText(4, "label", 8, 9));
    // A text that merely begins the other does not match, whichever of the two is longer: lab
    // against label and label against labels both fail.
    EXPECT_FALSE(csv.CheckFieldText(3, "labels", 8, 9));
    EXPECT_FALSE(csv.CheckFieldText(20, "label", 8, 9));
    ASSERT_EQ(4u, csv.GetErrors().size());
    // The failures in the order they were made. For CheckFieldText, 8 reports a column that does
    // not exist and 9 a text that differs.
    const int expected[][2] = {{2, 7}, {4, 9}, {3, 9}, {20, 8}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i][0], csv.GetErrors()[i].m_Column) << i;
        EXPECT_EQ(expected[i][1], csv.GetErrors()[i].m_MessageId) << i;
    }
}

// A point alone passes, so this checks the form and not that there is a digit. An exponent must
// carry a sign: 2.5e+003 and 3e-2 pass, 1e5 does not.
TEST(CCsvFileNumberText, TheNumberCheck)
{
    struct Case
    {
        const char* text;
        bool valid;
    } cases[] = {{"-1.5", true}, {"2.5e+003", true}, {".", true},    {"12", true},  {"1e5", false},
                 {"1,5", false}, {"1.2.3", false},   {"--1", false}, {"3e-2", true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, CCsvFile::IsNumberText(c.text)) << c.text;
}

TEST_F(CCsvFileTest, ValueWritersFormatAsTheSheetsExpect)
{
    const std::string path = m_folder.File("values.csv");
    {
        // The inner block ends the table's life before the file is read below.
        CCsvFile csv;
        ASSERT_TRUE(csv.OpenForWrite(path.c_str()));
        csv.SetSeparator(",");
        csv.WriteInt(-4);
        csv.WriteInt(INT32_MIN);
        csv.WriteLong(0);
        csv.WriteUInt16(65535);
        csv.WriteULong(4294967295u);
        csv.WriteFloat(2.5f);
        csv.WriteDouble(3.0);
        // Four decimals and an exponent of three digits: 1234.56 is rounded to 1.2346E+003.
        csv.WriteExponent(1234.56);
        csv.WriteHex64(0xABCDEFull);
        csv.WriteLabeledULong(20100, 7u);
        // Id 0 has no label text, and the value 1 is not written either: the line ends right after
        // the 7 of the pair before.
        EXPECT_FALSE(csv.WriteLabeledInt(0, 1)) << "an empty label stops the pair";
        csv.WriteLineEnd();
    }
    EXPECT_EQ("-4,-2147483648,0,65535,4294967295,2.5,3,1.2346E+003,ABCDEF,T20100,7\r\n",
              TempFolder::Read(path));
}

TEST_F(CCsvFileTest, ImmediateReportsShowLineAndColumnFromOne)
{
    // The answerer has to be in place before the first report; a real message box would hold up
    // the test until somebody closed it.
    MessageBoxAnswerer boxes;
    CCsvFile csv;
    csv.SetSeparator(",");
    ASSERT_TRUE(csv.OpenForRead(m_folder.Write("in.csv", "a\r\n").c_str()));
    csv.SetImmediateReport(TRUE);
    CString field;
    EXPECT_FALSE(csv.GetFieldText(4, field, 25012));
    csv.AddGeneralError(25010);
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Line 1, column 5: M25012", boxes.Boxes()[0].text);
    EXPECT_EQ("M25010", boxes.Boxes()[1].text);
}

TEST_F(CCsvFileTest, Utf16TablesNeedTheConverterAndAnswerZero)
{
    CCsvFile csv;
    csv.SetSeparator("\t");
    // The open fails on a file that starts with the UTF-16 mark. The table then has no lines, and
    // later reads answer FALSE.
    EXPECT_FALSE(csv.OpenForRead(m_folder.Write("in.txt", "\xFF\xFE").c_str()));
    EXPECT_TRUE(csv.HasErrors());
    EXPECT_EQ(0, csv.GetLineCount());
    CString field;
    EXPECT_FALSE(csv.GetFieldText(0, field, 0));
}

TEST_F(CCsvFileTest, AFileThatCannotBeOpenedIsReportedAndAnswersZero)
{
    MessageBoxAnswerer boxes;
    CCsvFile csv;
    // A failed open shows its box without immediate reporting having been switched on.
    EXPECT_FALSE(csv.OpenForRead(m_folder.File("missing.csv").c_str()));
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_FALSE(csv.WriteField("x")) << "an unopened table writes nothing";
}
} // namespace CCsvFileTests
