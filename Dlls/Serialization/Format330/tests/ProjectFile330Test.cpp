// The format-3.30 binary project file and its "Project.dat" through the installed Lobi library: the
// image byte for byte from the file's layout tables (no stations, 16 stations, a project script),
// loaded and saved back to the same bytes; the serial that is also the value "CT"; the transfer
// header read from the binary project file when the project has no transfer file; and the header
// model each of the five series' libraries keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Goldens330.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectFile410Golden.h"
#include "ProjectFiles410Fixture.h"

namespace ProjectFile330Test
{
using golden330::ExpectedImage;
using golden330::Script;
using golden330::Station;

class ProjectFile330 : public ProjectFiles410Fixture
{
protected:
    ProjectFile330() : ProjectFiles410Fixture("Lobi\\LobiSerialization_330.dll", 3.3f) {}

    // The 4.10 tests' settings with a value in every field whose conversion the tables give, on the
    // Lobi model, with the link-area sizes and the project script this format stores.
    void Design(ProjectSettingsBundle& bundle, const std::vector<Station>& stations, Script script)
    {
        std::vector<golden410::User> users;
        for (const Station& station : stations)
            users.push_back({station.text, station.level, station.value, station.secondText});
        DesignProject(bundle, users);
        ProjectSettings& s = bundle.m_Settings;
        s.m_ModelCode = 21;
        s.m_LinkAreaSizes = {0x120, 0x240};
        s.m_Trigger.m_EnableFlag = script == Script::Off ? 0 : 1;
        if (script == Script::OnValue27)
        {
            s.m_Trigger.m_ScriptNumber = 12;
            s.m_Trigger.m_Condition.m_ConditionKind = 7;
            s.m_Trigger.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("2.7", 1);
        }
    }

    std::string Saved(const std::vector<Station>& stations, Script script)
    {
        ProjectSettingsBundle bundle;
        Design(bundle, stations, script);
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "3.3000");
        return TempFolder::Read(ProjectFile(".prj"));
    }

    // Loads the stored file and saves it again: the same bytes come back.
    void ExpectSavedBackAlike(const std::string& image)
    {
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        ::DeleteFileA(ProjectFile(".prj").c_str());
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(FirstDifference(TempFolder::Read(ProjectFile(".prj")), image), -1);
    }
};

TEST_F(ProjectFile330, NoStationsWriteTheTablesImageOf584BytesAndLoadBackToTheSameBytes)
{
    const std::string image = ExpectedImage({}, Script::Off);
    ASSERT_EQ(image.size(), 584u);
    EXPECT_EQ(FirstDifference(Saved({}, Script::Off), image), -1);
    ExpectSavedBackAlike(image);
}

TEST_F(ProjectFile330, SixteenStationsMakeAFileOf1032Bytes)
{
    std::vector<Station> stations;
    for (int i = 0; i < 16; ++i)
        stations.push_back({"ST" + std::to_string(i), static_cast<uint8_t>(16 - i),
                            static_cast<uint16_t>(1 << (i % 3)), "second " + std::to_string(i)});
    const std::string saved = Saved(stations, Script::Off);
    EXPECT_EQ(saved.size(), 1032u);
    // Stored permission leaders first; the image's other blocks are the tables' own.
    EXPECT_EQ(saved.substr(0, 328), ExpectedImage(stations, Script::Off).substr(0, 328));
}

// A project script on a value condition keeps the value's whole part times ten, is read back as a
// condition built from the number 2, and reports its script's use.
TEST_F(ProjectFile330, AProjectScriptOnAValueStoresTheWholePartTimesTenAndReadsItBack)
{
    const std::string image = ExpectedImage({}, Script::OnValue27);
    EXPECT_EQ(FirstDifference(Saved({}, Script::OnValue27), image), -1);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    const int notes = m_scriptNotes;
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(m_scriptNotes, notes + 1);
    const ProjectTriggerSetting& trigger = loaded.m_Settings.m_Trigger;
    EXPECT_EQ(trigger.m_EnableFlag, 1u);
    EXPECT_EQ(trigger.m_ScriptNumber, 12u);
    EXPECT_EQ(trigger.m_Condition.m_ConditionKind, 7u);
    const auto condition = m_triggers.m_conditions.find(trigger.m_Condition.m_ConditionNumbers[0]);
    ASSERT_NE(condition, m_triggers.m_conditions.end());
    EXPECT_STREQ(condition->second.m_FirstConditionText, "2");
}

// The reading takes the model, the version, the link-area pair and the serial, which is the value
// "CT" too: "Project.dat"'s own "CT" is not read, its other keys are.
TEST_F(ProjectFile330, TheSerialIsTheValueCTAndProjectDatGivesTheOtherKeys)
{
    Saved({}, Script::Off);
    {
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteInt("CT", 5);
        keys.WriteInt("AT", 6);
        keys.WriteInt("PC", 2);
        keys.WriteString("PCL-0", "first");
        keys.WriteString("PCL-1", "second");
        keys.WriteInt("COUNT", 1, "IPADDRESS");
        keys.WriteString("DOWNLOAD TO", "10.0.0.2", "1");
        keys.WriteInt("SLAVE NO", 7, "SLAVE_3");
    }
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const ProjectSettings& s = loaded.m_Settings;
    EXPECT_EQ(s.m_ModelCode, 21);
    EXPECT_STREQ(s.m_FormatVersionText, "3.3000");
    EXPECT_EQ(s.m_LinkAreaSizes[0], 0x120);
    EXPECT_EQ(s.m_LinkAreaSizes[1], 0x240);
    EXPECT_EQ(s.m_Opt280, 0x01020304u);
    EXPECT_EQ(s.m_ValueCT, 0x01020304u) << "the binary file's serial, not Project.dat's 5";
    EXPECT_EQ(s.m_ValueAT, 6u);
    EXPECT_STREQ(s.m_ProjectComment, "first\r\nsecond");
    ASSERT_EQ(loaded.m_Settings.DownloadTargets().m_Entries.GetSize(), 1);
    EXPECT_EQ(s.m_SlaveNumbers[2], 7);
    EXPECT_EQ(s.m_SlaveNumbers[0], 0);
    EXPECT_STREQ(s.m_MasterIpAddress, "0.0.0.0");
}

// 1056 reads the transfer file's header, and falls back to the binary project file's when the
// project has none (or a folder of that name); 1057 hands the version text back.
TEST_F(ProjectFile330, TheTransferHeaderFallsBackToTheBinaryProjectFile)
{
    Saved({}, Script::Off);
    ProjectSettingsBundle header;
    Name(header.m_Settings);
    ASSERT_EQ(Ask(1056, 0, &header), 1);
    EXPECT_EQ(header.m_Settings.m_ModelCode, 21);
    EXPECT_STREQ(header.m_Settings.m_FormatVersionText, "3.3000");
    EXPECT_EQ(header.m_Settings.m_Opt8, 0x11223344u);

    std::string transfer = TempFolder::Read(ProjectFile(".prj")).substr(0, 24);
    transfer[16] = 23; // another series' model
    m_folder.Write("Line.t2f", transfer);
    ProjectSettingsBundle fromTransfer;
    Name(fromTransfer.m_Settings);
    ASSERT_EQ(Ask(1056, 0, &fromTransfer), 1);
    EXPECT_EQ(fromTransfer.m_Settings.m_ModelCode, -1);

    ::DeleteFileA(ProjectFile(".t2f").c_str());
    ::CreateDirectoryA(ProjectFile(".t2f").c_str(), nullptr);
    ProjectSettings info;
    Name(info);
    CString version;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, 1057, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&info)),
              1);
    EXPECT_STREQ(version, "3.3000");
    ::RemoveDirectoryA(ProjectFile(".t2f").c_str());
    ::DeleteFileA(ProjectFile(".prj").c_str());
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1057, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&info)),
              0);
}

// Each series' library keeps its own models in the header (1042 and 1056): another series' model reads
// as -1.
TEST_F(ProjectFile330, EachSeriesLibraryKeepsItsOwnHeaderModels)
{
    Saved({}, Script::Off);
    const std::string image = TempFolder::Read(ProjectFile(".prj"));
    const struct
    {
        const char* library;
        uint8_t stored;
        int32_t kept;
    } cases[] = {{"Lobi\\LobiSerialization_330.dll", 21, 21}, {"Lobi\\LobiSerialization_330.dll", 19, -1},
                 {"Mivo\\MivoSerialization_330.dll", 19, 19}, {"Mivo\\MivoSerialization_330.dll", 21, -1},
                 {"Tavo\\TavoSerialization_330.dll", 23, 23}, {"Tavo\\TavoSerialization_330.dll", 0, -1},
                 {"Brax\\BraxSerialization_330.dll", 15, 15}, {"Brax\\BraxSerialization_330.dll", 21, -1},
                 {"Cimo\\CimoSerialization_330.dll", 13, 13}, {"Cimo\\CimoSerialization_330.dll", 255, -1}};
    AfxFreeLibrary(m_serializer);
    m_serializer = nullptr;
    for (const auto& c : cases)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(library, nullptr) << c.library;
        std::string stored = image;
        stored[16] = static_cast<char>(c.stored);
        m_folder.Write("Line.prj", stored);
        ProjectSettings settings;
        Name(settings);
        EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &settings), 1) << c.library;
        EXPECT_EQ(settings.m_ModelCode, c.kept) << c.library << " " << int(c.stored);
        ProjectSettingsBundle header;
        Name(header.m_Settings);
        EXPECT_EQ(Ask(1056, 0, &header), 1) << c.library;
        EXPECT_EQ(header.m_Settings.m_ModelCode, c.kept) << c.library << " " << int(c.stored);
        AfxFreeLibrary(library);
    }
}
} // namespace ProjectFile330Test
