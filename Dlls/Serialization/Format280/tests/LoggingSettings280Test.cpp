// The logging-settings file of format 2.80 through requests 1081 (read) and 1082 (write) of the installed
// Mivo library: the layout format 2.90 shares, byte for byte, read back into the same settings; a
// project without a folder writes nothing and answers 0; a missing file answers 0, the settings as they
// were.
#include "SideFiles410Fixture.h"

#include <map>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "LoggingDesign330.h"
#include "LoggingSettings290Golden.h"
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

TEST_F(LoggingSettings280, TheSettingsWriteThe290LayoutAndReadBackIntoTheSameSettings)
{
    ProjectSettingsBundle bundle = LoggingProject();
    LoggingDesign330::Design(bundle, m_handles, 2);
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string golden = golden290::LoggingSettingsFile290(2);
    ASSERT_EQ(TempFolder::Read(Path()), golden);

    ProjectSettingsBundle read = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
    ASSERT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 20);
    EXPECT_EQ(read.m_LoggingSettings.m_Entries[0].m_EventTag, m_handles[100]);
    EXPECT_EQ(read.m_CellTable.m_ChannelCount, 2u);
    ::DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
    EXPECT_EQ(TempFolder::Read(Path()), golden) << "written again from what it read";
}

TEST_F(LoggingSettings280, NoFolderOrNoFileAnswersZeroAndTouchesNothing)
{
    ProjectSettingsBundle bundle = LoggingProject();
    LoggingDesign330::Design(bundle, m_handles, 2);
    bundle.m_Settings.m_ProjectFolder.Empty();
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 0);
    EXPECT_EQ(::GetFileAttributesA(Path().c_str()), INVALID_FILE_ATTRIBUTES);

    ProjectSettingsBundle read = LoggingProject();
    read.m_LoggingSettings.m_Entries.SetSize(3);
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 0);
    EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 3);
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, nullptr), 0);
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, nullptr), 0);
}
} // namespace LoggingSettings280Test
