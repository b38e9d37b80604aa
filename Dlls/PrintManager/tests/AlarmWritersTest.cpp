// The alarm list display and alarm log writers: alarm groups with their running message numbers, the
// address-value blocks, the line rows, the column blocks and the set of alarm numbers.
#include <gtest/gtest.h>

#include "AlarmListRows.h"
#include "CAlarmListDisplayReportWriter.h"
#include "CAlarmLogReportWriter.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace
{
// Adds nothing to the base fixture; it gives the writer tests a suite of their own. The recorded
// calls and the scripted texts come from PartWriterFixture.
class AlarmWritersTest : public PartWriterFixture
{
};

// Builds one alarm group. The bits are indexes into the used flags, counted from 0 and not checked
// here, and the second flags stay as the table's constructor leaves them.
FlagTable Group(std::initializer_list<int> usedBits, uint32_t address)
{
    FlagTable group;
    // Cleared first, so that the listed bits are the only ones in use whatever the table starts
    // with.
    group.UsedFlags().fill(0);
    for (int bit : usedBits)
        group.UsedFlags()[bit] = 1;
    group.WordAddressHandle() = address;
    return group;
}

// The message number runs on from one group to the next. Starting at 10, bits 0 and 3 of the first
// group take 10 and 11, and bit 15 of the second group takes 12. Bits not in use take no number.
TEST_F(AlarmWritersTest, AlarmGroupsNumberTheirMessagesAcrossGroups)
{
    AlarmListDisplayRecord list;
    list.SourceMode() = 1;
    list.TriggerFlag() = 1;
    list.TriggerAddressHandle() = 6;
    list.m_FirstMessageNumber = 10;
    // Emptied first, so that the two groups added below are the first and second of the list and
    // are printed as groups 1 and 2.
    list.m_FlagTables.RemoveAll();
    FlagTable first = Group({0, 3}, 7);
    first.UsedFlags()[5] = 2; // neither used nor counted
    // The second flag changes the text of row T4812: bit 3 is expected with T75, while bit 0,
    // whose second flag is not set here, is expected with T74.
    first.SecondFlags()[3] = 1;
    list.m_FlagTables.Add(first);
    list.m_FlagTables.Add(Group({15}, 8));
    CAlarmListDisplayReportWriter().Write(&list);

    // Collects just the message number rows. The search with rfind at position 0 is a test for the
    // beginning of the call, so a number elsewhere in a call does not count.
    CallList messages;
    for (const std::string& call : Calls())
        if (call.rfind("PrintLabelValue(\"T6816\"", 0) == 0)
            messages.push_back(call);
    EXPECT_EQ(messages,
              CallList({"PrintLabelValue(\"T6816\",\"10\",2)", "PrintLabelValue(\"T6816\",\"11\",2)",
                        "PrintLabelValue(\"T6816\",\"12\",2)"}));
    // Checks the start of the group block up to the label of bit 1: the trigger address 6, the
    // heading, the line of group 1 with its word address 7, then bit 0. A bit label joins the
    // group number, text 3166 and the bit counted from 0, so 1T31660 is bit 0 of group 1.
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(6812"), "PrintLabelValue(\"1T31661\""),
                         {Row(6812, "A6", 0), Heading(6806), "PrintTextLine(\"T6813 1\",0)",
                          "PrintLabelValue(\"T3128\",\"A7\",1)", "PrintLabelValue(\"1T31660\",\"T6820\",1)",
                          "PrintLabelValue(\"T4812\",\"T74\",2)", "PrintLabelValue(\"T6816\",\"10\",2)"}));
    // Cuts out the labels of bits 3, 4 and 5. Bit 5 holds 2 and must look just like the unused bit
    // 4: text 6821, with no message number below it.
    const CallList bits3To5 =
        Before(From(Calls(), "PrintLabelValue(\"1T31663\""), "PrintLabelValue(\"1T31666\"");
    EXPECT_TRUE(CallsAre(bits3To5,
                         {"PrintLabelValue(\"1T31663\",\"T6820\",1)", "PrintLabelValue(\"T4812\",\"T75\",2)",
                          "PrintLabelValue(\"T6816\",\"11\",2)", "PrintLabelValue(\"1T31664\",\"T6821\",1)",
                          "PrintLabelValue(\"1T31665\",\"T6821\",1)"}));
}

// The source mode decides before the trigger flag does. With mode 0 the name row is followed by
// rows 6803 and 6805, and there is no trigger row 6812 and no group heading 6806.
TEST_F(AlarmWritersTest, SourceModeZeroPrintsNeitherTriggerNorGroups)
{
    AlarmListDisplayRecord list;
    list.SourceMode() = 0;
    // Switched on although no trigger row is expected, which shows that the flag alone does not
    // print one.
    list.TriggerFlag() = 1;
    list.Mode6805() = 0;
    CAlarmListDisplayReportWriter().Write(&list);
    EXPECT_TRUE(CallsAre(
        Before(Calls(), Heading(3009)),
        Joined({Frame(6801),
                {Row(1005, "AlarmListDisplay", 0), TextRow(6803, 6804, 0), TextRow(6805, 6807, 0)}})));
}

// A value block prints the entries that are not 0. The expected label 1T31662 stands for index 1
// of block 1, so values are numbered from 1 here, unlike the bits of a group.
TEST_F(AlarmWritersTest, ValueBlocksPrintTheValuesTheTableHolds)
{
    AlarmListDisplayRecord list;
    list.SourceMode() = 1;
    list.ExtendedOptionFlag() = 1;
    list.m_FlagTables.RemoveAll();
    list.m_AlarmWordCount = 3; // more blocks than the table holds
    // Twenty values fill one block of sixteen and leave four over. Index 1 holds 41 and index 17
    // holds 57; 41 is expected and 57 is not, so the incomplete second block gives no row.
    for (int i = 0; i < 20; ++i)
        list.m_Values.Add(i == 1 || i == 17 ? 40u + i : 0u);
    CAlarmListDisplayReportWriter().Write(&list);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextLine(\"T6822"), "PrintTextIdValue(12006"),
                         {"PrintTextLine(\"T6822  1T31662\",0)", "PrintLabelValue(\"T1006\",\"41\",1)",
                          "PrintTextIdValue(3243,\"\",0)", "EndTable()"}));

    // With a count of 0 no value line may appear although the table still holds its twenty values:
    // the count limits the blocks as well as the table does.
    list.m_AlarmWordCount = 0;
    // The device goes on collecting calls, so without this the value line of the first report
    // would still be found below.
    Device().Clear();
    CAlarmListDisplayReportWriter().Write(&list);
    EXPECT_EQ(From(Calls(), "PrintTextLine(\"T6822"), CallList());
}

// Two texts that a fixed buffer or a handling byte by byte could damage: one of 5000 characters,
// and one whose characters take two bytes each. Both must arrive unchanged inside a longer line.
TEST_F(AlarmWritersTest, LongAndDoubleByteTextsReachTheDeviceWhole)
{
    const std::string longText(5000, 'x');
    const std::string doubleByte = "\x82\xa0\x82\xa2"; // two double-byte characters of code page 932
    // Replaces the answers for texts 6813 and 6822 and passes the other requests on to the usual
    // answer. The two strings are captured by reference, so they have to live until the report is
    // written.
    m_strings.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (wParam == 6813 || wParam == 6822)
            {
                *reinterpret_cast<CString*>(lParam) = (wParam == 6813 ? longText : doubleByte).c_str();
                return 1;
            }
            return AnswerPrintText(message, wParam, lParam);
        });
    AlarmListDisplayRecord list;
    list.SourceMode() = 1;
    list.ExtendedOptionFlag() = 1;
    list.m_AlarmWordCount = 1;
    list.m_FlagTables.RemoveAll();
    // A group without a used bit still prints its line, which is where the long text 6813 appears,
    // followed by group number 1.
    list.m_FlagTables.Add(Group({}, 1));
    // Sixteen values make one complete block, and the value 5 at index 0 is the one that brings a
    // line with text 6822.
    for (int i = 0; i < 16; ++i)
        list.m_Values.Add(i == 0 ? 5u : 0u);
    CAlarmListDisplayReportWriter().Write(&list);
    // The other texts are answered as T and their number, so a line beginning with x can only be
    // the long one. The search for the first byte of the double-byte text below works the same
    // way.
    EXPECT_EQ(From(Calls(), "PrintTextLine(\"x")[0], "PrintTextLine(\"" + longText + " 1\",0)");
    EXPECT_EQ(From(Calls(), "PrintTextLine(\"\x82")[0], "PrintTextLine(\"" + doubleByte + "  1T31661\",0)");
}

// At scale 1 a line takes 16 units, so a height of 160 gives 10 lines. Scale 0 halves the line
// height and gives 20, scale 2 doubles it and gives 5. Scale 9 counts like scale 1: 170 / 16 is 10
// with the rest dropped. A height of 8 or a negative height would give no line and is raised to 1.
TEST(AlarmListRows, LinesOfAnAutomaticListAreAtLeastOne)
{
    const struct
    {
        int32_t height;
        uint32_t scale;
        int32_t lines;
    } cases[] = {{8, 1, 1}, {160, 1, 10}, {160, 0, 20}, {160, 2, 5}, {160, 8, 1}, {170, 9, 10}, {-32, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(AlarmListRows::LineCount(c.height, c.scale), c.lines)
            << c.height << " at scale " << c.scale;
}

// Bit 0 of the low word is number 1 and bit 0 of the high word is number 33. 0x17 has bits 0, 1, 2
// and 4, which gives 1-3,5. A run may cross the two words, as 31-34 does, two neighbours already
// form a run, as in 1-2, and an empty set gives an empty text.
TEST(AlarmLogBitSet, RunsOfNumbersAreShortened)
{
    const struct
    {
        uint32_t low;
        uint32_t high;
        const char* text;
    } cases[] = {{0x17, 0, "1-3,5"},          {0x5, 0, "1,3"}, {0, 0x80000000u, "64"},
                 {0xC0000000u, 0x3, "31-34"}, {0, 0, ""},      {0xFFFFFFFFu, 0xFFFFFFFFu, "1-64"},
                 {0x3, 0x1, "1-2,33"}};
    for (const auto& c : cases)
        EXPECT_EQ(CAlarmLogReportWriter::BitSetText(c.low, c.high), c.text) << c.text;
}

// Block 0 is printed under row 7008 and block 2 under row 7023, so their sizes 11 and 5 show which
// block was read. Rows 7012 and 7013 appear for block 2 alone.
TEST_F(AlarmWritersTest, AlarmLogColumnBlocksFollowTheirFlags)
{
    AlarmLogRecord log;
    log.ColumnFontFlag() = 0;
    log.Column7008OnFlag() = 0;
    // The value 2 leaves the column out: neither a row 7020 nor a further pair of rows 7009 and
    // 7011 is expected.
    log.Column7020OnFlag() = 2;
    log.Column7023OnFlag() = 1;
    log.ColumnBlock(0).Size() = 11;
    log.ColumnBlock(2).Size() = 5;
    log.ColumnBlock(2).FirstStyle() = 0;
    log.ColumnBlock(2).SecondStyle() = 2;
    CAlarmLogReportWriter().Write(&log);
    EXPECT_TRUE(
        CallsAre(Before(From(Calls(), Heading(7007)), Heading(3009)),
                 {Heading(7007), TextRow(10004, 101, 0), TextRow(7008, 101, 0), Heading(1505),
                  TextRow(7009, 101, 0), Row(7011, "11", 1), TextRow(7023, 3044, 0), TextRow(7009, 101, 0),
                  Row(7011, "5", 1), TextRow(7012, 7015, 1), TextRow(7013, 7025, 1)}));

    // The same record is written again with its labels taken from messages. Message number 12 of
    // block 0 must then follow heading 1505 directly, and the font rows 7026 and 7027 must be
    // missing.
    log.ColumnFontFlag() = 1;
    log.MessageTextFlag() = 1;
    log.ColumnBlock(0).MessageNumber() = 12;
    // With this flag at 0, row 7031 prints the fixed text 7033.
    log.AlarmSetFlag() = 0;
    Device().Clear();
    CAlarmLogReportWriter().Write(&log);
    EXPECT_EQ(Before(From(Calls(), Heading(1505)), "PrintTextIdValue(7011")[1], Row(7034, "12", 1));
    EXPECT_EQ(From(Calls(), "PrintTextIdValue(7026"), CallList()) << "labels from messages name no font";
    EXPECT_EQ(From(Calls(), "PrintTextIdValue(7027"), CallList());
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), TextRow(7031, 7033, 0)), Calls().end());
}
} // namespace
