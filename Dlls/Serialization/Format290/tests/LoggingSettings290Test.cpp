// The logging-settings file of format 2.90 through requests 1081 and 1082 of the installed Mivo
// library: the file byte for byte from its layout tables (1396 bytes with no items and no device logs),
// read back into the same settings and written again; the item format codes both ways; and the files
// the image has no room for refused with the settings as they were.
#include "SideFiles410Fixture.h"

#include <map>
#include <random>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "Format290/Files/CLoggingSettingsCodec290.h"
#include "LoggingDesign330.h"
#include "LoggingSettings290Golden.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SeededMutation.h"

namespace LoggingSettings290Test
{
using golden290::LoggingSettingsFile290;

class LoggingSettings290 : public SideFiles410Fixture
{
protected:
    LoggingSettings290() : SideFiles410Fixture("Mivo\\MivoSerialization_290.dll") {}

    // Two channels in use, the list's first tag and options, and the device logs with one tag each:
    // the 3.30 tests' settings, whose alarm log is this format's device-log table.
    ProjectSettingsBundle Design(uint8_t deviceLogs)
    {
        ProjectSettingsBundle bundle = LoggingProject();
        LoggingDesign330::Design(bundle, m_handles, deviceLogs);
        return bundle;
    }

    std::string Path() const { return File("PRJ.log"); }

    DeviceManagerDouble m_devices{m_process};
    std::map<uint32_t, uint32_t> m_handles = LoggingDesign330::RegisterAddresses(m_devices);
};

TEST_F(LoggingSettings290, TheSettingsWriteTheTablesFileAndReadBackIntoTheSameSettings)
{
    for (uint8_t deviceLogs : {0, 2})
    {
        ProjectSettingsBundle bundle = Design(deviceLogs);
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1) << int(deviceLogs);
        const std::string golden = LoggingSettingsFile290(deviceLogs);
        EXPECT_EQ(golden.size(), 1396u + 4 * 21 + (16u + 64u) * deviceLogs);
        ASSERT_EQ(TempFolder::Read(Path()), golden) << int(deviceLogs);

        ProjectSettingsBundle read = LoggingProject();
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
        const LogSettingsTable& logs = read.m_LoggingSettings;
        ASSERT_EQ(logs.m_Entries.GetSize(), 20);
        const LogSettings& first = logs.m_Entries[0];
        EXPECT_EQ(first.m_EventTag, m_handles[100]);
        ASSERT_EQ(first.m_LogItems.GetSize(), 2);
        EXPECT_EQ(first.m_LogItems[0].m_ItemDataType, 0u);
        EXPECT_EQ(first.m_LogItems[1].m_ItemDataType, 4u);
        EXPECT_EQ(first.m_LogItems[1].m_ItemDisplayFlag, 1u);
        EXPECT_EQ(logs.m_Entries[1].m_SamplingPeriod, 250u);
        EXPECT_EQ(logs.m_ListTag, m_handles[300]);
        EXPECT_EQ(read.m_CellTable.m_ChannelCount, deviceLogs);
        EXPECT_EQ(read.m_CellTable.m_AlarmTag1, m_handles[400]);
        if (deviceLogs > 0)
        {
            EXPECT_EQ(read.m_CellTable.m_Cells[15].BitValueA(), 115);
        }
        ::DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
        EXPECT_EQ(TempFolder::Read(Path()), golden) << "written again from what it read";
    }
}

// Editor formats 0, 1 and 4 are stored as 4, 5 and 1 and read back; the other codes as the table gives.
TEST(LoggingItemFormats290, TheItemFormatCodesGoBothWays)
{
    using Codec = ser290::CLoggingSettingsCodec290;
    const int32_t formats[] = {0, 1, 4};
    for (int32_t format : formats)
    {
        EXPECT_EQ(Codec::ItemFormatOf(Codec::ItemFormatCode(format, 0)), format);
        EXPECT_EQ(Codec::ItemFormatOf(Codec::ItemFormatCode(format, 1)), format) << "the option bit aside";
    }
    EXPECT_EQ(Codec::ItemFormatCode(2, 0), 0);
    EXPECT_EQ(Codec::ItemFormatCode(1, 3), 0x15);
    const std::pair<uint8_t, int32_t> stored[] = {{0x01, 4}, {0x05, 1}, {0x04, 0}, {0x0C, -1},
                                                  {0x00, -1}, {0x03, -1}, {0x09, -1}, {0x06, -1}};
    for (const auto& [code, format] : stored)
        EXPECT_EQ(Codec::ItemFormatOf(code), format) << int(code);
}

// A device-log count above 64, an item count above 128 or a file cut short is refused whole, the
// settings as they were.
TEST_F(LoggingSettings290, AFileOfMoreDeviceLogsOrItemsThanTheImageHoldsIsRefused)
{
    const std::string golden = LoggingSettingsFile290(0);
    std::string deviceLogs = golden;
    deviceLogs[golden.size() - 96] = 65;
    std::string items = golden;
    items[20 + 60] = static_cast<char>(129);
    for (const std::string& bytes : {deviceLogs, items, golden.substr(0, golden.size() - 1)})
    {
        m_folder.Write("PRJ.log", bytes);
        ProjectSettingsBundle read = LoggingProject();
        read.m_LoggingSettings.m_ListTag = 77;
        EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 0);
        EXPECT_EQ(read.m_LoggingSettings.m_ListTag, 77u);
        EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 0);
    }
}

// Seeded mutants of the file of two device logs read whole or not at all.
TEST_F(LoggingSettings290, SeededMutantsReadWholeOrNotAtAll)
{
    std::mt19937 random(2902);
    const int refused = RefusedMutants(
        LoggingSettingsFile290(2), random, 120, "logging file ",
        [this](const std::string& bytes, const std::string& label) -> LRESULT
        {
            m_folder.Write("PRJ.log", bytes);
            ProjectSettingsBundle read = LoggingProject();
            read.m_LoggingSettings.m_ListTag = 77;
            const LRESULT answer = Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read);
            if (answer == 0)
            {
                EXPECT_EQ(read.m_LoggingSettings.m_ListTag, 77u) << label;
                EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 0) << label;
            }
            return answer;
        });
    EXPECT_GT(refused, 0);
}
} // namespace LoggingSettings290Test
