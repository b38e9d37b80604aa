// The device data kept beside the registered addresses: tags bound to no address and foreign
// addresses, as the device file receives them.
#include <gtest/gtest.h>

#include "DeviceDataTables.h"
#include "Records/Devices/DeviceFileRecord.h"

namespace
{
// Builds a foreign address record whose uses are default entries, so only their number matters.
// Address number and text are the same in every record; the tests tell records apart by kind, tag
// name and count of uses.
AddressUseRecord Foreign(int32_t addressKind, const char* tagName, int uses)
{
    AddressUseRecord record;
    record.m_Address.m_AddressKind = addressKind;
    record.m_Address.m_AddressNumber = 0x42;
    record.m_TagName = tagName;
    record.m_AddressText = "OLD 42";
    for (int i = 0; i < uses; ++i)
        record.m_Uses.Add(std::make_unique<AddressUseEntry>());
    return record;
}

TEST(DeviceDataTables, KeyedTagsGoToTheirDeviceKindWithTheKeyInDecimal)
{
    DeviceDataTables tables;
    tables.m_HostTags[12] = "Motor";
    tables.m_InternalTags[-3] = "Counter";
    // Kind 0 must yield the host tag and kind 1 the internal one, a negative key keeping its sign.
    // Kind 2 has no keyed tags, which the null name marks.
    struct Case
    {
        int32_t kind;
        const char* name;
        const char* key;
    } cases[] = {{0, "Motor", "12"}, {1, "Counter", "-3"}, {2, nullptr, nullptr}};
    for (const Case& c : cases)
    {
        // A fresh record for each kind, because the tags are appended and the size checks count
        // from zero.
        DeviceFileRecord file;
        tables.AppendKeyedTags(c.kind, file.m_Addresses);
        if (c.name == nullptr)
        {
            EXPECT_EQ(file.m_Addresses.GetSize(), 0) << c.kind;
            continue;
        }
        ASSERT_EQ(file.m_Addresses.GetSize(), 1) << c.kind;
        const auto* record = static_cast<AddressUseRecord*>(file.m_Addresses[0]);
        EXPECT_EQ(record->m_TagName, c.name);
        EXPECT_EQ(record->m_KeyText, c.key);
        EXPECT_TRUE(record->m_AddressText.IsEmpty());
        EXPECT_EQ(record->m_Address.m_AddressNumber, DeviceAddress().m_AddressNumber) << "a cleared address";
        EXPECT_EQ(record->m_Uses.GetSize(), 0);
    }
}

TEST(DeviceDataTables, ForeignAddressesOfTheKindAreCopiedWithTheirCurrentUses)
{
    DeviceDataTables tables;
    tables.SetForeign(7, Foreign(0, "first", 2));
    tables.SetForeign(7, Foreign(0, "Valve", 3)); // replaces
    // Handle 8 differs in kind, so the append for kind 0 must neither write it nor ask the
    // callback for its uses.
    tables.SetForeign(8, Foreign(2, "Other kind", 1));
    EXPECT_TRUE(tables.IsForeign(7));
    EXPECT_FALSE(tables.IsForeign(9));

    DeviceFileRecord file;
    std::vector<AddressHandle> asked;
    // The callback supplies the uses of each record written. The record kept under 7 holds 3 and
    // the callback adds 1: the result must be 1, where copying the kept uses along would give 4.
    tables.AppendForeign(0, file.m_Addresses,
                         [&asked](AddressHandle handle, AddressUseRecord& record)
                         {
                             asked.push_back(handle);
                             record.m_Uses.Add(std::make_unique<AddressUseEntry>());
                         });
    ASSERT_EQ(file.m_Addresses.GetSize(), 1);
    const auto* record = static_cast<AddressUseRecord*>(file.m_Addresses[0]);
    EXPECT_EQ(record->m_TagName, "Valve");
    EXPECT_EQ(record->m_AddressText, "OLD 42");
    EXPECT_EQ(asked, std::vector<AddressHandle>{7});
    EXPECT_EQ(record->m_Uses.GetSize(), 1) << "the uses it came with are not written twice";

    // A second append whose callback adds nothing must give 0 uses. A 1 here would mean that the
    // first callback had written into the kept record instead of a copy.
    DeviceFileRecord again;
    tables.AppendForeign(0, again.m_Addresses, [](AddressHandle, AddressUseRecord&) {});
    EXPECT_EQ(static_cast<AddressUseRecord*>(again.m_Addresses[0])->m_Uses.GetSize(), 0)
        << "the kept record is left as it was";

    tables.RemoveAll();
    EXPECT_FALSE(tables.IsForeign(7));
    DeviceFileRecord none;
    tables.AppendForeign(0, none.m_Addresses, [](AddressHandle, AddressUseRecord&) {});
    EXPECT_EQ(none.m_Addresses.GetSize(), 0);
}
} // namespace
