// The communication settings file of format 4.50 through requests 1077, 1091 and 1078 of the installed
// Rask library: the later format's frame (header 164, ten port blocks, the port records in the order
// 1, 2, 0, 4, 5, 3, 6, 7, 8, 9, then the network, option, printer and sub-host records), read in the
// six-port layout of an older model for line 47 but the second models 36, 40, 48, 52, 54 and -1; the
// apply step's port rules, the Ethernet record's addresses and on-flag, the network block's code repair
// and host byte. Goldens built from those tables; damage is refused and changes nothing.
#include "Format410/tests/SideFiles410Fixture.h"

#include <cstring>
#include <random>

#include "CommSettings450Golden.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/CNetworkBlockRecord.h"
#include "SeededMutation.h"

namespace CommSettings450Tests
{
using golden450::kCommAddressA;
using golden450::kCommAddressB;
using golden450::kCommAddressC;
using golden450::kCommLinkValue;
using golden450::CommSettingsFile;
using golden450::SixPortCommSettingsFile;

class CommSettings450Test : public SideFiles410Fixture
{
protected:
    CommSettings450Test() : SideFiles410Fixture("Rask\\RaskSerialization_450.dll")
    {
        m_project.m_ProjectFolder = Folder();
        m_project.m_ProjectName = "PRJ";
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "PRJ";
                else if (message == WM_PM_GET_PROJECT_SETTINGS)
                    reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_project);
                else
                    return 0;
                return 1;
            });
    }

    // The project of line and second model code, with the ports of every kind.
    ProjectSettings Project(uint32_t line = 24, int32_t model = -1)
    {
        m_project.m_OperationCode = line;
        m_project.m_ModelCode = model;
        ProjectSettings settings;
        settings.CopyFrom(m_project);
        for (int kind = 0; kind < 10; ++kind)
            settings.m_PortEntries[kind].m_PortKind = kind;
        settings.m_LinkPortValues = {77, 77, 77};
        settings.m_LinkPortModes = {88, 88, 88};
        settings.m_PortEntries[4].m_PortValues = {0, 0, 0, 0, 0, -5, -5, -5, -5, -5};
        return settings;
    }
    std::string Path() const { return File("PRJ.vqc"); }

    DeviceManagerDouble m_devices{m_process};
    ProjectSettings m_project; // what the project manager answers
};

// The older layout is read for line 47 but its full-layout second models, which format 4.50 counts
// without 38 and 42; the same project's file is read whole by format 4.70.
TEST_F(CommSettings450Test, LineFortySevenReadsSixPortsButForTheFullLayoutModels)
{
    const struct
    {
        uint32_t line;
        int32_t model;
        bool sixPorts;
    } cases[] = {{47, 38, true}, {47, 42, true}, {47, 13, true}, {47, 36, false}, {47, 40, false},
                 {47, 48, false}, {47, 52, false}, {47, 54, false}, {47, -1, false}, {24, 38, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " model " << c.model);
        for (bool sixPortFile : {true, false})
        {
            m_folder.Write("PRJ.vqc", sixPortFile ? SixPortCommSettingsFile() : CommSettingsFile());
            ProjectSettings settings = Project(c.line, c.model);
            const LRESULT read = Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings);
            ASSERT_EQ(read, sixPortFile == c.sixPorts ? 1 : 0) << (sixPortFile ? "six-port file" : "whole file");
            if (read == 0)
            {
                EXPECT_EQ(settings.m_PortEntries[1].m_Use, 0) << "a refused file changes nothing";
                continue;
            }
            EXPECT_EQ(settings.m_PortEntries[1].m_Use, 1);
            EXPECT_EQ(settings.m_PortEntries[4].PortValue(1), static_cast<int32_t>(kCommAddressA));
            EXPECT_EQ(settings.m_PortEntries[4].PortValue(3), static_cast<int32_t>(kCommAddressC));
            EXPECT_EQ(settings.m_PortEntries[4].PortValue(5), 1) << "the Ethernet port is on";
        }
    }
    m_folder.Write("PRJ.vqc", CommSettingsFile());
    ProjectSettings settings = Project(47, 38);
    EXPECT_EQ(CCommSettingsFile(&settings, CCommSettingsFile::kLayout470).Read(&settings), 1)
        << "format 4.70 reads the whole file of second model 38";
}

// After a read: SERIAL2 of an O/I link use sets no shared port flag; the port 8 of value 0x1234 gives
// the project its value and its use, the port 9 of value 0 neither word; the Ethernet record gives its
// addresses and on-flag and keeps its mode, value and count from the port.
TEST_F(CommSettings450Test, TheApplyStepFollowsThePortRulesOfTheFormat)
{
    m_folder.Write("PRJ.vqc", CommSettingsFile());
    for (UINT request : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
    {
        SCOPED_TRACE(request);
        ProjectSettings settings = Project();
        ASSERT_EQ(Ask(request, nullptr, &settings), 1);
        EXPECT_EQ(settings.m_PortEntries[2].m_Use, 2);
        EXPECT_EQ(settings.m_OiLinkFlag, 0) << "the second serial line shares no port";
        EXPECT_EQ(settings.m_OiLinkRole, 0);
        EXPECT_EQ(settings.m_LinkPortValues[1], static_cast<int32_t>(kCommLinkValue));
        EXPECT_EQ(settings.m_LinkPortModes[1], 16);
        EXPECT_EQ(settings.m_LinkPortValues[2], 77) << "a port of value 0 changes neither word";
        EXPECT_EQ(settings.m_LinkPortModes[2], 88);
        EXPECT_EQ(settings.m_LinkPortValues[0], 77);
        const PortEntry& ethernet = settings.m_PortEntries[4];
        EXPECT_EQ(ethernet.PortValue(2), static_cast<int32_t>(kCommAddressB));
        for (int value = 6; value <= 10; ++value)
            EXPECT_EQ(ethernet.PortValue(value), -5) << "Ethernet value " << value;
    }
    // Format 4.70 counts the second serial line as the first and gives no use to the further ports.
    ProjectSettings later = Project();
    ASSERT_EQ(CCommSettingsFile(&later, CCommSettingsFile::kLayout470).Read(&later), 1);
    EXPECT_EQ(later.m_OiLinkFlag, 1);
    EXPECT_EQ(later.m_LinkPortValues[1], static_cast<int32_t>(kCommLinkValue));
    EXPECT_EQ(later.m_LinkPortModes[1], 88);
}

// The golden of a project's own values (the Ethernet record's mode, port number and count as a record is
// made) loads and saves back byte for byte, through both reading requests: on a panel of every port and
// no trigger list, and on one without the printer port that offers the three trigger types, whose
// further port 8 of use 16 points at the first trigger list and whose port 6 is stored of no use.
TEST_F(CommSettings450Test, TheWholeGoldenSavesBackByteForByte)
{
    golden410::CommPanel withTriggerLists;
    withTriggerLists.printerPort = false;
    withTriggerLists.triggerLists = 3;
    const struct
    {
        const char* name;
        golden410::CommPanel panel;
    } panels[] = {{"every port", golden410::CommPanel()}, {"trigger lists, no printer port", withTriggerLists}};
    for (const auto& p : panels)
    {
        SCOPED_TRACE(p.name);
        const std::string golden = golden450::CommSettingsFileOfOwnValues(p.panel);
        ASSERT_EQ(golden.size(), 164u + 376 + 604 + 60 + 20 * p.panel.triggerLists);
        if (p.panel.triggerLists > 0)
            OfferTriggerTypes({16, 32, 64});
        for (UINT request : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
        {
            SCOPED_TRACE(request);
            m_folder.Write("PRJ.vqc", golden);
            ProjectSettings settings = Project();
            if (!p.panel.printerPort)
                settings.m_PortEntries[6].m_PortKind = -1;
            ASSERT_EQ(Ask(request, nullptr, &settings), 1);
            EXPECT_EQ(settings.m_PortEntries[8].m_Use, 16);
            DeleteFileA(Path().c_str());
            ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
            const std::string written = TempFolder::Read(Path());
            size_t first = 0;
            while (first < written.size() && first < golden.size() && written[first] == golden[first])
                ++first;
            EXPECT_EQ(written, golden) << "first difference at " << first;
        }
    }
}

// A write keeps the later format's frame; the Ethernet record takes the addresses and the on-flag of
// the port alone, the host byte is 1 for the host-interface word 1 and 0 for any other.
TEST_F(CommSettings450Test, AWriteStoresTheWholeLayoutWithTheEthernetAddressesAndTheHostByte)
{
    const struct
    {
        int32_t word;
        uint8_t stored;
    } cases[] = {{1, 1}, {2, 0}, {0, 0}, {3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.word);
        ProjectSettings settings = Project(47, 38);
        settings.m_NetSelect = c.word;
        PortEntry& ethernet = settings.m_PortEntries[4];
        ethernet.m_PortValues = {static_cast<int32_t>(kCommAddressA), static_cast<int32_t>(kCommAddressB),
                                 static_cast<int32_t>(kCommAddressC), 0, 1, 1, 0, 0, 3, 1234};
        DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_WRITE_BINARY_SETTINGS, nullptr, &settings), 1);
        const std::string file = TempFolder::Read(Path());
        constexpr size_t kEthernet = 164 + 24, kNetwork = 164 + 376;
        ASSERT_GE(file.size(), kNetwork + 604);
        EXPECT_EQ(file.substr(0, 4), ExpectedBytes().U32(164).Bytes()) << "written whole";
        EXPECT_EQ(file.substr(kEthernet + 52, 8), ExpectedBytes().U8(1).U8(0).U8(0).U8(0).U32(80).Bytes())
            << "the on-flag; the mode and port number as constructed";
        EXPECT_EQ(file.substr(kEthernet + 82, 2), ExpectedBytes().U16(5).Bytes()) << "the count as constructed";
        EXPECT_EQ(file.substr(kEthernet + 128, 12),
                  ExpectedBytes().U32(kCommAddressA).U32(kCommAddressB).U32(kCommAddressC).Bytes());
        EXPECT_EQ(static_cast<uint8_t>(file[kNetwork + 50]), c.stored);
    }
}

// The network record's character code, on the read: a repair-marked record keeps only a code its link
// kind accepts (any intact one for link kind 1, else 6 alone) and takes the count of the link's number
// range (0 without link kind 1); an unmarked one does so only for a faulty version (above 4.61, below
// 4.63) of model 36, and its repair marks the project modified.
TEST_F(CommSettings450Test, TheNetworkRecordRepairsTheCodeByTheLinkKind)
{
    const struct
    {
        bool marked;
        const char* version;
        int32_t model;
        uint32_t linkKind;
        uint8_t code;
        uint8_t expectedCode;
        uint16_t expectedCount;
        int modified;
    } cases[] = {
        {false, "4.62", 36, 1, 2, 6, 11, 1}, {false, "4.62", 36, 1, 5, 5, 11, 0}, {false, "4.70", 36, 1, 2, 2, 99, 0},
        {false, "4.62", 40, 1, 2, 2, 99, 0}, {false, "4.62", 36, 0, 7, 6, 0, 1},  {true, "4.70", 12, 0, 7, 6, 0, 0},
        {true, "4.70", 12, 1, 5, 5, 11, 0},  {true, "4.70", 12, 1, 0x42, 0x46, 11, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.version << " model " << c.model << " link " << c.linkKind << " code "
                                        << int(c.code) << (c.marked ? " marked" : ""));
        ProjectSettings settings;
        settings.m_FormatVersionText = c.version;
        settings.m_ModelCode = c.model;
        settings.m_LinkFlag = c.linkKind;
        settings.m_NumberRangeFirst = 5;
        settings.m_NumberRangeLast = 15;
        CNetworkBlockRecord record;
        record.SetLayout(CNetworkBlockRecord::kLayout450);
        record.m_NetSettingsBlock.m_Bits = c.code;
        record.m_NetSettingsBlock.m_HostTableSize = 99;
        record.m_converted = c.marked ? 1 : 0;
        const int before = m_projectManager.Count(WM_PM_SET_MODIFIED);
        ASSERT_EQ(record.ApplyTo(&settings), 1);
        EXPECT_EQ(record.m_NetSettingsBlock.m_Bits, c.expectedCode);
        EXPECT_EQ(record.m_NetSettingsBlock.m_HostTableSize, c.expectedCount);
        EXPECT_EQ(m_projectManager.Count(WM_PM_SET_MODIFIED) - before, c.modified);
        EXPECT_EQ(settings.m_LinkOptionA, (c.expectedCode >> 1) & 1);
    }
}

// Seeded mutants of both goldens are read whole or refused, a refused one leaving the settings.
TEST_F(CommSettings450Test, DamagedFilesAreRefusedWithoutChangingTheSettings)
{
    const struct
    {
        std::string golden;
        int32_t model;
    } goldens[] = {{CommSettingsFile(), -1}, {SixPortCommSettingsFile(), 38}};
    std::mt19937 random(4504);
    int refused = 0;
    for (const auto& g : goldens)
        for (int index = 0; index < 200; ++index)
        {
            const std::string mutant = Mutate(g.golden, random);
            m_folder.Write("PRJ.vqc", mutant);
            ProjectSettings settings = Project(47, g.model);
            settings.m_PortEntries[1].m_Use = 77;
            if (Ask(WM_SER_READ_BINARY_SETTINGS, nullptr, &settings) == 0)
            {
                ++refused;
                ASSERT_EQ(settings.m_PortEntries[1].m_Use, 77) << "case " << index;
                ASSERT_EQ(settings.m_LinkPortValues[1], 77) << "case " << index;
            }
            else
                ASSERT_GE(mutant.size(), g.golden.size()) << "case " << index << ": a short file was taken";
        }
    EXPECT_GT(refused, 60);
}
} // namespace CommSettings450Tests
