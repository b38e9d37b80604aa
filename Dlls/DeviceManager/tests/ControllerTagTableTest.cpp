/*
 * Checks the two tables on their own, with no device manager running. The key flags are sized by
 * the argument given at creation, and removing a tag retires its handle for good.
 */
#include <gtest/gtest.h>

#include "ControllerTagTable.h"

TEST(ControllerTagTableTest, KeyFlagsPerProtocolKindAndHostRange)
{
    ControllerTagTable table;
    table.CreateKeyUsage(2);
    EXPECT_EQ(32u, table.KeyUsage.size());
    EXPECT_EQ(static_cast<size_t>(kTagKeyCount), table.KeyUsage[31].size());
    table.CreateKeyUsage(3);
    EXPECT_EQ(16u, table.KeyUsage.size());

    EXPECT_EQ(nullptr, table.ListOf(32));
    EXPECT_EQ(nullptr, table.ListOf(-1));
    ASSERT_NE(nullptr, table.ListOf(0));
    // FindList only looks a list up, while ListOf above made one for host 0; host 5 is in range
    // but was never asked for.
    EXPECT_NE(nullptr, table.FindList(0));
    EXPECT_EQ(nullptr, table.FindList(5));
    // There is still an entry for host 31 although the key flags now cover 16 hosts.
    EXPECT_EQ(1, table.LastKeys[31]);
}

TEST(ControllerTagTableTest, RocHandlesAreNeverReused)
{
    RocTagTable table;
    RocTagRecord tag;
    tag.SetName("AI-1.EU");
    const uint32_t first = table.Add(tag);
    ASSERT_TRUE(table.Remove(first));
    const uint32_t second = table.Add(tag);
    EXPECT_NE(first, second);
    EXPECT_EQ(nullptr, table.Find(first));
    ASSERT_NE(nullptr, table.Find(second));
    EXPECT_EQ(CString("AI-1.EU"), table.Find(second)->GetName());
    EXPECT_FALSE(table.Remove(first));
}
