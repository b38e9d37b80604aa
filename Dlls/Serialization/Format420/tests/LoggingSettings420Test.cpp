// The Seva format-4.20 logging-settings file through requests 1082 and 1081 of the installed
// library: the 4.10 file with the card outputs' records and file-name pairs, the sections' lengths
// counting them, each alarm channel's unit followed by its addresses; the whole file of designed
// settings, with and without the operation log, is the layout's bytes built field by field; a save
// loads back and saves again to the same bytes; a channel count past the image and damaged files are
// refused and change nothing.
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SeededMutation.h"

namespace LoggingSettings420Tests
{
uint32_t U32At(const std::string& file, size_t at)
{
    uint32_t value = 0;
    if (at + 4 <= file.size())
        memcpy(&value, file.data() + at, 4);
    return value;
}
uint16_t U16At(const std::string& file, size_t at)
{
    uint16_t value = 0;
    if (at + 2 <= file.size())
        memcpy(&value, file.data() + at, 2);
    return value;
}

// The string double's suffix (text 40414) after each file name.
const char kName1[] = "LOGAtext 40414"; // 14 characters: 16 stored
const char kName2[] = "Btext 40414";    // 11 characters: 12 stored

// The bytes of the layout's blocks, from its tables.
ExpectedBytes& DefaultAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}
ExpectedBytes& Address(ExpectedBytes& bytes, uint32_t number) // a word address of device 1
{
    return bytes.U8(1).U8(0).U8(255).U8(0).U32(number);
}
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value)
{
    return bytes.U16(value).U16(0).U32(0);
}
uint32_t StoredSize(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}
// A text item: the text's stored size, the code, the value, the padded text.
ExpectedBytes& Item(ExpectedBytes& bytes, const std::string& text, uint8_t code = 0)
{
    return bytes.U8(static_cast<uint8_t>(StoredSize(text))).U8(code).U16(0).PaddedText(text);
}
// A text pair: both stored sizes, then each text whose size is not 0.
ExpectedBytes& Pair(ExpectedBytes& bytes, const std::string& first, const std::string& second)
{
    bytes.U16(first.empty() ? 0 : static_cast<uint16_t>(StoredSize(first)));
    bytes.U16(second.empty() ? 0 : static_cast<uint16_t>(StoredSize(second)));
    if (!first.empty())
        bytes.PaddedText(first);
    if (!second.empty())
        bytes.PaddedText(second);
    return bytes;
}
uint32_t PairNames(const std::string& first, const std::string& second)
{
    return (first.empty() ? 0 : StoredSize(first)) + (second.empty() ? 0 : StoredSize(second));
}
std::string Quoted(std::initializer_list<const char*> fields)
{
    std::string line;
    for (const char* field : fields)
        line += std::string(line.empty() ? "" : ",") + "\"" + field + "\"";
    return line;
}

// Sixty-four bytes from the offset, in hexadecimal.
std::string Hex(const std::string& bytes, size_t from)
{
    std::string text;
    char digits[4];
    for (size_t i = from; i < bytes.size() && i < from + 64; ++i)
    {
        snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned>(static_cast<uint8_t>(bytes[i])));
        text += digits;
    }
    return text;
}

// The written file against the expected one, naming the bytes from the first difference.
void ExpectSameBytes(const std::string& file, const std::string& expected)
{
    size_t first = 0;
    while (first < file.size() && first < expected.size() && file[first] == expected[first])
        ++first;
    EXPECT_EQ(file.size(), expected.size());
    EXPECT_EQ(first, std::min(file.size(), expected.size()))
        << "from the first difference, written: " << Hex(file, first) << "\nexpected: " << Hex(expected, first);
}

// What of the designed settings (below) a file holds: the first entry in use, the operation log on in
// its first mode with its first file name "OP" and the alarm log's first file name "AL", the alarm
// channels.
struct FileShape
{
    bool entry = true;
    bool logged = false;
    uint8_t channels = 2;
};
const char kOperationName[] = "OPtext 40414";
const char kAlarmName[] = "ALtext 40414";
// the operation log's seven column texts of the settings (the editor's texts 40043 to 40048 and 40058)
const char* const kOperationTexts[] = {"text 40043", "text 40044", "text 40045", "text 40046",
                                       "text 40047", "text 40048", "text 40058"};

// The two-line header of the operation log and the alarm files.
std::string ShortHeader(const std::string& version)
{
    return Quoted({"", "PRJ", version.c_str()}) + "\r\n" + Quoted({"", ""});
}

// The first entry's header: seven lines, the third empty, the number 0, the source, the fixed period.
std::string EntryHeader(const std::string& version)
{
    return ShortHeader(version) + "\r\n\r\n" + Quoted({"", "0"}) + "\r\n" + Quoted({"", "D100"}) + "\r\n" +
           Quoted({"", ""}) + "\r\n" + Quoted({"", "60"});
}

// The first entry: kind 1 and one column; the lengths; the settings bits (the period option in bit 8,
// the fifth and sixth address switches in bits 10 and 11), 0, the two values, 127, the fixed period;
// seven addresses; the output, both names on; three addresses; the names; the options; six addresses;
// the title, the column and the header.
void EntryBytes(ExpectedBytes& bytes, const std::string& version)
{
    const uint32_t length = 168 + PairNames(kName1, kName2);
    bytes.U8(1).U8(0).U16(2).U32(length).U32(length + 4 + StoredSize("Log") + 4 + StoredSize("A"));
    bytes.U16(0x0D00).U16(0).U16(0).U16(1).U32(127).U32(1);
    DefaultAddress(bytes);
    Address(bytes, 100);
    Value16(bytes, 60);
    for (int i = 0; i < 4; ++i)
        DefaultAddress(bytes);
    bytes.U32(36 + PairNames(kName1, kName2)).U8(0x03).U8(0).U16(0);
    Address(bytes, 101);
    Address(bytes, 102);
    DefaultAddress(bytes);
    Pair(bytes, kName1, kName2);
    bytes.U8(0).U8(0x01).U8(1).U8(0x03);
    DefaultAddress(bytes);
    Value16(bytes, 5);
    DefaultAddress(bytes);
    Value16(bytes, 1);
    Value16(bytes, 1);
    DefaultAddress(bytes);
    Item(bytes, "Log");
    Item(bytes, "A", 2);
    Item(bytes, EntryHeader(version));
}

uint32_t OperationLogItems(const std::string& version)
{
    uint32_t items = 4 + StoredSize(ShortHeader(version));
    for (const char* text : kOperationTexts)
        items += 4 + StoredSize(text);
    return items;
}

// The operation log on: kind 1 (mode 0) and seven items; the lengths, the second counting all eight
// items; the settings bits, the two counters (0), 127; seven addresses; the output, its first name on;
// three addresses; the names; the options; six addresses; the seven texts and the header.
void OperationLogBytes(ExpectedBytes& bytes, const std::string& version)
{
    const uint32_t body = 168 + PairNames(kOperationName, "");
    bytes.U8(1).U8(0).U16(7).U32(body).U32(body + OperationLogItems(version));
    bytes.U16(0x0001).U16(0).U16(0).U16(0).U32(127).U32(0);
    for (int i = 0; i < 7; ++i)
        DefaultAddress(bytes);
    bytes.U32(36 + PairNames(kOperationName, "")).U8(0x01).U8(0).U16(0);
    for (int i = 0; i < 3; ++i)
        DefaultAddress(bytes);
    Pair(bytes, kOperationName, "");
    bytes.U32(0);
    for (int i = 0; i < 6; ++i)
        DefaultAddress(bytes);
    for (const char* text : kOperationTexts)
        Item(bytes, text);
    Item(bytes, ShortHeader(version));
}

// The alarm section from its header on: the channel count and the settings' flags and values, four
// addresses, the three state flags; output 1 of no names; output 2 with its option bit 2 set and the
// alarm log's file names; each channel's unit and one address; sixteen bit values a channel; the ten
// labels and the two headers.
void AlarmBytes(ExpectedBytes& bytes, const std::string& version, const FileShape& shape)
{
    const std::string alarmName = shape.logged ? kAlarmName : "";
    bytes.U8(shape.channels).U8(0x01).U16(1).U16(0).U16(0).U8(0).U8(0).U16(20);
    for (int i = 0; i < 4; ++i)
        DefaultAddress(bytes);
    bytes.U8(0x07).U8(0).U8(0).U8(0);
    bytes.U32(36).U8(0).U8(0).U8(59).U8(0);
    for (int i = 0; i < 3; ++i)
        DefaultAddress(bytes);
    Pair(bytes, "", "");
    bytes.U32(36 + PairNames(alarmName, "")).U8(shape.logged ? 0x01 : 0).U8(0).U8(59 | 0x04).U8(0);
    for (int i = 0; i < 3; ++i)
        DefaultAddress(bytes);
    Pair(bytes, alarmName, "");
    for (uint32_t c = 0; c < shape.channels; ++c)
    {
        bytes.U16(0xFFFF).U16(0).U8(0).U8(0).U16(0);
        DefaultAddress(bytes);
    }
    for (uint32_t bit = 0; bit < 16u * shape.channels; ++bit)
        bytes.U32(0);
    for (int i = 0; i < 10; ++i)
        Item(bytes, "text " + std::to_string(40059 + i));
    Item(bytes, ShortHeader(version));
    Item(bytes, ShortHeader(version));
}

// The file of that shape, field by field: no caption file (every caption empty), the string double's
// texts, the project's version as written.
std::string DesignedFile(const std::string& version, const FileShape& shape = FileShape())
{
    constexpr uint32_t kEntries = 52 + 6 * 8; // fields 1 to 10 with six empty items
    const uint32_t entry0 = shape.entry ? 172 + PairNames(kName1, kName2) + 4 + StoredSize("Log") + 4 +
                                              StoredSize("A") + 4 + StoredSize(EntryHeader(version))
                                        : 4;
    const uint32_t operationLog = kEntries + entry0 + 19 * 4;
    const uint32_t operationBytes = shape.logged ? 4 + 168 + PairNames(kOperationName, "") + OperationLogItems(version) : 4;
    const uint32_t alarm = operationLog + operationBytes;
    const uint32_t alarmLength =
        128 + PairNames(shape.logged ? kAlarmName : "", "") + shape.channels * (8 + 8 + 64);
    uint32_t labels = 0;
    for (int i = 0; i < 10; ++i)
        labels += 4 + StoredSize("text " + std::to_string(40059 + i));
    const uint32_t alarmTexts = labels + 2 * (4 + StoredSize(ShortHeader(version)));

    ExpectedBytes bytes;
    bytes.U32(32).U32(kEntries).U32(kEntries).U32(alarm).U32(alarm + alarmLength + alarmTexts);
    // the settings' values, no general addresses, the switch off, bit 0 of the flag bits
    bytes.U16(1024).U16(1024).U16(1024).U16(0).U16(1024).U16(0);
    DefaultAddress(bytes);
    DefaultAddress(bytes);
    bytes.U8(0).U8(0x01).U16(0);
    for (int i = 0; i < 6; ++i)
        Item(bytes, "");
    if (shape.entry)
        EntryBytes(bytes, version);
    else
        bytes.U32(0);
    for (int i = 1; i < 20; ++i)
        bytes.U32(0);
    if (shape.logged)
        OperationLogBytes(bytes, version);
    else
        bytes.U32(0); // the operation log, off
    bytes.U32(alarmLength).U32(alarmLength + labels);
    AlarmBytes(bytes, version, shape);
    bytes.U16(0).U8(0).U8(0); // no address entries
    return bytes.Bytes();
}

class LoggingSettings420Test : public SideFiles410Fixture
{
protected:
    LoggingSettings420Test() : SideFiles410Fixture("Seva\\SevaSerialization_420.dll")
    {
        m_devices.Add(1, 0, 100, 255, "D100");
        m_devices.Add(1, 0, 101, 255, "D101");
        m_devices.Add(1, 0, 102, 255, "D102");
    }
    std::string Path() const { return File("PRJ.log"); }

    // The first entry in use: period 60 s of source D100, both file names, the period option, the
    // fifth and sixth address switches (D101, D102), title "Log" and one column "A"; two alarm
    // channels of one address.
    ProjectSettingsBundle Designed() const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_LoggingSettings.m_Entries.SetSize(20);
        LogSettings& entry = bundle.m_LoggingSettings.m_Entries[0];
        entry.m_LoggingCode = 0;
        entry.m_SamplingMethod = 0;
        entry.m_SamplingPeriod = 60;
        entry.m_PeriodOption = 1;
        entry.m_SourceTag = 1;
        entry.m_FileName1Enabled = 1;
        entry.m_FileName1 = "LOGA";
        entry.m_FileName2Enabled = 1;
        entry.m_FileName2 = "B";
        entry.m_GroupBitEnabled = 1;
        entry.m_GroupBitTag = 2;
        entry.m_Signal1Enabled = 1;
        entry.m_Signal1Tag = 3;
        entry.m_TitleText = "Log";
        entry.m_LogItems.SetSize(1);
        entry.m_LogItems[0].m_ItemName = "A";
        entry.m_ItemCount = 1;
        bundle.m_CellTable.m_ChannelCount = 2;
        return bundle;
    }
    std::string Saved(ProjectSettingsBundle& bundle)
    {
        DeleteFileA(Path().c_str());
        EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
        return TempFolder::Read(Path());
    }

    DeviceManagerDouble m_devices{m_process};
};

TEST_F(LoggingSettings420Test, AnEntryKeepsItsOutputRecordAndFileNamesAndLoadsBack)
{
    ProjectSettingsBundle designed = Designed();
    const std::string file = Saved(designed);
    ASSERT_GE(file.size(), 32u);
    EXPECT_EQ(U32At(file, 0), 32u);
    const size_t entry = U32At(file, 4);
    EXPECT_EQ(entry, 32u + 20 + 6 * 8); // six empty general items
    EXPECT_EQ(file[entry], 1);          // in use, kind 1
    EXPECT_EQ(U16At(file, entry + 2), 2u);
    const uint32_t names = 16 + 12;
    EXPECT_EQ(U32At(file, entry + 4), 168u + names);
    // the settings block's first word: the period option in bit 8, the fifth and sixth address
    // switches in bits 10 and 11
    EXPECT_EQ(U16At(file, entry + 12) & 0xFF00, 0x0D00);
    EXPECT_EQ(U16At(file, entry + 28 + 16), 60u); // the period in the sampling address slot
    // the output record after the seventh address: 36 and the names, both names on
    const size_t output = entry + 12 + 16 + 7 * 8;
    EXPECT_EQ(U32At(file, output), 36u + names);
    EXPECT_EQ(file[output + 4], 0x03);
    EXPECT_EQ(U16At(file, output + 6), 0u);
    // three addresses, then the pair
    const size_t pair = output + 8 + 3 * 8;
    EXPECT_EQ(U16At(file, pair), 16u);
    EXPECT_EQ(U16At(file, pair + 2), 12u);
    EXPECT_EQ(std::string(file.c_str() + pair + 4), kName1);
    EXPECT_EQ(std::string(file.c_str() + pair + 4 + 16), kName2);
    // the four option bytes, then six addresses and the items at the first length
    EXPECT_EQ(pair + 4 + names + 4 + 6 * 8, entry + 4 + 168 + names);
    EXPECT_EQ(file.size(), U32At(file, 16) + 4u);

    ProjectSettingsBundle loaded = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &loaded), 1);
    ASSERT_EQ(loaded.m_LoggingSettings.m_Entries.GetSize(), 20);
    const LogSettings& back = loaded.m_LoggingSettings.m_Entries[0];
    EXPECT_EQ(back.m_LoggingCode, 0u);
    EXPECT_EQ(back.m_SamplingPeriod, 60u);
    EXPECT_EQ(back.m_SourceTag, 1u);
    EXPECT_EQ(back.m_PeriodOption, 1u);
    EXPECT_EQ(back.m_FileName1Enabled, 1u);
    EXPECT_EQ(std::string(back.m_FileName1), "LOGA");
    EXPECT_EQ(std::string(back.m_FileName2), "B");
    EXPECT_EQ(back.m_GroupBitEnabled, 1u);
    EXPECT_EQ(back.m_Signal1Enabled, 1u);
    EXPECT_EQ(back.m_Signal1Tag, 3u);
    EXPECT_EQ(std::string(back.m_TitleText), "Log");
    ASSERT_EQ(back.m_LogItems.GetSize(), 1);
    EXPECT_EQ(std::string(back.m_LogItems[0].m_ItemName), "A");
    EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[1].m_LoggingCode, 1u);
    EXPECT_EQ(loaded.m_CellTable.m_ChannelCount, 2u);
    EXPECT_EQ(Saved(loaded), file);
}

// The whole file of the designed settings is the layout's tables' bytes (the project database of the
// fixture answers no format version: the headers write 0.0000).
TEST_F(LoggingSettings420Test, TheSavedFileIsTheLayoutsBytes)
{
    ProjectSettingsBundle designed = Designed();
    const std::string file = Saved(designed);
    const std::string expected = DesignedFile("0.0000");
    ExpectSameBytes(file, expected);
}

// Settings of no entry in use and no alarm channel give the twenty entries' zero headers (80 bytes), which
// load as twenty entries out of use.
TEST_F(LoggingSettings420Test, AFileOfNoEntryInUseIsTheLayoutsBytes)
{
    ProjectSettingsBundle empty = Designed();
    empty.m_LoggingSettings.m_Entries[0] = LogSettings();
    empty.m_CellTable.m_ChannelCount = 0;
    const std::string file = Saved(empty);
    FileShape shape;
    shape.entry = false;
    shape.channels = 0;
    ExpectSameBytes(file, DesignedFile("0.0000", shape));
    ProjectSettingsBundle loaded = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &loaded), 1);
    ASSERT_EQ(loaded.m_LoggingSettings.m_Entries.GetSize(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(loaded.m_LoggingSettings.m_Entries[i].m_LoggingCode, 1u) << "entry " << i << " out of use";
    EXPECT_EQ(Saved(loaded), file);
}

// With the operation log on and the alarm log's files named, the file is the layout's bytes too, and it
// loads and saves back to them.
TEST_F(LoggingSettings420Test, TheOperationLogAndTheAlarmFilesNamesAreTheLayoutsBytes)
{
    ProjectSettingsBundle designed = Designed();
    LargeOptionsSetting& operationLog = designed.m_OperationLogSettings;
    operationLog.m_OpLogEnabled = 1;
    operationLog.m_FileName1Enabled = 1;
    operationLog.m_FileName1 = "OP";
    designed.m_CellTable.m_FileName1Enabled = 1;
    designed.m_CellTable.m_FileName1 = "AL";
    const std::string file = Saved(designed);
    FileShape logged;
    logged.logged = true;
    const std::string expected = DesignedFile("0.0000", logged);
    ExpectSameBytes(file, expected);
    ProjectSettingsBundle loaded = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.m_OperationLogSettings.m_OpLogEnabled, 1u);
    EXPECT_EQ(std::string(loaded.m_OperationLogSettings.m_FileName1), "OP");
    EXPECT_EQ(std::string(loaded.m_CellTable.m_FileName1), "AL");
    EXPECT_EQ(Saved(loaded), file);
}

TEST_F(LoggingSettings420Test, TheAlarmSectionCountsItsFileNamesAndKeepsEachChannelsAddressAfterItsUnit)
{
    ProjectSettingsBundle designed = Designed();
    const std::string file = Saved(designed);
    const size_t alarm = U32At(file, 12);
    ASSERT_GT(file.size(), alarm + 64);
    EXPECT_EQ(file[alarm + 8], 2); // the channel count
    const size_t output1 = alarm + 8 + 12 + 4 * 8 + 4;
    const size_t pair1 = output1 + 8 + 3 * 8;
    const uint32_t names1 = U16At(file, pair1) + U16At(file, pair1 + 2);
    EXPECT_EQ(U32At(file, output1), 36u + names1);
    const size_t output2 = pair1 + 4 + names1;
    const size_t pair2 = output2 + 8 + 3 * 8;
    const uint32_t names2 = U16At(file, pair2) + U16At(file, pair2 + 2);
    EXPECT_EQ(U32At(file, output2), 36u + names2);
    EXPECT_EQ(static_cast<uint8_t>(file[output2 + 6]) & 0x03, 59u & 0x03);
    // two channels of an 8-byte unit and one address, then sixteen words each
    EXPECT_EQ(U32At(file, alarm), 128u + names1 + names2 + 2 * (8 + 8 + 64));
    const size_t channels = pair2 + 4 + names2;
    EXPECT_EQ(channels + 2 * 16 + 2 * 64, alarm + U32At(file, alarm));
    EXPECT_EQ(U16At(file, channels), 0xFFFFu); // the first channel's unit, then its address
    EXPECT_EQ(U16At(file, channels + 16), 0xFFFFu);
}

TEST_F(LoggingSettings420Test, MoreAlarmChannelsThanTheImageHoldsAreRefusedAndChangeNothing)
{
    ProjectSettingsBundle designed = Designed();
    std::string file = Saved(designed);
    file[U32At(file, 12) + 8] = 65;
    m_folder.Write("PRJ.log", file);
    ProjectSettingsBundle refused = LoggingProject();
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &refused), 0);
    EXPECT_EQ(refused.m_LoggingSettings.m_Entries.GetSize(), 0);
    EXPECT_EQ(refused.m_CellTable.m_ChannelCount, 0u);
    // settings of 65 channels write nothing and keep the file
    designed.m_CellTable.m_ChannelCount = 65;
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &designed), 0);
    EXPECT_EQ(TempFolder::Read(Path()), file);
}

TEST_F(LoggingSettings420Test, AProjectWithoutAFolderAnswersOneAndWritesNothing)
{
    ProjectSettingsBundle bundle = Designed();
    bundle.m_Settings.m_ProjectFolder = "";
    EXPECT_EQ(Ask(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(GetFileAttributesA(Path().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(LoggingSettings420Test, DamagedFilesAreRefusedWithoutChangingTheSettings)
{
    ProjectSettingsBundle designed = Designed();
    const std::string file = Saved(designed);
    std::mt19937 random(4200);
    int refused = 0;
    for (int index = 0; index < 200; ++index)
    {
        m_folder.Write("PRJ.log", Mutate(file, random));
        ProjectSettingsBundle bundle = LoggingProject();
        if (Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle) == 0)
        {
            ++refused;
            ASSERT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 0) << "case " << index;
            ASSERT_EQ(bundle.m_CellTable.m_ChannelCount, 0u) << "case " << index;
        }
    }
    EXPECT_GT(refused, 20);
}
} // namespace LoggingSettings420Tests
