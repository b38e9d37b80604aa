// The format-2.30 binary project file through the installed Lobi 2.30 library: the header read (1042,
// the 2.60 reader of the same 24 bytes), the project password word (1048) of the general options
// block after it, as four lower-case hexadecimal digits, the whole file's load (1039) with
// "Project.dat" after it, and the save (1038), which writes "Project.dat" in this format's keys alone.
#include "SideFiles410Fixture.h"

#include <random>
#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "ProjectFile230Golden.h"
#include "Goldens260.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"

namespace
{
constexpr UINT kPasswordWord = 1048;

// The header and the general options block, the password word at 4 of it.
std::string HeaderAndOptions(const golden260::HeaderBytes& header, uint16_t passwordWord)
{
    ExpectedBytes options;
    options.U16(3).U16(4).U16(passwordWord).U16(0).U32(0).U32(0).U32(0).U16(0);
    return golden230::Header(header, 1400) + options.Bytes();
}

class ProjectFile230Test : public SideFiles410Fixture
{
protected:
    explicit ProjectFile230Test(const char* library = "Lobi\\LobiSerialization_230.dll") : SideFiles410Fixture(library)
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    return base(message, wParam, lParam);
                *reinterpret_cast<CString*>(lParam) = "prj";
                return 1;
            });
        m_settings.m_ProjectFolder = Folder();
        m_settings.m_ProjectName = "Line";
    }

    ProjectSettings m_settings;
};

class ProjectLoad230Test : public ProjectFile230Test
{
protected:
    using ProjectFile230Test::ProjectFile230Test;

    ProjectSettingsBundle Bundle() const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_Settings.m_ProjectName = "Line";
        return bundle;
    }

    // The file loaded into a fresh bundle, after a save has written "Project.dat".
    ProjectSettingsBundle Loaded(const std::string& file, LRESULT expected = 1)
    {
        m_folder.Write("Line.prj", file);
        ProjectSettingsBundle bundle = Bundle();
        Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), expected);
        return bundle;
    }

    DeviceManagerDouble m_addresses{m_process};
};

TEST_F(ProjectFile230Test, TheHeaderGivesTheVersionTextAndModel)
{
    struct Case
    {
        const char* what;
        golden260::HeaderBytes header;
        int32_t model;
        const char* version;
    } cases[] = {
        {"a Lobi project", {2, 0x30, 0}, 21, "2.3000"},
        {"another series' model", {2, 0x30, 0, 19}, -1, "2.3000"},
        {"three zero version bytes", {0, 0, 0}, 21, ".0000"},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("Line.prj", HeaderAndOptions(c.header, 0));
        ProjectSettings settings = m_settings;
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << c.what;
        EXPECT_EQ(settings.m_ModelCode, c.model) << c.what;
        EXPECT_STREQ(settings.m_FormatVersionText, c.version) << c.what;
    }
}

// A word other than 0 is written with its leading zeros; a word of 0 leaves the text. Without settings
// nothing is read and the answer is 1; a missing text or a file that ends before the general options
// do (the word whole at 28 and 29, the options' 20 bytes not) answers 0.
TEST_F(ProjectFile230Test, ThePasswordWordIsReadAsFourHexadecimalDigits)
{
    m_folder.Write("Line.prj", HeaderAndOptions({2, 0x30, 0}, 0x0AF3));
    CString word = "kept";
    ASSERT_EQ(Ask(kPasswordWord, &m_settings, &word), 1);
    EXPECT_STREQ(word, "0af3");

    m_folder.Write("Line.prj", HeaderAndOptions({2, 0x30, 0}, 0));
    word = "kept";
    ASSERT_EQ(Ask(kPasswordWord, &m_settings, &word), 1);
    EXPECT_STREQ(word, "kept");

    const std::string whole = HeaderAndOptions({2, 0x30, 0}, 0x1234);
    ASSERT_GE(whole.size(), 44u);
    for (size_t cut : {size_t(29), size_t(30), size_t(43)})
    {
        m_folder.Write("Line.prj", whole.substr(0, cut));
        EXPECT_EQ(Ask(kPasswordWord, &m_settings, &word), 0) << cut << " bytes";
        EXPECT_STREQ(word, "kept") << cut << " bytes";
    }
    m_folder.Write("Line.prj", whole.substr(0, 44));
    ASSERT_EQ(Ask(kPasswordWord, &m_settings, &word), 1) << "the header and the general options";
    EXPECT_STREQ(word, "1234");
    word = "kept";
    EXPECT_EQ(Ask(kPasswordWord, &m_settings, nullptr), 0);
    EXPECT_EQ(Ask(kPasswordWord, nullptr, &word), 1);
    EXPECT_STREQ(word, "kept");

    ProjectSettings missing = m_settings;
    missing.m_ProjectName = "None";
    EXPECT_EQ(Ask(kPasswordWord, &missing, &word), 0);
}

// Request 1039: every block into its settings as the layout gives it, the addresses registered where
// their flags say, the bytes this format does not read nowhere.
TEST_F(ProjectLoad230Test, TheLoadReadsEveryBlockIntoTheSettings)
{
    const uint32_t a = m_addresses.Add(1, 0, 30, 255);
    const uint32_t c = m_addresses.Add(1, 0, 32, 3);
    const uint32_t e = m_addresses.Add(1, 0, 40, 255);
    const uint32_t g = m_addresses.Add(1, 0, 42, 255);
    const uint32_t logSource = m_addresses.Add(1, 0, 60, 255);
    const uint32_t channel1 = m_addresses.Add(1, 0, 51, 255);
    ProjectSettingsBundle bundle = Loaded(golden230::ProjectFile({}));
    ProjectSettings& s = bundle.m_Settings;
    const OlderBinaryFileSettings& o = s.m_OlderBinaryFile;

    EXPECT_STREQ(s.m_FormatVersionText, "2.3000");
    EXPECT_EQ(s.m_ModelCode, 21);
    EXPECT_EQ(s.m_Opt20, 8) << "5, 2, 6 normalised";
    EXPECT_EQ(s.m_Opt24, 7);
    EXPECT_EQ(s.m_Opt26, 3);
    EXPECT_EQ(s.m_Opt30, 0u);
    EXPECT_EQ(s.m_Opt32, 5);
    EXPECT_EQ(o.m_SystemByte, 0u) << "byte 13 of the general options is not read";
    EXPECT_EQ(o.m_SystemFlag6, 1u) << "the inverted flag 0";

    EXPECT_EQ(s.Serial2BaudRate(), 9600u) << "serial port 2 stored with baud-rate code 6";
    EXPECT_EQ(s.Serial2DataBits(), 8u);
    EXPECT_EQ(s.Serial2Parameter(3), 2u) << "stop-bits code 1, read from the file";
    EXPECT_EQ(s.Serial2Parameter(4), 0u) << "parity code 0 whatever the file holds";
    EXPECT_EQ(o.m_Serial2Byte, 0x5Au) << "byte 1 of the option codes";
    EXPECT_EQ(o.m_OptionCodeFirst, 9) << "stored 10";
    EXPECT_EQ(o.m_OptionCodeValues, (std::array<int32_t, 3>{2, 3, 4}));
    EXPECT_EQ(o.m_OptionCodeSecond, 1) << "stored 2";
    EXPECT_EQ(o.m_OptionCodeFlag, 1u);
    EXPECT_EQ(s.Serial1BaudRate(), 115200u);
    EXPECT_EQ(o.m_Serial2Code, 3u);
    EXPECT_EQ(o.m_Serial2Address, a);
    EXPECT_EQ(o.m_Serial2Value, 99u);
    EXPECT_EQ(o.m_Serial2Flag2, 0u) << "serial port 1's bytes 8 to 11 are not read";

    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(s.m_OiLinkStationSwitches[i], 1u) << i;
    EXPECT_EQ(o.m_OptionBaudRate, 19200u);
    EXPECT_EQ(o.m_OptionValue, 9);
    EXPECT_EQ(o.m_OptionFlag18, 1u);
    EXPECT_EQ(o.m_OptionValue2, 42);
    EXPECT_EQ(o.m_OptionAddress, c);
    for (uint32_t flag : o.m_OptionBitFlags)
        EXPECT_EQ(flag, 0u) << "block 11's first byte is not read";
    EXPECT_STREQ(s.m_Text124, "STATION8");
    EXPECT_EQ(o.m_CodeValue1, 2u);
    EXPECT_EQ(o.m_CodeFlag1, 1u) << "a non-zero byte";
    EXPECT_EQ(o.m_CodeFlag2, 1u);
    EXPECT_EQ(o.m_CodeValue2, 0u) << "a 3 is not 1";

    const LogSettingsTable& logs = bundle.m_LoggingSettings;
    ASSERT_EQ(logs.m_Entries.GetSize(), 20);
    EXPECT_EQ(logs.m_Entries[0].m_LoggingCode, 1u) << "0 swapped";
    EXPECT_EQ(logs.m_Entries[0].m_SamplingPeriod, 9u);
    EXPECT_EQ(logs.m_Entries[0].m_SourceTag, logSource);
    EXPECT_EQ(logs.m_Entries[0].m_Control1Enabled, 0u) << "byte 2 is not read";
    EXPECT_EQ(logs.m_Entries[0].m_Control3Enabled, 1u);
    EXPECT_EQ(logs.m_Entries[1].m_LoggingCode, 3u);
    EXPECT_EQ(logs.m_Entries[1].m_SamplingMethod, 5u);

    EXPECT_STREQ(s.m_ProjectName, "Line");
    EXPECT_EQ(s.m_Opt460, 2u) << "the name code";
    EXPECT_STREQ(s.m_Text192, "First");
    EXPECT_STREQ(s.m_Text236, "Second");
    EXPECT_EQ(s.m_Opt280, 4711u);

    CellTableSetting& alarms = bundle.m_CellTable;
    EXPECT_EQ(alarms.m_ChannelOption0, 0u) << "bit 0 inverted";
    EXPECT_EQ(alarms.m_AlarmTag1, e);
    EXPECT_EQ(alarms.m_AlarmTag2, 0u) << "bit 2 clear: address F unused";
    EXPECT_EQ(alarms.m_AlarmValueC, 3);
    EXPECT_EQ(alarms.m_AlarmValueD, 20) << "address E in use: the log takes the page's starting size";
    EXPECT_EQ(alarms.m_AlarmLogEntryCount, 1024) << "the alarm-bit table's size, not the value at 8";
    EXPECT_EQ(alarms.m_AlarmCode, 4u);
    ASSERT_EQ(alarms.m_Cells.GetSize(), 1024);
    EXPECT_EQ(alarms.m_Cells[0].BitFlagA(), 1u);
    EXPECT_EQ(alarms.m_Cells[1].BitFlagA(), 0u);
    EXPECT_EQ(alarms.m_Cells[3].BitCode(), 0u) << "code 1 swapped";
    EXPECT_EQ(alarms.m_Cells[16].BitTag(), channel1);
    EXPECT_EQ(alarms.m_Cells[17].BitValueB(), 1017);
    EXPECT_EQ(alarms.m_Cells[32].BitTag(), 0u) << "past the two channels";
    EXPECT_EQ(o.m_AlarmOutput1Address, g);
    EXPECT_EQ(o.m_AlarmOutput2Address, 0u);
    EXPECT_EQ(o.m_AlarmOutput1Flags[4], 1u);

    const AddressListSetting& users = bundle.m_UserAccountSettings;
    ASSERT_EQ(users.m_Names.GetSize(), 15) << "three named groups and twelve more";
    EXPECT_STREQ(users.m_Names[0]->m_Name, "text 20358");
    EXPECT_EQ(users.m_Names[2]->m_Index, 3);
    ASSERT_EQ(users.m_PortAddresses.GetSize(), 1);
    EXPECT_STREQ(users.m_PortAddresses[0]->Password(), "0af3");
    EXPECT_EQ(users.m_PortAddresses[0]->GroupWord(), 14);
    EXPECT_STREQ(users.m_PortAddresses[0]->Name(), "text 20359");
}

// The edge values: a password word of 0 leaves the operator without one; a name code above 5 reads
// as -1; no channel leaves every alarm item as constructed; a long project name is kept whole.
TEST_F(ProjectLoad230Test, EdgeValuesOfTheFileReadAsTheLayoutSays)
{
    golden230::ProjectFileBytes edges;
    edges.passwordWord = 0;
    edges.nameCode = 6;
    edges.alarmChannels.clear();
    edges.alarmBits = 0;
    edges.projectName = std::string(200, 'N');
    ProjectSettingsBundle bundle = Loaded(golden230::ProjectFile(edges));
    EXPECT_STREQ(bundle.m_UserAccountSettings.m_PortAddresses[0]->Password(), "");
    EXPECT_EQ(bundle.m_Settings.m_Opt460, static_cast<uint32_t>(-1));
    EXPECT_EQ(std::string(bundle.m_Settings.m_ProjectName), edges.projectName);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmValueD, 20) << "neither address in use: the value at 10";
    DeviceAddressRef constructed;
    for (int k = 0; k < 1024; ++k)
        ASSERT_EQ(bundle.m_CellTable.m_Cells[k].BitTag(), constructed.BitTag()) << k;
}

// More than 64 channels, a length that is not 1448 + 80N, or a missing file refuse the load: the
// bundle stays as it was and "Project.dat" is not read.
TEST_F(ProjectLoad230Test, ALoadOfTooManyChannelsOrTheWrongLengthChangesNothing)
{
    const std::string good = golden230::ProjectFile({});
    std::string tooMany = good;
    golden260::Put<uint8_t>(tooMany, golden230::ProjectFileLayout::kAlarmSettings, 65);
    tooMany.resize(1448 + 65 * 80);
    const std::pair<const char*, std::string> cases[] = {
        {"65 channels", tooMany},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte more", good + std::string(1, '\0')},
        {"the fixed part cut short", good.substr(0, 1447)},
        {"a 2.60 file's length", good.substr(0, 1400 + 2 * 80)},
    };
    ProjectSettingsBundle saved = Bundle();
    saved.m_Settings.m_ProjectComment = "From Project.dat";
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &saved);
    for (const auto& [what, bytes] : cases)
    {
        m_folder.Write("Line.prj", bytes);
        ProjectSettingsBundle bundle = Bundle();
        bundle.m_Settings.m_Opt24 = 3;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0) << what;
        EXPECT_EQ(bundle.m_Settings.m_Opt24, 3) << what;
        EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "") << what;
        EXPECT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 0) << what;
        EXPECT_EQ(TempFolder::Read(File("Line.prj")), bytes) << what;
    }
    ::DeleteFileA(File("Line.prj").c_str());
    ProjectSettingsBundle bundle = Bundle();
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0);
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, nullptr), 0);
}

// Seeded mutants of a project of two channels: a load answers 1 only for a file whose length its
// channel count gives, and never reads past it.
TEST_F(ProjectLoad230Test, LoadMutantsAreTakenWholeOrRefused)
{
    std::mt19937 random(230);
    ProjectSettingsBundle written = Bundle();
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &written);
    const int refused =
        RefusedMutants(golden230::ProjectFile({}), random, 200, "",
                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                       {
                           m_folder.Write("Line.prj", mutant);
                           ProjectSettingsBundle bundle = Bundle();
                           const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle);
                           const size_t at = golden230::ProjectFileLayout::kAlarmSettings;
                           const size_t channels = mutant.size() > at ? static_cast<uint8_t>(mutant[at]) : 0;
                           const bool whole =
                               mutant.size() >= 1448 && channels <= 64 && mutant.size() == 1448 + 80 * channels;
                           EXPECT_EQ(answer, whole ? 1 : 0) << label;
                           EXPECT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), whole ? 1 : 0) << label;
                           return answer;
                       });
    EXPECT_GT(refused, 0);
}

// Request 1038 writes "Project.dat" with the project's keys alone and answers 0; the comment's lines
// are cut at CR LF, an empty rest adding none. 1039 reads the counters, comment and values back and
// leaves the download list, which this format's file does not hold.
TEST_F(ProjectLoad230Test, ProjectDatHoldsTheProjectKeysAlone)
{
    m_folder.Write("Line.prj", golden230::ProjectFile({}));
    const struct
    {
        const char* comment;
        int lines;
    } comments[] = {{"One\r\nTwo", 2}, {"One\r\nTwo\r\n", 2}, {"One\r\n", 1}, {"", 0}};
    for (const auto& c : comments)
    {
        ProjectSettingsBundle bundle = Bundle();
        bundle.m_Settings.m_ProjectComment = c.comment;
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle), 0) << c.comment;
        CIniFile file(File("Project.dat").c_str(), "PRJ", 1);
        EXPECT_EQ(file.GetInt("PC", -1), c.lines) << c.comment;
    }

    ProjectSettingsBundle bundle = Bundle();
    bundle.m_Settings.m_ProjectComment = "One\r\nTwo";
    bundle.m_Settings.m_ValueCT = 11;
    bundle.m_Settings.m_ValueAT = 12;
    bundle.m_Settings.m_ModelVariant = 0xFFFF;
    bundle.m_Settings.m_ProjectPath = "C:\\Packed";
    bundle.m_Settings.m_ModelCode = 21;
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle), 0);
    const SectionKeys expected = {
        {"PRJ",
         {{"OI", "21"}, {"MOD", "-1"}, {"AOB", "0"}, {"AOSS", "0"}, {"PN", "Line"}, {"PC", "2"}, {"PCL-0", "One"},
          {"PCL-1", "Two"}, {"CT", "11"}, {"AT", "12"}}},
    };
    EXPECT_EQ(ReadSectionKeys(File("Project.dat"), true), expected) << "no path, host number, list or slaves";

    ProjectSettingsBundle loaded = Bundle();
    auto* target = new NetworkAddressSetting();
    target->m_IpAddress = "10.0.0.1";
    loaded.m_Settings.DownloadTargets().m_Entries.Add(TakeOwnership(target));
    loaded.m_Settings.m_MasterIpAddress = "10.0.0.2";
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &loaded), 1);
    EXPECT_STREQ(loaded.m_Settings.m_ProjectComment, "One\r\nTwo");
    EXPECT_EQ(loaded.m_Settings.m_ValueCT, 11u);
    EXPECT_EQ(loaded.m_Settings.m_ValueAT, 12u);
    EXPECT_EQ(loaded.m_Settings.DownloadTargets().m_Entries.GetSize(), 1);
    EXPECT_STREQ(loaded.m_Settings.m_MasterIpAddress, "10.0.0.2");
}

// The ports after a load: the O/I Link, SERIAL1, SERIAL2, Ethernet and parallel ports of the port list,
// each made fresh, loaded from the file with the serial link code and the system flag given.
struct LoadedPorts
{
    int32_t oiLinkFunction;
    uint32_t oiLinkBaudRate;
    int32_t serial1Function;
    uint32_t serial1BaudRate;
    int32_t serial2Function;
    uint32_t ethernetFourth;
    uint32_t systemBaudRate;
    uint32_t serial1LineBaudRate; // what serial port 1's block gives the line
};

class PortsByLinkCode230Test : public ProjectLoad230Test
{
protected:
    using ProjectLoad230Test::ProjectLoad230Test;

    LoadedPorts Load(uint8_t linkCode, uint8_t systemFlag)
    {
        golden230::ProjectFileBytes file;
        file.serialLinkCode = linkCode;
        file.systemLinkFlag = systemFlag;
        m_folder.Write("Line.prj", golden230::ProjectFile(file));
        ProjectSettingsBundle bundle = Bundle();
        OwnedRecordArray& ports = bundle.m_Settings.PortList();
        ports.m_Links.DeleteAll();
        for (int32_t kind : {0, 1, 2, 4, 5})
            ports.m_Links.Add(TakeOwnership(LinkSetting::Create(kind)));
        bundle.m_Settings.EthernetValue(4) = 77;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);
        ProjectSettings& s = bundle.m_Settings;
        auto* oiLink = static_cast<LinkSetting0*>(ports.m_Links[0]);
        auto* serial1 = static_cast<LinkSetting1*>(ports.m_Links[1]);
        auto* ethernet = static_cast<LinkSetting4*>(ports.m_Links[3]);
        return {oiLink->Function(),      oiLink->PortBaudRate(),        serial1->Function(),
                serial1->PortBaudRate(), ports.m_Links[2]->Function(), ethernet->EthernetValue(4),
                s.m_OlderBinaryFile.m_OptionBaudRate, s.Serial1BaudRate()};
    }
};

class CimoPorts230Test : public PortsByLinkCode230Test
{
protected:
    CimoPorts230Test() : PortsByLinkCode230Test("Cimo\\CimoSerialization_230.dll") {}
};

// The serial link code (serial port 1's byte 5; above 15 "none") and the system flag decide the
// ports' roles. Every build: with the flag set, the O/I Link port is master for code 0 and slave for a
// station's code, at the system baud rate; "none" or the flag clear leave it. The Cimo build besides:
// SERIAL1 is O/I Link slave at the system baud rate for a station's code whatever the flag, SERIAL2
// the printer port always, and the Ethernet port takes the fourth network value.
struct LinkCodeCase
{
    uint8_t linkCode;
    uint8_t systemFlag;
    int32_t oiLinkFunction; // -1: as made
    bool serial1Slave;      // in the Cimo build
};
const LinkCodeCase kLinkCodeCases[] = {
    {3, 1, 4, true}, {0, 1, 2, false}, {16, 1, -1, false}, {3, 0, -1, true}, {0, 0, -1, false},
};

void ExpectPorts(const LinkCodeCase& c, const LoadedPorts& p, bool assignsSerialPorts)
{
    const std::string label = "code " + std::to_string(c.linkCode) + ", flag " + std::to_string(c.systemFlag);
    EXPECT_EQ(p.systemBaudRate, 19200u) << label;
    EXPECT_EQ(p.oiLinkFunction, c.oiLinkFunction) << label;
    if (c.oiLinkFunction != -1)
    {
        EXPECT_EQ(p.oiLinkBaudRate, p.systemBaudRate) << label;
    }
    const bool slave = assignsSerialPorts && c.serial1Slave;
    EXPECT_EQ(p.serial1Function, slave ? 4 : LinkSetting1().Function()) << label;
    EXPECT_EQ(p.serial1BaudRate, slave ? p.systemBaudRate : p.serial1LineBaudRate) << label;
    EXPECT_EQ(p.serial2Function, assignsSerialPorts ? 8 : LinkSetting2().Function()) << label;
    EXPECT_EQ(p.ethernetFourth, assignsSerialPorts ? 77u : 0u) << label;
}

TEST_F(PortsByLinkCode230Test, TheLinkCodeGivesTheOiLinkPortItsRole)
{
    for (const LinkCodeCase& c : kLinkCodeCases)
        ExpectPorts(c, Load(c.linkCode, c.systemFlag), false);
}

TEST_F(CimoPorts230Test, TheLinkCodeAssignsTheSerialPortsToo)
{
    for (const LinkCodeCase& c : kLinkCodeCases)
        ExpectPorts(c, Load(c.linkCode, c.systemFlag), true);
}
} // namespace
