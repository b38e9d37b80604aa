// "Devices.dat" through the installed Brax 2.00 library's device list request (1044): the archived map
// of registered devices built from its stored layout, with stand-ins for the project manager (the
// folder) and the device manager (each device's radix). The entries come in the map's order, their
// address numbers as the device's radix wants them; a damaged file answers 0 and appends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CArchive.h"
#include "CArchiveObjectReader.h"
#include "CFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format200/Files/CRegisteredDeviceList.h"
#include "Format200/Files/KPRegisteredDevice.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SeededMutation.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace DevicesDatTest
{
// An archived text: an 8-bit length, 0xFF and a 16-bit one from 255 on.
ExpectedBytes& Text(ExpectedBytes& bytes, const std::string& text)
{
    if (text.size() < 0xFF)
        bytes.U8(static_cast<uint8_t>(text.size()));
    else
        bytes.U8(0xFF).U16(static_cast<uint16_t>(text.size()));
    return bytes.Raw(text);
}

// The class tag of an object: the class named the first time, else 0x8000 with its table index.
ExpectedBytes& ClassTag(ExpectedBytes& bytes, uint16_t index, uint16_t schema, const std::string& name)
{
    if (index != 0)
        return bytes.U16(static_cast<uint16_t>(0x8000 | index));
    return bytes.U16(0xFFFF).U16(schema).U16(static_cast<uint16_t>(name.size())).Raw(name);
}

struct StoredDevice
{
    std::string key;
    uint16_t classIndex; // 0: the first device, which names the class
    uint8_t device;
    uint32_t address;
    uint8_t bit;
    std::string comment;
    std::string textArrays; // the device's archived text-array map, whole
    std::string entries;    // the entry count and entries, whole
};

std::string NoTextArrays()
{
    return std::string(2, '\0');
}

std::string NoEntries()
{
    return std::string(4, '\0');
}

// The device's stored fields, after its class tag.
ExpectedBytes& DeviceFields(ExpectedBytes& bytes, const StoredDevice& stored)
{
    Text(bytes, "Name " + stored.key);
    bytes.U8(stored.device).U32(stored.address).U8(stored.bit);
    Text(bytes, stored.comment);
    bytes.U8(0x11).U8(0x22).U32(0x33333333).U32(0x44444444);
    return bytes.Raw(stored.textArrays).Raw(stored.entries);
}

ExpectedBytes& Device(ExpectedBytes& bytes, const StoredDevice& stored)
{
    Text(bytes, stored.key);
    ClassTag(bytes, stored.classIndex, 1, "KPRegisteredDevice");
    return DeviceFields(bytes, stored);
}

std::string FileOf(const std::vector<StoredDevice>& devices)
{
    ExpectedBytes bytes;
    bytes.U16(static_cast<uint16_t>(devices.size()));
    for (const StoredDevice& device : devices)
        Device(bytes, device);
    return bytes.Bytes();
}

// The golden list. Index table: 1 the device class, 2 the first device, 3 the text-array class, 4 its
// array, 5 on the later devices. "A" and "R" share bucket 14, "\xE9" "A" is in bucket 4 with its first
// byte taken signed (2 unsigned), "T2" in bucket 0.
std::vector<StoredDevice> GoldenDevices()
{
    ExpectedBytes arrays;
    arrays.U16(1);
    Text(arrays, "group");
    ClassTag(arrays, 0, 0, "CStringArray");
    arrays.U16(2);
    Text(Text(arrays, "x"), "y");
    ExpectedBytes entries;
    entries.I32(2);
    Text(entries, "k").U16(1).U16(2);
    Text(entries, "k").U16(3).U16(4);
    ExpectedBytes laterArrays;
    laterArrays.U16(1);
    Text(laterArrays, "g");
    ClassTag(laterArrays, 3, 0, "CStringArray");
    laterArrays.U16(0);
    ExpectedBytes negativeCount;
    negativeCount.I32(-1);
    return {
        {"A", 0, 1, 10, 3, "Pump", arrays.Bytes(), entries.Bytes()},
        {"R", 1, 2, 10, 0, std::string(300, 'c'), NoTextArrays(), NoEntries()},
        {"\xE9"
         "A",
         1, 3, 1234, 7, "", NoTextArrays(), negativeCount.Bytes()},
        {"T2", 1, 1, 123456789, 15, "Valve", laterArrays.Bytes(), NoEntries()},
    };
}

// Device 1 counts in decimal, device 2 in hexadecimal, device 3 is unknown to the device manager.
LRESULT AnswerRadix(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DM_GET_DEVICE_RADIX || wParam == 3)
        return 0;
    *reinterpret_cast<int32_t*>(lParam) = wParam == 2 ? 16 : 10;
    return 1;
}

struct Entry
{
    uint8_t device;
    uint32_t address;
    int16_t bit;
    std::string comment;
};

class DevicesDat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_FOLDER)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                return m_folderAnswer;
            });
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        m_library = AfxLoadLibrary(InstalledFile("Brax\\BraxSerialization_200.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    LRESULT Load(DeviceFileRecord& list)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_DEVICE_FILE, 0, reinterpret_cast<LPARAM>(&list));
    }
    LRESULT LoadBytes(const std::string& bytes, DeviceFileRecord& list)
    {
        m_folder.Write("Devices.dat", bytes);
        return Load(list);
    }
    // Whether "Devices.dat" was refused, the later formats' "Device.dat" looked for in its place (the
    // folder asked a second time); the folder holds none, which that reader answers 1 for.
    bool RefusedAfter(const std::string& bytes)
    {
        m_projectManager.Clear();
        DeviceFileRecord list;
        const LRESULT answer = LoadBytes(bytes, list);
        EXPECT_EQ(answer, 1);
        if (m_projectManager.Count(WM_PM_GET_PROJECT_FOLDER) < 2)
            return false;
        EXPECT_EQ(list.m_Addresses.GetSize(), 0) << "a refused file appends nothing";
        return true;
    }

    static std::vector<Entry> EntriesOf(const DeviceFileRecord& list)
    {
        std::vector<Entry> entries;
        for (int i = 0; i < list.m_Addresses.GetSize(); ++i)
        {
            const auto* record = static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
            entries.push_back({record->m_Address.m_DeviceNumber, record->m_Address.m_AddressNumber,
                               record->m_Address.m_BitNumber, std::string(record->m_Comment)});
        }
        return entries;
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    LRESULT m_folderAnswer = 1;
    RecordingWindow m_projectManager;
    RecordingWindow m_deviceManager{&AnswerRadix};
    HINSTANCE m_library = nullptr;
};

TEST_F(DevicesDat, EveryDeviceBecomesAnEntryInTheMapsOrder)
{
    DeviceFileRecord list;
    ASSERT_EQ(LoadBytes(FileOf(GoldenDevices()), list), 1);
    const std::vector<Entry> entries = EntriesOf(list);
    ASSERT_EQ(entries.size(), 4u);
    // Bucket 0, 4, then 14 with its later key first; nine decimal digits have no hexadecimal reading
    // and stay, an unknown device keeps its number, a hexadecimal one too, a decimal one turns 10 to 0x10.
    const Entry expected[] = {{1, 123456789, 15, "Valve"},
                              {3, 1234, 7, ""},
                              {2, 10, 0, std::string(300, 'c')},
                              {1, 0x10, 3, "Pump"}};
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(entries[i].device, expected[i].device) << i;
        EXPECT_EQ(entries[i].address, expected[i].address) << i;
        EXPECT_EQ(entries[i].bit, expected[i].bit) << i;
        EXPECT_EQ(entries[i].comment, expected[i].comment) << i;
        const auto* record = static_cast<const AddressUseRecord*>(list.m_Addresses[static_cast<int>(i)]);
        EXPECT_EQ(record->m_Address.m_StationNumber, 0) << i;
        EXPECT_TRUE(record->m_TagName.IsEmpty()) << i;
    }
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_FOLDER), 1);
}

TEST_F(DevicesDat, ARepeatedKeyKeepsTheLaterDeviceInTheEarliersPlace)
{
    std::vector<StoredDevice> devices = GoldenDevices();
    devices.push_back({"A", 1, 2, 77, 1, "Later", NoTextArrays(), NoEntries()});
    DeviceFileRecord list;
    ASSERT_EQ(LoadBytes(FileOf(devices), list), 1);
    const std::vector<Entry> entries = EntriesOf(list);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].comment, "Later");
    EXPECT_EQ(entries[3].address, 77u);
}

// The same request over the installed Brax device manager with the Modbus devices: the data register
// (0x10) counts in decimal, so its stored 10 is read as 0x10; the link relay (0x04) counts in
// hexadecimal and keeps 10; a device the definitions lack (0x99) is not answered for and keeps 10.
TEST_F(DevicesDat, TheInstalledDeviceManagerGivesEachDevicesRadix)
{
    HINSTANCE devices = AfxLoadLibrary(InstalledFile("Brax\\BraxDeviceManager.dll").c_str());
    ASSERT_NE(devices, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), m_deviceManager.Handle());
    CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
    // "A", "B" and "C" fall into the buckets 14, 15 and 16, in the file's order.
    const std::vector<StoredDevice> stored = {{"A", 0, 0x10, 10, 1, "Decimal", NoTextArrays(), NoEntries()},
                                              {"B", 1, 0x04, 10, 2, "Hexadecimal", NoTextArrays(), NoEntries()},
                                              {"C", 1, 0x99, 10, 3, "Unknown", NoTextArrays(), NoEntries()}};
    DeviceFileRecord list;
    EXPECT_EQ(LoadBytes(FileOf(stored), list), 1);
    AfxFreeLibrary(devices);
    const std::vector<Entry> entries = EntriesOf(list);
    ASSERT_EQ(entries.size(), 3u);
    const uint32_t addresses[] = {0x10, 10, 10};
    for (size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(entries[i].comment, stored[i].comment) << i;
        EXPECT_EQ(entries[i].address, addresses[i]) << entries[i].comment;
    }
}

// An empty map is a read list: the later formats' "Device.dat" is not looked for. Without
// "Devices.dat", or with a folder of that name, it is.
TEST_F(DevicesDat, AnEmptyListIsReadAndAMissingOneFallsBackToDeviceDat)
{
    EXPECT_FALSE(RefusedAfter(FileOf({})));
    DeviceFileRecord list;
    ::DeleteFileA(m_folder.File("Devices.dat").c_str());
    m_projectManager.Clear();
    EXPECT_EQ(Load(list), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_FOLDER), 2);

    ASSERT_TRUE(::CreateDirectoryA(m_folder.File("Devices.dat").c_str(), nullptr));
    m_projectManager.Clear();
    EXPECT_EQ(Load(list), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_FOLDER), 2);
    EXPECT_EQ(list.m_Addresses.GetSize(), 0);
}

TEST_F(DevicesDat, AFolderAnswerOtherThan1IsPassedOnWithNothingRead)
{
    m_folderAnswer = 7;
    DeviceFileRecord list;
    EXPECT_EQ(LoadBytes(FileOf(GoldenDevices()), list), 7);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_FOLDER), 1);
    EXPECT_EQ(list.m_Addresses.GetSize(), 0);
}

// A damaged file is refused whole: nothing appended, and "Device.dat" read in its place.
TEST_F(DevicesDat, ADamagedFileAnswers0AndAppendsNothing)
{
    const std::string golden = FileOf(GoldenDevices());
    std::string otherClass = golden;
    otherClass.replace(otherClass.find("KPRegisteredDevice"), 2, "XX");
    std::string otherSchema = golden;
    otherSchema[6] = 2; // the schema after the count, the first key and the tag
    std::string noSuchClass = golden;
    noSuchClass.replace(noSuchClass.find("\x01R\x01\x80"), 4, std::string("\x01R\x09\x80", 4));
    std::string objectReference = golden;
    objectReference.replace(objectReference.find("\x01R\x01\x80"), 4, std::string("\x01R\x02\x00", 4));
    std::string oneDevice = FileOf({{"A", 0, 1, 10, 3, "Pump", NoTextArrays(), NoEntries()}});
    ExpectedBytes arrayValue;
    arrayValue.U16(1);
    Text(arrayValue, "A");
    ClassTag(arrayValue, 0, 0, "CStringArray").U16(0);
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"an unknown class", otherClass},
        {"another schema", otherSchema},
        {"a tag of no class", noSuchClass},
        {"a reference to an object read before", objectReference},
        {"a value that is no device", arrayValue.Bytes()},
        {"cut in the last device", golden.substr(0, golden.size() - 3)},
        {"cut in the count", golden.substr(0, 1)},
        {"a count past the devices", std::string("\x05\x00", 2) + golden.substr(2)},
    };
    for (const auto& bad : cases)
        EXPECT_TRUE(RefusedAfter(bad.bytes)) << bad.label;
    EXPECT_FALSE(RefusedAfter(oneDevice)) << "the intact one-device file";
}

// Mutants of the golden file: each is refused with nothing appended, or read with at most as many
// entries as its stored count gives; none crashes or hangs.
TEST_F(DevicesDat, SeededMutantsAreRefusedOrReadWhole)
{
    const std::string golden = FileOf(GoldenDevices());
    std::mt19937 random(200);
    const int refused = RefusedMutants(
        golden, random, 300, "Devices.dat ",
        [this](const std::string& bytes, const std::string& label) -> LRESULT
        {
            if (RefusedAfter(bytes))
                return 0;
            DeviceFileRecord list;
            LoadBytes(bytes, list);
            EXPECT_TRUE(bytes.size() >= 2 && list.m_Addresses.GetSize() <= ValueAt<uint16_t>(bytes, 0))
                << label;
            return 1;
        });
    EXPECT_GT(refused, 0);
}

// The device object read alone: an entry key met twice keeps the later values, and the object ends
// right after its entries.
TEST(RegisteredDevice, ReadsToItsEndAndKeepsTheLaterOfTwoEntries)
{
    ExpectedBytes entries;
    entries.I32(2);
    Text(entries, "k").U16(1).U16(2);
    Text(entries, "k").U16(3).U16(4);
    ExpectedBytes bytes;
    ClassTag(bytes, 0, 1, "KPRegisteredDevice");
    DeviceFields(bytes, {"", 0, 4, 99, 2, "Comment", NoTextArrays(), entries.Bytes()}).U8(0x7E);
    TempFolder folder;
    const std::string path = folder.Write("device.bin", bytes.Bytes());
    CFile file(path.c_str(), CFile::modeRead);
    CArchive archive(&file, CArchive::load);
    CArchiveObjectReader reader(archive);
    std::unique_ptr<CObject> object(reader.ReadObject());
    const auto* device = dynamic_cast<const ser200::KPRegisteredDevice*>(object.get());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(std::string(device->DeviceName()), "Name ");
    EXPECT_EQ(device->DeviceNumber(), 4);
    EXPECT_EQ(device->AddressNumber(), 99u);
    EXPECT_EQ(device->BitNumber(), 2);
    EXPECT_EQ(std::string(device->GetSecondText()), "Comment");
    const ser200::KPRegisteredDevice::Entry* entry = device->EntryOf("k");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->first, 3);
    EXPECT_EQ(entry->second, 4);
    uint8_t marker = 0;
    archive >> marker;
    EXPECT_EQ(marker, 0x7E);
}
} // namespace DevicesDatTest
