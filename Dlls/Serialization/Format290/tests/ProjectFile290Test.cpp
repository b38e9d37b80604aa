// The format-2.90 binary project file and its "Project.dat" through the installed Mivo library: the
// image byte for byte from the file's layout table (no address entries, sixteen, a project trigger on a
// value), loaded and saved back to the same bytes; the options the short blocks of this format do not
// store; the model byte; the address entries of 1048 in stored order; and files of another length
// refused whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <random>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectFile290Golden.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/AddressListSetting.h"
#include "SeededMutation.h"

namespace ProjectFile290Test
{
using golden290::ExpectedProjectImage290;
using golden290::ProjectTrigger;

// The format's number of the address entries' request (the later formats' 1049).
constexpr UINT kReadAddressEntries = 1048;

class ProjectFile290 : public ProjectFiles410Fixture
{
protected:
    ProjectFile290() : ProjectFiles410Fixture("Mivo\\MivoSerialization_290.dll", 2.9f) {}

    // The 4.10 tests' settings on the Mivo model, with the options this format does not store set
    // where a load must leave them.
    void Design(ProjectSettingsBundle& bundle, const std::vector<golden410::User>& entries, ProjectTrigger trigger)
    {
        DesignProject(bundle, entries);
        ProjectSettings& s = bundle.m_Settings;
        s.m_ModelCode = 19;
        s.m_Opt22 = 1;
        s.m_Opt47 = 1;
        s.m_Opt88b1 = 1;
        s.m_Trigger.m_EnableFlag = trigger == ProjectTrigger::Off ? 0 : 1;
        if (trigger == ProjectTrigger::OnValue127)
        {
            s.m_Trigger.m_ScriptNumber = 12;
            s.m_Trigger.m_Condition.m_ConditionKind = 7;
            s.m_Trigger.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("12.7", 1);
        }
    }

    std::string Saved(const std::vector<golden410::User>& entries, ProjectTrigger trigger)
    {
        ProjectSettingsBundle bundle;
        Design(bundle, entries, trigger);
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "2.9000");
        return TempFolder::Read(ProjectFile(".prj"));
    }

    static std::vector<golden410::User> SixteenEntries()
    {
        std::vector<golden410::User> entries;
        for (int i = 0; i < 16; ++i)
            entries.push_back({"E" + std::to_string(i), static_cast<uint8_t>(16 - i),
                               static_cast<uint16_t>(i == 3 ? 4 : (i == 5 ? 2 : 0)), "text " + std::to_string(i)});
        return entries;
    }
};

TEST_F(ProjectFile290, NoEntriesWriteTheTablesImageOf572BytesAndLoadBackToTheSameBytes)
{
    const std::string image = ExpectedProjectImage290({}, ProjectTrigger::Off);
    ASSERT_EQ(image.size(), 572u);
    EXPECT_EQ(FirstDifference(Saved({}, ProjectTrigger::Off), image), -1);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(loaded.m_Settings.m_ModelCode, 19);
    EXPECT_STREQ(loaded.m_Settings.m_FormatVersionText, "2.9000");
    ::DeleteFileA(ProjectFile(".prj").c_str());
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(FirstDifference(TempFolder::Read(ProjectFile(".prj")), image), -1);
}

// Sixteen entries make 1020 bytes; the first entries flagged bit 1 (entry 5) and bit 2 (entry 3) are
// stored first, the others in the editor's order.
TEST_F(ProjectFile290, SixteenEntriesMakeAFileOf1020BytesWithTheFlaggedEntriesFirst)
{
    const std::vector<golden410::User> entries = SixteenEntries();
    const std::string saved = Saved(entries, ProjectTrigger::Off);
    ASSERT_EQ(saved.size(), 1020u);
    EXPECT_EQ(static_cast<uint8_t>(saved[0]) | static_cast<uint8_t>(saved[1]) << 8, 1020);
    std::vector<golden410::User> stored = {entries[5], entries[3]};
    for (size_t i = 0; i < entries.size(); ++i)
        if (i != 3 && i != 5)
            stored.push_back(entries[i]);
    EXPECT_EQ(FirstDifference(saved, ExpectedProjectImage290(stored, ProjectTrigger::Off)), -1);
}

// An entry's name fills its 8 bytes, the zero after them ending it; its text keeps 15 characters and its
// zero in 16 bytes, and reads back so.
TEST_F(ProjectFile290, AnEntryTextKeepsFifteenCharactersAndItsZero)
{
    constexpr size_t kFirstEntry = 316;
    const std::string saved = Saved({{"ABCDEFGH", 1, 0, "0123456789ABCDEF"}}, ProjectTrigger::Off);
    ASSERT_EQ(saved.size(), 600u);
    EXPECT_EQ(saved.substr(kFirstEntry, 9), std::string("ABCDEFGH") + '\0');
    EXPECT_EQ(saved.substr(kFirstEntry + 12, 16), std::string("0123456789ABCDE") + '\0');

    ProjectSettings settings;
    Name(settings);
    AddressListSetting list;
    ASSERT_EQ(Ask(kReadAddressEntries, reinterpret_cast<WPARAM>(&settings), &list), 1);
    ASSERT_EQ(list.m_PortAddresses.GetSize(), 1);
    const auto* entry = static_cast<const PortAddressEntry*>(list.m_PortAddresses[0]);
    EXPECT_STREQ(entry->Name(), "ABCDEFGH");
    EXPECT_STREQ(entry->Password(), "0123456789ABCDE");
}

// 1048 gives the stored entries in stored order, without sorting, in place of the list's.
TEST_F(ProjectFile290, TheAddressEntriesAreReadInStoredOrder)
{
    m_folder.Write("Line.prj", ExpectedProjectImage290({{"B", 7, 0, "second"}, {"A", 2, 6, "first"}},
                                                       ProjectTrigger::Off));
    ProjectSettings settings;
    Name(settings);
    AddressListSetting list;
    ASSERT_EQ(Ask(kReadAddressEntries, reinterpret_cast<WPARAM>(&settings), &list), 1);
    ASSERT_EQ(list.m_PortAddresses.GetSize(), 2);
    const auto* first = static_cast<const PortAddressEntry*>(list.m_PortAddresses[0]);
    const auto* second = static_cast<const PortAddressEntry*>(list.m_PortAddresses[1]);
    EXPECT_STREQ(first->Name(), "B");
    EXPECT_EQ(first->Number(), 7);
    EXPECT_STREQ(first->Password(), "second");
    EXPECT_STREQ(second->Name(), "A");
    EXPECT_EQ(second->GroupWord(), 6);
    EXPECT_EQ(Ask(kReadAddressEntries, 0, &list), 1) << "no settings: nothing read";
}

// A trigger on the value 12.7 stores its whole part times ten and reads back with the text 12.
TEST_F(ProjectFile290, AProjectTriggerOnAValueStoresTheWholePartTimesTen)
{
    EXPECT_EQ(FirstDifference(Saved({}, ProjectTrigger::OnValue127),
                              ExpectedProjectImage290({}, ProjectTrigger::OnValue127)),
              -1);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const ProjectTriggerSetting& trigger = loaded.m_Settings.m_Trigger;
    EXPECT_EQ(trigger.m_EnableFlag, 1u);
    EXPECT_EQ(trigger.m_ScriptNumber, 12u);
    EXPECT_EQ(trigger.m_Condition.m_ConditionKind, 7u);
    const auto condition = m_triggers.m_conditions.find(trigger.m_Condition.m_ConditionNumbers[0]);
    ASSERT_NE(condition, m_triggers.m_conditions.end());
    EXPECT_STREQ(condition->second.m_FirstConditionText, "12");
}

// What the file does not hold the settings keep on a load; another model is stored as 0 and reads -1;
// byte 34 is a flag of the setting 1 alone.
TEST_F(ProjectFile290, TheOptionsTheFileDoesNotHoldStayAsTheSettingsHeldThem)
{
    std::string image = ExpectedProjectImage290({}, ProjectTrigger::Off);
    image[16] = 0;
    m_folder.Write("Line.prj", image);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ProjectSettings& s = loaded.m_Settings;
    s.m_Opt22 = 1;
    s.m_Opt47 = 1;
    s.m_Opt64 = 5;
    s.m_Opt88b1 = 1;
    s.m_Opt90b[2] = 1;
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(s.m_ModelCode, -1);
    EXPECT_EQ(s.m_Opt22, 1);
    EXPECT_EQ(s.m_Opt47, 1u);
    EXPECT_EQ(s.m_Opt64, 5u);
    EXPECT_EQ(s.m_Opt88b1, 1u);
    EXPECT_EQ(s.m_Opt90b[2], 1u);
    EXPECT_EQ(s.m_Opt30, static_cast<uint32_t>(-1)) << "three-state 255";
    EXPECT_EQ(s.m_Opt46, 0u) << "inverted 1";

    ProjectSettingsBundle other;
    Design(other, {}, ProjectTrigger::Off);
    other.m_Settings.m_ModelCode = 14;
    other.m_Settings.m_Opt34 = 5;
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &other), 1);
    const std::string saved = TempFolder::Read(ProjectFile(".prj"));
    EXPECT_EQ(saved[16], 0);
    EXPECT_EQ(saved[34], 0);
}

// A file of another length than its entry count gives is refused whole, the settings and the file as
// they were: a 3.30 image is 12 bytes longer.
TEST_F(ProjectFile290, AFileOfAnotherLengthIsRefused)
{
    const std::string image = ExpectedProjectImage290({}, ProjectTrigger::Off);
    for (const std::string& stored : {image.substr(0, 560), image + std::string(12, '\0')})
    {
        m_folder.Write("Line.prj", stored);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        loaded.m_Settings.m_Opt24 = 3;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 0) << stored.size();
        EXPECT_EQ(loaded.m_Settings.m_Opt24, 3);
        EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), stored);
    }
}

// Seeded mutants of the sixteen-entry image load whole or not at all: a refused one leaves the
// settings as they were and the file as it is.
TEST_F(ProjectFile290, SeededMutantsLoadWholeOrNotAtAll)
{
    std::mt19937 random(2901);
    const int refused = RefusedMutants(
        Saved(SixteenEntries(), ProjectTrigger::Off), random, 120, "project file ",
        [this](const std::string& bytes, const std::string& label) -> LRESULT
        {
            m_folder.Write("Line.prj", bytes);
            ProjectSettingsBundle loaded;
            Name(loaded.m_Settings);
            loaded.m_Settings.m_Opt24 = 3;
            const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded);
            if (answer == 0)
            {
                EXPECT_EQ(loaded.m_Settings.m_Opt24, 3) << label;
            }
            EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), bytes) << label;
            return answer;
        });
    EXPECT_GT(refused, 0);
}
} // namespace ProjectFile290Test
