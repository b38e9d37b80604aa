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
#include "ProjectFileGolden.h"
#include "SectionKeyImage.h"

namespace
{
using ProjectFileRequestsTest = GoldenProjectFixture;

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

// The memory card page's and the system page's settings, set through the members the pages edit, lie
// in the binary project file where its layout places them: system block 4 at 112 to 131, the option
// pair and address A2 at 76 and 80, system block 3's byte 98 and address at 100, byte 34; a file
// crafted there reads back into the same members.
TEST_F(ProjectFileRequestsTest, TheMemoryCardAndSystemPagesSettingsLieAtTheirOffsets)
{
    const auto address = [](uint32_t number) { return ExpectedBytes().U8(1).U8(0).U8(255).U8(0).U32(number).Bytes(); };
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ProjectSettingsBundle saved;
        Name(saved.m_Settings);
        ProjectSettings& s = saved.m_Settings;
        s.MemoryCardFolder() = "CARD01";
        s.MemoryCardAddressUsed() = 1;
        s.MemoryCardAddress() = m_devices.Add(1, 0, 0x116, 255, "D116");
        const uint32_t options[4] = {1, 0, 1, 1};
        for (int i = 0; i < 4; ++i)
            s.MemoryCardOption(i) = options[i];
        s.m_Opt34 = 1;     // switch 1281
        s.m_Opt76 = 1;     // switch 1012 and address 1135
        s.m_Addr80 = m_devices.Add(1, 0, 0x80, 255, "D80");
        s.m_Opt98 = 1;     // switch 1019 and address 1134
        s.m_Addr100 = m_devices.Add(1, 0, 0x100, 255, "D100");
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);
        std::string file = TempFolder::Read(ProjectFile(".VQT"));
        ASSERT_GT(file.size(), 140u);
        EXPECT_EQ(file.substr(34, 1), std::string(1, '\x01'));
        EXPECT_EQ(file.substr(76, 1), std::string(1, '\x01'));
        EXPECT_EQ(file.substr(80, 8), address(0x80));
        EXPECT_EQ(file.substr(98, 1), std::string(1, '\x01'));
        EXPECT_EQ(file.substr(100, 8), address(0x100));
        // bit 0 of 112; bits 0 and 1 of 113 the first two options, the third spread over bits 2 to 7 of
        // 113, all of 114 and bits 0 to 5 of 115, the fourth bit 6 of 115.
        EXPECT_EQ(file.substr(112, 4), ExpectedBytes().U8(0x01).U8(0xFD).U8(0xFF).U8(0x7F).Bytes());
        EXPECT_EQ(file.substr(116, 8), address(0x116));
        EXPECT_EQ(file.substr(124, 8), std::string("CARD01\0\0", 8));

        // Another writer's card: the address off, the second and fourth options alone, an 8-letter
        // folder; the system page's switch 1019 off.
        file.replace(112, 4, ExpectedBytes().U8(0x00).U8(0x02).U8(0x00).U8(0x40).Bytes());
        file.replace(124, 8, "ABCDEFGH");
        file[98] = 0;
        m_folder.Write("Line.VQT", file);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        ProjectSettings& l = loaded.m_Settings;
        EXPECT_EQ(l.MemoryCardFolder(), "ABCDEFGH");
        EXPECT_EQ(l.MemoryCardAddressUsed(), 0u);
        EXPECT_EQ((std::vector<uint32_t>{l.MemoryCardOption(0), l.MemoryCardOption(1), l.MemoryCardOption(2),
                                         l.MemoryCardOption(3)}),
                  (std::vector<uint32_t>{0, 1, 0, 1}));
        ASSERT_NE(l.MemoryCardAddress(), 0u);
        EXPECT_EQ(m_devices.m_addresses[l.MemoryCardAddress() - 1].m_AddressNumber, 0x116u);
        EXPECT_EQ(l.m_Opt76, 1u);
        ASSERT_NE(l.m_Addr80, 0u);
        EXPECT_EQ(m_devices.m_addresses[l.m_Addr80 - 1].m_AddressNumber, 0x80u);
        EXPECT_EQ(l.m_Opt98, 0u);
        EXPECT_EQ(l.m_Addr100, 0u) << "address 1134 is read only with its switch";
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

// "Project.dat" scrambled as the file stores it, through the current format's library (1039): a lost
// comment line reads as an empty one and the lines after it are kept; a huge count reads the lines up
// to the highest the file holds, at once.
TEST_F(ProjectFileRequestsTest, ALostCommentLineReadsEmptyAndAHugeCountStopsAtTheLastLineHeld)
{
    ProjectSettingsBundle project;
    Name(project.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &project), 1);
    const struct
    {
        const char* count;
        const char* readBack;
    } cases[] = {{"2", "first\r\n"},
                 {"3", "first\r\n\r\nthird"},
                 {"4", "first\r\n\r\nthird"},
                 {"2147483647", "first\r\n\r\nthird"}};
    for (const auto& c : cases)
    {
        {
            CIniFile projectDat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
            ASSERT_TRUE(projectDat.WriteString("PC", c.count));
            ASSERT_TRUE(projectDat.WriteString("PCL-0", "first"));
            ASSERT_TRUE(projectDat.WriteString("PCL-2", "third"));
        }
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        const DWORD start = ::GetTickCount();
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1) << c.count;
        EXPECT_LT(::GetTickCount() - start, 1000u) << c.count;
        EXPECT_STREQ(loaded.m_Settings.m_ProjectComment, c.readBack) << c.count;
    }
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
