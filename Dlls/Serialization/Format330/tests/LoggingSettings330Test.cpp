// The logging-settings file of format 3.30 through requests 1081 and 1082 of the installed Lobi
// library: the file byte for byte from the layout tables of 57.131, read back into the same settings
// and written again; exactly twenty entries after a read; the files the image has no room for refused
// with the settings and the old file as they were; a project without a folder writes nothing; and the
// addresses the settings use, as the rebuild collects them.
#include "SideFiles410Fixture.h"

#include <map>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format330/Files/CLoggingSettingsCodec330.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "UseEntries.h"

namespace LoggingSettings330Test
{
ExpectedBytes& Empty(ExpectedBytes& b)
{
    return b.U8(0).U8(0).U8(255).U8(0).U32(0);
}

ExpectedBytes& Ref(ExpectedBytes& b, uint32_t number)
{
    return b.U8(1).U8(0).U8(255).U8(0).U32(number);
}

ExpectedBytes& Zeros(ExpectedBytes& b, size_t count)
{
    return b.Raw(std::string(count, '\0'));
}

// The one item an editor's entry holds as made: type 0, no marker, number 0.
void DefaultItem(ExpectedBytes& b)
{
    b.U8(0).U8(0x02).U16(0);
}

// The entry of a logging block out of use (editor code 1, stored 0), all its addresses out of use, its
// one item.
void UnusedEntry(ExpectedBytes& b)
{
    b.U8(0).U8(0).U8(0).U8(0);
    Empty(b);
    Zeros(b, 8); // the period 0 of the fixed sampling
    Empty(b);
    b.U32(0).U8(0).U8(0).U16(0);
    Empty(b);
    Empty(b);
    Empty(b);
    b.U32(1);
    DefaultItem(b);
}

// The file of the settings the tests design (Design below), field by field from 57.131's tables.
std::string Golden(uint8_t groups)
{
    ExpectedBytes b;
    // 1 header: format word, the header and entries with their 21 items, the own address, flags
    b.U32(8).U32(1300 + 4 * 21);
    Ref(b, 300);
    b.U16(0).U8(1).U8(0x03);
    // 2 entry 1: in use (stored 1), trigger bit, the first extra address used
    b.U8(1).U8(1).U8(1).U8(0);
    Ref(b, 101);                       // source
    Ref(b, 100);                       // trigger
    Ref(b, 102);                       // first extra
    b.U32(0).U8(0x03).U8(0x08).U16(0); // second extra and the further flag; the fourth extra
    Ref(b, 103);
    Ref(b, 104);
    Empty(b);
    b.U32(2);
    b.U8(1).U8(0x02).U16(5); // type 0
    b.U8(1).U8(0x11).U16(6); // type 4, marked
    // entry 2: in use, a fixed period of 250
    b.U8(1).U8(0).U8(0).U8(0);
    Ref(b, 101);
    b.U16(250).U8(0).Raw(std::string(5, '\0'));
    Empty(b);
    b.U32(0).U8(0).U8(0).U16(0);
    Empty(b);
    Empty(b);
    Empty(b);
    b.U32(1);
    DefaultItem(b);
    for (int entry = 2; entry < 20; ++entry)
        UnusedEntry(b);
    // 3 alarm section: the groups with one address each, the first address, the five values
    b.U8(groups).U8(0x03).U16(1).U16(2).U16(3).U16(0).U16(20);
    Ref(b, 400); // A
    Empty(b);    // B
    Empty(b);    // D
    Empty(b);    // C
    b.U8(0x07).U8(0).U8(0).U8(0);
    b.U8(0).U8(0).U8(0x3B).U8(0);
    Empty(b); // E
    Empty(b); // reserved
    Empty(b); // reserved
    b.U8(0).U8(0).U8(0x3F).U8(0);
    Empty(b); // F
    Empty(b); // G
    Empty(b); // H
    // 4 each group's head (first flags stored inverted: none set; code 1 stored 0) and its address
    for (uint8_t g = 0; g < groups; ++g)
    {
        b.U16(0xFFFF).U16(0).U8(0).U8(0).U16(0);
        if (g == 0)
            Ref(b, 500);
        else
            Empty(b);
    }
    // 5 two values a bit
    for (uint8_t g = 0; g < groups; ++g)
        for (uint16_t j = 0; j < 16; ++j)
            b.U16(g == 0 ? static_cast<uint16_t>(100 + j) : 0).U16(0);
    return b.Bytes();
}

class LoggingSettings330 : public SideFiles410Fixture
{
protected:
    LoggingSettings330() : SideFiles410Fixture("Lobi\\LobiSerialization_330.dll")
    {
        for (uint32_t number : {100u, 101u, 102u, 103u, 104u, 300u, 400u, 500u})
            m_handles[number] = m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    }

    ProjectSettingsBundle Design(uint8_t groups)
    {
        ProjectSettingsBundle bundle = LoggingProject();
        LogSettingsTable& logs = bundle.m_LoggingSettings;
        logs.m_Entries.SetSize(20);
        logs.m_ListTag = m_handles[300];
        logs.m_ListFlag0 = 1;
        logs.m_ListFlag1 = 1;
        logs.m_ListFlag2 = 1;
        LogSettings& first = logs.m_Entries[0];
        first.m_LoggingCode = 0;
        first.m_SamplingMethod = 1;
        first.m_EventTag = m_handles[100];
        first.m_SourceTag = m_handles[101];
        first.m_Control1Enabled = 1;
        first.m_Control1Tag = m_handles[102];
        first.m_Control3Enabled = 1;
        first.m_Control3Tag = m_handles[103];
        first.m_Control2Tag = m_handles[104];
        first.m_Control4Enabled = 1;
        first.m_SourceOption = 1;
        first.m_NumericColumnNames = 1;
        first.m_LogItems.SetSize(2);
        first.m_LogItems[0].m_ItemNumber = 5;
        first.m_LogItems[1].m_ItemDataType = 4;
        first.m_LogItems[1].m_ItemDisplayFlag = 1;
        first.m_LogItems[1].m_ItemNumber = 6;
        LogSettings& second = logs.m_Entries[1];
        second.m_LoggingCode = 0;
        second.m_SamplingPeriod = 250;
        second.m_SourceTag = m_handles[101];
        CellTableSetting& alarms = bundle.m_CellTable;
        alarms.m_ChannelCount = groups;
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = m_handles[400];
        alarms.m_AlarmValueA = 1;
        alarms.m_AlarmValueB = 2;
        alarms.m_AlarmValueC = 3;
        alarms.m_AlarmValueD = 20;
        alarms.m_Cells[0].BitTag() = m_handles[500];
        for (int j = 0; j < 16; ++j)
            alarms.m_Cells[j].BitValueA() = static_cast<uint16_t>(100 + j);
        return bundle;
    }

    std::string Path() const { return File("PRJ.log"); }

    DeviceManagerDouble m_devices{m_process};
    std::map<uint32_t, uint32_t> m_handles;
};

TEST_F(LoggingSettings330, TheSettingsWriteTheTablesFileAndReadBackIntoTheSameSettings)
{
    for (uint8_t groups : {0, 2})
    {
        ProjectSettingsBundle bundle = Design(groups);
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1) << int(groups);
        const std::string golden = Golden(groups);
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
    std::string groups = Golden(0);
    groups[groups.size() - ser330::CLoggingSettingsCodec330::kAlarmFixed] =
        65; // the alarm section's group count
    std::string items = Golden(0);
    items[20 + 60] = static_cast<char>(129); // the first entry's item count
    const std::string golden = Golden(0);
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
// folder writes nothing and is no success.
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
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &noFolder), 0);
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
