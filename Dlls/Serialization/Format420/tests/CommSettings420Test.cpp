// The communication settings file of format 4.20 through requests 1077, 1091 and 1078 of each installed
// 4.20 library: the 4.10 file whose block of four codes always holds the printer type 6, written for
// any settings and read back from any file; the Seva series' second serial line sets the shared port
// flag for an O/I link use as the first line does, the Rask series' sets none.
#include "Format410/tests/SideFiles410Fixture.h"

#include <random>

#include "CommSettings410Golden.h"
#include "SerialValuesAllowed.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "SeededMutation.h"

namespace CommSettings420Tests
{
constexpr uint32_t kHeader = 100;
constexpr uint32_t kPorts = golden410::kCommPortBytes;
constexpr uint32_t kNetwork = golden410::kCommNetworkBytes;
// The block of four codes after the network and O/I link sections; its first code is the printer type.
constexpr size_t kPrinterType = kHeader + kPorts + kNetwork + 4;
constexpr uint8_t kPrinterType420 = 6;

struct Series420
{
    const char* library;
    bool serial2SharesPort;
};
const Series420 kSeries[] = {{"Seva\\SevaSerialization_420.dll", true}, {"Rask\\RaskSerialization_420.dll", false}};

golden410::CommPanel Panel420()
{
    golden410::CommPanel panel;
    panel.fixedFirstCode = kPrinterType420;
    return panel;
}

class CommSettings420Test : public SideFiles410Fixture, public testing::WithParamInterface<Series420>
{
protected:
    CommSettings420Test() : SideFiles410Fixture(GetParam().library) {}
    std::string Path() const { return File("PRJ.vqc"); }
    // The project of the 4.10 tests with a SERIAL2 port besides.
    ProjectSettings Project() const
    {
        ProjectSettings settings = CommProject();
        settings.m_PortEntries[2].m_PortKind = 2;
        return settings;
    }
    std::string Written(ProjectSettings& settings)
    {
        DeleteFileA(Path().c_str());
        EXPECT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        return TempFolder::Read(Path());
    }

    DeviceManagerDouble m_devices{m_process};
};

// The 4.10 golden of a project's own values with the printer type 6 loads through both reading
// requests and saves back byte for byte; the new project's file alike.
TEST_P(CommSettings420Test, TheGoldensLoadAndSaveBackByteForByte)
{
    for (const std::string& golden :
         {golden410::CommSettingsFile(Panel420()), golden410::CommSettingsFileOfOwnValues(Panel420())})
    {
        SCOPED_TRACE(golden == golden410::CommSettingsFile(Panel420()) ? "new project's" : "own values");
        ASSERT_EQ(golden.size(), kHeader + kPorts + kNetwork + 4 + 8 + 24);
        ASSERT_EQ(static_cast<uint8_t>(golden[kPrinterType]), kPrinterType420);
        for (UINT request : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
        {
            SCOPED_TRACE(request);
            m_folder.Write("PRJ.vqc", golden);
            ProjectSettings settings = Project();
            ASSERT_EQ(Ask(request, nullptr, &settings), 1);
            EXPECT_EQ(settings.m_PortEntries[1].m_Use, 1);
            EXPECT_EQ(settings.m_PrinterKind, kPrinterType420);
            EXPECT_EQ(Written(settings), golden);
        }
    }
}

// Whatever printer type the settings hold is stored as 6, and whatever the file holds reads back as 6;
// the other three codes keep the 4.10 rules.
TEST_P(CommSettings420Test, ThePrinterTypeIsSixBothWays)
{
    for (int32_t held : {0, 1, 5, 6, 7, -1})
    {
        SCOPED_TRACE(testing::Message() << "settings' type " << held);
        ProjectSettings settings = Project();
        settings.m_PrinterKind = held;
        settings.m_PrinterOption = 1;
        settings.m_PrinterChoice = 9;
        const std::string file = Written(settings);
        ASSERT_GT(file.size(), kPrinterType + 4);
        EXPECT_EQ(file.substr(kPrinterType, 4), ExpectedBytes().U8(6).U8(1).U8(0).U8(0).Bytes());
    }
    for (uint8_t stored : {0, 3, 5, 6, 7, 255})
    {
        SCOPED_TRACE(testing::Message() << "stored type " << int(stored));
        std::string file = golden410::CommSettingsFileOfOwnValues(Panel420());
        file[kPrinterType] = static_cast<char>(stored);
        m_folder.Write("PRJ.vqc", file);
        ProjectSettings settings = Project();
        settings.m_PrinterKind = 2;
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_PrinterKind, kPrinterType420);
        EXPECT_EQ(settings.m_PrinterOption, 1);
        EXPECT_EQ(settings.m_PrinterChoice, 3);
    }
}

// A port of an O/I link use (master 2 or slave 4) sets the project's shared port flag on SERIAL1 in both
// series and on SERIAL2 in the Seva series only; any other use sets none.
TEST_P(CommSettings420Test, TheSecondSerialLineSharesThePortInTheSevaSeriesOnly)
{
    const struct
    {
        uint16_t code; // the index block's port code: 0 SERIAL1, 1 SERIAL2
        uint16_t use;
        bool sets;
    } cases[] = {{1, 2, GetParam().serial2SharesPort}, {1, 4, GetParam().serial2SharesPort},
                 {1, 1, false},
                 {0, 2, true},
                 {0, 4, true},
                 {0, 1, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "port code " << c.code << " use " << c.use);
        std::string file = golden410::CommSettingsFile(Panel420());
        file.replace(4 + 16 * 2, 16, golden410::CommIndex(2, 0, 1, 16, 0)); // the O/I link port of no use
        // the record's offset, and the data of its use: the host's after the ports, the O/I link's after
        // the network section
        const uint32_t offset = c.code == 0 ? 0 : 8;
        const uint32_t data = c.use == 1 ? kPorts : kPorts + kNetwork;
        file.replace(4 + 16 * c.code, 16, golden410::CommIndex(c.code, c.use, 1, offset, data));
        m_folder.Write("PRJ.vqc", file);
        ProjectSettings settings = Project();
        ASSERT_EQ(Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_OiLinkFlag, c.sets ? 1 : 0);
    }
}

TEST_P(CommSettings420Test, DamagedFilesAreRefusedWithoutChangingTheSettings)
{
    const std::string golden = golden410::CommSettingsFileOfOwnValues(Panel420());
    std::mt19937 random(4201);
    int refused = 0;
    for (int index = 0; index < 200; ++index)
    {
        const std::string mutant = Mutate(golden, random);
        m_folder.Write("PRJ.vqc", mutant);
        ProjectSettings settings = Project();
        settings.m_PortEntries[1].m_Use = 77;
        settings.m_PrinterKind = 3;
        // A mutant cut short, or whose counts read past its end, is read as far as it goes and applied,
        // each serial value as its entry's tables allow.
        if (Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings) == 0)
        {
            ++refused;
            ASSERT_EQ(settings.m_PortEntries[1].m_Use, 77) << "case " << index;
            ASSERT_EQ(settings.m_PrinterKind, 3) << "case " << index;
            continue;
        }
        for (int entry : {1, 2})
            EXPECT_EQ(SerialValueOutsideTables(settings, entry), "") << "case " << index;
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Series, CommSettings420Test, testing::ValuesIn(kSeries),
                         [](const testing::TestParamInfo<Series420>& info)
                         { return info.param.serial2SharesPort ? std::string("Seva") : std::string("Rask"); });
} // namespace CommSettings420Tests
