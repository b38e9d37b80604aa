/*
 * Runs the alarm log section and the logging section over settings tables filled by hand and
 * compares the print calls they leave in the journal with literal lists. A test sets the fields,
 * calls the section's print method, and reads the calls back as block 54 for the alarm log or
 * block 134 for logging. Comparing whole slices checks order and absence as well as content, so a
 * row too many fails like a missing one. Tests that print more than once clear the journal in
 * between, because the earlier rows would otherwise still be found. The last test stands apart and
 * reads two strings from the installed program's resources.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CAlarmLogSection.h"
#include "CLoggingSection.h"
#include "InstallationFolder.h"
#include "PrintManagerSeries.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "SettingsBlockFixture.h"

namespace
{
using CallList = std::vector<std::string>;

// Both tables start afresh for each test, so a field a test leaves alone has its constructed
// value, and several expected rows depend on that.
class LogSectionsTest : public SettingsBlockFixture
{
protected:
    // Cuts out the calls from the first match of one call to the next match of another, both
    // included. A missing start gives an empty list, and a missing end gives everything up to the
    // last call, so either mistake shows up as a mismatch in the comparison.
    static CallList Between(const CallList& calls, const std::string& first, const std::string& last)
    {
        auto from = std::find(calls.begin(), calls.end(), first);
        auto to = std::find(from, calls.end(), last);
        return CallList(from, to == calls.end() ? to : to + 1);
    }
    // Counts the calls that begin with the prefix. rfind with position 0 can match only at the
    // very start, so the same text further inside a call is not counted.
    static int CountOf(const CallList& calls, const std::string& prefix)
    {
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }

    // Two blocks of sixteen channels share one flat cell array, so channel c of block b, both
    // counted from 0, is cell b * 16 + c.
    CellTableSetting m_alarms{2, 16};
    LogSettingsTable m_logging{2};
};

TEST_F(LogSectionsTest, AlarmLogRowsUpToTheBlocksFollowTheirFlags)
{
    // With no block in use the output ends after the page rows, which lets the whole block be
    // compared in one list. Row 55 still prints the count as "0".
    m_alarms.RowsInUse() = 0;
    m_alarms.m_ChannelOption0 = 2;
    // The 16-bit values print as signed numbers: 0xFFFF comes out as "-1" in row 59, and 0xFFF9
    // further down as "-7" in row 65.
    m_alarms.m_AlarmValueD = 0xFFFF;
    m_alarms.m_AlarmTag1 = 1;
    m_alarms.m_AlarmTag1Enabled = 1;
    // Address 2 is set without its enable flag, so A(2) is in none of the expected rows. Row 61
    // shows T(3043), the text used for an address that is switched off.
    m_alarms.m_AlarmTag2 = 2;
    m_alarms.m_AlarmTag3 = 3;
    m_alarms.m_AlarmTag3Enabled = 1;
    m_alarms.m_AlarmTag4 = 4;
    m_alarms.m_AlarmTag4Enabled = 1;
    m_alarms.m_ChannelOption3 = 1;
    m_alarms.m_AlarmValueA = 5;
    m_alarms.m_AlarmValueB = 6;
    m_alarms.m_AlarmValueC = 0xFFF9;
    m_alarms.m_AlarmCode = 2;
    // Only the value 1 counts as on. The five options give rows 29142 to 29145 and 239 in order,
    // so 1, 0, 2, 1, 0 print as T(100), T(101), T(101), T(100), T(101), with the 2 treated like
    // the 0.
    m_alarms.m_RecordOptions = {1, 0, 2, 1, 0};
    m_alarms.m_ChannelOption5 = 1;
    m_alarms.m_SingleChannelAddress = 0;
    m_alarms.m_Signal1Enabled = 1;
    m_alarms.m_Signal1Tag = 20;
    // Address 21 has no enable flag set either and must not appear, while its neighbours 20 and 22
    // do.
    m_alarms.m_Signal2Tag = 21;
    m_alarms.m_OutputOption4 = 1;
    m_alarms.m_OutputTag4 = 22;
    m_alarms.m_StateFlags = {0, 1, 1};
    m_alarms.m_StateFlag3 = 5;
    m_alarms.m_AlarmFlag = 1;
    m_alarms.m_FileName1Enabled = 1;
    m_alarms.m_OutputTag1 = 23;
    m_alarms.m_FileName2Enabled = 1;
    // These three print as rows 265 to 267, here T(100), T(101), T(100). They appear because the
    // second file name is enabled; the next test sets all three without it and gets none of them.
    m_alarms.m_CardOptions = {1, 0, 1};
    CAlarmLogSection().PrintAlarmLogBlock(m_alarms);
    EXPECT_TRUE(CallsAre(
        Block(54),
        {Row(56, T(58), 0),     Row(59, "-1", 0),      Row(60, A(1), 0),        Row(202, A(3), 0),
         Row(61, T(3043), 0),   Row(263, A(4), 1),     Row(62, T(100), 0),      Row(29072, "5", 0),
         Row(65, "6, -7", 0),   Row(178, "1024", 0),   Row(20081, T(29022), 0), Row(55, "0", 0),
         Row(63, T(67), 0),     Line(127, 0),          Row(29141, T(101), 1),   Row(128, T(3043), 1),
         Row(29142, T(100), 1), Row(29143, T(101), 1), Row(29144, T(101), 1),   Row(29145, T(100), 1),
         Row(239, T(101), 1),   Line(133, 0),          Row(29149, T(100), 1),   Row(29150, T(101), 1),
         Row(29151, T(101), 1), Row(29152, T(100), 1), Row(29153, T(100), 1),   Line(264, 0),
         Row(29154, T(100), 1), Row(29155, A(23), 1),  Row(29121, A(20), 1),    Row(29156, T(100), 1),
         Row(265, T(100), 1),   Row(266, T(101), 1),   Row(267, T(100), 1),     Row(29123, A(22), 1)}));
}

// A series whose Printing page offers the print order prints the order chosen in place of the four
// options; a log that does not beep and writes no memory card prints neither page's details, which
// those pages keep at their own defaults meanwhile.
TEST_F(LogSectionsTest, AlarmLogPagesPrintOnlyWhatTheyOffer)
{
    m_alarms.RowsInUse() = 0;
    // With the flag on, row 29141 turns to T(100) and row 128 names address 71. The previous test
    // leaves both fields alone and gets T(101) and T(3043).
    m_alarms.m_AlarmTag5Enabled = 1;
    m_alarms.m_AlarmTag5 = 71;
    m_alarms.m_OrderFlagB = 1;
    // All five options are on, yet rows 29142 to 29145 are missing from the expected list, since
    // row 29146 with the chosen order replaces them. The fifth option still prints, as row 239.
    m_alarms.m_RecordOptions = {1, 1, 1, 1, 1};
    // This 0 makes row 29149 print T(101) and drops the detail rows below it, even though the
    // state flags that follow are all set.
    m_alarms.m_ChannelOption5 = 0;
    m_alarms.m_StateFlags = {1, 1, 1};
    // Address 20 is enabled but belongs to an output that is off, so no row names it: row 29154
    // with T(101) is followed directly by row 29156.
    m_alarms.m_Signal1Enabled = 1;
    m_alarms.m_Signal1Tag = 20;
    m_alarms.m_CardOptions = {1, 1, 1};
    CAlarmLogSection(&SevaPrintManagerSeries()).PrintAlarmLogBlock(m_alarms);
    EXPECT_TRUE(CallsAre(Between(Block(54), Line(127, 0), Row(29156, T(101), 1)),
                         {Line(127, 0), Row(29141, T(100), 1), Row(128, A(71), 1), Row(29146, T(29148), 1),
                          Row(239, T(100), 1), Line(133, 0), Row(29149, T(101), 1), Line(264, 0),
                          Row(29154, T(101), 1), Row(29156, T(101), 1)}));

    // A sheet without a Printing page prints no row of it.
    ClearJournal();
    CAlarmLogSection(&RaskPrintManagerSeries()).PrintAlarmLogBlock(m_alarms);
    EXPECT_TRUE(CallsAre(Between(Block(54), Line(133, 0), Line(264, 0)),
                         {Line(133, 0), Row(29149, T(101), 1), Line(264, 0)}));
    EXPECT_EQ(CountOf(Block(54), Line(127, 0)), 0);
}

TEST_F(LogSectionsTest, EachAlarmBlockPrintsSixteenNumberedChannels)
{
    m_alarms.RowsInUse() = 2;
    m_alarms.m_SingleChannelAddress = 0;
    // Cell 16 is channel 0 of the second block, because cells 0 to 15 belong to the first. Its
    // rows therefore appear under the label "T72 2 - 0".
    DeviceAddressRef& first = m_alarms.m_Cells[16];
    first.AddressHandle() = 90;
    first.m_BitCode = 0;
    first.m_NotUsed = 3;
    first.m_OptionB = 1;
    first.m_BitFlagC = 0;
    first.m_MessageNo = 0xFFFF;
    first.m_ScreenNo = 12;
    first.m_AddressText = "Pump";
    CAlarmLogSection().PrintAlarmLogBlock(m_alarms);
    const CallList block = Block(54);
    // Blocks are numbered from 1 and channels from 0, so the labels run from "T72 1 - 0" to "T72 1
    // - 15" and then start again with "T72 2 - 0".
    EXPECT_EQ(CountOf(block, "PrintLabelValue(\"T72 1 - "), 16);
    EXPECT_EQ(CountOf(block, "PrintLabelValue(\"T72 2 - "), 16);
    EXPECT_TRUE(Printed(LabelRow("T72 1 - 15", "", 0)));
    // While channels have their own addresses, row 70 stays away although the cell holds address
    // 90. The second half of the test prints the same cell with one address per block and expects
    // the row.
    EXPECT_FALSE(Printed(Row(70, A(90), 1)));
    EXPECT_TRUE(CallsAre(Between(block, LabelRow(T(69) + " 2", "", 0), Row(80, "12", 1)),
                         {LabelRow(T(69) + " 2", "", 0), Row(29021, T(115), 1), LabelRow("T72 2 - 0", "", 0),
                          Row(3237, "Pump", 1), Row(20082, T(78), 1), Row(73, T(75), 1), Row(269, T(270), 1),
                          Row(79, "-1", 1), Row(80, "12", 1)}));

    m_alarms.m_SingleChannelAddress = 1; // one address per block: no channel texts
    ClearJournal();
    CAlarmLogSection().PrintAlarmLogBlock(m_alarms);
    EXPECT_TRUE(Printed(Row(20081, T(6608), 0)));
    EXPECT_TRUE(Printed(Row(70, A(90), 1)));
    // The cell still holds "Pump", so the missing row comes from the address mode and not from an
    // empty text. The comma in the prefix keeps longer row numbers that begin with 3237 out of the
    // count.
    EXPECT_EQ(CountOf(Block(54), "PrintTextIdValue(3237,"), 0);
}

TEST_F(LogSectionsTest, ABlockCountBeyondTheTableStopsAtItsCells)
{
    // The table was built with 2 * 16 = 32 cells, far fewer than 128 blocks would need. Row 55
    // prints the stored count unchanged, while the block loop ends with the cells, after two
    // headings.
    m_alarms.RowsInUse() = 128;
    CAlarmLogSection().PrintAlarmLogBlock(m_alarms);
    EXPECT_TRUE(Printed(Row(55, "128", 0)));
    EXPECT_EQ(CountOf(Block(54), "PrintLabelValue(\"" + T(69) + " "), 2);
}

TEST_F(LogSectionsTest, ALoggingEntryOfAnotherSourcePrintsOnlyItsHeadRows)
{
    m_logging.m_ListFlag1 = 1;
    m_logging.m_ListTag = 9;
    m_logging.m_Entries[0].m_LoggingCode = 1;
    m_logging.m_Entries[1].m_LoggingCode = 1;
    CLoggingSection().PrintLoggingBlock(m_logging);
    // A code of 1 gives T(78) in row 20083 and ends the entry there. The next test uses code 0,
    // gets T(77) and all the rows that follow it.
    EXPECT_TRUE(CallsAre(Block(134), {Row(193, A(9), 0), LabelRow(T(82) + " 1", "", 0), Row(20083, T(78), 1),
                                      LabelRow(T(82) + " 2", "", 0), Row(20083, T(78), 1)}));

    // The list's first flag, which every read of the logging settings file sets, is not its enable flag.
    m_logging.m_ListFlag0 = 1;
    m_logging.m_ListFlag1 = 0;
    ClearJournal();
    CLoggingSection().PrintLoggingBlock(m_logging);
    EXPECT_TRUE(Printed(Row(193, T(101), 0)));
}

TEST_F(LogSectionsTest, ALoggingEntryPrintsItsSamplingTriggersItemsAndStorage)
{
    // The table holds two entries, but the count limits the output to the first, so the expected
    // list has just the label ending in 1.
    m_logging.m_EntryCount = 1;
    m_logging.m_ListFlag1 = 1;
    m_logging.m_ListTag = 13;
    m_logging.m_ListFlag2 = 1; // the second-group switch
    LogSettings& entry = m_logging.m_Entries[0];
    // Drops whatever items a new entry may hold, so that the two added below are the only ones and
    // the item rows can be compared exactly.
    entry.m_LogItems.RemoveAll();
    entry.m_LoggingCode = 0;
    entry.m_SourceTag = 1;
    entry.m_SamplingMethod = 2;
    entry.m_EventTag = 2;
    entry.m_Control1Enabled = 1;
    entry.m_Control1Tag = 3;
    entry.m_Control3Enabled = 1;
    entry.m_Control3Value = 50;
    entry.m_Control3Tag = 4;
    entry.m_Control2Enabled = 3; // neither 0 nor 1: no row
    entry.m_GroupBitEnabled = 0;
    entry.m_AuxEnabled = 1;
    entry.m_AuxTag = 5;
    entry.m_AuxOff = 1;
    entry.m_AuxLimitEnabled = 0;
    entry.m_NumericColumnNames = 1;
    entry.m_TitleNumber = 77;
    LogItemSetting item;
    item.m_ItemDisplayFlag = 1;
    item.m_ItemDataType = 4;
    item.m_ItemNumber = 8;
    entry.m_LogItems.Add(item);
    // The same variable is changed and added again, so the second item keeps number 8 and differs
    // in flag and type. The expected rows show the first item with its own values: T(29042) and
    // T(3060), then T(29043) and T(3059). The type texts are not a plain offset, as types 4 and 2
    // lie two apart and their texts one.
    item.m_ItemDisplayFlag = 0;
    item.m_ItemDataType = 2;
    entry.m_LogItems.Add(item);
    // The copy log data page's settings: copying on to its address, a target by address, a count of
    // 3, appending, an item range by addresses and a done bit.
    entry.m_AuxMode = 2;
    entry.m_AuxModeTag = 7;
    entry.m_AuxValue1Tagged = 0;
    entry.m_AuxValue1 = 3;
    entry.m_AuxFlag1 = 0;
    entry.m_AuxFlag2 = 1;
    entry.m_AuxValuesTagged = 1;
    entry.m_AuxValue2Tag = 10;
    entry.m_AuxValue3Tag = 11;
    // Replaces the 0 assigned further up. With 1 the limit address prints in row 29112 as A(12).
    entry.m_AuxLimitEnabled = 1;
    entry.m_AuxLimitTag = 12;
    // The memory-card page's outputs print after the copy rows, without switching them: the older
    // page's trigger alone, which this log has not set.
    entry.m_FileName1Enabled = 1;
    entry.m_OutputOption2 = 0;
    CLoggingSection().PrintLoggingBlock(m_logging);
    // The program's own sub-item heading is not in the test program: the heading line is empty.
    EXPECT_TRUE(CallsAre(Block(134), {Row(193, A(13), 0),      LabelRow(T(82) + " 1", "", 0),
                                      Row(20083, T(77), 1),    Row(70, A(1), 1),
                                      Row(85, T(88), 1),       Row(89, A(2), 1),
                                      Row(194, A(3), 1),       Row(20011, T(100), 1),
                                      Row(20012, "50", 1),     Row(20013, A(4), 1),
                                      Row(20079, T(150), 1),   Row(232, "2", 1),
                                      Row(20039, T(3044), 1),  Row(20074, "77", 1),
                                      "PrintTextLine(\"\",1)", Row(29041, T(29042), 2),
                                      Row(3051, T(3060), 2),   Row(6816, "8", 2),
                                      "PrintTextLine(\"\",1)", Row(29041, T(29043), 2),
                                      Row(3051, T(3059), 2),   Row(6816, "8", 2),
                                      Row(20019, T(100), 1),   Row(20020, A(5), 1),
                                      Row(20021, A(7), 1),     Row(20025, "3", 1),
                                      Row(20027, T(20029), 1), Row(20030, T(20033), 1),
                                      Row(20034, A(10), 1),    Row(20038, A(11), 1),
                                      Row(29112, A(12), 1),    Row(29161, T(100), 1),
                                      Row(29155, T(3043), 2),  Row(29162, T(101), 1)}));

    // The list's address and its second-group switch are apart: with the address on and the switch
    // off, row 193 still names the address.
    m_logging.m_ListFlag2 = 0;
    ClearJournal();
    CLoggingSection().PrintLoggingBlock(m_logging);
    EXPECT_TRUE(Printed(Row(193, A(13), 0)));
    EXPECT_TRUE(Printed(Row(20079, T(150), 1)));
}

// A series whose memory card page names the outputs' folders prints both outputs' folders and the
// trigger's address, as the page shows them, beside the copy switch that stays off.
TEST_F(LogSectionsTest, ALogsMemoryCardOutputsPrintTheirFoldersAndTrigger)
{
    m_logging.m_EntryCount = 1;
    LogSettings& entry = m_logging.m_Entries[0];
    entry.m_LoggingCode = 0;
    // With copying off, row 20019 says T(101) and no copy row follows. The memory card rows come
    // straight after it, which shows that they do not depend on the copy switch.
    entry.m_AuxEnabled = 0;
    entry.m_FileName1Enabled = 1;
    entry.m_FileName1 = "LOGRA";
    entry.m_FileName2Enabled = 1;
    entry.m_FileName2 = "LOGRB";
    // The trigger's address text is taken from the third text list of the table, not from the
    // entry. It prints as row 29164 under the first output only.
    m_logging.m_TextLists[2].Add("Y 0123");
    // The argument turns on the folder rows 29163 and the trigger's text. The previous test leaves
    // it out and gets row 29155 under the first output instead.
    CLoggingSection(true).PrintLoggingBlock(m_logging);
    const CallList block = Block(134);
    EXPECT_TRUE(CallsAre(Between(block, Row(20019, T(101), 1), Row(29163, "LOGRB", 2)),
                         {Row(20019, T(101), 1), Row(29161, T(100), 1), Row(29163, "LOGRA", 2),
                          Row(29164, "Y 0123", 2), Row(29162, T(100), 1), Row(29163, "LOGRB", 2)}));
}

TEST_F(LogSectionsTest, StorageNameRowsFollowBothSwitches)
{
    m_logging.m_EntryCount = 1;
    LogSettings& entry = m_logging.m_Entries[0];
    entry.m_LoggingCode = 0;
    entry.m_AuxEnabled = 1;
    entry.m_AuxValue1Tagged = 0;
    // A count of 0 gives the row (20025, "0"), which the loop below uses to find where the storage
    // rows begin.
    entry.m_AuxValue1 = 0;
    // Neither 7 adds a row to the expected lists. For the limit, only the value 1 used in the
    // previous logging test brings row 29112.
    entry.m_AuxOff = 7;
    entry.m_AuxLimitEnabled = 7;
    entry.m_AuxValue2 = 4;
    entry.m_AuxValue3 = 5;
    entry.m_AuxValue3Tag = 11;
    // One combination of the two switches and the rows it must give. With the name switch on, row
    // 20034 shows T(20035) instead of the value 4, and kind 1 turns row 20038 from "5" into
    // address 11. Without the address switch the two value rows remain but are empty and at level
    // 0, and with both switches off no row is left.
    struct Case
    {
        uint32_t nameSwitch, addressSwitch, kind;
        CallList rows;
    } cases[] = {
        {1, 1, 0, {Row(20030, T(20031), 1), Row(20034, T(20035), 1), Row(20038, "5", 1)}},
        {1, 1, 1, {Row(20030, T(20031), 1), Row(20034, T(20035), 1), Row(20038, A(11), 1)}},
        {1, 0, 0, {Row(20030, T(29111), 1), Row(20034, "", 0), Row(20038, "", 0)}},
        {0, 1, 0, {Row(20030, T(20033), 1), Row(20034, "4", 1), Row(20038, "5", 1)}},
        {0, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        entry.m_AuxFlag1 = c.nameSwitch;
        entry.m_AuxFlag2 = c.addressSwitch;
        entry.m_AuxValuesTagged = c.kind;
        ClearJournal();
        CLoggingSection().PrintLoggingBlock(m_logging);
        const CallList block = Block(134);
        auto first = std::find(block.begin(), block.end(), Row(20025, "0", 1));
        // Must stop the test here, because the comparison below steps one past this position,
        // which is not allowed at the end of the list.
        ASSERT_NE(first, block.end());
        // the memory card page's rows follow the copy rows
        auto last = std::find(first, block.end(), Row(29161, T(101), 1));
        // Takes the rows strictly between the two markers. If the closing marker is missing, the
        // slice runs to the end of the block and the comparison fails.
        EXPECT_TRUE(CallsAre(CallList(first + 1, last), c.rows))
            << c.nameSwitch << c.addressSwitch << c.kind;
    }

    entry.m_AuxEnabled = 0;
    ClearJournal();
    CLoggingSection().PrintLoggingBlock(m_logging);
    const CallList block = Block(134);
    EXPECT_NE(std::find(block.begin(), block.end(), Row(20019, T(101), 1)), block.end());
}
} // namespace

// The sub-item heading and the entry label of the entry table come from the program's own resources.
TEST(ProgramTexts, TheProgramCarriesTheItemHeadingAndTheEntryLabel)
{
    // Loading as a data file maps the program for its resources without running its code, which is
    // enough for LoadStringA.
    HMODULE program =
        LoadLibraryExA(InstalledFile("Vistrel-VQ2.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    char heading[256] = {};
    char entry[256] = {};
    // LoadStringA returns the number of characters copied and 0 if the string does not exist, so a
    // result above 0 proves that the resource is there.
    ASSERT_GT(LoadStringA(program, 234, heading, sizeof(heading)), 0);
    ASSERT_GT(LoadStringA(program, 20063, entry, sizeof(entry)), 0);
    const std::string format(heading);
    EXPECT_NE(format.find("%d"), std::string::npos);
    // The first and last percent sign are the same only if there is just one. The check before it
    // is needed too, since a text without any percent sign would also pass this comparison.
    EXPECT_EQ(format.find('%'), format.rfind('%')) << "one integer placeholder";
    FreeLibrary(program);
}
