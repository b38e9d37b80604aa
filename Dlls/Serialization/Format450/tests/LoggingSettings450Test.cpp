// The logging-settings file of format 4.50 through requests 1081, 1082 and the header probe (the Rask
// 1111, the Seva 1112) of each installed 4.50 library: golden files built from the layout tables load
// into the project's settings and save back byte for byte; what the layout does not hold stays in the
// settings; damaged files and settings the image cannot hold are refused and change nothing; the stored
// addresses go to the cross references.
#include "Format410/tests/SideFiles410Fixture.h"

#include <cstring>
#include <random>

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format450/Files/CLoggingSettingsCodec450.h"
#include "Records/Settings/LoggingBuildRow.h"
#include "Libraries450.h"
#include "LoggingSettings450Golden.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SeededMutation.h"

namespace LoggingSettings450Tests
{
using golden450::LoggingFile;

const char* const kLabelKeys[] = {"ProjectName", "FileType", "LoggingData",    "LoggingNo",
                                  "Source",      "SamplingMethod", "TimeSec",  "FixedPeriod",
                                  "EventBit",    "EventWord",      "Device",   "OperationLogData",
                                  "AlarmLogData"};
const char* const kLabelSections[] = {"LOGGING_SETTINGS_HEADER", "OPERATION_LOG_HEADER",
                                      "ALARM_LOG_SETTINGS_BATCH_HEADER", "ALARM_LOG_SETTINGS_REALTIME_HEADER"};

// The header template's label of a key: its first three letters, and the section's first letter.
std::string Label(const std::string& section, const std::string& key)
{
    return key.substr(0, 3) + section.substr(0, 1);
}

class LoggingSettings450Test : public SideFiles410Fixture, public ::testing::WithParamInterface<Library450>
{
protected:
    LoggingSettings450Test() : SideFiles410Fixture(GetParam().library)
    {
        for (uint32_t number : golden450::Addresses(golden450::EveryEntryKind()))
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    }
    uint32_t Handle(uint32_t number) const { return m_devices.HandleOfText("D" + std::to_string(number)); }
    // The golden file of the library's series.
    static std::string LoggingSettingsFile(LoggingFile file)
    {
        file.seva = GetParam().seva;
        return golden450::LoggingSettingsFile(file);
    }
    // The row of the library's build, for a codec running the steps no request runs alone.
    static const LoggingBuildRow& Row() { return GetParam().seva ? LoggingBuildRows::kSeva450 : LoggingBuildRows::kRask450; }
    std::string Path() const { return File("PRJ.log"); }
    // The project's twenty entries as the editor holds them: the numbers the file's headers name.
    ProjectSettingsBundle Project(const LoggingFile& file) const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_LoggingSettings.m_Entries.SetSize(20);
        for (const golden450::LoggingEntry& entry : file.entries)
            bundle.m_LoggingSettings.m_Entries[entry.slot].m_LoggingNumber = entry.loggingNumber;
        return bundle;
    }
    // The template file the project database names, with a label for every section and key.
    void WriteLabelFile()
    {
        std::string text;
        for (const char* section : kLabelSections)
        {
            text += std::string("[") + section + "]\r\n";
            for (const char* key : kLabelKeys)
                text += std::string(key) + "=" + Label(section, key) + "\r\n";
        }
        m_labelFile = m_folder.Write("labels.ini", text);
    }
    // Saved from the settings a load of the file gave.
    void ExpectLoadsAndSavesBack(const LoggingFile& file, ProjectSettingsBundle& bundle)
    {
        const std::string golden = LoggingSettingsFile(file);
        m_folder.Write("PRJ.log", golden);
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
        DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
        EXPECT_EQ(TempFolder::Read(Path()), golden);
    }

    DeviceManagerDouble m_devices{m_process};
};

TEST_P(LoggingSettings450Test, AFileOfEveryEntryKindLoadsIntoTheSettingsAndSavesBackByteForByte)
{
    WriteLabelFile();
    LoggingFile file = golden450::EveryEntryKind();
    file.label = Label;
    ProjectSettingsBundle bundle = Project(file);
    ExpectLoadsAndSavesBack(file, bundle);

    const LogSettingsTable& logs = bundle.m_LoggingSettings;
    ASSERT_EQ(logs.m_Entries.GetSize(), 20);
    EXPECT_EQ(logs.m_Entries[0].m_LoggingCode, 1u);
    const LogSettings& periodic = logs.m_Entries[1];
    EXPECT_EQ(periodic.m_LoggingCode, 0u);
    EXPECT_EQ(periodic.m_SamplingPeriod, 3600u);
    EXPECT_EQ(periodic.m_SourceTag, Handle(100));
    EXPECT_EQ(std::string(periodic.m_TitleText), "Log");
    ASSERT_EQ(periodic.m_LogItems.GetSize(), 2);
    EXPECT_EQ(periodic.m_LogItems[1].m_ItemDataType, 4u);
    EXPECT_EQ(periodic.m_LogItems[1].m_ItemDisplayFlag, 1u);

    const LogSettings& eventBit = logs.m_Entries[4];
    EXPECT_EQ(eventBit.m_SamplingMethod, 1u);
    EXPECT_EQ(eventBit.m_EventTag, Handle(96));
    EXPECT_EQ(eventBit.m_NumericColumnNames, 1u);
    EXPECT_EQ(eventBit.m_TitleNumber, 5u);
    ASSERT_EQ(eventBit.m_LogItems.GetSize(), 2);
    EXPECT_EQ(eventBit.m_LogItems[0].m_ItemNumber, 21u);
    EXPECT_EQ(eventBit.m_LogItems[1].m_ItemDataType, 2u);
    EXPECT_EQ(eventBit.m_AuxEnabled, 1u);
    EXPECT_EQ(eventBit.m_AuxTag, Handle(112));
    EXPECT_EQ(eventBit.m_AuxMode, 2u);
    EXPECT_EQ(eventBit.m_AuxModeTag, Handle(114));
    EXPECT_EQ(eventBit.m_AuxValue1Tag, Handle(113));
    EXPECT_EQ(eventBit.m_AuxFlag1, 1u);
    // the second value is an address while the values are, the first flag notwithstanding
    EXPECT_EQ(eventBit.m_AuxValue2Tag, Handle(115));
    EXPECT_EQ(eventBit.m_AuxValue3Tag, Handle(116));
    EXPECT_EQ(eventBit.m_AuxLimitTag, Handle(117));
    EXPECT_EQ(eventBit.m_LoggingNumber, 7u) << "the number is the settings', not the file's";

    const LogSettings& eventWord = logs.m_Entries[19];
    EXPECT_EQ(eventWord.m_SamplingMethod, 2u);
    EXPECT_EQ(eventWord.m_Control2Tag, Handle(65));
    EXPECT_EQ(eventWord.m_Control4Tag, Handle(67));
    EXPECT_EQ(eventWord.m_Control4Value, 9u);
    EXPECT_EQ(eventWord.m_Control3Value, 8u);
    EXPECT_EQ(eventWord.m_FileName2Enabled, 1u);
    EXPECT_EQ(eventWord.m_OutputOption2, 1u);
    EXPECT_EQ(eventWord.m_OutputTag1, Handle(68));
    EXPECT_EQ(eventWord.m_OutputTag3, Handle(70));

    EXPECT_EQ(logs.m_ListTag, Handle(99));
    const LargeOptionsSetting& log = bundle.m_OperationLogSettings;
    EXPECT_EQ(log.m_OpLogEnabled, 1u);
    EXPECT_EQ(log.m_OpLogMode, 1u);
    EXPECT_EQ(log.m_OpLogModeTag, Handle(119));
    EXPECT_EQ(log.m_OpLogGeneralTag, Handle(118));
    EXPECT_EQ(log.m_Texts.m_OutputNumbers[1], 12u);

    const CellTableSetting& alarms = bundle.m_CellTable;
    EXPECT_EQ(alarms.m_ChannelCount, 2u);
    EXPECT_EQ(alarms.m_SingleChannelAddress, 0u);
    EXPECT_EQ(alarms.m_Cells[17].m_BitTag, Handle(0x200 + 17));
    EXPECT_EQ(alarms.m_Cells[17].m_MessageNo, 18u);

    ASSERT_EQ(bundle.m_EntryTableSetting.m_Options.GetSize(), 1);
    OptionsSetting record(bundle.m_EntryTableSetting.m_Options[0]);
    EXPECT_EQ(record.EntryTag(), Handle(100));
    EXPECT_EQ(record.CondDataType(0), 1u);
    EXPECT_EQ(record.CondValue(0, 5), 7u);
}

// No entry in use, no operation log, no groups: twenty zero heads, four zero bytes and an alarm log of
// 128 bytes before its texts; a missing template gives empty labels and the file is still written.
TEST_P(LoggingSettings450Test, AProjectWithoutEntriesWritesTheEmptyLayout)
{
    LoggingFile empty;
    empty.entries.clear();
    ProjectSettingsBundle bundle = Project(empty);
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string file = TempFolder::Read(Path());
    EXPECT_EQ(file.size(), LoggingSettingsFile(empty).size());
    uint32_t offsets[5];
    ASSERT_GE(file.size(), sizeof offsets);
    memcpy(offsets, file.data(), sizeof offsets);
    EXPECT_EQ(offsets[1], 32u + 20 + 6 * 8);
    EXPECT_EQ(offsets[2], offsets[1] + 80);
    EXPECT_EQ(offsets[3], offsets[2] + 4);
    EXPECT_EQ(ValueAt<uint32_t>(file, offsets[3]), 128u);
    ExpectLoadsAndSavesBack(empty, bundle);
}

// Every group's head, then every group's addresses: one a group, or sixteen (bit 6 of the alarm flags).
TEST_P(LoggingSettings450Test, AlarmGroupsOfOneOrSixteenAddressesRoundTrip)
{
    for (bool sixteen : {false, true})
    {
        SCOPED_TRACE(sixteen);
        LoggingFile file;
        file.groups = 2;
        file.sixteen = sixteen;
        const std::string golden = LoggingSettingsFile(file);
        LoggingFile none;
        EXPECT_EQ(golden.size() - LoggingSettingsFile(none).size(), sixteen ? 400u : 160u);
        ProjectSettingsBundle bundle = Project(file);
        ExpectLoadsAndSavesBack(file, bundle);
        EXPECT_EQ(bundle.m_CellTable.m_Cells[31].m_BitTag, Handle(sixteen ? 0x200 + 31 : 102));
    }
}

// The Rask build's file alone, without the Seva panels' names and output bits.
class RaskLoggingSettings450Test : public LoggingSettings450Test
{
};

// The period and source options, the fourth output, the signals, the file names, the group-bit address,
// the alarm log's order choice and the operation log's output are not stored: a save writes the same
// bytes whatever they hold, and a load leaves them as they were.
TEST_P(RaskLoggingSettings450Test, WhatTheLayoutDoesNotHoldStaysInTheSettings)
{
    LoggingFile file = golden450::EveryEntryKind();
    ProjectSettingsBundle bundle = Project(file);
    m_folder.Write("PRJ.log", LoggingSettingsFile(file));
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    ProjectSettingsBundle marked = bundle;
    LogSettings& entry = marked.m_LoggingSettings.m_Entries[19];
    entry.m_PeriodOption = 1;
    entry.m_SourceOption = 1;
    entry.m_OutputOption4 = 1;
    entry.m_OutputTag4 = Handle(101);
    entry.m_Signal1Enabled = 1;
    entry.m_Signal1Tag = Handle(101);
    entry.m_Signal1Width = 3;
    entry.m_FileName1 = "LOG";
    entry.m_GroupBitEnabled = 1;
    entry.m_GroupBitTag = Handle(101);
    entry.m_LogItems[0].m_SourceOptionCopy = 1;
    LargeOptionsSetting& log = marked.m_OperationLogSettings;
    log.m_FileName1Enabled = 1;
    log.m_FileName1 = "OPS";
    log.m_OutputOption2 = 1;
    log.m_OutputTag2 = Handle(101);
    marked.m_CellTable.m_OrderFlagA = 0;
    marked.m_CellTable.m_OrderFlagB = 1;
    marked.m_CellTable.m_FileName1Enabled = 1;
    marked.m_CellTable.m_FileName1.Empty(); // the later format names an empty one
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &marked), 1);
    EXPECT_TRUE(marked.m_CellTable.m_FileName1.IsEmpty());
    // the golden file but for the second alarm output's first flag, which is stored
    std::string expected = LoggingSettingsFile(file);
    const size_t alarmAt = ValueAt<uint32_t>(expected, 12);
    expected[alarmAt + 8 + 12 + 32 + 4 + 36 + 4] = 0x01;
    EXPECT_EQ(TempFolder::Read(Path()), expected);

    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &marked), 1);
    const LogSettings& back = marked.m_LoggingSettings.m_Entries[19];
    EXPECT_EQ(back.m_PeriodOption, 1u);
    EXPECT_EQ(back.m_SourceOption, 1u);
    EXPECT_EQ(back.m_OutputOption4, 1u);
    EXPECT_EQ(back.m_OutputTag4, Handle(101));
    EXPECT_EQ(back.m_Signal1Width, 3u);
    EXPECT_EQ(std::string(back.m_FileName1), "LOG");
    EXPECT_EQ(back.m_GroupBitTag, Handle(101));
    EXPECT_EQ(back.m_LogItems[0].m_SourceOptionCopy, 1u);
    EXPECT_EQ(std::string(marked.m_OperationLogSettings.m_FileName1), "OPS");
    EXPECT_EQ(marked.m_OperationLogSettings.m_OutputTag2, Handle(101));
    EXPECT_EQ(marked.m_CellTable.m_OrderFlagB, 1u);
    EXPECT_EQ(marked.m_CellTable.m_FileName1Enabled, 1u);
}

TEST_P(LoggingSettings450Test, DataFormatsOutsideTheFormatsTableStoreAsNoneAndReadBackUnknown)
{
    using ser450::CLoggingSettingsCodec450;
    const struct
    {
        int32_t format;
        int32_t flag;
        uint8_t stored;
    } forward[] = {{0, 0, 0x02}, {1, 1, 0x23}, {2, 0, 0x0A}, {4, 0, 0x01}, {3, 0, 0x00}, {3, 1, 0x20},
                   {5, 0, 0x00}, {6, 1, 0x20}, {-1, 0, 0x00}};
    for (const auto& c : forward)
        EXPECT_EQ(CLoggingSettingsCodec450::DataFormatCode(c.format, c.flag), c.stored) << c.format << " " << c.flag;
    const struct
    {
        uint8_t stored;
        int32_t format;
    } backward[] = {{0x02, 0}, {0x23, 1}, {0x0A, 2}, {0xFA, 2}, {0x01, 4}, {0x09, 4}, {0x21, 4},
                    {0x00, -1}, {0x0B, -1}, {0x05, -1}, {0x0D, -1}, {0x20, -1}};
    for (const auto& c : backward)
        EXPECT_EQ(CLoggingSettingsCodec450::DataFormatOf(c.stored), c.format) << static_cast<int>(c.stored);

    // A column of format 3 is written as none and reads back as unknown; an unnamed one stays unnamed,
    // or in the Seva build is named by its position.
    LoggingFile file;
    ProjectSettingsBundle bundle = Project(file);
    m_folder.Write("PRJ.log", LoggingSettingsFile(file));
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    LogItemSetting& column = bundle.m_LoggingSettings.m_Entries[1].m_LogItems[0];
    column.m_ItemDataType = 3;
    column.m_ItemName.Empty();
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string saved = TempFolder::Read(Path());
    const std::string name = GetParam().seva ? "Data000" : "";
    const std::string columnAt = ExpectedBytes().U8(static_cast<uint8_t>(golden450::ItemSize(name) - 4)).U8(0x00).U16(0).PaddedText(name).Bytes();
    EXPECT_NE(saved.find(ExpectedBytes().U8(4).U8(0).U16(0).PaddedText("Log").Raw(columnAt).Bytes()),
              std::string::npos);
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[1].m_LogItems[0].m_ItemDataType, static_cast<uint32_t>(-1));
    EXPECT_EQ(std::string(bundle.m_LoggingSettings.m_Entries[1].m_LogItems[0].m_ItemName), name);
}

// A device of address form 2 keeps the number of its address as it stands (the later format moves it to
// the upper half of the word).
TEST_P(LoggingSettings450Test, AnAddressOfFormTwoKeepsItsNumber)
{
    const uint32_t handle = m_devices.Add(2, 0, 0x34, 255, "D2_52");
    LoggingFile file;
    ProjectSettingsBundle bundle = Project(file);
    m_folder.Write("PRJ.log", LoggingSettingsFile(file));
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    bundle.m_LoggingSettings.m_Entries[1].m_SourceTag = handle;
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string saved = TempFolder::Read(Path());
    const size_t sourceAt = 100 + 4 * 1 + 4 + 8 + 16 + 8 + 4; // slot 1 after slot 0's head
    EXPECT_EQ(saved.substr(sourceAt, 8), ExpectedBytes().U8(2).U8(0).U8(255).U8(0).U32(0x34).Bytes());
    bundle.m_LoggingSettings.m_Entries[1].m_SourceTag = 0;
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[1].m_SourceTag, handle);

    ser450::CLoggingSettingsCodec450 codec(Row());
    ASSERT_EQ(codec.ReadSettingsFile(&bundle), 1);
    CCrossRefRegistry collector;
    codec.CollectAddressUses(collector);
    bool found = false;
    for (const auto& entry : collector.TagUses())
        found = found || (entry->m_Address.m_DeviceNumber == 2 && entry->m_Address.m_AddressNumber == 0x34);
    EXPECT_TRUE(found);
}

// A conversion reads the file before the tag files: its addresses the device manager does not hold yet
// are registered, as a reading does, and the reading is announced to the device manager only while it
// lasts. The entry's source, the general block's two addresses, the operation log's mode address and
// the alarm group's address each come back as the address the file names.
TEST_P(LoggingSettings450Test, AddressesWithoutATagAreRegisteredWhileTheFileIsRead)
{
    m_devices.m_addresses.clear();
    m_devices.m_texts.clear();
    m_devices.m_newOnlyWhileReading = true;
    LoggingFile file;
    file.groups = 1;
    file.general = true;
    file.operationLog = true;
    ProjectSettingsBundle bundle = Project(file);
    m_folder.Write("PRJ.log", LoggingSettingsFile(file));
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const auto number = [&](uint32_t handle) -> int64_t
    {
        if (handle == 0 || handle > m_devices.m_addresses.size())
            return -1;
        const DeviceAddress& address = m_devices.m_addresses[handle - 1];
        return address.m_DeviceNumber == 1 ? static_cast<int64_t>(address.m_AddressNumber) : -1;
    };
    EXPECT_EQ(number(bundle.m_LoggingSettings.m_Entries[1].m_SourceTag), 100);
    EXPECT_EQ(number(bundle.m_LoggingSettings.m_ListTag), 99);
    EXPECT_EQ(number(bundle.m_OperationLogSettings.m_OpLogGeneralTag), 118);
    EXPECT_EQ(number(bundle.m_OperationLogSettings.m_OpLogModeTag), 119);
    ASSERT_GT(bundle.m_CellTable.m_Cells.GetSize(), 0);
    EXPECT_EQ(number(bundle.m_CellTable.m_Cells[0].BitTag()), 102);
    EXPECT_EQ(m_devices.m_readingScopes, 0);
}

TEST_P(LoggingSettings450Test, TheProbeReadsTheHeadersLinkAreasAlone)
{
    m_folder.Write("PRJ.log", LoggingSettingsFile(LoggingFile()).substr(0, 20) +
                                  ExpectedBytes().U16(300).U16(400).Bytes());
    const CString path = Path().c_str();
    ProjectSettingsBundle bundle;
    EXPECT_EQ(Ask(GetParam().probe, &path, &bundle), 1);
    EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], 300);
    EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[1], 400);
    const CString missing = File("NONE.log").c_str();
    ProjectSettingsBundle untouched;
    untouched.m_Settings.m_LinkAreaSizes = {5, 6};
    EXPECT_EQ(Ask(GetParam().probe, &missing, &untouched), 0);
    EXPECT_EQ(untouched.m_Settings.m_LinkAreaSizes[0], 5);
}

// A group count, an item count or a text past the end of the file, or any seeded mutant: the reading
// answers 0 and leaves the settings as they were.
TEST_P(LoggingSettings450Test, DamagedFilesAreRefusedWithoutChangingTheSettings)
{
    const std::string golden = LoggingSettingsFile(golden450::EveryEntryKind());
    const size_t alarmAt = ValueAt<uint32_t>(golden, 12);
    std::string groupsPastTheEnd = golden;
    groupsPastTheEnd[alarmAt + 8] = static_cast<char>(40);
    std::string itemsPastTheEnd = golden;
    itemsPastTheEnd[100 + 4 + 2] = static_cast<char>(200); // slot 1's item count
    const std::string cases[] = {groupsPastTheEnd, itemsPastTheEnd, golden.substr(0, golden.size() - 130),
                                 golden.substr(0, 33)};
    for (const std::string& damaged : cases)
    {
        m_folder.Write("PRJ.log", damaged);
        ProjectSettingsBundle bundle = LoggingProject();
        EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 0) << damaged.size();
        EXPECT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 0);
    }
    std::mt19937 random(4500);
    const int refused = RefusedMutants(golden, random, 300, "",
                                       [&](const std::string& mutant, const std::string& label)
                                       {
                                           m_folder.Write("PRJ.log", mutant);
                                           ProjectSettingsBundle bundle = LoggingProject();
                                           const LRESULT read =
                                               Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle);
                                           if (read == 0)
                                           {
                                               EXPECT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 0) << label;
                                               EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, 0u) << label;
                                           }
                                           return static_cast<int>(read);
                                       });
    EXPECT_GT(refused, 50);
}

uint64_t s_room = 0;

// More groups than the image holds, or a volume without room for the whole file: 0, and the old file
// stays as it was.
TEST_P(LoggingSettings450Test, ASaveThatCannotBeWrittenWholeKeepsTheOldFile)
{
    m_folder.Write("PRJ.log", "old");
    ProjectSettingsBundle tooMany = LoggingProject();
    tooMany.m_CellTable.m_ChannelCount = 129;
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &tooMany), 0);
    EXPECT_EQ(TempFolder::Read(Path()), "old");

    ProjectSettingsBundle bundle = LoggingProject();
    ser450::CLoggingSettingsCodec450 sizing(Row());
    ASSERT_EQ(sizing.FromProjectSettings(bundle), 1);
    struct VolumeOfTheTest
    {
        VolumeOfTheTest() : real(SafeSettingsFileWrite::s_freeSpace)
        {
            SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return s_room; };
        }
        ~VolumeOfTheTest() { SafeSettingsFileWrite::s_freeSpace = real; }
        SafeSettingsFileWrite::FreeSpaceQuery real;
    } volume;
    s_room = sizing.StoredSize() - 3 - 1; // the old file's 3 bytes count
    ser450::CLoggingSettingsCodec450 refused(Row());
    EXPECT_EQ(refused.WriteSettingsFile(&bundle), 0);
    EXPECT_EQ(TempFolder::Read(Path()), "old");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "text 264");
}

std::vector<int> UseKinds(const CCrossRefRegistry& collector, uint32_t number)
{
    std::vector<int> kinds;
    for (const auto& entry : collector.TagUses())
        if (entry->m_Address.m_DeviceNumber == 1 && entry->m_Address.m_AddressNumber == number)
            for (const auto& use : entry->m_Uses)
                kinds.push_back(UsageItem::ScreenKind(*use));
    return kinds;
}

// Each entry's source and X1 (kind 3), the list's address when flagged (3), the alarm log's fixed
// addresses and one use a group, or one an alarm with sixteen addresses a group (2).
TEST_P(LoggingSettings450Test, TheStoredAddressesGoToTheCrossReferencesWithTheirUseKinds)
{
    for (bool sixteen : {false, true})
    {
        SCOPED_TRACE(sixteen);
        LoggingFile file = golden450::EveryEntryKind();
        file.sixteen = sixteen;
        m_folder.Write("PRJ.log", LoggingSettingsFile(file));
        ser450::CLoggingSettingsCodec450 codec(Row());
        ProjectSettingsBundle bundle = Project(file);
        ASSERT_EQ(codec.ReadSettingsFile(&bundle), 1);
        CCrossRefRegistry collector;
        EXPECT_EQ(codec.CollectAddressUses(collector), 1);
        EXPECT_EQ(UseKinds(collector, 100), std::vector<int>{3}); // slot 1's source
        EXPECT_EQ(UseKinds(collector, 68), std::vector<int>{3});  // slot 19's X1
        EXPECT_TRUE(UseKinds(collector, 69).empty());             // X2
        EXPECT_TRUE(UseKinds(collector, 64).empty());             // option A
        EXPECT_EQ(UseKinds(collector, 99), std::vector<int>{3});  // the list's address, flagged
        EXPECT_TRUE(UseKinds(collector, 118).empty());            // the large options record's
        if (sixteen)
        {
            EXPECT_EQ(UseKinds(collector, 0x200 + 17), std::vector<int>{2});
            EXPECT_TRUE(UseKinds(collector, 102).empty());
        }
        else
            EXPECT_EQ(UseKinds(collector, 102), (std::vector<int>{2, 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, LoggingSettings450Test, ::testing::ValuesIn(kLibraries450),
                         &Library450Name);
INSTANTIATE_TEST_SUITE_P(Rask, RaskLoggingSettings450Test, ::testing::Values(kLibraries450[0]), &Library450Name);
} // namespace LoggingSettings450Tests
