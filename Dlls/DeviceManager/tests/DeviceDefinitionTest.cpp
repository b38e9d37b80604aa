// Opening a device-type definition file through the slot, and reading its devices back through the
// device queries and the device list.
#include "DeviceManagerFixture.h"

#include <fstream>
#include <set>

#include "InstallationFolder.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Values/TextEntryListRecord.h"

namespace
{
struct DeviceValues
{
    int32_t unit = -9, radix = -9, access = -9, digits = -9, kind = -9;
};

class DeviceDefinitionTest : public DeviceManagerTest
{
protected:
    uint8_t Area(const char* symbol)
    {
        CString text = symbol;
        uint8_t number = 0xEE;
        EXPECT_EQ(
            Send(WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&number)), 1)
            << symbol;
        return number;
    }
    DeviceValues Values(WPARAM device)
    {
        DeviceValues values;
        SendWith(WM_DM_GET_DEVICE_UNIT, device, values.unit);
        SendWith(WM_DM_GET_DEVICE_RADIX, device, values.radix);
        SendWith(WM_DM_GET_DEVICE_ACCESS, device, values.access);
        SendWith(WM_DM_GET_DEVICE_DIGIT_COUNT, device, values.digits);
        SendWith(WM_DM_GET_DEVICE_KIND, device, values.kind);
        return values;
    }
};

TEST_F(DeviceDefinitionTest, DeviceLinesGiveTheirFields)
{
    ASSERT_EQ(Open(), 1);
    struct Case
    {
        const char* symbol;
        uint8_t number;
        int32_t unit, radix, access, digits, kind;
    } cases[] = {
        {"DR", 0x10, 1, 10, 3, 4, 0}, {"BX", 0x11, 0, 8, 1, 4, 0},  {"HX", 0x12, 1, 16, 3, 4, 0},
        {"FR", 0x13, 1, 10, 2, 4, 0}, {"PD", 0xF0, 1, 10, 3, 4, 1}, {"PL", 0x78, 3, 10, 3, 4, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Area(c.symbol), c.number) << c.symbol;
        const DeviceValues values = Values(c.number);
        EXPECT_EQ(values.unit, c.unit) << c.symbol;
        EXPECT_EQ(values.radix, c.radix) << c.symbol;
        EXPECT_EQ(values.access, c.access) << c.symbol;
        EXPECT_EQ(values.digits, c.digits) << c.symbol;
        EXPECT_EQ(values.kind, c.kind) << c.symbol;
    }
    uint32_t limit = 0;
    EXPECT_EQ(Send(WM_DM_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&limit), 0x12), 1);
    EXPECT_EQ(limit, 0x2FFu) << "the largest of the range ends";
    int32_t permit = 0;
    SendWith(WM_DM_GET_PERMIT_NO_SPACE, 0, permit);
    EXPECT_EQ(permit, 1) << "PERMIT_NO_SPACE=2";
}

TEST_F(DeviceDefinitionTest, BadLinesAndUnknownValuesFailOnlyTheirDevice)
{
    ASSERT_EQ(Open(), 1);
    CString shortLine = "SL";
    uint8_t number = 0xEE;
    EXPECT_EQ(
        Send(WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&shortLine), reinterpret_cast<LPARAM>(&number)),
        -1)
        << "a line of 17 fields is skipped";
    EXPECT_EQ(number, 0xEE);

    // An unknown unit stays unset; an unknown format code leaves the device without steps and checks.
    EXPECT_EQ(Values(0x17).unit, -1);
    DeviceAddress address;
    address.m_DeviceNumber = 0x18;
    address.m_AddressNumber = 0x10;
    EXPECT_EQ(SendWith(WM_DM_NEXT_ADDRESS, 0, address), 0);
    EXPECT_EQ(address.m_AddressNumber, 0x10u);
    EXPECT_EQ(SendWith(WM_DM_CHECK_ADDRESS_DEVICE, 0, address), 0);
    // Unknown devices and null out values answer 0.
    int32_t unit = 5;
    EXPECT_EQ(SendWith(WM_DM_GET_DEVICE_UNIT, 0x99, unit), 0);
    EXPECT_EQ(unit, 5);
    EXPECT_EQ(Send(WM_DM_GET_DEVICE_UNIT, 0x10, 0), 0);
    EXPECT_EQ(Send(WM_DM_NEXT_ADDRESS, 0, 0), 0);
}

TEST_F(DeviceDefinitionTest, MissingFilesAndFilesWithoutDevicesAnswerZero)
{
    EXPECT_EQ(Open("Missing.def"), 0);
    EXPECT_EQ(Open("NoDevices.def"), 0);
    EXPECT_EQ(Send(WM_DM_OPEN, 0, 0), 0);
    CString text = "DR";
    EXPECT_EQ(Send(WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&text), 0), -1);
}

TEST_F(DeviceDefinitionTest, DeviceListsFollowTheDefinitionLines)
{
    ASSERT_EQ(Open(), 1);
    TextEntryListRecord list;
    EXPECT_EQ(SendWith(WM_DM_LIST_DEVICES, 0, list), 1);
    std::vector<std::string> symbols;
    for (int i = 0; i < list.m_Entries.GetSize(); ++i)
        symbols.emplace_back(static_cast<LPCSTR>(static_cast<DeviceListEntry*>(list.m_Entries[i])->m_Symbol));
    const std::vector<std::string> expected = {"DR", "BX", "HX", "FR", "LK", "LKR", "OU",
                                               "OX", "Z",  "EB", "OG", "PD", "PL"};
    EXPECT_EQ(symbols, expected);
    const auto* first = static_cast<DeviceListEntry*>(list.m_Entries[0]);
    EXPECT_EQ(first->m_DisplayText, "DR: Data register");
    EXPECT_EQ(first->m_FormatNumber, 3);
    EXPECT_EQ(static_cast<DeviceListEntry*>(list.m_Entries[3])->m_Step, 16);
    EXPECT_EQ(static_cast<DeviceListEntry*>(list.m_Entries[3])->m_ExtraText, "FILE");
}

TEST_F(DeviceDefinitionTest, RocProtocolMakesControllerDevicesRocDevices)
{
    m_projectManager->m_ProtocolName = "ROC Protocol";
    ASSERT_EQ(Open(), 1);
    int32_t kind = 0;
    Send(WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&kind));
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(Values(0x10).kind, 3);
    EXPECT_EQ(Values(0xF0).kind, 1);
}
// The installed definition files of the plain protocols: every line reads as a device, and together
// the devices use every unit and every address format.
TEST_F(DeviceDefinitionTest, InstalledDefinitionFilesReadEveryLine)
{
    std::set<int32_t> formats;
    std::set<int32_t> units;
    for (const char* name : {"ModbusRtu.def", "ModbusTcp.def", "SimpleSerial.def"})
    {
        const std::string path = InstalledFile(std::string("CONFIGURATIONDATA\\Devices\\") + name);
        std::ifstream file(path);
        int lines = 0;
        for (std::string line; std::getline(file, line);)
            lines +=
                !line.empty() && line[0] != ';' && line[0] != '[' && line.find(", ") != std::string::npos;
        // A fresh library for each file: a second open adds to the devices of the first.
        AfxFreeLibrary(m_library);
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        CString definition = path.c_str();
        ASSERT_EQ(SendWith(WM_DM_OPEN, 0, definition), 1) << name;
        TextEntryListRecord list;
        SendWith(WM_DM_LIST_DEVICES, 0, list);
        EXPECT_EQ(list.m_Entries.GetSize(), lines) << name;
        for (int i = 0; i < list.m_Entries.GetSize(); ++i)
        {
            const auto* entry = static_cast<DeviceListEntry*>(list.m_Entries[i]);
            formats.insert(entry->m_FormatNumber);
            units.insert(entry->m_Unit);
        }
    }
    EXPECT_EQ(formats.size(), 26u);
    EXPECT_EQ(formats.count(-1), 0u);
    EXPECT_EQ(units, (std::set<int32_t>{0, 1, 2, 3}));
}
} // namespace
