// "Device.dat" of a format-3.10 project through the installed Tavo library: written (1045) in passes of
// 200 sections beside the old file, which it replaces only when whole, and read (1044) from the folder
// the project manager names, whatever folder the request carries.
#include <gtest/gtest.h>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"

namespace
{
const AddressUseRecord& At(const DeviceFileRecord& list, int i)
{
    return *static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
}

AddressUseRecord* Tag(const char* comment, uint32_t address)
{
    auto* tag = new AddressUseRecord;
    tag->m_Comment = comment;
    tag->m_Address.m_StationNumber = 2;
    tag->m_Address.m_DeviceNumber = 10;
    tag->m_Address.m_AddressNumber = address;
    tag->m_Address.m_BitNumber = 255;
    return tag;
}

class DeviceFile310Test : public DataFiles410Fixture
{
protected:
    DeviceFile310Test() : DataFiles410Fixture("Tavo\\TavoSerialization_310.dll") {}
};

// 450 devices, more than two passes hold, are all written and read back in their order; a request
// naming another folder still reads the project's file.
TEST_F(DeviceFile310Test, MoreDevicesThanOnePassHoldsReadBackWhole)
{
    DeviceFileRecord list;
    for (uint32_t i = 0; i < 450; ++i)
        list.m_Addresses.Add(TakeOwnership(Tag(i == 0 ? "Pump" : "", 100 + i)));
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, &list), 1);

    ASSERT_TRUE(::CreateDirectoryA(m_folder.File("other").c_str(), nullptr));
    m_folder.Write("other\\Device.dat", "not the project's");
    const CString other = (m_folder.File("other") + "\\").c_str();
    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, &other, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 450);
    for (int i = 0; i < 450; ++i)
        ASSERT_EQ(At(read, i).m_Address.m_AddressNumber, 100u + i) << i;
    EXPECT_STREQ(At(read, 0).m_Comment, "Pump");
}

// A write that fails midway leaves the old file whole, is told, and packs nothing.
TEST_F(DeviceFile310Test, AFailedWriteKeepsTheOldFileAndPacksNothing)
{
    m_folder.Write("Device.dat", "old");
    ASSERT_TRUE(::CreateDirectoryA(File("Device.dat.new").c_str(), nullptr));
    DeviceFileRecord list;
    for (uint32_t i = 0; i < 250; ++i)
        list.m_Addresses.Add(TakeOwnership(Tag("Pump", 4096 + i)));
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, &list), 0);
    EXPECT_EQ(TempFolder::Read(File("Device.dat")), "old");
    EXPECT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_TRUE(m_packed.empty());
}
} // namespace
