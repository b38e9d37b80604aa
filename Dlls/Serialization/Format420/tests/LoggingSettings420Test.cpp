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
#include "LoggingSettings420Golden.h"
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
    const std::string expected = golden420::LoggingSettingsFile();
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
    golden420::LoggingShape shape;
    shape.entry = false;
    shape.channels = 0;
    ExpectSameBytes(file, golden420::LoggingSettingsFile(shape));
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
    golden420::LoggingShape logged;
    logged.logged = true;
    const std::string expected = golden420::LoggingSettingsFile(logged);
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
