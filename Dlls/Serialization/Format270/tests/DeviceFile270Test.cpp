// "Device.dat" of a format-2.70 project through the installed Cimo 2.70 library (1044): its tags, each
// with its address, comment and uses, as the whole list; a file whose counts name more tags or uses than
// it holds answers 0 with the list as it was.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"

namespace
{
using Keys = std::vector<std::pair<const char*, const char*>>;

const AddressUseRecord& At(const DeviceFileRecord& list, int i)
{
    return *static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
}

AddressUseRecord* HeldTag()
{
    auto* tag = new AddressUseRecord;
    tag->m_TagName = "Held";
    return tag;
}

class DeviceFile270Test : public DataFiles410Fixture
{
protected:
    DeviceFile270Test() : DataFiles410Fixture("Cimo\\CimoSerialization_270.dll") {}

    // The count given, the keys of "D1", and a second tag of a word address.
    void WriteDeviceDat(int count, const Keys& keysOfD1)
    {
        ::DeleteFileA(File("Device.dat").c_str());
        CIniFile writer(File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", count, "DEV");
        for (const auto& [key, value] : keysOfD1)
            writer.WriteString(key, value, "D1");
        writer.WriteString("DD", "0,2,300,255", "D2");
        writer.WriteInt("OC", 0, "D2");
    }
};

TEST_F(DeviceFile270Test, DeviceDatGivesEveryTagWithItsAddressCommentAndUses)
{
    WriteDeviceDat(2, {{"DD", "3,1,100,5"},
                       {"COM", "Pump, main"},
                       {"OC", "2"},
                       {"1", "1,12,0,0,7,Lamp 1"},
                       {"2", "7,4,0,0,9,Door"}});
    DeviceFileRecord list;
    list.m_Addresses.Add(HeldTag());
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1);
    ASSERT_EQ(list.m_Addresses.GetSize(), 2) << "the file's tags are the whole list";
    const AddressUseRecord& first = At(list, 0);
    EXPECT_EQ(first.m_Address.m_StationNumber, 3);
    EXPECT_EQ(first.m_Address.m_DeviceNumber, 1);
    EXPECT_EQ(first.m_Address.m_AddressNumber, 100u);
    EXPECT_EQ(first.m_Address.m_BitNumber, 5);
    EXPECT_STREQ(first.m_Comment, "Pump, main");
    ASSERT_EQ(first.m_Uses.GetSize(), 2);
    const auto& use = *static_cast<const AddressUseEntry*>(first.m_Uses[1]);
    EXPECT_EQ(use.m_ScreenKind, 1);
    EXPECT_EQ(use.m_ScreenNumber, 4);
    EXPECT_EQ(use.m_ObjectNumber, 9);
    EXPECT_STREQ(use.m_Name, "Door");
    EXPECT_EQ(At(list, 1).m_Address.m_DeviceNumber, 2);
    EXPECT_EQ(At(list, 1).m_Address.m_BitNumber, 255);
}

TEST_F(DeviceFile270Test, ADeviceDatNamingMoreThanItHoldsChangesNothing)
{
    const std::vector<std::pair<int, Keys>> cases = {
        {3, {{"DD", "1,1,100,5"}}},                                    // more tags than sections
        {2, {{"DD", "1,1,100,5"}, {"OC", "2"}, {"1", "1,2,0,0,3,P"}}}, // more uses than lines
        {2, {{"DD", "16,1,100,5"}}},                                   // a station past the sixteen
    };
    for (const auto& [count, keys] : cases)
    {
        WriteDeviceDat(count, keys);
        DeviceFileRecord list;
        list.m_Addresses.Add(HeldTag());
        EXPECT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 0) << count;
        ASSERT_EQ(list.m_Addresses.GetSize(), 1);
        EXPECT_STREQ(At(list, 0).m_TagName, "Held");
    }
}
} // namespace
