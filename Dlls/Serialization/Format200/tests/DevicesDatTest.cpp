// "Devices.dat" through the installed Brax 2.00 library's device list request (1044): the archived map
// of registered devices built from its stored layout, with stand-ins for the project manager (the
// folder) and the device manager (each device's radix). The entries come in the map's order, their
// address numbers as the device's radix wants them, joined with the "Device.dat" beside the file (the
// one a conversion writes); a damaged file is refused whole and told to the user, and the request
// answers 0 with nothing appended, "Device.dat" not read in its place.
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
#include "DevicesFile200Golden.h"
#include "ExpectedBytes.h"
#include "Format200/Files/CRegisteredDeviceList.h"
#include "Format200/Files/KPRegisteredDevice.h"
#include "InstallationFolder.h"
#include "ListFiles200Golden.h"
#include "MessageBoxAnswerer.h"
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
using golden200::ArchivedText;
using golden200::ClassTag;
using golden200::DeviceFields;
using golden200::DevicesFile;
using golden200::NoEntries;
using golden200::NoTextArrays;
using golden200::RegisteredDeviceBytes;

// The golden list. Index table: 1 the device class, 2 the first device, 3 the text-array class, 4 its
// array, 5 on the later devices. "A" and "R" share bucket 14, "\xE9" "A" is in bucket 4 with its first
// byte taken signed (2 unsigned), "T2" in bucket 0.
std::vector<RegisteredDeviceBytes> GoldenDevices()
{
    ExpectedBytes arrays;
    arrays.U16(1);
    ArchivedText(arrays, "group");
    ClassTag(arrays, 0, 0, "CStringArray");
    arrays.U16(2);
    ArchivedText(ArchivedText(arrays, "x"), "y");
    ExpectedBytes entries;
    entries.I32(2);
    ArchivedText(entries, "k").U16(1).U16(2);
    ArchivedText(entries, "k").U16(3).U16(4);
    ExpectedBytes laterArrays;
    laterArrays.U16(1);
    ArchivedText(laterArrays, "g");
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

// The one address of the "Device.dat" a test puts beside "Devices.dat", on a device no stored device uses.
const golden200::StoredDevice kBeside = {9, 0x99, 0, ""};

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
    // The later formats' "Device.dat" beside "Devices.dat", of the devices and their use lines.
    void WriteDeviceDat(const std::vector<golden200::StoredDevice>& devices,
                        const std::vector<std::vector<std::string>>& uses)
    {
        ASSERT_TRUE(golden200::WriteSectionFile(m_folder.File("Device.dat"), golden200::DeviceDat(devices, uses)));
    }
    // Whether "Devices.dat" was refused: the request answers 0, the list keeps only what it held (not
    // the address of the "Device.dat" beside it), and the user is told of the file by its path.
    bool RefusedAfter(const std::string& bytes)
    {
        WriteDeviceDat({kBeside}, {{"1,20,5,6,4,Lamp 1"}});
        DeviceFileRecord list;
        list.m_Addresses.AddNew();
        const size_t boxes = m_boxes.Count();
        if (LoadBytes(bytes, list) != 0)
            return false;
        EXPECT_EQ(list.m_Addresses.GetSize(), 1) << "nothing appended";
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << "the user is told";
        if (m_boxes.Count() == boxes + 1)
        {
            EXPECT_NE(m_boxes.Last().text.find(m_folder.File("Devices.dat")), std::string::npos);
        }
        return list.m_Addresses.GetSize() == 1;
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
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    LRESULT m_folderAnswer = 1;
    RecordingWindow m_projectManager;
    RecordingWindow m_deviceManager{&AnswerRadix};
    HINSTANCE m_library = nullptr;
};

TEST_F(DevicesDat, EveryDeviceBecomesAnEntryInTheMapsOrder)
{
    DeviceFileRecord list;
    ASSERT_EQ(LoadBytes(DevicesFile(GoldenDevices()), list), 1);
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
}

TEST_F(DevicesDat, ARepeatedKeyKeepsTheLaterDeviceInTheEarliersPlace)
{
    std::vector<RegisteredDeviceBytes> devices = GoldenDevices();
    devices.push_back({"A", 1, 2, 77, 1, "Later", NoTextArrays(), NoEntries()});
    DeviceFileRecord list;
    ASSERT_EQ(LoadBytes(DevicesFile(devices), list), 1);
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
    const std::vector<RegisteredDeviceBytes> stored = {{"A", 0, 0x10, 10, 1, "Decimal", NoTextArrays(), NoEntries()},
                                              {"B", 1, 0x04, 10, 2, "Hexadecimal", NoTextArrays(), NoEntries()},
                                              {"C", 1, 0x99, 10, 3, "Unknown", NoTextArrays(), NoEntries()}};
    DeviceFileRecord list;
    EXPECT_EQ(LoadBytes(DevicesFile(stored), list), 1);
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

// An empty map is a read list of no device. Without "Devices.dat", or with a folder of that name, the
// "Device.dat" beside is read alone.
TEST_F(DevicesDat, AnEmptyListIsReadAndAMissingOneFallsBackToDeviceDat)
{
    DeviceFileRecord empty;
    EXPECT_EQ(LoadBytes(DevicesFile({}), empty), 1);
    EXPECT_EQ(empty.m_Addresses.GetSize(), 0);

    ::DeleteFileA(m_folder.File("Devices.dat").c_str());
    WriteDeviceDat({kBeside}, {{}});
    DeviceFileRecord missing;
    EXPECT_EQ(Load(missing), 1);
    EXPECT_EQ(missing.m_Addresses.GetSize(), 1);

    ASSERT_TRUE(::CreateDirectoryA(m_folder.File("Devices.dat").c_str(), nullptr));
    DeviceFileRecord folder;
    EXPECT_EQ(Load(folder), 1);
    EXPECT_EQ(folder.m_Addresses.GetSize(), 1);
}

// A "Devices.dat" of no device beside a conversion's "Device.dat" still joins the file: its addresses
// and uses are the list (the format's description would append nothing, losing what the conversion
// collected).
TEST_F(DevicesDat, AnEmptyListBesideADeviceDatGivesTheFilesAddresses)
{
    WriteDeviceDat({kBeside}, {{"1,20,5,6,4,Lamp 1"}});
    DeviceFileRecord list;
    ASSERT_EQ(LoadBytes(DevicesFile({}), list), 1);
    ASSERT_EQ(list.m_Addresses.GetSize(), 1);
    const auto& entry = *static_cast<const AddressUseRecord*>(list.m_Addresses[0]);
    EXPECT_EQ(entry.m_Address.m_AddressNumber, kBeside.address);
    EXPECT_EQ(entry.m_Uses.GetSize(), 1);
}

// A conversion's "Device.dat" beside "Devices.dat": an address of both is one entry with the file's uses
// and the device's comment (the file's own where the device has none); the file's other addresses
// follow the devices.
TEST_F(DevicesDat, TheDeviceDatBesideGivesItsUsesAndTheDevicesTheirComments)
{
    // "A" on the decimal device 1 is 0x10, "B" on the hexadecimal device 2 keeps 10.
    const std::vector<RegisteredDeviceBytes> stored = {{"A", 0, 1, 10, 3, "Pump"}, {"B", 1, 2, 10, 0, ""}};
    WriteDeviceDat({{1, 0x10, 3, ""}, {2, 10, 0, "Valve"}, kBeside},
                   {{"1,20,5,6,4,Lamp 1", "7,21,5,6,4,Lamp 1"}, {"0,0,5,6,4"}, {}});
    DeviceFileRecord list;
    ASSERT_EQ(LoadBytes(DevicesFile(stored), list), 1);
    ASSERT_EQ(list.m_Addresses.GetSize(), 3);
    const struct
    {
        uint8_t device;
        uint32_t address;
        const char* comment;
        int uses;
    } expected[] = {{1, 0x10, "Pump", 2}, {2, 10, "Valve", 1}, {kBeside.device, kBeside.address, "", 0}};
    for (int i = 0; i < 3; ++i)
    {
        const auto& entry = *static_cast<const AddressUseRecord*>(list.m_Addresses[i]);
        EXPECT_EQ(entry.m_Address.m_DeviceNumber, expected[i].device) << i;
        EXPECT_EQ(entry.m_Address.m_AddressNumber, expected[i].address) << i;
        EXPECT_STREQ(entry.m_Comment, expected[i].comment) << i;
        EXPECT_EQ(entry.m_Uses.GetSize(), expected[i].uses) << i;
    }
}

TEST_F(DevicesDat, AFolderAnswerOtherThan1IsPassedOnWithNothingRead)
{
    m_folderAnswer = 7;
    DeviceFileRecord list;
    EXPECT_EQ(LoadBytes(DevicesFile(GoldenDevices()), list), 7);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_FOLDER), 1);
    EXPECT_EQ(list.m_Addresses.GetSize(), 0);
}

// A damaged file is refused whole and told: nothing appended, and no "Device.dat" read in its place.
TEST_F(DevicesDat, ADamagedFileAnswers0AndAppendsNothing)
{
    const std::string golden = DevicesFile(GoldenDevices());
    std::string otherClass = golden;
    otherClass.replace(otherClass.find("KPRegisteredDevice"), 2, "XX");
    std::string otherSchema = golden;
    otherSchema[6] = 2; // the schema after the count, the first key and the tag
    std::string noSuchClass = golden;
    noSuchClass.replace(noSuchClass.find("\x01R\x01\x80"), 4, std::string("\x01R\x09\x80", 4));
    std::string objectReference = golden;
    objectReference.replace(objectReference.find("\x01R\x01\x80"), 4, std::string("\x01R\x02\x00", 4));
    std::string oneDevice = DevicesFile({{"A", 0, 1, 10, 3, "Pump", NoTextArrays(), NoEntries()}});
    ExpectedBytes arrayValue;
    arrayValue.U16(1);
    ArchivedText(arrayValue, "A");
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
    const std::string golden = DevicesFile(GoldenDevices());
    std::mt19937 random(200);
    const int refused = RefusedMutants(
        golden, random, 300, "Devices.dat ",
        [this](const std::string& bytes, const std::string& label) -> LRESULT
        {
            if (RefusedAfter(bytes))
                return 0;
            DeviceFileRecord list;
            LoadBytes(bytes, list);
            EXPECT_TRUE(bytes.size() >= 2 && list.m_Addresses.GetSize() <= ValueAt<uint16_t>(bytes, 0) + 1)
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
    ArchivedText(entries, "k").U16(1).U16(2);
    ArchivedText(entries, "k").U16(3).U16(4);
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
