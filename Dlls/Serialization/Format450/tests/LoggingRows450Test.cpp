// The settings table's logging rows through the 4.50 codec behind the shared interface: the device
// logs' row carries every pair of the later format but the group-bit one, the reading expects exactly
// the pairs the writing writes (the extension's pairs only inside its own switch), and a reading that
// fails at any field takes over nothing and gives back what it registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CCsvFile.h"
#include "DeviceManagerDouble.h"
#include "Format450/Files/CLoggingSettingsCodec450.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
class LoggingRows450Test : public ::testing::Test
{
protected:
    LoggingRows450Test()
    {
        // The labels of the resource library, as the program's dialog loader makes it current.
        m_resources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
        AfxSetResourceHandle(m_resources);
        for (uint32_t number : {11u, 20u, 21u})
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
        for (uint32_t number = 30; number <= 50; ++number)
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    }
    ~LoggingRows450Test() override
    {
        AfxSetResourceHandle(nullptr);
        AfxFreeLibrary(m_resources);
    }

    uint32_t Handle(uint32_t number) const { return m_devices.HandleOfText("D" + std::to_string(number)); }

    // The alarm log of two groups of one address; device log 2 in use with an event address.
    ProjectSettingsBundle Project() const
    {
        ProjectSettingsBundle bundle;
        CellTableSetting& alarms = bundle.m_CellTable;
        alarms.m_Cells.SetSize(64 * 16);
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = Handle(11);
        alarms.m_ChannelCount = 2;
        for (int c = 0; c < 16; ++c)
        {
            alarms.m_Cells[c].m_BitTag = Handle(20);
            alarms.m_Cells[16 + c].m_BitTag = Handle(21);
        }
        bundle.m_LoggingSettings.m_Entries.SetSize(20);
        LogSettings& log = bundle.m_LoggingSettings.m_Entries[1];
        log.m_LoggingCode = 0;
        log.m_SourceTag = Handle(30);
        log.m_SamplingMethod = 1;
        log.m_EventTag = Handle(31);
        return bundle;
    }

    std::string Write(ProjectSettingsBundle& bundle)
    {
        {
            CCsvFile file;
            EXPECT_TRUE(file.OpenForWrite(m_folder.File("rows.csv").c_str()));
            file.SetSeparator(",");
            EXPECT_EQ(m_codec->WriteEntry(bundle, file), 1);
        }
        return TempFolder::Read(m_folder.File("rows.csv"));
    }
    // 1 or 0, with the first error's message number and column (-1 for none).
    int Read(ProjectSettingsBundle& bundle, const std::string& rows, int& error, int& column)
    {
        m_folder.Write("rows.csv", rows);
        CCsvFile file;
        file.SetSeparator(",");
        EXPECT_TRUE(file.OpenForRead(m_folder.File("rows.csv").c_str()));
        const int read = m_codec->ReadEntry(bundle, file);
        error = file.HasErrors() ? file.GetErrors()[0].m_MessageId : -1;
        column = file.HasErrors() ? file.GetErrors()[0].m_Column : -1;
        return read;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
    HINSTANCE m_resources = nullptr;
    std::unique_ptr<CLoggingSettingsCsv> m_codec = ser450::NewLoggingSettingsCsv450();
};

const char kAlarmRow[] = "T20145,T20151,D11,T20161,2,T20172,D20,D21\r\n";
const char kEntry2[] = "T20146,Log 2 Source Address,D30,Log 2 Event Address,D31";

// Every pair an entry can carry, in the table's order: the options A, C, B and D (the last two with the
// value note), the three further addresses, the extension's address, its mode-2 address, its first
// value, both further values (the second flag on, the first off) and its limit.
TEST_F(LoggingRows450Test, TheLineCarriesEveryPairTheSettingsSwitchOnAndReadsBack)
{
    ASSERT_NE(m_resources, nullptr);
    ProjectSettingsBundle bundle = Project();
    LogSettings& log = bundle.m_LoggingSettings.m_Entries[1];
    uint32_t LogSettings::*const flags[] = {&LogSettings::m_Control1Enabled, &LogSettings::m_Control3Enabled,
                                            &LogSettings::m_Control2Enabled, &LogSettings::m_Control4Enabled,
                                            &LogSettings::m_GroupBitEnabled, &LogSettings::m_FileName1Enabled,
                                            &LogSettings::m_OutputOption2,   &LogSettings::m_OutputOption3,
                                            &LogSettings::m_AuxEnabled,      &LogSettings::m_AuxValue1Tagged,
                                            &LogSettings::m_AuxFlag2,        &LogSettings::m_AuxValuesTagged,
                                            &LogSettings::m_AuxLimitEnabled};
    for (uint32_t LogSettings::*flag : flags)
        log.*flag = 1;
    log.m_AuxFlag1 = 0;
    log.m_AuxMode = 2;
    uint32_t LogSettings::*const tags[] = {&LogSettings::m_Control1Tag,  &LogSettings::m_Control3Tag,
                                           &LogSettings::m_Control2Tag,  &LogSettings::m_Control4Tag,
                                           &LogSettings::m_GroupBitTag,  &LogSettings::m_OutputTag1,
                                           &LogSettings::m_OutputTag2,   &LogSettings::m_OutputTag3,
                                           &LogSettings::m_AuxTag,       &LogSettings::m_AuxModeTag,
                                           &LogSettings::m_AuxValue1Tag, &LogSettings::m_AuxValue2Tag,
                                           &LogSettings::m_AuxValue3Tag, &LogSettings::m_AuxLimitTag};
    for (size_t i = 0; i < std::size(tags); ++i)
        log.*tags[i] = Handle(32 + static_cast<uint32_t>(i));
    const std::string rows = Write(bundle);
    EXPECT_EQ(rows, std::string(kAlarmRow) + kEntry2 +
                        ",Log 2 Control Address 1,D32,Log 2 Control Address 3,D33,"
                        "Log 2 Control Address 2(%Value),D34,Log 2 Control Address 4(%Value),D35,"
                        "Log 2 Output Address 1,D37,Log 2 Output Address 2,D38,Log 2 Output Address 3,D39,"
                        "Log 2 Auxiliary Address,D40,Log 2 Auxiliary Mode Address,D41,"
                        "Log 2 Auxiliary Value 1 Address,D42,Log 2 Auxiliary Value 2 Address,D43,"
                        "Log 2 Auxiliary Value 3 Address,D44,Log 2 Auxiliary Limit Address,D45\r\n");

    ProjectSettingsBundle back = bundle;
    for (size_t i = 0; i < std::size(tags); ++i)
        back.m_LoggingSettings.m_Entries[1].*tags[i] = 0;
    int error = 0, column = 0;
    ASSERT_EQ(Read(back, rows, error, column), 1) << error << " at " << column;
    for (size_t i = 0; i < std::size(tags); ++i)
    {
        const uint32_t expected = tags[i] == &LogSettings::m_GroupBitTag ? 0 : Handle(32 + static_cast<uint32_t>(i));
        EXPECT_EQ(back.m_LoggingSettings.m_Entries[1].*tags[i], expected) << i;
    }
}

// The extension's pairs stand inside its own switch both ways: settings whose extension mode, values or
// limit are on while the switch is off, or whose mode is 1, write the source and event alone and read
// that line back (the reading of the later format expected pairs here that no line holds).
TEST_F(LoggingRows450Test, ExtensionPairsOutsideTheExtensionSwitchAreNeitherWrittenNorExpected)
{
    const struct
    {
        uint32_t enabled;
        uint32_t mode;
        const char* pairs;
    } cases[] = {
        {0, 2, ""},
        {0, 1, ""},
        {1, 1, ",Log 2 Auxiliary Address,D40,Log 2 Auxiliary Value 1 Address,D42,Log 2 Auxiliary Value 3 Address,D44,"
               "Log 2 Auxiliary Limit Address,D45"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ProjectSettingsBundle bundle = Project();
        LogSettings& log = bundle.m_LoggingSettings.m_Entries[1];
        log.m_AuxEnabled = c.enabled;
        log.m_AuxTag = Handle(40);
        log.m_AuxMode = c.mode;
        log.m_AuxModeTag = Handle(41);
        log.m_AuxValue1Tagged = 1;
        log.m_AuxValue1Tag = Handle(42);
        log.m_AuxValuesTagged = 1; // with both flags on, the third value alone
        log.m_AuxValue3Tag = Handle(44);
        log.m_AuxLimitEnabled = 1;
        log.m_AuxLimitTag = Handle(45);
        const std::string rows = Write(bundle);
        EXPECT_EQ(rows, std::string(kAlarmRow) + kEntry2 + c.pairs + "\r\n");
        ProjectSettingsBundle back = bundle;
        int error = 0, column = 0;
        EXPECT_EQ(Read(back, rows, error, column), 1) << error << " at " << column;
    }
}

// A label of another entry, an address that is none, a field left after the last pair: 0 with the message
// at its column; nothing is taken over, and an address registered anew is given back.
TEST_F(LoggingRows450Test, AFailedReadingTakesOverNothingAndGivesBackWhatItRegistered)
{
    const struct
    {
        const char* row; // S: the source address, a new one each case
        int error;       // -1: read
        int column;
    } cases[] = {
        {"T20146,Log 3 Source Address,S,Log 2 Event Address,D31", 25012, 1},
        {"T20146,Log 2 Source Address,S,Log 2 Event Address,X9", 25015, 4},
        {"T20146,Log 2 Source Address,S,Log 2 Event Address,D31,D1", 25018, 5},
        {"T20146,Log 2 Source Address,S,Log 2 Event Address,D31,", -1, -1},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        // addresses no one registered yet: the alarm row's second group address, the entry's source
        const std::string groupAddress = "D8" + std::to_string(index);
        const std::string source = "D7" + std::to_string(index++);
        std::string row = c.row;
        row.replace(row.find(",S"), 2, "," + source);
        m_devices.m_released.clear();
        ProjectSettingsBundle bundle = Project();
        int error = 0, column = 0;
        const int read =
            Read(bundle, "T20145,T20151,D11,T20161,2,T20172,D20," + groupAddress + "\r\n" + row + "\r\n", error, column);
        EXPECT_EQ(read, c.error == -1 ? 1 : 0);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(column, c.column);
        const uint32_t sourceTag = bundle.m_LoggingSettings.m_Entries[1].m_SourceTag;
        const uint32_t groupTag = bundle.m_CellTable.m_Cells[16].m_BitTag;
        if (c.error == -1)
        {
            EXPECT_EQ(sourceTag, m_devices.HandleOfText(source));
            EXPECT_EQ(groupTag, m_devices.HandleOfText(groupAddress));
            EXPECT_TRUE(m_devices.m_released.empty());
            continue;
        }
        EXPECT_EQ(sourceTag, Handle(30));
        EXPECT_EQ(groupTag, Handle(21));
        // the group address, and the source once it was read
        EXPECT_EQ(m_devices.m_released.size(), c.error == 25012 ? 1u : 2u);
    }
}
} // namespace
