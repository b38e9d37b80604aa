// The format-2.70 project file's exchange with the project settings through the installed Cimo 2.70
// serializer: a bundle with a value in every converted member saved (1038) as the layout table places
// its bytes and loaded (1039) back into a fresh bundle alike, with "Project.dat" beside it; the value
// maps' codes without a setting; the security settings a project of this format opens with; the alarm
// log's channels as far as the settings' table reaches; a missing project file refused with the
// bundle as it was; "Project.dat" of an older folder rebuilt from the project file's header with its
// own keys kept, or left as it was when it cannot be.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Format270/Files/CProjectDatFile.h"
#include "FormatProfile.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/TypedSetting.h"
#include "TempFolder.h"

namespace
{
// Offsets counted from the file's first byte, not from a block's own start. They hold whatever the
// number of alarm-log blocks, since those are appended after the fixed 1420 bytes. The tests add a
// field's place inside its block, as in 52 + 13 = 65 for the second serial block's byte 13.
constexpr size_t kSerial1 = 44;
constexpr size_t kSerial2 = 52;
constexpr size_t kOptionWord = 108;
constexpr size_t kOptionBlock = 232;
constexpr size_t kStationText = 260;
constexpr size_t kInfo = 1168;
// The first byte here is the count of alarm-log blocks and the next one holds their flags.
constexpr size_t kAlarmLog = 1356;

// Drives the serializer by its save and load requests and compares three views of one project: the
// designed bundle, the bytes of the ".prj" file and the bundle loaded from them. Tests that need a
// file no save would produce fill a CProjectDatFile themselves and write it to the same path, so
// that Loaded() picks it up.
class ProjectSettings270Test : public ProjectFiles410Fixture
{
protected:
    ProjectSettings270Test() : ProjectFiles410Fixture("Cimo\\CimoSerialization_270.dll", 2.7f) {}

    // Settings with a value in the members of every block.
    void Design(ProjectSettingsBundle& bundle)
    {
        // The values differ from each other where they can, so that two members stored in each
        // other's place would show up in the byte checks or after the load.
        ProjectSettings& s = bundle.m_Settings;
        OlderBinaryFileSettings& o = s.m_OlderBinaryFile;
        Name(s);
        s.m_ModelCode = 16;
        s.m_ModelVariant = 3;
        s.m_FormatVersionText = "2.70";
        s.m_Opt8 = 0x11223344;
        s.m_Opt18 = 1;
        s.m_Opt21 = 7;
        s.m_Opt24 = 5;
        s.m_Opt26 = -3;
        s.m_Opt30 = 0;
        s.m_Opt32 = 9;
        o.m_SystemFlag5 = 1;
        o.m_SystemByte = 0x42;
        o.m_SystemFlag6 = 1;
        o.m_SystemFlag8 = 1;
        // Baud rates, data bits and parity are set as real values here and are stored as codes:
        // 9600 becomes 4, 19200 becomes 5, 115200 becomes 8. A rate used here must have a code, or
        // it would not come back from the load.
        s.Serial1BaudRate() = 9600;
        s.Serial1DataBits() = 8;
        s.Serial1Parameter(3) = 2;
        s.Serial1Parameter(4) = 1;
        s.Serial1Parameter(6) = 0x21;
        s.Serial2BaudRate() = 115200;
        s.Serial2Parameter(4) = 2;
        o.m_Serial2Code = 12;
        s.m_HostLinkValue1 = 3;
        s.m_HostLinkValue4 = 30;
        s.m_SerialLinkMode = 2;
        o.m_Serial2AddressUsed = 1;
        o.m_Serial2Address = m_devices.Add(1, 0, 0x200, 255);
        o.m_Serial2Value = 0x01020304;
        o.m_LinkFlag2 = 1;
        o.m_LinkAddress = m_devices.Add(2, 1, 0x10, 3);
        for (int flag = 1; flag <= 15; ++flag)
            s.m_OiLinkStationSwitches[static_cast<size_t>(flag - 1)] = flag % 2;
        o.m_OptionFlag16 = 1;
        o.m_OptionBaudRate = 19200;
        o.m_OptionFlag17 = 0;
        o.m_OptionValue = 0x55;
        // The second flag is left 0 while the other three are set. The stored byte is then 1 + 2
        // for the first flag, 4 for the fourth and 8 for the third, together 0x0F.
        o.m_OptionBitFlags = {1, 0, 1, 1};
        o.m_OptionValue2 = 8;
        o.m_OptionAddressUsed = 1;
        o.m_OptionAddress = m_devices.Add(1, 0, 0x300, 255);
        s.m_Opt112b0 = 1;
        s.m_Opt113All = 1;
        s.m_Opt113b1 = 1;
        s.m_Addr116 = m_devices.Add(1, 0, 0x400, 255);
        s.m_Text124 = "STATIONS10"; // eight of ten characters are kept
        o.m_CodeValue1 = 4;
        o.m_CodeFlag1 = 1;
        o.m_CodeValue2 = 3;
        o.m_DeviceLogFlag = 1;
        o.m_ExtensionFlag = 1;
        s.m_ProjectName = "Line";
        s.m_Text192 = "first text";
        s.m_Text236 = "second text";
        s.m_Opt280 = 0x0A0B0C0D;
        s.EthernetValue(1) = 11;
        s.EthernetValue(3) = 33;
        s.m_ProjectComment = "one\r\ntwo";

        LogSettingsTable& logs = bundle.m_LoggingSettings;
        logs.m_ListTag = m_devices.Add(1, 0, 0x500, 255);
        logs.m_ListFlag1 = 1;
        // The table needs its size before the entries are referenced below. Just the first two are
        // filled; the rest stay as constructed, and the last is checked after the load.
        logs.m_Entries.SetSize(20);
        LogSettings& fixed = logs.m_Entries[0];
        fixed.m_LoggingCode = 0;
        fixed.m_SamplingMethod = 0;
        fixed.m_SamplingPeriod = 60;
        fixed.m_SourceTag = m_devices.Add(1, 0, 0x600, 255);
        fixed.m_Control1Enabled = 1;
        fixed.m_Control1Tag = m_devices.Add(1, 0, 0x601, 2);
        // The logging code is left alone here, unlike in the entry above that sets it to 0; the
        // load is expected to give 1 for this entry.
        LogSettings& event = logs.m_Entries[1];
        event.m_SamplingMethod = 2;
        event.m_EventTag = m_devices.Add(1, 0, 0x700, 255);
        event.m_Control2Enabled = 1;
        event.m_Control2Tag = m_devices.Add(1, 0, 0x701, 255);

        // The language settings are not part of the bundle. The save takes them from the message
        // manager, so they are placed in the fixture before the request is sent.
        m_messageFormat.m_SwitchByDevice = 1;
        m_messageFormat.m_LanguageCount = 2;
        m_messageFormat.m_DefaultLanguage = 1;
    }

    // Uses EXPECT because a function that returns a value cannot contain a gtest ASSERT. After a
    // failed save the string holds whatever file is at that path, so a caller that saves twice
    // deletes the first file in between.
    std::string Saved(ProjectSettingsBundle& bundle)
    {
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        return TempFolder::Read(ProjectFile(".prj"));
    }

    // Loads into the member m_loaded, not into a new bundle. A test can therefore prepare tables
    // or typed settings in it beforehand, and a second call would load over the first call's
    // values. The returned reference stays valid for the whole test.
    ProjectSettingsBundle& Loaded()
    {
        Name(m_loaded.m_Settings);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &m_loaded), 1);
        return m_loaded;
    }

    // The cast to uint8_t keeps bytes from 0x80 up positive: 0xAA as a signed char would widen to
    // 0xFFFFFFAA. With at(), an offset past the end throws and fails the test instead of reading
    // foreign memory.
    static unsigned Byte(const std::string& image, size_t at) { return static_cast<uint8_t>(image.at(at)); }

    ProjectSettingsBundle m_loaded;
};

// Goes the full circle: designed settings to bytes, bytes to a second bundle, and that bundle to
// bytes again. The byte checks in the middle are needed because a save and a load that shared the
// same wrong offset would still agree with each other.
TEST_F(ProjectSettings270Test, EveryBlockIsStoredWhereTheLayoutPlacesItAndLoadsBackAlike)
{
    ProjectSettingsBundle bundle;
    Design(bundle);
    const std::string image = Saved(bundle);
    // No alarm-log block is in use, so the file is its fixed part alone. The test stops here on
    // another size, as the offsets below would then mean nothing.
    ASSERT_EQ(image.size(), 1420u);
    // the header: estimate, version 2.70 as 70 00 02, the model and its byte
    EXPECT_EQ(Byte(image, 0) | Byte(image, 1) << 8, 1392u);
    EXPECT_EQ(Byte(image, 4), 0x70u);
    EXPECT_EQ(Byte(image, 6), 0x02u);
    EXPECT_EQ(Byte(image, 16), 16u);
    EXPECT_EQ(Byte(image, 17), 3u);
    EXPECT_EQ(Byte(image, 24 + 13), 0x42u); // the system byte
    EXPECT_EQ(Byte(image, 24 + 14), 0u);    // flag 6, stored inverted
    EXPECT_EQ(Byte(image, kSerial1), 4u);   // 9600 baud
    // The code for eight data bits.
    EXPECT_EQ(Byte(image, kSerial1 + 1), 1u);
    EXPECT_EQ(Byte(image, kSerial1 + 2), 1u); // even parity
    EXPECT_EQ(Byte(image, kSerial2), 8u);     // 115200 baud
    EXPECT_EQ(Byte(image, kSerial2 + 5), 12u);
    EXPECT_EQ(Byte(image, kSerial2 + 13), 30u);
    EXPECT_EQ(Byte(image, kSerial2 + 15), 2u);
    // The address starts 20 bytes into the block and its number is four bytes further on, low byte
    // first: 0x00 | 0x02 << 8 gives 0x200.
    EXPECT_EQ(Byte(image, kSerial2 + 20 + 4) | Byte(image, kSerial2 + 20 + 5) << 8, 0x200u); // its address
    EXPECT_EQ(Byte(image, kOptionWord) | Byte(image, kOptionWord + 1) << 8,
              0xAAAAu);                          // flags 1, 3 ... 15 in bits 1, 3 ... 15
    EXPECT_EQ(Byte(image, kOptionWord + 3), 5u); // 19200 baud
    EXPECT_EQ(Byte(image, kOptionBlock), 0x0Fu); // bit flag 1 in bits 0 and 1, flag 4 in bit 2, flag 3 in 3
    EXPECT_EQ(image.substr(kStationText, 8), "STATIONS");
    // The length 5 makes the terminating zero part of the comparison; without it the literal would
    // end at "Line" and leftovers behind the name would pass.
    EXPECT_EQ(image.substr(kInfo, 5), std::string("Line\0", 5));
    // Byte 68 follows directly on the sixteen-byte text at 52, which has no room for a terminator
    // when it is full.
    EXPECT_EQ(image.substr(kInfo + 68, 10), "first text");
    EXPECT_EQ(Byte(image, 1328), 1u); // the message manager's format: flag, count, number + 1
    EXPECT_EQ(Byte(image, 1330), 2u);

    const ProjectSettingsBundle& loaded = Loaded();
    const ProjectSettings& s = loaded.m_Settings;
    const ProjectSettings& d = bundle.m_Settings;
    // The data length a load reports for this format, not the size of the file, which is 1420.
    EXPECT_EQ(s.m_FileLength, 464u);
    EXPECT_EQ(s.m_ModelCode, 16);
    // Compared with a literal because the text does not come back as designed: "2.70" is stored as
    // version bytes and formatted with four decimals on the load.
    EXPECT_STREQ(s.m_FormatVersionText, "2.7000");
    EXPECT_EQ(s.m_Opt8, d.m_Opt8);
    EXPECT_EQ(s.m_ModelVariant, 3u);
    EXPECT_EQ(s.m_Opt21, 7u);
    EXPECT_EQ(s.m_Opt24, 5);
    EXPECT_EQ(s.m_Opt26, -3);
    EXPECT_EQ(s.m_Opt30, 0u);
    EXPECT_EQ(s.m_Opt32, 9);
    // Compares the raw bytes of the whole structure, so a member added to it is covered at once.
    // This holds only for plain values: a string or pointer member would compare unequal even with
    // the same content.
    EXPECT_EQ(std::memcmp(&s.m_OlderBinaryFile, &d.m_OlderBinaryFile, sizeof d.m_OlderBinaryFile), 0)
        << "every setting only this format keeps comes back";
    EXPECT_EQ(s.m_Serial1BaudRate, 9600u);
    EXPECT_EQ(s.m_Serial1DataBits, 8u);
    EXPECT_EQ(s.m_Serial1Parameters, d.m_Serial1Parameters);
    EXPECT_EQ(s.m_Serial2BaudRate, 115200u);
    EXPECT_EQ(s.m_OptionWords, d.m_OptionWords);
    EXPECT_EQ(s.m_HostLinkValue1, 3u);
    EXPECT_EQ(s.m_HostLinkValue4, 30u);
    EXPECT_EQ(s.m_SerialLinkMode, 2u);
    EXPECT_EQ(s.m_OiLinkStationSwitches, d.m_OiLinkStationSwitches);
    EXPECT_EQ(s.m_Opt112b0, 1u);
    EXPECT_EQ(s.m_Opt113All, 1u);
    EXPECT_EQ(s.m_Opt113b1, 1u);
    // The tags are handles, so this equality also needs the load to resolve the stored address to
    // the same handle that Add gave when the bundle was designed.
    EXPECT_EQ(s.m_Addr116, d.m_Addr116);
    EXPECT_STREQ(s.m_Text124, "STATIONS");
    EXPECT_STREQ(s.m_ProjectName, "Line");
    EXPECT_STREQ(s.m_Text192, "first text");
    EXPECT_STREQ(s.m_Text236, "second text");
    EXPECT_EQ(s.m_Opt280, d.m_Opt280);
    EXPECT_EQ(s.m_field75, d.m_field75);
    EXPECT_STREQ(s.m_ProjectComment, "one\r\ntwo") << "read from the Project.dat written beside it";
    // Read from m_messageFormatSet and not from m_messageFormat, which Design filled itself, so
    // the check depends on what the load passed on.
    EXPECT_EQ(m_messageFormatSet.m_LanguageCount, 2u);
    EXPECT_EQ(m_messageFormatSet.m_DefaultLanguage, 1);

    const LogSettingsTable& logs = loaded.m_LoggingSettings;
    ASSERT_EQ(logs.m_Entries.GetSize(), 20);
    EXPECT_EQ(logs.m_ListTag, bundle.m_LoggingSettings.m_ListTag);
    EXPECT_EQ(logs.m_ListFlag0, 1u);
    EXPECT_EQ(logs.m_ListFlag1, 1u);
    const LogSettings& fixed = logs.m_Entries[0];
    EXPECT_EQ(fixed.m_LoggingCode, 0u);
    EXPECT_EQ(fixed.m_SamplingPeriod, 60u);
    EXPECT_EQ(fixed.m_SourceTag, bundle.m_LoggingSettings.m_Entries[0].m_SourceTag);
    EXPECT_EQ(fixed.m_Control1Tag, bundle.m_LoggingSettings.m_Entries[0].m_Control1Tag);
    const LogSettings& event = logs.m_Entries[1];
    EXPECT_EQ(event.m_LoggingCode, 1u);
    EXPECT_EQ(event.m_SamplingMethod, 2u);
    EXPECT_EQ(event.m_EventTag, bundle.m_LoggingSettings.m_Entries[1].m_EventTag);
    EXPECT_EQ(event.m_Control2Enabled, 1u);
    EXPECT_EQ(event.m_Control2Tag, bundle.m_LoggingSettings.m_Entries[1].m_Control2Tag);
    // An entry Design did not touch; it too comes back with code 1, so an unused entry differs
    // from one designed with 0.
    EXPECT_EQ(logs.m_Entries[19].m_LoggingCode, 1u);

    // Saved again, the loaded settings give the same bytes.
    ::DeleteFileA(ProjectFile(".prj").c_str());
    // With the first file deleted, these bytes can come only from the second save. They match
    // although the loaded texts are not the designed ones: "STATIONS" and "2.7000" store the same
    // bytes as "STATIONS10" and "2.70".
    EXPECT_EQ(Saved(m_loaded), image);
}

// Covers both directions of the value maps. On the save, a setting without a code becomes 0; on
// the load, a code without a setting becomes 0xFFFFFFFF, or 0 for parity. Such a setting is lost:
// odd parity is stored as 0, and 0 loads as no parity.
TEST_F(ProjectSettings270Test, SettingsTheCodesHaveNoValueForSaveAsZeroAndLoadAsTheMapsOtherValue)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    bundle.m_Settings.Serial1BaudRate() = 300;
    bundle.m_Settings.Serial1Parameter(3) = 1; // odd parity
    bundle.m_Settings.m_OlderBinaryFile.m_Serial2Code = 16;
    const std::string image = Saved(bundle);
    EXPECT_EQ(Byte(image, kSerial1), 0u);
    EXPECT_EQ(Byte(image, kSerial1 + 2), 0u);
    EXPECT_EQ(Byte(image, kSerial2 + 5), 0u);

    // A file whose option block holds bit 0 alone and whose serial codes name nothing.
    ser270::CProjectDatFile file;
    // A save sets bits 0 and 1 together for the first flag; bit 0 by itself loads as 0.
    file.m_option.bits0 = 0x01;
    file.m_serial1.baudCode = 9;
    file.m_serial1.dataBitsCode = 2;
    file.m_serial2.code5 = 16;
    // Bit 0 is clear and bits 1 to 15 are set. Switch n is read from bit n, so the fifteen
    // switches must all load as 1.
    file.m_optionWord.flags = 0xFFFE;
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    const ProjectSettings& s = Loaded().m_Settings;
    EXPECT_EQ(s.m_Serial1BaudRate, 0xFFFFFFFFu);
    EXPECT_EQ(s.m_Serial1DataBits, 0xFFFFFFFFu);
    EXPECT_EQ(s.m_Serial1Parameters[0], 0u) << "parity none";
    EXPECT_EQ(s.m_OlderBinaryFile.m_Serial2Code, 0xFFFFFFFFu);
    EXPECT_EQ(s.m_OlderBinaryFile.m_OptionBitFlags[0], 0u);
    for (int flag = 1; flag <= 15; ++flag)
        EXPECT_EQ(m_loaded.m_Settings.m_OiLinkStationSwitches[static_cast<size_t>(flag - 1)], 1) << flag;
}

TEST_F(ProjectSettings270Test, ALoadGivesTheSecurityListsFifteenGroupsAndTheDefaultUserWithTheInformationText)
{
    ser270::CProjectDatFile file;
    // Fills the field to its last byte with no terminating zero, so the load has to stop at
    // sixteen characters by itself.
    std::memcpy(file.m_info.text52, "secret-16-bytes!", 16);
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    const AddressListSetting& list = Loaded().m_UserAccountSettings;
    ASSERT_EQ(list.m_Names.GetSize(), 15);
    // The index counts from 1 while the list counts from 0. The text numbers fall as the groups go
    // up, 20358 for the first and 20356 for the third, which is why two groups are compared.
    const auto* first = static_cast<const IndexedNameSetting*>(list.m_Names[0]);
    EXPECT_EQ(first->m_Index, 1);
    EXPECT_STREQ(first->m_Name, "ui 20358");
    EXPECT_STREQ(static_cast<const IndexedNameSetting*>(list.m_Names[2])->m_Name, "ui 20356");
    ASSERT_EQ(list.m_PortAddresses.GetSize(), 1);
    const auto* user = static_cast<const PortAddressEntry*>(list.m_PortAddresses[0]);
    EXPECT_STREQ(const_cast<PortAddressEntry*>(user)->Name(), "ui 20359");
    EXPECT_STREQ(const_cast<PortAddressEntry*>(user)->Password(), "secret-16-bytes!");
    EXPECT_EQ(const_cast<PortAddressEntry*>(user)->GroupWord(), 14);
}

// The number of blocks in use and the size of the table are separate values, and here they
// disagree in both directions. A save with three blocks in use and two rows fills the third with
// empty channels; a load of three blocks into one row fills that row and still reports three.
TEST_F(ProjectSettings270Test, AlarmLogChannelsCrossAsFarAsTheSettingsTableReaches)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    CellTableSetting& alarms = bundle.m_CellTable;
    // Assigning the new table replaces the old one with its settings, so it has to come before the
    // lines that set them.
    alarms = CellTableSetting(2, 16);
    alarms.RowsInUse() = 3; // one block more than the table holds
    alarms.m_SingleChannelAddress = 0; // an address a channel
    alarms.m_AlarmTag1Enabled = 1;
    alarms.m_AlarmTag1 = m_devices.Add(1, 0, 0x900, 255);
    for (int c = 0; c < 32; ++c)
    {
        alarms.m_Cells[c].BitTag() = m_devices.Add(1, 0, 0x1000 + static_cast<uint32_t>(c), 255);
        alarms.m_Cells[c].BitFlagB() = c % 2;
        alarms.m_Cells[c].BitValueA() = static_cast<uint16_t>(c);
    }
    const std::string image = Saved(bundle);
    // A block is an 8-byte record and 16 addresses of 8 bytes, followed after the last block by 16
    // channel values of 4 bytes for each block: 1420 + 408 + 192 = 2020. The header's estimate
    // counts the same 200 bytes a block on top of 1392.
    ASSERT_EQ(image.size(), 1420u + 3 * (8 + 128) + 3 * 64);
    EXPECT_EQ(Byte(image, 0) | Byte(image, 1) << 8, 1392u + 600u);
    EXPECT_EQ(Byte(image, kAlarmLog), 3u);
    EXPECT_EQ(Byte(image, kAlarmLog + 1) & 0x42, 0x42u); // flag 1 and an address a channel
    // The third block's record, at 1692. The channel values do not enter the sum because they are
    // stored behind the last block, not between blocks.
    const size_t third = 1420 + 2 * 136;
    EXPECT_EQ(Byte(image, third) | Byte(image, third + 1) << 8, 0xFFFFu) << "channels past the table";
    // Skips the 8-byte record to reach the third byte of the block's first address.
    EXPECT_EQ(Byte(image, third + 8 + 2), 255u) << "stored with the empty address";

    ProjectSettingsBundle& loaded = m_loaded;
    // Has to be set before Loaded(), since the load keeps to the size it finds: one row of 16
    // channels, which is also where the loop below must end.
    loaded.m_CellTable = CellTableSetting(1, 16); // the settings' owner sizes the table
    const CellTableSetting& back = Loaded().m_CellTable;
    EXPECT_EQ(back.m_ChannelCount, 3u);
    EXPECT_EQ(back.m_SingleChannelAddress, 0u);
    EXPECT_EQ(back.m_AlarmTag1, alarms.m_AlarmTag1);
    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ(back.Cell(0, static_cast<uint32_t>(c)).AddressHandle(), alarms.m_Cells[c].BitTag()) << c;
        EXPECT_EQ(back.m_Cells[c].m_OptionB, static_cast<uint32_t>(c % 2)) << c;
        EXPECT_EQ(back.m_Cells[c].m_MessageNo, c) << c;
    }
}

// A panel of version 5, 23, 2 keeps its network link's address and port in the expansion area: without
// expansion units its first four and next two bytes.
TEST_F(ProjectSettings270Test, APanelOfVersion5232TakesItsLinkAddressAndPortFromTheExpansionArea)
{
    // The three header values together choose the panel version; the second half of the test
    // changes just the last one.
    ser270::CProjectDatFile file;
    file.m_header.opt18 = 5;
    file.m_header.opt19 = 23;
    file.m_header.opt20 = 2;
    // The port is stored low byte first: 0x90 + 0x1F * 256 = 144 + 7936 = 8080.
    const uint8_t area[] = {192, 168, 0, 9, 0x90, 0x1F};
    std::memcpy(file.m_expansion.bytes, area, sizeof area);
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    const CommunicationPortList& stations = Loaded().m_Settings.m_NetworkAddresses;
    ASSERT_GT(stations.m_Entries.GetSize(), 0);
    const auto* first = static_cast<const NetworkAddressSetting*>(stations.m_Entries[0]);
    EXPECT_STREQ(first->m_IpAddress, "192.168.0.9");
    EXPECT_EQ(first->m_PortNumber, 8080);

    // Another panel version leaves the entry as it was.
    file.m_header.opt20 = 3;
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    // A new bundle, because m_loaded still holds the address and port of the first load and could
    // not show that the entry is left alone.
    ProjectSettingsBundle other;
    Name(other.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &other), 1);
    const auto* untouched =
        static_cast<const NetworkAddressSetting*>(other.m_Settings.m_NetworkAddresses.m_Entries[0]);
    EXPECT_STREQ(untouched->m_IpAddress, "");
    EXPECT_EQ(untouched->m_PortNumber, 2101);
}

// A text unit of length 5 takes six bytes of the expansion area, so the number after it is read from
// byte 6 on, not from the text's first bytes.
TEST_F(ProjectSettings270Test, ATextUnitTakesItsWidthSoTheUnitsAfterItReadTheirOwnBytes)
{
    ser270::CProjectDatFile file;
    // Bytes 0 to 5 belong to the text and its zeros; bytes 6 to 9 are the number, low byte first,
    // giving 0x12345678.
    const char area[] = {'A', 'B', 'C', 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
    std::memcpy(file.m_expansion.bytes, area, sizeof area);
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);

    // The file does not say which units the area holds. The load goes by the settings already in
    // the bundle, so they are added first and in the order of their bytes. The length is set
    // before the move, after which text is null.
    auto text = std::make_unique<TypedSetting6>();
    text->m_MaxLength = 5;
    m_loaded.m_Settings.m_TypedSettings.m_Settings.Add(std::move(text));
    m_loaded.m_Settings.m_TypedSettings.m_Settings.Add(std::make_unique<TypedSetting3>());
    const auto& read = Loaded().m_Settings.m_TypedSettings.m_Settings;
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_STREQ(static_cast<const TypedSetting6*>(read[0])->m_Value, "ABC");
    EXPECT_EQ(static_cast<const TypedSetting3*>(read[1])->m_Value, 0x12345678);
}

// The project manager names the project "Line" and answers its two counters.
class ProjectDatRebuild270Test : public ProjectSettings270Test
{
protected:
    // The counters answered here are 5, unlike those in m_counters, and the name differs from the
    // folder's, so the tests can tell which source the rebuild used.
    ProjectDatRebuild270Test()
    {
        m_projectManager.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "Line";
                else if (message == WM_PM_GET_OBJECT_ID_COUNTER || message == WM_PM_GET_SECOND_ID_COUNTER)
                    *reinterpret_cast<int32_t*>(lParam) = 5;
                // Other messages are also answered with 1, without writing through lParam.
                return 1;
            });
    }

    std::string ProjectDat() const { return m_folder.File("Project.dat"); }
    static CString FolderName(const std::string& folder)
    {
        // Cuts trailing backslashes first, or the part after the last one would be empty:
        // "C:\A\Line\" becomes "C:\A\Line" and then "Line". When nothing is found, npos + 1 wraps
        // to 0, so a path without a backslash is returned whole.
        const std::string trimmed = folder.substr(0, folder.find_last_not_of('\\') + 1);
        return trimmed.substr(trimmed.find_last_of('\\') + 1).c_str();
    }

    // Handed to the rebuild as the last numbers used: 41 is stored as 42 under "AOB" and 7 as 8
    // under "AOSS".
    const int32_t m_counters[2] = {41, 7};
};

TEST_F(ProjectDatRebuild270Test, TheRebuildTakesModelAndFolderNameFromTheProjectAndKeepsTheOldKeys)
{
    {
        // The block ends this object's life before the rebuild opens the same file. "PN" is the
        // key that must be replaced; the comment and the slave number must survive.
        CIniFile old(ProjectDat().c_str(), "PRJ", 1);
        old.WriteInt("PC", 1);
        old.WriteString("PCL-0", "kept comment");
        old.WriteString("PN", "Old name");
        old.WriteInt("COUNT", 0, "IPADDRESS");
        old.WriteInt("SLAVE NO", 4, "SLAVE_2");
    }
    ser270::CProjectDatFile file;
    file.m_header.model = 16;
    file.m_header.mode = 2;
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    ASSERT_EQ(ser270::CProjectDatFile::RebuildProjectDat(m_folder.Path().c_str(), m_counters,
                                                         ser270::kCimo270Profile),
              1);
    CIniFile dat(ProjectDat().c_str(), "PRJ", 1);
    EXPECT_EQ(dat.GetInt("OI", 0), 16);
    EXPECT_EQ(dat.GetInt("MOD", 0), 2);
    EXPECT_STREQ(dat.GetString("PN", ""), FolderName(m_folder.Path()));
    EXPECT_STREQ(dat.GetString("PCL-0", ""), "kept comment");
    EXPECT_EQ(dat.GetInt("SLAVE NO", 0, "SLAVE_2"), 4);
    EXPECT_EQ(dat.GetInt("AOB", 0, "PRJ"), 42);
    EXPECT_EQ(dat.GetInt("AOSS", 0), 8);

    // A model of another series reads as -1.
    file.m_header.model = 19;
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    ASSERT_EQ(ser270::CProjectDatFile::RebuildProjectDat(m_folder.Path().c_str(), m_counters,
                                                         ser270::kCimo270Profile),
              1);
    // The default is 0, so -1 can come only from a stored key and not from a missing one.
    EXPECT_EQ(CIniFile(ProjectDat().c_str(), "PRJ", 1).GetInt("OI", 0), -1);
}

// Goes through the ways a rebuild can fail: no project file, no counters, and no way to create the
// new file. Each must answer 0 and leave "Project.dat" byte for byte as it was.
TEST_F(ProjectDatRebuild270Test, WithoutAProjectFileOrAWritableProjectDatTheOldFileStays)
{
    const std::string old = m_folder.Write("Project.dat", "old keys");
    EXPECT_EQ(ser270::CProjectDatFile::RebuildProjectDat(m_folder.Path().c_str(), m_counters,
                                                         ser270::kCimo270Profile),
              0);
    EXPECT_EQ(
        ser270::CProjectDatFile::RebuildProjectDat(m_folder.Path().c_str(), nullptr, ser270::kCimo270Profile),
        0);
    EXPECT_EQ(TempFolder::Read(old), "old keys");

    // Where the file written beside it cannot be made, neither the keys nor the counters are written.
    ser270::CProjectDatFile file;
    ASSERT_EQ(file.WriteFile(ProjectFile(".prj").c_str()), 1);
    // A directory that already has the name of the temporary file keeps that file from being
    // created, which forces the failure without touching access rights.
    ASSERT_TRUE(::CreateDirectoryA((old + ".new").c_str(), nullptr));
    EXPECT_EQ(ser270::CProjectDatFile::RebuildProjectDat(m_folder.Path().c_str(), m_counters,
                                                         ser270::kCimo270Profile),
              0);
    EXPECT_EQ(TempFolder::Read(old), "old keys");

    // A save request's "Project.dat" half fails alike and leaves the file as it was.
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    // The project file can be written here; the request still answers 0, because it succeeds only
    // when "Project.dat" is written too.
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 0);
    EXPECT_EQ(TempFolder::Read(old), "old keys");
    ::RemoveDirectoryA((old + ".new").c_str());
}

TEST_F(ProjectSettings270Test, AMissingProjectFileIsRefusedWithTheBundleAsItWas)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    bundle.m_Settings.m_ProjectComment = "kept";
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &bundle), 0);
    // A successful load puts fifteen groups into this list, so an empty one shows that the refusal
    // came before the bundle was filled.
    EXPECT_EQ(bundle.m_UserAccountSettings.m_Names.GetSize(), 0);
    EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "kept");
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, nullptr), 0);
}
} // namespace
