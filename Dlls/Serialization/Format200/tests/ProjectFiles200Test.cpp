// The format-2.00 project files through the installed Brax 2.00 library in slot 19: the transfer file's
// header (1042) and its whole body (1039, with "Project.dat" after it), the pair file (1046, 1047); and
// the conversion's "Project.dat" with the workspace comment, from the worker of the static library.
#include "SideFiles410Fixture.h"

#include <random>
#include <string>

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "CPtrArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "Format200/Files/CProjectDatFile.h"
#include "Format200/Serializer200Builds.h"
#include "ProjectFiles200Golden.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Devices/SubHostDeviceTable.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"

namespace
{
using golden200::TransferFile;
using golden200::TransferFileBytes;
using golden200::TransferLayout;

class ProjectFiles200Test : public SideFiles410Fixture
{
protected:
    ProjectFiles200Test() : SideFiles410Fixture("Brax\\BraxSerialization_200.dll")
    {
        const RecordingWindow::Script base = m_database.GetScript();
        m_database.SetScript(
            [this, base](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "t2f";
                else if (message == WM_PDB_QUERY_OI_LINK)
                    *reinterpret_cast<int32_t*>(lParam) = m_hasOiLink;
                else if (message == WM_PDB_GET_OI_LINK_CODE)
                    *reinterpret_cast<uint8_t*>(lParam) = m_oiLinkCode;
                else
                    return base(message, wParam, lParam);
                return 1;
            });
        // The pair file's lines are split by the program hub's rule.
        const RecordingWindow::Script hub = m_hub.GetScript();
        m_hub.SetScript(
            [this, hub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_SPLIT_TEXT)
                    return SendMessageA(m_process.HubWindow(), message, wParam, lParam);
                return hub(message, wParam, lParam);
            });
    }

    // Project "PRJ" with the 2.00 transfer file given and the ports of the kinds 0, 1, 2, 4 and 5.
    ProjectSettingsBundle Loaded(const std::string& file, LRESULT expected = 1)
    {
        m_folder.Write("PRJ.t2f", file);
        ProjectSettingsBundle bundle = Bundle();
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), expected);
        return bundle;
    }

    ProjectSettingsBundle Bundle() const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        OwnedRecordArray& ports = bundle.m_Settings.PortList();
        ports.m_Links.AddNew<LinkSetting0>();
        ports.m_Links.AddNew<LinkSetting1>();
        ports.m_Links.AddNew<LinkSetting2>();
        ports.m_Links.AddNew<LinkSetting4>();
        ports.m_Links.AddNew<LinkSetting5>()->Function() = 16;
        return bundle;
    }

    template <class Port> static Port& PortAt(ProjectSettingsBundle& bundle, int index)
    {
        return *static_cast<Port*>(bundle.m_Settings.PortList().m_Links[index]);
    }

    int32_t m_hasOiLink = 0;
    uint8_t m_oiLinkCode = 1;
    DeviceManagerDouble m_addresses{m_process};
};

// 1042: the version text from bytes 6, 4 and 5 without leading zero digits, the series' models 13 to
// 15 kept and any other -1, the model triple normalised. A null record, a missing or empty file
// answer 0 and change nothing.
TEST_F(ProjectFiles200Test, TheHeaderGivesTheVersionTextAndModel)
{
    struct Case
    {
        uint8_t version[3];
        uint8_t model;
        const char* text;
        int32_t modelCode;
    } cases[] = {
        {{2, 0, 0}, 14, "2.0000", 14}, {{0x0A, 1, 2}, 13, "A.0102", 13}, {{0, 0x20, 0}, 15, ".2000", 15},
        {{2, 0, 0}, 12, "2.0000", -1}, {{2, 0, 0}, 21, "2.0000", -1},
    };
    for (const Case& c : cases)
    {
        TransferFileBytes file;
        std::copy(std::begin(c.version), std::end(c.version), file.version);
        file.model = c.model;
        m_folder.Write("PRJ.t2f", TransferFile(file).substr(0, 24));
        ProjectSettings settings = LoggingProject().m_Settings;
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << c.text;
        EXPECT_STREQ(settings.m_FormatVersionText, c.text);
        EXPECT_EQ(settings.m_ModelCode, c.modelCode) << c.text;
        EXPECT_EQ(settings.m_FileLength, 0x1234);
        EXPECT_EQ(settings.m_Opt8, 77u);
        EXPECT_EQ(settings.m_ModelVariant, 3);
        EXPECT_EQ(settings.m_Opt20, 8) << "5, 2, 6 normalised";
    }

    // A header cut short gives the bytes it holds (the first value and the version), the others at their
    // defaults: no model of the series, no variant.
    TransferFileBytes file;
    file.model = 14;
    m_folder.Write("PRJ.t2f", TransferFile(file).substr(0, 7));
    ProjectSettings settings = LoggingProject().m_Settings;
    settings.m_ModelVariant = 9;
    ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 1) << "a header cut short";
    EXPECT_STREQ(settings.m_FormatVersionText, "2.0000");
    EXPECT_EQ(settings.m_FileLength, 0x1234);
    EXPECT_EQ(settings.m_ModelCode, -1);
    EXPECT_EQ(settings.m_ModelVariant, 0);

    settings.m_FormatVersionText = "kept";
    m_folder.Write("PRJ.t2f", std::string());
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0) << "an empty file";
    EXPECT_STREQ(settings.m_FormatVersionText, "kept");
    ::DeleteFileA(File("PRJ.t2f").c_str());
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, &settings), 0);
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, nullptr, nullptr), 0);
}

// 1039: every block into its settings as the layout gives it, the addresses registered where their
// flags say, the three security groups and the operator whose password is the system block's number.
TEST_F(ProjectFiles200Test, TheLoadReadsEveryBlockIntoTheSettings)
{
    const uint32_t first = m_addresses.Add(1, 0, 30, 255);
    const uint32_t second = m_addresses.Add(1, 0, 31, 255);
    const uint32_t third = m_addresses.Add(1, 0, 32, 3);
    const uint32_t source = m_addresses.Add(1, 0, 60, 255);
    const uint32_t event = m_addresses.Add(1, 0, 62, 255);
    const uint32_t alarm1 = m_addresses.Add(1, 0, 40, 255);
    const uint32_t word1 = m_addresses.Add(1, 0, 51, 255);
    ProjectSettingsBundle bundle = Loaded(TransferFile({}));
    ProjectSettings& s = bundle.m_Settings;
    const OlderBinaryFileSettings& o = s.m_OlderBinaryFile;

    EXPECT_STREQ(s.m_FormatVersionText, "2.0000");
    EXPECT_EQ(s.m_ModelCode, 14);
    EXPECT_EQ(s.m_FileLength, 0x1234);
    EXPECT_EQ(s.m_Opt20, 8);

    EXPECT_EQ(s.m_Opt24, 7);
    EXPECT_EQ(s.m_Opt26, 3);
    EXPECT_EQ(s.m_Opt30, 0u);
    EXPECT_EQ(s.m_Opt31, 1u);
    EXPECT_EQ(s.m_Opt32, 5);
    EXPECT_EQ(s.m_Opt35, static_cast<uint32_t>(-1)) << "a byte code 2";
    EXPECT_EQ(o.m_SystemByte, 0u) << "byte 13 is not read";
    EXPECT_EQ(o.m_SystemFlag6, 1u) << "byte 14 inverted";
    EXPECT_EQ(o.m_SystemFlag7, 1u);

    // SERIAL1 holds the second port block, SERIAL2 the first.
    EXPECT_EQ(s.Serial1BaudRate(), 115200u);
    EXPECT_EQ(s.Serial1DataBits(), 7u);
    EXPECT_EQ(s.Serial1Parameter(3), 0u);
    EXPECT_EQ(s.Serial1Parameter(4), 1u);
    EXPECT_EQ(s.Serial1Parameter(5), 1u);
    EXPECT_EQ(s.Serial1Parameter(6), 2u) << "byte 15";
    EXPECT_EQ(o.m_Serial2Code, 3u);
    EXPECT_EQ(s.m_HostLinkValue1, 11);
    EXPECT_EQ(s.m_HostLinkValue4, 20);
    EXPECT_EQ(o.m_Serial2Address, first);
    EXPECT_EQ(o.m_Serial2Value, 99u);
    EXPECT_EQ(s.Serial2BaudRate(), 38400u);
    EXPECT_EQ(s.Serial2DataBits(), 8u);
    EXPECT_EQ(s.Serial2Parameter(3), 2u) << "stop-bits code 1";
    EXPECT_EQ(s.Serial2Parameter(4), 2u) << "parity code 2";
    EXPECT_EQ(s.Serial2Parameter(5), 2u) << "the three-state byte keeps its third state";
    EXPECT_EQ(o.m_Serial2Byte, 0x5Au);
    EXPECT_EQ(o.m_LinkFlag1, 0u);
    EXPECT_EQ(o.m_LinkFlag2, 1u);
    EXPECT_EQ(o.m_LinkAddress, second);

    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(s.m_OiLinkStationSwitches[i], 1u) << i;
    EXPECT_EQ(o.m_OptionBaudRate, 19200u);
    EXPECT_EQ(o.m_OptionFlag16, 0u) << "no O/I link in the project database";
    EXPECT_EQ(o.m_OptionFlag17, 1u);
    EXPECT_EQ(o.m_OptionValue, 9);
    EXPECT_EQ(o.m_OptionFlag18, 1u);
    EXPECT_EQ(o.m_OptionValue2, 42);
    EXPECT_EQ(o.m_OptionAddress, third);
    for (uint32_t flag : o.m_OptionBitFlags)
        EXPECT_EQ(flag, 0u) << "the display block's first byte is not read";
    EXPECT_EQ(o.m_PanelCode, 2u);
    EXPECT_EQ(o.m_PanelBytes, (std::array<uint8_t, 4>{10, 11, 12, 13}));
    EXPECT_EQ(o.m_PanelSwitch, 1u);
    EXPECT_EQ(o.m_PanelFlag, 1u);

    const LogSettingsTable& logs = bundle.m_LoggingSettings;
    ASSERT_EQ(logs.m_Entries.GetSize(), 20);
    EXPECT_EQ(logs.m_Entries[0].m_LoggingCode, 1u) << "0 swapped";
    EXPECT_EQ(logs.m_Entries[0].m_SamplingMethod, 0u);
    EXPECT_EQ(logs.m_Entries[0].m_SourceTag, source);
    EXPECT_EQ(logs.m_Entries[0].m_SamplingPeriod, 500u) << "second code 0: the field's 32-bit value";
    EXPECT_EQ(logs.m_Entries[0].m_EventTag, 0u);
    EXPECT_EQ(logs.m_Entries[1].m_LoggingCode, 3u);
    EXPECT_EQ(logs.m_Entries[1].m_SamplingMethod, 2u);
    EXPECT_EQ(logs.m_Entries[1].m_EventTag, event);

    EXPECT_STREQ(s.m_ProjectName, "Line");
    EXPECT_EQ(s.m_Opt460, 2u);
    EXPECT_STREQ(s.m_Text192, "First");
    EXPECT_STREQ(s.m_Text236, "Second");
    EXPECT_EQ(s.m_Opt280, 4711u);

    CellTableSetting& alarms = bundle.m_CellTable;
    EXPECT_EQ(alarms.m_ChannelOption0, 0u) << "flags bit 0 set";
    EXPECT_EQ(alarms.m_AlarmTag1, alarm1);
    EXPECT_EQ(alarms.m_AlarmTag2, 0u) << "bit 2 clear";
    EXPECT_EQ(alarms.m_AlarmValueC, 3);
    EXPECT_EQ(alarms.m_AlarmValueD, 20) << "the first alarm address in use: the size the alarm log page starts with";
    EXPECT_EQ(alarms.m_AlarmLogEntryCount, 1024);
    EXPECT_EQ(alarms.m_AlarmCode, 4u);
    ASSERT_EQ(alarms.m_Cells.GetSize(), 1024);
    EXPECT_EQ(alarms.m_Cells[0].BitFlagA(), 1u);
    EXPECT_EQ(alarms.m_Cells[1].BitFlagA(), 0u) << "mask bit 1 set";
    EXPECT_EQ(alarms.m_Cells[0].BitFlagB(), 1u);
    EXPECT_EQ(alarms.m_Cells[3].BitCode(), 0u) << "code 1 swapped";
    for (int j = 16; j < 32; ++j)
    {
        EXPECT_EQ(alarms.m_Cells[j].BitFlagA(), 1u) << "a first mask of 0 enables item " << j;
        EXPECT_EQ(alarms.m_Cells[j].BitTag(), word1) << j;
    }
    EXPECT_EQ(alarms.m_Cells[17].BitValueA(), 18);
    EXPECT_EQ(alarms.m_Cells[17].BitValueB(), 1017);
    EXPECT_EQ(alarms.m_Cells[32].BitTag(), 0u) << "past the two words";
    EXPECT_EQ(o.m_AlarmOutput1Address, 0u) << "the alarm outputs are not read";
    EXPECT_EQ(o.m_AlarmOutput1Flags[0], 0u);

    const AddressListSetting& users = bundle.m_UserAccountSettings;
    ASSERT_EQ(users.m_Names.GetSize(), 15);
    const char* names[] = {"text 20358", "text 20357", "text 20356"};
    for (int n = 0; n < 3; ++n)
    {
        EXPECT_STREQ(users.m_Names[n]->m_Name, names[n]);
        EXPECT_EQ(users.m_Names[n]->m_Index, n + 1);
    }
    EXPECT_STREQ(users.m_Names[3]->m_Name, "");
    ASSERT_EQ(users.m_PortAddresses.GetSize(), 1);
    EXPECT_STREQ(users.m_PortAddresses[0]->Password(), "0af3");
    EXPECT_EQ(users.m_PortAddresses[0]->Number(), 1);
    EXPECT_EQ(users.m_PortAddresses[0]->GroupWord(), 14);
    EXPECT_STREQ(users.m_PortAddresses[0]->Name(), "text 20359");
}

// The edge values of the body: the password as exactly four lower-case digits (none for 0), option
// flags of bit 15 alone, a text mode above 5, a third address whose display byte is not 1.
TEST_F(ProjectFiles200Test, EdgeValuesOfTheBodyReadAsTheLayoutSays)
{
    const struct
    {
        uint16_t number;
        const char* password;
    } passwords[] = {{0, ""}, {0x000F, "000f"}, {0xFFFF, "ffff"}};
    for (const auto& p : passwords)
    {
        TransferFileBytes file;
        file.password = p.number;
        ProjectSettingsBundle bundle = Loaded(TransferFile(file));
        ASSERT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 1);
        EXPECT_STREQ(bundle.m_UserAccountSettings.m_PortAddresses[0]->Password(), p.password);
    }

    TransferFileBytes edges;
    edges.optionFlags = 0x8000;
    edges.textMode = 6;
    edges.displayUsesThirdAddress = 2;
    m_addresses.Add(1, 0, 32, 3);
    ProjectSettingsBundle bundle = Loaded(TransferFile(edges));
    ProjectSettings& s = bundle.m_Settings;
    for (size_t i = 0; i < 14; ++i)
        EXPECT_EQ(s.m_OiLinkStationSwitches[i], 0u) << i;
    EXPECT_EQ(s.m_OiLinkStationSwitches[14], 1u) << "switch 15";
    EXPECT_EQ(s.m_Opt460, static_cast<uint32_t>(-1));
    EXPECT_EQ(s.m_OlderBinaryFile.m_OptionAddress, 0u);
}

// The password number reaches the operator account and nothing else: the worker forgets every copy
// of it once the body is converted.
TEST_F(ProjectFiles200Test, ThePasswordStaysInTheUserRecordOnly)
{
    m_folder.Write("PRJ.t2f", TransferFile({}));
    ProjectSettingsBundle bundle = Bundle();
    ser200::CProjectDatFile worker;
    ASSERT_EQ(worker.ReadTransferFile(&bundle, ser200::kBrax200Profile), 1);
    ASSERT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 1);
    EXPECT_STREQ(bundle.m_UserAccountSettings.m_PortAddresses[0]->Password(), "0af3");
    EXPECT_EQ(worker.m_body.system.reserved4, 0);
    EXPECT_EQ(worker.m_fixed230.general.reserved4, 0);
    EXPECT_EQ(worker.m_fixed.general.reserved4, 0);
}

// Step 13: the O/I link port takes its role only when the project database's link code of the
// protocol is not 1 and matches the header's first option byte; SERIAL1 and SERIAL2 take their port
// blocks, the second port serves the printer, the parallel port keeps its function.
TEST_F(ProjectFiles200Test, ThePortsTakeWhatTheFileGivesTheirKind)
{
    const LinkSetting0 untouched;
    const struct
    {
        int32_t hasLink;
        uint8_t code;
        int32_t function;
        uint32_t baudRate;
    } cases[] = {
        {1, 5, 4, 19200},                                   // the model matches: slave, code 3
        {1, 1, untouched.m_Function, untouched.m_BaudRate}, // code 1: no link
        {1, 6, untouched.m_Function, untouched.m_BaudRate}, // another model
        {0, 5, untouched.m_Function, untouched.m_BaudRate}, // no O/I link for the protocol
    };
    for (const auto& c : cases)
    {
        m_hasOiLink = c.hasLink;
        m_oiLinkCode = c.code;
        ProjectSettingsBundle bundle = Loaded(TransferFile({}));
        auto& oiLink = PortAt<LinkSetting0>(bundle, 0);
        EXPECT_EQ(oiLink.Function(), c.function) << int(c.code);
        EXPECT_EQ(oiLink.PortBaudRate(), c.baudRate) << int(c.code);
        EXPECT_EQ(PortAt<LinkSetting1>(bundle, 1).PortBaudRate(), 115200u);
        EXPECT_EQ(PortAt<LinkSetting2>(bundle, 2).PortBaudRate(), 38400u);
        EXPECT_EQ(PortAt<LinkSetting2>(bundle, 2).SerialParameter(5), 2u);
        EXPECT_EQ(PortAt<LinkSetting2>(bundle, 2).Function(), 8);
        EXPECT_EQ(PortAt<LinkSetting5>(bundle, 4).Function(), 16);
    }
}

// A body naming more than 64 alarm words, or a file cut short anywhere, refuses the transfer file:
// the settings stay as they were, no account is added, and the file is left. "Project.dat" is still
// read, so its comment comes in, and the load answers 0.
TEST_F(ProjectFiles200Test, ARefusedTransferFileChangesNoSettingsButProjectDatIsRead)
{
    {
        CIniFile projectDat(File("Project.dat").c_str(), "PRJ", 1);
        projectDat.WriteInt("PC", 1);
        projectDat.WriteString("PCL-0", "From Project.dat");
    }
    const std::string good = TransferFile({});
    TransferFileBytes many;
    many.storedWordCount = 65;
    many.words.assign(65, golden200::AlarmWordBytes());
    const std::pair<const char*, std::string> cases[] = {
        {"65 alarm words", TransferFile(many)},
        {"the last bit item cut short", good.substr(0, good.size() - 1)},
        {"no alarm words", good.substr(0, TransferLayout::kAlarmWords)},
        {"the body cut short", good.substr(0, TransferLayout::kTexts)},
        {"the header alone", good.substr(0, 24)},
        {"an empty file", ""},
    };
    for (const auto& [what, bytes] : cases)
    {
        m_folder.Write("PRJ.t2f", bytes);
        ProjectSettingsBundle bundle = Bundle();
        bundle.m_Settings.m_Opt24 = 3;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0) << what;
        EXPECT_EQ(bundle.m_Settings.m_Opt24, 3) << what;
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "") << what;
        EXPECT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 0) << what;
        EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "From Project.dat") << what;
        EXPECT_EQ(TempFolder::Read(File("PRJ.t2f")), bytes) << what;
    }
    ::DeleteFileA(File("PRJ.t2f").c_str());
    ProjectSettingsBundle bundle = Bundle();
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0) << "no transfer file";
    EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "From Project.dat");
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, nullptr), 0);
}

// Seeded mutants: the load answers 1 exactly for a file that holds the header, the body and the words
// and items its count gives (at most 64), whatever follows them.
TEST_F(ProjectFiles200Test, LoadMutantsAreTakenWholeOrRefused)
{
    std::mt19937 random(200);
    const int refused =
        RefusedMutants(TransferFile({}), random, 200, "",
                       [&](const std::string& mutant, const std::string& label) -> LRESULT
                       {
                           m_folder.Write("PRJ.t2f", mutant);
                           ProjectSettingsBundle bundle = Bundle();
                           const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle);
                           const size_t at = TransferLayout::kAlarmWordCount;
                           const size_t words = mutant.size() > at ? static_cast<uint8_t>(mutant[at]) : 0;
                           const bool whole = mutant.size() > at && words <= 64 &&
                                              mutant.size() >= TransferLayout::kAlarmWords + 80 * words;
                           EXPECT_EQ(answer, whole ? 1 : 0) << label;
                           EXPECT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), whole ? 1 : 0)
                               << label;
                           return answer;
                       });
    EXPECT_GT(refused, 0);
}

// Without "Project.dat" the load reads every key as its default and sends both counters as 0.
TEST_F(ProjectFiles200Test, AMissingProjectDatReadsTheDefaults)
{
    ProjectSettingsBundle bundle = Loaded(TransferFile({}));
    EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "");
    EXPECT_EQ(m_projectManager.Count(WM_PM_SET_OBJECT_ID_COUNTER), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_SET_SECOND_ID_COUNTER), 1);
    for (const auto& message : m_projectManager.Received())
    {
        if (message.message == WM_PM_SET_OBJECT_ID_COUNTER || message.message == WM_PM_SET_SECOND_ID_COUNTER)
        {
            EXPECT_EQ(message.lParam, 0);
        }
    }
}

class ProjectDat200Test : public ProjectFiles200Test
{
protected:
    int Convert()
    {
        CCrossRefRegistry registry;
        registry.RaiseMinimum(41);
        registry.RaiseMinimum2(7);
        return ser200::CProjectDatFile::ConvertProjectFile(Folder(), registry, ser200::kBrax200Profile);
    }
};

// The conversion writes this format's keys alone: the header's model and variant, the counters one
// above the registry's highest numbers, the project's name and the workspace comment line by line. A
// load reads the counters and the comment back.
TEST_F(ProjectDat200Test, TheConversionWritesTheProjectKeysAlone)
{
    m_folder.Write("PRJ.t2f", TransferFile({}));
    m_folder.Write("Project.qenw", golden200::WorkspaceFile("A\r\nB"));
    ASSERT_EQ(Convert(), 1);
    const SectionKeys expected = {
        {"PRJ",
         {{"OI", "14"},
          {"MOD", "3"},
          {"AOB", "42"},
          {"AOSS", "8"},
          {"PN", "PRJ"},
          {"PC", "2"},
          {"PCL-0", "A"},
          {"PCL-1", "B"}}},
    };
    EXPECT_EQ(ReadSectionKeys(File("Project.dat"), true), expected);

    m_projectManager.Clear();
    ProjectSettingsBundle bundle = Loaded(TransferFile({}));
    EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "A\r\nB");
    EXPECT_EQ(m_projectManager.WParamsOf(WM_PM_SET_OBJECT_ID_COUNTER).size(), 1u);
    for (const auto& message : m_projectManager.Received())
    {
        if (message.message == WM_PM_SET_OBJECT_ID_COUNTER)
        {
            EXPECT_EQ(message.lParam, 42);
        }
        if (message.message == WM_PM_SET_SECOND_ID_COUNTER)
        {
            EXPECT_EQ(message.lParam, 8);
        }
    }
}

// The model byte's rule, the comment's line cutting (a closing line break adds no line, a leading one
// an empty line that a read drops), a workspace file too short for the comment, and no workspace file.
TEST_F(ProjectDat200Test, ModelAndCommentEdgeCases)
{
    const struct
    {
        uint8_t model;
        const char* comment; // nullptr: no workspace file
        const char* lines;
        const char* readBack;
    } cases[] = {
        {12, "A\r\n", "1:A", "A"},
        {15, "\r\nB", "2:|B", "B"},
        {13, nullptr, "0:", ""},
        {13, "", "0:", ""},
    };
    for (const auto& c : cases)
    {
        TransferFileBytes file;
        file.model = c.model;
        m_folder.Write("PRJ.t2f", TransferFile(file));
        ::DeleteFileA(File("Project.qenw").c_str());
        if (c.comment != nullptr)
            m_folder.Write("Project.qenw", golden200::WorkspaceFile(c.comment));
        ASSERT_EQ(Convert(), 1) << c.lines;
        CIniFile written(File("Project.dat").c_str(), "PRJ", 1);
        EXPECT_EQ(written.GetInt("OI", 0), c.model == 12 ? -1 : c.model) << int(c.model);
        CString lines;
        lines.Format("%d:", written.GetInt("PC", -1));
        for (int n = 0; n < written.GetInt("PC", 0); ++n)
        {
            CString key;
            key.Format("PCL-%d", n);
            lines += (n > 0 ? "|" : "") + written.GetString(key, "?");
        }
        EXPECT_STREQ(lines, c.lines);
        ProjectSettingsBundle bundle = Loaded(TransferFile(file));
        EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, c.readBack) << c.lines;
    }

    m_folder.Write("Project.qenw", golden200::WorkspaceFile("Lost").substr(0, 1830));
    ProjectSettings settings;
    settings.m_ProjectComment = "kept";
    ser200::CProjectDatFile::ReadWorkspaceFile(Folder(), settings);
    EXPECT_STREQ(settings.m_ProjectComment, "") << "a file ending before the comment";
    settings.m_ProjectComment = "kept";
    ser200::CProjectDatFile::ReadWorkspaceFile(Folder() + "None\\", settings);
    EXPECT_STREQ(settings.m_ProjectComment, "kept") << "no file";
}

// Without a readable transfer file the conversion answers 0 and leaves "Project.dat" as it was.
TEST_F(ProjectDat200Test, TheConversionWithoutATransferHeaderWritesNothing)
{
    {
        CIniFile projectDat(File("Project.dat").c_str(), "PRJ", 1);
        projectDat.WriteString("PN", "Old");
    }
    const std::string before = TempFolder::Read(File("Project.dat"));
    for (const std::string& transfer : {std::string(), TransferFile({}).substr(0, 23)})
    {
        ::DeleteFileA(File("PRJ.t2f").c_str());
        if (!transfer.empty())
            m_folder.Write("PRJ.t2f", transfer);
        EXPECT_EQ(Convert(), 0) << transfer.size();
        EXPECT_EQ(TempFolder::Read(File("Project.dat")), before) << transfer.size();
    }
}

// A "Project.dat" that cannot be replaced (a folder of that name) fails the conversion with message
// 264 and is left as it was.
TEST_F(ProjectDat200Test, AFailedWriteIsToldAndLeavesTheFolder)
{
    m_folder.Write("PRJ.t2f", TransferFile({}));
    ASSERT_TRUE(CreateDirectoryA(File("Project.dat").c_str(), nullptr));
    EXPECT_EQ(Convert(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "text 264");
    EXPECT_EQ(GetFileAttributesA(File("Project.dat").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(GetFileAttributesA(File("Project.dat.new").c_str()), INVALID_FILE_ATTRIBUTES);
    RemoveDirectoryA(File("Project.dat").c_str());
}

using PairFile200Test = ProjectFiles200Test;

// 1046 and 1047: one item a line, also an empty one; a third part dropped, a line without a comma all
// name, the parts split by the hub's rule (trimmed, an empty part skipped); an empty item written back
// as a lone comma; a missing file answers 0 and appends nothing.
TEST_F(PairFile200Test, PairsAreReadAndWrittenLineByLine)
{
    m_folder.Write("pairs.csv", "Name,Value\r\nA,B,C\r\nNoComma\r\n\r\n,Lone\r\n K , V \r\n");
    const CString path = File("pairs.csv").c_str();
    CPtrArray items;
    ASSERT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &path, &items), 1);
    const std::pair<const char*, const char*> expected[] = {{"Name", "Value"}, {"A", "B"},   {"NoComma", ""},
                                                            {"", ""},          {"Lone", ""}, {"K", "V"}};
    ASSERT_EQ(items.GetSize(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < items.GetSize(); ++i)
    {
        const auto* item = static_cast<const FourTextRecord*>(items[i]);
        EXPECT_STREQ(item->m_AddressText, expected[i].first) << i;
        EXPECT_STREQ(item->m_Comment, expected[i].second) << i;
    }

    const CString written = File("written.csv").c_str();
    ASSERT_EQ(Ask(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &written, &items), 1);
    EXPECT_EQ(TempFolder::Read(File("written.csv")),
              "Name,Value\r\nA,B\r\nNoComma,\r\n,\r\nLone,\r\nK,V\r\n");
    for (int i = 0; i < items.GetSize(); ++i)
        delete static_cast<FourTextRecord*>(items[i]);

    CPtrArray none;
    const CString missing = File("none.csv").c_str();
    EXPECT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &missing, &none), 0);
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_EQ(Ask(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, nullptr, &none), 0);
    EXPECT_EQ(Ask(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &written, nullptr), 0);
}
} // namespace
