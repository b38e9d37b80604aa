// The address lists' copy takes exactly the entries the source holds: never more (it must not read
// past a short name list), never fewer; an unused name position becomes a fresh default entry.
#include "Records/Project/AddressListSetting.h"

#include <gtest/gtest.h>

#include "Records/Communication/PortAddressEntry.h"
#include "Records/Values/TextArraysRecord.h"

namespace
{
// Answers a bare new entry that nobody owns yet; the callers wrap it in TakeOwnership at once as
// they add it to a list.
IndexedNameSetting* Name(int16_t index, const char* name)
{
    auto* entry = new IndexedNameSetting();
    entry->m_Index = index;
    entry->m_Name = name;
    return entry;
}

// The list hands out a base pointer and the cast is unchecked, so the position must exist and hold
// a name entry, not null. The tests therefore assert the list's size before they call this.
const IndexedNameSetting& NameAt(const AddressListSetting& list, int position)
{
    return *static_cast<const IndexedNameSetting*>(list.m_Names[position]);
}
} // namespace

TEST(AddressListSetting, NameListCopyHasTheSourcesLength)
{
    struct Case
    {
        // The copy starts with 15 names, so these counts make it shrink to nothing, shrink to 3,
        // keep its length and grow to 20.
        int sourceCount;
    } cases[] = {{0}, {3}, {15}, {20}};
    for (const Case& c : cases)
    {
        AddressListSetting source;
        for (int i = 0; i < c.sourceCount; ++i)
            source.m_Names.Add(TakeOwnership(Name(static_cast<int16_t>(i), "station")));
        AddressListSetting copy;
        // Both values are chosen to show up if left behind: the text differs from "station" at all
        // positions, the index at all but position 1.
        for (int i = 0; i < 15; ++i)
            copy.m_Names.Add(TakeOwnership(Name(1, "old")));

        copy = source;
        ASSERT_EQ(copy.m_Names.GetSize(), c.sourceCount) << "source of " << c.sourceCount;
        for (int i = 0; i < c.sourceCount; ++i)
        {
            EXPECT_EQ(NameAt(copy, i).m_Index, i) << c.sourceCount << " at " << i;
            EXPECT_EQ(NameAt(copy, i).m_Name, "station");
        }
    }
}

TEST(AddressListSetting, UnusedNamePositionsBecomeFreshDefaults)
{
    AddressListSetting source;
    // Positions 0, 4, 8 and 12 are marked unused by index -1 but still carry a text, which shows
    // whether the copy makes a default entry or merely copies the old one.
    for (int i = 0; i < 15; ++i)
        source.m_Names.Add(TakeOwnership(i % 4 == 0 ? Name(-1, "stale") : Name(static_cast<int16_t>(i), "used")));
    // A second way to be unused: the position is cleared, yet it still counts towards the 15 that
    // the copy must hold.
    source.m_Names.ClearAt(7);

    AddressListSetting copy(source);
    ASSERT_EQ(copy.m_Names.GetSize(), 15);
    for (int i = 0; i < 15; ++i)
    {
        ASSERT_NE(copy.m_Names[i], nullptr) << i;
        // True for 0, 4, 7, 8 and 12. There the copy must have index -1 and an empty name, so
        // "stale" may not come through.
        bool unused = i % 4 == 0 || i == 7;
        EXPECT_EQ(NameAt(copy, i).m_Index, unused ? -1 : i) << i;
        EXPECT_EQ(NameAt(copy, i).m_Name, unused ? "" : "used") << i;
        // The copy owns entries of its own; a shared pointer would leave two lists owning one
        // object.
        EXPECT_NE(copy.m_Names[i], source.m_Names[i]) << i;
    }
}

TEST(AddressListSetting, CopyCarriesTheWordsTextsAndOtherLists)
{
    AddressListSetting source;
    source.m_CurrentAccountIndex = 4;
    source.m_CurrentGroupIndex = 5;
    source.m_PasswordEnabled = 1;
    source.m_GroupChoiceName = "ten";
    source.m_Password = "twelve";
    auto* address = new PortAddressEntry();
    address->m_Name = "port";
    source.m_PortAddresses.Add(TakeOwnership(address));
    auto* arrays = new TextArraysRecord();
    arrays->m_Texts.Add("text");
    arrays->m_References.Add(2);
    source.m_TextArrays.Add(TakeOwnership(arrays));
    // An empty record beside the filled one: it has to be copied too, giving two, and not be
    // dropped for having no texts.
    source.m_TextArrays.Add(std::make_unique<TextArraysRecord>());

    AddressListSetting copy;
    // Two entries against the source's one, so a size of 1 afterwards proves that the assignment
    // replaces the list and does not append to it.
    copy.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
    copy.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
    copy = source;
    EXPECT_EQ(copy.m_CurrentAccountIndex, 4);
    EXPECT_EQ(copy.m_CurrentGroupIndex, 5);
    EXPECT_EQ(copy.m_PasswordEnabled, 1u);
    EXPECT_EQ(copy.m_GroupChoiceName, "ten");
    EXPECT_EQ(copy.m_Password, "twelve");
    ASSERT_EQ(copy.m_PortAddresses.GetSize(), 1);
    EXPECT_EQ(static_cast<PortAddressEntry*>(copy.m_PortAddresses[0])->m_Name, "port");
    ASSERT_EQ(copy.m_TextArrays.GetSize(), 2);
    auto* copiedArrays = static_cast<TextArraysRecord*>(copy.m_TextArrays[0]);
    EXPECT_NE(copiedArrays, arrays);
    ASSERT_EQ(copiedArrays->m_Texts.GetSize(), 1);
    EXPECT_EQ(copiedArrays->m_Texts[0], "text");
    EXPECT_EQ(copiedArrays->m_References.GetSize(), 1);

    // Emptying the target before reading the source would lose everything here, because both are
    // the same object.
    copy = copy;
    EXPECT_EQ(copy.m_TextArrays.GetSize(), 2) << "a copy onto itself empties nothing";
}

// The password settings the project file keeps and the user-account words the report prints are one
// set of words: each flag and each address is a word of its own.
TEST(AddressListSetting, EachFlagAndAddressOfThePasswordSettingsIsAWordOfItsOwn)
{
    // All writes come before the checks, and the addresses get different values: if two names
    // reached the same word, the later 22 would have replaced the 11.
    AddressListSetting list;
    list.ListFlag1() = 1;
    list.ListAddress1() = 11;
    list.ListFlag3() = 1;
    list.ListAddress2() = 22;
    list.ListFlag5() = 1;
    EXPECT_EQ(list.m_ListAddress1, 11u) << "the login address";
    EXPECT_EQ(list.m_ListAddress2, 22u) << "the logout address";
    EXPECT_EQ(list.m_ListFlag1, 1u);
    EXPECT_EQ(list.m_ListFlag3, 1u);
    EXPECT_EQ(list.SecurityMode(), 1);
    // Flags 2 and 4 are not written in this test, so the 1 read here is the value a new list
    // starts with.
    EXPECT_EQ(list.m_ListFlag2, 1u) << "untouched";
    EXPECT_EQ(list.m_ListFlag4, 1u) << "untouched";
}
