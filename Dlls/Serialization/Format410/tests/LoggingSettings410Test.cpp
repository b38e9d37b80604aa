// The logging-settings file of format 4.10 through requests 1081 and 1082 of the installed library:
// golden files built from the file's layout table load into the project's settings and save back byte
// for byte; the settings give the layout's offsets and defaults; damaged files and alarm logs the
// image has no room for are refused and change nothing.
#include "SideFiles410Fixture.h"

#include <cstring>
#include <map>
#include <random>

#include "CCrossRefRegistry.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "LoggingSettings410Golden.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SeededMutation.h"

namespace LoggingSettings410Tests
{
using golden410::Empty;
using golden410::ItemSize;
using golden410::Ref;
using golden410::Value16;

std::string Golden(uint8_t groups = 0, bool perChannel = false)
{
    return golden410::LoggingSettingsFile(groups, perChannel);
}

class LoggingSettings410Test : public SideFiles410Fixture
{
protected:
    LoggingSettings410Test()
    {
        m_devices.Add(1, 0, 100, 255, "D100");
        m_devices.Add(1, 0, 101, 255, "D101");
        m_devices.Add(1, 0, 102, 255, "D102");
    }
    ProjectSettingsBundle Project() const { return LoggingProject(); }
    std::string Path() const { return File("PRJ.log"); }

    DeviceManagerDouble m_devices{m_process};
};

TEST_F(LoggingSettings410Test, AGoldenFileLoadsIntoTheSettingsAndSavesBackByteForByte)
{
    const std::string golden = Golden();
    m_folder.Write("PRJ.log", golden);
    ProjectSettingsBundle bundle = Project();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const LogSettingsTable& logs = bundle.m_LoggingSettings;
    ASSERT_EQ(logs.m_Entries.GetSize(), 20);
    EXPECT_EQ(logs.m_Entries[0].m_LoggingCode, 1u);
    const LogSettings& entry = logs.m_Entries[1];
    EXPECT_EQ(entry.m_LoggingCode, 0u);
    EXPECT_EQ(entry.m_SamplingMethod, 0u);
    EXPECT_EQ(entry.m_SamplingPeriod, 3600u);
    EXPECT_EQ(entry.m_SourceTag, 1u);
    EXPECT_EQ(entry.m_Control1Enabled, 1u);
    EXPECT_EQ(entry.m_Control1Tag, 2u);
    EXPECT_EQ(entry.m_Control2Enabled, 0u);
    EXPECT_EQ(entry.m_ItemCount, 2u); // LastItemIndex 3 less one
    EXPECT_EQ(std::string(entry.m_TitleText), "Log");
    ASSERT_EQ(entry.m_LogItems.GetSize(), 2);
    EXPECT_EQ(std::string(entry.m_LogItems[0].m_ItemName), "A");
    EXPECT_EQ(entry.m_LogItems[0].m_ItemDataType, 0u);
    EXPECT_EQ(std::string(entry.m_LogItems[1].m_ItemName), "Temp");
    EXPECT_EQ(entry.m_LogItems[1].m_ItemDataType, 4u);
    EXPECT_EQ(entry.m_LogItems[1].m_ItemDisplayFlag, 1u);

    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(TempFolder::Read(Path()), golden);
}

TEST_F(LoggingSettings410Test, AlarmGroupsUpToTheImagesRoomRoundTripAndMoreAreRefused)
{
    for (uint8_t groups : {uint8_t(2), uint8_t(64)})
    {
        SCOPED_TRACE(static_cast<int>(groups));
        const std::string golden = Golden(groups);
        ASSERT_EQ(Golden(groups, true).size(), golden.size() + groups * 120u); // 15 more addresses a group
        m_folder.Write("PRJ.log", golden);
        ProjectSettingsBundle bundle = Project();
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
        EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, groups);
        EXPECT_EQ(bundle.m_CellTable.m_SingleChannelAddress, 1u);
        ASSERT_GE(bundle.m_CellTable.m_Cells.GetSize(), 16 * groups);
        EXPECT_EQ(bundle.m_CellTable.m_Cells[0].m_BitTag, 3u);
        EXPECT_EQ(bundle.m_CellTable.m_Cells[16 * groups - 1].m_BitTag, 3u);
        DeleteFileA(Path().c_str());
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
        EXPECT_EQ(TempFolder::Read(Path()), golden);
    }

    // 65 groups: a file that holds them is refused and changes nothing; settings with them write nothing
    m_folder.Write("PRJ.log", Golden(65));
    ProjectSettingsBundle refused = Project();
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &refused), 0);
    EXPECT_EQ(refused.m_LoggingSettings.m_Entries.GetSize(), 0);
    EXPECT_EQ(refused.m_CellTable.m_ChannelCount, 0u);
    refused.m_CellTable.m_ChannelCount = 65;
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &refused), 0);
    EXPECT_EQ(TempFolder::Read(Path()), Golden(65));
}

TEST_F(LoggingSettings410Test, SettingsWithoutEntriesOrOperationLogGiveTheLayoutsOffsets)
{
    ProjectSettingsBundle bundle = Project();
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string file = TempFolder::Read(Path());
    ASSERT_GE(file.size(), 32u);
    uint32_t offsets[5];
    memcpy(offsets, file.data(), sizeof offsets);
    EXPECT_EQ(offsets[0], 32u);
    EXPECT_EQ(offsets[1], 32u + 20 + 6 * 8);                       // six empty name items
    EXPECT_EQ(offsets[1], offsets[2] - 80);                        // twenty four-byte zero heads
    EXPECT_EQ(file.substr(offsets[1], 84), std::string(84, '\0')); // and the operation log's
    EXPECT_EQ(offsets[3], offsets[2] + 4);
    EXPECT_EQ(file.size(), offsets[4] + 4u);
}

TEST_F(LoggingSettings410Test, AnEmptyProjectFolderWritesNothing)
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectName = "PRJ";
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 0);
}

// Seeded damage to the golden: whatever is refused leaves the settings as they were, and nothing
// reads past the file.
TEST_F(LoggingSettings410Test, DamagedFilesAreRefusedWithoutChangingTheSettings)
{
    const std::string golden = Golden(2);
    std::mt19937 random(4100);
    int refused = 0;
    for (int index = 0; index < 300; ++index)
    {
        m_folder.Write("PRJ.log", Mutate(golden, random));
        ProjectSettingsBundle bundle = Project();
        if (Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle) == 0)
        {
            ++refused;
            ASSERT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 0) << "case " << index;
            ASSERT_EQ(bundle.m_CellTable.m_ChannelCount, 0u) << "case " << index;
        }
    }
    EXPECT_GT(refused, 50);
}

TEST_F(LoggingSettings410Test, TheAlarmGroupCodeIsStoredByTheFormatsMapAndReadBack)
{
    const struct
    {
        uint32_t code;
        uint8_t stored;
    } cases[] = {{0, 1}, {1, 0}, {2, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        ProjectSettingsBundle bundle = Project();
        bundle.m_CellTable.m_ChannelCount = 1;
        for (int i = 0; i < 16; ++i)
            bundle.m_CellTable.m_Cells[i].m_BitCode = c.code;
        ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
        const std::string file = TempFolder::Read(Path());
        uint32_t alarmLog = 0;
        memcpy(&alarmLog, file.data() + 12, 4);
        ASSERT_GT(file.size(), alarmLog + 112 + 8u);
        EXPECT_EQ(static_cast<uint8_t>(file[alarmLog + 112 + 4]), c.stored); // the group unit's code byte

        ProjectSettingsBundle read = Project();
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &read), 1);
        EXPECT_EQ(read.m_CellTable.m_Cells[0].m_BitCode, c.code);
    }
}

// The use kinds the collector holds for device 1's address number, in order.
std::vector<int> UseKinds(const CCrossRefRegistry& collector, uint32_t number)
{
    std::vector<int> kinds;
    for (const auto& entry : collector.TagUses())
        if (entry->m_Address.m_DeviceNumber == 1 && entry->m_Address.m_AddressNumber == number)
            for (const auto& use : entry->m_Uses)
                kinds.push_back(UsageItem::ScreenKind(*use));
    return kinds;
}

TEST_F(LoggingSettings410Test, TheStoredAddressesGoToTheCrossReferencesWithTheirUseKinds)
{
    std::string golden = Golden(2);
    // entry 2's fifth optional address D103, after its head, offsets, sampling, seven addresses and
    // option bytes A
    golden.replace(104 + 4 + 8 + 16 + 7 * 8 + 4, 8,
                   ExpectedBytes().U8(1).U8(0).U8(255).U8(0).U32(103).Bytes());
    m_folder.Write("PRJ.log", golden);
    ser410::CLoggingSettingsCodec410 codec;
    ProjectSettingsBundle bundle = Project();
    ASSERT_EQ(codec.ReadSettingsFile(&bundle), 1);
    CCrossRefRegistry collector;
    EXPECT_EQ(codec.CollectAddressUses(collector), 1);
    EXPECT_EQ(UseKinds(collector, 100), std::vector<int>{3});      // the source
    EXPECT_EQ(UseKinds(collector, 103), std::vector<int>{3});      // the fifth optional address
    EXPECT_TRUE(UseKinds(collector, 101).empty());                 // the first optional address
    EXPECT_EQ(UseKinds(collector, 102), (std::vector<int>{2, 2})); // one address a group
}

// The header texts from the label file: an event-bit entry's six lines and the operation log's two,
// captions copied as they stand (a quote in one is not doubled), no line break after the last line;
// the operation log on in its mode 1 is its full block; the file reads back and saves unchanged.
TEST_F(LoggingSettings410Test, HeaderTextsTakeTheirCaptionsFromTheLabelFile)
{
    m_labelFile =
        m_folder.Write("labels.ini", "[LOGGING_SETTINGS_HEADER]\r\nProjectName=Project\r\nFileType=Type\r\n"
                                     "LoggingData=Logging \"data\"\r\nLoggingNo=No\r\nSource=Src\r\n"
                                     "SamplingMethod=Method\r\nEventBit=Bit\r\nDevice=Dev\r\n"
                                     "[OPERATION_LOG_HEADER]\r\nProjectName=P\r\nFileType=F\r\n"
                                     "OperationLogData=Op\r\n");
    ProjectSettingsBundle bundle = Project();
    LogSettings log;
    log.m_LoggingCode = 0;
    log.m_LoggingNumber = 1;
    log.m_SamplingMethod = 1;
    log.m_SourceTag = 1; // D100
    log.m_EventTag = 2;  // D101
    bundle.m_LoggingSettings.m_Entries.Add(log);
    bundle.m_OperationLogSettings.m_OpLogEnabled = 1;
    bundle.m_OperationLogSettings.m_OpLogMode = 1;
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string file = TempFolder::Read(Path());

    const std::string entryHeader =
        "\"Project\",\"PRJ\",\"V1.00\"\r\n\"Type\",\"Logging \"data\"\"\r\n\"No\",\"1\"\r\n"
        "\"Src\",\"D100\"\r\n\"Method\",\"Bit\"\r\n\"Dev\",\"D101\"";
    EXPECT_NE(file.find(ExpectedBytes()
                            .U8(static_cast<uint8_t>(entryHeader.size() - entryHeader.size() % 4 + 4))
                            .U8(0)
                            .U16(0)
                            .PaddedText(entryHeader)
                            .Bytes()),
              std::string::npos);
    const std::string operationHeader = "\"P\",\"PRJ\",\"V1.00\"\r\n\"F\",\"Op\"";
    EXPECT_NE(file.find(ExpectedBytes()
                            .U8(static_cast<uint8_t>(operationHeader.size() - operationHeader.size() % 4 + 4))
                            .U8(0)
                            .U16(0)
                            .PaddedText(operationHeader)
                            .Bytes()),
              std::string::npos);

    uint32_t offsets[5];
    memcpy(offsets, file.data(), sizeof offsets);
    // mode 2, item index 7, the items after 160 bytes, the header item where its offset says, and the
    // alarm log right after it
    EXPECT_EQ(file.substr(offsets[2], 8), ExpectedBytes().U8(2).U8(0).U16(7).U32(160).Bytes());
    uint32_t headerAt = 0;
    memcpy(&headerAt, file.data() + offsets[2] + 8, 4);
    EXPECT_EQ(file.substr(offsets[2] + 4 + headerAt + 4, operationHeader.size()), operationHeader);
    EXPECT_EQ(offsets[3], offsets[2] + 4 + headerAt + ItemSize(operationHeader));

    ProjectSettingsBundle back = Project();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &back), 1);
    EXPECT_EQ(back.m_OperationLogSettings.m_OpLogEnabled, 1u);
    EXPECT_EQ(back.m_OperationLogSettings.m_OpLogMode, 1u);
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[0].m_EventTag, 2u);
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[0].m_LoggingNumber, 1u) << "kept by its header line";
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &back), 1);
    EXPECT_EQ(TempFolder::Read(Path()), file);
}

// A header longer than its item's one-byte size can count (a padded text of at most 252 bytes) is
// cut to its first 251 characters, where it would otherwise store a wrong size and shift every byte
// after it for a reader: the file reads back, the logging number from its third line, and saves again
// the same; the operation log's two-line header is cut the same way.
TEST_F(LoggingSettings410Test, AHeaderLongerThanItsItemHoldsIsCutToTheItem)
{
    const std::string longCaption(240, 'x');
    m_labelFile =
        m_folder.Write("labels.ini", "[LOGGING_SETTINGS_HEADER]\r\nLoggingNo=No\r\nDevice=" + longCaption +
                                         "\r\n[OPERATION_LOG_HEADER]\r\nOperationLogData=" + longCaption +
                                         longCaption + "\r\n");
    ProjectSettingsBundle bundle = Project();
    LogSettings log;
    log.m_LoggingCode = 0;
    log.m_LoggingNumber = 7;
    log.m_SamplingMethod = 1;
    log.m_SourceTag = 1; // D100
    log.m_EventTag = 2;  // D101
    bundle.m_LoggingSettings.m_Entries.Add(log);
    bundle.m_OperationLogSettings.m_OpLogEnabled = 1;
    bundle.m_OperationLogSettings.m_OpLogMode = 1;
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string file = TempFolder::Read(Path());

    const auto cut = [](std::string text)
    {
        text.resize(251);
        while (text.back() == '\r' || text.back() == '\n')
            text.pop_back();
        return text;
    };
    const std::string entryHeader =
        cut("\"\",\"PRJ\",\"V1.00\"\r\n\"\",\"\"\r\n\"No\",\"7\"\r\n\"\",\"D100\"\r\n\"\",\"\"\r\n\"" +
            longCaption + "\",\"D101\"");
    const std::string operationHeader =
        cut("\"\",\"PRJ\",\"V1.00\"\r\n\"\",\"" + longCaption + longCaption + "\"");
    for (const std::string& header : {entryHeader, operationHeader})
    {
        ASSERT_EQ(ItemSize(header), 4u + 252u);
        EXPECT_NE(file.find(ExpectedBytes().U8(252).U8(0).U16(0).PaddedText(header).Bytes()),
                  std::string::npos)
            << header;
    }
    uint32_t offsets[5];
    memcpy(offsets, file.data(), sizeof offsets);
    uint32_t headerAt = 0;
    memcpy(&headerAt, file.data() + offsets[2] + 8, 4);
    EXPECT_EQ(file.substr(offsets[2] + 4 + headerAt + 4, operationHeader.size()), operationHeader);
    EXPECT_EQ(offsets[3], offsets[2] + 4 + headerAt + ItemSize(operationHeader))
        << "the alarm log right after it";

    ProjectSettingsBundle back = Project();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &back), 1);
    ASSERT_EQ(back.m_LoggingSettings.m_Entries.GetSize(), 20);
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[0].m_LoggingNumber, 7u);
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[0].m_EventTag, 2u);
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &back), 1);
    EXPECT_EQ(TempFolder::Read(Path()), file);
}

// The room a save needs is the whole file this layout stores, the old file counting as room since it
// is replaced; one byte short refuses the save with message 264 and keeps the old file.
uint64_t s_room = 0;

TEST_F(LoggingSettings410Test, ASaveNeedsRoomForTheWholeFileAndKeepsTheOldOneWithout)
{
    m_folder.Write("PRJ.log", "old");
    ProjectSettingsBundle bundle = Project();
    ser410::CLoggingSettingsCodec410 sizing;
    ASSERT_EQ(sizing.FromProjectSettings(bundle), 1);
    const uint64_t needed = sizing.StoredSize();
    ASSERT_GT(needed, 104u + 80u * bundle.m_CellTable.m_ChannelCount); // more than the old estimate

    struct VolumeOfTheTest
    {
        VolumeOfTheTest() : real(SafeSettingsFileWrite::s_freeSpace)
        {
            SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return s_room; };
        }
        ~VolumeOfTheTest() { SafeSettingsFileWrite::s_freeSpace = real; }
        SafeSettingsFileWrite::FreeSpaceQuery real;
    } volume;
    s_room = needed - 3 - 1; // the old file's 3 bytes count
    ser410::CLoggingSettingsCodec410 refused;
    EXPECT_EQ(refused.WriteSettingsFile(&bundle), 0);
    EXPECT_EQ(TempFolder::Read(Path()), "old");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "text 264");

    s_room = needed - 3;
    ser410::CLoggingSettingsCodec410 written;
    EXPECT_EQ(written.WriteSettingsFile(&bundle), 1);
    EXPECT_EQ(TempFolder::Read(Path()).size(), needed);
}

// With one address a channel (alarm flag bit 6) each group stores sixteen addresses.
TEST_F(LoggingSettings410Test, AlarmGroupsWithAnAddressAChannelRoundTrip)
{
    const std::string golden = Golden(3, true);
    m_folder.Write("PRJ.log", golden);
    ProjectSettingsBundle bundle = Project();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(bundle.m_CellTable.m_SingleChannelAddress, 0u);
    EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, 3u);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[47].m_BitTag, 3u);
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(TempFolder::Read(Path()), golden);
}

// The channel block: the count, then per channel its address and two 60-byte records, the data type
// by this format's item codes.
TEST_F(LoggingSettings410Test, ChannelsAreStoredWithTheirTwoRecords)
{
    ProjectSettingsBundle bundle = Project();
    OptionsSetting channel;
    channel.EntryTag() = 1; // D100
    channel.CondEnabled(0) = 1;
    channel.CondDataType(0) = 1;
    channel.CondValue(0, 5) = 7;
    bundle.m_EntryTableSetting.m_Options.Add(channel);
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string file = TempFolder::Read(Path());
    uint32_t offsets[5];
    memcpy(offsets, file.data(), sizeof offsets);
    ExpectedBytes expected;
    expected.U16(1).U8(0).U8(0);
    Ref(expected, 100);
    expected.U8(1).U8(0).U8(3).U8(1); // on, constants, type 1 as 3
    for (int t = 0; t < 4; ++t)
        Empty(expected);
    Value16(expected, 7).U32(0).U32(0).U32(0).U32(0);
    expected.U8(0).U8(0).U8(2).U8(1); // off, type 0 as 2
    for (int t = 0; t < 4; ++t)
        Empty(expected);
    expected.Raw(std::string(24, '\0'));
    EXPECT_EQ(file.substr(offsets[4]), expected.Bytes());

    ProjectSettingsBundle back = Project();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &back), 1);
    ASSERT_EQ(back.m_EntryTableSetting.m_Options.GetSize(), 1);
    OptionsSetting read = back.m_EntryTableSetting.m_Options[0];
    EXPECT_EQ(read.EntryTag(), 1u);
    EXPECT_EQ(read.CondEnabled(0), 1u);
    EXPECT_EQ(read.CondDataType(0), 1u);
    EXPECT_EQ(read.CondValue(0, 5), 7u);
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &back), 1);
    EXPECT_EQ(TempFolder::Read(Path()), file);
}

// Entries of every sampling method, one with its auxiliary addresses (the eighth to tenth and the
// three tag-or-values), alarm groups of an address a channel that name messages, and the general
// block's addresses and flags, the operation log on and a channel: each address
// comes back as the tag the device manager knows, and the file saves back byte for byte.
TEST_F(LoggingSettings410Test, AFileOfEverySectionKindLoadsAndSavesBackByteForByte)
{
    golden410::LoggingFile layout = golden410::EverySectionKind();
    std::map<uint32_t, uint32_t> tagOf = {{100, 1}, {101, 2}, {102, 3}}; // the fixture's
    for (uint32_t number : golden410::Addresses(layout))
        if (tagOf.count(number) == 0)
            tagOf[number] = m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    const std::string golden = golden410::LoggingSettingsFile(layout);
    m_folder.Write("PRJ.log", golden);
    ProjectSettingsBundle bundle = Project();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const LogSettings& eventBit = bundle.m_LoggingSettings.m_Entries[4];
    EXPECT_EQ(eventBit.m_LoggingCode, 0u);
    EXPECT_EQ(eventBit.m_SamplingMethod, 1u);
    EXPECT_EQ(eventBit.m_LoggingNumber, 7u);
    EXPECT_EQ(eventBit.m_NumericColumnNames, 1u);
    EXPECT_EQ(eventBit.m_TitleNumber, 5u);
    ASSERT_EQ(eventBit.m_LogItems.GetSize(), 2);
    EXPECT_EQ(eventBit.m_LogItems[1].m_ItemNumber, 22u);
    EXPECT_EQ(eventBit.m_LogItems[1].m_ItemDataType, 2u);
    EXPECT_EQ(eventBit.m_LogItems[1].m_ItemDisplayFlag, 1u);
    const struct
    {
        const char* field;
        uint32_t tag;
        uint32_t number;
    } tags[] = {{"source", eventBit.m_SourceTag, 103},
                {"event", eventBit.m_EventTag, 96},
                {"eighth", eventBit.m_AuxTag, 112},
                {"value 1", eventBit.m_AuxValue1Tag, 113},
                {"ninth", eventBit.m_AuxModeTag, 114},
                {"value 2", eventBit.m_AuxValue2Tag, 115},
                {"value 3", eventBit.m_AuxValue3Tag, 116},
                {"tenth", eventBit.m_AuxLimitTag, 117},
                {"word source", bundle.m_LoggingSettings.m_Entries[19].m_SourceTag, 97},
                {"event word", bundle.m_LoggingSettings.m_Entries[19].m_EventTag, 98},
                {"fifth", bundle.m_LoggingSettings.m_Entries[19].m_GroupBitTag, 64},
                {"seventh", bundle.m_LoggingSettings.m_Entries[19].m_Signal2Tag, 66},
                {"fourth", bundle.m_LoggingSettings.m_Entries[19].m_Control4Tag, 69}};
    for (const auto& t : tags)
        EXPECT_EQ(t.tag, tagOf[t.number]) << t.field;
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[19].m_SamplingMethod, 2u);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[19].m_Control4Value, 9u);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[19].m_Control3Value, 8u);
    EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, 2u);
    EXPECT_EQ(bundle.m_CellTable.m_SingleChannelAddress, 0u);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[31].m_MessageNo, 32u);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[17].m_BitTag, tagOf[golden410::ChannelAddress(1, 1)]);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[9].m_BitTag, tagOf[0x211]);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmTag4Enabled, 1u);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmTag4, tagOf[0x303]);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmTag3, tagOf[0x302]);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmValueC, 5u);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmCode, 2u);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmTag5, tagOf[0x304]);
    EXPECT_EQ(bundle.m_CellTable.m_RecordOptions[3], 1u);
    EXPECT_EQ(bundle.m_CellTable.m_CardOptions[2], 1u);
    EXPECT_EQ(bundle.m_LoggingSettings.m_ListTag, tagOf[99]);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OpLogGeneralTag, tagOf[118]);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_Texts.m_OutputNamesNumeric, 1u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OpLogGeneralOption, 1u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OutputNameEnabled[1], 1u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OutputNameEnabled[2], 0u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_Texts.m_OutputNumbers[1], 12u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OpLogEnabled, 1u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OpLogMode, 1u);
    EXPECT_EQ(bundle.m_OperationLogSettings.m_OpLogModeTag, tagOf[119]);
    ASSERT_EQ(bundle.m_EntryTableSetting.m_Options.GetSize(), 1);
    EXPECT_EQ(bundle.m_EntryTableSetting.m_Options[0].CondValue(0, 5), 7u);
    DeleteFileA(Path().c_str());
    ASSERT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    const std::string written = TempFolder::Read(Path());
    size_t at = 0;
    while (at < golden.size() && at < written.size() && golden[at] == written[at])
        ++at;
    EXPECT_EQ(written, golden) << "from byte " << at;
}
} // namespace LoggingSettings410Tests
