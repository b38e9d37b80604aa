/*
 * Checks the operation log section by filling settings records, running its two print methods and
 * comparing the output device's journal of calls. One method prints the log settings under title
 * 20042, the other a table of entries under title 20061. A value's row appears as text 100 or 101
 * for a switch, as a number, or as the name of an address handle. The journal keeps growing within
 * a test, so a test that prints more than once clears it in between.
 */
#include <gtest/gtest.h>

#include "COperationLogSection.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/OptionsSetting.h"
#include "SettingsBlockFixture.h"

namespace
{
using CallList = std::vector<std::string>;

// gtest builds a fresh fixture for each test, so a test sets just the fields it needs and the rest
// keep their start values.
class OperationLogSectionTest : public SettingsBlockFixture
{
protected:
    LargeOptionsSetting m_log;
    RecordArraySetting m_table;
    COperationLogSection m_section;
};

TEST_F(OperationLogSectionTest, ALogSwitchedOffPrintsOnlyItsTitleAndState)
{
    // The state 2 reads as off (text 101), so a state is on by being 1, not by being nonzero. The
    // off state goes to column 1, while the on state in the next test goes to column 0.
    m_log.m_OpLogEnabled = 2;
    m_section.PrintOperationLogBlock(m_log);
    EXPECT_TRUE(
        CallsAre(RecordingOutputDevice::Journal(), {"DrawRule(1)", Line(20042, 0), "DrawRule(1)",
                                                    "BeginTable()", Row(20043, T(101), 1), "EndTable()"}));
}

TEST_F(OperationLogSectionTest, TheItemsAndWeekEntriesFollowTheirLabelOrders)
{
    m_log.m_OpLogEnabled = 1;
    m_log.m_OpLogMode = 1;
    m_log.m_OpLogModeTag = 3;
    // Labels and items run in different orders: items 0 to 5 belong to labels 20045, 20046, 20048,
    // 20047, 20049 and 20050. Item 2 is on, so it is label 20048 that reads text 100, while 20047
    // shows item 3, which is off.
    m_log.m_OutputNameEnabled = {1, 0, 1, 0, 0, 1}; // items 0 to 5
    m_log.m_Texts.m_OperationLogNamesNumeric = 1;
    // The numbers are words read as signed, so 0xFFFF prints as -1 in row 20058.
    m_log.m_Texts.m_OperationLogNumbers = {1, 2, 3, 4, 5, 6, 0xFFFF};
    // The names come in a third order, i0, i2, i4, i1, i3, i5, yet each keeps the label its item
    // has in the switch rows.
    m_log.m_Texts.m_OutputNames = {"i0", "i1", "i2", "i3", "i4", "i5"};
    m_log.m_OpLogTag1Enabled = 1;
    m_log.m_OpLogTag1 = 10;
    m_log.m_OpLogTag3Enabled = 1;
    m_log.m_OpLogTag3 = 11;
    m_log.m_OpLogValueB = 25;
    // Tag 2 prints after tag 3: A(11) stands in row 20013 and A(12) follows in row 20055.
    m_log.m_OpLogTag2Enabled = 1;
    m_log.m_OpLogTag2 = 12;
    m_log.m_OpLogGeneralOption = 0;
    m_section.PrintOperationLogBlock(m_log);
    EXPECT_TRUE(
        CallsAre(Block(20042),
                 {Row(20043, T(100), 0), Row(20040, A(3), 0),   Line(20044, 0),        "DrawRule(1)",
                  Row(20045, T(100), 1), Row(20046, T(101), 1), Row(20047, T(101), 1), Row(20048, T(100), 1),
                  Row(20049, T(101), 1), Row(20050, T(100), 1), Line(20051, 0),        Row(20052, T(100), 2),
                  Row(20032, "1", 1),    Row(12002, "2", 1),    Row(3066, "3", 1),     Row(20057, "4", 1),
                  Row(1005, "5", 1),     Row(20080, "6", 1),    Row(20058, "-1", 1),   Row(20053, T(101), 1),
                  Row(20045, "i0", 1),   Row(20048, "i2", 1),   Row(20049, "i4", 1),   Row(20046, "i1", 1),
                  Row(20047, "i3", 1),   Row(20050, "i5", 1),   Row(20054, A(10), 0),  Row(20011, T(100), 1),
                  Row(20012, "25", 1),   Row(20013, A(11), 1),  Row(20055, A(12), 0),  Row(20015, T(101), 1),
                  Row(20056, T(101), 1)}));
}

TEST_F(OperationLogSectionTest, TriggerKindsAndTheClearSwitch)
{
    m_log.m_OpLogEnabled = 1;
    m_log.m_OpLogGeneralOption = 1;
    m_log.m_OpLogGeneralTag = 30;
    for (uint32_t kind : {0u, 2u})
    {
        m_log.m_OpLogMode = kind;
        ClearJournal();
        m_section.PrintOperationLogBlock(m_log);
        EXPECT_EQ(Printed(Row(20040, T(20041), 0)), kind == 0) << kind;
        EXPECT_EQ(Block(20042)[1], kind == 0 ? Row(20040, T(20041), 0) : Line(20044, 0)) << kind;
        // With the general option set, the last row names the tag in column 0; with it clear, the
        // test above expects text 101 in column 1.
        EXPECT_EQ(Block(20042).back(), Row(20056, A(30), 0));
    }
}

TEST_F(OperationLogSectionTest, AnEmptyEntryTablePrintsItsCountAndARule)
{
    m_section.PrintEntryTableBlock(m_table);
    EXPECT_TRUE(CallsAre(RecordingOutputDevice::Journal(),
                         {"DrawRule(1)", Line(20061, 0), "BeginTable()", "DrawRule(1)", Row(20062, "0", 0),
                          "DrawRule(1)", "EndTable()"}));
}

TEST_F(OperationLogSectionTest, EntryGroupsPrintTheirValuesAndTargets)
{
    OptionsSetting entry;
    entry.EntryTag() = 1;
    entry.CondEnabled(0) = 1;
    entry.CondTag(0, 1) = 2;
    entry.CondDataType(0) = 1;
    entry.CondFlag0(0) = 1;
    entry.CondTagged(0) = 0;
    // Group 0 is not tagged, so its values print as plain numbers. They are read unsigned here:
    // 0xFFFFFFFF gives 4294967295, not -1.
    entry.CondValue(0, 5) = 0xFFFFFFFF;
    entry.CondValue(0, 6) = 7;
    entry.CondFlag1(0) = 1;
    entry.CondFlag2(0) = 0; // the third value needs both switches
    entry.CondTag(0, 2) = 3;
    entry.CondTag(0, 3) = 4;
    entry.CondEnabled(1) = 1;
    entry.CondTag(1, 1) = 5;
    entry.CondFlag0(1) = 1;
    entry.CondTagged(1) = 1;
    entry.CondTag(1, 5) = 6;
    entry.CondFlag1(1) = 1;
    entry.CondFlag2(1) = 1;
    entry.CondTag(1, 6) = 7;
    entry.CondTag(1, 7) = 8;
    entry.CondTag(1, 2) = 9;
    entry.CondTag(1, 3) = 10;
    entry.CondTag(1, 4) = 11;
    m_table.m_Options.Add(entry);
    // The printed count comes from this field, not from the size of the array.
    m_table.m_field1[0] = 1;
    m_section.PrintEntryTableBlock(m_table);
    // The program's own entry heading is not in the test program: the label is empty.
    EXPECT_TRUE(CallsAre(
        Block(20061),
        {Row(20062, "1", 0),     "DrawRule(1)",        "DrawRule(1)",         LabelRow("", "1", 0),
         "DrawRule(1)",          Row(20064, A(1), 1),  "DrawRule(1)",         "DrawRule(1)",
         Row(20065, T(3044), 1), "DrawRule(1)",        Row(20066, A(2), 1),   Row(3051, T(3059), 1),
         "DrawRule(1)",          Line(20067, 1),       "DrawRule(1)",         Row(20068, "4294967295", 2),
         Row(20069, "7", 2),     "DrawRule(1)",        Line(20071, 1),        "DrawRule(1)",
         Row(20068, A(3), 2),    Row(20069, A(4), 2),  "DrawRule(1)",         Row(20072, T(3044), 1),
         "DrawRule(1)",          Row(20073, A(5), 1),  Row(3051, T(3056), 1), Line(20067, 1),
         Row(20068, A(6), 2),    Row(20069, A(7), 2),  Row(20070, A(8), 2),   Line(20071, 1),
         Row(20068, A(9), 2),    Row(20069, A(10), 2), Row(20070, A(11), 2)}));
}

TEST_F(OperationLogSectionTest, DisabledGroupsAndACountBeyondTheTable)
{
    m_table.m_Options.SetSize(1);
    // The count says 5 but the table holds one entry: row 20062 repeats the 5, and the loop over
    // entries stops after the one that exists. That entry has no tag, so row 20064 is empty, and
    // both groups read text 3043 for off.
    m_table.m_field1[0] = 5;
    m_section.PrintEntryTableBlock(m_table);
    EXPECT_TRUE(CallsAre(Block(20061), {Row(20062, "5", 0), "DrawRule(1)", "DrawRule(1)",
                                        LabelRow("", "1", 0), "DrawRule(1)", Row(20064, "", 1), "DrawRule(1)",
                                        "DrawRule(1)", Row(20065, T(3043), 1), "DrawRule(1)", "DrawRule(1)",
                                        Row(20072, T(3043), 1), "DrawRule(1)"}));
}
} // namespace
