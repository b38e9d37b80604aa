// The logging-settings file of format 2.80 through requests 1081 (read) and 1082 (write) of the installed
// Mivo library, at the places of the format's own table: the head's two words, the common switch quad,
// the alarm log's quads of the coded setting and of both output settings (two flag bytes, then a zero
// word) and the file's length for entries without items; read back into the same settings. A project
// without a folder writes nothing and answers 1; a missing file answers 0, the settings as they were.
#include "SideFiles410Fixture.h"

#include <map>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "LoggingDesign330.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace LoggingSettings280Test
{
class LoggingSettings280 : public SideFiles410Fixture
{
protected:
    LoggingSettings280() : SideFiles410Fixture("Mivo\\MivoSerialization_280.dll") {}

    std::string Path() const { return File("PRJ.log"); }

    DeviceManagerDouble m_devices{m_process};
    std::map<uint32_t, uint32_t> m_handles = LoggingDesign330::RegisterAddresses(m_devices);
};

// Items 1 to 12 of the file: 8 and the length of items 1 to 5, the common address and switch quad,
// twenty entries of 64 bytes (no items), the 12-byte alarm head and its three addresses, the coded
// setting's quad at 1336, the first output quad at 1340, its three addresses, the second output quad at
// 1368 and its three addresses; then two channels of 16 bytes with their 64 value bytes.
TEST_F(LoggingSettings280, TheFileHoldsTheOutputFlagBytesBeforeAZeroWordAndReadsBack)
{
    ProjectSettingsBundle bundle = LoggingProject();
    LoggingDesign330::Design(bundle, m_handles, 2);
    for (int entry = 0; entry < bundle.m_LoggingSettings.m_Entries.GetSize(); ++entry)
        bundle.m_LoggingSettings.m_Entries[entry].m_LogItems.SetSize(0);
    CellTableSetting& alarms = bundle.m_CellTable;
    alarms.m_RecordOptions = {1, 1, 0, 1, 1};
    alarms.m_CardOptions = {1, 0, 1};
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string file = TempFolder::Read(Path());
    ASSERT_EQ(file.size(), 1300u + 96 + 2 * 16 + 2 * 64);
    const auto byte = [&file](size_t at) { return static_cast<uint8_t>(file[at]); };
    EXPECT_EQ(file.substr(0, 8), std::string("\x08\0\0\0\x14\x05\0\0", 8)) << "8, then 1300";
    EXPECT_EQ(file.substr(16, 2), std::string(2, '\0')) << "the common quad's first two bytes";
    EXPECT_EQ(byte(1300), 2) << "the alarm head's channel count";
    EXPECT_EQ(file.substr(1336, 2), std::string(2, '\0')) << "the coded setting's quad opens with a zero word";
    EXPECT_EQ(byte(1340), 0x02) << "first output: its flag bytes";
    EXPECT_EQ(byte(1341), 0x05);
    EXPECT_EQ(file.substr(1342, 2), std::string(2, '\0')) << "first output: a zero word";
    EXPECT_EQ(byte(1369), 0x05) << "second output: its second flag byte";
    EXPECT_EQ(file.substr(1370, 2), std::string(2, '\0')) << "second output: a zero word";

    ProjectSettingsBundle read = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
    ASSERT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 20);
    EXPECT_EQ(read.m_LoggingSettings.m_Entries[0].m_EventTag, m_handles[100]);
    EXPECT_EQ(read.m_CellTable.m_ChannelCount, 2u);
    EXPECT_EQ(read.m_CellTable.m_RecordOptions[1], 1u);
    EXPECT_EQ(read.m_CellTable.m_CardOptions[2], 1u);
    ::DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(Path()), file) << "written again from what it read";
}

TEST_F(LoggingSettings280, NoFolderWritesNothingAndAnswersOneAndNoFileAnswersZero)
{
    ProjectSettingsBundle bundle = LoggingProject();
    LoggingDesign330::Design(bundle, m_handles, 2);
    bundle.m_Settings.m_ProjectFolder.Empty();
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(::GetFileAttributesA(Path().c_str()), INVALID_FILE_ATTRIBUTES);

    ProjectSettingsBundle read = LoggingProject();
    read.m_LoggingSettings.m_Entries.SetSize(3);
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 0);
    EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 3);
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, nullptr), 0);
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, nullptr), 0);
}
} // namespace LoggingSettings280Test
