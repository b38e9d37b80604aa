// The binary project file of format 4.50 through both installed 4.50 serializers: the designed bundle
// stored as the layout table gives it (the switch and one trigger, 640 bytes and 28 an account, the
// Rask closing block and tag number), loaded back and stored again byte for byte; a file whose count
// or length is not the layout's, or that is cut short, is refused and fills nothing; a trigger on a
// second-word bit; and seeded mutants of the file, each read whole or refused.
#include "ProjectFileGolden.h"

#include <cstring>
#include <random>
#include <string>

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "SeededMutation.h"
#include "Records/Project/AddressListSetting.h"

namespace ProjectFile450Test
{
constexpr size_t kCountAt = 317;
constexpr size_t kFirstAccountAt = 336;
constexpr size_t kFixedSize = 640;
constexpr size_t kAccountSize = 28;
constexpr size_t kListLengthAt = 312;
constexpr size_t kListFixedLength = 280;
constexpr int kMutants = 2000;
const char kKept[] = "kept";

struct Library
{
    const char* name;
    const char* path;
    GoldenProjectForm form;
};

void PrintTo(const Library& library, std::ostream* out)
{
    *out << library.name;
}

class ProjectFile450 : public GoldenProjectFixture, public ::testing::WithParamInterface<Library>
{
protected:
    ProjectFile450() : GoldenProjectFixture(GetParam().path) {}

    LRESULT Load(ProjectSettingsBundle& bundle)
    {
        return Ask(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 196, &bundle);
    }

    // A bundle whose values no file of the tests stores, so that a refused load shows what it filled.
    void Preset(ProjectSettingsBundle& bundle) const
    {
        ProjectSettings& s = bundle.m_Settings;
        Name(s);
        s.m_ModelCode = 77;
        s.m_FormatVersionText = kKept;
        s.m_Opt8 = 0x5A5A5A5A;
        s.m_Text192 = kKept;
        s.m_ProjectComment = kKept;
        s.m_TriggerTable.m_Entries[0].m_EnableFlag = 7;
        auto* account = new PortAddressEntry();
        account->Name() = kKept;
        bundle.m_UserAccountSettings.m_PortAddresses.Add(TakeOwnership(account));
    }

    void ExpectNothingFilled(const ProjectSettingsBundle& bundle, const std::string& label)
    {
        const ProjectSettings& s = bundle.m_Settings;
        EXPECT_EQ(s.m_ModelCode, 77) << label;
        EXPECT_STREQ(s.m_FormatVersionText, kKept) << label;
        EXPECT_EQ(s.m_Opt8, 0x5A5A5A5Au) << label;
        EXPECT_STREQ(s.m_Text192, kKept) << label;
        EXPECT_STREQ(s.m_ProjectComment, kKept) << label << ": \"Project.dat\" read after a refused file";
        EXPECT_EQ(s.m_TriggerTable.m_Entries[0].m_EnableFlag, 7u) << label;
        ASSERT_EQ(bundle.m_UserAccountSettings.m_PortAddresses.GetSize(), 1) << label;
        EXPECT_EQ(m_devices.m_window.Count(WM_DM_REGISTER_ADDRESS), 0) << label;
        EXPECT_EQ(m_projectManager.Count(WM_PM_SET_OBJECT_ID_COUNTER), 0) << label;
        EXPECT_EQ(m_messageManager.Count(WM_MSGM_SET_LANGUAGE_LIST), 0) << label;
        EXPECT_EQ(m_triggers.m_window.Count(WM_TRIG_STORE_CONDITION), 0) << label;
    }

    // The bytes as the project file through 1039: the answer; a refused file fills nothing, a taken one
    // holds as many accounts as its layout gives, and no file changes.
    LRESULT LoadChecked(const std::string& bytes, const std::string& label)
    {
        m_folder.Write("Line.VQT", bytes);
        const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));
        m_devices.m_window.Clear();
        m_projectManager.Clear();
        m_messageManager.Clear();
        m_triggers.m_window.Clear();
        ProjectSettingsBundle bundle;
        Preset(bundle);
        const LRESULT answer = Load(bundle);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        if (answer == 0)
            ExpectNothingFilled(bundle, label);
        else
        {
            const size_t accounts = static_cast<uint8_t>(bytes[kCountAt]);
            EXPECT_EQ(bytes.size(), kFixedSize + kAccountSize * accounts) << label;
            // after the account the bundle held
            EXPECT_EQ(static_cast<size_t>(bundle.m_UserAccountSettings.m_PortAddresses.GetSize()),
                      1 + accounts)
                << label;
        }
        EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), bytes) << label;
        EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat) << label;
        return answer;
    }
};

TEST_P(ProjectFile450, TheBundleIsStoredByTheLayoutTableAndLoadsBackToTheSameBytes)
{
    const GoldenProjectForm& form = GetParam().form;
    const std::string expected = ExpectedProjectFile(form);
    ASSERT_EQ(expected.size(), kFixedSize + 2 * kAccountSize);
    EXPECT_EQ(SavedProjectFile(SLOT_SERIALIZER, form.model), expected);
    EXPECT_EQ(ReadSectionKeys(m_folder.File("Project.dat"), true), ExpectedProjectDat(form.model));

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    loaded.m_Settings.m_Opt22 = 3;
    loaded.m_Settings.m_TrailerByte = 5;
    loaded.m_Settings.m_TriggerTable.m_Entries[1].m_EnableFlag = 4;
    ASSERT_EQ(Load(loaded), 1);
    const ProjectSettings& s = loaded.m_Settings;
    EXPECT_EQ(s.m_ModelCode, form.model);
    EXPECT_EQ(s.m_FileLength, 696);
    // Header byte 22 and the closing block's option bytes are the Seva series' alone.
    EXPECT_EQ(s.m_Opt22, form.closingOptionBytes ? 2 : 3);
    EXPECT_EQ(s.m_TrailerByte, form.closingOptionBytes ? static_cast<uint32_t>(-127) : 5u);
    // The one trigger: on, value 5, kind 7 whose stored 20 comes back as the condition text 2.
    const ProjectTriggerSetting& trigger = s.m_TriggerTable.m_Entries[0];
    EXPECT_EQ(trigger.m_EnableFlag, 1u);
    EXPECT_EQ(trigger.m_ScriptNumber, 5u);
    EXPECT_EQ(trigger.m_Condition.m_ConditionKind, 7u);
    ASSERT_EQ(m_triggers.m_conditions.count(trigger.m_Condition.m_ConditionNumbers[0]), 1u);
    EXPECT_EQ(m_triggers.m_conditions.at(trigger.m_Condition.m_ConditionNumbers[0]).m_FirstConditionText,
              "2");
    EXPECT_EQ(s.m_TriggerTable.m_Entries[1].m_EnableFlag, 4u) << "the file holds no further trigger";
    // The controller tag's stored number 5 (the Seva series: 5 in the upper word) registers as 5.
    ASSERT_NE(s.m_Addr56, 0u);
    EXPECT_EQ(m_devices.m_addresses[s.m_Addr56 - 1].m_AddressNumber, 5u);
    EXPECT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 2);

    // What the load gave back is stored as the table has it; header byte 22, which the Rask load does
    // not read, from what the settings held.
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
    std::string again = expected;
    again[22] = static_cast<char>(form.closingOptionBytes ? 2 : 3);
    EXPECT_EQ(TempFolder::Read(ProjectFile(".VQT")), again);
}

TEST_P(ProjectFile450, TheFileHoldsUpToSixteenAccountsAndAnotherCountOrLengthIsRefused)
{
    ProjectSettingsBundle empty;
    MakeBundle(empty, GetParam().form.model);
    empty.m_UserAccountSettings.m_PortAddresses.DeleteAll();
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &empty), 1);
    const std::string none = TempFolder::Read(ProjectFile(".VQT"));
    ASSERT_EQ(none.size(), kFixedSize);
    EXPECT_EQ(static_cast<uint8_t>(none[kCountAt]), 0);
    EXPECT_EQ(LoadChecked(none, "no account"), 1);

    // Sixteen accounts fill 1088 bytes; seventeen are more than the table holds. The length words are
    // those of the accounts stored.
    auto withAccounts = [&](uint8_t count, size_t stored)
    {
        std::string bytes = none;
        bytes[kCountAt] = static_cast<char>(count);
        bytes.insert(kFirstAccountAt, std::string(stored * kAccountSize, 'a'));
        const uint16_t fileLength = static_cast<uint16_t>(kFixedSize + stored * kAccountSize);
        const int32_t listLength = static_cast<int32_t>(kListFixedLength + stored * kAccountSize);
        std::memcpy(&bytes[0], &fileLength, sizeof fileLength);
        std::memcpy(&bytes[kListLengthAt], &listLength, sizeof listLength);
        return bytes;
    };
    EXPECT_EQ(withAccounts(16, 16).size(), 1088u);
    EXPECT_EQ(LoadChecked(withAccounts(16, 16), "sixteen"), 1);
    EXPECT_EQ(LoadChecked(withAccounts(17, 17), "seventeen"), 0);
    EXPECT_EQ(LoadChecked(withAccounts(255, 16), "a count beyond the file"), 0);
    EXPECT_EQ(LoadChecked(withAccounts(1, 2), "an account more than the count"), 0);
    EXPECT_EQ(LoadChecked(withAccounts(2, 1), "an account fewer than the count"), 0);
    for (size_t length : {size_t(0), size_t(24), size_t(300), kFixedSize - 1})
        EXPECT_EQ(LoadChecked(none.substr(0, length), "cut to " + std::to_string(length)), 0);
    EXPECT_EQ(LoadChecked(none + std::string(1, '\0'), "a byte more"), 0);
}

// A second-word bit 20 of a kind-3 device whose number ends in the low four bits 1 is stored as area
// code 4 and read back as 20.
TEST_P(ProjectFile450, ATriggerOnASecondWordBitIsStoredSixteenLowerAndReadBack)
{
    const uint32_t roc = m_devices.Add(3, 2, 0x21, 20, "D33");
    m_devices.m_addresses[roc - 1].m_AddressKind = 3;
    ProjectSettingsBundle bundle;
    MakeBundle(bundle, GetParam().form.model);
    ProjectTriggerSetting& trigger = bundle.m_Settings.m_TriggerTable.m_Entries[0];
    trigger.m_Condition.m_ConditionKind = 4;
    trigger.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("D33", 1);
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    const std::string stored = TempFolder::Read(ProjectFile(".VQT"));
    ASSERT_EQ(stored.size(), 696u);
    const std::string entry = stored.substr(300, 12);
    EXPECT_EQ(entry, std::string("\x03\x02\x04\x00\x21\x00\x00\x00\x00\x00\x00\x00", 12))
        << "device, station, area 4, 0, the address, the stored mode 0 of editor mode 4, data type 0";

    // The device manager knows the address by its number and bit, whatever kind the record carries.
    m_devices.Add(3, 2, 0x21, 20, "D33");
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Load(loaded), 1);
    const ProjectTriggerSetting& back = loaded.m_Settings.m_TriggerTable.m_Entries[0];
    EXPECT_EQ(back.m_Condition.m_ConditionKind, 4u);
    ASSERT_EQ(m_triggers.m_conditions.count(back.m_Condition.m_ConditionNumbers[0]), 1u);
    const FigureTextRecord& condition = m_triggers.m_conditions.at(back.m_Condition.m_ConditionNumbers[0]);
    EXPECT_EQ(condition.m_FirstConditionText, "D33");
    ASSERT_EQ(condition.m_FirstTexts.GetSize(), 1);
    const uint32_t handle = static_cast<uint32_t>(condition.m_FirstTexts[0].m_Values[1]);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(m_devices.m_addresses[handle - 1].m_BitNumber, 20) << "the stored area code 4 read as 20";
}

TEST_P(ProjectFile450, EveryMutantOfTheFileIsReadWholeOrFillsNothing)
{
    const std::string golden = SavedProjectFile(SLOT_SERIALIZER, GetParam().form.model);
    ASSERT_EQ(LoadChecked(golden, "golden"), 1);
    std::mt19937 random(450);
    int refused = 0;
    for (int i = 0; i < kMutants; ++i)
    {
        if (LoadChecked(Mutate(golden, random), "mutant " + std::to_string(i)) == 0)
            ++refused;
        if (HasFailure())
            return;
    }
    EXPECT_GT(refused, 0);
}

// "Project.dat" scrambled as the file stores it, its comment count a long run of nines or the largest
// count: the load reads the lines the file holds (an empty one among them) and answers at once.
TEST_P(ProjectFile450, AHugeCommentCountReadsTheLinesTheFileHoldsAndAnswersAtOnce)
{
    SavedProjectFile(SLOT_SERIALIZER, GetParam().form.model);
    for (const char* count : {"999999999", "2147483647"})
    {
        {
            CIniFile projectDat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
            ASSERT_TRUE(projectDat.WriteString("PC", count));
            ASSERT_TRUE(projectDat.WriteString("PCL-0", "first"));
            ASSERT_TRUE(projectDat.WriteString("PCL-1", ""));
            ASSERT_TRUE(projectDat.WriteString("PCL-2", "third"));
        }
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        const DWORD start = ::GetTickCount();
        ASSERT_EQ(Load(bundle), 1) << count;
        EXPECT_LT(::GetTickCount() - start, 1000u) << count;
        EXPECT_STREQ(bundle.m_Settings.m_ProjectComment, "first\r\n\r\nthird") << count;
    }
}

INSTANTIATE_TEST_SUITE_P(Series, ProjectFile450,
                         ::testing::Values(Library{"Rask", "Rask\\RaskSerialization_450.dll", kGoldenRask450},
                                           Library{"Seva", "Seva\\SevaSerialization_450.dll",
                                                   kGoldenSeva450}),
                         [](const ::testing::TestParamInfo<Library>& info)
                         { return std::string(info.param.name); });
} // namespace ProjectFile450Test
