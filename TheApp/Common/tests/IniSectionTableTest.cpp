/*
 * Exercises an in-memory table of named sections, each holding keys and values in the order in
 * which they were first written. Sections are reached by name through the table, and values
 * through the section; a look-up returns a pointer, which is null when the name is not there.
 * Sections stay at their address while the table grows, until Clear forgets them and changes the
 * table's generation. The tests vary the number of keys, sections and texts, because the storage
 * and the search work differently for small and large amounts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IniSectionTable.h"

namespace IniSectionTableTests
{
std::string Key(int i)
{
    return "K" + std::to_string(i);
}
} // namespace IniSectionTableTests

using namespace IniSectionTableTests;

// Small sections are walked, larger ones indexed: every size must find, overwrite and keep the order.
TEST(IniSectionTableTest, KeysAreFoundOverwrittenAndKeptInOrderAtEverySize)
{
    for (int keys : {1, 7, 8, 9, 16, 17, 100, 5000})
    {
        IniSectionTable table;
        IniSectionTable::Section& section = table.GetOrCreate("S");
        for (int i = 0; i < keys; ++i)
            section.SetValue(IniSectionTableTests::Key(i), "v" + std::to_string(i));
        // Every second key is written again. Its value must change, but neither its position nor
        // the number of keys may, and the odd keys keep their first value.
        for (int i = 0; i < keys; i += 2)
            section.SetValue(std::string(IniSectionTableTests::Key(i)), std::string("w"));
        // A value without a key name is dropped, so the count below stays at exactly the number of
        // keys written.
        section.SetValue("", "ignored");
        ASSERT_EQ(section.GetKeyCount(), static_cast<size_t>(keys)) << keys;
        for (int i = 0; i < keys; ++i)
        {
            const std::string_view* value = section.FindValue(IniSectionTableTests::Key(i));
            ASSERT_NE(value, nullptr) << keys << " " << i;
            EXPECT_EQ(*value, i % 2 == 0 ? "w" : "v" + std::to_string(i)) << keys << " " << i;
            EXPECT_EQ(section.GetEntries()[i].key, IniSectionTableTests::Key(i)) << keys;
        }
        // The keys run from 0 to keys - 1, so this is the first name that was never written.
        EXPECT_EQ(section.FindValue(IniSectionTableTests::Key(keys)), nullptr) << keys;
        EXPECT_EQ(section.FindValue("k0"), nullptr) << "names match byte for byte";
    }
}

// A reader that takes the keys in written order is served from the hint; any other order, a missing
// key or a hint from another section must still find exactly what the plain look-up finds.
TEST(IniSectionTableTest, AHintedLookUpFindsWhatThePlainOneFindsInAnyOrder)
{
    for (int keys : {3, 40})
    {
        IniSectionTable table;
        IniSectionTable::Section& section = table.GetOrCreate("S");
        for (int i = 0; i < keys; ++i)
            section.SetValue(IniSectionTableTests::Key(i), "v" + std::to_string(i));
        // For three keys the orders are 0, 1, 2, then 2, 1, 0, and 0, 4, 2 for the skipping one,
        // where 4 does not exist.
        std::vector<int> written, reversed, skipping;
        for (int i = 0; i < keys; ++i)
        {
            written.push_back(i);
            reversed.push_back(keys - 1 - i);
            skipping.push_back(i % 2 == 0 ? i : keys + i); // every other key missing
        }
        for (const std::vector<int>* order : {&written, &reversed, &skipping})
        {
            // 1000 lies beyond the end of either section, as a hint left over from a larger one
            // would, and must be handled without reading past the entries.
            for (size_t start : {size_t{0}, size_t{1000}})
            {
                size_t hint = start;
                for (int i : *order)
                {
                    const std::string key = IniSectionTableTests::Key(i);
                    const std::string_view* found = section.FindValue(key, hint);
                    // Compares the pointers, not the texts: both look-ups must reach the same
                    // stored value, or both give null for a missing key.
                    ASSERT_EQ(found, section.FindValue(key)) << keys << " " << i;
                    if (found != nullptr)
                    {
                        // After a hit the hint is one past the key's position: finding K5 leaves
                        // 6, where K6 is expected next. After a miss nothing is required of the
                        // hint, only that the following look-up still works.
                        EXPECT_EQ(hint, static_cast<size_t>(i) + 1) << keys << " " << i;
                    }
                }
            }
        }
    }
}

TEST(IniSectionTableTest, SectionsKeepTheirAddressesAndOrderWhileTheTableGrows)
{
    IniSectionTable table;
    // Kept while 2999 more sections are added. Callers may hold on to a section, so growing the
    // table must not move it.
    IniSectionTable::Section* first = &table.GetOrCreate("S0");
    first->SetValue("a", "1");
    for (int i = 1; i < 3000; ++i)
        table.GetOrCreate("S" + std::to_string(i)).SetValue("a", std::to_string(i));
    EXPECT_EQ(&table.GetOrCreate("S0"), first);
    EXPECT_EQ(table.Find("S0"), first);
    ASSERT_EQ(table.GetCount(), 3000u);
    for (int i = 0; i < 3000; i += 7)
    {
        ASSERT_NE(table.Find("S" + std::to_string(i)), nullptr) << i;
        // The list of sections follows the order of creation, so section i is the one named with
        // i.
        EXPECT_EQ(table.GetSections()[i]->GetName(), "S" + std::to_string(i));
    }
    EXPECT_EQ(table.Find("S3000"), nullptr);
}

TEST(IniSectionTableTest, ReplaceEmptiesASectionAndClearForgetsEverySection)
{
    IniSectionTable table;
    // The same name gives the same section on every pass, so all twenty keys gather in one.
    for (int i = 0; i < 20; ++i)
        table.GetOrCreate("S").SetValue(IniSectionTableTests::Key(i), "v");
    // Replace keeps the name but drops the keys, and it adds no second section: the count stays 1.
    IniSectionTable::Section& replaced = table.Replace("S");
    EXPECT_EQ(replaced.GetKeyCount(), 0u);
    // K3 had a value before the replacement, so an index that was not emptied along with the
    // entries would still find it here.
    EXPECT_EQ(replaced.FindValue(IniSectionTableTests::Key(3)), nullptr);
    replaced.SetValue(IniSectionTableTests::Key(3), "new");
    EXPECT_EQ(*replaced.FindValue(IniSectionTableTests::Key(3)), "new");
    EXPECT_EQ(table.GetCount(), 1u);

    // The number has to differ after Clear, so that a remembered generation shows whether sections
    // found earlier still exist.
    const uint32_t generation = table.GetGeneration();
    table.Clear();
    EXPECT_NE(table.GetGeneration(), generation);
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(table.Find("S"), nullptr);
    // A table cleared is filled again as a new one.
    for (int i = 0; i < 40; ++i)
        table.GetOrCreate("T" + std::to_string(i));
    EXPECT_EQ(table.GetCount(), 40u);
    EXPECT_NE(table.Find("T39"), nullptr);
    EXPECT_EQ(table.Find("S"), nullptr);
}

// The table keeps its own copies of every name and value, across many blocks of texts, with texts
// longer than a block's share and a table filled again after its clear.
TEST(IniSectionTableTest, TextsAreCopiesThatOutliveTheirSourcesAndTheTablesRefilling)
{
    IniSectionTable table;
    const std::string longValue(40000, 'L');
    for (int round = 0; round < 3; ++round)
    {
        for (int i = 0; i < 6000; ++i)
        {
            // The round is part of each name and value, so a text left from an earlier round
            // cannot pass for a new one. For i = 41 in round 1 the name is S41-1 and the value is
            // "value 288" followed by one x.
            std::string name = "S" + std::to_string(i) + "-" + std::to_string(round);
            std::string value = "value " + std::to_string(i * 7 + round) + std::string(i % 40, 'x');
            IniSectionTable::Section& section = table.GetOrCreate(name);
            section.SetValue("k", value);
            if (i % 500 == 0)
                section.SetValue("long", longValue);
            // The source strings are overwritten in place at the same length. A table that only
            // pointed at them would now read question marks.
            name.assign(name.size(), '?');
            value.assign(value.size(), '?');
        }
        ASSERT_EQ(table.GetCount(), 6000u) << round;
        for (int i = 0; i < 6000; ++i)
        {
            const IniSectionTable::Section* section = table.Find("S" + std::to_string(i) + "-" + std::to_string(round));
            ASSERT_NE(section, nullptr) << round << " " << i;
            EXPECT_EQ(*section->FindValue("k"), "value " + std::to_string(i * 7 + round) + std::string(i % 40, 'x'))
                << round << " " << i;
            EXPECT_EQ(section->GetKeyCount(), i % 500 == 0 ? 2u : 1u) << round << " " << i;
            if (i % 500 == 0)
            {
                EXPECT_EQ(*section->FindValue("long"), longValue) << round << " " << i;
            }
        }
        // The names of the next round must be unknown until that round writes them.
        EXPECT_EQ(table.Find("S0-" + std::to_string(round + 1)), nullptr) << round;
        table.Clear();
        // The name was found a moment ago, so this shows that Clear also empties the look-up and
        // not only the list of sections.
        EXPECT_EQ(table.Find("S0-" + std::to_string(round)), nullptr) << "cleared in round " << round;
    }
}
