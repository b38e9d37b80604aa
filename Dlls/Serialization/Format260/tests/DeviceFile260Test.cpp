// "Device.dat" of a format-2.60 project through the installed Lobi 2.60 library: a tag's address is the
// triple of device, address in hexadecimal and bit ("%hu,%X,%hu", no station), its comment and uses as
// format 2.70 keeps them. Read (1044) as the whole list, a part of the triple that does not parse left
// at the new tag's value; written (1045) from the list given in the same keys, then packed with the
// archive's file.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "LostDeviceTag.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SectionKeyImage.h"

namespace
{
const AddressUseRecord& At(const DeviceFileRecord& list, int i)
{
    return *static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
}

AddressUseRecord* Tag(const char* comment, uint8_t device, uint32_t address, int16_t bit,
                      const std::vector<int32_t>& useKinds)
{
    auto* tag = new AddressUseRecord;
    tag->m_Comment = comment;
    tag->m_Address.m_DeviceNumber = device;
    tag->m_Address.m_AddressNumber = address;
    tag->m_Address.m_BitNumber = bit;
    for (size_t k = 0; k < useKinds.size(); ++k)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = useKinds[k];
        use->m_ScreenNumber = 20 + static_cast<int32_t>(k);
        use->m_Carried1 = 5;
        use->m_ObjectNumber = 4;
        use->m_Name = "Lamp 1";
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}

class DeviceFile260Test : public DataFiles410Fixture
{
protected:
    DeviceFile260Test() : DataFiles410Fixture("Lobi\\LobiSerialization_260.dll") {}
};

TEST_F(DeviceFile260Test, ATagsAddressIsDeviceHexadecimalAddressAndBit)
{
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Tag("Pump, main", 3, 0x1A2B, 255, {0, 1, 2})));
    list.m_Addresses.Add(TakeOwnership(Tag("", 1, 10, 4, {})));
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &list), 1);
    const SectionKeys expected = {
        {"DEV", {{"DC", "2"}}},
        {"D1",
         {{"DD", "3,1A2B,255"}, {"COM", "Pump, main"}, {"OC", "3"}, {"1", "1,20,5,0,4,Lamp 1"},
          {"2", "7,21,5,0,4,Lamp 1"}, {"3", "0,0,5,0,4"}}},
        {"D2", {{"DD", "1,A,4"}, {"OC", "0"}}},
    };
    EXPECT_EQ(ReadSectionKeys(File("Device.dat"), true), expected);
    EXPECT_EQ(m_packed, (std::vector<std::string>{File("Device.dat"), File("PRJ.tgz")}));

    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 2);
    const AddressUseRecord& first = At(read, 0);
    EXPECT_EQ(first.m_Address.m_DeviceNumber, 3);
    EXPECT_EQ(first.m_Address.m_AddressNumber, 0x1A2Bu);
    EXPECT_EQ(first.m_Address.m_BitNumber, 255);
    EXPECT_EQ(first.m_Address.m_StationNumber, 0);
    EXPECT_STREQ(first.m_Comment, "Pump, main");
    ASSERT_EQ(first.m_Uses.GetSize(), 3);
    EXPECT_EQ(static_cast<const AddressUseEntry*>(first.m_Uses[2])->m_ScreenKind, -1);
    EXPECT_EQ(At(read, 1).m_Address.m_BitNumber, 4);
}

// A triple cut short keeps the new tag's values for its missing parts; no device writes "DC" 0 alone.
TEST_F(DeviceFile260Test, AShortTripleKeepsTheNewTagsValuesAndNoDeviceWritesACountOfZero)
{
    {
        CIniFile writer(File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", 2, "DEV");
        writer.WriteString("DD", "7,FF", "D1");
        writer.WriteString("DD", "2", "D2");
    }
    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 2);
    const AddressUseRecord fresh;
    EXPECT_EQ(At(read, 0).m_Address.m_DeviceNumber, 7);
    EXPECT_EQ(At(read, 0).m_Address.m_AddressNumber, 0xFFu);
    EXPECT_EQ(At(read, 0).m_Address.m_BitNumber, fresh.m_Address.m_BitNumber);
    EXPECT_EQ(At(read, 1).m_Address.m_DeviceNumber, 2);
    EXPECT_EQ(At(read, 1).m_Address.m_AddressNumber, fresh.m_Address.m_AddressNumber);
    EXPECT_EQ(At(read, 1).m_Uses.GetSize(), 0);

    DeviceFileRecord none;
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &none), 1);
    const SectionKeys expected = {{"DEV", {{"DC", "0"}}}};
    EXPECT_EQ(ReadSectionKeys(File("Device.dat"), true), expected);
}

// A tag whose section or address is lost keeps its place at a new tag's address; the tag after it keeps
// its own.
TEST_F(DeviceFile260Test, ALostMiddleTagKeepsItsPlaceAtTheDefaultAddress)
{
    LostDeviceTag::ExpectEveryLossInPlace(File("Device.dat"), true,
                                          [this](DeviceFileRecord& list)
                                          { return Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list); });
}

} // namespace
