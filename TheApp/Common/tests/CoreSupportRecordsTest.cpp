// The core's support records: defaults, the address node's owned chain and equality, the address
// key's hash, the two copies of the timed list, and owned lists and maps whose copies hold
// exactly the source's entries, independent of it.
#include <cstring>

#include <gtest/gtest.h>

#include "Records/Monitor/AddressKey.h"
#include "Contracts/DeviceManager/ChannelListRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "Records/Values/IndexedTextRecord.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Values/NamedObjectMap.h"
#include "Records/Screens/DragObjectRecord.h"
#include "Records/Screens/ScreenRecord.h"
#include "Records/Values/TextEntryListRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "Records/Monitor/ValueMapRecord.h"

namespace
{
// Builds a head with the given number of nodes behind it, numbered from 1; the head keeps its
// default address number. Chain("source", 3) gives a head followed by 1, 2 and 3, and ChainLength
// answers 3 because it leaves the head out. Each node is owned by the one before it.
AddressNode Chain(const char* text, int links)
{
    AddressNode node;
    node.m_Comment = text;
    AddressNode* at = &node;
    for (int i = 0; i < links; ++i)
    {
        at->m_Next = new AddressNode;
        at->m_Next->m_AddressNumber = static_cast<uint32_t>(i + 1);
        at = at->m_Next;
    }
    return node;
}
} // namespace

// Checks chiefly defaults that are not zero, so a record that merely cleared its memory would fail
// here. A new member with such a default belongs in this list.
TEST(CoreSupportRecords, Defaults)
{
    EXPECT_EQ(DWordListRecord().m_Kind, 2);
    StyledTextItemRecord styled;
    EXPECT_EQ(styled.m_PassThroughByte, 1);
    EXPECT_EQ(styled.m_Colour, 0xFF000000u);
    EXPECT_EQ(IndexedTextRecord().m_Index, -1);
    TextAndWordsRecord words;
    EXPECT_EQ(words.m_field1[2], -1);
    EXPECT_EQ(words.m_field5, -1);
    MonitorValueRecord entry;
    EXPECT_EQ(entry.m_BitNumber, 255);
    EXPECT_EQ(entry.m_FirstWordValid, 1);
    EXPECT_EQ(entry.m_SecondWordValid, 1);
    EXPECT_EQ(entry.m_Value, -1);
    EXPECT_EQ(IndexWordRecord().m_field2, -1);
    AddressNode node;
    EXPECT_EQ(node.m_BitNumber, 255);
    EXPECT_EQ(node.m_Unit, -1);
    EXPECT_EQ(node.m_Next, nullptr);
    ChannelListRecord channels;
    EXPECT_EQ(channels.m_field6[0], 35u);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the angle brackets and braces.
    EXPECT_EQ(channels.m_field7, (std::array<int32_t, 4>{-1, 0, 16, 0}));
    TextEntryListRecord textEntries;
    EXPECT_EQ(textEntries.m_field7, (std::array<int32_t, 4>{0, 0, 1, -1}));
    EXPECT_EQ(DeviceListEntry().m_Unit, -1);
    EXPECT_EQ(DeviceListEntry().m_FormatNumber, -1);
    NamedTextRecord named;
    EXPECT_EQ(named.m_field11[2], -1);
    EXPECT_EQ(named.m_field14, (std::array<uint8_t, 3>{32, 32, 32}));
    ScreenRecord screen;
    EXPECT_EQ(screen.m_field6, 1u);
    EXPECT_EQ(screen.m_FontQualityPresets, (std::array<uint8_t, 4>{2, 0, 1, 1}));
    EXPECT_EQ(screen.m_Cell, 8);
}

// The screen-object library reads a dropped object's type code and design number as the record's
// words 1 and 4, behind the table pointer.
TEST(DragObjectRecord, TypeCodeAndDesignNumberAreWordsOneAndFour)
{
    DragObjectRecord drag;
    drag.m_TypeCode = 515;
    // A different value in the neighbouring code, so that a shifted layout shows up as a wrong
    // number in word 4.
    drag.m_SecondCode = 77;
    drag.m_DesignNumber = 31;
    // Five words are 20 bytes. Word 0 is the table pointer, so the type code starts at byte 4 and
    // the design number at byte 16. This holds only where a pointer takes four bytes.
    int32_t words[5] = {};
    std::memcpy(words, &drag, sizeof words);
    EXPECT_EQ(words[1], 515);
    EXPECT_EQ(words[4], 31);
}

TEST(AddressNode, CopyReplacesTheChainWithAnIndependentOne)
{
    AddressNode source = Chain("source", 3);
    // The target starts with a node of its own, so a copy that appended instead of replacing would
    // end with a length of 4.
    AddressNode target = Chain("target", 1);
    target = source;
    EXPECT_EQ(target.ChainLength(), 3);
    EXPECT_EQ(target.m_Comment, "source");
    ASSERT_NE(target.m_Next, source.m_Next);
    // Changed after the copy: a shared node would show 99 in the target, while an independent one
    // keeps 1.
    source.m_Next->m_AddressNumber = 99;
    EXPECT_EQ(target.m_Next->m_AddressNumber, 1u);
    EXPECT_EQ(target.m_Next->m_Next->m_Next->m_AddressNumber, 3u);

    // Assignment to itself must not free the chain before reading it, which would leave a length
    // of 0 or dangling nodes.
    target = target;
    EXPECT_EQ(target.ChainLength(), 3);
}

TEST(AddressNode, EqualityIgnoresTextAndChain)
{
    // The two differ in comment and in chain length, 2 against 0, and still compare equal.
    AddressNode first = Chain("one", 2);
    AddressNode second = Chain("two", 0);
    EXPECT_TRUE(first == second);
    second.m_StationNumber = 1;
    EXPECT_FALSE(first == second);
    // Put back to 0 so that the unit is the only new difference in the next check.
    second.m_StationNumber = 0;
    second.m_Unit = 7; // not compared
    EXPECT_TRUE(first == second);
}

TEST(AddressKey, HashAndEquality)
{
    AddressKey key;
    key.m_DeviceNumber = 1;
    key.m_StationNumber = 2;
    key.m_BitNumber = 3;
    key.m_Value = 100;
    // Pins the hash to a fixed number, so any change in how the four fields are mixed shows up
    // here.
    EXPECT_EQ(HashKey<const AddressKey&>(key), 112u);
    AddressKey other = key;
    EXPECT_TRUE(other == key);
    other.m_BitNumber = 4;
    EXPECT_FALSE(other == key);

    AddressKeyMap map;
    map[key] = 5;
    int32_t value = 0;
    EXPECT_TRUE(map.Lookup(key, value));
    // The other key differs in its bit number alone and must miss, even if it should land in the
    // same bucket.
    EXPECT_FALSE(map.Lookup(other, value));
}

TEST(TimedWordListRecord, CopyConstructorKeepsStampsVirtualCopyDoesNot)
{
    TimedWordListRecord source;
    source.m_Key = "columns";
    source.m_Values.Add(80);
    source.m_field2 = {111, 222};
    source.m_field3 = {1, 2, 3};

    TimedWordListRecord constructed(source);
    EXPECT_EQ(constructed.m_field2, source.m_field2);
    EXPECT_EQ(constructed.m_field3, source.m_field3);
    EXPECT_EQ(constructed.m_Key, "columns");

    TimedWordListRecord assigned;
    // Called through a base reference, the copy still brings the key and the one value. The stamps
    // do not follow: m_field2 keeps its default zeros instead of 111 and 222.
    static_cast<DWordListRecord&>(assigned).CopyFrom(source);
    EXPECT_EQ(assigned.m_Key, "columns");
    ASSERT_EQ(assigned.m_Values.GetSize(), 1);
    EXPECT_EQ(assigned.m_field2, (std::array<uint64_t, 2>{0, 0}));
}

TEST(CoreSupportRecords, ListCopiesHoldExactlyTheSourcesEntries)
{
    RecordArrayHolder holder;
    // The raw pointer is kept after ownership passes to the list, only to compare addresses later;
    // the list frees the entry.
    auto* entry = new MonitorValueRecord;
    entry->m_Comment = "watched";
    holder.m_Records.Add(TakeOwnership(entry));
    RecordArrayHolder holderCopy;
    // The target already holds two entries and is then copied into twice. A size of 1 shows that
    // each copy drops what was there; one that appended would end with 4.
    holderCopy.m_Records.Add(std::make_unique<MonitorValueRecord>());
    holderCopy.m_Records.Add(std::make_unique<MonitorValueRecord>());
    holderCopy.CopyFrom(holder);
    holderCopy.CopyFrom(holder);
    ASSERT_EQ(holderCopy.m_Records.GetSize(), 1);
    EXPECT_NE(holderCopy.m_Records[0], entry);
    // The list's elements have a base type. The cast is right only because copying an entry keeps
    // its concrete type.
    EXPECT_EQ(static_cast<MonitorValueRecord*>(holderCopy.m_Records[0])->m_Comment, "watched");

    TextEntryListRecord list;
    auto* text = new DeviceListEntry;
    text->m_ExtraText = "third";
    list.m_Entries.Add(TakeOwnership(text));
    list.m_field3.m_Words = {4, 5};
    TextEntryListRecord listCopy;
    listCopy.m_Entries.Add(std::make_unique<DeviceListEntry>());
    listCopy.CopyFrom(list);
    ASSERT_EQ(listCopy.m_Entries.GetSize(), 1);
    EXPECT_EQ(static_cast<DeviceListEntry*>(listCopy.m_Entries[0])->m_ExtraText, "third");
    EXPECT_EQ(listCopy.m_field3.m_Words, list.m_field3.m_Words);

    MonitorListRecord monitors;
    auto* item = new BrowserAddressEntry;
    item->m_AddressText = "item";
    monitors.m_Items.Add(TakeOwnership(item));
    monitors.m_Text = "list";
    MonitorListRecord monitorsCopy(monitors);
    // Changed after the copy was made, so a copy sharing the entry would read "changed".
    item->m_AddressText = "changed";
    ASSERT_EQ(monitorsCopy.m_Items.GetSize(), 1);
    EXPECT_EQ(static_cast<BrowserAddressEntry*>(monitorsCopy.m_Items[0])->m_AddressText, "item");
    EXPECT_EQ(monitorsCopy.m_Text, "list");
}

TEST(CoreSupportRecords, MapCopiesAreDeepAndExact)
{
    ValueMapRecord values;
    AddressNode key = Chain("key", 1);
    // Set to 40, because the target's own key below has 41 and must be gone afterwards. Chain and
    // comment do not take part in key equality, so the number tells the two apart.
    key.m_AddressNumber = 40;
    auto* item = new MonitorValueRecord;
    item->m_FirstWordValue = 9;
    // The map owns the record from here on, so it must be allocated with new and not deleted by
    // the test.
    values.m_Values[key] = item;
    ValueMapRecord valuesCopy;
    AddressNode other;
    other.m_AddressNumber = 41;
    valuesCopy.m_Values[other] = new MonitorValueRecord;
    valuesCopy.CopyFrom(values);
    ASSERT_EQ(valuesCopy.m_Values.GetCount(), 1);
    MonitorValueRecord* copied = nullptr;
    ASSERT_TRUE(valuesCopy.m_Values.Lookup(key, copied));
    EXPECT_NE(copied, item);
    EXPECT_EQ(copied->m_FirstWordValue, 9);

    OnlineScreenData integers;
    integers.m_Map[3] = 30;
    integers.m_Map[20] = 200;
    integers.m_field1 = 6;
    OnlineScreenData integersCopy;
    // An entry the source lacks. After Assign the count must be 2, not 3, and looking up 4 must
    // fail.
    integersCopy.m_Map[4] = 40;
    integersCopy.Assign(integers);
    EXPECT_EQ(integersCopy.m_Map.GetCount(), 2);
    int32_t value = 0;
    EXPECT_FALSE(integersCopy.m_Map.Lookup(4, value));
    EXPECT_TRUE(integersCopy.m_Map.Lookup(20, value));
    EXPECT_EQ(value, 200);
    EXPECT_EQ(integersCopy.m_field1, 6);

    NamedObjectMap names;
    auto* named = new NamedTextRecord;
    named->m_field17 = "seventeenth";
    names.m_Objects["first"] = named;
    NamedObjectMap namesCopy(names);
    named->m_field17 = "changed";
    // The map hands back untyped pointers, so the cast below is valid only because a
    // NamedTextRecord was stored under this name.
    void* found = nullptr;
    ASSERT_TRUE(namesCopy.m_Objects.Lookup("first", found));
    EXPECT_EQ(static_cast<NamedTextRecord*>(found)->m_field17, "seventeenth");
    // Copying onto itself must keep the entry; clearing the target first would empty the source as
    // well.
    namesCopy.CopyFrom(namesCopy);
    EXPECT_EQ(namesCopy.m_Objects.GetCount(), 1);
}

TEST(ChannelListRecord, LookupCommonTextsAndCopy)
{
    ChannelListRecord channels;
    // Number 5 occurs twice, so the lookup must return the first match, at index 1.
    for (uint32_t number : {3u, 5u, 5u})
    {
        auto* entry = new ChannelDeviceEntry;
        entry->m_Number = number;
        entry->m_Texts.Add(number == 3 ? "three" : "five");
        channels.m_Entries.Add(TakeOwnership(entry));
    }
    EXPECT_EQ(channels.FindEntry(5), channels.m_Entries[1]);
    EXPECT_EQ(channels.FindEntry(4), nullptr);

    // The first list stays {a, b} throughout. Against {x} the answer is 0, against {x, b} it is 1,
    // and against {x, c} it is 0 again.
    ChannelDeviceEntry first, second;
    first.m_Texts.Add("a");
    first.m_Texts.Add("b");
    second.m_Texts.Add("x");
    EXPECT_EQ(ChannelListRecord::HaveCommonText(first, second), 0) << "second list shorter";
    second.m_Texts.Add("b");
    EXPECT_EQ(ChannelListRecord::HaveCommonText(first, second), 1);
    second.m_Texts[1] = "c";
    EXPECT_EQ(ChannelListRecord::HaveCommonText(first, second), 0);

    channels.m_Numbers.Add(8);
    channels.m_AddressText = "channel";
    ChannelListRecord copy(channels);
    ASSERT_EQ(copy.m_Entries.GetSize(), 3);
    EXPECT_NE(copy.m_Entries[0], channels.m_Entries[0]);
    EXPECT_EQ(copy.m_Numbers.GetSize(), 1);
    EXPECT_EQ(copy.m_AddressText, "channel");
    // Clearing the copy must leave the source's three entries alone, which would fail if the copy
    // shared them.
    copy.Clear();
    EXPECT_EQ(copy.m_Entries.GetSize(), 0);
    EXPECT_EQ(copy.m_Numbers.GetSize(), 0);
    EXPECT_EQ(channels.m_Entries.GetSize(), 3);
}
