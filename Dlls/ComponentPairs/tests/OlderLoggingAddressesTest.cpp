// The installed older-format serializers of the series beside that series' installed device manager: the
// logging settings file a project of the format keeps reads into the logging settings with the address it
// names registered again, although the device manager does not hold it when the read begins, as at the
// start of a conversion, where the project's device file need not list the logging addresses. Written
// and read again through the series' current serializer, as the conversion saves and reopens it, a 3.30
// entry's control address stays while its flag is on; a switched-off control keeps none.
#include "InstalledPair.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/LogSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace OlderLoggingAddressesTests
{
struct OlderFormat
{
    const char* name;
    const char* deviceManager;
    const char* serializer;
    // The addresses the alarm log's head is followed by before its first pair of setting quads: four in
    // the layout of 3.30 (which 3.10 keeps), three in that of 2.90 and 2.80.
    int alarmHeadAddresses;
};

void PrintTo(const OlderFormat& row, std::ostream* out)
{
    *out << row.name;
}

const OlderFormat kFormats[] = {
    {"Mivo330", "Mivo\\MivoDeviceManager.dll", "Mivo\\MivoSerialization_330.dll", 4},
    {"Tavo310", "Tavo\\TavoDeviceManager.dll", "Tavo\\TavoSerialization_310.dll", 4},
    {"Brax290", "Brax\\BraxDeviceManager.dll", "Brax\\BraxSerialization_290.dll", 3},
    {"Cimo280", "Cimo\\CimoDeviceManager.dll", "Cimo\\CimoSerialization_280.dll", 3},
};

// The stored form of an address: device, station, the whole word (bit 255), its number; and none.
ExpectedBytes& Address(ExpectedBytes& bytes, const DeviceAddress& address)
{
    return bytes.TagRef(static_cast<uint8_t>(address.m_DeviceNumber),
                        static_cast<uint8_t>(address.m_StationNumber), 255, address.m_AddressNumber);
}
ExpectedBytes& NoAddress(ExpectedBytes& bytes)
{
    return bytes.TagRef(0, 0, 255, 0);
}
ExpectedBytes& NoAddresses(ExpectedBytes& bytes, int count)
{
    for (int i = 0; i < count; ++i)
        NoAddress(bytes);
    return bytes;
}

// Entries out of use without items, from the given one to the twentieth.
ExpectedBytes& EntriesOutOfUse(ExpectedBytes& file, int first)
{
    for (int entry = first; entry < 20; ++entry)
    {
        file.U32(0);
        NoAddress(file).U32(0).U32(0);
        NoAddress(file).U32(0).U32(0);
        NoAddresses(file, 3).U32(0);
    }
    return file;
}

// The alarm log of no channels with its switches off.
ExpectedBytes& AlarmLogOfNoChannels(ExpectedBytes& file, int headAddresses)
{
    file.U8(0).U8(0).U16(0).U16(0).U16(0).U16(0).U16(0);
    NoAddresses(file, headAddresses).U32(0).U32(0);
    NoAddresses(file, 3).U32(0);
    return NoAddresses(file, 3);
}

// The list's own address and nothing else: the twenty entries out of use, the alarm log of no channels.
std::string LoggingFileOfListAddress(const OlderFormat& format, const DeviceAddress& listAddress)
{
    ExpectedBytes file;
    file.U32(8).U32(1300);
    Address(file, listAddress).U32(0);
    EntriesOutOfUse(file, 0);
    return AlarmLogOfNoChannels(file, format.alarmHeadAddresses).Bytes();
}

// The installed libraries given, the project's logging settings file "Line.log" in a folder of its own.
class LoggingFilePair : public InstalledPair
{
protected:
    void LoadBeside(const std::vector<std::string>& libraries)
    {
        Stand(SLOT_PROJECT_DB, m_database);
        Load(libraries);
        OpenDeviceType();
    }

    void InFolder(ProjectSettingsBundle& bundle) const
    {
        bundle.m_Settings.m_ProjectFolder = m_folder.Path().c_str();
        bundle.m_Settings.m_ProjectName = "Line";
    }

    TempFolder m_folder;

private:
    RecordingWindow m_database{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   if (message != WM_PDB_GET_LOGGING_SETTINGS_EXTENSION)
                                       return 0;
                                   *reinterpret_cast<CString*>(lParam) = "log";
                                   return 1;
                               }};
};

class OlderLoggingAddresses : public LoggingFilePair, public ::testing::WithParamInterface<OlderFormat>
{
protected:
    void SetUp() override { LoadBeside({GetParam().deviceManager, GetParam().serializer}); }
};

TEST_P(OlderLoggingAddresses, TheLoggingFileReadsWithTheAddressItNames)
{
    const DeviceAddress listAddress = ForgottenAddress("D300");
    ASSERT_FALSE(HasFailure());
    m_folder.Write("Line.log", LoggingFileOfListAddress(GetParam(), listAddress));

    ProjectSettingsBundle bundle;
    InFolder(bundle);
    ASSERT_EQ(
        SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&bundle)),
        1);
    EXPECT_STREQ(RegisteredAddressText(bundle.m_LoggingSettings.m_ListTag), "D 00300");
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 20);
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderLoggingAddresses, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<OlderFormat>& info)
                         { return std::string(info.param.name); });

// A 3.30 entry in use at a fixed period of 100 from the source, whose third extra address (the second
// control of the settings) is the one given, its flag as given; the other addresses none.
void SecondControlEntry330(ExpectedBytes& file, const DeviceAddress& source, const DeviceAddress& control,
                           bool controlOn)
{
    file.U8(1).U8(0).U8(0).U8(0);
    Address(file, source).U16(100).U16(0).U32(0);
    NoAddress(file).U32(0);
    file.U8(0).U8(controlOn ? 0x10 : 0).U16(0);
    NoAddress(file);
    Address(file, control);
    NoAddress(file).U32(0);
}

// Entry 1 with its second control on, entry 2 with it off, the other eighteen out of use, the alarm
// log of no channels.
std::string LoggingFileOfSecondControls330(const DeviceAddress& source, const DeviceAddress& on,
                                           const DeviceAddress& off)
{
    ExpectedBytes file;
    file.U32(8).U32(1300);
    NoAddress(file).U32(0);
    SecondControlEntry330(file, source, on, true);
    SecondControlEntry330(file, source, off, false);
    EntriesOutOfUse(file, 2);
    return AlarmLogOfNoChannels(file, 4).Bytes();
}

// The conversion's two readings of the logging settings: the 3.30 file through the installed 3.30
// library, then the settings written and read again through the series' current serializer, beside the
// series' device manager.
class ConvertedLoggingControls : public LoggingFilePair
{
protected:
    void SetUp() override
    {
        LoadBeside({"Mivo\\MivoDeviceManager.dll", "Mivo\\MivoSerialization_330.dll",
                    "Mivo\\MivoSerialization.dll"});
    }
};

// The 3.30 file keeps a control's address whatever its flag; the current file keeps it while the flag
// is on, so a converted entry's second control keeps its address only then.
TEST_F(ConvertedLoggingControls, ASecondControlKeepsItsAddressThroughTheConversionWhileItsFlagIsOn)
{
    const DeviceAddress source = ForgottenAddress("D300");
    const DeviceAddress on = ForgottenAddress("D301");
    const DeviceAddress off = ForgottenAddress("D302");
    ASSERT_FALSE(HasFailure());
    m_folder.Write("Line.log", LoggingFileOfSecondControls330(source, on, off));

    ProjectSettingsBundle opened;
    InFolder(opened);
    ASSERT_EQ(
        SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&opened)),
        1);
    const LogSettings& first = opened.m_LoggingSettings.m_Entries[0];
    const LogSettings& second = opened.m_LoggingSettings.m_Entries[1];
    EXPECT_EQ(first.m_Control2Enabled, 1u);
    EXPECT_STREQ(RegisteredAddressText(first.m_Control2Tag), "D 00301");
    EXPECT_EQ(second.m_Control2Enabled, 0u);
    EXPECT_STREQ(RegisteredAddressText(second.m_Control2Tag), "D 00302");

    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0,
                         reinterpret_cast<LPARAM>(&opened)),
              1);
    ProjectSettingsBundle converted;
    InFolder(converted);
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0,
                         reinterpret_cast<LPARAM>(&converted)),
              1);
    ASSERT_GE(converted.m_LoggingSettings.m_Entries.GetSize(), 2);
    const LogSettings& convertedFirst = converted.m_LoggingSettings.m_Entries[0];
    const LogSettings& convertedSecond = converted.m_LoggingSettings.m_Entries[1];
    EXPECT_EQ(convertedFirst.m_LoggingCode, 0u);
    EXPECT_STREQ(RegisteredAddressText(convertedFirst.m_SourceTag), "D 00300");
    EXPECT_EQ(convertedFirst.m_Control2Enabled, 1u);
    EXPECT_STREQ(RegisteredAddressText(convertedFirst.m_Control2Tag), "D 00301");
    EXPECT_EQ(convertedSecond.m_LoggingCode, 0u);
    EXPECT_EQ(convertedSecond.m_Control2Enabled, 0u);
    EXPECT_EQ(convertedSecond.m_Control2Tag, 0u)
        << "the current file keeps no address of a control that is off";
}
} // namespace OlderLoggingAddressesTests
