// The device and tag files of format 4.50 through the installed Rask library: the later format's files
// without the native-tag link, so that a project of that host protocol keeps its tags in the plain tag
// file found in the folder (1044) and written from the device manager's plain list (1045); an empty folder
// text loads as none; with "Device.dat" the tag files are not read.
#include "Format410/tests/DataFiles410Fixture.h"

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TagInfo/CTagInfoFile.h"

namespace DeviceFiles450Tests
{
constexpr const char* kNativeTagProtocol = "Ethernet/IP(Logix Native Tag)";

class DeviceFiles450Test : public DataFiles410Fixture
{
protected:
    DeviceFiles450Test() : DataFiles410Fixture("Rask\\RaskSerialization_450.dll") {}

    void WriteTagFile(const char* name, const char* tag) const
    {
        CTagInfoFile file;
        file.m_Entries.push_back({});
        file.m_Entries[0].Tag = tag;
        ASSERT_TRUE(file.Save(File(name).c_str()));
    }

    static std::vector<CString> Names(const DeviceFileRecord& list)
    {
        std::vector<CString> names;
        for (int i = 0; i < list.m_Addresses.GetSize(); ++i)
            names.push_back(static_cast<const AddressUseRecord*>(list.m_Addresses[i])->m_TagName);
        return names;
    }
};

// A native-tag project loads as a plain one: its tag file found by the project's name, the internal
// device's after it; the device manager opens no tag file of the link. An empty folder text is no folder.
TEST_F(DeviceFiles450Test, ANativeTagProjectsTagsLoadFromThePlainTagFileOfTheFolder)
{
    WriteTagFile("PRJ.B.tag", "FromB");
    WriteTagFile("PRJ.Qen.tag", "FromQen");
    const struct
    {
        const char* protocol;
        int32_t kind;
    } projects[] = {{kNativeTagProtocol, 1}, {kNativeTagProtocol, 2}, {"", 2}, {"", 1}};
    const CString empty;
    for (const auto& p : projects)
        for (const CString* folder : {static_cast<const CString*>(nullptr), &empty})
        {
            m_protocolName = p.protocol;
            m_tagProtocolKind = p.kind;
            m_suffix = ".old.tag";
            DeviceFileRecord list;
            ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, folder, &list), 1) << p.protocol << p.kind;
            EXPECT_EQ(m_suffix, ".B.tag");
            const std::vector<CString> expected = {"FromB", "FromQen"};
            EXPECT_EQ(Names(list), expected) << p.protocol << p.kind;
            EXPECT_EQ(static_cast<const AddressUseRecord*>(list.m_Addresses[1])->m_Address.m_AddressKind, 1);
        }
    EXPECT_EQ(m_devices.Count(WM_DM_OPEN_TAG_FILE), 0);
}

// With "Device.dat" its tags are appended to the list and the tag files are not looked at.
TEST_F(DeviceFiles450Test, ADeviceDatIsReadInsteadOfTheTagFiles)
{
    WriteTagFile("PRJ.B.tag", "FromB");
    {
        CIniFile writer(File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", 1, "DEV");
        writer.WriteString("DD", "3,1,100,5", "D1");
    }
    DeviceFileRecord list;
    auto* held = new AddressUseRecord;
    held->m_TagName = "Held";
    list.m_Addresses.Add(TakeOwnership(held));
    ASSERT_EQ(Ask(WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1);
    ASSERT_EQ(list.m_Addresses.GetSize(), 2);
    EXPECT_STREQ(static_cast<const AddressUseRecord*>(list.m_Addresses[0])->m_TagName, "Held");
    EXPECT_EQ(static_cast<const AddressUseRecord*>(list.m_Addresses[1])->m_Address.m_AddressNumber, 100u);
    EXPECT_EQ(m_suffix, ".A.tag") << "no tag file was looked for";
}

// A native-tag project's tags are asked of the device manager as a plain project's and written into the
// plain tag file, which is packed with the internal device's.
TEST_F(DeviceFiles450Test, ANativeTagProjectWritesAndPacksThePlainTagFile)
{
    m_protocolName = kNativeTagProtocol;
    m_tagProtocolKind = 2;
    ASSERT_EQ(Ask(WM_SER_PACK_TAG_FILES, nullptr, nullptr), 1);
    const std::vector<WPARAM> kinds = {0, 1};
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_COLLECT_DEVICE_DATA), kinds);
    CTagInfoFile device;
    ASSERT_TRUE(device.Load(File("PRJ.A.tag").c_str()));
    ASSERT_EQ(device.m_Entries.size(), 1u);
    EXPECT_STREQ(device.m_Entries[0].Tag, "Controller");
    const std::vector<std::string> packed = {File("PRJ.A.tag"), File("PRJ.Qen.tag"), File("PRJ.tgz")};
    EXPECT_EQ(m_packed, packed);
}
} // namespace DeviceFiles450Tests
