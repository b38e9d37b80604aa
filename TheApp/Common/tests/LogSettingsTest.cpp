// Log, log-table and cell-table settings: defaults, the selective copy of the three blocks, and
// list copies bounded by what the source holds.
#include "Records/Project/LogSettings.h"

#include <gtest/gtest.h>

#include "Records/Project/CellTableSetting.h"
#include "Records/Communication/ChannelSetting.h"
#include "Records/Project/LogSettingsTable.h"

namespace
{
using SamplingWords = std::array<uint32_t, 3>;
using AuxWords = std::array<uint32_t, 6>;

// Pins down how the log, table and channel settings copy themselves. A log's block words are taken
// only where the source's sampling method and tagged flags choose them, and lists follow the
// entries the source really holds, not its count field. SamplingOf and AuxOf read the block words
// into arrays and SetBlocks writes them, so whole blocks can be compared at once. The three must
// keep the same field order, or the expected rows stop matching the fields.
SamplingWords SamplingOf(const LogSettings& log)
{
    return {log.m_SamplingPeriod, log.m_PeriodOption, log.m_EventTag};
}

// Each value is followed by its tag: positions 0, 2 and 4 hold values, 1, 3 and 5 their tags.
AuxWords AuxOf(const LogSettings& log)
{
    return {log.m_AuxValue1, log.m_AuxValue1Tag, log.m_AuxValue2,
            log.m_AuxValue2Tag, log.m_AuxValue3, log.m_AuxValue3Tag};
}

// Writes every word, whatever the method and flags say, and leaves those alone, so a test can set
// words that a copy is expected to skip.
void SetBlocks(LogSettings& log, const SamplingWords& sampling, const AuxWords& aux)
{
    log.m_SamplingPeriod = sampling[0];
    log.m_PeriodOption = sampling[1];
    log.m_EventTag = sampling[2];
    log.m_AuxValue1 = aux[0];
    log.m_AuxValue1Tag = aux[1];
    log.m_AuxValue2 = aux[2];
    log.m_AuxValue2Tag = aux[3];
    log.m_AuxValue3 = aux[4];
    log.m_AuxValue3Tag = aux[5];
}
} // namespace

TEST(LogSettings, DefaultsHoldOneItem)
{
    LogSettings log;
    EXPECT_EQ(log.m_LoggingCode, 1u);
    EXPECT_EQ(log.m_ItemCount, 1u);
    EXPECT_EQ(log.m_Control3Value, 1u);
    EXPECT_EQ(log.m_AuxFlag1, 1u);
    EXPECT_EQ(log.m_AuxFlag2, 1u);
    EXPECT_EQ(AuxOf(log), (AuxWords{5, 0, 1, 0, 1, 0}));
    // The list's real size agrees with m_ItemCount from the start, and its one item has position
    // 1, so positions count from one.
    ASSERT_EQ(log.m_LogItems.GetSize(), 1);
    const LogItemSetting& item = log.m_LogItems[0];
    EXPECT_EQ(item.m_ItemPosition, 1u);
    EXPECT_EQ(item.m_ItemDataType, 0u);
    EXPECT_EQ(item.m_Mode, 149u);
    EXPECT_TRUE(item.m_ItemName.IsEmpty());
    EXPECT_EQ(item.m_SourceOptionCopy, 0u);
}

TEST(LogSettings, CopyTakesOnlyTheBlockWordsTheMethodAndTaggedFlagsChoose)
{
    struct Case
    {
        // Method 0 takes the period alone, 11; methods 1 and 2 take the option and event tag, 12
        // and 13. value1Tagged chooses between the first value and its tag, valuesTagged does so
        // for the second and third together. In the last row value 1 is untagged, so 21 arrives
        // and its tag stays 0, while tags 32 and 34 arrive and their values keep 1.
        uint32_t method, value1Tagged, valuesTagged;
        SamplingWords sampling;
        AuxWords aux;
    } cases[] = {
        {0, 0, 0, {11, 0, 0}, {21, 0, 31, 0, 33, 0}},
        {1, 1, 1, {0, 12, 13}, {5, 22, 1, 32, 1, 34}},
        {2, 0, 1, {0, 12, 13}, {21, 0, 1, 32, 1, 34}},
    };
    for (const Case& c : cases)
    {
        LogSettings source;
        source.m_SamplingMethod = c.method;
        source.m_AuxValue1Tagged = c.value1Tagged;
        source.m_AuxValuesTagged = c.valuesTagged;
        SetBlocks(source, {11, 12, 13}, {21, 22, 31, 32, 33, 34});
        LogSettings destination;
        // The destination starts with zero sampling words and the default aux words. None of these
        // equals the source's word in the same place, so a skipped word is told apart from a
        // copied one.
        SetBlocks(destination, {}, {5, 0, 1, 0, 1, 0});
        destination.CopyFrom(source);
        EXPECT_EQ(SamplingOf(destination), c.sampling) << "method " << c.method;
        EXPECT_EQ(AuxOf(destination), c.aux) << "tagged " << c.value1Tagged << c.valuesTagged;
    }
}

TEST(LogSettings, CopyTakesTheItemsTheSourceHolds)
{
    LogSettings source;
    source.m_ItemCount = 5; // says more than the list holds
    source.m_LogItems.SetSize(2);
    source.m_LogItems[1].m_ItemName = "second";
    source.m_ContinuousInternalBitTag = "text";
    source.m_TitleText = "label";

    LogSettings copy(source);
    // The count is copied as it stands, 5, though the list has two items. Loops over a copy
    // therefore have to go by GetSize().
    EXPECT_EQ(copy.m_ItemCount, 5u);
    ASSERT_EQ(copy.m_LogItems.GetSize(), 2);
    EXPECT_EQ(copy.m_LogItems[1].m_ItemName, "second");
    EXPECT_EQ(copy.m_ContinuousInternalBitTag, "text");
    EXPECT_EQ(copy.m_TitleText, "label");
}

TEST(LogSettingsTable, CopyTakesTheEntriesAndKeepsItsTextLists)
{
    LogSettingsTable source(2);
    source.m_Entries[1].m_ExtraAddressText11 = "entry";
    source.m_ListTag = 12;
    // The source fills text list 6 and the destination list 0. Afterwards list 0 still has its
    // line and list 6 is empty, so CopyFrom neither takes nor clears text lists.
    source.m_TextLists[6].Add("source list");
    source.m_MemoryOption = 4;
    source.m_ListFlag1 = 1;
    source.m_AlarmLogEntryCount = 300;
    source.m_SelectedChannel = 2;
    source.m_DetailMode = 1;

    LogSettingsTable destination;
    destination.m_TextLists[0].Add("kept");
    destination.CopyFrom(source);
    EXPECT_EQ(destination.m_EntryCount, 2u);
    ASSERT_EQ(destination.m_Entries.GetSize(), 2);
    EXPECT_EQ(destination.m_Entries[1].m_ExtraAddressText11, "entry");
    EXPECT_EQ(destination.m_ListTag, 12u);
    EXPECT_EQ(destination.m_MemoryOption, 4u);
    EXPECT_EQ(destination.m_ListFlag1, 1u);
    EXPECT_EQ(destination.m_AlarmLogEntryCount, 300);
    EXPECT_EQ(destination.m_SelectedChannel, 2);
    EXPECT_EQ(destination.m_DetailMode, 1u);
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
    // All nine words are non-zero and different, so a word lost or swapped while the entries move
    // shows up whichever it is.
    SetBlocks(table.m_Entries[0], {1, 2, 3}, {4, 5, 6, 7, 8, 9});
    table.m_Entries.SetSize(40);
    EXPECT_EQ(SamplingOf(table.m_Entries[0]), (SamplingWords{1, 2, 3}));
    EXPECT_EQ(AuxOf(table.m_Entries[0]), (AuxWords{4, 5, 6, 7, 8, 9}));
}

TEST(CellTableSetting, HoldsRowsTimesColumnsCells)
{
    CellTableSetting empty(0, 0);
    EXPECT_EQ(empty.m_Cells.GetSize(), 0);
    CellTableSetting table(3, 4);
    EXPECT_EQ(table.m_RowCount, 3u);
    EXPECT_EQ(table.m_ColumnCount, 4u);
    ASSERT_EQ(table.m_Cells.GetSize(), 12);
    // Cell 11 is the last of 3 * 4 = 12, which shows that the cell defaults reach the end of the
    // table.
    EXPECT_EQ(table.m_Cells[11].m_BitCode, 1u);
    EXPECT_EQ(table.m_Cells[11].m_WordMode, 1u);
    EXPECT_EQ(table.m_AlarmValueD, 20);
    EXPECT_EQ(table.m_AlarmLogEntryCount, 1024);
    EXPECT_EQ(table.m_StateFlags, (std::array<uint32_t, 3>{1, 1, 1}));
}

TEST(CellTableSetting, CopyTakesTheCellsTheSourceHolds)
{
    CellTableSetting source(2, 2);
    source.m_Cells[3].m_AddressText = "last";
    source.m_FileName2 = "text";
    source.m_RowCount = 5; // says more than the table holds

    CellTableSetting copy(source);
    EXPECT_EQ(copy.m_RowCount, 5u);
    ASSERT_EQ(copy.m_Cells.GetSize(), 4);
    EXPECT_EQ(copy.m_Cells[3].m_AddressText, "last");
    EXPECT_EQ(copy.m_FileName2, "text");

    // The target has nine cells before the assignment and must shrink to the source's four.
    CellTableSetting bigger(3, 3);
    bigger = source;
    EXPECT_EQ(bigger.m_Cells.GetSize(), 4);
}

TEST(CellTableSetting, MoreCellsThanAnArrayHoldsIsAMemoryFailure)
{
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits. A product taken that way would quietly
    // give an empty table, so the size has to be checked before the cells are made.
    EXPECT_THROW(CellTableSetting(65536, 65536), std::bad_alloc);
}

TEST(ChannelSetting, CopyCarriesTheColorRangeAndTextList)
{
    ChannelSetting source;
    EXPECT_EQ(source.m_ColorRange.m_Bit, 255);
    EXPECT_EQ(source.m_ColorRange.m_AddressKind, -1);
    source.m_AddressText = "channel";
    // The value differs from the default of -1 checked above, so a copy that merely built a
    // default range would fail.
    source.m_ColorRange.m_AddressKind = 3;
    source.m_field5.Add("line");
    ChannelSetting copy(source);
    EXPECT_EQ(copy.m_AddressText, "channel");
    EXPECT_EQ(copy.m_ColorRange.m_AddressKind, 3);
    ASSERT_EQ(copy.m_field5.GetSize(), 1);
    EXPECT_EQ(copy.m_field5[0], "line");
}
