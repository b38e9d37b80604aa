// The project manager's own records and the flag-word bit operations.
#include <gtest/gtest.h>

#include "BitOperations.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"

namespace
{
// Returns an entry that nothing owns yet, so a caller has to pass it through TakeOwnership when it
// adds it to a list.
SecurityEntry* Entry(const char* name, uint16_t flags)
{
    auto* entry = new SecurityEntry;
    entry->m_Name = name;
    entry->m_Flags = flags;
    return entry;
}
} // namespace

TEST(ProjectManagerRecordsTest, DefaultsAreTheUnsetOptions)
{
    CsvOptions options;
    EXPECT_EQ(options.m_Category, -1);
    EXPECT_EQ(options.m_Separator, ",");
    SecurityEntryList security;
    EXPECT_EQ(security.m_Kind, 69u);
    FileFormatQuery query;
    EXPECT_EQ(query.m_Kind, 0);
}

// The target starts with three entries and the source with two, so the copy has to drop one as
// well as overwrite the others.
TEST(ProjectManagerRecordsTest, ASecurityCopyResizesItsEntriesAndKeepsItsFirstText)
{
    SecurityEntryList source;
    source.m_Kind = 3;
    source.m_FirstText = "source first";
    source.m_SecondText = "second";
    source.m_Entries.Add(TakeOwnership(Entry("a", 2)));
    source.m_Entries.Add(TakeOwnership(Entry("b", 0)));
    SecurityEntryList target;
    target.m_FirstText = "kept";
    for (const char* name : {"x", "y", "z"})
        target.m_Entries.Add(TakeOwnership(Entry(name, 1)));
    target.CopyFrom(source);
    EXPECT_EQ(target.m_Kind, 3u);
    EXPECT_EQ(target.m_FirstText, "kept");
    EXPECT_EQ(target.m_SecondText, "second");
    ASSERT_EQ(target.m_Entries.GetSize(), 2) << "shrunk to the source's count";
    EXPECT_EQ(static_cast<SecurityEntry*>(target.m_Entries[0])->m_Name, "a");
    EXPECT_EQ(static_cast<SecurityEntry*>(target.m_Entries[0])->m_Flags, 2);
    EXPECT_NE(target.m_Entries[0], source.m_Entries[0]) << "entries are copied, not shared";
    // A copy that emptied its list before reading the source would lose both entries here.
    target.CopyFrom(target);
    EXPECT_EQ(target.m_Entries.GetSize(), 2) << "a self-copy changes nothing";
}

TEST(ProjectManagerRecordsTest, AnExchangeCopyCopiesTheOptionsAndEveryMember)
{
    TextCsvExchange source;
    source.m_Path = "C:\\table.csv";
    source.m_Category = 2;
    source.m_Separator = ";";
    source.m_Bundle.m_Settings.m_ProjectName = "Plant";
    source.m_Security.m_Entries.Add(TakeOwnership(Entry("a", 2)));
    TextCsvExchange copy(source);
    EXPECT_EQ(copy.m_Path, "C:\\table.csv");
    EXPECT_EQ(copy.m_Category, 2);
    EXPECT_EQ(copy.m_Separator, ";");
    EXPECT_EQ(copy.m_Bundle.m_Settings.m_ProjectName, "Plant");
    EXPECT_EQ(copy.m_Security.m_Entries.GetSize(), 1);
    // Nothing above touched the recipes, so 64 is the number of blocks a copied exchange has by
    // default.
    EXPECT_EQ(copy.m_Recipes.m_Blocks.size(), 64u);
}

TEST(ProjectManagerRecordsTest, BitNumbersCountModuloThirtyTwoAndSixteenBitWordsWidenWithTheirSign)
{
    uint16_t word = 0;
    // Both calls hit the same bit, since 35 modulo 32 is 3, and the word becomes 1 << 3 = 8.
    SetBit16(word, 3);
    SetBit16(word, 35);
    EXPECT_EQ(word, 8) << "bit 35 is bit 3";
    SetBit16(word, 20);
    EXPECT_EQ(word, 8) << "a 16-bit word has no bit 20";
    EXPECT_EQ(TestBit16(word, 3), 1);
    EXPECT_EQ(TestBit16(word, 20), 0);
    SetBit16(word, 15);
    // Bits 3 and 15 make 0x8008, which widens with its sign to 0xFFFF8008; bit 20 now reads as set
    // although setting it stored nothing.
    EXPECT_EQ(TestBit16(word, 20), 1) << "the sign of bit 15 reaches the upper bits";
    uint32_t flags = 0;
    // 33 modulo 32 is 1, hence the value 2, and bit 1 is the one the next lines test and clear.
    SetBit(flags, 33);
    EXPECT_EQ(flags, 2u);
    EXPECT_EQ(TestBit(flags, 1), 1);
    ClearBit(flags, 1);
    EXPECT_EQ(TestBit(flags, 1), 0);
}
