// Damaged binary project files of the current format: seeded mutants (bytes changed, cut short, grown)
// of the file with 0, 1 and 15 user accounts go through the installed serializer's load (1039) and
// account query (1049). A mutant is read whole or refused; a refused one fills nothing (not the
// settings, not the keys of "Project.dat" or the words of the extra settings file, no other component)
// and no file changes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectFilesFixture.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Project/AddressListSetting.h"
#include "SeededMutation.h"

namespace ProjectFileMutationTests
{
constexpr int kMutantsPerFile = 150;
constexpr size_t kFixedSize = 884;
constexpr size_t kAccountSize = 28;
constexpr size_t kListAt = 556; // the user list's length word; its account count follows the flags
constexpr size_t kAccountCountAt = kListAt + 5;
constexpr size_t kListFixedLength = 280;
constexpr int32_t kStoredHostProtocol = 12; // a word of the extra settings file
const char kKept[] = "kept";

class ProjectFileMutation : public ProjectFilesFixture
{
protected:
    // The project saved with its accounts, an address in use, a comment, a download target and a word of
    // the extra settings file; its binary file is the golden one.
    std::string SaveGolden(int accounts)
    {
        ProjectSettingsBundle stored;
        ProjectSettings& s = stored.m_Settings;
        Name(s);
        s.m_ModelCode = 52;
        s.m_Opt34b6 = 1;
        s.m_Addr36 = m_devices.Add(1, 0, 100, 255, "D100");
        s.m_ProjectComment = "stored comment";
        s.m_HostProtocolCode = kStoredHostProtocol;
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = "10.0.0.9";
        s.DownloadTargets().m_Entries.Add(TakeOwnership(target));
        for (int i = 0; i < accounts; ++i)
        {
            auto* account = new PortAddressEntry();
            account->Name() = ("user" + std::to_string(i)).c_str();
            account->Number() = static_cast<int16_t>(i + 1);
            account->GroupWord() = static_cast<uint16_t>(1u << (i % 16));
            stored.m_UserAccountSettings.m_PortAddresses.Add(TakeOwnership(account));
        }
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &stored), 1);
        m_projectDat = TempFolder::Read(m_folder.File("Project.dat"));
        m_extraFile = TempFolder::Read(m_folder.File("ProjectExtra.dat"));
        EXPECT_FALSE(m_extraFile.empty());
        return TempFolder::Read(ProjectFile(".VQT"));
    }

    // A bundle whose every part holds a value no file of the tests stores.
    void Preset(ProjectSettingsBundle& bundle) const
    {
        ProjectSettings& s = bundle.m_Settings;
        Name(s);
        s.m_ModelCode = 77;
        s.m_FormatVersionText = kKept;
        s.m_Opt8 = 0x5A5A5A5A;
        s.m_Text124 = kKept;
        s.m_ProjectComment = kKept;
        s.m_HostProtocolCode = 77;
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = kKept;
        s.DownloadTargets().m_Entries.Add(TakeOwnership(target));
        auto* account = new PortAddressEntry();
        account->Name() = kKept;
        bundle.m_UserAccountSettings.m_PortAddresses.Add(TakeOwnership(account));
    }

    void ClearRecords()
    {
        m_devices.m_window.Clear();
        m_messageManager.Clear();
        m_triggers.m_window.Clear();
        m_counterSets.clear();
    }

    // What a refused read must not have done: a settings value, a key of "Project.dat", a word of the
    // extra settings file or an account taken over, or a value handed to another component.
    void ExpectNothingFilled(ProjectSettingsBundle& bundle, const std::string& label)
    {
        ProjectSettings& s = bundle.m_Settings;
        EXPECT_EQ(s.m_ModelCode, 77) << label;
        EXPECT_STREQ(s.m_FormatVersionText, kKept) << label;
        EXPECT_EQ(s.m_Opt8, 0x5A5A5A5Au) << label;
        EXPECT_STREQ(s.m_Text124, kKept) << label;
        EXPECT_STREQ(s.m_ProjectComment, kKept) << label << ": \"Project.dat\" read after a refused file";
        EXPECT_EQ(s.m_HostProtocolCode, 77) << label << ": the extra settings file read after a refused file";
        ASSERT_EQ(s.DownloadTargets().m_Entries.GetSize(), 1) << label;
        EXPECT_STREQ(static_cast<const NetworkAddressSetting*>(s.DownloadTargets().m_Entries[0])->m_IpAddress, kKept)
            << label;
        ASSERT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 1) << label;
        EXPECT_EQ(m_devices.m_window.Count(WM_DM_REGISTER_ADDRESS), 0) << label;
        EXPECT_EQ(m_devices.m_window.Count(WM_DM_SET_HOST_NUMBER), 0) << label;
        EXPECT_TRUE(m_counterSets.empty()) << label;
        EXPECT_EQ(m_messageManager.Count(WM_MSGM_SET_LANGUAGE_LIST), 0) << label;
    }

    // The load (1039) and the account query (1049) of the bytes as the project file; the load's answer.
    // Both agree on the file, a taken file is whole, and neither changes a file.
    LRESULT LoadChecked(const std::string& bytes, const std::string& label)
    {
        m_folder.Write("Line.VQT", bytes);
        ClearRecords();
        ProjectSettingsBundle bundle;
        Preset(bundle);
        const LRESULT answer = Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &bundle);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        ProjectSettings project;
        Name(project);
        AddressListSetting summary;
        const LRESULT entries = Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SUMMARY,
                                    reinterpret_cast<WPARAM>(&project), &summary);
        EXPECT_EQ(entries, answer) << label;
        if (answer == 0)
        {
            ExpectNothingFilled(bundle, label);
            EXPECT_EQ(summary.m_PortAddresses.GetSize(), 0) << label;
        }
        else
        {
            // whole: the size the layout gives for the stored account count, every account read
            const size_t accounts = static_cast<uint8_t>(bytes[kAccountCountAt]);
            EXPECT_EQ(bytes.size(), kFixedSize + kAccountSize * accounts) << label;
            EXPECT_EQ(ValueAt<uint16_t>(bytes, 0), static_cast<uint16_t>(bytes.size())) << label;
            EXPECT_EQ(ValueAt<uint32_t>(bytes, kListAt), kListFixedLength + kAccountSize * accounts) << label;
            EXPECT_EQ(static_cast<size_t>(bundle.m_UserAccountSettings.m_PortAddresses.GetSize()), accounts + 1)
                << label << ": the stored accounts after the one the bundle held";
            EXPECT_EQ(static_cast<size_t>(summary.m_PortAddresses.GetSize()), accounts) << label;
            EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "stored comment") << label;
            EXPECT_EQ(bundle.m_Settings.m_HostProtocolCode, kStoredHostProtocol) << label;
        }
        EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), bytes) << label;
        EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), m_projectDat) << label;
        EXPECT_EQ(TempFolder::Read(m_folder.File("ProjectExtra.dat")), m_extraFile) << label;
        return answer;
    }

    std::string m_projectDat;
    std::string m_extraFile;
};

TEST_F(ProjectFileMutation, EveryMutantOfTheProjectFileWithNoneOneOrFifteenAccountsReadsWholeOrFillsNothing)
{
    std::mt19937 random(1039);
    for (int accounts : {0, 1, 15})
    {
        const std::string golden = SaveGolden(accounts);
        ASSERT_EQ(ValueAt<uint32_t>(golden, kListAt), kListFixedLength + kAccountSize * static_cast<size_t>(accounts))
            << "the list's length word";
        ASSERT_EQ(static_cast<uint8_t>(golden[kAccountCountAt]), accounts) << "the account count";
        ASSERT_EQ(LoadChecked(golden, "golden"), 1) << accounts;
        EXPECT_GT(m_devices.m_window.Count(WM_DM_REGISTER_ADDRESS), 0) << "a whole file registers its addresses";
        const int refused = RefusedMutants(golden, random, kMutantsPerFile, std::to_string(accounts) + " accounts, ",
                                           [this](const std::string& bytes, const std::string& label)
                                           { return LoadChecked(bytes, label); });
        if (HasFailure())
            return;
        // Every mutant cut short or grown is refused; the seed keeps the count the same from run to run.
        EXPECT_GT(refused, kMutantsPerFile / 3) << accounts;
    }
}

// A file whose size disagrees with its account count, or whose two length words disagree with its size,
// was not written whole: refused, though every block it names is there to read.
TEST_F(ProjectFileMutation, AFileWhoseLengthsDisagreeWithItsAccountCountIsRefused)
{
    const std::string golden = SaveGolden(2);
    std::string fewer = golden;
    fewer[kAccountCountAt] = 1;
    std::string headerLength = golden;
    headerLength[0] = static_cast<char>(headerLength[0] + kAccountSize);
    std::string listLength = golden;
    listLength[kListAt] = static_cast<char>(listLength[kListAt] - kAccountSize);
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {{"one account fewer", fewer},
                 {"header length", headerLength},
                 {"user list length", listLength},
                 {"an account more appended", golden + std::string(kAccountSize, 'x')}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadChecked(c.bytes, c.what), 0) << c.what;
}
// The worker holds sixteen accounts: a whole file of sixteen is read, one of seventeen, its lengths and
// size all agreeing with the count, is refused.
TEST_F(ProjectFileMutation, AFileOfMoreAccountsThanTheWorkerHoldsIsRefused)
{
    const std::string golden = SaveGolden(15);
    for (int accounts : {16, 17})
    {
        std::string bytes = golden;
        const size_t accountsEnd = kListAt + 24 + 15 * kAccountSize; // after the list header and 15 accounts
        for (int extra = 15; extra < accounts; ++extra)
            bytes.insert(accountsEnd, golden.substr(accountsEnd - kAccountSize, kAccountSize));
        const uint16_t length = static_cast<uint16_t>(kFixedSize + accounts * kAccountSize);
        memcpy(&bytes[0], &length, sizeof length);
        const uint32_t listLength = static_cast<uint32_t>(kListFixedLength + accounts * kAccountSize);
        memcpy(&bytes[kListAt], &listLength, sizeof listLength);
        bytes[kAccountCountAt] = static_cast<char>(accounts);
        ASSERT_EQ(bytes.size(), length);
        EXPECT_EQ(LoadChecked(bytes, "accounts"), accounts <= 16 ? 1 : 0) << accounts;
    }
}
} // namespace ProjectFileMutationTests
