// The screen library items, their map and the template file information: defaults and copies that
// own new items.
#include <gtest/gtest.h>

#include "Records/Library/LibraryFileItemMap.h"
#include "Records/Library/TemplateFileInfo.h"

// Checks the starting values of the library records and that copying a map is deep. Items made
// with new are handed to the map, which owns them from then on and finds them by m_ItemNumber, so
// the tests set the number before Add.
TEST(LibraryFileItem, Defaults)
{
    const LibraryFileItem item;
    EXPECT_EQ(item.m_ItemNumber, 0);
    EXPECT_EQ(item.m_Name, "");
    EXPECT_EQ(item.m_DataSize, 0);
    EXPECT_EQ(item.m_ReferenceFlag, 0);
    EXPECT_EQ(item.m_FlagA, 0);
    EXPECT_EQ(item.m_Address, 0u);
    EXPECT_EQ(item.m_FlagB, 1);
    EXPECT_EQ(item.m_AddressKind, 0);
    EXPECT_EQ(item.m_Number, 1);
}

TEST(LibraryFileItemMap, CopyHoldsNewItemsUnderTheirNumbers)
{
    LibraryFileItemMap source;
    source.m_NumberC = 4;
    for (int32_t number : {3, 7})
    {
        auto* item = new LibraryFileItem;
        item->m_ItemNumber = number;
        item->m_Name.Format("item%d.bin", number);
        item->m_DataSize = number * 100;
        source.Add(item);
    }
    LibraryFileItemMap target;
    // The target starts with an item the source lacks, so an assignment that merged the two maps
    // would leave number 9 behind.
    auto* old = new LibraryFileItem;
    old->m_ItemNumber = 9;
    target.Add(old);
    target = source;
    EXPECT_EQ(target.m_NumberC, 4);
    ASSERT_EQ(target.m_Items.GetCount(), 2);
    for (int32_t number : {3, 7})
    {
        LibraryFileItem* copy = target.Find(number);
        ASSERT_NE(copy, nullptr) << number;
        // The copy must be a different object. Two maps owning the same item would both delete it.
        EXPECT_NE(copy, source.Find(number)) << number;
        EXPECT_EQ(copy->m_DataSize, number * 100);
    }
    EXPECT_EQ(target.Find(9), nullptr) << "the target's old items go";
    const LibraryFileItemMap constructed(source);
    EXPECT_EQ(constructed.m_Items.GetCount(), 2);
    // Self-assignment must keep both items. Emptying the target before reading the source would
    // lose them, since the two are the same map.
    target = target;
    EXPECT_EQ(target.m_Items.GetCount(), 2);
}

TEST(TemplateFileInfo, CopyKeepsTheThreeTexts)
{
    TemplateFileInfo info;
    info.m_Title = "Line";
    info.m_Path = "C:\\Templates\\Line.tpl";
    info.m_Description = "a line screen";
    const TemplateFileInfo copy(info);
    EXPECT_EQ(copy.m_Title, "Line");
    EXPECT_EQ(copy.m_Path, "C:\\Templates\\Line.tpl");
    EXPECT_EQ(copy.m_Description, "a line screen");
}
