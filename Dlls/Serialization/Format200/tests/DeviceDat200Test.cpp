// "Device.dat" written by the installed Brax 2.00 library's device file request (1045) and read back by
// its device list request (1044): the device list in the section/key layout its table gives (a device's
// address as device, hexadecimal address and bit; a use by its screen type's code, any other use
// without its first number and text), written in slices of 200 devices beside the old file, then
// packed with the project's archive file. A failed write shows message 264, keeps the old file and
// packs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "ListFiles200Golden.h"
#include "LostDeviceTag.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SectionFileImage.h"
#include "SectionKeyImage.h"

namespace DeviceDat200Tests
{
using golden200::StoredDevice;

AddressUseRecord* Device(const StoredDevice& stored, const std::vector<int32_t>& useKinds = {})
{
    auto* device = new AddressUseRecord;
    device->m_Address.m_DeviceNumber = stored.device;
    device->m_Address.m_AddressNumber = stored.address;
    device->m_Address.m_BitNumber = stored.bit;
    device->m_Comment = stored.comment.c_str();
    for (size_t k = 0; k < useKinds.size(); ++k)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = useKinds[k];
        use->m_ScreenNumber = 20 + static_cast<int32_t>(k);
        use->m_Carried1 = 5;
        use->m_Carried2 = 6;
        use->m_ObjectNumber = 4;
        use->m_Name = "Lamp 1";
        device->m_Uses.Add(TakeOwnership(use));
    }
    return device;
}

class DeviceDat200Test : public DataFiles410Fixture
{
protected:
    DeviceDat200Test() : DataFiles410Fixture("Brax\\BraxSerialization_200.dll") {}

    LRESULT Pack(const DeviceFileRecord* list, bool projectFolder = false)
    {
        const CString folder = Folder();
        return Ask(WM_SER_PACK_TAG_FILES, projectFolder ? nullptr : &folder, list);
    }
    SectionKeys Written() const { return ReadSectionKeys(File("Device.dat"), true); }
};

TEST_F(DeviceDat200Test, TheListIsWrittenAsTheTableGivesAndPacked)
{
    const std::vector<StoredDevice> devices = {{2, 255, 3, "Pump, main"}, {16, 0x1A2B, 0, ""}};
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Device(devices[0], {0, 1, -1})));
    list.m_Addresses.Add(TakeOwnership(Device(devices[1])));
    ASSERT_EQ(Pack(&list), 1);
    EXPECT_EQ(Written(), golden200::DeviceDat(devices, {{"1,20,5,6,4,Lamp 1", "7,21,5,6,4,Lamp 1", "0,0,5,6,4"}}));
    EXPECT_EQ(m_packed, (std::vector<std::string>{File("Device.dat"), File("PRJ.tgz")}));

    DeviceFileRecord none;
    ASSERT_EQ(Pack(&none), 1);
    EXPECT_EQ(Written(), golden200::DeviceDat({}, {})) << "an empty list writes \"DC\" 0 alone";
}

// The device list request reads the file back with every address as written: without "Devices.dat" it
// falls back to this "Device.dat", whose hexadecimal address numbers must not be taken as decimal.
TEST_F(DeviceDat200Test, TheDeviceListRequestReadsTheWrittenFileBack)
{
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Device({2, 0xFF, 3, "Pump"}, {1})));
    list.m_Addresses.Add(TakeOwnership(Device({16, 0x1A2B, 0, ""})));
    ASSERT_EQ(Pack(&list), 1);
    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 2);
    const auto& first = *static_cast<const AddressUseRecord*>(read.m_Addresses[0]);
    const auto& second = *static_cast<const AddressUseRecord*>(read.m_Addresses[1]);
    EXPECT_EQ(first.m_Address.m_DeviceNumber, 2);
    EXPECT_EQ(first.m_Address.m_AddressNumber, 0xFFu);
    EXPECT_EQ(first.m_Address.m_BitNumber, 3);
    EXPECT_STREQ(first.m_Comment, "Pump");
    ASSERT_EQ(first.m_Uses.GetSize(), 1);
    EXPECT_EQ(static_cast<const AddressUseEntry*>(first.m_Uses[0])->m_ScreenKind, 1);
    EXPECT_EQ(second.m_Address.m_DeviceNumber, 16);
    EXPECT_EQ(second.m_Address.m_AddressNumber, 0x1A2Bu);
}

// Read as the fallback of the device list, a tag whose section or address is lost keeps its place at a
// new tag's address; the tag after it keeps its own.
TEST_F(DeviceDat200Test, ALostMiddleTagKeepsItsPlaceAtTheDefaultAddress)
{
    LostDeviceTag::ExpectEveryLossInPlace(File("Device.dat"), true,
                                          [this](DeviceFileRecord& list)
                                          { return Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list); });
}

// Without a folder or a list, the project folder's file takes the device manager's whole list.
TEST_F(DeviceDat200Test, NoListWritesTheDeviceManagersIntoTheProjectFolder)
{
    ASSERT_EQ(Pack(nullptr, true), 1);
    EXPECT_EQ(m_deviceListsHandedOut, 1);
    const SectionKeys written = Written();
    ASSERT_EQ(written.count("DEV"), 1u);
    EXPECT_EQ(written.at("DEV").at("DC"), "1");
}

// 450 devices go out in slices of 200, each appended after the last: every section is in the file once,
// none split between two slices.
TEST_F(DeviceDat200Test, ManyDevicesAreWrittenInSlicesThatTogetherHoldEveryOne)
{
    DeviceFileRecord list;
    std::vector<StoredDevice> devices;
    for (uint32_t i = 0; i < 450; ++i)
    {
        devices.push_back({static_cast<uint8_t>(i % 7), i * 3, static_cast<int16_t>(i % 16), "c" + std::to_string(i)});
        list.m_Addresses.Add(TakeOwnership(Device(devices.back(), {0})));
    }
    ASSERT_EQ(Pack(&list), 1);
    const std::vector<std::vector<std::string>> uses(450, {"1,20,5,6,4,Lamp 1"});
    EXPECT_EQ(Written(), golden200::DeviceDat(devices, uses));
    EXPECT_TRUE(SectionFileImage(File("Device.dat")).m_repeated.empty());
}

// A write that fails (its side file cannot be made) shows message 264, answers 0, keeps the old file
// as it was and packs nothing.
TEST_F(DeviceDat200Test, AFailedWriteKeepsTheOldFileAndPacksNothing)
{
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Device({1, 10, 0, "Old"})));
    ASSERT_EQ(Pack(&list), 1);
    const std::string old = TempFolder::Read(File("Device.dat"));
    m_packed.clear();
    ASSERT_TRUE(::CreateDirectoryA(File("Device.dat.new").c_str(), nullptr));
    DeviceFileRecord other;
    other.m_Addresses.Add(TakeOwnership(Device({2, 20, 1, "New"})));
    EXPECT_EQ(Pack(&other), 0);
    EXPECT_EQ(TempFolder::Read(File("Device.dat")), old);
    EXPECT_TRUE(m_packed.empty());
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "text 264");
    EXPECT_NE(m_boxes.Last().type & MB_ICONERROR, 0u);
}
} // namespace DeviceDat200Tests
