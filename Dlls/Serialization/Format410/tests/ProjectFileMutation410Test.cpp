// Damaged project files of format 4.10: seeded mutants (bytes changed, cut short, grown) of the binary
// project file with 0, 1 and 16 user entries (1039, 1049, 1042) and of the transfer project file's
// header (1048, 1051, 1087) go through the installed serializer's requests. A mutant is read whole or refused; a refused one fills nothing (not
// the settings, not "Project.dat"'s keys, no other component) and no file changes.
#include "ProjectFiles410Fixture.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "ExpectedBytes.h"
#include "ProjectFile410Golden.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Project/AddressListSetting.h"
#include "SeededMutation.h"

namespace ProjectFileMutation410Tests
{
constexpr int kMutantsPerFile = 150;
constexpr size_t kUserCountAt = 309;
constexpr size_t kFixedSize = 584;
constexpr size_t kUserSize = 28;
constexpr size_t kHeaderSize = 24;
const char kKept[] = "kept";

std::vector<golden410::User> Users(int count)
{
    std::vector<golden410::User> users;
    for (int i = 0; i < count; ++i)
    {
        const auto permissions = static_cast<uint16_t>(1u << (i % 16));
        users.push_back({"user" + std::to_string(i), static_cast<uint8_t>(i + 1), permissions,
                         "second" + std::to_string(i)});
    }
    return users;
}

class ProjectFileMutation410 : public ProjectFiles410Fixture
{
protected:
    ProjectFileMutation410()
    {
        // "Project.dat" beside the file, with keys of its own, so a refused load shows whether they
        // were read.
        ProjectSettingsBundle stored;
        Name(stored.m_Settings);
        stored.m_Settings.m_ProjectComment = "stored comment";
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = "10.0.0.9";
        stored.m_Settings.DownloadTargets().m_Entries.Add(TakeOwnership(target));
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &stored), 1);
        m_projectDat = TempFolder::Read(m_folder.File("Project.dat"));
    }

    // A bundle whose every block holds a value no file of the tests stores.
    void Preset(ProjectSettingsBundle& bundle) const
    {
        ProjectSettings& s = bundle.m_Settings;
        Name(s);
        s.m_ModelCode = 77;
        s.m_FormatVersionText = kKept;
        s.m_Opt8 = 0x5A5A5A5A;
        s.m_Opt24 = 0x5A5;
        s.m_Text124 = kKept;
        s.m_Text192 = kKept;
        s.m_Trigger.m_EnableFlag = 7;
        s.m_ProjectComment = kKept;
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = kKept;
        s.DownloadTargets().m_Entries.Add(TakeOwnership(target));
        AddressListSetting& list = bundle.m_UserAccountSettings;
        list.ListValue1() = 77;
        auto* user = new PortAddressEntry();
        user->Name() = kKept;
        list.m_PortAddresses.Add(TakeOwnership(user));
        auto* group = new IndexedNameSetting();
        group->m_Name = kKept;
        list.m_Names.Add(TakeOwnership(group));
    }

    void ClearRecords()
    {
        m_devices.m_window.Clear();
        m_projectManager.Clear();
        m_messageManager.Clear();
        m_triggers.m_window.Clear();
        m_scriptNotes = 0;
    }

    // What a refused read must not have done: a settings value, a "Project.dat" key or a user entry
    // taken over, or a value handed to another component.
    void ExpectNothingFilled(ProjectSettingsBundle& bundle, const std::string& label)
    {
        ProjectSettings& s = bundle.m_Settings;
        EXPECT_EQ(s.m_ModelCode, 77) << label;
        EXPECT_STREQ(s.m_FormatVersionText, kKept) << label;
        EXPECT_EQ(s.m_Opt8, 0x5A5A5A5Au) << label;
        EXPECT_EQ(s.m_Opt24, 0x5A5) << label;
        EXPECT_STREQ(s.m_Text124, kKept) << label;
        EXPECT_STREQ(s.m_Text192, kKept) << label;
        EXPECT_EQ(s.m_Trigger.m_EnableFlag, 7u) << label;
        EXPECT_STREQ(s.m_ProjectComment, kKept) << label << ": \"Project.dat\" read after a refused file";
        ASSERT_EQ(s.DownloadTargets().m_Entries.GetSize(), 1) << label;
        AddressListSetting& list = bundle.m_UserAccountSettings;
        EXPECT_EQ(list.ListValue1(), 77) << label;
        ASSERT_EQ(list.m_PortAddresses.GetSize(), 1) << label;
        EXPECT_STREQ(static_cast<const PortAddressEntry*>(list.m_PortAddresses[0])->Name(), kKept) << label;
        ASSERT_EQ(list.m_Names.GetSize(), 1) << label;
        EXPECT_EQ(m_devices.m_window.Count(WM_DM_REGISTER_ADDRESS), 0) << label;
        EXPECT_EQ(m_devices.m_window.Count(WM_DM_SET_HOST_NUMBER), 0) << label;
        EXPECT_EQ(m_projectManager.Count(WM_PM_SET_OBJECT_ID_COUNTER), 0) << label;
        EXPECT_EQ(m_projectManager.Count(WM_PM_SET_SECOND_ID_COUNTER), 0) << label;
        EXPECT_EQ(m_messageManager.Count(WM_MSGM_SET_LANGUAGE_LIST), 0) << label;
        EXPECT_EQ(m_triggers.m_window.Count(WM_TRIG_STORE_CONDITION), 0) << label;
        EXPECT_EQ(m_scriptNotes, 0) << label;
    }

    // The load (1039) and the user-entry query (1049) of the bytes as the project file; the load's
    // answer. Both agree on the file, a taken file is whole, and neither changes a file.
    LRESULT LoadChecked(const std::string& bytes, const std::string& label)
    {
        m_folder.Write("Line.prj", bytes);
        ClearRecords();
        ProjectSettingsBundle bundle;
        Preset(bundle);
        const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, 0, &bundle);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        AddressListSetting summary;
        auto* kept = new PortAddressEntry();
        kept->Name() = kKept;
        summary.m_PortAddresses.Add(TakeOwnership(kept));
        ProjectSettings project; // the load names the project as its file does
        Name(project);
        const LRESULT entries =
            Ask(WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&project), &summary);
        EXPECT_EQ(entries, answer) << label;
        if (answer == 0)
        {
            ExpectNothingFilled(bundle, label);
            EXPECT_EQ(summary.m_PortAddresses.GetSize(), 1) << label;
        }
        else
        {
            // whole: the size the layout gives for the stored user count, every entry and group name
            const size_t users = static_cast<uint8_t>(bytes[kUserCountAt]);
            EXPECT_EQ(bytes.size(), kFixedSize + kUserSize * users) << label;
            EXPECT_EQ(ValueAt<uint16_t>(bytes, 0), static_cast<uint16_t>(bytes.size())) << label;
            EXPECT_EQ(ValueAt<uint32_t>(bytes, 304), bytes.size() - 304) << label;
            const AddressListSetting& list = bundle.m_UserAccountSettings;
            EXPECT_EQ(static_cast<size_t>(list.m_PortAddresses.GetSize()), users) << label;
            EXPECT_EQ(list.m_Names.GetSize(), 15) << label;
            EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "stored comment") << label;
            EXPECT_EQ(static_cast<size_t>(summary.m_PortAddresses.GetSize()), users) << label;
        }
        ExpectTheHeaderQueryReads(bytes, label);
        EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), bytes) << label;
        EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), m_projectDat) << label;
        return answer;
    }

    // The header query (1042) reads the 24 header bytes alone: any file that holds them.
    void ExpectTheHeaderQueryReads(const std::string& bytes, const std::string& label)
    {
        ProjectSettings header;
        Name(header);
        header.m_ModelCode = 77;
        header.m_FormatVersionText = kKept;
        const LRESULT answer = Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &header);
        EXPECT_EQ(answer, bytes.size() >= kHeaderSize ? 1 : 0) << label;
        if (answer == 0)
        {
            EXPECT_EQ(header.m_ModelCode, 77) << label;
            EXPECT_STREQ(header.m_FormatVersionText, kKept) << label;
        }
        else
        {
            EXPECT_EQ(header.m_FileLength, ValueAt<uint16_t>(bytes, 0)) << label;
            EXPECT_EQ(header.m_Opt8, ValueAt<uint32_t>(bytes, 8)) << label;
        }
    }

    std::string m_projectDat;
};

TEST_F(ProjectFileMutation410, EveryMutantOfTheProjectFileWithNoneOneOrSixteenUsersReadsWholeOrFillsNothing)
{
    std::mt19937 random(1039);
    for (int users : {0, 1, 16})
    {
        const std::string golden = golden410::ExpectedImage(Users(users));
        ASSERT_EQ(LoadChecked(golden, "golden"), 1) << users;
        const int refused = RefusedMutants(golden, random, kMutantsPerFile, std::to_string(users) + " users, ",
                                           [this](const std::string& bytes, const std::string& label)
                                           { return LoadChecked(bytes, label); });
        if (HasFailure())
            return;
        // Every mutant cut short or grown is refused; the seed keeps the count the same from run to run.
        EXPECT_GT(refused, kMutantsPerFile / 3) << users;
    }
}

// A file whose size disagrees with its user count, or whose two length words disagree with its size,
// was not written whole: refused, though the count stays within the 16 entries the image holds.
TEST_F(ProjectFileMutation410, AFileWhoseLengthsDisagreeWithItsUserCountIsRefused)
{
    const std::string golden = golden410::ExpectedImage(Users(2));
    std::string fewer = golden;
    fewer[kUserCountAt] = 1;
    std::string more = golden;
    more[kUserCountAt] = 3;
    std::string headerLength = golden;
    headerLength[0] = static_cast<char>(headerLength[0] + 28);
    std::string listLength = golden;
    listLength[304] = static_cast<char>(listLength[304] - 28);
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {{"one user fewer", fewer},
                 {"one user more", more},
                 {"header length", headerLength},
                 {"user list length", listLength},
                 {"a user more appended", golden + std::string(28, 'x')}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadChecked(c.bytes, c.what), 0) << c.what;
}

// The transfer project file opens with the project file's 24-byte header and goes on with the transfer
// data. Its mutants through 1048, 1051 and 1087: a header cut short fills nothing and keeps the version
// text; any other is taken from the header's own bytes.
class TransferHeaderMutation410 : public ProjectFileMutation410
{
protected:
    static std::string Golden()
    {
        ExpectedBytes b;
        b.U16(640).U16(0).U8(0x10).U8(0x00).U8(0x04).U8(3).U32(9).U32(0);
        b.U8(40).U8(0x05).U8(1).U8(2).U8(3).U8(0x44).U16(0);
        for (uint32_t word = 0; word < 10; ++word)
            b.U32(0xA0000000u + word);
        return b.Bytes();
    }

    LRESULT ReadChecked(const std::string& bytes, const std::string& label)
    {
        m_folder.Write("Line.t2f", bytes);
        ClearRecords();
        ProjectSettingsBundle bundle;
        Preset(bundle);
        const LRESULT answer = Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &bundle);
        EXPECT_EQ(answer, bytes.size() >= kHeaderSize ? 1 : 0) << label;
        ProjectSettings settings;
        Name(settings);
        CString version = kKept;
        const WPARAM versionText = reinterpret_cast<WPARAM>(&version);
        EXPECT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT_INFO, versionText, &settings), answer) << label;
        FileFormatQuery query;
        query.m_Kind = 1;
        query.m_Path = ProjectFile(".t2f").c_str();
        query.m_VersionText = kKept;
        EXPECT_EQ(Ask(WM_SER_READ_FILE_VERSION, 0, &query), 1) << label;
        if (answer == 0)
        {
            ExpectNothingFilled(bundle, label);
            EXPECT_STREQ(version, kKept) << label;
            EXPECT_STREQ(query.m_VersionText, kKept) << label;
        }
        else
        {
            const ProjectSettings& s = bundle.m_Settings;
            EXPECT_EQ(s.m_FileLength, ValueAt<uint16_t>(bytes, 0)) << label;
            EXPECT_EQ(s.m_Opt8, ValueAt<uint32_t>(bytes, 8)) << label;
            EXPECT_EQ(s.m_ModelVariant, static_cast<uint8_t>(bytes[17])) << label;
            EXPECT_EQ(s.m_Opt20, static_cast<uint8_t>(bytes[20])) << label;
            EXPECT_STRNE(s.m_FormatVersionText, kKept) << label;
            EXPECT_STREQ(version, s.m_FormatVersionText) << label;
            EXPECT_STREQ(query.m_VersionText, s.m_FormatVersionText) << label;
            EXPECT_STREQ(s.m_Text192, kKept) << label << ": the header alone is read";
        }
        EXPECT_EQ(m_boxes.Count(), 0u) << label;
        EXPECT_EQ(TempFolder::Read(ProjectFile(".t2f")), bytes) << label;
        EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), m_projectDat) << label;
        return answer;
    }
};

TEST_F(TransferHeaderMutation410, EveryMutantOfTheTransferFilesHeaderIsReadFromItsOwnBytesOrFillsNothing)
{
    const std::string golden = Golden();
    ASSERT_EQ(ReadChecked(golden, "golden"), 1);
    std::mt19937 random(1048);
    int refused = 0;
    for (int i = 0; i < kMutantsPerFile; ++i)
    {
        if (ReadChecked(Mutate(golden, random), "mutant " + std::to_string(i)) == 0)
            ++refused;
        if (HasFailure())
            return;
    }
    EXPECT_GT(refused, 0);
}
} // namespace ProjectFileMutation410Tests
