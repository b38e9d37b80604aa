// The record root's defaults, its common CSV steps with their error ids at line and column, and the
// shared code and text conversions.
#include "Records/PartBases/CFileRecord.h"

#include <gtest/gtest.h>
#include <string>

#include "CCsvFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/PartBases/ColourTextMemo.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/PartBases/ScreenSizeMemo.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace CFileRecordTests
{
// The least concrete record: the steps under test are all the root's.
class PlainRecord : public CFileRecord
{
public:
    // The members below satisfy the root's abstract interface and do nothing, so whatever a test
    // observes on this record comes from the root itself.
    void Serialize(CArchive&) override {}
    uint32_t GetRecordSize() const override { return 0; }
    void ToEditorObject(ScreenObjectRecord&) override {}
    void FromEditorObject(const ScreenObjectRecord&) override {}
    int32_t GetKindCode() const override { return 9; }
};

// Type code 9 is the strict default: such an object must run right and down from its start point.
// Type 0 is passed where a line is meant, which may run up or left as well.
FigureRecord Rectangle(int left, int top, int right, int bottom, int typeCode = 9)
{
    FigureRecord record;
    record.m_TypeCode = typeCode;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(right, bottom);
    return record;
}

struct ErrorAt
{
    int line;
    int column;
    int id;
};

// A test reads through m_csv and lets m_record interpret the fields. Errors gather in m_csv until
// they are cleared, so a test that expects exactly one error after another has to clear them in
// between.
class CFileRecordTest : public ::testing::Test
{
protected:
    // Loads one line of text and puts the reader on it.
    void Load(const std::string& line)
    {
        m_csv.SetSeparator(",");
        // A failed ASSERT leaves only this helper, not the test that called it; the test would go
        // on with a reader that has no file.
        ASSERT_TRUE(m_csv.OpenForRead(m_folder.Write("in.csv", line + "\r\n").c_str()));
    }

    void ExpectOnlyError(const ErrorAt& expected, const std::string& input)
    {
        // This stops the helper before the first error is taken, as with an empty list there would
        // be nothing at index 0.
        ASSERT_EQ(1u, m_csv.GetErrors().size()) << input;
        const CCsvFileError& error = m_csv.GetErrors()[0];
        EXPECT_EQ(expected.line, error.m_Line) << input;
        EXPECT_EQ(expected.column, error.m_Column) << input;
        EXPECT_EQ(expected.id, error.m_MessageId) << input;
    }

    // Members are destroyed in reverse order, so the record and the reader go before the folder
    // that holds their file, and the service doubles outlive them all.
    ServiceDoubles m_services;
    TempFolder m_folder;
    CCsvFile m_csv;
    PlainRecord m_record;
};

TEST_F(CFileRecordTest, DefaultsOfTheRoot)
{
    // No screen kind is told apart from a real one by -1; a kind that is set comes back as it was
    // given.
    EXPECT_EQ(-1, m_record.GetScreenKind());
    m_record.SetScreenKind(2);
    EXPECT_EQ(2, m_record.GetScreenKind());
    // Both values start at 5, so the -1 found afterwards must have been written by the call and
    // was not there before.
    int32_t pair[2] = {5, 5};
    m_record.GetAnchorPair(pair);
    EXPECT_EQ(-1, pair[0]);
    EXPECT_EQ(-1, pair[1]);
    EXPECT_EQ(0u, m_record.GetKindTextId());
    EXPECT_TRUE(m_record.ExportCsvGeneral(nullptr, 0, m_csv, 1)) << "takes no part and writes nothing";
}

// The row holds the start point and the size, not the end point. The size counts both edges: from
// 10 to 10 is 10 - 10 + 1 = 1, and reading turns it back into 10 + 1 - 1 = 10.
TEST_F(CFileRecordTest, PositionWritesAndReadsBackTheRectangle)
{
    const std::string path = m_folder.File("pos.csv");
    {
        // The writer lives in a block of its own so that it is gone before the same file is opened
        // for reading.
        CCsvFile out;
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        out.SetSeparator(",");
        m_record.WriteCsvRowNumber(out, 3);
        m_record.WriteCsvPosition(Rectangle(10, 20, 10, 20), out);
        m_record.EndCsvRow(out);
    }
    EXPECT_EQ("3,T20100,10,20,T20101,1,1\r\n", TempFolder::Read(path));
    m_csv.SetSeparator(",");
    ASSERT_TRUE(m_csv.OpenForRead(path.c_str()));
    EXPECT_TRUE(m_record.CheckCsvRowNumber(m_csv, 3));
    FigureRecord back = Rectangle(0, 0, 0, 0);
    // Reading starts at the first label, column 1, behind the row number. Afterwards the column
    // stands on the last field used, 6, not on the one after it, so a caller has to step on by
    // itself.
    int column = 1;
    EXPECT_TRUE(m_record.ReadCsvPosition(back, column, m_csv));
    EXPECT_EQ(6, column);
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    EXPECT_EQ(CPoint(10, 20), back.m_EndPoint);
}

TEST_F(CFileRecordTest, ScreenChecksOfTheRectangle)
{
    // Only screen 40 has a size here. Screen 0 is left without one to bring out the 800 x 600
    // fallback.
    m_services.m_screenSizes[40] = {320, 240};
    // The far edge may lie on the screen's size but not beyond it: 320 passes and 321 fails on a
    // screen 320 wide. The near edge is stricter, as 800 already fails at a width of 800.
    struct Case
    {
        FigureRecord record;
        UINT screen;
        bool inside;
    } cases[] = {
        {Rectangle(0, 0, 800, 600), 0, true},   // no size answered: 800 x 600
        {Rectangle(800, 0, 800, 10), 0, false}, // the left edge at the width
        {Rectangle(0, 0, 320, 240), 40, true},  // the screen's own size
        {Rectangle(0, 0, 321, 10), 40, false},
        {Rectangle(50, 50, 10, 10, 0), 0, true},  // a line may run up and left
        {Rectangle(50, 50, 10, 10, 9), 0, false}, // nothing else may
        {Rectangle(-1, 0, 10, 10), 0, false},
    };
    for (Case& c : cases)
    {
        // The owner key names the screen whose size the check asks for, so it must be set before
        // the call.
        c.record.m_OwnerKey = c.screen;
        EXPECT_EQ(c.inside, m_record.IsInsideScreen(c.record) != FALSE)
            << c.record.m_StartPoint.x << "," << c.record.m_StartPoint.y << " " << c.record.m_EndPoint.x
            << "," << c.record.m_EndPoint.y << " type " << c.record.m_TypeCode;
    }
}

TEST_F(CFileRecordTest, PositionErrorsStandAtTheirColumn)
{
    // Each row breaks one rule. A field that is no number or is missing gives 25010 at its own
    // column, and a wrong label gives 25012 at the label. The rectangle can be judged only after
    // its last field is read, so 25024 stands at column 6: left 800 with width 5 starts at the
    // edge of an 800-wide screen.
    struct Case
    {
        std::string line;
        ErrorAt error;
    } cases[] = {
        {"1,T20100,x,0,T20101,5,5", {0, 2, 25010}},   {"1,Label,0,0,T20101,5,5", {0, 1, 25012}},
        {"1,T20100,0,0,Size,5,5", {0, 4, 25012}},     {"1,T20100,0,0,T20101,5", {0, 6, 25010}},
        {"1,T20100,800,0,T20101,5,5", {0, 6, 25024}},
    };
    for (const Case& c : cases)
    {
        CCsvFile csv;
        // Errors of the previous case would otherwise still be in the reader, and ExpectOnlyError
        // would find more than one.
        m_csv.ClearErrors();
        Load(c.line);
        // The target starts with four different values, so a partial write by a refused row would
        // show up in the two points compared below.
        FigureRecord target = Rectangle(1, 2, 3, 4);
        int column = 1;
        EXPECT_FALSE(m_record.ReadCsvPosition(target, column, m_csv)) << c.line;
        ExpectOnlyError(c.error, c.line);
        EXPECT_EQ(CPoint(1, 2), target.m_StartPoint) << "a refused row changes nothing: " << c.line;
        EXPECT_EQ(CPoint(3, 4), target.m_EndPoint) << c.line;
    }
}

TEST_F(CFileRecordTest, NumbersAndTextsKeepTheirLimits)
{
    // 3750 characters is the longest text accepted; the last field of the row has one more.
    // Numbers are accepted at 32000 and refused at 32001 and at 0.
    const std::string longest(3750, 'x');
    Load("1,32000,32001,0,abc," + longest + "," + longest + "y");
    uint32_t number = 0;
    int column = 1;
    EXPECT_TRUE(m_record.ReadCsvNumber(m_csv, number, column));
    EXPECT_EQ(32000u, number);
    // The column is set by hand before each call, so a refused field does not decide where the
    // next read starts. Field 4 is never read.
    column = 2;
    EXPECT_FALSE(m_record.ReadCsvNumber(m_csv, number, column));
    column = 3;
    EXPECT_FALSE(m_record.ReadCsvNumber(m_csv, number, column));
    // Both refusals left the caller's number at the value of the last good read.
    EXPECT_EQ(32000u, number);
    CString text;
    column = 5;
    EXPECT_TRUE(m_record.ReadCsvText(m_csv, text, column));
    EXPECT_EQ(3750, text.GetLength());
    column = 6;
    EXPECT_FALSE(m_record.ReadCsvText(m_csv, text, column));
    // The three refusals are kept in the order in which they happened: the two numbers at columns
    // 2 and 3, then the text at column 6.
    ASSERT_EQ(3u, m_csv.GetErrors().size());
    EXPECT_EQ(25044, m_csv.GetErrors()[0].m_MessageId);
    EXPECT_EQ(2, m_csv.GetErrors()[0].m_Column);
    EXPECT_EQ(25044, m_csv.GetErrors()[1].m_MessageId);
    EXPECT_EQ(25046, m_csv.GetErrors()[2].m_MessageId);
    EXPECT_EQ(6, m_csv.GetErrors()[2].m_Column);
}

// A colour takes two fields, a label and then the colour's text. The call is given the label's
// column, and an unknown colour is reported one column further on, at the text: label at 5, error
// at 6.
TEST_F(CFileRecordTest, ColoursAreLookedUpWithTheirPadding)
{
    m_services.m_colourTexts = {{1, "001"}, {7, "T465"}};
    Load("1,T20099,1,T20136,T465,T20099,42");
    // -5 is no colour of the double, so a 1 afterwards shows that the lookup wrote it.
    int colour = -5;
    int column = 1;
    EXPECT_TRUE(m_record.ReadCsvColour20099(m_csv, colour, column));
    EXPECT_EQ(1, colour) << "one digit gets two zeros in front";
    column = 3;
    EXPECT_TRUE(m_record.ReadCsvColour20136(m_csv, colour, column));
    EXPECT_EQ(7, colour) << "text 465 is looked up as it stands";
    column = 5;
    EXPECT_FALSE(m_record.ReadCsvColour20099(m_csv, colour, column));
    ExpectOnlyError({0, 6, 25023}, "unknown colour");
    // The failed lookup leaves the colour of the last successful one, 7, in the caller's variable.
    EXPECT_EQ(7, colour);
}

TEST_F(CFileRecordTest, AColourMemoAsksTheDatabaseOnceForEachColour)
{
    m_services.m_colourTexts = {{1, "001"}, {2, "002"}};
    {
        const ColourTextMemo memo;
        EXPECT_EQ(1, FindAmbrelTextNumber("1"));
        EXPECT_EQ(CString("002"), GetAmbrelText(2));
        // The double's answers change while the memo lives, so an old answer can only come from
        // the memo and a new one only from the database.
        m_services.m_colourTexts = {{5, "001"}, {2, "xyz"}};
        EXPECT_EQ(1, FindAmbrelTextNumber("1")) << "answered from the memo";
        EXPECT_EQ(CString("002"), GetAmbrelText(2)) << "answered from the memo";
        // The memo goes by the text as the caller gave it. "1" and "001" mean the same colour text
        // after padding, yet "001" was not asked before, so it gets the new number 5 while "1"
        // stays 1.
        EXPECT_EQ(5, FindAmbrelTextNumber("001")) << "another text is asked";
        {
            const ColourTextMemo inner;
            EXPECT_EQ(1, FindAmbrelTextNumber("1")) << "the outermost memo serves";
        }
        EXPECT_EQ(1, FindAmbrelTextNumber("1")) << "an inner memo's end keeps the outer one";
    }
    // With the outermost memo gone, both directions ask the database again and see the changed
    // table.
    EXPECT_EQ(5, FindAmbrelTextNumber("1"));
    EXPECT_EQ(CString("xyz"), GetAmbrelText(2));
}

TEST_F(CFileRecordTest, AColourMemoKeepsTheDatabasesColourNumbersAndValues)
{
    // Counts are compared as differences from these two, so messages sent while the fixture was
    // set up do not matter.
    const int numbersAsked = m_services.m_database.Count(WM_PDB_RGB_TO_COLOUR);
    const int valuesAsked = m_services.m_database.Count(WM_PDB_COLOUR_TO_RGB);
    {
        const ColourTextMemo memo;
        // The second round repeats the same two questions; the counts below rise by one each, not
        // by two.
        for (int round = 0; round < 2; ++round)
        {
            EXPECT_EQ(0x56, ColourNumberOf(0x123456));
            EXPECT_EQ(0x030303u, ColourValueOf(3, 7));
        }
        EXPECT_EQ(numbersAsked + 1, m_services.m_database.Count(WM_PDB_RGB_TO_COLOUR));
        EXPECT_EQ(valuesAsked + 1, m_services.m_database.Count(WM_PDB_COLOUR_TO_RGB));
        // A number the database does not answer leaves each caller's own value, not the first one's.
        m_services.m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        // The slot is empty now, so number 9 gets no answer and the second argument comes back. A
        // memo that stored 11 for number 9 would answer 11 to the next caller as well, who expects
        // 12.
        EXPECT_EQ(11u, ColourValueOf(9, 11));
        EXPECT_EQ(12u, ColourValueOf(9, 12));
        EXPECT_EQ(0x030303u, ColourValueOf(3, 7)) << "answered from the memo";
        // The double goes back into its slot before the memo ends, as the last question below has
        // to reach it.
        m_services.m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_services.m_database.Handle());
    }
    EXPECT_EQ(0x050505u, ColourValueOf(5, 7));
    // The two messages are the one for number 3 inside the memo and the one for number 5 here; the
    // questions about 9 were put while the slot was empty and never reached the double.
    EXPECT_EQ(valuesAsked + 2, m_services.m_database.Count(WM_PDB_COLOUR_TO_RGB))
        << "without a memo every one asks";
}

TEST_F(CFileRecordTest, AScreenSizeMemoAsksOnceForEachScreen)
{
    m_services.m_screenSizes[40] = {320, 240};
    m_services.m_screenSizes[41] = {640, 480};
    // 400 x 300 is too large for screen 40 and fits screen 41, so one size remembered for both
    // screens would fail one of the two checks.
    FigureRecord small = Rectangle(0, 0, 400, 300);
    small.m_OwnerKey = 40;
    FigureRecord large = small;
    large.m_OwnerKey = 41;
    const int asked = m_services.m_projects.Count(WM_PM_GET_SCREEN_DIMENSIONS);
    {
        const ScreenSizeMemo memo;
        for (int round = 0; round < 2; ++round)
        {
            EXPECT_FALSE(m_record.IsInsideScreen(small)) << "checked against its own screen";
            EXPECT_TRUE(m_record.IsInsideScreen(large));
        }
        // Two rounds over two screens make four checks but only two questions, one for each
        // screen.
        EXPECT_EQ(asked + 2, m_services.m_projects.Count(WM_PM_GET_SCREEN_DIMENSIONS));
    }
    m_services.m_screenSizes[40] = {640, 480};
    EXPECT_TRUE(m_record.IsInsideScreen(small)) << "once the memo is gone the size is asked again";
}

TEST_F(CFileRecordTest, RowNumberAndRowEnd)
{
    // The first row carries number 4 where 3 is expected and has only blank fields from column 3
    // on. The second has the letter c at column 3.
    Load("4,a,b,,  \r\n5,a,b,c");
    EXPECT_FALSE(m_record.CheckCsvRowNumber(m_csv, 3));
    ExpectOnlyError({0, 0, 25011}, "row 3");
    EXPECT_TRUE(m_record.EndCsvRowCheck(m_csv, 3, TRUE)) << "blank fields are no data";
    EXPECT_EQ(1, m_csv.GetLineIndex());
    m_csv.ClearErrors();
    EXPECT_FALSE(m_record.EndCsvRowCheck(m_csv, 3, TRUE));
    ExpectOnlyError({1, 3, 25018}, "extra field");
    EXPECT_EQ(1, m_csv.GetLineIndex()) << "the reader stays on the line";
}

TEST_F(CFileRecordTest, FontsWriteAndReadBack)
{
    const std::string path = m_folder.File("font.csv");
    LOGFONTA font = {};
    // Only the face name and the character set differ from zero, and only these two appear in the
    // row.
    lstrcpyA(font.lfFaceName, "Arial");
    font.lfCharSet = 128;
    {
        CCsvFile out;
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        out.SetSeparator(",");
        out.WriteInt(1);
        m_record.WriteCsvFont(out, font, FALSE);
        // The second call passes TRUE and leaves out both labels: the row goes on with just the
        // face and the text of character set 77.
        font.lfCharSet = 77;
        m_record.WriteCsvFont(out, font, TRUE);
        out.WriteLineEnd();
    }
    EXPECT_EQ("1,T20283,Arial,T20284,T20298,Arial,T20297\r\n", TempFolder::Read(path));

    // lfFaceName has room for 32 characters with the closing zero, so 31 of these 40 remain. The
    // last field is in small letters to show that case does not matter.
    Load("1,T20283," + std::string(40, 'F') + ",T20284,t20302");
    LOGFONTA back = {};
    int column = 1;
    EXPECT_TRUE(m_record.ReadCsvFont(m_csv, back, column, FALSE));
    EXPECT_EQ(std::string(31, 'F'), back.lfFaceName) << "a long face name is cut to 31";
    EXPECT_EQ(136, back.lfCharSet) << "character-set texts compare without case";
}

// A file record is a block of the process heap, as screen-object records are, and goes back to it
// through the framework root's pointer.
TEST(CFileRecordHeap, RecordsAreProcessHeapBlocksOfTheirSize)
{
    // Both forms of new are tried, as each has an operator of its own and both must take the block
    // from the heap that delete gives it back to.
    for (const bool withoutExceptions : {false, true})
    {
        CObject* record = withoutExceptions ? new (std::nothrow) PlainRecord : new PlainRecord;
        ASSERT_NE(record, nullptr);
        // HeapSize answers for a block of the heap it is given, so the equal size shows both where
        // the record lies and that no extra bytes were requested.
        EXPECT_EQ(HeapSize(GetProcessHeap(), 0, record), sizeof(PlainRecord)) << "without exceptions " << withoutExceptions;
        delete record;
    }
}

TEST(RecordCodes, CodeConversions)
{
    struct Case
    {
        const char* name;
        // Functions that take or return a byte or another type do not fit this pointer. They are
        // wrapped in lambdas without captures, which convert to it.
        int (*convert)(int);
        // Each list holds valid codes and some beyond the range. Line styles are stored one
        // higher, 0 to 5 as 1 to 6, with 255 for anything else and -1 on the way back. Patterns
        // fall back to 1 in both directions, and IncrementCode turns 3 into 1 instead of 4.
        std::vector<std::pair<int, int>> pairs;
    } cases[] = {
        {"DecrementCode", DecrementCode, {{2, 1}, {3, 2}, {1, 0}, {0x102, 1}}},
        {"IncrementCode", IncrementCode, {{1, 2}, {2, 3}, {3, 1}}},
        {"KeepListedCodeToModel", KeepListedCodeToModel, {{0, 0}, {1, 1}, {8, 8}, {9, 1}}},
        {"KeepListedCodeToRecord", KeepListedCodeToRecord, {{1, 1}, {8, 8}, {9, 1}}},
        {"LineStyleToRecord",
         [](int v) { return int(LineStyleToRecord(v)); },
         {{0, 1}, {5, 6}, {6, 255}, {-1, 255}}},
        {"LineStyleToModel",
         [](int v) { return LineStyleToModel(uint8_t(v)); },
         {{1, 0}, {6, 5}, {0, -1}, {255, -1}}},
        {"LineWidthToRecord", [](int v) { return int(LineWidthToRecord(v)); }, {{1, 1}, {5, 5}, {4, 255}}},
        {"LineWidthToModel", [](int v) { return LineWidthToModel(uint8_t(v)); }, {{3, 3}, {4, -1}}},
        {"PatternToRecord",
         [](int v) { return int(PatternToRecord(v)); },
         {{1, 0}, {2, 7}, {3, 2}, {6, 8}, {11, 13}, {12, 1}, {0, 1}}},
        {"PatternToModel",
         [](int v) { return PatternToModel(uint8_t(v)); },
         {{0, 1}, {2, 3}, {4, 5}, {5, 1}, {6, 1}, {7, 2}, {8, 6}, {13, 11}, {14, 1}}},
        {"ClampCode123", [](int v) { return ClampCode123(v); }, {{1, 1}, {2, 2}, {0, 3}, {7, 3}}},
    };
    for (const Case& c : cases)
    {
        for (const auto& [in, out] : c.pairs)
            EXPECT_EQ(out, c.convert(in)) << c.name << "(" << in << ")";
    }
}

TEST(RecordCodes, BitHelpers)
{
    // The upper four bits are set from the start to show that the code changes only the two
    // lowest: 0xF0 becomes 0xF1 and then 0xF2.
    uint8_t flags = 0xF0;
    SetTwoBitCode(flags, 1);
    EXPECT_EQ(0xF1, flags);
    EXPECT_EQ(1, GetTwoBitCode(flags));
    SetTwoBitCode(flags, 2);
    EXPECT_EQ(0xF2, flags);
    SetTwoBitCode(flags, 3);
    EXPECT_EQ(0xF2, flags) << "other codes leave the byte";
    // Both bits set together are no code and read as 0.
    EXPECT_EQ(0, GetTwoBitCode(0x03));
    SetBit1(flags, 0);
    EXPECT_FALSE(GetBit1(flags));
    EXPECT_EQ(0x80000001u, SetDWordBit(1, 31, true));
    // Bit 32 lies outside a double word, so the value comes back unchanged.
    EXPECT_EQ(1u, SetDWordBit(1, 32, true));
}

TEST(RecordCodes, MessageFlagsRoundTrip)
{
    struct Case
    {
        // The last case holds two codes without an encoding of their own, 7 and 6, which come back
        // as 1 and 3. The other pairs survive the trip.
        int codeA, codeB, backA, backB;
    } cases[] = {{0, 1, 0, 1}, {1, 3, 1, 3}, {2, 4, 2, 4}, {5, 8, 5, 8}, {7, 6, 1, 3}};
    for (const Case& c : cases)
    {
        int a = -1, b = -1;
        DecodeMessageFlags(EncodeMessageFlags(c.codeA, c.codeB), a, b);
        EXPECT_EQ(c.backA, a) << c.codeA;
        EXPECT_EQ(c.backB, b) << c.codeB;
    }
    EXPECT_EQ(0x99, EncodeMessageFlags(5, 8));
}

TEST(RecordCodes, ValueRanges)
{
    // A double holds every 32-bit integer exactly, so neighbours such as 2147483647 and 2147483648
    // stay apart and the limits can be tested to the last unit.
    struct Case
    {
        int type;
        double value;
        bool inside;
    } cases[] = {{0, 65535, true},
                 {0, -1, false},
                 {1, -32768, true},
                 {1, 32768, false},
                 {2, 4294967295.0, true},
                 {3, -2147483648.0, true},
                 {3, 2147483647.0, true},
                 {3, 2147483648.0, false},
                 {4, -999, true},
                 {4, 10000, false},
                 {6, 99999999, true},
                 {7, 0, true},
                 {7, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, CheckValueRange(c.type, c.value)) << c.type << " " << c.value;
}

TEST_F(CFileRecordTest, TextConversions)
{
    EXPECT_EQ(CString("T20187"), GetPatternText(2));
    EXPECT_EQ(CString(), GetPatternText(12));
    EXPECT_EQ(11, FindPatternCode("T20220"));
    EXPECT_EQ(-1, FindPatternCode("nothing"));
    EXPECT_EQ(CString("T20223"), GetTwoStateText(1));
    EXPECT_EQ(0, ParseTwoStateText("T20222"));
    // The two-state texts are compared with case, unlike the character-set texts of a font row.
    EXPECT_EQ(-1, ParseTwoStateText("t20222"));
    EXPECT_EQ(CString("T20311"), GetCharsetText(238));
    // An unknown text gives 0, which is also the value of ANSI_CHARSET, so the result alone does
    // not tell the two apart. The other lookups here answer -1.
    EXPECT_EQ(0, FindCharsetCode("unknown"));

    // A font's text is found through its type: font 4 has type 16, whose text is T20296. The way
    // back goes from that text to type 16 and, through the second table, to font 4.
    m_services.m_typeOfFont = {{3, 7}, {4, 16}};
    m_services.m_fontOfType = {{16, 4}};
    EXPECT_EQ(CString("T20315"), GetListedCodeText(3));
    EXPECT_EQ(CString("T20296"), GetListedCodeText(4));
    EXPECT_EQ(CString(), GetListedCodeText(9)) << "a font the manager does not know";
    EXPECT_EQ(4, FindListedCodeText("T20296"));
    EXPECT_EQ(-1, FindListedCodeText("T20224")) << "no font of that type";
}

// An object's far corner against the screen of the summary: on the edge is inside; one beyond in
// either direction counts one more object outside.
TEST(FileRecord, TheCornerCheckCountsOnlyPairsBeyondTheScreensSize)
{
    const struct
    {
        std::array<int32_t, 2> pair;
        bool inside;
    } cases[] = {{{0, 0}, true},    {{800, 600}, true},  {{801, 600}, false},
                 {{800, 601}, false}, {{-5, 900}, false}, {{1000, 1000}, false}};
    ObjectListsRecord summary;
    summary.ScreenWidth() = 800;
    summary.ScreenHeight() = 600;
    // The cases share one summary, so its count runs on: 0, 0, 1, 2, 3, 4. The last pair is too
    // far in both directions and still adds only one.
    uint32_t outside = 0;
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.inside, CFileRecord::CheckTagRefLimits(c.pair, summary)) << c.pair[0] << "," << c.pair[1];
        outside += c.inside ? 0 : 1;
        EXPECT_EQ(outside, summary.OutsideCount()) << c.pair[0] << "," << c.pair[1];
    }
}
} // namespace CFileRecordTests
