// The format-4.20 binary project file through each installed 4.20 serializer: the image byte for byte
// from the layout table for 0, 1 and 16 user entries and several trailing counts, loaded and saved back
// to the same bytes; the values format 4.20 adds given back; the Seva and Rask model codes; and the files
// of another format or length refused whole with the project's lists and files left as they were.
#include <gtest/gtest.h>

#include <windows.h>

#include <random>
#include <string>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format410/Files/CProjectDatFile.h"
#include "FormatProfile.h"
#include "ProjectFile410Golden.h"
#include "ProjectFile420Golden.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/AddressListSetting.h"
#include "SeededMutation.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace ProjectFile420Test
{
using golden410::User;
using golden420::Values420;

class ProjectFile420 : public ProjectFiles410Fixture
{
protected:
    explicit ProjectFile420(const char* library = "Seva\\SevaSerialization_420.dll")
        : ProjectFiles410Fixture(library, 4.2f)
    {
    }

    // The 4.10 design with the values format 4.20 adds, on a panel model the series keeps.
    void Design(ProjectSettingsBundle& bundle, const std::vector<User>& users, int32_t model,
                const Values420& v = Values420())
    {
        DesignProject(bundle, users);
        ProjectSettings& s = bundle.m_Settings;
        s.m_ModelCode = model;
        s.m_Opt68 = v.byte68;
        s.m_Opt70 = static_cast<int16_t>(0x1200 | v.byte70);
        s.m_Opt115b6 = v.bit115b6 ? 1 : 0;
        s.m_Opt132b0 = v.bits132 & 1;
        s.m_Opt132b1 = (v.bits132 >> 1) & 1;
        s.m_Opt134 = v.word134;
        s.m_Opt136 = v.word136;
        s.m_Opt138 = v.word138;
        s.m_TrailerByte = static_cast<uint32_t>(static_cast<int32_t>(v.trailingCount));
    }

    std::string Saved(const std::vector<User>& users, int32_t model, const Values420& v = Values420())
    {
        ProjectSettingsBundle bundle;
        Design(bundle, users, model, v);
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "4.2000");
        return TempFolder::Read(ProjectFile(".prj"));
    }

    // Loads the stored file, checks the values format 4.20 adds, and saves it again to the same bytes.
    void ExpectLoadedAndSavedBack(const std::string& image, int32_t model, const Values420& v)
    {
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        const ProjectSettings& s = loaded.m_Settings;
        EXPECT_EQ(s.m_ModelCode, model);
        EXPECT_EQ(s.m_Opt68, v.byte68);
        EXPECT_EQ(s.m_Opt70, v.byte70); // one byte of the word is stored
        EXPECT_EQ(s.m_Opt115b6, v.bit115b6 ? 1u : 0u);
        EXPECT_EQ(s.m_Opt132b0, v.bits132 & 1u);
        EXPECT_EQ(s.m_Opt132b1, (v.bits132 >> 1) & 1u);
        EXPECT_EQ(s.m_Opt134, v.word134);
        EXPECT_EQ(s.m_Opt136, v.word136);
        EXPECT_EQ(s.m_Opt138, v.word138);
        EXPECT_EQ(s.m_TrailerByte, static_cast<uint32_t>(v.trailingCount < 0 ? 0 : v.trailingCount));
        ::DeleteFileA(ProjectFile(".prj").c_str());
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_TRUE(TempFolder::Read(ProjectFile(".prj")) == image);
    }

    // The bundle a load goes into: named, with a setting value and a list entry no file stores.
    void PresetForLoad(ProjectSettingsBundle& loaded) const
    {
        Name(loaded.m_Settings);
        loaded.m_Settings.m_Opt134 = 99;
        auto* kept = new PortAddressEntry();
        kept->Name() = "kept";
        loaded.m_UserAccountSettings.m_PortAddresses.Add(TakeOwnership(kept));
    }

    // A load of the file in place that must be refused: it answers 0 and leaves the list, the settings
    // and the file as they were.
    void ExpectRefused(const std::string& damaged, const char* name)
    {
        m_folder.Write("Line.prj", damaged);
        ProjectSettingsBundle loaded;
        PresetForLoad(loaded);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 0) << name;
        EXPECT_EQ(loaded.m_Settings.m_Opt134, 99) << name;
        ASSERT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 1) << name;
        EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&loaded.m_Settings),
                      &loaded.m_UserAccountSettings),
                  0)
            << name;
        ASSERT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 1) << name;
        EXPECT_TRUE(TempFolder::Read(ProjectFile(".prj")) == damaged) << name;
    }

    // A mutant loaded in place: refused, it fills nothing and keeps the list; taken, it is a file of
    // the golden's length whose entries the summary lists alike. Neither changes the file. The answer.
    LRESULT LoadMutant(const std::string& bytes, const std::string& golden, const std::string& label)
    {
        m_folder.Write("Line.prj", bytes);
        ProjectSettingsBundle loaded;
        PresetForLoad(loaded);
        const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        AddressListSetting summary;
        ProjectSettings project; // a taken file names the project as it does
        Name(project);
        const LRESULT listed = Ask(WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&project), &summary);
        EXPECT_EQ(answer, listed) << label;
        if (answer == 0)
        {
            EXPECT_EQ(loaded.m_Settings.m_Opt134, 99) << label;
            EXPECT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 1) << label;
        }
        else
        {
            EXPECT_EQ(bytes.size(), golden.size()) << label;
            EXPECT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), summary.m_PortAddresses.GetSize())
                << label;
        }
        EXPECT_TRUE(TempFolder::Read(ProjectFile(".prj")) == bytes) << label;
        return answer;
    }
};

class RaskProjectFile420 : public ProjectFile420
{
protected:
    RaskProjectFile420() : ProjectFile420("Rask\\RaskSerialization_420.dll") {}
};

TEST_F(ProjectFile420, EachEntryAndTrailingCountWritesTheLayoutTablesImageAndLoadsBackToTheSameBytes)
{
    std::vector<User> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back({"u" + std::to_string(i), static_cast<uint8_t>(i + 1), 0, "pw"});
    Values420 none;
    none.trailingCount = 0;
    none.bit115b6 = false;
    Values420 negative;
    negative.trailingCount = -3; // no count of entries: stored as none
    const struct
    {
        const char* name;
        std::vector<User> users;
        Values420 values;
        int32_t model;
    } cases[] = {
        {"NoEntries", {}, Values420(), 52},
        {"NoEntriesNoTrailing", {}, none, 54},
        {"OneEntry", {{"operator", 2, 0x0002, "0123456789ABCDEF"}}, Values420(), 52},
        {"SixteenEntries", sixteen, Values420(), 54},
        {"NegativeTrailingCount", {}, negative, 52},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string image = Saved(c.users, c.model, c.values);
        const std::string expected =
            golden420::ExpectedImage(c.users, static_cast<uint8_t>(c.model), c.values);
        ASSERT_EQ(image.size(), expected.size());
        EXPECT_TRUE(image == expected);
        ExpectLoadedAndSavedBack(image, c.model, c.values);
    }
}

// The option bytes at 68 and 70 are stored only while the option of byte 34 is on, and byte 70 only
// with byte 68 at 1; byte 70 is given back whatever byte 68 holds.
TEST_F(ProjectFile420, TheOptionBytesFollowTheOptionTheyDependOn)
{
    const struct
    {
        uint32_t opt34;
        uint32_t opt68;
        uint8_t stored68;
        uint8_t stored70;
    } cases[] = {{1, 1, 1, 0x34}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 2, 0, 0}};
    for (const auto& c : cases)
    {
        ProjectSettingsBundle bundle;
        Design(bundle, {}, 52);
        bundle.m_Settings.m_Opt34 = c.opt34;
        bundle.m_Settings.m_Opt68 = c.opt68;
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        std::string image = TempFolder::Read(ProjectFile(".prj"));
        ASSERT_GT(image.size(), 71u);
        EXPECT_EQ(static_cast<uint8_t>(image[68]), c.stored68) << c.opt34 << " " << c.opt68;
        EXPECT_EQ(static_cast<uint8_t>(image[70]), c.stored70) << c.opt34 << " " << c.opt68;
        image[70] = 0x21;
        m_folder.Write("Line.prj", image);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(loaded.m_Settings.m_Opt70, 0x21);
    }
}

// Another model code is stored as 0 and read back as -1; the header query reads the 4.20 version.
TEST_F(ProjectFile420, AModelTheSeriesDoesNotKeepIsStoredAs0AndReadAsUnknown)
{
    const std::string image = Saved({}, 40);
    ASSERT_GT(image.size(), 16u);
    EXPECT_EQ(image[16], 0);
    ProjectSettings settings;
    Name(settings);
    ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &settings), 1);
    EXPECT_EQ(settings.m_ModelCode, -1);
    EXPECT_STREQ(settings.m_FormatVersionText, "4.2000");
    EXPECT_EQ(settings.m_FileLength, 600);
}

// A file of format 4.10, one cut short or grown, one whose trailing section, body length or list length
// disagrees with what it holds, or one counting more than sixteen entries is not read.
TEST_F(ProjectFile420, AFileOfAnotherFormatOrLengthIsRefusedAndFillsNothing)
{
    const std::vector<User> one = {{"a", 1, 0, ""}};
    const std::string image = Saved(one, 52);
    auto with = [&image](size_t at, uint8_t value)
    {
        std::string bytes = image;
        bytes[at] = static_cast<char>(value);
        return bytes;
    };
    const size_t trailing = image.size() - 8 - 16; // the section of two entries
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Format410", golden410::ExpectedImage(one, 52)},
        {"CutShort", image.substr(0, image.size() - 1)},
        {"CutBeforeTheTrailingSection", image.substr(0, trailing)},
        {"Grown", image + std::string(8, '\0')},
        {"TrailingCountAbove", with(trailing + 4, 3)},
        {"TrailingCountNegative", with(trailing + 4, 0xFF)},
        {"TrailingLength", with(trailing, 9)},
        {"BodyLength", with(0, static_cast<uint8_t>(image[0] + 28))},
        {"ListLength", with(312, static_cast<uint8_t>(image[312] + 28))},
        {"SeventeenEntries", with(317, 17)},
    };
    for (const auto& c : cases)
        ExpectRefused(c.bytes, c.name);
}

// Seeded mutants (bytes changed, cut short, grown) of the file with 0, 1 and 16 entries: each is read
// whole or refused with nothing filled.
TEST_F(ProjectFile420, EveryMutantOfTheFileReadsWholeOrFillsNothing)
{
    constexpr int kMutants = 120;
    std::mt19937 random(420);
    for (size_t users : {0u, 1u, 16u})
    {
        std::vector<User> stored;
        for (size_t i = 0; i < users; ++i)
            stored.push_back({"user" + std::to_string(i), static_cast<uint8_t>(i + 1), 1, "second"});
        const std::string golden = Saved(stored, 52);
        ASSERT_EQ(LoadMutant(golden, golden, "golden"), 1) << users;
        const int refused = RefusedMutants(golden, random, kMutants, std::to_string(users) + " users, ",
                                           [&](const std::string& bytes, const std::string& label)
                                           { return LoadMutant(bytes, golden, label); });
        EXPECT_GT(refused, kMutants / 3) << users << " users: a damaged file is mostly refused";
    }
}

// The trailing entries are read and dropped: a file holding other bytes there saves them back as zeros.
TEST_F(ProjectFile420, TheTrailingEntriesAreReadAsTheirCountAndWrittenAsZeros)
{
    const std::string image = Saved({}, 52);
    std::string filled = image;
    for (size_t i = filled.size() - 16; i < filled.size(); ++i)
        filled[i] = 'x';
    m_folder.Write("Line.prj", filled);
    ExpectLoadedAndSavedBack(image, 52, Values420());
}

// The rebuild (1043) names the folder's tag files after the current project: a host file
// "<project>.host1.tag", any other "<project>.Qen.tag", and never over a file of that name; the
// Rask build the same.
TEST_F(ProjectFile420, TheRebuildNamesTheTagFilesAsHostOrQenAndReplacesNone)
{
    Saved({}, 52);
    AnswerTheFolderExtensions();
    m_folder.Write("Project.dat", "");
    m_folder.Write("Old.host1.tag", "host");
    m_folder.Write("Old.dev2.tag", "device");
    m_folder.Write("Line.Qen.tag", "kept");
    m_folder.Write("Other.Host1.tag.bak", "second host");
    // The device manager's tag collection answers with none.
    RecordingWindow deviceManager(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            return message == WM_DM_COLLECT_DEVICE_DATA ? 1
                                                        : ::SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    ProjectSettings record;
    Name(record);
    record.m_PreConversionName = "Old";
    CString folder = m_folder.Path().c_str();
    const LRESULT answer = Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder);
    std::string shown;
    for (const auto& box : m_boxes.Boxes())
        shown += box.text + ";";
    EXPECT_EQ(answer, 1) << shown;
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.host1.tag")), "host");
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.Qen.tag")), "kept");
    EXPECT_EQ(TempFolder::Read(m_folder.File("Old.dev2.tag")), "device") << "its target is there";
    EXPECT_EQ(TempFolder::Read(m_folder.File("Other.Host1.tag.bak")), "second host") << "the host name is taken";
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Old.host1.tag").c_str()), INVALID_FILE_ATTRIBUTES);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.m_window.Handle());
}

// The Rask 4.20 build lays the file out as the Seva one and keeps its series' models.
// The Rask build keeps the trailing section as the worker's 8 bytes: its count, no entries after it.
TEST_F(RaskProjectFile420, TheRaskBuildKeepsTheLayoutItsTrailingBlockAndItsOwnModels)
{
    for (int8_t count : {0, 2})
    {
        Values420 values;
        values.trailingCount = count;
        const std::string image = Saved({}, 40, values);
        EXPECT_TRUE(image == golden420::ExpectedImage({}, 40, values, golden420::Trailing::WholeBlock)) << count;
        ExpectLoadedAndSavedBack(image, 40, values);
    }
    // the Seva form of a count of 2 holds 16 bytes the Rask file does not have
    m_folder.Write("Line.prj", golden420::ExpectedImage({}, 40, Values420()));
    ProjectSettingsBundle longer;
    Name(longer.m_Settings);
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &longer), 0);
    // seeded mutants of the Rask file: each read whole or refused with nothing filled
    std::mt19937 random(4201);
    const std::string golden = Saved({{"a", 1, 0, ""}}, 40);
    ASSERT_EQ(LoadMutant(golden, golden, "golden"), 1);
    const int refused = RefusedMutants(golden, random, 120, "Rask ", [&](const std::string& bytes, const std::string& label)
                                       { return LoadMutant(bytes, golden, label); });
    EXPECT_GT(refused, 40);
    const std::string seva = Saved({}, 52);
    ASSERT_GT(seva.size(), 16u);
    EXPECT_EQ(seva[16], 0);
}
// A fresh worker of each build, stored as it stands: the station block's byte 20 (Rask 0, Seva 1) and
// bytes 22-23 (1), and the trailing section (length 8, count 0, no entries).
TEST(ProjectFile420Workers, AFreshWorkerStoresItsBuildsDefaults)
{
    const struct
    {
        const FormatProfile* profile;
        uint8_t byte20;
    } builds[] = {{&ser420::kRask420Profile, 0}, {&ser420::kSeva420Profile, 1}};
    for (const auto& b : builds)
    {
        ser410::CProjectDatFile worker(*b.profile);
        const std::string image = ArchiveImage::Store([&](CArchive& ar) { worker.Serialize(ar); });
        ASSERT_EQ(image.size(), 600u) << b.profile->series->name;
        EXPECT_EQ(image.substr(112 + 20, 4), ExpectedBytes().U8(b.byte20).U8(0).U16(1).Bytes());
        EXPECT_EQ(image.substr(image.size() - 8), ExpectedBytes().U32(8).U32(0).Bytes());
    }
}
} // namespace ProjectFile420Test
