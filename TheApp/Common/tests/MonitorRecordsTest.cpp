// The monitor and settings-list records: defaults, the data block's windows carried only while
// they exist, the reserved bytes a copy leaves, and owned lists whose copies hold exactly the
// source's entries.
#include <gtest/gtest.h>

#include "Records/Monitor/ByteArrayRecord.h"
#include "Records/Values/CompactValueRecord.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/MonitorAddressRecord.h"
#include "Records/Monitor/MonitorEntryList.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Monitor/MonitorTextListRecord.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Monitor/WordBlockMonitorRecord.h"

// Checks the starting values of the monitor records and what their copies carry. A data block's
// window handles are tested for existence at the moment of copying, and its reserved bytes stay
// behind. Owned lists are replaced as a whole: the target drops its old entries and gets new
// objects equal to the source's. WordBlockMonitorRecord is the case to watch, since its copy
// constructor and its CopyFrom do not carry the same fields.
TEST(MonitorRecords, Defaults)
{
    MonitorAddressRecord address;
    EXPECT_EQ(address.m_field2, 255);
    EXPECT_EQ(address.m_field5, -1);
    EXPECT_EQ(address.m_field6, 1u);
    DeviceAddress device;
    EXPECT_EQ(device.m_BitNumber, 255);
    EXPECT_EQ(device.m_AddressKind, -1);
    WordBlockMonitorRecord block;
    EXPECT_EQ(block.m_field2, -1);
    EXPECT_EQ(block.m_field4, 1u);
    EXPECT_EQ(MonitorTextListRecord().m_Mode, 40u);
    EXPECT_EQ(NamedArrayRecord().m_Kind, 1u);
    EXPECT_EQ(NamedArrayRecord().m_Address.m_Bit, 255);
    CompactValueRecord compact;
    EXPECT_EQ(compact.m_field2, -1);
    EXPECT_EQ(compact.m_field4, -1);
    EXPECT_EQ(ByteArrayRecord().m_Bytes.GetSize(), 0);
}

TEST(DataBlockRecord, CopyCarriesWindowsOnlyWhileTheyExist)
{
    // Windows under HWND_MESSAGE are message-only: they never appear on screen, yet their handles
    // are real and stop being valid on DestroyWindow.
    HWND first = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HWND second = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    DataBlockRecord source;
    source.m_FirstWindow = first;
    source.m_SecondWindow = second;
    source.m_SourceText = "block";
    source.m_Bytes.Add(0x5A);
    source.m_SecondArray.SetSize(1);
    source.m_SecondArray[0].m_Name = "named";
    source.m_SecondArray[0].m_Address.m_Address = 300;
    // Non-zero bytes are needed here, because the copy is expected to show zeros and would
    // otherwise look the same either way.
    source.m_SecondArray[0].m_Reserved = {1, 2, 3, 4};

    // One window goes before the copy and one stays, so a single copy shows both outcomes: the
    // live handle is carried and the dead one becomes null.
    DestroyWindow(second);
    DataBlockRecord copy(source);
    EXPECT_EQ(copy.m_FirstWindow, first);
    EXPECT_EQ(copy.m_SecondWindow, nullptr);
    EXPECT_EQ(copy.m_SourceText, "block");
    ASSERT_EQ(copy.m_Bytes.GetSize(), 1);
    ASSERT_EQ(copy.m_SecondArray.GetSize(), 1);
    EXPECT_EQ(copy.m_SecondArray[0].m_Name, "named");
    EXPECT_EQ(copy.m_SecondArray[0].m_Address.m_Address, 300u);
    EXPECT_EQ(copy.m_SecondArray[0].m_Reserved, (std::array<uint8_t, 4>{0, 0, 0, 0}));

    // The copy already holds this handle from the first round. CopyFrom must overwrite it with
    // null, not just skip the dead window and leave the old value standing.
    DestroyWindow(first);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_FirstWindow, nullptr);
}

TEST(MonitorRecords, OwnedListCopiesHoldExactlyTheSourcesEntries)
{
    AddressUseRecord source;
    auto* entry = new AddressUseEntry;
    entry->m_UseIndex = 88;
    entry->m_Name = "lamp";
    // The list owns the entry from here on. The raw pointer is kept only to fill in the expected
    // values and to compare addresses later.
    source.m_Uses.Add(TakeOwnership(entry));
    source.m_KeyText = "fourth";
    source.m_Address.m_AddressNumber = 12;
    AddressUseRecord target;
    // Three entries against the source's one: appending would end at four and overwriting in place
    // at three, so a size of 1 proves the old ones were dropped.
    for (int i = 0; i < 3; ++i)
        target.m_Uses.Add(std::make_unique<AddressUseEntry>());
    target.CopyFrom(source);
    ASSERT_EQ(target.m_Uses.GetSize(), 1);
    EXPECT_NE(target.m_Uses[0], entry);
    // The cast back is valid only because the copy holds real AddressUseEntry objects; copying an
    // entry must keep its full type.
    EXPECT_EQ(static_cast<AddressUseEntry*>(target.m_Uses[0])->m_UseIndex, 88);
    EXPECT_EQ(static_cast<AddressUseEntry*>(target.m_Uses[0])->m_Name, "lamp");
    EXPECT_EQ(target.m_KeyText, "fourth");
    EXPECT_EQ(target.m_Address.m_AddressNumber, 12u);

    WordBlockMonitorRecord blocks;
    blocks.m_Entries.Add(std::make_unique<WordBlockEntry>());
    // This number belongs to the address level. The copy constructor brings it along as 77, but
    // the record's own CopyFrom leaves the target's 0, so a caller that needs it must copy the
    // address level too.
    blocks.m_AddressNumber = 77;
    blocks.m_field3 = 5;
    WordBlockMonitorRecord blocksCopy(blocks);
    EXPECT_EQ(blocksCopy.m_Entries.GetSize(), 1);
    EXPECT_EQ(blocksCopy.m_AddressNumber, 77u);
    EXPECT_EQ(blocksCopy.m_field3, 5);
    WordBlockMonitorRecord blocksAssigned;
    blocksAssigned.CopyFrom(blocks);
    EXPECT_EQ(blocksAssigned.m_AddressNumber, 0u) << "the address level is copied by its own CopyFrom";
    EXPECT_EQ(blocksAssigned.m_field3, 5);

    MonitorEntryList entries;
    entries.m_Entries.Add(std::make_unique<MonitorValueRecord>());
    entries.m_field2 = 3;
    MonitorEntryList entriesCopy;
    entriesCopy.m_Entries.Add(std::make_unique<MonitorValueRecord>());
    entriesCopy.m_Entries.Add(std::make_unique<MonitorValueRecord>());
    entriesCopy.CopyFrom(entries);
    EXPECT_EQ(entriesCopy.m_Entries.GetSize(), 1);
    EXPECT_EQ(entriesCopy.m_field2, 3u);

    BrowserAddressEntry four;
    auto* fourEntry = new BrowserReferenceEntry;
    fourEntry->m_Text = "entry";
    // The reference sits in a record nested inside the entry, so the check below shows that new
    // entries are filled at both levels.
    fourEntry->m_Use.m_Reference = 44;
    four.m_References.Add(TakeOwnership(fourEntry));
    four.m_ReferenceTexts.Add("listed");
    four.m_DisplayText = "tenth";
    BrowserAddressEntry fourCopy(four);
    ASSERT_EQ(fourCopy.m_References.GetSize(), 1);
    EXPECT_NE(fourCopy.m_References[0], fourEntry);
    EXPECT_EQ(static_cast<BrowserReferenceEntry*>(fourCopy.m_References[0])->m_Text, "entry");
    EXPECT_EQ(static_cast<BrowserReferenceEntry*>(fourCopy.m_References[0])->m_Use.m_Reference, 44u);
    EXPECT_EQ(fourCopy.m_ReferenceTexts.GetSize(), 1);
    EXPECT_EQ(fourCopy.m_DisplayText, "tenth");

    ByteArrayRecord bytes;
    bytes.m_Bytes.Add(1);
    bytes.m_Bytes.Add(2);
    // Copying onto itself must keep both bytes, which clearing the array before reading the source
    // would lose.
    bytes.CopyFrom(bytes);
    EXPECT_EQ(bytes.m_Bytes.GetSize(), 2);
}
