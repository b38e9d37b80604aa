// The object table: lookups agree with every change inside and outside the dense reference range, and
// enumeration keeps the map's bucket order.
#include <gtest/gtest.h>

#include <vector>

#include "Window/ScreenObjectTable.h"

namespace
{
CScreenEntity* Fake(uintptr_t value)
{
    return reinterpret_cast<CScreenEntity*>(value);
}

std::vector<uint32_t> Enumerated(const ScreenObjectTable& table)
{
    std::vector<uint32_t> order;
    POSITION position = table.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t reference = 0;
        CScreenEntity* object = nullptr;
        table.GetNextAssoc(position, reference, object);
        order.push_back(reference);
    }
    return order;
}
} // namespace

TEST(ScreenObjectTableTest, LookupsFollowEveryChangeInAndOutsideTheIndexedRange)
{
    ScreenObjectTable table(10);
    table.InitHashTable(17, FALSE);
    const uint32_t references[] = {101, 102, 150, 5, 0x7FFFFFF0};
    for (uint32_t reference : references)
        table.SetAt(reference, Fake(reference * 4));
    CScreenEntity* object = nullptr;
    for (uint32_t reference : references)
    {
        ASSERT_TRUE(table.Lookup(reference, object)) << reference;
        EXPECT_EQ(Fake(reference * 4), object) << reference;
    }
    EXPECT_FALSE(table.Lookup(103, object)) << "a gap in the index";
    EXPECT_FALSE(table.Lookup(100000, object)) << "beyond the index's end";

    table.SetAt(102, Fake(8));
    EXPECT_TRUE(table.Lookup(102, object));
    EXPECT_EQ(Fake(8), object) << "replaced in both";
    EXPECT_TRUE(table.RemoveKey(150));
    EXPECT_TRUE(table.RemoveKey(5));
    EXPECT_FALSE(table.Lookup(150, object));
    EXPECT_FALSE(table.Lookup(5, object));
    EXPECT_FALSE(table.RemoveKey(150));
    EXPECT_EQ(3, table.GetCount());
    table.RemoveAll();
    EXPECT_FALSE(table.Lookup(101, object));
    EXPECT_EQ(0, table.GetCount());
}

TEST(ScreenObjectTableTest, EnumerationGoesBucketByBucketAsTheMapDoes)
{
    ScreenObjectTable table(10);
    table.InitHashTable(17, FALSE);
    CMap<uint32_t, uint32_t, CScreenEntity*, CScreenEntity*> map(10);
    map.InitHashTable(17, FALSE);
    for (uint32_t reference = 101; reference < 400; reference += 7)
    {
        table.SetAt(reference, Fake(reference));
        map.SetAt(reference, Fake(reference));
    }
    std::vector<uint32_t> expected;
    POSITION position = map.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t reference = 0;
        CScreenEntity* object = nullptr;
        map.GetNextAssoc(position, reference, object);
        expected.push_back(reference);
    }
    EXPECT_EQ(expected, Enumerated(table));
    EXPECT_NE(101u, Enumerated(table).front()) << "not the order of the references";
}
