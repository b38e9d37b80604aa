// The settings table's two logging rows through the 4.10 codec behind the shared interface: the rows
// carry no group-bit pair, the reading expects exactly the pairs the writing writes (one set of
// conditions both ways), the alarm log takes at most 64 groups or 112 channels, and a reading that
// fails changes neither the alarm log nor the device logs and gives back what it registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CCsvFile.h"
#include "DeviceManagerDouble.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
class LoggingRows410Test : public ::testing::Test
{
protected:
    LoggingRows410Test()
    {
        // The labels of the resource library, as the program's dialog loader makes it current.
        m_resources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
        AfxSetResourceHandle(m_resources);
        for (const char* text : {"D11", "D20", "D21", "D30", "D31", "D40", "D41", "D42", "D43"})
            m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text);
    }
    ~LoggingRows410Test() override
    {
        AfxSetResourceHandle(nullptr);
        AfxFreeLibrary(m_resources);
    }

    uint32_t Handle(const char* text) const { return m_devices.HandleOfText(text); }

    // The alarm log with one address a group and two groups; device log 2 in use with an event address.
    ProjectSettingsBundle Project() const
    {
        ProjectSettingsBundle bundle;
        CellTableSetting& alarms = bundle.m_CellTable;
        alarms.m_Cells.SetSize(64 * 16);
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = Handle("D11");
        alarms.m_ChannelCount = 2;
        for (int c = 0; c < 16; ++c)
        {
            alarms.m_Cells[c].m_BitTag = Handle("D20");
            alarms.m_Cells[16 + c].m_BitTag = Handle("D21");
        }
        LogSettings log;
        log.m_LoggingCode = 0;
        log.m_SourceTag = Handle("D30");
        log.m_SamplingMethod = 1;
        log.m_EventTag = Handle("D31");
        bundle.m_LoggingSettings.m_Entries.Add(LogSettings());
        bundle.m_LoggingSettings.m_Entries.Add(log);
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
    std::unique_ptr<CLoggingSettingsCsv> m_codec = ser410::NewLoggingSettingsCsv();
};

const char kAlarmRow[] = "T20145,T20151,D11,T20161,2,T20172,D20,D21\r\n";

TEST_F(LoggingRows410Test, TheRowsCarryThePairsTheSettingsSwitchOnAndReadBack)
{
    ASSERT_NE(m_resources, nullptr);
    ProjectSettingsBundle bundle = Project();
    LogSettings& log = bundle.m_LoggingSettings.m_Entries[1];
    log.m_GroupBitEnabled = 1; // the group-bit address of the later format: no pair here
    log.m_GroupBitTag = Handle("D40");
    log.m_AuxEnabled = 1;
    log.m_AuxTag = Handle("D41");
    log.m_AuxMode = 2;
    log.m_AuxModeTag = Handle("D42");
    log.m_AuxLimitEnabled = 1;
    log.m_AuxLimitTag = Handle("D43");
    const std::string rows = Write(bundle);
    EXPECT_EQ(rows, std::string(kAlarmRow) +
                        "T20146,Log 2 Source Address,D30,Log 2 Event Address,D31,Log 2 Auxiliary Address,D41,"
                        "Log 2 Auxiliary Mode Address,D42,Log 2 Auxiliary Limit Address,D43\r\n");

    ProjectSettingsBundle back = Project();
    back.m_LoggingSettings.m_Entries[1] = log;
    back.m_LoggingSettings.m_Entries[1].m_AuxTag = 0;
    back.m_LoggingSettings.m_Entries[1].m_AuxLimitTag = 0;
    int error = 0, column = 0;
    ASSERT_EQ(Read(back, rows, error, column), 1) << error << " at " << column;
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[1].m_AuxTag, Handle("D41"));
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[1].m_AuxLimitTag, Handle("D43"));
}

// The later format reads the pairs of the auxiliary mode, value and limit addresses whenever their own
// switches are set; this one only inside the auxiliary address's switch, as it writes them.
TEST_F(LoggingRows410Test, PairsOutsideTheAuxiliarySwitchAreNeitherWrittenNorExpected)
{
    ProjectSettingsBundle bundle = Project();
    LogSettings& log = bundle.m_LoggingSettings.m_Entries[1];
    log.m_AuxEnabled = 0;
    log.m_AuxMode = 2;
    log.m_AuxValue1Tagged = 1;
    log.m_AuxLimitEnabled = 1;
    const std::string rows = Write(bundle);
    EXPECT_EQ(rows, std::string(kAlarmRow) + "T20146,Log 2 Source Address,D30,Log 2 Event Address,D31\r\n");
    ProjectSettingsBundle back = bundle;
    int error = 0, column = 0;
    EXPECT_EQ(Read(back, rows, error, column), 1) << error << " at " << column;
}

TEST_F(LoggingRows410Test, AlarmCountsBeyondTheImagesRoomAreRefused)
{
    struct Case
    {
        uint32_t perChannel; // 0: one address a group
        const char* label;
        int count;
        int error; // -1: taken
    } cases[] = {
        {0, "T20161", 64, -1},     {0, "T20161", 65, 25036}, {1, "T20288", 112, -1},
        {1, "T20288", 120, 25036}, {1, "T20288", 20, 25036},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        ProjectSettingsBundle bundle = Project();
        bundle.m_CellTable.m_SingleChannelAddress = c.perChannel == 0 ? 1 : 0;
        std::string row =
            "T20145,T20151,D11," + std::string(c.label) + "," + std::to_string(c.count) + ",T20172";
        for (int i = 0; i < c.count; ++i) // one address a group, or one a channel
            row += ",D20";
        int error = 0, column = 0;
        const int read = Read(bundle, row + "\r\nT20146,Log 2 Source Address,D30,Log 2 Event Address,D31\r\n",
                              error, column);
        EXPECT_EQ(read, c.error == -1 ? 1 : 0);
        EXPECT_EQ(error, c.error);
        if (c.error != -1)
        {
            EXPECT_EQ(column, 4);
            EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, 2u);
        }
    }
}

TEST_F(LoggingRows410Test, AFailedReadingChangesNoSettingAndGivesBackWhatItRegistered)
{
    ProjectSettingsBundle bundle = Project();
    const std::string rows = "T20145,T20151,D11,T20161,1,T20172,D77\r\n"
                             "T20146,Log 2 Source Address,D31,Log 2 Event Address,X9\r\n";
    int error = 0, column = 0;
    EXPECT_EQ(Read(bundle, rows, error, column), 0);
    EXPECT_EQ(error, 25015);
    EXPECT_EQ(column, 4);
    // the alarm row read whole, then the logging row refused: neither is taken over
    EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, 2u);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[0].m_BitTag, Handle("D20"));
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[1].m_SourceTag, Handle("D30"));
    ASSERT_EQ(m_devices.m_released.size(), 1u); // D77, registered anew
    EXPECT_EQ(m_devices.m_released[0], Handle("D77"));
}
} // namespace
