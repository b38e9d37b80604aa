// The browser lists of the registered addresses through the slot.
#include "DeviceManagerFixture.h"

#include <algorithm>

#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace
{
// Drives the list requests through the device manager's message slot and checks the records that
// come back. A test opens a project, registers addresses by text, records uses for them and then
// sends m_entries to be filled. The slot leaves raw pointers to heap records there, which Texts
// reads in list order and TearDown frees, so m_entries must hold nothing but BrowserAddressEntry
// objects. The following-address test works on the array inside its own request instead.
class AddressListsTest : public DeviceManagerTest
{
protected:
    void TearDown() override
    {
        // CPtrArray frees its own storage but not what its pointers refer to. The cast is needed
        // because deleting through a void pointer would not run the entry's destructor.
        for (int i = 0; i < m_entries.GetSize(); ++i)
            delete static_cast<BrowserAddressEntry*>(m_entries[i]);
        DeviceManagerTest::TearDown();
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < m_entries.GetSize(); ++i)
            texts.emplace_back(
                static_cast<LPCSTR>(static_cast<BrowserAddressEntry*>(m_entries[i])->m_AddressText));
        return texts;
    }
    // A use outside a library screen makes a registered address a used one.
    AddressHandle Used(const char* text, uint32_t usageKind = 4)
    {
        const AddressHandle handle = Register(text);
        ReferenceUse use{usageKind, 1, 0, 0};
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
        return handle;
    }

    CPtrArray m_entries;
};

TEST_F(AddressListsTest, AllAddressesStationDevicesFirstByStationThenTheOthers)
{
    m_projectManager->m_StationMode = 1;
    ASSERT_EQ(Open(), 1);
    // The addresses are registered out of order, so the expected list cannot come from the order
    // of registration.
    Used("3:DR200");
    Used("PD5");
    Used("1:HX2A0");
    Used("3:DR100");
    Used("2:Z7");
    Register("1:DR300"); // registered while reading and never used: not listed
    EXPECT_EQ(SendWith(WM_DM_LIST_ALL_ADDRESSES, 0, m_entries), 1);
    // Station 2 of Z follows station 3 of DR, so the station orders entries within the first group
    // and not across the groups. Within station 3, 0100 precedes 0200 although it was registered
    // later. The texts also come back normalized: 1:HX2A0 becomes 1:HX 02A0.
    const std::vector<std::string> expected = {"1:HX 02A0", "3:DR 0100", "3:DR 0200", "2:Z 0007", "PD 0005"};
    EXPECT_EQ(Texts(), expected);
    const auto* first = static_cast<BrowserAddressEntry*>(m_entries[0]);
    EXPECT_EQ(first->m_DeviceText, "HX");
    EXPECT_EQ(first->m_DisplayText, "HX: Hex word");
    EXPECT_EQ(first->m_Unit, 1);
    EXPECT_NE(first->m_Handle, 0u);
}

TEST_F(AddressListsTest, AddressTextsOfOneUsageKind)
{
    ASSERT_EQ(Open(), 1);
    Used("DR100", 30);
    Used("DR200", 31);
    Used("BX10", 30);
    EXPECT_EQ(SendWith(WM_DM_LIST_ADDRESS_TEXTS, 30, m_entries), 1);
    std::vector<std::string> texts = Texts();
    // Sorting first keeps this test independent of the order in which the slot lists the texts.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"BX 0010", "DR 0100"}));
}

TEST_F(AddressListsTest, AddressTextsOfAScreenNameItsObjectsAfterAnEmptyLine)
{
    ASSERT_EQ(Open(), 1);
    const AddressHandle handle = Register("DR100");
    for (const char* name : {"pump", "Fan", "lamp"})
    {
        // The code of the first letter serves as the object's reference, so the three names need
        // different first letters.
        m_screenObjects->m_ObjectNames[static_cast<uint32_t>(name[0])] = name;
        ScreenObjectRecord object;
        object.m_OwnerKey = 30;
        object.m_Objects.InsertAt(new CObjectGroupItem(static_cast<uint32_t>(name[0]), 0, ""), 0, -1);
        SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, object);
    }
    EXPECT_EQ(SendWith(WM_DM_LIST_ADDRESS_TEXTS, 30, m_entries), 1);
    // Three objects use the address, yet it gets one entry that gathers their names.
    ASSERT_EQ(m_entries.GetSize(), 1);
    const auto* entry = static_cast<BrowserAddressEntry*>(m_entries[0]);
    std::vector<std::string> lines;
    for (int i = 0; i < entry->m_ReferenceTexts.GetSize(); ++i)
        lines.emplace_back(static_cast<LPCSTR>(entry->m_ReferenceTexts[i]));
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Fan", "lamp", "pump"}));
}

TEST_F(AddressListsTest, EntryTagTextsStayWhenNoTwinHasThem)
{
    ASSERT_EQ(Open(), 1);
    Used("DR100");
    BrowserAddressEntry entry;
    AddressTextRequest request;
    Validate("DR100", request);
    entry.m_Address = request.m_Address;
    entry.m_Comment = "typed";
    EXPECT_EQ(Send(WM_DM_FILL_ENTRY_TAG_TEXTS, reinterpret_cast<WPARAM>(&entry)), 1);
    EXPECT_EQ(entry.m_Comment, "typed");
    // A null entry gets the same answer, 1, as an entry for which nothing was found.
    EXPECT_EQ(Send(WM_DM_FILL_ENTRY_TAG_TEXTS, 0), 1);
}
TEST_F(AddressListsTest, FollowingAddressesStopListingAtTheDevicesEnd)
{
    ASSERT_EQ(Open(), 1);
    FollowingAddressesRequest request;
    AddressTextRequest start;
    ASSERT_EQ(Validate("DR9997", start), 1);
    request.m_Start = start.m_Address;
    request.m_Count = 4;
    request.m_Value = 7;
    // From 9997 the steps reach 9998 and 9999, then the third fails. The answer is 0, yet the two
    // entries found before it stay in the request, and the start address is not among them.
    EXPECT_EQ(SendWith(WM_DM_LIST_FOLLOWING_ADDRESSES, 1, request), 0) << "the last step no longer moves";
    ASSERT_EQ(request.m_Entries.GetSize(), 2);
    const auto* last = static_cast<MonitorValueRecord*>(request.m_Entries[1]);
    EXPECT_EQ(last->m_AddressText, "DR 9999");
    // The decimal digits of the text are stored one per nibble, so 9999 is 0x9999 and not 0x270F.
    EXPECT_EQ(last->m_AddressNumber, 0x9999u);
    EXPECT_EQ(last->m_Value, 7);

    FollowingAddressesRequest bits;
    ASSERT_EQ(Validate("DR100.14", start), 1);
    bits.m_Start = start.m_Address;
    bits.m_Count = 1;
    // With this switched off the step moves the bit instead of the address number: 100.14 goes to
    // 100.15.
    bits.m_StepAddresses = 0;
    EXPECT_EQ(SendWith(WM_DM_LIST_FOLLOWING_ADDRESSES, 0, bits), 1);
    ASSERT_EQ(bits.m_Entries.GetSize(), 1);
    EXPECT_EQ(static_cast<MonitorValueRecord*>(bits.m_Entries[0])->m_AddressText, "DR 0100.15");
}
} // namespace
