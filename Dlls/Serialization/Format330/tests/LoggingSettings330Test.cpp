// The logging-settings file of format 3.30 through requests 1081 and 1082 of the installed Lobi
// library: the file byte for byte from its layout tables, read back into the same settings
// and written again; exactly twenty entries after a read; the files the image has no room for refused
// with the settings and the old file as they were; a project without a folder writes nothing and answers
// 1; and the addresses the settings use, as the rebuild collects them.
#include "SideFiles410Fixture.h"

#include <map>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Goldens330.h"
#include "LoggingDesign330.h"
#include "Format330/Files/CLoggingSettingsCodec330.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "UseEntries.h"

namespace LoggingSettings330Test
{
using golden330::LoggingSettingsFile;

class LoggingSettings330 : public SideFiles410Fixture
{
protected:
    LoggingSettings330() : SideFiles410Fixture("Lobi\\LobiSerialization_330.dll") {}

    ProjectSettingsBundle Design(uint8_t groups)
    {
        ProjectSettingsBundle bundle = LoggingProject();
        LoggingDesign330::Design(bundle, m_handles, groups);
        return bundle;
    }

    std::string Path() const { return File("PRJ.log"); }

    DeviceManagerDouble m_devices{m_process};
    std::map<uint32_t, uint32_t> m_handles = LoggingDesign330::RegisterAddresses(m_devices);
};

TEST_F(LoggingSettings330, TheSettingsWriteTheTablesFileAndReadBackIntoTheSameSettings)
{
    for (uint8_t groups : {0, 2})
    {
        ProjectSettingsBundle bundle = Design(groups);
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1) << int(groups);
        const std::string golden = LoggingSettingsFile(groups);
        EXPECT_EQ(golden.size(), 1404u + 4 * 21 + 80u * groups);
        ASSERT_EQ(TempFolder::Read(Path()), golden) << int(groups);

        ProjectSettingsBundle read = LoggingProject();
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
        const LogSettingsTable& logs = read.m_LoggingSettings;
        ASSERT_EQ(logs.m_Entries.GetSize(), 20);
        const LogSettings& first = logs.m_Entries[0];
        EXPECT_EQ(first.m_LoggingCode, 0u);
        EXPECT_EQ(first.m_SamplingMethod, 1u);
        EXPECT_EQ(first.m_EventTag, m_handles[100]);
        EXPECT_EQ(first.m_Control2Tag, m_handles[104]) << "an address is read whatever its flag";
        EXPECT_EQ(first.m_Control2Enabled, 0u);
        ASSERT_EQ(first.m_LogItems.GetSize(), 2);
        EXPECT_EQ(first.m_LogItems[1].m_ItemDataType, 4u);
        EXPECT_EQ(first.m_LogItems[1].m_ItemDisplayFlag, 1u);
        EXPECT_EQ(first.m_LogItems[1].m_ItemNumber, 6u);
        EXPECT_EQ(first.m_NumericColumnNames, 1u);
        EXPECT_EQ(logs.m_Entries[1].m_SamplingPeriod, 250u);
        EXPECT_EQ(logs.m_Entries[2].m_LoggingCode, 1u);
        EXPECT_EQ(logs.m_ListTag, m_handles[300]);
        EXPECT_EQ(read.m_CellTable.m_ChannelCount, groups);
        if (groups > 0)
        {
            EXPECT_EQ(read.m_CellTable.m_Cells[0].BitTag(), m_handles[500]);
            EXPECT_EQ(read.m_CellTable.m_Cells[15].BitValueA(), 115);
        }
        ::DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
        EXPECT_EQ(TempFolder::Read(Path()), golden) << "written again from what it read";
    }
}

// However many entries the editor held, a read leaves exactly twenty.
TEST_F(LoggingSettings330, AReadLeavesExactlyTwentyEntries)
{
    ProjectSettingsBundle bundle = Design(0);
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    for (int held : {0, 5, 31})
    {
        ProjectSettingsBundle read = LoggingProject();
        read.m_LoggingSettings.m_Entries.SetSize(held);
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
        EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 20) << held;
    }
}

// A stored group count above 64 or an item count above 128 does not fit the image: the file is refused
// whole, the settings are left as they were; a file cut short likewise.
TEST_F(LoggingSettings330, AFileOfMoreGroupsOrItemsThanTheImageHoldsIsRefused)
{
    std::string groups = LoggingSettingsFile(0);
    groups[groups.size() - ser330::CLoggingSettingsCodec330::kAlarmFixed] =
        65; // the alarm section's group count
    std::string items = LoggingSettingsFile(0);
    items[20 + 60] = static_cast<char>(129); // the first entry's item count
    const std::string golden = LoggingSettingsFile(0);
    for (const std::string& bytes : {groups, items, golden.substr(0, golden.size() - 1)})
    {
        m_folder.Write("PRJ.log", bytes);
        ProjectSettingsBundle read = LoggingProject();
        read.m_LoggingSettings.m_ListTag = 77;
        EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 0);
        EXPECT_EQ(read.m_LoggingSettings.m_ListTag, 77u);
        EXPECT_EQ(read.m_LoggingSettings.m_Entries.GetSize(), 0);
    }
}

// Settings the image has no room for are not written, and the old file stays; a project without a
// folder writes nothing and answers 1.
TEST_F(LoggingSettings330, SettingsWithoutRoomOrAProjectWithoutAFolderWriteNothing)
{
    m_folder.Write("PRJ.log", "old");
    ProjectSettingsBundle tooMany = Design(0);
    tooMany.m_LoggingSettings.m_Entries[0].m_LogItems.SetSize(129);
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &tooMany), 0);
    ProjectSettingsBundle tooManyGroups = Design(0);
    tooManyGroups.m_CellTable.m_ChannelCount = 65;
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &tooManyGroups), 0);
    EXPECT_EQ(TempFolder::Read(Path()), "old");
    ProjectSettingsBundle noFolder = Design(0);
    noFolder.m_Settings.m_ProjectFolder.Empty();
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &noFolder), 1);
    EXPECT_EQ(TempFolder::Read(Path()), "old");
}

// The uses the rebuild collects of a file read: the entries' source, trigger and extra addresses, the
// list's own address and the alarm log's, and the bits' first values as messages.
TEST_F(LoggingSettings330, TheStoredAddressesAreCollectedAsTheirUses)
{
    ProjectSettingsBundle bundle = Design(2);
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    ser330::CLoggingSettingsCodec330 codec;
    ProjectSettingsBundle read = LoggingProject();
    ASSERT_EQ(codec.ReadSettingsFile(&read), 1);
    CCrossRefRegistry collector;
    EXPECT_EQ(codec.CollectAddressUses(collector), 1);
    std::map<uint32_t, std::vector<int>> uses;
    for (const auto& entry : collector.TagUses())
        if (entry->m_Address.m_DeviceNumber == 1)
            for (const auto& use : entry->m_Uses)
                uses[entry->m_Address.m_AddressNumber].push_back(UsageItem::ScreenKind(*use));
    // entries 1 and 2 take the source D101 each; the trigger, first and second extra of entry 1 (use
    // kind 3); the list's own address; the alarm log's first address and its group's (use kind 2)
    EXPECT_EQ(uses[101], (std::vector<int>{3, 3}));
    EXPECT_EQ(uses[100], std::vector<int>{3});
    EXPECT_EQ(uses[102], std::vector<int>{3});
    EXPECT_EQ(uses[103], std::vector<int>{3});
    EXPECT_EQ(uses.count(104), 0u) << "the third extra address is not listed";
    EXPECT_EQ(uses[300], std::vector<int>{3});
    EXPECT_EQ(uses[400], std::vector<int>{2});
    EXPECT_EQ(uses[500], std::vector<int>{2});
}
} // namespace LoggingSettings330Test
