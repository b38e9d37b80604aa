// Log, log-table and cell-table settings: defaults, the selective copy of the three blocks, and
// list copies bounded by what the source holds.
#include "Records/Project/LogSettings.h"

#include <gtest/gtest.h>

#include "Records/Project/CellTableSetting.h"
#include "Records/Communication/ChannelSetting.h"
#include "Records/Project/LogSettingsTable.h"

namespace
{
LogSettings SourceWithBlocks(uint32_t selectorA, uint32_t selectorB, uint32_t selectorC)
{
    LogSettings source;
    source.m_SelectorA = selectorA;
    source.m_SelectorB = selectorB;
    source.m_SelectorC = selectorC;
    source.m_BlockA = {11, 12, 13};
    source.m_TwoWords = {21, 22};
    source.m_BlockC = {31, 32, 33, 34};
    return source;
}
} // namespace

TEST(LogSettings, DefaultsHoldOneItem)
{
    LogSettings log;
    EXPECT_EQ(log.m_field2, 1u);
    EXPECT_EQ(log.m_ItemCount, 1u);
    EXPECT_EQ(log.m_field28, (std::array<uint32_t, 2>{1, 1}));
    EXPECT_EQ(log.m_TwoWords.m_First, 5u);
    EXPECT_EQ(log.m_BlockC, (std::array<uint32_t, 4>{1, 0, 1, 0}));
    ASSERT_EQ(log.m_Items.GetSize(), 1);
    const LogItemSetting& item = log.m_Items[0];
    EXPECT_EQ(item.m_field1, 1u);
    EXPECT_EQ(item.m_field2, (std::array<uint32_t, 4>{}));
    EXPECT_EQ(item.m_field3, 149u);
    EXPECT_TRUE(item.m_field4.IsEmpty());
    EXPECT_EQ(item.m_field5, 0u);
}

TEST(LogSettings, CopyTakesOnlyTheBlockWordsTheSelectorsChoose)
{
    struct Case
    {
        uint32_t selectorA, selectorB, selectorC;
        std::array<uint32_t, 3> blockA;
        uint32_t first, second;
        std::array<uint32_t, 4> blockC;
    } cases[] = {
        {0, 0, 0, {11, 0, 0}, 21, 0, {31, 0, 33, 0}},
        {1, 1, 1, {0, 12, 13}, 5, 22, {1, 32, 1, 34}},
        {2, 0, 1, {0, 12, 13}, 21, 0, {1, 32, 1, 34}},
    };
    for (const Case& c : cases)
    {
        LogSettings source = SourceWithBlocks(c.selectorA, c.selectorB, c.selectorC);
        LogSettings destination;
        destination.m_BlockA = {};
        destination.m_TwoWords.m_Second = 0;
        destination.CopyFrom(source);
        EXPECT_EQ(destination.m_BlockA, c.blockA) << "selector A " << c.selectorA;
        EXPECT_EQ(destination.m_TwoWords.m_First, c.first) << "selector B " << c.selectorB;
        EXPECT_EQ(destination.m_TwoWords.m_Second, c.second) << "selector B " << c.selectorB;
        EXPECT_EQ(destination.m_BlockC, c.blockC) << "selector C " << c.selectorC;
    }
}

TEST(LogSettings, CopyTakesTheItemsTheSourceHolds)
{
    LogSettings source;
    source.m_ItemCount = 5; // says more than the list holds
    source.m_Items.SetSize(2);
    source.m_Items[1].m_field4 = "second";
    source.m_field17[2] = "text";
    source.m_LogLabel = "label";

    LogSettings copy(source);
    EXPECT_EQ(copy.m_ItemCount, 5u);
    ASSERT_EQ(copy.m_Items.GetSize(), 2);
    EXPECT_EQ(copy.m_Items[1].m_field4, "second");
    EXPECT_EQ(copy.m_field17[2], "text");
    EXPECT_EQ(copy.m_LogLabel, "label");
}

TEST(LogSettingsTable, CopyTakesTheEntriesAndKeepsItsTextLists)
{
    LogSettingsTable source(2);
    source.m_Entries[1].m_field25 = "entry";
    source.m_TextLists[6].Add("source list");
    source.m_field6[3] = 4;
    source.m_CommonAddress = 31;
    source.m_AlarmLogEntryCount = 300;
    source.m_Entries[1].m_SwitchedOff = 1;
    source.m_Entries[1].m_FlaggedAddresses[1] = 32;
    source.m_Entries[1].m_EntryTextNumbers.Add(81);

    LogSettingsTable destination;
    destination.m_TextLists[0].Add("kept");
    destination.CopyFrom(source);
    EXPECT_EQ(destination.m_EntryCount, 2u);
    ASSERT_EQ(destination.m_Entries.GetSize(), 2);
    EXPECT_EQ(destination.m_Entries[1].m_field25, "entry");
    EXPECT_EQ(destination.m_field6[3], 4u);
    EXPECT_EQ(destination.m_CommonAddress, 31u);
    EXPECT_EQ(destination.m_AlarmLogEntryCount, 300);
    EXPECT_EQ(destination.m_Entries[1].m_SwitchedOff, 1u);
    EXPECT_EQ(destination.m_Entries[1].m_FlaggedAddresses[1], 32u);
    ASSERT_EQ(destination.m_Entries[1].m_EntryTextNumbers.GetSize(), 1);
    EXPECT_EQ(destination.m_Entries[1].m_EntryTextNumbers[0], 81u);
    ASSERT_EQ(destination.m_TextLists[0].GetSize(), 1);
    EXPECT_EQ(destination.m_TextLists[0][0], "kept");
    EXPECT_EQ(destination.m_TextLists[6].GetSize(), 0);

    source.m_EntryCount = 9; // says more than the table holds
    LogSettingsTable copy(source);
    EXPECT_EQ(copy.m_Entries.GetSize(), 2);
}

// Growing the table moves its entries; a move keeps every word, unlike a selective copy.
TEST(LogSettingsTable, GrowingTheTableKeepsEveryBlockWord)
{
    LogSettingsTable table(1);
    table.m_Entries[0].m_BlockA = {1, 2, 3};
    table.m_Entries[0].m_BlockC = {4, 5, 6, 7};
    table.m_Entries.SetSize(40);
    EXPECT_EQ(table.m_Entries[0].m_BlockA, (std::array<uint32_t, 3>{1, 2, 3}));
    EXPECT_EQ(table.m_Entries[0].m_BlockC, (std::array<uint32_t, 4>{4, 5, 6, 7}));
}

TEST(CellTableSetting, HoldsRowsTimesColumnsCells)
{
    CellTableSetting empty(0, 0);
    EXPECT_EQ(empty.m_Cells.GetSize(), 0);
    CellTableSetting table(3, 4);
    EXPECT_EQ(table.m_RowCount, 3u);
    EXPECT_EQ(table.m_ColumnCount, 4u);
    ASSERT_EQ(table.m_Cells.GetSize(), 12);
    EXPECT_EQ(table.m_Cells[11].m_field3, 1u);
    EXPECT_EQ(table.m_Cells[11].m_field9, 1u);
    EXPECT_EQ(table.m_field2, 20);
    EXPECT_EQ(table.m_field7, 1024);
    EXPECT_EQ(table.m_field15, (std::array<uint32_t, 3>{1, 1, 1}));
}

TEST(CellTableSetting, CopyTakesTheCellsTheSourceHolds)
{
    CellTableSetting source(2, 2);
    source.m_Cells[3].m_field8 = "last";
    source.m_field20[1] = "text";
    source.m_RowCount = 5; // says more than the table holds

    CellTableSetting copy(source);
    EXPECT_EQ(copy.m_RowCount, 5u);
    ASSERT_EQ(copy.m_Cells.GetSize(), 4);
    EXPECT_EQ(copy.m_Cells[3].m_field8, "last");
    EXPECT_EQ(copy.m_field20[1], "text");

    CellTableSetting bigger(3, 3);
    bigger = source;
    EXPECT_EQ(bigger.m_Cells.GetSize(), 4);
}

TEST(CellTableSetting, MoreCellsThanAnArrayHoldsIsAMemoryFailure)
{
    EXPECT_THROW(CellTableSetting(65536, 65536), std::bad_alloc);
}

TEST(ChannelSetting, CopyCarriesTheColorRangeAndTextList)
{
    ChannelSetting source;
    EXPECT_EQ(source.m_ColorRange.m_field3, 255);
    EXPECT_EQ(source.m_ColorRange.m_field5, -1);
    source.m_field2 = "channel";
    source.m_ColorRange.m_field5 = 3;
    source.m_field5.Add("line");
    ChannelSetting copy(source);
    EXPECT_EQ(copy.m_field2, "channel");
    EXPECT_EQ(copy.m_ColorRange.m_field5, 3);
    ASSERT_EQ(copy.m_field5.GetSize(), 1);
    EXPECT_EQ(copy.m_field5[0], "line");
}
