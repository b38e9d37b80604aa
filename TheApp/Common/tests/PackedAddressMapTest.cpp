// The packed device address and its map: equality over all four members, the bucket that leaves
// station and bit out, lookup, the serial form byte for byte, its round trip in the map's order,
// the long count form and truncated input.
#include "Records/Screens/PackedAddressMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
PackedDeviceAddress Address(uint8_t device, uint8_t station, uint8_t bit, uint32_t address)
{
    PackedDeviceAddress key;
    key.m_Device = device;
    key.m_Station = station;
    key.m_Bit = bit;
    key.m_Address = address;
    return key;
}

std::vector<std::pair<PackedDeviceAddress, uint32_t>> Entries(const PackedAddressMap& map)
{
    std::vector<std::pair<PackedDeviceAddress, uint32_t>> entries;
    for (POSITION at = map.GetStartPosition(); at;)
    {
        PackedDeviceAddress key;
        uint32_t value = 0;
        map.GetNextAssoc(at, key, value);
        entries.emplace_back(key, value);
    }
    return entries;
}
} // namespace

TEST(PackedDeviceAddress, DefaultIsAWordAddressAndEqualityTakesAllMembers)
{
    const PackedDeviceAddress fresh;
    EXPECT_EQ(fresh, Address(0, 0, 255, 0));
    EXPECT_NE(fresh, Address(0, 1, 255, 0));
    EXPECT_NE(fresh, Address(0, 0, 3, 0));
    EXPECT_NE(fresh, Address(1, 0, 255, 0));
    EXPECT_NE(fresh, Address(0, 0, 255, 1));
}

TEST(PackedDeviceAddress, BucketLeavesStationAndBitOut)
{
    struct Case
    {
        PackedDeviceAddress key;
        UINT hash;
    } cases[] = {
        {Address(0, 0, 255, 0), 0},
        {Address(2, 9, 4, 100), 100 + 6 + 0 + 2},
        {Address(33, 0, 0, 32), 32 + 2 + 2 + 33},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(HashKey<const PackedDeviceAddress&>(entry.key), entry.hash) << entry.key.m_Address;
}

TEST(PackedAddressMap, LookupComparesFullKeys)
{
    PackedAddressMap map;
    // Same bucket, keys that differ only in station or bit.
    map[Address(1, 0, 255, 100)] = 10;
    map[Address(1, 1, 255, 100)] = 11;
    map[Address(1, 0, 7, 100)] = 12;
    uint32_t value = 0;
    ASSERT_TRUE(map.Lookup(Address(1, 1, 255, 100), value));
    EXPECT_EQ(value, 11u);
    ASSERT_TRUE(map.Lookup(Address(1, 0, 7, 100), value));
    EXPECT_EQ(value, 12u);
    EXPECT_FALSE(map.Lookup(Address(1, 2, 255, 100), value));
    EXPECT_EQ(map.GetCount(), 3);
}

TEST(PackedAddressMap, SerialFormIsCountThenSevenKeyBytesAndFourValueBytes)
{
    PackedAddressMap map;
    map[Address(1, 2, 3, 0x04030201)] = 0xAABBCCDD;
    CByteArray data;
    map.Serialize(data);
    const BYTE expected[] = {1, 0, 1, 2, 3, 0x01, 0x02, 0x03, 0x04, 0xDD, 0xCC, 0xBB, 0xAA};
    ASSERT_EQ(data.GetSize(), static_cast<int>(sizeof(expected)));
    for (int i = 0; i < data.GetSize(); ++i)
        EXPECT_EQ(data[i], expected[i]) << "byte " << i;
}

TEST(PackedAddressMap, RoundTripKeepsEntriesAndOrder)
{
    PackedAddressMap map;
    for (uint32_t i = 0; i < 40; ++i)
        map[Address(static_cast<uint8_t>(i % 3), static_cast<uint8_t>(i % 5), 255, i * 7)] = i;
    CByteArray data;
    map.Serialize(data);

    PackedAddressMap read;
    read[Address(9, 9, 9, 9)] = 1; // replaced by what is read
    int used = 0;
    ASSERT_TRUE(read.Deserialize(data.GetData(), data.GetSize(), used));
    EXPECT_EQ(used, data.GetSize());
    EXPECT_EQ(Entries(read), Entries(map));

    PackedAddressMap copy;
    copy.CopyFrom(map);
    EXPECT_EQ(Entries(copy), Entries(map));
}

TEST(PackedAddressMap, LongCountForm)
{
    PackedAddressMap map;
    map.InitHashTable(4099);
    for (uint32_t i = 0; i < 0xFFFF; ++i)
        map[Address(0, 0, 255, i)] = i;
    CByteArray data;
    map.Serialize(data);
    ASSERT_EQ(data.GetSize(), 6 + 0xFFFF * 11);
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0xFF);
    EXPECT_EQ(data[2], 0xFF);
    EXPECT_EQ(data[3], 0xFF);
    EXPECT_EQ(data[4], 0);

    PackedAddressMap read;
    read.InitHashTable(4099);
    int used = 0;
    ASSERT_TRUE(read.Deserialize(data.GetData(), data.GetSize(), used));
    EXPECT_EQ(read.GetCount(), 0xFFFF);
    uint32_t value = 0;
    ASSERT_TRUE(read.Lookup(Address(0, 0, 255, 0xFFFE), value));
    EXPECT_EQ(value, 0xFFFEu);
}

TEST(PackedAddressMap, TruncatedFormFailsAndKeepsTheMap)
{
    PackedAddressMap source;
    source[Address(1, 0, 255, 5)] = 50;
    source[Address(2, 0, 255, 6)] = 60;
    CByteArray data;
    source.Serialize(data);

    const int sizes[] = {0, 1, data.GetSize() - 1, 2 + 11};
    for (int size : sizes)
    {
        PackedAddressMap target;
        target[Address(7, 7, 7, 7)] = 70;
        int used = -1;
        EXPECT_FALSE(target.Deserialize(data.GetData(), size, used)) << size << " bytes";
        EXPECT_EQ(used, 0);
        uint32_t value = 0;
        EXPECT_TRUE(target.Lookup(Address(7, 7, 7, 7), value)) << size << " bytes";
        EXPECT_EQ(target.GetCount(), 1);
    }
    const BYTE longCountCut[] = {0xFF, 0xFF, 0x01};
    PackedAddressMap target;
    int used = 0;
    EXPECT_FALSE(target.Deserialize(longCountCut, sizeof(longCountCut), used));
    EXPECT_FALSE(target.Deserialize(nullptr, 10, used));
}
