/*
 * Checks the hash map template and its forms with text and word keys, above all the order in which
 * they enumerate. A walk runs from GetStartPosition through GetNextAssoc until the position is
 * null; it takes the buckets upward and the newest key of a bucket first. The expected orders are
 * written out by hand and follow from the hash values, the table size and the order of insertion,
 * so a change to any of these moves them. Copies are held to the same walk as their source.
 */
#include "CMap.h"
#include "CMapStringToPtr.h"
#include "CMapStringToString.h"
#include "CMapWordToPtr.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// every member compiles, also those no test calls
template class CMap<CString, LPCSTR, CString, LPCSTR>;
template class CMap<DWORD, DWORD, void*, void*>;

namespace
{
// Bucket of each key below, from the hash in CMap.h (17 buckets):
// texts: "Motor" 0, "ab" 1, "Pump" 6, "Tank" 10, "a" "Valve" "\xe9" 12, "Fan" 15, "ba" 16;
// with 7 buckets: "Fan" "Motor" 0, "Valve" 1, "Pump" "\xe9" "ab" "Tank" 2, "a" "ba" 6.
const char* const s_textKeys[] = {"a", "Pump", "Valve", "\xe9", "Motor", "ab", "Tank", "Fan", "ba"};

// Reads the keys in the map's own order, without sorting, because that order is what the tests
// compare.
std::vector<std::string> KeysInOrder(const CMapStringToPtr& map)
{
    std::vector<std::string> keys;
    CString key;
    void* value;
    for (POSITION at = map.GetStartPosition(); at;)
    {
        // Fills in key and value and moves the position on to the next association, or to null
        // after the last one.
        map.GetNextAssoc(at, key, value);
        keys.push_back(static_cast<LPCSTR>(key));
    }
    return keys;
}
} // namespace

TEST(HashKey, ValuesOfEachKeyKind)
{
    // Numbers and pointers hash to their value shifted right by four bits: 0xF gives 0, 272 gives
    // 17 and 0x1000 gives 0x100. Sixteen neighbouring keys therefore share one hash.
    EXPECT_EQ(0u, HashKey<DWORD>(0xF));
    EXPECT_EQ(0x0FFFFFFFu, HashKey<DWORD>(0xFFFFFFFF));
    EXPECT_EQ(17u, HashKey<WORD>(272));
    EXPECT_EQ(0x100u, HashKey<void*>(reinterpret_cast<void*>(0x1000)));
    EXPECT_EQ(0u, HashKey<LPCSTR>(""));
    EXPECT_EQ(0u, HashKey<LPCSTR>(nullptr));
    // For texts, each step multiplies the hash so far by 33 and adds the next byte: 97 * 33 + 98 =
    // 3299. With 17 buckets that is bucket 1.
    EXPECT_EQ(3299u, HashKey<LPCSTR>("ab"));
    EXPECT_EQ(233u, HashKey<LPCSTR>("\xe9")); // bytes count unsigned
    EXPECT_EQ(105596702u, HashKey<LPCSTR>("Valve"));
    EXPECT_EQ(3299u, HashKey<const CString&>(CString("ab")));
}

TEST(CMapStringToPtr, EnumeratesByBucketThenNewestFirst)
{
    CMapStringToPtr map;
    EXPECT_EQ(17u, map.GetHashTableSize());
    for (const char* key : s_textKeys)
        map.SetAt(key, nullptr);
    // Bucket 12 shows the rule within a bucket: "a", "Valve" and "\xe9" go in in that order and
    // come out reversed.
    const std::vector<std::string> expected = {"Motor", "ab", "Pump", "Tank", "\xe9",
                                               "Valve", "a",  "Fan",  "ba"};
    EXPECT_EQ(expected, KeysInOrder(map));

    // replacing a value keeps its place; removing one leaves the others in order
    map.SetAt("a", &map);
    map.RemoveKey("Valve");
    // "a" has a new value but still comes after "\xe9"; had SetAt removed and inserted it again,
    // it would now come first in bucket 12.
    const std::vector<std::string> afterEdit = {"Motor", "ab", "Pump", "Tank", "\xe9", "a", "Fan", "ba"};
    EXPECT_EQ(afterEdit, KeysInOrder(map));
}

TEST(CMapStringToPtr, InitHashTableSizeCountsOnlyBeforeTheFirstInsert)
{
    CMapStringToPtr map;
    map.InitHashTable(7);
    for (const char* key : s_textKeys)
        map.SetAt(key, nullptr);
    EXPECT_EQ(7u, map.GetHashTableSize());
    // With 7 buckets the same keys fall together differently. Bucket 2 receives "Pump", "\xe9",
    // "ab" and "Tank" and gives them back from "Tank" to "Pump"; bucket 6 gives "ba" before "a".
    const std::vector<std::string> expected = {"Fan",  "Motor", "Valve", "Tank", "ab",
                                               "\xe9", "Pump",  "ba",    "a"};
    EXPECT_EQ(expected, KeysInOrder(map));

    map.InitHashTable(31); // ignored: the map holds associations
    EXPECT_EQ(7u, map.GetHashTableSize());
    EXPECT_EQ(expected, KeysInOrder(map));

    map.RemoveAll(); // the size stays for the next fill
    // A size of zero is ignored, also on an empty map, so 7 stays in force.
    map.InitHashTable(0);
    EXPECT_EQ(7u, map.GetHashTableSize());
    // The map is empty again, so a new size is accepted; given with FALSE, it must still be the
    // size in force after the next insert.
    map.InitHashTable(31, FALSE);
    map.SetAt("a", nullptr);
    EXPECT_EQ(31u, map.GetHashTableSize());
}

TEST(CMapStringToPtr, LookupSetRemove)
{
    int first = 1, second = 2;
    CMapStringToPtr map;
    // Preset to a known pointer so that a failed Lookup writing to it would be noticed.
    void* found = &first;
    EXPECT_FALSE(map.Lookup("missing", found));
    EXPECT_EQ(&first, found); // untouched when not found
    EXPECT_FALSE(map.RemoveKey("missing"));
    EXPECT_EQ(nullptr, map.GetStartPosition());

    map.SetAt("one", &first);
    map["two"] = &second;
    map.SetAt("one", &second);
    // Three calls have set values but only two keys exist, as the second SetAt for "one" replaced
    // its value.
    EXPECT_EQ(2, map.GetCount());
    ASSERT_TRUE(map.Lookup("one", found));
    EXPECT_EQ(&second, found);
    EXPECT_TRUE(map.Lookup(CString("two"), found));
    EXPECT_FALSE(map.Lookup("ONE", found)); // keys compare byte for byte
    EXPECT_EQ(nullptr, map["new"]);         // operator[] adds a null value
    // Reading through operator[] has added "new", so a mere test for a key has to use Lookup.
    EXPECT_EQ(3, map.GetCount());

    EXPECT_TRUE(map.RemoveKey("one"));
    EXPECT_FALSE(map.RemoveKey("one"));
    EXPECT_EQ(2, map.GetCount());
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.Lookup("two", found));

    map.SetAt(nullptr, &first); // a null key is the empty text
    EXPECT_TRUE(map.Lookup("", found));
    EXPECT_EQ(&first, found);
}

TEST(CMapStringToString, EnumerationOrderAndValues)
{
    CMapStringToString map;
    for (const char* key : {"a", "Valve", "Fan", "Motor"})
        map.SetAt(key, CString(key) + "=v");
    // operator[] gives a reference to the stored text, so "Fan=v" becomes "Fan=v2" in the map and
    // keeps its place.
    map["Fan"] += "2";
    const char* const expected[][2] = {
        {"Motor", "Motor=v"}, {"Valve", "Valve=v"}, {"a", "a=v"}, {"Fan", "Fan=v2"}};
    POSITION at = map.GetStartPosition();
    for (const auto& pair : expected)
    {
        // Stops the test if the walk ends early, since GetNextAssoc needs a position that is not
        // null.
        ASSERT_NE(nullptr, at) << pair[0];
        CString key, value;
        map.GetNextAssoc(at, key, value);
        EXPECT_STREQ(pair[0], key);
        EXPECT_STREQ(pair[1], value);
    }
    EXPECT_EQ(nullptr, at);
    CString value;
    EXPECT_TRUE(map.Lookup("Valve", value));
    EXPECT_STREQ("Valve=v", value);
}

TEST(CMapWordToPtr, EnumerationOrder)
{
    // buckets: 1, 2 and 272 in 0 (newest first), 16 in 1, 48 in 3
    CMapWordToPtr map;
    for (WORD key : {1, 2, 16, 272, 48})
        map.SetAt(key, reinterpret_cast<void*>(static_cast<UINT_PTR>(key) * 2));
    std::vector<WORD> keys;
    WORD key;
    void* value;
    for (POSITION at = map.GetStartPosition(); at;)
    {
        map.GetNextAssoc(at, key, value);
        // Each value was stored as twice its key, so a key handed out with another key's value
        // fails here.
        EXPECT_EQ(key * 2u, reinterpret_cast<UINT_PTR>(value));
        keys.push_back(key);
    }
    // 272 shifted by four bits is 17, which wraps to bucket 0 of 17 and, as the newest there,
    // comes before 2 and 1.
    EXPECT_EQ((std::vector<WORD>{272, 2, 1, 16, 48}), keys);
}

TEST(CMap, IntegerKeysEnumerateByBucket)
{
    // buckets: 0x5 and 0x110 in 0, 0x10 and 0x1000 in 1, 0x30 in 3, 0x12345678 in 4, 0xFFFFFFFF in 15
    CMap<DWORD, DWORD, int, int> map;
    int order = 0;
    for (DWORD key : {0x10u, 0x5u, 0x1000u, 0x110u, 0xFFFFFFFFu, 0x30u, 0x12345678u})
        map[key] = order++;
    std::vector<DWORD> keys;
    DWORD key;
    int value;
    for (POSITION at = map.GetStartPosition(); at;)
    {
        map.GetNextAssoc(at, key, value);
        keys.push_back(key);
    }
    // The order follows the buckets, not the numbers: 0x110 hashes to 17 and so to bucket 0,
    // 0x1000 hashes to 256 and so to bucket 1, where it was added after 0x10 and comes before it.
    EXPECT_EQ((std::vector<DWORD>{0x110, 0x5, 0x1000, 0x10, 0x30, 0x12345678, 0xFFFFFFFF}), keys);
    EXPECT_EQ(0, map[0x10]);
    EXPECT_TRUE(map.Lookup(0xFFFFFFFF, value));
    EXPECT_EQ(4, value);
}

// Tables and associations come from the pool of small blocks, a large table from the heap: a table
// taken again after another map gave it back, of either kind, starts with every bucket empty.
TEST(CMap, EveryTableStartsEmptyAlsoWhenItsBlockServedAnotherMap)
{
    for (UINT buckets : {17u, 256u, 257u, 4001u})
    {
        SCOPED_TRACE(buckets);
        // The map of the first round fills its table and is destroyed at the end of the round, so
        // the second can be given the same block with old contents in it.
        for (int round = 0; round < 2; ++round)
        {
            CMap<DWORD, DWORD, int, int> map;
            map.InitHashTable(buckets);
            int value = 0;
            for (DWORD key = 0; key < 3 * buckets; key += 7)
                EXPECT_FALSE(map.Lookup(key, value));
            EXPECT_EQ(nullptr, map.GetStartPosition());
            // Keys 16 apart hash to consecutive numbers, so each bucket gets exactly one
            // association; the last key, 16 * (buckets - 1), lands in the last bucket.
            for (DWORD key = 0; key < 16 * buckets; key += 16)
                map[key] = static_cast<int>(key);
            EXPECT_EQ(static_cast<int>(buckets), map.GetCount());
            EXPECT_TRUE(map.Lookup(16 * (buckets - 1), value));
            EXPECT_EQ(static_cast<int>(16 * (buckets - 1)), value);
        }
    }
}

TEST(CMap, OwnsItsKeysAndValues)
{
    CMap<CString, LPCSTR, CString, LPCSTR> map;
    {
        // The key text ends with this block, before the lookup; a map that had kept only the
        // caller's pointer would compare against freed memory.
        CString key("temporary key");
        map.SetAt(key, "value that outlives the caller's strings");
    }
    CString value;
    EXPECT_TRUE(map.Lookup("temporary key", value));
    EXPECT_STREQ("value that outlives the caller's strings", value);
}

TEST(CMapStringToPtr, CopiesKeepTheTableSizeAndTheEnumerationOrder)
{
    int target = 0;
    for (UINT tableSize : {17u, 7u})
    {
        CMapStringToPtr source;
        source.InitHashTable(tableSize);
        for (const char* key : s_textKeys)
            source.SetAt(key, &target);
        // Inserting the keys in the order of a plain walk would reverse each bucket, since new
        // keys go to its head. A copy has to restore the source's order.
        CMapStringToPtr copy(source);
        CMapStringToPtr assigned;
        assigned.SetAt("stale", nullptr);
        // Besides dropping "stale", the assignment must take over the source's table size, 7 in
        // the second round.
        assigned = source;
        assigned = assigned; // a self-assignment keeps the associations
        // Taken before the source is emptied, so that the copies are then read on their own.
        const std::vector<std::string> order = KeysInOrder(source);
        source.RemoveAll();
        for (const CMapStringToPtr* map : {&copy, &assigned})
        {
            EXPECT_EQ(tableSize, map->GetHashTableSize());
            EXPECT_EQ(order, KeysInOrder(*map)) << "table size " << tableSize;
            void* value = nullptr;
            EXPECT_TRUE(map->Lookup("Tank", value));
            EXPECT_EQ(&target, value); // the pointer, not a copy of what it points at
            EXPECT_FALSE(map->Lookup("stale", value));
        }
        // a copy grows like the source would: a new key goes to the head of its bucket
        copy.SetAt("b", nullptr);
        // The source is filled again as at first and given "b" too. With 17 buckets "b" has bucket
        // 13 to itself; with 7 it falls into bucket 0 and precedes "Fan" and "Motor".
        source.InitHashTable(tableSize);
        for (const char* key : s_textKeys)
            source.SetAt(key, &target);
        source.SetAt("b", nullptr);
        EXPECT_EQ(KeysInOrder(source), KeysInOrder(copy));
    }
}

TEST(CMap, CopiesOfTextAndWordMapsOwnTheirValues)
{
    CMapStringToString texts;
    texts.InitHashTable(7);
    texts.SetAt("Pump", "on");
    texts.SetAt("Fan", "off");
    CMapStringToString textCopy(texts);
    texts.SetAt("Pump", "changed");
    CString value;
    EXPECT_TRUE(textCopy.Lookup("Pump", value));
    EXPECT_STREQ("on", value);
    EXPECT_EQ(7u, textCopy.GetHashTableSize());

    CMapWordToPtr words;
    // 272 and 1 share bucket 0, where a copy could get the order wrong; 16 and 33 lie in buckets 1
    // and 2.
    const WORD keys[] = {272, 16, 1, 33};
    for (WORD key : keys)
        words.SetAt(key, reinterpret_cast<void*>(static_cast<UINT_PTR>(key)));
    CMapWordToPtr wordCopy;
    wordCopy = words;
    std::vector<WORD> sourceOrder, copyOrder;
    for (const CMapWordToPtr* map : {&words, &wordCopy})
    {
        std::vector<WORD>& order = map == &words ? sourceOrder : copyOrder;
        WORD key;
        void* pointer;
        for (POSITION at = map->GetStartPosition(); at;)
        {
            map->GetNextAssoc(at, key, pointer);
            order.push_back(key);
            EXPECT_EQ(key, static_cast<WORD>(reinterpret_cast<UINT_PTR>(pointer)));
        }
    }
    EXPECT_EQ(sourceOrder, copyOrder);
    EXPECT_EQ(4u, copyOrder.size());

    CMapStringToString empty;
    // Even a map that never held anything passes its chosen table size on to a copy.
    empty.InitHashTable(31, FALSE);
    CMapStringToString emptyCopy(empty);
    EXPECT_EQ(31u, emptyCopy.GetHashTableSize());
    EXPECT_TRUE(emptyCopy.IsEmpty());
}
