// The browser lists of the registered addresses through the slot.
#include "DeviceManagerFixture.h"

#include <algorithm>

#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Records/Devices/BrowserAddressEntry.h"

namespace
{
class AddressListsTest : public DeviceManagerTest
{
protected:
    void TearDown() override
    {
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
    Used("3:DR200");
    Used("PD5");
    Used("1:HX2A0");
    Used("3:DR100");
    Used("2:Z7");
    Register("1:DR300"); // registered while reading and never used: not listed
    EXPECT_EQ(SendWith(WM_DM_LIST_ALL_ADDRESSES, 0, m_entries), 1);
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
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"BX 0010", "DR 0100"}));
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
    EXPECT_EQ(Send(WM_DM_FILL_ENTRY_TAG_TEXTS, 0), 1);
}
} // namespace
