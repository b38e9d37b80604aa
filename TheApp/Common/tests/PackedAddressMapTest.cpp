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

TEST(PackedAddressMap, WordModeLeavesTheBitOutAndExactModeKeepsIt)
{
    const PackedDeviceAddress word = Address(3, 1, 255, 0x100);
    const PackedDeviceAddress bit = Address(3, 1, 4, 0x100);
    PackedAddressMap words(10, AddressCompare::Word);
    PackedAddressMap exact(10, AddressCompare::Exact);
    UINT bucket = 99;
    EXPECT_EQ(words.GetAssocAt(word, bucket), nullptr); // no table yet: none, but the bucket is given
    EXPECT_EQ(bucket, HashKey<const PackedDeviceAddress&>(word) % 17);

    words.Lookup(word) = 5;
    EXPECT_EQ(words.Lookup(bit), 5u); // the bit address finds its word's entry
    EXPECT_EQ(words.GetCount(), 1);
    exact.Lookup(word) = 5;
    EXPECT_EQ(exact.Lookup(bit), 0u); // a new entry of its own
    EXPECT_EQ(exact.GetCount(), 2);

    UINT wordBucket = 0;
    UINT bitBucket = 0;
    ASSERT_NE(exact.GetAssocAt(word, wordBucket), nullptr);
    ASSERT_NE(exact.GetAssocAt(bit, bitBucket), nullptr);
    EXPECT_EQ(wordBucket, bitBucket);
    // A station of its own is another address in both modes.
    EXPECT_EQ(words.GetAssocAt(Address(3, 2, 255, 0x100), bucket), nullptr);

    // The mode travels with a copy; the serial form does not change with it.
    PackedAddressMap copy;
    copy.CopyFrom(words);
    EXPECT_EQ(copy.CompareMode(), AddressCompare::Word);
    CByteArray wordData;
    CByteArray exactData;
    words.Serialize(wordData);
    PackedAddressMap plain;
    plain[word] = 5;
    plain.Serialize(exactData);
    EXPECT_EQ(wordData.GetSize(), exactData.GetSize());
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
