// The device and tag files of format 4.10 through the installed serializer: "Device.dat" as the whole
// list and before any tag file (1044), the plain tag file's suffix found in the folder, the two tag files
// written from one list and packed in the archive's order (1045), the empty tag-information files
// (1099), and files that are damaged or cannot be written.
#include "DataFiles410Fixture.h"
#include "LostDeviceTag.h"

#include <utility>

#include "CIniFile.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TagInfo/CTagInfoFile.h"

namespace DeviceFiles410Tests
{
AddressUseRecord* Tag(const char* name, std::vector<std::pair<int32_t, int32_t>> uses)
{
    auto* tag = new AddressUseRecord;
    tag->m_TagName = name;
    tag->m_AddressText = "2:DR100";
    tag->m_Comment = "Pump, main";
    tag->m_Address.m_DeviceNumber = 10;
    tag->m_Address.m_StationNumber = 2;
    tag->m_Address.m_AddressNumber = 4096;
    tag->m_Address.m_BitNumber = 255;
    for (const auto& [kind, screen] : uses)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = kind;
        use->m_ScreenNumber = screen;
        use->m_ObjectNumber = 4;
        use->m_Name = "Part";
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}

const AddressUseRecord& At(const DeviceFileRecord& list, int i)
{
    return *static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
}

const AddressUseEntry& UseOf(const AddressUseRecord& tag, int i)
{
    return *static_cast<const AddressUseEntry*>(tag.m_Uses[i]);
}

std::vector<TagInfoEntry> Entries(const std::string& path)
{
    CTagInfoFile file;
    file.Load(path.c_str());
    return file.m_Entries;
}

class DeviceFiles410Test : public DataFiles410Fixture
{
protected:
    void WriteDeviceDat(int count, const std::vector<std::pair<const char*, const char*>>& keysOfD1)
    {
        ::DeleteFileA(File("Device.dat").c_str());
        CIniFile writer(File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", count, "DEV");
        for (const auto& [key, value] : keysOfD1)
            writer.WriteString(key, value, "D1");
        writer.WriteString("DD", "100,5", "D2");
        writer.WriteString("DD", "5", "D3");
    }
};

TEST_F(DeviceFiles410Test, DeviceDatIsTheWholeListAndComesBeforeTheTagFiles)
{
    m_folder.Write("PRJ.Qen.tag", "<TagInfo/>");
    m_folder.Write("PRJ.A.tag", "<TagInfo/>");
    WriteDeviceDat(3, {{"DD", "3,1,100,5"}, {"COM", "Pump, main"}, {"OC", "2"}, {"1", "1,12,0,0,7,Lamp 1"},
                       {"2", "7,4,0,0,9,Door"}});
    for (int32_t stationFlag : {1, 0})
    {
        m_stationFlag = stationFlag;
        DeviceFileRecord list;
        list.m_Addresses.Add(TakeOwnership(Tag("Held", {})));
        ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1);
        ASSERT_EQ(list.m_Addresses.GetSize(), 3) << "the file's tags replace the list's";
        const AddressUseRecord& first = At(list, 0);
        EXPECT_EQ(first.m_Address.m_StationNumber, stationFlag == 1 ? 3 : 0);
        EXPECT_EQ(first.m_Address.m_DeviceNumber, 1);
        EXPECT_EQ(first.m_Address.m_AddressNumber, 100u);
        EXPECT_EQ(first.m_Address.m_BitNumber, 5);
        EXPECT_STREQ(first.m_Comment, "Pump, main");
        ASSERT_EQ(first.m_Uses.GetSize(), 2);
        EXPECT_EQ(UseOf(first, 0).m_ScreenKind, 0);
        EXPECT_EQ(UseOf(first, 0).m_ScreenNumber, 12);
        EXPECT_EQ(UseOf(first, 0).m_ObjectNumber, 7);
        EXPECT_STREQ(UseOf(first, 0).m_Name, "Lamp 1") << "a part name with a blank is kept whole";
        EXPECT_EQ(UseOf(first, 1).m_ScreenKind, 1);

        const AddressUseRecord fresh;
        EXPECT_EQ(At(list, 1).m_Address.m_AddressNumber, 100u);
        EXPECT_EQ(At(list, 1).m_Address.m_BitNumber, 5);
        EXPECT_EQ(At(list, 1).m_Address.m_DeviceNumber, fresh.m_Address.m_DeviceNumber);
        EXPECT_EQ(At(list, 2).m_Address.m_BitNumber, 5);
        EXPECT_EQ(At(list, 2).m_Address.m_AddressNumber, fresh.m_Address.m_AddressNumber);
    }
    EXPECT_EQ(m_suffix, ".A.tag") << "no tag file was looked for";
}

// A "Device.dat" naming more tags or uses than it holds gives the tags it holds; a lost use line is an
// empty use.
TEST_F(DeviceFiles410Test, ADeviceDatNamingMoreThanItHoldsGivesTheTagsItHolds)
{
    const struct
    {
        const char* what;
        int count;
        std::vector<std::pair<const char*, const char*>> keysOfD1;
        int firstUses;
    } cases[] = {
        {"more tags than sections", 2147483647, {{"DD", "1,1,100,5"}}, 0},
        {"more uses than lines", 3, {{"DD", "1,1,100,5"}, {"OC", "3"}, {"3", "1,2,0,0,3,P"}}, 3},
    };
    for (const auto& c : cases)
    {
        WriteDeviceDat(c.count, c.keysOfD1);
        DeviceFileRecord list;
        EXPECT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1) << c.what;
        ASSERT_EQ(list.m_Addresses.GetSize(), 3) << c.what;
        EXPECT_EQ(At(list, 2).m_Address.m_BitNumber, 5) << c.what << ": the last tag";
        ASSERT_EQ(At(list, 0).m_Uses.GetSize(), c.firstUses) << c.what;
        if (c.firstUses == 3)
        {
            EXPECT_STREQ(UseOf(At(list, 0), 1).m_Name, "") << "the lost line";
            EXPECT_STREQ(UseOf(At(list, 0), 2).m_Name, "P");
        }
    }
}

// A tag whose section or address is lost keeps its place at a new tag's address; the tag after it keeps
// its own.
TEST_F(DeviceFiles410Test, ALostMiddleTagKeepsItsPlaceAtTheDefaultAddress)
{
    LostDeviceTag::ExpectEveryLossInPlace(File("Device.dat"), false,
                                          [this](DeviceFileRecord& list)
                                          { return Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list); });
}

TEST_F(DeviceFiles410Test, WithoutDeviceDatTheProjectsTagFileAndTheInternalDevicesAreRead)
{
    m_suffix = ".old.tag";
    DeviceFileRecord written;
    written.m_Addresses.Add(TakeOwnership(Tag("Siren", {{0, 12}})));
    CTagInfoFile file;
    file.m_Entries.push_back({});
    file.m_Entries[0].Tag = "FromA";
    ASSERT_TRUE(file.Save(File("PRJ.A.tag").c_str()));
    file.m_Entries[0].Tag = "FromQen";
    ASSERT_TRUE(file.Save(File("PRJ.Qen.tag").c_str()));
    ASSERT_TRUE(file.Save(File("OTHER.B.tag").c_str()));

    DeviceFileRecord list;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1);
    EXPECT_EQ(m_suffix, ".A.tag") << "the internal device's file is never the project's";
    ASSERT_EQ(list.m_Addresses.GetSize(), 2);
    EXPECT_STREQ(At(list, 0).m_TagName, "FromA");
    EXPECT_EQ(At(list, 0).m_Address.m_AddressKind, 0);
    EXPECT_STREQ(At(list, 1).m_TagName, "FromQen");
    EXPECT_EQ(At(list, 1).m_Address.m_AddressKind, 1);
}

TEST_F(DeviceFiles410Test, AGivenListGoesIntoBothFilesWithItsUsesAsTheyStandAndIsPackedInOrder)
{
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Tag("Siren", {{0, 22}, {0, 23}, {1, 24}, {-1, 9}, {0, -1}})));
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &list), 1);
    for (const char* name : {"PRJ.A.tag", "PRJ.Qen.tag"})
    {
        const std::vector<TagInfoEntry> entries = Entries(File(name));
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_STREQ(entries[0].Name, "2:DR100");
        EXPECT_STREQ(entries[0].Tag, "Siren");
        EXPECT_EQ(entries[0].DeviceID, 10);
        EXPECT_EQ(entries[0].DeviceAddress, 4096u);
        EXPECT_EQ(entries[0].PortNo, 2);
        EXPECT_EQ(entries[0].Bit, 255);
        std::vector<std::pair<int32_t, int32_t>> uses;
        for (const CrossReferenceEntry& use : entries[0].ReadCrossReferences)
            uses.emplace_back(use.Kind, use.Number);
        const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 22}, {0, 23}, {1, 24}, {-1, 9}, {0, -1}};
        EXPECT_EQ(uses, expected) << name << ": this format has no sound or device item uses";
    }
    const std::string device = TempFolder::Read(File("PRJ.A.tag"));
    EXPECT_NE(device.find("<DeviceID>a</DeviceID>"), std::string::npos) << device;
    EXPECT_NE(device.find("<DeviceAddress>1000</DeviceAddress>"), std::string::npos) << device;
    EXPECT_NE(device.find("<ScreenNo ID=\"4294967295\">"), std::string::npos) << "-1 is stored unsigned and read back";
    const std::vector<std::string> packed = {File("PRJ.A.tag"), File("PRJ.Qen.tag"), File("PRJ.tgz")};
    EXPECT_EQ(m_packed, packed);
    EXPECT_EQ(m_deviceListsHandedOut, 0);
}

TEST_F(DeviceFiles410Test, WithoutAListTheDeviceManagersTagsOfEachKindAreWritten)
{
    m_namesByAddress = 1;
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, nullptr), 1);
    EXPECT_EQ(m_deviceListsHandedOut, 2);
    const std::vector<TagInfoEntry> device = Entries(File("PRJ.A.tag"));
    const std::vector<TagInfoEntry> internal = Entries(File("PRJ.Qen.tag"));
    ASSERT_EQ(device.size(), 1u);
    ASSERT_EQ(internal.size(), 1u);
    EXPECT_STREQ(device[0].Tag, "Controller");
    EXPECT_STREQ(internal[0].Tag, "Internal");
    EXPECT_STREQ(device[0].Name, "D 100-2") << "the address name is the device manager's, unpadded";
}

TEST_F(DeviceFiles410Test, WithoutAHubTheProjectsFileHasNoEndingAndWithoutTagsNothingIsPacked)
{
    Unregister(SLOT_HUB);
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Tag("Siren", {})));
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, &list), 1);
    const std::vector<std::string> packed = {File("PRJ"), File("PRJ.Qen.tag"), File("PRJ.tgz")};
    EXPECT_EQ(m_packed, packed);

    m_packed.clear();
    Unregister(SLOT_DEVICE_MANAGER);
    EXPECT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, nullptr), 0);
    EXPECT_TRUE(m_packed.empty()) << "the archive is not asked when the tag files are not written";
}

TEST_F(DeviceFiles410Test, TagInformationFilesAreWrittenEmptyAndAFailureIsAnswered)
{
    m_suffix.clear();
    ASSERT_EQ(Ask(WM_SER_WRITE_TAG_INFO_XML, nullptr, nullptr), 1);
    for (const char* name : {"PRJ.Qen.tag", "PRJ.host1.tag"})
    {
        CTagInfoFile file;
        ASSERT_TRUE(file.Load(File(name).c_str())) << name;
        EXPECT_TRUE(file.m_Entries.empty()) << name;
        const std::string text = TempFolder::Read(File(name));
        EXPECT_NE(text.find("<ChangedFile>0</ChangedFile>"), std::string::npos) << text;
        EXPECT_NE(text.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
        EXPECT_NE(text.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos);
    }
    // The host file's place is taken by a folder: it cannot be written.
    m_suffix = ".B.tag";
    ASSERT_TRUE(::CreateDirectoryA(File("PRJ.B.tag").c_str(), nullptr));
    EXPECT_EQ(Ask(WM_SER_WRITE_TAG_INFO_XML, nullptr, nullptr), 0);
    ::RemoveDirectoryA(File("PRJ.B.tag").c_str());
}

TEST_F(DeviceFiles410Test, TheArchiveStandInPacksBothTagFilesAndUnpacksThemAsWritten)
{
    Unregister(SLOT_ARCHIVE);
    HINSTANCE archive = LoadComponent("PLUGINS\\Baskel.dll");
    ASSERT_NE(archive, nullptr);
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Tag("Siren", {{0, 12}})));
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, &list), 1);
    const std::string device = TempFolder::Read(File("PRJ.A.tag"));
    const std::string internal = TempFolder::Read(File("PRJ.Qen.tag"));
    ASSERT_FALSE(device.empty());

    const std::string unpacked = File("unpacked\\");
    ASSERT_TRUE(::CreateDirectoryA(unpacked.c_str(), nullptr));
    FileListRecord request;
    request.m_Files.Add(File("PRJ.tgz").c_str());
    request.m_Files.Add(unpacked.c_str());
    ASSERT_NE(SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_UNPACK_TO_FOLDER, 0, reinterpret_cast<LPARAM>(&request)), 0);
    EXPECT_EQ(TempFolder::Read(unpacked + "PRJ.A.tag"), device);
    EXPECT_EQ(TempFolder::Read(unpacked + "PRJ.Qen.tag"), internal);
    FreeComponent(archive);
}

// One tag with a base-screen use and a use outside the screens, from the tag-information layout: the
// elements in their order, numbers in their bases, the location texts by number (an empty element
// as the XML writer closes it).
TEST_F(DeviceFiles410Test, ATagFileIsTheTagInformationLayoutTextForText)
{
    AddressUseRecord* tag = Tag("Siren", {{0, 7}, {5, 21}});
    tag->m_KeyText = "K1";
    tag->m_Address.m_BitNumber = 3;
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(tag));
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &list), 1);
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<TagInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><ChangedFile>0</ChangedFile>"
        "<Device Name=\"2:DR100\" Tag=\"Siren\" Comment=\"Pump, main\"><Key>K1</Key><DeviceID>a</DeviceID>"
        "<DeviceAddress>1000</DeviceAddress><PortNo>2</PortNo><Bit>3</Bit><ChangedTag>0</ChangedTag>"
        "<CrossReference><ScreenType ID=\"0\">text 1</ScreenType><ScreenNo ID=\"7\">7</ScreenNo>"
        "<ObjectNo ID=\"4\">4</ObjectNo><PartName>Part</PartName><Used>1</Used></CrossReference>"
        "<CrossReference><ScreenType ID=\"5\">text 405</ScreenType><ScreenNo ID=\"21\">0</ScreenNo>"
        "<ObjectNo ID=\"4\"/><PartName>Part</PartName><Used>1</Used></CrossReference>"
        "</Device></TagInfo>\n";
    EXPECT_EQ(TempFolder::Read(File("PRJ.A.tag")), expected);
    EXPECT_EQ(TempFolder::Read(File("PRJ.Qen.tag")), expected);
}

// A tag file as another program may leave it: children missing or empty, an element named in lower
// case, a use outside the screens whose numbers stand in its location text.
TEST_F(DeviceFiles410Test, ATagFilesMissingOrEmptyValuesReadAsTheirDefaults)
{
    m_folder.Write("PRJ.A.tag",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TagInfo><ChangedFile>1</ChangedFile>"
                   "<device Tag=\"lower\"/>"
                   "<Device Tag=\"Bare\"><Bit></Bit></Device>"
                   "<Device Tag=\"Uses\"><DeviceID>ff</DeviceID><PortNo>3</PortNo><Bit>7</Bit>"
                   "<CrossReference><ScreenNo ID=\"4294967295\">-1</ScreenNo><PartName>P</PartName></CrossReference>"
                   "<CrossReference><ScreenType ID=\"5\"/><ScreenNo ID=\"4\">text 4031912-3</ScreenNo>"
                   "</CrossReference></Device></TagInfo>\n");
    DeviceFileRecord list;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1);
    ASSERT_EQ(list.m_Addresses.GetSize(), 2) << "only elements named Device are tags";
    EXPECT_STREQ(At(list, 0).m_TagName, "Bare");
    EXPECT_EQ(At(list, 0).m_Address.m_BitNumber, 255) << "an empty Bit is no bit";
    EXPECT_EQ(At(list, 0).m_Address.m_StationNumber, 0);
    const AddressUseRecord& uses = At(list, 1);
    EXPECT_EQ(uses.m_Address.m_DeviceNumber, 255);
    EXPECT_EQ(uses.m_Address.m_StationNumber, 3);
    ASSERT_EQ(uses.m_Uses.GetSize(), 2);
    EXPECT_EQ(UseOf(uses, 0).m_ScreenKind, 0) << "a use without ScreenType";
    EXPECT_EQ(UseOf(uses, 0).m_ScreenNumber, -1);
    EXPECT_STREQ(UseOf(uses, 0).m_Name, "P");
    EXPECT_EQ(UseOf(uses, 1).m_ScreenKind, 5);
    EXPECT_EQ(UseOf(uses, 1).m_UseNumber, 12) << "the numbers after the format's prefix";
    EXPECT_EQ(UseOf(uses, 1).m_UseIndex, 3);
}

TEST_F(DeviceFiles410Test, AGivenBasePathReadsItsTagFilesWithTheHubsSuffix)
{
    ASSERT_TRUE(::CreateDirectoryA(File("Other").c_str(), nullptr));
    CTagInfoFile file;
    file.m_Entries.push_back({});
    file.m_Entries[0].Tag = "FromOther";
    ASSERT_TRUE(file.Save(File("Other\\Line.A.tag").c_str()));
    file.m_Entries[0].Tag = "OtherInternal";
    ASSERT_TRUE(file.Save(File("Other\\Line.Qen.tag").c_str()));
    file.m_Entries[0].Tag = "NotRead";
    ASSERT_TRUE(file.Save(File("PRJ.A.tag").c_str()));

    const CString base = File("Other\\Line").c_str();
    DeviceFileRecord list;
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, &base, &list), 1);
    ASSERT_EQ(list.m_Addresses.GetSize(), 2);
    EXPECT_STREQ(At(list, 0).m_TagName, "FromOther");
    EXPECT_STREQ(At(list, 1).m_TagName, "OtherInternal");
    EXPECT_EQ(At(list, 1).m_Address.m_AddressKind, 1);
}
} // namespace DeviceFiles410Tests
