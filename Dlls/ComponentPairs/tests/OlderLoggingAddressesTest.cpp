// The installed older-format serializers of the series beside that series' installed device manager: the
// logging settings file a project of the format keeps reads into the logging settings with the address it
// names registered again, although the device manager does not hold it when the read begins, as at the
// start of a conversion, where the project's device file need not list the logging addresses.
#include "InstalledPair.h"

#include <cstdint>
#include <ostream>
#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Devices/DeviceAddress.h"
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
    return bytes.TagRef(static_cast<uint8_t>(address.m_DeviceNumber), static_cast<uint8_t>(address.m_StationNumber),
                        255, address.m_AddressNumber);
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

// The list's own address and nothing else: the twenty entries out of use without items, the alarm log
// of no channels with its switches off.
std::string LoggingFileOfListAddress(const OlderFormat& format, const DeviceAddress& listAddress)
{
    ExpectedBytes file;
    file.U32(8).U32(1300);
    Address(file, listAddress).U32(0);
    for (int entry = 0; entry < 20; ++entry)
    {
        file.U32(0);
        NoAddress(file).U32(0).U32(0);
        NoAddress(file).U32(0).U32(0);
        NoAddresses(file, 3).U32(0);
    }
    file.U8(0).U8(0).U16(0).U16(0).U16(0).U16(0).U16(0);
    NoAddresses(file, format.alarmHeadAddresses).U32(0).U32(0);
    NoAddresses(file, 3).U32(0);
    NoAddresses(file, 3);
    return file.Bytes();
}

class OlderLoggingAddresses : public InstalledPair, public ::testing::WithParamInterface<OlderFormat>
{
protected:
    void SetUp() override
    {
        Stand(SLOT_PROJECT_DB, m_database);
        Load({GetParam().deviceManager, GetParam().serializer});
        OpenDeviceType();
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

TEST_P(OlderLoggingAddresses, TheLoggingFileReadsWithTheAddressItNames)
{
    const DeviceAddress listAddress = ForgottenAddress("D300");
    ASSERT_FALSE(HasFailure());
    m_folder.Write("Line.log", LoggingFileOfListAddress(GetParam(), listAddress));

    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = m_folder.Path().c_str();
    bundle.m_Settings.m_ProjectName = "Line";
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&bundle)),
              1);
    EXPECT_STREQ(RegisteredAddressText(bundle.m_LoggingSettings.m_ListTag), "D 00300");
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries.GetSize(), 20);
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderLoggingAddresses, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<OlderFormat>& info)
                         { return std::string(info.param.name); });
} // namespace OlderLoggingAddressesTests
