// Data display and input records: each kind's identity and defaults, copies that carry every text
// and array element, and the message switch's entry limits.
#include <gtest/gtest.h>

#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace
{
// Makes a switch whose entries can be told apart: entry i has the text "state i" and i as its
// m_OwnColours. The tests use this to see which entries survived a copy, not just how many.
MessageSwitchRecord SwitchWithEntries(uint32_t entryMode, int count)
{
    MessageSwitchRecord record;
    record.m_EntryMode = entryMode;
    // The qualified name picks the member as seen from MessageSwitchRecord itself, which matters
    // if a base class declares one with the same name.
    record.MessageSwitchRecord::m_Address = 3;
    for (int i = 0; i < count; ++i)
    {
        TextBlockRecord entry;
        entry.m_Text.Format("state %d", i);
        entry.m_OwnColours = static_cast<uint32_t>(i);
        entry.m_TextColour = 1;
        entry.m_BackgroundColour = 2;
        entry.m_MessageNumber = 3;
        record.m_Entries.Add(entry);
    }
    return record;
}
} // namespace

TEST(DataRecords, EachKindStoresItsCodeKindAndDataLevelMark)
{
    NumInputRecord numInput;
    NumDisplayRecord numDisplay;
    MessageDisplayRecord messageDisplay;
    MessageSwitchRecord messageSwitch;
    MeterRecord meter;
    TrendChartRecord trendChart;
    struct Case
    {
        // All six kinds are read through their common base, so one loop can check them. The
        // qualified names in the loop fix the level at which each member is looked up.
        const DataPartsRecord* record;
        int32_t typeCode;
        const char* kind;
        uint32_t groupThreeValue; // the second word before the data level's single text
    } cases[] = {
        {&numInput, 507, "NumInput", 0},
        {&numDisplay, 515, "NumDisplay", 2},
        {&messageDisplay, 511, "MessageDisplay", 0},
        {&messageSwitch, 512, "MessageSwitch", 0},
        {&meter, 519, "Meter", 0},
        {&trendChart, 517, "TrendChart", 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.record->m_TypeCode, c.typeCode) << c.kind;
        EXPECT_EQ(c.record->m_KindName, CString(c.kind));
        EXPECT_EQ(c.record->PartsRecord::m_TextKindByte, 1) << c.kind;
        // Only the numeric display expects 2 here; the other five expect 0. A new kind needs its
        // own row, as the value does not follow from the type code.
        EXPECT_EQ(c.record->DataPartsRecord::m_field4[1], c.groupThreeValue) << c.kind;
    }
}

TEST(DataRecords, Defaults)
{
    NumInputRecord numInput;
    EXPECT_EQ(numInput.NumInputRecord::m_KeypadScreenNumber, 3001);
    EXPECT_EQ(numInput.NumInputRecord::m_DigitCount, 5);
    EXPECT_EQ(numInput.NumInputRecord::m_DecimalCount, 1);
    EXPECT_EQ(numInput.NumInputRecord::m_InputOrder, -1);

    NumDisplayRecord numDisplay;
    EXPECT_EQ(numDisplay.NumDisplayRecord::m_DigitCount, 5);
    EXPECT_EQ(numDisplay.NumDisplayRecord::m_CarriedWord, 1u);

    MessageDisplayRecord messageDisplay;
    EXPECT_EQ(messageDisplay.m_Variables.GetSize(), 0);
    EXPECT_EQ(messageDisplay.MessageDisplayRecord::m_OptionColor1, 0xFFFFFFu);

    MeterRecord meter;
    EXPECT_EQ(meter.m_ScaleMaximum, 100.0);
    // All four boundaries start at 100, equal to the default scale maximum, while the zone count
    // starts at 1.
    EXPECT_EQ(meter.MeterRecord::m_ZoneBoundaries, (std::array<double, 4>{100.0, 100.0, 100.0, 100.0}));
    EXPECT_EQ(meter.MeterRecord::m_ZoneCount, 1u);
    EXPECT_EQ(meter.MeterRecord::m_ZoneColour2, 0xFFFFFFu);
    EXPECT_EQ(meter.MeterRecord::m_ZoneColour4, 0xFFFFFFu);

    TrendChartRecord trend;
    EXPECT_EQ(trend.m_Pens.GetSize(), 0);
    EXPECT_EQ(trend.TrendChartRecord::m_ScaleMaximum, 100.0);
    EXPECT_EQ(trend.TrendChartRecord::m_CountValues, (std::array<uint16_t, 2>{100, 40}));
    EXPECT_EQ(trend.TrendChartRecord::m_field8, (std::array<uint32_t, 5>{0, 0, 1, 1, 1}));
    EXPECT_EQ(trend.TrendChartRecord::m_FontSize, 8);
    EXPECT_EQ(trend.TrendChartRecord::m_CursorColor, 0xFF00FFu);
    EXPECT_EQ(TrendPenEntry().m_field1, (std::array<uint32_t, 5>{0, 0, 0, 1, 0}));
}

TEST(DataRecords, CopiesCarryEveryTextAndElement)
{
    MessageDisplayRecord display;
    display.MessageDisplayRecord::m_FixedText = "message";
    display.m_Variables.Add(MessageItem{7, 1});
    display.m_Variables.Add(MessageItem{8, 2});
    // A text inside a nested record, to show that the copy reaches below the record's own members.
    display.m_LimitB.m_TitleText = "limit";
    MessageDisplayRecord displayCopy(display);
    // The source is emptied after the copy, so the copy must hold its own two entries to pass the
    // checks below.
    display.m_Variables.RemoveAll();
    EXPECT_EQ(displayCopy.MessageDisplayRecord::m_FixedText, CString("message"));
    ASSERT_EQ(displayCopy.m_Variables.GetSize(), 2);
    EXPECT_EQ(displayCopy.m_Variables[1].m_AddressHandle, 8u);
    EXPECT_EQ(displayCopy.m_Variables[1].m_WordCount, 2);
    EXPECT_EQ(displayCopy.m_LimitB.m_TitleText, CString("limit"));

    MeterRecord meter;
    meter.m_MinimumText = "a";
    // Four texts, of which the last is checked, so a copy that stopped early would be noticed.
    meter.m_BoundaryAddressTexts = {"c", "d", "e", "f"};
    meter.m_ScaleMaximum = 250.5;
    meter.MeterRecord::m_ScaleMinimum[7] = 9;
    MeterRecord meterCopy;
    // The meter goes through CopyFrom into an existing record, while the other kinds in this test
    // use the copy constructor, so both ways are covered.
    meterCopy.CopyFrom(meter);
    EXPECT_EQ(meterCopy.m_MinimumText, CString("a"));
    EXPECT_EQ(meterCopy.m_BoundaryAddressTexts[3], CString("f"));
    // 250.5 has an exact binary form, so comparing for equality without a tolerance is sound.
    EXPECT_EQ(meterCopy.m_ScaleMaximum, 250.5);
    EXPECT_EQ(meterCopy.MeterRecord::m_ScaleMinimum[7], 9);

    TrendChartRecord trend;
    TrendPenEntry pen;
    // Five different values, so elements that were swapped or left out show in the comparison.
    pen.m_field1 = {1, 2, 3, 4, 5};
    trend.m_Pens.Add(pen);
    trend.m_Pens.Add(TrendPenEntry());
    trend.TrendChartRecord::m_RangeWords[9] = 10;
    TrendChartRecord trendCopy(trend);
    trend.m_Pens.RemoveAll();
    ASSERT_EQ(trendCopy.m_Pens.GetSize(), 2);
    EXPECT_EQ(trendCopy.m_Pens[0].m_field1, pen.m_field1);
    EXPECT_EQ(trendCopy.TrendChartRecord::m_RangeWords[9], 10u);

    NumInputRecord input;
    input.NumInputRecord::m_CheckSkipFlag = 4;
    input.m_Comment = "input";
    NumInputRecord inputCopy(input);
    EXPECT_EQ(inputCopy.NumInputRecord::m_CheckSkipFlag, 4u);
    EXPECT_EQ(inputCopy.m_Comment, CString("input"));

    NumDisplayRecord numDisplay;
    numDisplay.NumDisplayRecord::m_UnsignedFlag = 6;
    EXPECT_EQ(NumDisplayRecord(numDisplay).NumDisplayRecord::m_UnsignedFlag, 6u);
}

TEST(MessageSwitchRecord, CopiesAtMostTheSourcesEntryLimit)
{
    struct Case
    {
        uint32_t mode;
        int held;
        int copied;
    } cases[] = {
        {0, 20, 16}, {0, 5, 5}, {1, 20, 20}, {1, 1200, 1000}, {2, 1200, 1000}, {0, 0, 0},
    };
    for (const Case& c : cases)
    {
        MessageSwitchRecord source = SwitchWithEntries(c.mode, c.held);
        // The target starts in mode 1 with 30 entries. Leftovers would show as a wrong size, and
        // the source's mode must set the limit: a mode 0 source with 20 entries gives 16, although
        // the target's own mode would allow them all.
        MessageSwitchRecord copy = SwitchWithEntries(1, 30);
        copy.CopyFrom(source);
        ASSERT_EQ(copy.m_Entries.GetSize(), c.copied) << "mode " << c.mode << ", held " << c.held;
        // With nothing copied, the index below would be -1.
        if (c.copied > 0)
        {
            // The last entry shows that the copy keeps the front of the list in order: for 16
            // copied it must read "state 15", for 1000 "state 999".
            const TextBlockRecord& last = copy.m_Entries[c.copied - 1];
            CString expected;
            expected.Format("state %d", c.copied - 1);
            EXPECT_EQ(last.m_Text, expected);
            EXPECT_EQ(last.m_OwnColours, static_cast<uint32_t>(c.copied - 1));
        }
        EXPECT_EQ(copy.m_EntryMode, c.mode);
        EXPECT_EQ(copy.MessageSwitchRecord::m_Address, 3u);
    }
}

TEST(MessageSwitchRecord, CopyOntoItselfKeepsItsEntries)
{
    // 20 entries are over the limit of 16 for mode 0. A self-copy that did the usual work would
    // cut the list to 16 or lose it, so 20 shows that the record was left as it was.
    MessageSwitchRecord record = SwitchWithEntries(0, 20);
    record.CopyFrom(record);
    EXPECT_EQ(record.m_Entries.GetSize(), 20);
}
