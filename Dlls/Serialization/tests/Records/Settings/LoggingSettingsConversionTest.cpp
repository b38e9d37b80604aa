// The logging-settings file made from the project's settings and read back into them: a logging
// group's record and header lines against the layout tables, the offsets of a file without groups,
// a full bundle through the stored bytes, and the file's write and read with their refusals.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace LoggingSettingsConversionTests
{
// Short label values keep the expected header lines readable: "No" is the label in the line
// "No","7", and EB names the event-bit method after SM. The fixture writes this text to
// Labels.ini, and the database double hands out that path.
const char kLabels[] = "[LOGGING_SETTINGS_HEADER]\r\nProjectName=PN\r\nFileType=FT\r\nLoggingData=LD\r\n"
                       "LoggingNo=No\r\nSource=Src\r\nSamplingMethod=SM\r\nTimeSec=Sec\r\nFixedPeriod=FP\r\n"
                       "EventBit=EB\r\nEventWord=EW\r\nDevice=Dev\r\n"
                       "[OPERATION_LOG_HEADER]\r\nProjectName=PN\r\nFileType=FT\r\nOperationLogData=OLD\r\n";

// Eight bytes per device address: the device code, 0, 255, 0, then the 32-bit number. Address(1,
// 100) matches the device the fixture adds as D100.
std::string Address(uint8_t device, uint32_t number)
{
    return ExpectedBytes().U8(device).U8(0).U8(255).U8(0).U32(number).Bytes();
}

// An unused address slot isn't all zeros, because its third byte still holds 255. Zero-filled
// areas of a record therefore have to be spelled out separately in the expected bytes.
std::string Empty()
{
    return Address(0, 0);
}

// A constant takes the same eight bytes as an address but without the 255 marker: the value in the
// first two bytes, then zeros.
std::string Value16(uint16_t value)
{
    return ExpectedBytes().U16(value).U16(0).U32(0).Bytes();
}

// A text item is a four-byte prefix (size, format, zero word) followed by the padded text. The
// size covers the text field only, so "Temp" gives 8 and the whole item takes 12 bytes.
std::string TextItem(const std::string& text, uint8_t format = 0)
{
    // Rounding down and adding four leaves room for at least one terminating zero: 7 characters
    // give 8, 8 give 12. The size is one byte, so the text must stay under 252 characters.
    const uint8_t size = static_cast<uint8_t>(text.size() / 4 * 4 + 4);
    return ExpectedBytes().U8(size).U8(format).U16(0).PaddedText(text).Bytes();
}

// Each test gets its own message doubles, three known devices and a temporary folder, so the
// conversion can ask for texts, labels and names without the real services. The helpers build the
// bundles that the tests then alter.
class LoggingSettingsConversion : public ::testing::Test
{
protected:
    LoggingSettingsConversion()
        : m_devices(m_services.m_process), m_labelFile(m_folder.Write("Labels.ini", kLabels))
    {
        // The conversion fetches its texts by message: the text id comes in wParam and lParam
        // points to the CString to fill. Returning 0 marks a message as unanswered.
        m_services.m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT)
                    return 0;
                CString& text = *reinterpret_cast<CString*>(lParam);
                // The suffix and the name pattern are fixed here because expected bytes depend on
                // them. For group 7 the pattern "LOG%02dA" gives LOG07A, stored with the suffix as
                // LOG07A.CSV.
                if (wParam == TXT_UI_SER_FILE_NAME_SUFFIX)
                    text = ".CSV";
                else if (wParam == TXT_UI_SER_LOGGING_FILE_1)
                    text = "LOG%02dA";
                else
                    text = ServiceDoubles::UiText(static_cast<UINT>(wParam));
                return 1;
            });
        // The lambda captures the fixture because the label file's path is known only once the
        // temporary folder exists. The version is answered as a float and appears in the header
        // line as "4.7000".
        m_services.m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_LOG_LABEL_FILE)
                    *reinterpret_cast<CString*>(lParam) = m_labelFile.c_str();
                else if (message == WM_PDB_GET_LOGGING_SETTINGS_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "vql";
                else if (message == WM_PDB_GET_VERSION)
                    *reinterpret_cast<float*>(lParam) = 4.7f;
                else
                    return 0;
                return 1;
            });
        // The name answered here must agree with the one set in Bundle(): the header lines show
        // it, and the settings file is looked for as Line.vql.
        m_services.m_projects.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_NAME)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "Line";
                return 1;
            });
        // The returned ids are what the settings hold as tags. In the file, the same devices
        // appear as addresses with numbers 100, 200 and 300, and in header lines by their names.
        m_d100 = m_devices.Add(1, 0, 100, 255, "D100");
        m_d200 = m_devices.Add(1, 0, 200, 255, "D200");
        m_d300 = m_devices.Add(1, 0, 300, 255, "D300");
    }

    // An event-bit group with a control address, three unnamed items, a default file name, an
    // output, a signal and its group bit.
    LogSettings EventGroup() const
    {
        LogSettings entry;
        // Code 0 puts the group in use. An entry left alone has code 1, which is how the tests
        // recognise a slot that the conversion did not fill.
        entry.m_LoggingCode = 0;
        entry.m_SourceTag = m_d100;
        entry.m_SourceOption = 1;
        // Method 1 samples on an event, so the header ends with the label EB and the event device.
        // With a fixed period it ends with the time instead.
        entry.m_SamplingMethod = 1;
        entry.m_EventTag = m_d200;
        entry.m_Control3Enabled = 1;
        entry.m_Control3Tag = m_d300;
        entry.m_Control3Value = 7;
        entry.m_TitleText = "Temp";
        // The three items have no names, so the conversion supplies Data000, Data001 and Data002.
        // Their types 0, 2 and 6 cover different format bytes.
        entry.m_LogItems.SetSize(3);
        entry.m_LogItems[1].m_ItemDataType = 2;
        entry.m_LogItems[1].m_ItemDisplayFlag = 1;
        entry.m_LogItems[2].m_ItemDataType = 6;
        entry.m_ItemCount = 3;
        // Enabled without a name: the conversion has to build the default from the group's number.
        entry.m_FileName1Enabled = 1;
        entry.m_OutputTag1 = m_d100;
        entry.m_OutputOption4 = 1;
        entry.m_OutputTag4 = m_d200;
        entry.m_Signal1Enabled = 1;
        entry.m_Signal1Tag = m_d300;
        entry.m_Signal1Width = 3;
        entry.m_GroupBitEnabled = 1;
        entry.m_GroupBitTag = m_d200;
        return entry;
    }

    ProjectSettingsBundle Bundle() const
    {
        ProjectSettingsBundle bundle;
        // All twenty slots must exist before a test fills one by index. They start out of use, so
        // a test turns on just the groups it needs.
        bundle.m_LoggingSettings.m_Entries.SetSize(CLoggingSettingsCodec470::kGroupCount);
        bundle.m_Settings.m_ProjectFolder = m_folder.Path().c_str();
        bundle.m_Settings.m_ProjectName = "Line";
        return bundle;
    }

    // Members are built in this order, and the constructor relies on it: the device double takes a
    // service from m_services, and the label file is written through m_folder.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices;
    TempFolder m_folder;
    std::string m_labelFile;
    uint32_t m_d100 = 0;
    uint32_t m_d200 = 0;
    uint32_t m_d300 = 0;
};

TEST_F(LoggingSettingsConversion, AGroupInUseIsItsRecordWithItemsAndHeaderLines)
{
    ProjectSettingsBundle bundle = Bundle();
    // The slot index is zero-based and the group number is not. With logging number 0 the number
    // comes from the slot, so index 6 appears as "7" in the header and as 07 in the file name.
    bundle.m_LoggingSettings.m_Entries[6] = EventGroup(); // group 7, its logging number 0
    CLoggingSettingsCodec470 image;
    ASSERT_EQ(image.FromProjectSettings(bundle), 1);

    // The header is stored as one text item after the data items. Its lines are separated by CR
    // LF, with an empty line after the project part and no line break after the last line.
    const std::string header = "\"PN\",\"Line\",\"4.7000\"\r\n\"FT\",\"LD\"\r\n\r\n\"No\",\"7\"\r\n"
                               "\"Src\",\"D100\"\r\n\"SM\",\"EB\"\r\n\"Dev\",\"D200\"";
    // Both offsets count from behind the four-byte head. 240 fixed bytes plus 12 for LOG07A.CSV
    // put the first item at 252; the title and three data items of 12 bytes each put the header
    // item at 300. In the output part, the signal's width 3 is stored as the bit mask 7. Item
    // formats combine type and display flag: type 2 gives 0x0A, and its flag adds 0x20 to make
    // 0x2A.
    const std::string expected =
        ExpectedBytes()
            .U8(1).U8(0).U16(4)
            .U32(240 + 12).U32(240 + 12 + 12 + 3 * 12)
            .U16(0x08).U16(0).U16(0).U16(7).U32(127).U32(0x02)
            .Raw(Empty()).U16(0x02).U16(0)
            .Raw(Address(1, 100)).U16(0x0A).U16(0)
            .Raw(Address(1, 200))
            .Raw(Empty()).Raw(Empty()).Raw(Address(1, 300)).Raw(Empty())
            .U32(68 + 12).U8(0x01).U8(0x20).U16(0)
            .Raw(Address(1, 100)).Raw(Address(1, 200)).Raw(Empty()).Raw(Empty())
            .U8(1).U8(7).U16(0).Raw(Address(1, 300))
            .U8(0).U8(0).U16(0).Raw(Empty())
            .U16(12).U16(0).PaddedText("LOG07A.CSV")
            .U8(0).U8(0x01).U8(1).U8(0x03)
            .Raw(Empty()).Raw(Value16(5)).Raw(Empty()).Raw(Value16(1)).Raw(Value16(1)).Raw(Empty())
            .Raw(Address(1, 200))
            .Raw(std::string(24, '\0'))
            .Raw(TextItem("Temp")).Raw(TextItem("Data000", 0x02)).Raw(TextItem("Data001", 0x2A))
            .Raw(TextItem("Data002", 0x0D)).Raw(TextItem(header))
            .Bytes();
    EXPECT_EQ(ArchiveImage::Store([&](CArchive& ar) { image.m_Groups[6].Serialize(ar, false); }), expected);
    // The group bits are numbered by slot index, so the group shown as 7 sets bit 6.
    EXPECT_EQ(image.m_GroupBits.m_Bits, 1u << 6);
    EXPECT_FALSE(image.m_Groups[5].m_Head.IsInUse());
}

// A fixed period has no event device: the period itself takes the first source slot as a constant.
// Numeric column names replace the title and item texts with their numbers.
TEST_F(LoggingSettingsConversion, AFixedPeriodGroupWithNumberedColumnsStoresPeriodAndNumbers)
{
    ProjectSettingsBundle bundle = Bundle();
    LogSettings& entry = bundle.m_LoggingSettings.m_Entries[0];
    entry.m_LoggingCode = 0;
    // A logging number other than 0 takes precedence over the slot, so this first slot is labelled
    // "12" and not "1".
    entry.m_LoggingNumber = 12;
    entry.m_SamplingPeriod = 0x1234;
    entry.m_NumericColumnNames = 1;
    entry.m_TitleNumber = 41;
    entry.m_LogItems[0].m_ItemNumber = 42;
    CLoggingSettingsCodec470 image;
    ASSERT_EQ(image.FromProjectSettings(bundle), 1);
    const LogSectionImage& group = image.m_Groups[0];
    // Exactly eight bytes are written straight from memory, so the source's in-memory layout has
    // to equal the stored one. The header shows the same period in decimal: 0x1234 is 4660.
    EXPECT_EQ(ArchiveImage::Store([&](CArchive& ar) { ar.Write(&group.m_Sources[0], 8); }), Value16(0x1234));
    // Title, the single item a new entry starts with, and the header lines.
    ASSERT_EQ(group.m_Items.size(), 3u);
    EXPECT_EQ(group.m_Items[0].m_Number, 41);
    EXPECT_EQ(group.m_Items[1].m_Number, 42);
    EXPECT_EQ(group.m_Items[1].StoredSize(), 8u) << "a number and an empty text";
    // Just the end of the header is compared, since the project lines are covered by the event
    // group's test. No source tag was set, so the source's name is an empty pair of quotes.
    const std::string lastLines = "\"No\",\"12\"\r\n\"Src\",\"\"\r\n\"SM\",\"FP\"\r\n\"Sec\",\"4660\"";
    const std::string header(group.m_Items[2].m_Text);
    EXPECT_EQ(header.substr(header.size() - lastLines.size()), lastLines);
}

// Twenty groups out of use and no operation log: 4 zero bytes each, the offsets as the table gives.
TEST_F(LoggingSettingsConversion, AFileWithoutGroupsHasItsOffsetsFromTheOutputNames)
{
    ProjectSettingsBundle bundle = Bundle();
    CLoggingSettingsCodec470 image;
    ASSERT_EQ(image.FromProjectSettings(bundle), 1);
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { image.Serialize(ar); });
    // The six output-name entries take 8 bytes each here, so the groups start at 116. Twenty
    // unused groups at 4 bytes put the operation log at 196, and its own 4 bytes put the next
    // block at 200.
    const uint32_t groupArea = 68 + 6 * 8;
    EXPECT_EQ(image.m_BlockOffsets[0], 32u);
    EXPECT_EQ(image.m_BlockOffsets[1], groupArea);
    EXPECT_EQ(image.m_BlockOffsets[2], groupArea + 80);
    EXPECT_EQ(image.m_BlockOffsets[3], groupArea + 84);
    EXPECT_EQ(bytes.substr(groupArea, 84), std::string(84, '\0'));
    EXPECT_EQ(bytes.size(), image.StoredSize());
    // The file starts with five 32-bit offsets and six 16-bit words, 32 bytes in all, which is why
    // the first block lies at 32. The fifth offset is taken from the image itself, so this
    // comparison doesn't check it independently.
    EXPECT_EQ(bytes.substr(0, 32), ExpectedBytes()
                                       .U32(32).U32(groupArea).U32(groupArea + 80).U32(groupArea + 84)
                                       .U32(image.m_BlockOffsets[4])
                                       .U16(1024).U16(1024).U16(1024).U16(0).U16(1024).U16(0)
                                       .Bytes());
}

// Settings are chosen to differ from slot to slot and bit to bit, so that a value stored in the
// wrong place would show. The path is bundle, image, bytes, a second image and a second bundle.
TEST_F(LoggingSettingsConversion, ABundleReadsBackThroughTheStoredFile)
{
    ProjectSettingsBundle bundle = Bundle();
    bundle.m_LoggingSettings.m_Entries[6] = EventGroup();
    bundle.m_Settings.m_OperationLogEntryCount = 300;
    LargeOptionsSetting& log = bundle.m_OperationLogSettings;
    log.m_OpLogEnabled = 1;
    log.m_OpLogMode = 1;
    log.m_OpLogModeTag = m_d300;
    log.m_OpLogTag2Enabled = 1;
    log.m_OpLogTag2 = m_d100;
    log.m_OpLogTag3Enabled = 1;
    log.m_OpLogValueB = 9;
    log.m_OutputNameEnabled[2] = 1;
    log.m_Texts.m_OutputNames[2] = "Who";
    log.m_Texts.m_OperationLogNames[6] = "What";
    log.m_FileName2Enabled = 1;
    log.m_FileName2 = "OPS";
    // The table is laid out as channel times 16 plus bit, so cell 2 * 16 + 5 = 37 is bit 5 of the
    // third channel. That is the last of the three channels in use.
    CellTableSetting& alarms = bundle.m_CellTable = CellTableSetting(128, 16);
    alarms.m_ChannelCount = 3;
    // With 0 each bit keeps an address of its own, which lets bit 5 below carry a device that its
    // neighbours don't have.
    alarms.m_SingleChannelAddress = 0;
    alarms.m_AlarmTag2Enabled = 1;
    alarms.m_AlarmTag2 = m_d200;
    alarms.m_RecordOptions[4] = 1;
    alarms.m_OrderFlagA = 0;
    alarms.m_OrderFlagB = 1;
    alarms.m_FileName1Enabled = 1; // empty: takes its default
    alarms.m_Cells[2 * 16 + 5].BitTag() = m_d300;
    alarms.m_Cells[2 * 16 + 5].BitValueB() = 77;
    alarms.m_Cells[1 * 16].BitFlagA() = 1;
    OptionsSetting condition;
    condition.EntryTag() = m_d100;
    condition.CondEnabled(1) = 1;
    // 70000 doesn't fit in 16 bits; cut to a word it would come back as 4464.
    condition.CondValue(1, 5) = 70000;
    condition.CondTag(1, 2) = m_d200;
    bundle.m_EntryTableSetting.m_Options.Add(condition);

    CLoggingSettingsCodec470 written;
    ASSERT_EQ(written.FromProjectSettings(bundle), 1);
    // FromProjectSettings also changes the bundle it reads: the default alarm file name is written
    // back into the settings.
    EXPECT_EQ(bundle.m_CellTable.m_FileName1, ServiceDoubles::UiText(TXT_UI_SER_ALARM_LOG_FILE_1));
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { written.Serialize(ar); });
    // The size has to be right first, because the last entry is located from the end of the bytes.
    // It is 128 long: an 8-byte address and two halves of 60. Each half has 4 bytes before its
    // 8-byte fields, so field 5 of the second half starts at 8 + 60 + 4 + 32 = 104.
    ASSERT_EQ(bytes.size(), written.StoredSize());
    // The mode is stored one higher, which leaves 0 for a file without an operation log.
    EXPECT_EQ(bytes[written.m_BlockOffsets[2]], 2) << "an operation log in mode 1";
    // The last entry's second half: field 5 holds the constant 70000 (0x00011170).
    EXPECT_EQ(bytes.substr(bytes.size() - 128 + 8 + 60 + 4 + 32, 8), ExpectedBytes().U32(70000).U32(0).Bytes());

    CLoggingSettingsCodec470 read;
    // Starts at a value other than the expected result, so a load that never ran its callback
    // fails the check.
    int loaded = -1;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded = read.Serialize(ar); });
    ASSERT_EQ(loaded, 1);
    ProjectSettingsBundle back;
    // The receiving table is given its dimensions before the conversion, matching the 128 channels
    // of 16 bits that were written. The logging entries need no such step: their list is empty of
    // preparation here and must come back with 20.
    back.m_CellTable = CellTableSetting(128, 16);
    ASSERT_EQ(read.ToProjectSettings(back), 1);

    ASSERT_EQ(back.m_LoggingSettings.m_Entries.GetSize(), 20);
    const LogSettings& group = back.m_LoggingSettings.m_Entries[6];
    EXPECT_EQ(group.m_LoggingCode, 0u);
    EXPECT_EQ(group.m_SamplingMethod, 1u);
    EXPECT_EQ(group.m_SourceTag, m_d100);
    EXPECT_EQ(group.m_EventTag, m_d200);
    EXPECT_EQ(group.m_Control3Tag, m_d300);
    EXPECT_EQ(group.m_Control3Value, 7u);
    EXPECT_EQ(group.m_FileName1, "LOG07A") << "the default name without its suffix";
    EXPECT_EQ(group.m_Signal1Width, 3u);
    EXPECT_EQ(group.m_GroupBitTag, m_d200);
    ASSERT_EQ(group.m_LogItems.GetSize(), 3);
    EXPECT_EQ(group.m_LogItems[1].m_ItemDataType, 2u);
    EXPECT_EQ(group.m_LogItems[1].m_ItemDisplayFlag, 1u);
    // The round trip isn't an exact copy: a name made up while writing comes back as the item's
    // real name.
    EXPECT_EQ(group.m_LogItems[2].m_ItemName, "Data002");
    // The group's source option is copied to its items on reading; EventGroup() sets it for the
    // group alone.
    EXPECT_EQ(group.m_LogItems[0].m_SourceOptionCopy, 1u);
    EXPECT_EQ(group.m_TitleText, "Temp");
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[5].m_LoggingCode, 1u) << "an empty slot keeps its entry";

    EXPECT_EQ(back.m_Settings.m_OperationLogEntryCount, 300);
    EXPECT_EQ(back.m_Settings.m_ProjectLogFlag, 1u);
    EXPECT_EQ(back.m_LoggingSettings.m_ListFlag0, 1u);
    const LargeOptionsSetting& logBack = back.m_OperationLogSettings;
    EXPECT_EQ(logBack.m_OpLogEnabled, 1u);
    EXPECT_EQ(logBack.m_OpLogMode, 1u);
    EXPECT_EQ(logBack.m_OpLogModeTag, m_d300);
    EXPECT_EQ(logBack.m_OpLogTag2, m_d100);
    EXPECT_EQ(logBack.m_OpLogValueB, 9u);
    EXPECT_EQ(logBack.m_OutputNameEnabled[2], 1u);
    EXPECT_EQ(logBack.m_Texts.m_OutputNames[2], "Who");
    EXPECT_EQ(logBack.m_Texts.m_OutputNumbers, (std::array<uint16_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(logBack.m_Texts.m_OperationLogNames[6], "What");
    EXPECT_EQ(logBack.m_FileName2, "OPS");

    const CellTableSetting& alarmsBack = back.m_CellTable;
    EXPECT_EQ(alarmsBack.m_ChannelCount, 3u);
    EXPECT_EQ(alarmsBack.m_SingleChannelAddress, 0u);
    EXPECT_EQ(alarmsBack.m_AlarmTag2, m_d200);
    EXPECT_EQ(alarmsBack.m_RecordOptions[4], 1u);
    EXPECT_EQ(alarmsBack.m_OrderFlagB, 1u);
    EXPECT_EQ(alarmsBack.m_OrderFlagA, 0u);
    EXPECT_EQ(alarmsBack.m_FileName1, ServiceDoubles::UiText(TXT_UI_SER_ALARM_LOG_FILE_1));
    CellTableSetting& cells = back.m_CellTable;
    EXPECT_EQ(cells.m_Cells[2 * 16 + 5].BitTag(), m_d300);
    EXPECT_EQ(cells.m_Cells[2 * 16 + 5].BitValueB(), 77);
    EXPECT_EQ(cells.m_Cells[1 * 16].BitFlagA(), 1u);
    // The neighbouring bit stays clear, so a flag is not spread over its channel.
    EXPECT_EQ(cells.m_Cells[1 * 16 + 1].BitFlagA(), 0u);

    ASSERT_EQ(back.m_EntryTableSetting.m_Options.GetSize(), 1);
    OptionsSetting conditionBack(back.m_EntryTableSetting.m_Options[0]);
    EXPECT_EQ(conditionBack.EntryTag(), m_d100);
    EXPECT_EQ(conditionBack.CondEnabled(1), 1u);
    EXPECT_EQ(conditionBack.CondValue(1, 5), 70000u);
    EXPECT_EQ(conditionBack.CondTag(1, 2), m_d200);
}

// One channel address each: every bit of a channel reads back with it.
TEST_F(LoggingSettingsConversion, ASingleChannelAddressServesEveryBitOfItsChannel)
{
    ProjectSettingsBundle bundle = Bundle();
    bundle.m_CellTable = CellTableSetting(128, 16);
    // The single-address setting keeps its initial value here, in contrast to the full round trip,
    // which turns it off.
    bundle.m_CellTable.m_ChannelCount = 2;
    bundle.m_CellTable.m_Cells[16].BitTag() = m_d200;
    bundle.m_CellTable.m_Cells[17].BitTag() = m_d300; // not stored: only the first bit's address
    CLoggingSettingsCodec470 image;
    ASSERT_EQ(image.FromProjectSettings(bundle), 1);
    // Two channels give two stored addresses, not 32.
    EXPECT_EQ(image.m_AlarmLog.m_GroupAddresses.size(), 2u);
    ProjectSettingsBundle back;
    back.m_CellTable = CellTableSetting(128, 16);
    ASSERT_EQ(image.ToProjectSettings(back), 1);
    // Cells 16 to 31 all take the first bit's device, including cell 17, whose own device is lost
    // in the conversion.
    for (int bit = 0; bit < 16; ++bit)
        EXPECT_EQ(back.m_CellTable.m_Cells[16 + bit].BitTag(), m_d200) << bit;
}

TEST_F(LoggingSettingsConversion, TheFileIsWrittenWholeOrNotAtAll)
{
    // Answers the message boxes a refused write brings up, so the test doesn't wait for a user,
    // and counts them.
    MessageBoxAnswerer boxes;
    ProjectSettingsBundle bundle = Bundle();
    bundle.m_LoggingSettings.m_Entries[6] = EventGroup();
    const std::string path = m_folder.File("Line.vql");
    {
        CLoggingSettingsCodec470 image;
        ASSERT_EQ(image.WriteSettingsFile(&bundle), 1);
        EXPECT_EQ(TempFolder::Read(path).size(), image.StoredSize());
    }
    // Kept as the reference for the refusals below: after each of them the file on disk must still
    // have these bytes.
    const std::string saved = TempFolder::Read(path);

    ProjectSettingsBundle unsaved = Bundle();
    unsaved.m_Settings.m_ProjectFolder.Empty();
    EXPECT_EQ(CLoggingSettingsCodec470().WriteSettingsFile(&unsaved), 1) << "a project without a folder";
    EXPECT_EQ(CLoggingSettingsCodec470().WriteSettingsFile(nullptr), 0);

    // Room for the old file is not room for a bigger one: the real size is checked.
    const SafeSettingsFileWrite::FreeSpaceQuery realSpace = SafeSettingsFileWrite::s_freeSpace;
    // The query is a static member, shared by every write in the process. One free byte is too few
    // for any settings file.
    SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return 1; };
    ProjectSettingsBundle bigger = Bundle();
    bigger.m_LoggingSettings.m_Entries[6] = EventGroup();
    bigger.m_LoggingSettings.m_Entries[7] = EventGroup();
    EXPECT_EQ(CLoggingSettingsCodec470().WriteSettingsFile(&bigger), 0);
    // The count covers the whole test so far, so the calls without a folder or a bundle showed no
    // box.
    EXPECT_EQ(boxes.Count(), 1u);
    // Put back before the next write, so that the following refusal comes from the channel count
    // and not from the free space. The checks in between are EXPECTs, which don't leave the test
    // early and skip this line.
    SafeSettingsFileWrite::s_freeSpace = realSpace;

    // One channel above the 128 the file has room for.
    bigger.m_CellTable = CellTableSetting(129, 16);
    bigger.m_CellTable.m_ChannelCount = 129;
    EXPECT_EQ(CLoggingSettingsCodec470().WriteSettingsFile(&bigger), 0)
        << "more channels than the file holds";
    EXPECT_EQ(TempFolder::Read(path), saved);

    ProjectSettingsBundle back = Bundle();
    ASSERT_EQ(CLoggingSettingsCodec470().ReadSettingsFile(&back), 1);
    EXPECT_EQ(back.m_LoggingSettings.m_Entries[6].m_EventTag, m_d200);
}

// Reading must finish completely before the bundle is changed. Each pass starts from a bundle with
// recognisable values and looks for traces of the file in it.
TEST_F(LoggingSettingsConversion, AShortOrMissingFileLeavesTheBundleAsItWas)
{
    ProjectSettingsBundle bundle = Bundle();
    bundle.m_LoggingSettings.m_Entries[6] = EventGroup();
    ASSERT_EQ(CLoggingSettingsCodec470().WriteSettingsFile(&bundle), 1);
    const std::string path = m_folder.File("Line.vql");
    const std::string whole = TempFolder::Read(path);

    // The lengths end the file at once, inside the 32-byte file header, in the middle, and one
    // byte before the end. The last one shows that even a nearly complete read changes nothing.
    for (size_t length : {size_t(0), size_t(20), whole.size() / 2, whole.size() - 1})
    {
        m_folder.Write("Line.vql", whole.substr(0, length));
        ProjectSettingsBundle untouched = Bundle();
        // 55 is a marker the written file doesn't hold. Likewise slot 6 is in use in the file but
        // not in this bundle, so its code would turn from 1 to 0 if groups were taken over early.
        untouched.m_OperationLogSettings.m_OpLogValueA = 55;
        EXPECT_EQ(CLoggingSettingsCodec470().ReadSettingsFile(&untouched), 0) << length;
        EXPECT_EQ(untouched.m_LoggingSettings.m_Entries[6].m_LoggingCode, 1u) << length;
        EXPECT_EQ(untouched.m_OperationLogSettings.m_OpLogValueA, 55u) << length;
    }
    DeleteFileA(path.c_str());
    ProjectSettingsBundle missing = Bundle();
    EXPECT_EQ(CLoggingSettingsCodec470().ReadSettingsFile(&missing), 0);
    EXPECT_EQ(CLoggingSettingsCodec470().ReadSettingsFile(nullptr), 0);
}
} // namespace LoggingSettingsConversionTests
