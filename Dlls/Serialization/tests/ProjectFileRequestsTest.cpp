// The project files through both installed serializers: the binary project file byte for byte against
// its layout tables, "Project.dat" as unscrambled sections and keys, the load that gives both back to
// the settings and the components, and the requests that read single facts of a stored file.
#include <gtest/gtest.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "CIniFile.h"
#include "ExpectedBytes.h"
#include "ProjectFilesFixture.h"
#include "SectionKeyImage.h"

namespace
{
struct Handles
{
    uint32_t d100;
    uint32_t tag5; // a controller tag: its number is stored in the upper half
    uint32_t d7;
};

ExpectedBytes& Address(ExpectedBytes& b, uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return b.U8(device).U8(station).U8(bit).U8(0).U32(number);
}
ExpectedBytes& NoAddress(ExpectedBytes& b)
{
    return Address(b, 0, 0, 255, 0);
}
ExpectedBytes& Zeros(ExpectedBytes& b, size_t count)
{
    return b.Raw(std::string(count, '\0'));
}
ExpectedBytes& Text(ExpectedBytes& b, const std::string& text, size_t field)
{
    return b.Raw(text).Raw(std::string(field - text.size(), '\0'));
}

// The file of the bundle of MakeBundle, field by field from the layout tables.
std::string ExpectedProjectFile()
{
    ExpectedBytes b;
    // header: length 884 + 2 accounts, version 4.7, model 52, mode 3, options 1 to 4, option 22 = 2
    b.U16(940).U16(0).U8(0x70).U8(0x00).U8(0x04).U8(3).U32(0x01020304).U32(0);
    b.U8(52).U8(3).U8(1).U8(2).U8(3).U8(4).U8(2).U8(0);
    // system block 1: 30 holds 7 (stored 255), 34 and its bit 6 (stored 64), the address at 36
    b.I16(-5).I16(0).I16(0).U8(255).U8(1).I16(1).U8(64).U8(0);
    Address(b, 1, 0, 255, 100);
    b.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(0).U32(9);
    Address(b, 2, 1, 255, 5u << 16); // address A1, a controller tag
    b.I16(0).U8(0).U8(0).U8(1).U8(0).I16(300).U8(1).U8(0).U8(0).U8(0); // system block 2
    b.U8(1).U8(0).I16(0);                                               // option pair
    NoAddress(b);                                                       // address A2
    b.U8(0).U8(0).U8(0).U8(0).U8(0x0C).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0); // system block 3
    NoAddress(b).I16(0).I16(0);
    b.U8(0).U8(0xFD).U8(0xFF).U8(0x3F); // system block 4: every bit of option 113, and its bit 0
    NoAddress(b);
    b.Raw("ABCDEFGH").U8(1).U8(0).I16(1).I16(0).I16(0);
    Text(b, "Line", 52);
    Text(b, std::string(43, 'x'), 44);
    Zeros(b, 44).U32(0);
    b.U8(1).U8(3).U8(2).U8(0); // message format: used, 3 items, current 1
    Address(b, 1, 0, 255, 7);
    b.U16(16).U16(0);
    b.I16(5).I16(1).I32(20).U32(0).U8(7).U8(0).I16(0); // kind 7 of 2.9: its integer part in tenths
    b.I16(6).I16(0);
    Address(b, 1, 0, 255, 100).U8(1).U8(0).I16(0); // kind 5 with its operand's address
    for (int i = 2; i < 16; ++i)
        Zeros(b.I16(0).I16(0), 8).U8(6).U8(0).I16(0); // kind 6, without an operand
    b.I32(280 + 56).U8(0x14).U8(2).U8(0xFF).U8(5);
    NoAddress(NoAddress(b));
    // the first member of group 1, then the first of group 2
    Text(b, "Boss", 8).U8(0).U8(1).I16(0x02);
    Zeros(b, 16);
    Text(b, "Op", 8).U8(0).U8(2).I16(0x04);
    Text(b, "1234", 16);
    Text(b, "ui 7", 16);
    Text(b, "Ops", 16);
    Text(b, "Eng", 16);
    Zeros(b, 13 * 16);
    b.I32(48).U8(0x81).U8(0).U16(0);
    Zeros(b.U8(2), 3).I16(-2).I16(10);
    Zeros(b, 32);
    return b.Bytes();
}

void AddAccount(AddressListSetting& list, const char* name, int16_t number, uint16_t groups, const char* password)
{
    auto* account = new PortAddressEntry();
    account->Name() = name;
    account->Number() = number;
    account->GroupWord() = groups;
    account->Password() = password;
    list.m_PortAddresses.Add(TakeOwnership(account));
}

void AddName(AddressListSetting& list, const char* name)
{
    auto* entry = new IndexedNameSetting();
    entry->m_Name = name;
    list.m_Names.Add(TakeOwnership(entry));
}

SectionKeys ExpectedProjectDat()
{
    SectionKeys sections = {
        {"PRJ",
         {{"OI", "52"},
          {"MOD", "3"},
          {"AOB", "100"},
          {"AOSS", "200"},
          {"PN", "Line"},
          {"PATH", "C:\\Packed\\"},
          {"PC", "2"},
          {"PCL-0", "A"},
          {"PCL-1", "B"},
          {"CT", "11"},
          {"AT", "12"}}},
        {"DEVICE", {{"SSD", "7"}}},
        {"IPADDRESS", {{"COUNT", "1"}}},
        {"1",
         {{"DOWNLOAD TO", "PLC"},
          {"SET IP ADDRESS", "192.168.0.5"},
          {"SUBNETMASK", "255.255.255.0"},
          {"DEFAULT GATEWAY", "192.168.0.1"}}},
        {"MASTER_IP_ADDRESS_SECTION", {{"MASTER_IP_ADDRESS", "10.0.0.1"}}},
    };
    for (int n = 1; n <= 15; ++n)
        sections["SLAVE_" + std::to_string(n)] = {{"SLAVE NO", n == 3 ? "-4" : "0"}};
    return sections;
}

class ProjectFileRequestsTest : public ProjectFilesFixture
{
protected:
    ProjectFileRequestsTest()
    {
        m_handles.d100 = m_devices.Add(1, 0, 100, 255, "D100");
        m_handles.tag5 = m_devices.Add(2, 1, 5, 255, "T5");
        m_devices.m_addresses[m_handles.tag5 - 1].m_AddressKind = 2;
        m_handles.d7 = m_devices.Add(1, 0, 7, 255, "D7");
        m_devices.m_hostNumber = 7;
        m_messageFormat.m_SwitchByDevice = 1;
        m_messageFormat.m_LanguageCount = 3;
        m_messageFormat.m_DefaultLanguage = 1;
        m_messageFormat.m_SwitchAddress = m_handles.d7;
    }

    void MakeBundle(ProjectSettingsBundle& bundle)
    {
        ProjectSettings& s = bundle.m_Settings;
        Name(s);
        s.m_ModelCode = 52;
        s.m_ModelVariant = 3;
        s.m_Opt8 = 0x01020304;
        s.m_Opt18 = 1;
        s.m_Opt19 = 2;
        s.m_Opt20 = 3;
        s.m_Opt21 = 4;
        s.m_Opt22 = 2;
        s.m_Opt24 = -5;
        s.m_Opt30 = 7;
        s.m_Opt34b6 = 1;
        s.m_Addr36 = m_handles.d100;
        s.m_Addr56Set = 1;
        s.m_Addr56 = m_handles.tag5;
        s.m_Opt52 = 9;
        s.m_Opt68 = 1;
        s.m_Opt70 = 300;
        s.m_Opt113All = 1;
        s.m_Opt113b0 = 1;
        s.m_Text124 = "ABCDEFGHIJ";
        s.m_Text192 = CString(std::string(50, 'x').c_str());
        s.m_TrailerByte = 0x81;
        s.m_ExpansionModuleInUse = 2;
        s.m_ExpansionScriptNumber = static_cast<uint32_t>(-2);
        ProjectTriggerSetting& value = s.m_TriggerTable.m_Entries[0];
        value.m_ScriptNumber = 5;
        value.m_EnableFlag = 1;
        value.m_EntryNumber = 0;
        value.m_Condition.m_ConditionKind = 7;
        value.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("2.9", 1);
        ProjectTriggerSetting& address = s.m_TriggerTable.m_Entries[1];
        address.m_ScriptNumber = 6;
        address.m_EnableFlag = 2;
        address.m_EntryNumber = 0;
        address.m_Condition.m_ConditionKind = 5;
        address.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("D100", 1);
        for (int i = 2; i < 16; ++i)
            s.m_TriggerTable.m_Entries[i].m_Condition.m_ConditionKind = 6;
        AddAccount(bundle.m_UserAccountSettings, "Op", 2, 0x04, "1234");
        AddAccount(bundle.m_UserAccountSettings, "Boss", 1, 0x02, "");
        AddName(bundle.m_UserAccountSettings, "Ops");
        AddName(bundle.m_UserAccountSettings, "Eng");

        s.m_ProjectPath = "C:\\Packed\\";
        s.m_ProjectComment = "A\r\nB\r\n";
        s.m_ValueCT = 11;
        s.m_ValueAT = 12;
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = "PLC";
        target->m_SetIpAddress = "192.168.0.5";
        target->m_SubnetMask = "255.255.255.0";
        target->m_DefaultGateway = "192.168.0.1";
        s.DownloadTargets().m_Entries.Add(TakeOwnership(target));
        s.m_SlaveNumbers[2] = -4;
        s.m_MasterIpAddress = "10.0.0.1";
    }

    std::string SavedProjectFile(int slot)
    {
        ProjectSettingsBundle bundle;
        MakeBundle(bundle);
        EXPECT_EQ(Ask(slot, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        return TempFolder::Read(ProjectFile(".VQT"));
    }

    Handles m_handles{};
};

TEST_F(ProjectFileRequestsTest, SaveWritesTheLayoutAndProjectDatAndLoadGivesBothBack)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        // An old Project.dat with a section of its own keeps nothing of it.
        m_folder.Write("Project.dat", "[OLD]\r\nX=1\r\n");
        EXPECT_EQ(SavedProjectFile(slot), ExpectedProjectFile());
        EXPECT_EQ(ReadSectionKeys(m_folder.File("Project.dat"), true), ExpectedProjectDat());

        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        m_counterSets.clear();
        m_devices.m_hostNumber = 0;
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_PROJECT_FILE, 196, &loaded), 1);
        const ProjectSettings& s = loaded.m_Settings;
        EXPECT_EQ(s.m_ModelCode, 52);
        EXPECT_EQ(s.m_FileLength, 940);
        EXPECT_EQ(s.m_Opt30, static_cast<uint32_t>(-1)) << "a stored 255 is no known value";
        EXPECT_EQ(s.m_Opt34, 1u);
        EXPECT_EQ(s.m_Opt34b6, 1u);
        EXPECT_EQ(s.m_Addr36, m_handles.d100);
        EXPECT_EQ(s.m_Addr56Set, 1u);
        EXPECT_EQ(s.m_Opt52, 9u);
        EXPECT_EQ(s.m_Opt113All, 1u);
        EXPECT_EQ(s.m_Text124, "ABCDEFGH");
        EXPECT_EQ(s.m_ExpansionScriptNumber, static_cast<uint32_t>(-2));
        EXPECT_EQ(s.m_TrailerByte, static_cast<uint32_t>(-127));
        EXPECT_EQ(s.m_TriggerTable.m_Entries[0].m_Condition.m_ConditionKind, 7u);
        EXPECT_EQ(s.m_TriggerTable.m_Entries[1].m_Condition.m_ConditionKind, 5u);
        EXPECT_EQ(s.m_TriggerTable.m_Entries[1].m_Condition.m_ModeWord, -1) << "the sub-code this file never holds";
        const auto& accounts = loaded.m_UserAccountSettings.m_PortAddresses;
        ASSERT_EQ(accounts.GetSize(), 2);
        EXPECT_EQ(static_cast<const PortAddressEntry*>(accounts[0])->Name(), "Boss");
        EXPECT_EQ(static_cast<const PortAddressEntry*>(accounts[1])->Password(), "1234");
        ASSERT_EQ(loaded.m_UserAccountSettings.m_Names.GetSize(), 15);
        EXPECT_EQ(static_cast<const IndexedNameSetting*>(loaded.m_UserAccountSettings.m_Names[1])->m_Name, "Eng");
        EXPECT_EQ(m_messageFormatSet.m_LanguageCount, 3);
        EXPECT_EQ(m_messageFormatSet.m_DefaultLanguage, 1);
        EXPECT_EQ(m_messageFormatSet.m_SwitchAddress, m_handles.d7);
        EXPECT_EQ(m_messageFormatMode, 26);

        EXPECT_EQ(s.m_ProjectComment, "A\r\nB");
        EXPECT_EQ(s.m_ValueAT, 12u);
        EXPECT_EQ(s.m_SlaveNumbers[2], -4);
        EXPECT_EQ(s.m_MasterIpAddress, "10.0.0.1");
        ASSERT_EQ(loaded.m_Settings.m_Ports.m_Entries.GetSize(), 1);
        EXPECT_EQ(static_cast<const NetworkAddressSetting*>(loaded.m_Settings.m_Ports.m_Entries[0])->m_DefaultGateway,
                  "192.168.0.1");
        EXPECT_EQ(m_counterSets, (std::vector<std::pair<UINT, LPARAM>>{{WM_PM_SET_OBJECT_ID_COUNTER, 100},
                                                                       {WM_PM_SET_SECOND_ID_COUNTER, 200}}));
        EXPECT_EQ(m_devices.m_hostNumber, 7);
        EXPECT_EQ(m_devices.m_window.WParamsOf(WM_DM_SET_HOST_NUMBER).back(), 196u);

        // What was loaded saves back to the same bytes, and the device manager sees its settings.
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        LPARAM told = 0;
        for (const RecordingWindow::Message& received : m_devices.m_window.Received())
            if (received.message == WM_DM_SET_PROJECT_SETTINGS)
                told = received.lParam;
        EXPECT_EQ(told, reinterpret_cast<LPARAM>(&loaded.m_Settings));
        EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), ExpectedProjectFile());
    }
}

TEST_F(ProjectFileRequestsTest, CommentLinesSurviveAWriteAndARead)
{
    const struct
    {
        const char* comment;
        SectionKeys::mapped_type keys; // PC and the PCL keys
        const char* readBack;
    } cases[] = {
        {"A\r\nB\r\n", {{"PC", "2"}, {"PCL-0", "A"}, {"PCL-1", "B"}}, "A\r\nB"},
        {"\r\nA", {{"PC", "2"}, {"PCL-0", ""}, {"PCL-1", "A"}}, "A"},
        {"", {{"PC", "0"}}, ""},
    };
    // The load reads "Project.dat" only beside a binary project file it takes.
    ProjectSettingsBundle project;
    Name(project.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &project), 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.comment);
        ProjectSettingsBundle saved;
        Name(saved.m_Settings);
        saved.m_Settings.m_ProjectComment = c.comment;
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, &saved), 1);
        SectionKeys::mapped_type comment;
        SectionKeys written = ReadSectionKeys(m_folder.File("Project.dat"), true);
        for (const auto& [key, value] : written["PRJ"])
            if (key.rfind("PC", 0) == 0)
                comment[key] = value;
        EXPECT_EQ(comment, c.keys);

        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(loaded.m_Settings.m_ProjectComment, c.readBack);
    }
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, nullptr), 0);
}

// The file is written beside the old one; a write that cannot finish leaves the old file whole.
TEST_F(ProjectFileRequestsTest, AProjectDatThatCannotBeWrittenLeavesTheOldOne)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, &bundle), 1);
    const std::string good = TempFolder::Read(m_folder.File("Project.dat"));
    ASSERT_TRUE(CreateDirectoryA(m_folder.File("Project.dat.new").c_str(), nullptr));
    bundle.m_Settings.m_ProjectName = "Other";
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, &bundle), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), good);
    RemoveDirectoryA(m_folder.File("Project.dat.new").c_str());
}

// A count no project holds reads no further than the most download targets there can be.
TEST_F(ProjectFileRequestsTest, ADownloadTargetCountBeyondAnyListIsBounded)
{
    ProjectSettingsBundle project;
    Name(project.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &project), 1);
    {
        CIniFile file(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        file.WriteInt("COUNT", 100000, "IPADDRESS");
        file.WriteString("DOWNLOAD TO", "first", "1");
    }
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const auto& targets = loaded.m_Settings.m_Ports.m_Entries;
    ASSERT_EQ(targets.GetSize(), 255);
    EXPECT_EQ(static_cast<const NetworkAddressSetting*>(targets[0])->m_IpAddress, "first");
    EXPECT_EQ(static_cast<const NetworkAddressSetting*>(targets[254])->m_SubnetMask, "");
}

TEST_F(ProjectFileRequestsTest, TheProjectNameOfProjectDatReplacesTheRecordsOnlyWhenItIsThere)
{
    ProjectSettings settings;
    Name(settings);
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, &settings), 1);
    EXPECT_EQ(settings.m_ProjectName, "Line");

    ProjectSettingsBundle renamed;
    Name(renamed.m_Settings);
    renamed.m_Settings.m_ProjectName = "Press";
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, &renamed), 1);
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, &settings), 1);
    EXPECT_EQ(settings.m_ProjectName, "Press");
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, nullptr), 1);
}

TEST_F(ProjectFileRequestsTest, MoreAccountsThanThePanelKeepsAreRefusedAndTheOldFileStays)
{
    const std::string good = SavedProjectFile(SLOT_SERIALIZER);
    ProjectSettingsBundle bundle;
    MakeBundle(bundle);
    for (int16_t n = 3; n <= 16; ++n)
        AddAccount(bundle.m_UserAccountSettings, "User", n, 0, "");
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 0);
    EXPECT_EQ(m_boxes.Last().text, "message " + std::to_string(TXT_MSG_SER_TOO_MANY_ACCOUNTS));
    EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), good);
}

TEST_F(ProjectFileRequestsTest, QueriesReadTheHeaderTheAccountsAndSingleWordsOfAStoredFile)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        SavedProjectFile(slot);
        ProjectSettings header;
        Name(header);
        header.m_Opt22 = 9;
        ASSERT_EQ(Ask(slot, WM_SER_READ_PROJECT_SETTINGS, 0, &header), 1);
        EXPECT_EQ(header.m_FormatVersionText, "4.7000");
        EXPECT_EQ(header.m_ModelCode, 52);
        EXPECT_EQ(header.m_ModelVariant, 3);
        EXPECT_EQ(header.m_Opt8, 0x01020304u);
        EXPECT_EQ(header.m_Opt21, 4u);
        EXPECT_EQ(header.m_Opt22, 9) << "not taken from the header";

        // Accounts in file order, unsorted, appended to what the list holds.
        ProjectSettings project;
        Name(project);
        AddressListSetting list;
        AddAccount(list, "Kept", 9, 0, "");
        ASSERT_EQ(Ask(slot, WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&project), &list), 1);
        ASSERT_EQ(list.m_PortAddresses.GetSize(), 3);
        EXPECT_EQ(static_cast<const PortAddressEntry*>(list.m_PortAddresses[1])->Name(), "Boss");
        EXPECT_EQ(static_cast<const PortAddressEntry*>(list.m_PortAddresses[2])->Name(), "Op");

        const CString path = ProjectFile(".VQT").c_str();
        ProjectSettings start;
        start.m_Opt64 = 5;
        EXPECT_EQ(Ask(slot, WM_SER_LOAD_PROJECT_WORKER_A, reinterpret_cast<WPARAM>(&path), &start), 1);
        EXPECT_EQ(start.m_Opt64, 0u);
        // The device manager sends a settings bundle, whose link-area pair takes the two words.
        ProjectSettingsBundle pair;
        pair.m_Settings.m_LinkAreaSizes = {7, 7};
        EXPECT_EQ(Ask(slot, WM_SER_LOAD_PROJECT_WORKER_B, reinterpret_cast<WPARAM>(&path), &pair), 1);
        EXPECT_EQ(pair.m_Settings.m_LinkAreaSizes, (std::array<uint16_t, 2>{0, 0}));
    }
}

// Accounts numbered 3, 1, 2: the full load orders them, the account query keeps the file's order.
TEST_F(ProjectFileRequestsTest, TheFullLoadSortsTheAccountsTheQueryDoesNot)
{
    ProjectSettingsBundle saved;
    Name(saved.m_Settings);
    for (int16_t number : {3, 1, 2})
        AddAccount(saved.m_UserAccountSettings, "U", number, 0, "");
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);
    const auto numbers = [](const AddressListSetting& list)
    {
        std::vector<int> found;
        for (int i = 0; i < list.m_PortAddresses.GetSize(); ++i)
            found.push_back(static_cast<const PortAddressEntry*>(list.m_PortAddresses[i])->Number());
        return found;
    };
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(numbers(loaded.m_UserAccountSettings), (std::vector<int>{1, 2, 3}));
    AddressListSetting queried;
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&loaded.m_Settings),
                  &queried),
              1);
    EXPECT_EQ(numbers(queried), (std::vector<int>{3, 1, 2}));
}

// A file cut anywhere, or missing, answers 0 and gives the records nothing.
TEST_F(ProjectFileRequestsTest, ShortOrMissingFilesAnswerZeroAndChangeNothing)
{
    const std::string whole = SavedProjectFile(SLOT_SERIALIZER);
    const CString path = ProjectFile(".VQT").c_str();
    for (size_t length : {size_t(0), size_t(10), size_t(100), size_t(600), whole.size() - 1})
    {
        SCOPED_TRACE(length);
        m_folder.Write("Line.VQT", whole.substr(0, length));
        ProjectSettings header;
        Name(header);
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, &header), length >= 24 ? 1 : 0);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 0);
        EXPECT_EQ(loaded.m_Settings.m_ModelCode, -1);
        EXPECT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 0);
        AddressListSetting list;
        EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&header), &list), 0);
        EXPECT_EQ(list.m_PortAddresses.GetSize(), 0);
        ProjectSettingsBundle pair;
        pair.m_Settings.m_LinkAreaSizes = {7, 7};
        EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_WORKER_B, reinterpret_cast<WPARAM>(&path), &pair),
                  length >= 112 ? 1 : 0);
        EXPECT_EQ(pair.m_Settings.m_LinkAreaSizes[0], length >= 112 ? 0 : 7) << "a short file changes nothing";
    }
    ::DeleteFileA(path);
    ProjectSettings missing;
    Name(missing);
    missing.m_ModelCode = 48;
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, &missing), 0);
    EXPECT_EQ(missing.m_ModelCode, 48);
    missing.m_Opt64 = 1;
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_WORKER_A, reinterpret_cast<WPARAM>(&path), &missing), 1);
    EXPECT_EQ(missing.m_Opt64, 0u);
}
} // namespace
