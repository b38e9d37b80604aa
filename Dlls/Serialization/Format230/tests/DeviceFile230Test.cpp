// "Device.dat" of a format-2.30 project through the installed Lobi 2.30 library: the layout format 2.60
// grew from, a tag's address the triple of device, address in hexadecimal and bit. Written (1045) from
// the list given, then packed with the archive's file; read back whole (1044).
#include <gtest/gtest.h>

#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "LostDeviceTag.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SectionKeyImage.h"

namespace
{
class DeviceFile230Test : public DataFiles410Fixture
{
protected:
    DeviceFile230Test() : DataFiles410Fixture("Lobi\\LobiSerialization_230.dll") {}
};

TEST_F(DeviceFile230Test, TheTagsAreWrittenPackedAndReadBackAsTriples)
{
    DeviceFileRecord list;
    auto* tag = new AddressUseRecord;
    tag->m_Comment = "Pump, main";
    tag->m_Address.m_DeviceNumber = 3;
    tag->m_Address.m_AddressNumber = 0x1A2B;
    tag->m_Address.m_BitNumber = 4;
    list.m_Addresses.Add(TakeOwnership(tag));
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &list), 1);
    const SectionKeys expected = {
        {"DEV", {{"DC", "1"}}},
        {"D1", {{"DD", "3,1A2B,4"}, {"COM", "Pump, main"}, {"OC", "0"}}},
    };
    EXPECT_EQ(ReadSectionKeys(File("Device.dat"), true), expected);
    EXPECT_EQ(m_packed, (std::vector<std::string>{File("Device.dat"), File("PRJ.tgz")}));

    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 1);
    const auto& first = *static_cast<const AddressUseRecord*>(read.m_Addresses[0]);
    EXPECT_EQ(first.m_Address.m_AddressNumber, 0x1A2Bu);
    EXPECT_EQ(first.m_Address.m_BitNumber, 4);
    EXPECT_STREQ(first.m_Comment, "Pump, main");
}

// A tag whose section or address is lost keeps its place at a new tag's address; the tag after it keeps
// its own.
TEST_F(DeviceFile230Test, ALostMiddleTagKeepsItsPlaceAtTheDefaultAddress)
{
    LostDeviceTag::ExpectEveryLossInPlace(File("Device.dat"), true,
                                          [this](DeviceFileRecord& list)
                                          { return Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list); });
}

} // namespace
