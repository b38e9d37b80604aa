// The format-2.60 binary project file through the installed Lobi 2.60 library: the header read (1042)
// with its version text, the model the Lobi builds keep and the normalised model triple; the password
// text (1048) of the identity block at 1156, in a CString; the save (1038), which writes "Project.dat"
// alone and answers 0. The file's bytes come from the layout table: 1400 bytes and no alarm channel.
#include "SideFiles410Fixture.h"

#include <cstring>

#include <iterator>
#include <random>
#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "Goldens260.h"
#include "SeededMutation.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/PortAddressEntry.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace
{
// This format's number of the summary read (the later formats' 1049).
constexpr UINT kSummary = 1048;

using golden260::Header;
using golden260::HeaderBytes;
using golden260::Put;
using golden260::PutAddress;
using golden260::ProjectFile;
using golden260::ProjectOfTwoChannels;

class ProjectFile260Test : public SideFiles410Fixture
{
protected:
    ProjectFile260Test() : SideFiles410Fixture("Lobi\\LobiSerialization_260.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_DEFAULT_FONT_NUMBER)
                {
                    *reinterpret_cast<uint8_t*>(lParam) = 7;
                    return 1;
                }
                if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    return base(message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = "prj";
                return 1;
            });
        m_settings.m_ProjectFolder = Folder();
        m_settings.m_ProjectName = "Line";
    }

    ProjectSettings m_settings;
    DeviceManagerDouble m_addresses{m_process};
};

TEST_F(ProjectFile260Test, TheHeaderGivesTheVersionModelAndNormalisedTriple)
{
    struct Case
    {
        const char* what;
        HeaderBytes header;
        int32_t model;
        const char* version;
        uint8_t third;
    } cases[] = {
        {"a Lobi project", {}, 21, "2.6000", 2},
        {"another series' model", {2, 0x60, 0, 19}, -1, "2.6000", 2},
        {"a major byte 0", {0, 0x60, 0x10}, 21, ".6010", 2},
        {"5, 2, 6 reads as 8", {2, 0x60, 0, 21, 5, 2, 6}, 21, "2.6000", 8},
        {"44, 2, 12 reads as 11", {2, 0x60, 0, 21, 44, 2, 12}, 21, "2.6000", 11},
        {"1, 0, 0 reads as 1", {2, 0x60, 0, 21, 1, 0, 0}, 21, "2.6000", 1},
        {"10, 0, 1 reads as 3", {2, 0x60, 0, 21, 10, 0, 1}, 21, "2.6000", 3},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("Line.prj", ProjectFile("", c.header));
        ProjectSettings settings = m_settings;
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << c.what;
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.what;
        EXPECT_STREQ(settings.m_FormatVersionText, c.version) << c.what;
        EXPECT_EQ(settings.m_FileLength, 1400) << c.what;
        EXPECT_EQ(settings.m_Opt8, 77u) << c.what;
        EXPECT_EQ(settings.m_ModelVariant, 4) << c.what;
        EXPECT_EQ(settings.m_Opt18, c.header.first) << c.what;
        EXPECT_EQ(settings.m_Opt19, c.header.second) << c.what;
        EXPECT_EQ(settings.m_Opt20, c.third) << c.what;
    }
}

// The normalisation changes only the third byte, and only for the triples the table names.
TEST_F(ProjectFile260Test, OnlyTheNamedTriplesChangeTheirThirdByte)
{
    EXPECT_EQ(ser260::NormalisedModelThird(37, 0, 2), 4);
    EXPECT_EQ(ser260::NormalisedModelThird(42, 0, 0), 2);
    EXPECT_EQ(ser260::NormalisedModelThird(12, 2, 8), 10);
    EXPECT_EQ(ser260::NormalisedModelThird(12, 2, 6), 6);
    EXPECT_EQ(ser260::NormalisedModelThird(5, 1, 2), 2);
    EXPECT_EQ(ser260::NormalisedModelThird(1, 0, 1), 1);
}

// A header file cut short fills what it holds, the rest zero (a model byte 0 is no Lobi model); only a
// missing or empty file answers 0 and leaves the record as it was.
TEST_F(ProjectFile260Test, AShortHeaderFillsWhatTheFileHoldsAndAMissingOrEmptyOneNothing)
{
    const std::string header = Header({2, 0x60, 0, 21, 5, 2, 6});
    const struct
    {
        size_t bytes;
        int32_t model;
        const char* version;
        uint8_t third;
    } cases[] = {
        {23, 21, "2.6000", 8}, // all but the last byte: the triple 5, 2, 6 normalised
        {17, 21, "2.6000", 0}, // ends after the model byte
        {7, -1, "2.6000", 0},  // ends after the version bytes
        {3, -1, ".0000", 0},   // the header word's first bytes alone
    };
    for (const auto& c : cases)
    {
        m_folder.Write("Line.prj", header.substr(0, c.bytes));
        ProjectSettings settings = m_settings;
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << c.bytes << " bytes";
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.bytes << " bytes";
        EXPECT_STREQ(settings.m_FormatVersionText, c.version) << c.bytes << " bytes";
        EXPECT_EQ(settings.m_Opt20, c.third) << c.bytes << " bytes";
    }

    ProjectSettings settings = m_settings;
    settings.m_FormatVersionText = "kept";
    settings.m_ModelCode = 9;
    ::DeleteFileA(m_folder.File("Line.prj").c_str());
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0) << "no file";
    m_folder.Write("Line.prj", "");
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0) << "an empty file";
    EXPECT_STREQ(settings.m_FormatVersionText, "kept");
    EXPECT_EQ(settings.m_ModelCode, 9);
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, nullptr), 0);
}

// The password text of the identity block at 1156 + 52, up to its zero, comes in a CString.
TEST_F(ProjectFile260Test, TheSummaryGivesTheIdentityBlocksPasswordText)
{
    CString text = "before";
    m_folder.Write("Line.prj", ProjectFile("0123456789ABCDEF"));
    ASSERT_EQ(Ask(kSummary, &m_settings, &text), 1);
    EXPECT_STREQ(text, "0123456789ABCDEF");
    m_folder.Write("Line.prj", ProjectFile("key42"));
    ASSERT_EQ(Ask(kSummary, &m_settings, &text), 1);
    EXPECT_STREQ(text, "key42");
}

// A file that ends inside the identity block answers 0; a null record or string answers 1 at once;
// the string stays as it was.
TEST_F(ProjectFile260Test, ASummaryOfAShortFileIsRefusedAndANullRecordReadsNothing)
{
    m_folder.Write("Line.prj", ProjectFile("key42").substr(0, 1300));
    CString text = "kept";
    EXPECT_EQ(Ask(kSummary, &m_settings, &text), 0);
    EXPECT_EQ(Ask(kSummary, nullptr, &text), 1);
    m_folder.Write("Line.prj", ProjectFile("key42"));
    EXPECT_EQ(Ask(kSummary, nullptr, &text), 1);
    EXPECT_EQ(Ask(kSummary, &m_settings, nullptr), 1);
    EXPECT_STREQ(text, "kept");
}

// The save writes "Project.dat" and never the binary project file, and answers 0.
TEST_F(ProjectFile260Test, TheSaveWritesProjectDatAloneAndAnswersZero)
{
    const std::string file = ProjectFile("key42");
    m_folder.Write("Line.prj", file);
    ProjectSettingsBundle bundle;
    bundle.m_Settings = m_settings;
    bundle.m_Settings.m_ProjectName = "Line";
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle), 0);
    EXPECT_EQ(TempFolder::Read(File("Line.prj")), file);
    CIniFile projectDat(File("Project.dat").c_str(), "PRJ", 1);
    EXPECT_STREQ(projectDat.GetString("PN", "missing"), "Line");
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, nullptr), 0);
}
// Seeded mutants of the file: the header is read as far as the file holds it, the summary whole or not
// at all, never past the file, and what a read gives is the mutant's own bytes.
TEST_F(ProjectFile260Test, MutantsAreReadWholeOrRefused)
{
    std::mt19937 random(260);
    const std::string golden = ProjectFile("key42");
    const int refused = RefusedMutants(golden, random, 300, "",
                                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                                       {
                                           m_folder.Write("Line.prj", mutant);
                                           ProjectSettings settings = m_settings;
                                           settings.m_Opt8 = 12345;
                                           const LRESULT header = Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings);
                                           EXPECT_EQ(header, mutant.empty() ? 0 : 1) << label;
                                           // the bytes at 8 to 11 the mutant holds, the rest zero
                                           std::string word = mutant.size() > 8 ? mutant.substr(8, 4) : "";
                                           word.resize(4, '\0');
                                           EXPECT_EQ(settings.m_Opt8,
                                                     header == 1 ? ValueAt<uint32_t>(word, 0) : 12345u)
                                               << label;
                                           CString text = "kept";
                                           const LRESULT summary = Ask(kSummary, &m_settings, &text);
                                           EXPECT_EQ(summary, mutant.size() >= 1316 ? 1 : 0) << label;
                                           EXPECT_STREQ(text, summary == 1 ? std::string(mutant, 1208, 16).c_str()
                                                                           : "kept")
                                               << label;
                                           return header & summary;
                                       });
    EXPECT_GT(refused, 0);
}
// Request 1039: the file of 1400 + 80N bytes into the settings, the addresses registered, the alarm
// channels' sixteen items each, the default user with the identity block's password; "Project.dat" after.
TEST_F(ProjectFile260Test, TheLoadReadsTheFileAndItsAlarmChannelsIntoTheSettings)
{
    const uint32_t addressA = m_addresses.Add(1, 0, 30, 255);
    const uint32_t addressE = m_addresses.Add(1, 0, 40, 255);
    const uint32_t channel0 = m_addresses.Add(1, 0, 50, 255);
    const uint32_t channel1 = m_addresses.Add(1, 0, 51, 255);
    m_folder.Write("Line.prj", ProjectOfTwoChannels());
    ProjectSettingsBundle bundle = LoggingProject();
    bundle.m_Settings.m_ProjectName = "Line";
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle); // "Project.dat" for the load's second step
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);

    const ProjectSettings& s = bundle.m_Settings;
    EXPECT_STREQ(s.m_FormatVersionText, "2.6000");
    EXPECT_EQ(s.m_ModelCode, 21);
    EXPECT_EQ(s.m_FileLength, 1400);
    EXPECT_EQ(s.m_Opt24, 7);
    EXPECT_EQ(s.m_Opt30, 0u) << "a flag byte of 0 (the record's default is 1)";
    EXPECT_EQ(bundle.m_Settings.m_Serial2BaudRate, 9600u) << "serial port 2, the short block";
    EXPECT_EQ(bundle.m_Settings.Serial2Parameter(3), 2u) << "stop-bits code 1";
    EXPECT_EQ(bundle.m_Settings.Serial2Parameter(4), 2u) << "parity code 2";
    EXPECT_EQ(bundle.m_Settings.m_Serial1BaudRate, 115200u) << "serial port 1, the block with address A";
    EXPECT_EQ(s.m_OlderBinaryFile.m_Serial2Address, addressA);
    EXPECT_EQ(s.m_OlderBinaryFile.m_Serial2Value, 99u);
    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(s.m_OiLinkStationSwitches[i], 1u) << i;
    EXPECT_EQ(bundle.m_Settings.EthernetValue(3), 13u);
    EXPECT_STREQ(s.m_Text124, "STATION8");
    EXPECT_EQ(s.m_Addr116, 0u) << "no station block in this format";
    EXPECT_EQ(bundle.m_Settings.ProjectFontNumber(), 7) << "the model's panel font, from the project database";
    EXPECT_STREQ(s.m_ProjectName, "Line");
    EXPECT_EQ(bundle.m_LoggingSettings.m_EntryCount, 20u);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[0].m_SamplingPeriod, 9u);
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[0].m_LoggingCode, 1u) << "0 swapped";
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[1].m_LoggingCode, 3u) << "kept";
    EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[1].m_SamplingMethod, 5u) << "kept";

    CellTableSetting& alarms = bundle.m_CellTable;
    EXPECT_EQ(alarms.m_AlarmTag1, addressE);
    EXPECT_EQ(alarms.m_AlarmCode, 4u) << "kept";
    auto& cells = alarms.m_Cells;
    EXPECT_EQ(cells[0].BitFlagA(), 1u) << "bit 0 of the first mask clear";
    EXPECT_EQ(cells[1].BitFlagA(), 0u);
    EXPECT_EQ(cells[0].BitFlagB(), 1u);
    EXPECT_EQ(cells[15].BitTag(), channel0);
    EXPECT_EQ(cells[16].BitTag(), channel1);
    EXPECT_EQ(cells[17].BitValueB(), 1017);
    EXPECT_EQ(cells[3].BitCode(), 0u) << "code 1 swapped";
    EXPECT_EQ(cells[20].BitCode(), 5u) << "code 5 kept";
    EXPECT_EQ(cells[32].BitTag(), 0u) << "past the two channels";

    const AddressListSetting& users = bundle.m_UserAccountSettings;
    ASSERT_EQ(users.m_PortAddresses.GetSize(), 1);
    EXPECT_STREQ(users.m_PortAddresses[0]->Password(), "key42");
    EXPECT_EQ(users.m_PortAddresses[0]->GroupWord(), 14);
    ASSERT_EQ(users.m_Names.GetSize(), 3) << "three security groups";
    EXPECT_STREQ(users.m_Names[0]->m_Name, "text 20358");
    EXPECT_EQ(users.m_Names[2]->m_Index, 3);
}

// More than 64 channels, or a length that is not 1400 + 80N, refuses the file and leaves the bundle.
TEST_F(ProjectFile260Test, ALoadOfTooManyChannelsOrTheWrongLengthChangesNothing)
{
    const std::string good = ProjectOfTwoChannels();
    std::string tooMany = good;
    Put<uint8_t>(tooMany, 1344, 65);
    tooMany.resize(1400 + 65 * 80);
    std::string noChannels = ProjectFile("key42");
    Put<uint8_t>(noChannels, 1344, 0);
    const std::pair<const char*, std::string> cases[] = {
        {"65 channels", tooMany},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte more", good + std::string(1, '\0')},
        {"the fixed part cut short", good.substr(0, 1399)},
    };
    for (const auto& [what, bytes] : cases)
    {
        m_folder.Write("Line.prj", bytes);
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_Settings.m_ProjectName = "Line";
        bundle.m_Settings.m_Opt24 = 3;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0) << what;
        EXPECT_EQ(bundle.m_Settings.m_Opt24, 3) << what;
        EXPECT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 0) << what;
    }
    // No channel: the file ends at 1400.
    m_folder.Write("Line.prj", noChannels);
    ProjectSettingsBundle bundle = LoggingProject();
    bundle.m_Settings.m_ProjectName = "Line";
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle);
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, nullptr), 0);
}
// Seeded mutants of a project of two channels: a load answers 1 only for a file whose length its channel
// count gives, and never reads past it.
TEST_F(ProjectFile260Test, LoadMutantsAreTakenWholeOrRefused)
{
    std::mt19937 random(2600);
    ProjectSettingsBundle written = LoggingProject();
    written.m_Settings.m_ProjectName = "Line";
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &written);
    const int refused = RefusedMutants(ProjectOfTwoChannels(), random, 200, "",
                                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                                       {
                                           m_folder.Write("Line.prj", mutant);
                                           ProjectSettingsBundle bundle = LoggingProject();
                                           bundle.m_Settings.m_ProjectName = "Line";
                                           const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle);
                                           const size_t channels =
                                               mutant.size() > 1344 ? static_cast<uint8_t>(mutant[1344]) : 0;
                                           const bool whole = mutant.size() >= 1400 && channels <= 64 &&
                                                              mutant.size() == 1400 + 80 * channels;
                                           EXPECT_EQ(answer, whole ? 1 : 0) << label;
                                           return answer;
                                       });
    EXPECT_GT(refused, 0);
}
// The transfer header (1057, the later formats' 1051 under this format's number) of a project without
// its ".t2f" is read from the binary project file's header.
TEST_F(ProjectFile260Test, TheTransferHeaderOfAProjectWithoutItsTransferFileIsTheProjectFiles)
{
    constexpr UINT kTransferProjectInfo = 1057;
    m_folder.Write("Line.prj", ProjectFile("key42"));
    CString version;
    ProjectSettings settings = m_settings;
    ASSERT_EQ(Ask(kTransferProjectInfo, &version, &settings), 1);
    EXPECT_STREQ(version, "2.6000");
    ::DeleteFileA(File("Line.prj").c_str());
    EXPECT_EQ(Ask(kTransferProjectInfo, &version, &settings), 0);
}

// The serial blocks and the port list: serial port 1 (the long block at 52) gives SERIAL1 its six line
// values, the last its second parity code; serial port 2 (the short block at 44) gives SERIAL2 five; the
// Ethernet port takes the three values, the parallel port the printer function, and the O/I Link port its
// role and the system baud rate while the system byte 110 asks for it.
class PortList260Test : public ProjectFile260Test
{
protected:
    // The serial blocks, the system byte 110 and baud-rate code 111, serial port 1's code 0..15.
    static std::string PortsFile(uint8_t linkFlag, uint8_t serial1Code)
    {
        std::string bytes = ProjectFile("key42");
        const uint8_t serial2[] = {4, 0, 0, 1, 0, 0x5A};
        const uint8_t serial1[] = {8, 1, 1, 2, 1, serial1Code};
        std::memcpy(&bytes[44], serial2, sizeof serial2);
        std::memcpy(&bytes[52], serial1, sizeof serial1);
        Put<uint8_t>(bytes, 67, 1); // serial port 1's second parity code
        Put<uint8_t>(bytes, 110, linkFlag);
        Put<uint8_t>(bytes, 111, 5); // 19200 baud
        Put<uint32_t>(bytes, 180, 11);
        Put<uint32_t>(bytes, 184, 12);
        Put<uint32_t>(bytes, 188, 13);
        return bytes;
    }

    ProjectSettingsBundle Loaded(const std::string& file)
    {
        m_folder.Write("Line.prj", file);
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_Settings.m_ProjectName = "Line";
        OwnedRecordArray& ports = bundle.m_Settings.PortList();
        ports.m_Links.AddNew<LinkSetting0>();
        ports.m_Links.AddNew<LinkSetting1>();
        ports.m_Links.AddNew<LinkSetting2>();
        ports.m_Links.AddNew<LinkSetting4>();
        ports.m_Links.AddNew<LinkSetting5>()->Function() = 16;
        Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);
        return bundle;
    }

    template <class Port> static Port& PortAt(ProjectSettingsBundle& bundle, int index)
    {
        return *static_cast<Port*>(bundle.m_Settings.PortList().m_Links[index]);
    }
};

TEST_F(PortList260Test, EachPortTakesTheValuesTheFileGivesItsKind)
{
    ProjectSettingsBundle bundle = Loaded(PortsFile(1, 3));
    ProjectSettings& s = bundle.m_Settings;
    const uint32_t serial1[] = {115200, 8, 2, 2, 1, 1};
    auto& port1 = PortAt<LinkSetting1>(bundle, 1);
    const uint32_t port1Values[] = {port1.PortBaudRate(), port1.PortDataBits(), port1.SerialParameter(3),
                                    port1.SerialParameter(4), port1.SerialParameter(5), port1.SerialParameter(6)};
    const uint32_t settings1[] = {s.Serial1BaudRate(), s.Serial1DataBits(), s.Serial1Parameter(3),
                                  s.Serial1Parameter(4), s.Serial1Parameter(5), s.Serial1Parameter(6)};
    for (size_t n = 0; n < std::size(serial1); ++n)
    {
        EXPECT_EQ(port1Values[n], serial1[n]) << "SERIAL1 value " << n + 1;
        EXPECT_EQ(settings1[n], serial1[n]) << "serial port 1 value " << n + 1;
    }
    EXPECT_EQ(s.m_OlderBinaryFile.m_Serial2Code, 3u) << "serial port 1's code stays in its member";

    const uint32_t serial2[] = {9600, 7, 0, 1, 0};
    auto& port2 = PortAt<LinkSetting2>(bundle, 2);
    const uint32_t port2Values[] = {port2.PortBaudRate(), port2.PortDataBits(), port2.SerialParameter(3),
                                    port2.SerialParameter(4), port2.SerialParameter(5)};
    const uint32_t settings2[] = {s.Serial2BaudRate(), s.Serial2DataBits(), s.Serial2Parameter(3),
                                  s.Serial2Parameter(4), s.Serial2Parameter(5)};
    for (size_t n = 0; n < std::size(serial2); ++n)
    {
        EXPECT_EQ(port2Values[n], serial2[n]) << "SERIAL2 value " << n + 1;
        EXPECT_EQ(settings2[n], serial2[n]) << "serial port 2 value " << n + 1;
    }
    EXPECT_EQ(s.m_OlderBinaryFile.m_Serial2Byte, 0x5Au) << "serial port 2's own byte";

    auto& ethernet = PortAt<LinkSetting4>(bundle, 3);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(ethernet.EthernetValue(number), static_cast<uint32_t>(10 + number)) << number;
    EXPECT_EQ(PortAt<LinkSetting5>(bundle, 4).Function(), 8) << "the parallel port prints";
    auto& oiLink = PortAt<LinkSetting0>(bundle, 0);
    EXPECT_EQ(oiLink.Function(), 4) << "a code other than 0: slave";
    EXPECT_EQ(oiLink.PortBaudRate(), 19200u);
    EXPECT_EQ(s.OiLinkBaudRate(), 19200u);
}

TEST_F(PortList260Test, TheOiLinkPortTakesItsRoleOnlyWhileTheSystemByteAsksForIt)
{
    struct Case
    {
        uint8_t linkFlag;
        uint8_t code;
        int32_t function;
        uint32_t baudRate;
    };
    const LinkSetting0 untouched;
    const Case cases[] = {
        {1, 0, 2, 19200},                                           // code 0: master
        {1, 16, untouched.m_Function, untouched.m_BaudRate},        // a code outside 0..15 reads as -1
        {0, 3, untouched.m_Function, untouched.m_BaudRate},         // the system byte off
    };
    for (const Case& c : cases)
    {
        ProjectSettingsBundle bundle = Loaded(PortsFile(c.linkFlag, c.code));
        auto& oiLink = PortAt<LinkSetting0>(bundle, 0);
        EXPECT_EQ(oiLink.Function(), c.function) << int(c.linkFlag) << ", " << int(c.code);
        EXPECT_EQ(oiLink.PortBaudRate(), c.baudRate) << int(c.linkFlag) << ", " << int(c.code);
    }
}

// The port block as the parameter items of the settings' typed values, in list order: a text item of
// its declared width, a value item; an item past the 32 bytes is not read and keeps its entry's value,
// and the blocks after the port block stay in place. The panel of version 5, 23, 2 takes its network
// link's address and port from the items of kinds 0 and 3.
TEST_F(PortList260Test, ThePortBlockIsReadAsTheTypedValuesThatFitInIt)
{
    std::string bytes = ProjectFile("key42");
    std::memcpy(&bytes[200], "TWENTY-EIGHT-CHARACTER-TEXT", 27);
    Put<uint32_t>(bytes, 228, 0x0900A8C0); // 192.168.0.9
    std::memcpy(&bytes[248], "STATION8", 8);
    m_folder.Write("Line.prj", bytes);
    ProjectSettingsBundle bundle = LoggingProject();
    bundle.m_Settings.m_ProjectName = "Line";
    RecordPointerList& values = bundle.m_Settings.m_TypedSettings;
    values.m_Settings.AddNew<TypedSetting6>()->m_MaxLength = 28;
    values.m_Settings.AddNew<TypedSetting0>();
    values.m_Settings.AddNew<TypedSetting3>()->m_Value = 8080;
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);

    EXPECT_STREQ(static_cast<TypedSetting6*>(values.m_Settings[0])->m_Value, "TWENTY-EIGHT-CHARACTER-TEXT");
    EXPECT_EQ(static_cast<TypedSetting0*>(values.m_Settings[1])->m_Value, 0x0900A8C0u);
    EXPECT_EQ(static_cast<TypedSetting3*>(values.m_Settings[2])->m_Value, 8080) << "past the 32 bytes";
    EXPECT_STREQ(bundle.m_Settings.m_Text124, "STATION8") << "the blocks after it in place";

    // The same file as the panel of version 5, 23, 2.
    Put<uint8_t>(bytes, 18, 5);
    Put<uint8_t>(bytes, 19, 23);
    Put<uint8_t>(bytes, 20, 2);
    m_folder.Write("Line.prj", bytes);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);
    const auto* station = static_cast<const NetworkAddressSetting*>(bundle.m_Settings.StationList().m_Entries[0]);
    EXPECT_STREQ(station->m_IpAddress, "192.168.0.9");
    EXPECT_EQ(station->m_PortNumber, 8080);
}
} // namespace
