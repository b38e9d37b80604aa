// The host tag lists themselves: adding tags under their keys, and the key order the use step keeps,
// checked against a plain copy of the lists' exchange sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ControllerTagTable.h"
#include "HostTagAddition.h"
#include "HostTagListOrder.h"

namespace
{
TagEntry Tag(const char* name, int32_t key, const char* scope = "Controller")
{
    TagEntry tag;
    tag.m_Name = name;
    tag.m_Key = key;
    tag.m_Scope = scope;
    return tag;
}

std::vector<int32_t> KeysOf(const std::vector<TagEntry>& list)
{
    std::vector<int32_t> keys;
    for (const TagEntry& tag : list)
        keys.push_back(tag.m_Key);
    return keys;
}

// The lists' sort as it is specified: every pair i < j swaps when i holds the greater key.
void PlainExchangeSort(std::vector<TagEntry>& list)
{
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i].m_Key > list[j].m_Key)
                std::swap(list[i], list[j]);
}

std::vector<std::string> NamesOf(const std::vector<TagEntry>& list)
{
    std::vector<std::string> names;
    for (const TagEntry& tag : list)
        names.emplace_back(static_cast<LPCSTR>(tag.m_Name));
    return names;
}
} // namespace

TEST(HostTagAdditionTest, NewTagsTakeTheirKeyOrTheLowestFreeOne)
{
    ControllerTagTable table;
    table.CreateKeyUsage(2);
    TagEntry zero = Tag("Zero", 0);
    EXPECT_EQ(HostTagAddition::Add(table, 1, zero), 0);
    EXPECT_TRUE(table.ListOf(1)->empty()) << "key 0 adds nothing";

    TagEntry first = Tag("A", 1);
    TagEntry second = Tag("B", 2);
    EXPECT_EQ(HostTagAddition::Add(table, 1, first), 0);
    EXPECT_EQ(HostTagAddition::Add(table, 1, second), 0);
    for (int32_t outside : {70000, 65534})
    {
        TagEntry tag = Tag(outside == 70000 ? "C" : "D", outside);
        EXPECT_EQ(HostTagAddition::Add(table, 1, tag), 0);
        EXPECT_EQ(tag.m_Key, outside == 70000 ? 3 : 4) << outside << ": the free key is written back";
    }
    EXPECT_EQ(KeysOf(*table.ListOf(1)), (std::vector<int32_t>{1, 2, 3, 4}));

    TagEntry again = Tag("a", 40, "CONTROLLER");
    EXPECT_EQ(HostTagAddition::Add(table, 1, again), 0);
    EXPECT_EQ(table.ListOf(1)->size(), 4u) << "the same tag is counted, not appended";
    EXPECT_EQ((*table.ListOf(1))[0].m_UseCount, 0);

    TagEntry outsideHosts = Tag("E", 5);
    EXPECT_EQ(HostTagAddition::Add(table, 32, outsideHosts), static_cast<int32_t>(E_FAIL));
}

TEST(HostTagAdditionTest, WithoutAFreeKeyNothingChanges)
{
    ControllerTagTable table;
    table.CreateKeyUsage(2);
    std::fill(table.KeyUsage[3].begin() + 1, table.KeyUsage[3].end(), 1);
    TagEntry listed = Tag("Listed", 7);
    ASSERT_EQ(HostTagAddition::Add(table, 3, listed), 0);
    TagEntry tag = Tag("New", 70000);
    EXPECT_EQ(HostTagAddition::Add(table, 3, tag), static_cast<int32_t>(E_FAIL));
    EXPECT_EQ(tag.m_Key, 70000);
    EXPECT_EQ(KeysOf(*table.ListOf(3)), std::vector<int32_t>{7});
}

TEST(HostTagAdditionTest, WithoutAUsageTableAnOutOfRangeKeyReplacesNoListedTag)
{
    ControllerTagTable table; // no tag file opened: no usage table
    TagEntry first = Tag("A", 1);
    TagEntry second = Tag("B", 2);
    HostTagAddition::Add(table, 0, first);
    HostTagAddition::Add(table, 0, second);
    TagEntry tag = Tag("C", 70000);
    EXPECT_EQ(HostTagAddition::Add(table, 0, tag), 0);
    EXPECT_EQ(tag.m_Key, 3);
    EXPECT_EQ(NamesOf(*table.ListOf(0)), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(HostTagListOrderTest, EachUseStepLeavesTheExchangeSortsOrderEqualKeysIncluded)
{
    std::mt19937 random(12);
    for (int round = 0; round < 20; ++round)
    {
        // Few distinct keys, so that most entries share theirs with others.
        std::uniform_int_distribution<int32_t> keys(1, round % 2 ? 6 : 40);
        std::vector<TagEntry> fast;
        for (int i = 0; i < 60; ++i)
            fast.push_back(Tag(std::to_string(i).c_str(), keys(random)));
        std::vector<TagEntry> plain = fast; // an unsorted list: the first step sorts it whole
        std::uniform_int_distribution<size_t> positions(0, fast.size() - 1);
        for (int step = 0; step < 200; ++step)
        {
            const size_t at = positions(random);
            TagEntry moved = fast[at];
            moved.m_Key = step % 3 == 0 ? keys(random) : moved.m_Key;
            HostTagListOrder::MoveToEndAndSort(fast, at, moved);
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
            plain.push_back(moved);
            PlainExchangeSort(plain);
            ASSERT_EQ(NamesOf(fast), NamesOf(plain)) << "round " << round << " step " << step;
        }
    }
}

namespace
{
// Every member of the entry as one text, so that a reorder that left any member behind shows.
std::string AllMembersOf(const TagEntry& tag)
{
    CString text;
    text.Format("%s|%s|%s|%s|%d|%d|%s|%d|%d|%d|%d|%s|%s|%d|%d|%u|%s|%d", static_cast<LPCSTR>(tag.m_Name),
                static_cast<LPCSTR>(tag.m_DataType), static_cast<LPCSTR>(tag.m_Comment),
                static_cast<LPCSTR>(tag.m_Scope), tag.m_Key, tag.m_DeviceNumber, static_cast<LPCSTR>(tag.m_Parent),
                tag.m_Dim1, tag.m_Dim2, tag.m_Dim3, tag.m_BitNumber, static_cast<LPCSTR>(tag.m_WordType),
                static_cast<LPCSTR>(tag.m_UsedMark), tag.m_Released, tag.m_UseCount, tag.m_Address,
                static_cast<LPCSTR>(tag.m_ParentDataType), tag.m_MemberIndex);
    return static_cast<LPCSTR>(text);
}

std::vector<std::string> AllMembersOf(const std::vector<TagEntry>& list)
{
    std::vector<std::string> all;
    for (const TagEntry& tag : list)
        all.push_back(AllMembersOf(tag));
    return all;
}
} // namespace

// Uses of tags that keep their keys in a list in key order reorder whole entries, every member with its
// entry, exactly as the exchange sort does.
TEST(HostTagListOrderTest, UsesInAListInKeyOrderMoveWholeEntries)
{
    std::vector<TagEntry> fast;
    for (int i = 0; i < 40; ++i)
    {
        TagEntry tag = Tag(("T" + std::to_string(i)).c_str(), 1 + i / 3);
        tag.m_DataType.Format("D%d", i);
        tag.m_Comment.Format("C%d", i);
        tag.m_DeviceNumber = 100 + i;
        tag.m_Parent.Format("P%d", i);
        tag.m_Dim1 = i;
        tag.m_Dim2 = 2 * i;
        tag.m_Dim3 = 3 * i;
        tag.m_BitNumber = i % 16;
        tag.m_WordType.Format("W%d", i);
        tag.m_UsedMark = i % 2 ? "Y" : "N";
        tag.m_Released = i % 2;
        tag.m_UseCount = i;
        tag.m_Address = 5000u + static_cast<uint32_t>(i);
        tag.m_ParentDataType.Format("PD%d", i);
        tag.m_MemberIndex = i % 5;
        fast.push_back(tag);
    }
    std::vector<TagEntry> plain = fast;
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> positions(0, fast.size() - 1);
    for (int step = 0; step < 100; ++step)
    {
        const size_t at = positions(random);
        TagEntry counted = fast[at];
        counted.IncrementUseCount();
        HostTagListOrder::MoveToEndAndSort(fast, at, counted);
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
        plain.push_back(counted);
        PlainExchangeSort(plain);
        ASSERT_EQ(AllMembersOf(fast), AllMembersOf(plain)) << "step " << step;
    }
}

// The tag table's use step, whose later runs owe their turns until the list is read, leaves the order
// of the plain step after every use: read back after some uses, edited between others (a changed key,
// so that the list leaves key order), started from an unsorted list.
TEST(HostTagListOrderTest, TheTablesUseStepKeepsThePlainOrderAcrossReadsAndEdits)
{
    std::mt19937 random(31);
    for (int round = 0; round < 12; ++round)
    {
        std::uniform_int_distribution<int32_t> keys(1, round % 3 == 0 ? 5 : 30);
        std::vector<TagEntry> plain;
        for (int i = 0; i < 50; ++i)
            plain.push_back(Tag(("T" + std::to_string(i)).c_str(), keys(random)));
        if (round % 2 == 0)
            PlainExchangeSort(plain);
        ControllerTagTable table;
        *table.ListOf(3) = plain;
        std::uniform_int_distribution<size_t> positions(0, plain.size() - 1);
        for (int step = 0; step < 150; ++step)
        {
            const TagEntry& used = plain[positions(random)];
            const std::string name = static_cast<LPCSTR>(used.m_Name);
            const int32_t key = used.m_Key;
            const auto byName = [&](const TagEntry& entry) { return name == static_cast<LPCSTR>(entry.m_Name); };
            const TagEntry* listed = table.FindListed(3, key, byName);
            ASSERT_NE(nullptr, listed) << name;
            TagEntry counted(*listed);
            counted.IncrementUseCount();
            table.MoveToEndInOrder(3, listed, counted);
            const auto at = std::find_if(plain.begin(), plain.end(), byName);
            plain.erase(at);
            plain.push_back(counted);
            PlainExchangeSort(plain);
            if (step % 7 == 0)
            {
                ASSERT_EQ(AllMembersOf(plain), AllMembersOf(*table.FindList(3))) << "round " << round << " step " << step;
            }
            if (step % 40 == 39)
            {
                const size_t edited = positions(random);
                (*table.EditList(3))[edited].m_Key = keys(random);
                plain[edited].m_Key = (*table.FindList(3))[edited].m_Key;
            }
        }
        EXPECT_EQ(AllMembersOf(plain), AllMembersOf(*table.FindList(3))) << "round " << round;
    }
    ControllerTagTable empty;
    EXPECT_EQ(nullptr, empty.FindListed(3, 1, [](const TagEntry&) { return true; }));
    *empty.ListOf(3) = {Tag("A", 2)};
    EXPECT_EQ(nullptr, empty.FindListed(3, 1, [](const TagEntry&) { return true; })) << "no entry of the key";
}
