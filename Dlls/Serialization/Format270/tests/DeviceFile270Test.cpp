// "Device.dat" of a format-2.70 project through the installed Cimo 2.70 library: its tags (1044), each
// with its address, comment and uses, as the whole list; a file whose counts name more tags or uses than
// it holds gives those it holds, one naming a station past 15 answers 0 with the list as it was. The writer (1045) keeps the same keys, from the list given
// or the device manager's, and packs the file alone into the archive; a write that fails keeps the old
// file and packs nothing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CIniFile.h"
#include "SectionKeyImage.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "LostDeviceTag.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"

namespace
{
using Keys = std::vector<std::pair<const char*, const char*>>;

const AddressUseRecord& At(const DeviceFileRecord& list, int i)
{
    return *static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
}

AddressUseRecord* TagWithUses(const char* comment, uint32_t address, const std::vector<int32_t>& useKinds)
{
    auto* tag = new AddressUseRecord;
    tag->m_Comment = comment;
    tag->m_Address.m_StationNumber = 2;
    tag->m_Address.m_DeviceNumber = 10;
    tag->m_Address.m_AddressNumber = address;
    tag->m_Address.m_BitNumber = 255;
    for (size_t k = 0; k < useKinds.size(); ++k)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = useKinds[k];
        use->m_ScreenNumber = 20 + static_cast<int32_t>(k);
        use->m_Carried1 = 5;
        use->m_ObjectNumber = 4;
        use->m_Name = "Lamp 1, left";
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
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
    list.m_Addresses.Add(TakeOwnership(HeldTag()));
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

// A "Device.dat" naming more tags or uses than it holds gives the tags it holds as the whole list; a
// station past the sixteen refuses the file, the list as it was.
TEST_F(DeviceFile270Test, ADeviceDatNamingMoreThanItHoldsGivesWhatItHoldsAndABadStationChangesNothing)
{
    const struct
    {
        int count;
        Keys keys;
        LRESULT answer;
    } cases[] = {
        {3, {{"DD", "1,1,100,5"}}, 1},                                    // more tags than sections
        {2, {{"DD", "1,1,100,5"}, {"OC", "2"}, {"1", "1,2,0,0,3,P"}}, 1}, // more uses than lines
        {2, {{"DD", "16,1,100,5"}}, 0},                                   // a station past the sixteen
    };
    for (const auto& c : cases)
    {
        WriteDeviceDat(c.count, c.keys);
        DeviceFileRecord list;
        list.m_Addresses.Add(TakeOwnership(HeldTag()));
        EXPECT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), c.answer) << c.count;
        ASSERT_EQ(list.m_Addresses.GetSize(), c.answer == 1 ? 2 : 1) << c.count;
        if (c.answer == 1)
        {
            EXPECT_EQ(At(list, 0).m_Address.m_AddressNumber, 100u);
            EXPECT_EQ(At(list, 1).m_Address.m_DeviceNumber, 2) << "the tag after the damage";
        }
        else
        {
            EXPECT_STREQ(At(list, 0).m_TagName, "Held");
        }
    }
}

TEST_F(DeviceFile270Test, AGivenListIsWrittenInTheReadersKeysAndPackedAlone)
{
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(TagWithUses("Pump, main", 4096, {0, 1, 2})));
    list.m_Addresses.Add(TakeOwnership(TagWithUses("", 0xFFFFFFF0u, {})));
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &list), 1);
    const SectionKeys expected = {
        {"DEV", {{"DC", "2"}}},
        {"D1",
         {{"DD", "2,10,4096,255"}, {"COM", "Pump, main"}, {"OC", "3"}, {"1", "1,20,5,0,4,Lamp 1, left"},
          {"2", "7,21,5,0,4,Lamp 1, left"}, {"3", "0,0,5,0,4"}}},
        {"D2", {{"DD", "2,10,-16,255"}, {"OC", "0"}}},
    };
    EXPECT_EQ(ReadSectionKeys(File("Device.dat"), true), expected);
    EXPECT_EQ(m_packed, (std::vector<std::string>{File("Device.dat"), File("PRJ.tgz")}));

    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 2);
    const AddressUseRecord& first = At(read, 0);
    EXPECT_STREQ(first.m_Comment, "Pump, main");
    ASSERT_EQ(first.m_Uses.GetSize(), 3);
    const auto& popup = *static_cast<const AddressUseEntry*>(first.m_Uses[1]);
    EXPECT_EQ(popup.m_ScreenKind, 1);
    EXPECT_EQ(popup.m_ScreenNumber, 21);
    EXPECT_STREQ(popup.m_Name, "Lamp 1, left") << "a part name keeps its commas";
    EXPECT_EQ(static_cast<const AddressUseEntry*>(first.m_Uses[2])->m_ScreenKind, -1);
    EXPECT_STREQ(At(read, 1).m_Comment, "");
    EXPECT_EQ(At(read, 1).m_Address.m_AddressNumber, 0xFFFFFFF0u);
}

// 450 tags are written in batches of 200 and read back in their order.
TEST_F(DeviceFile270Test, ManyTagsReadBackInTheirOrder)
{
    DeviceFileRecord list;
    for (uint32_t i = 0; i < 450; ++i)
        list.m_Addresses.Add(TakeOwnership(TagWithUses("", 100 + i, {0})));
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, &list), 1);
    DeviceFileRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.m_Addresses.GetSize(), 450);
    for (int i = 0; i < 450; ++i)
        ASSERT_EQ(At(read, i).m_Address.m_AddressNumber, 100u + i) << i;
}

// Without a list the device manager's whole list is written; without one from it, nothing is.
TEST_F(DeviceFile270Test, WithoutAListTheDeviceManagersIsWritten)
{
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, nullptr), 1);
    EXPECT_EQ(m_deviceListsHandedOut, 1) << "one list: the file keeps every tag";
    EXPECT_EQ(ReadSectionKeys(File("Device.dat"), true).at("DEV").at("DC"), "1");

    m_packed.clear();
    Unregister(SLOT_DEVICE_MANAGER);
    m_folder.Write("Device.dat", "old");
    EXPECT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(File("Device.dat")), "old");
    EXPECT_TRUE(m_packed.empty());
}

// A file that cannot be written keeps the old one, is told, and nothing is packed.
TEST_F(DeviceFile270Test, AFailedWriteKeepsTheOldFileAndPacksNothing)
{
    m_folder.Write("Device.dat", "old");
    ASSERT_TRUE(::CreateDirectoryA(File("Device.dat.new").c_str(), nullptr));
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(TagWithUses("Pump", 4096, {0})));
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, &list), 0);
    EXPECT_EQ(TempFolder::Read(File("Device.dat")), "old");
    EXPECT_EQ(m_boxes.Count(), boxes + 1);
    EXPECT_TRUE(m_packed.empty());
}

// A tag whose section or address is lost keeps its place at a new tag's address; the tag after it keeps
// its own.
TEST_F(DeviceFile270Test, ALostMiddleTagKeepsItsPlaceAtTheDefaultAddress)
{
    LostDeviceTag::ExpectEveryLossInPlace(File("Device.dat"), false,
                                          [this](DeviceFileRecord& list)
                                          { return Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list); });
}

} // namespace
