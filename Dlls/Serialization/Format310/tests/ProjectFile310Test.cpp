// The format-3.10 binary project file and its "Project.dat" through the installed Tavo library: the
// image byte for byte from the file's layout tables (no stations, 16 stations, a project script),
// loaded and saved back to the same bytes; the short system blocks' rules; the transfer header read
// from the project's ".t2f" alone; and the header models each of the five series' libraries keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Goldens310.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectFile410Golden.h"
#include "ProjectFiles410Fixture.h"

namespace ProjectFile310Test
{
using golden310::ExpectedImage310;
using golden310::Script;
using golden310::Station;

class ProjectFile310 : public ProjectFiles410Fixture
{
protected:
    ProjectFile310() : ProjectFiles410Fixture("Tavo\\TavoSerialization_310.dll", 3.1f) {}

    // The 4.10 tests' settings with a value in every field whose conversion the tables give, on the
    // Tavo model, with the header flag and the project script this format stores, and the settings
    // the short blocks do not store set where a load must leave them.
    void Design(ProjectSettingsBundle& bundle, const std::vector<Station>& stations, Script script)
    {
        std::vector<golden410::User> users;
        for (const Station& station : stations)
            users.push_back({station.text, station.level, station.value, station.secondText});
        DesignProject(bundle, users);
        ProjectSettings& s = bundle.m_Settings;
        s.m_ModelCode = 23;
        s.m_Opt22 = 1;
        s.m_Opt90b[6] = 1;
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
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "3.1000");
        return TempFolder::Read(ProjectFile(".prj"));
    }
};

TEST_F(ProjectFile310, NoStationsWriteTheTablesImageOf572BytesAndLoadBackToTheSameBytes)
{
    const std::string image = ExpectedImage310({}, Script::Off);
    ASSERT_EQ(image.size(), 572u);
    EXPECT_EQ(FirstDifference(Saved({}, Script::Off), image), -1);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    ::DeleteFileA(ProjectFile(".prj").c_str());
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(FirstDifference(TempFolder::Read(ProjectFile(".prj")), image), -1);
}

TEST_F(ProjectFile310, SixteenStationsMakeAFileOf1020BytesWhoseFirstWordIsItsLength)
{
    std::vector<Station> stations;
    for (int i = 0; i < 16; ++i)
        stations.push_back({"ST" + std::to_string(i), static_cast<uint8_t>(16 - i),
                            static_cast<uint16_t>(1 << (i % 3)), "second " + std::to_string(i)});
    const std::string saved = Saved(stations, Script::Off);
    ASSERT_EQ(saved.size(), 1020u);
    EXPECT_EQ(static_cast<uint8_t>(saved[0]) | static_cast<uint8_t>(saved[1]) << 8, 1020);
    // Stored permission leaders first; the image's other blocks are the tables' own.
    EXPECT_EQ(saved.substr(0, 316), ExpectedImage310(stations, Script::Off).substr(0, 316));
}

TEST_F(ProjectFile310, AProjectScriptOnAValueStoresTheWholePartTimesTen)
{
    EXPECT_EQ(FirstDifference(Saved({}, Script::OnValue27), ExpectedImage310({}, Script::OnValue27)), -1);
}

// What the short blocks give on reading: the header flag and the flag block's 255 as 1; switch A from
// its plain byte, switch B, bit 6 of byte 90 and the link-area sizes as the settings held them.
TEST_F(ProjectFile310, TheShortBlocksLeaveWhatTheyDoNotStore)
{
    std::string image = ExpectedImage310({}, Script::Off);
    m_folder.Write("Line.prj", image);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ProjectSettings& s = loaded.m_Settings;
    s.m_Opt34b6 = 1;
    s.m_Opt90b[6] = 1;
    s.m_LinkAreaSizes = {3, 4};
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(s.m_ModelCode, 23);
    EXPECT_STREQ(s.m_FormatVersionText, "3.1000");
    EXPECT_EQ(s.m_Opt22, 1);
    EXPECT_EQ(s.m_Opt64, 1u) << "255 reads as a set flag";
    EXPECT_EQ(s.m_Opt34, 1u);
    EXPECT_EQ(s.m_Opt34b6, 1u) << "switch B is not stored";
    EXPECT_EQ(s.m_Opt90b[6], 1u) << "bit 6 of byte 90 is not stored";
    EXPECT_EQ(s.m_Opt90b[3], 1u);
    EXPECT_EQ(s.m_LinkAreaSizes[0], 3) << "no link-area words";
    EXPECT_EQ(s.m_Opt52, 77u);

    image[34] = 0; // switch A off, the other bytes kept
    m_folder.Write("Line.prj", image);
    ProjectSettingsBundle off;
    Name(off.m_Settings);
    off.m_Settings.m_Opt34b6 = 1;
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &off), 1);
    EXPECT_EQ(off.m_Settings.m_Opt34, 0u);
    EXPECT_EQ(off.m_Settings.m_Opt34b6, 1u);
}

// A file of another length than its station count gives is refused whole: a 3.30 image is 12 bytes
// longer.
TEST_F(ProjectFile310, AFileOfAnotherLengthIsRefused)
{
    std::string image = ExpectedImage310({}, Script::Off);
    for (const std::string& stored : {image.substr(0, 560), image + std::string(12, '\0')})
    {
        m_folder.Write("Line.prj", stored);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 0) << stored.size();
        EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), stored);
    }
}

// 1048 reads the header of the project's ".t2f" alone: without it the request answers 0 and never
// reads the binary project file; 1051 hands the version text back.
TEST_F(ProjectFile310, TheTransferHeaderIsReadFromTheT2fAlone)
{
    Saved({}, Script::Off);
    ProjectSettingsBundle none;
    Name(none.m_Settings);
    EXPECT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &none), 0);

    m_folder.Write("Line.t2f", TempFolder::Read(ProjectFile(".prj")).substr(0, 24));
    ProjectSettingsBundle header;
    Name(header.m_Settings);
    ASSERT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &header), 1);
    EXPECT_EQ(header.m_Settings.m_ModelCode, 23);
    EXPECT_STREQ(header.m_Settings.m_FormatVersionText, "3.1000");
    ProjectSettings info;
    Name(info);
    CString version;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT_INFO, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&info)),
              1);
    EXPECT_STREQ(version, "3.1000");
}

// Each series' library keeps its own models through 1042 and the transfer header (1048; Cimo 1049):
// another model reads as -1.
TEST_F(ProjectFile310, EachSeriesLibraryKeepsItsOwnModelsThroughTheHeaderAndTheTransferHeader)
{
    Saved({}, Script::Off);
    const std::string image = TempFolder::Read(ProjectFile(".prj"));
    const struct
    {
        const char* library;
        uint8_t stored;
        int32_t kept;
        UINT transferHeader;
    } cases[] = {{"Tavo\\TavoSerialization_310.dll", 23, 23, 1048}, {"Tavo\\TavoSerialization_310.dll", 21, -1, 1048},
                 {"Lobi\\LobiSerialization_310.dll", 21, 21, 1048}, {"Mivo\\MivoSerialization_310.dll", 19, 19, 1048},
                 {"Brax\\BraxSerialization_310.dll", 14, 14, 1048}, {"Brax\\BraxSerialization_310.dll", 15, -1, 1048},
                 {"Cimo\\CimoSerialization_310.dll", 15, 15, 1049}, {"Cimo\\CimoSerialization_310.dll", 13, -1, 1049},
                 {"Cimo\\CimoSerialization_310.dll", 255, -1, 1049}};
    AfxFreeLibrary(m_serializer);
    m_serializer = nullptr;
    for (const auto& c : cases)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(library, nullptr) << c.library;
        std::string stored = image;
        stored[16] = static_cast<char>(c.stored);
        m_folder.Write("Line.prj", stored);
        m_folder.Write("Line.t2f", stored.substr(0, 24));
        ProjectSettings settings;
        Name(settings);
        EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &settings), 1) << c.library;
        EXPECT_EQ(settings.m_ModelCode, c.kept) << c.library << " " << int(c.stored);
        ProjectSettingsBundle header;
        Name(header.m_Settings);
        EXPECT_EQ(Ask(c.transferHeader, 0, &header), 1) << c.library;
        EXPECT_EQ(header.m_Settings.m_ModelCode, c.kept) << c.library << " " << int(c.stored);
        AfxFreeLibrary(library);
    }
}
} // namespace ProjectFile310Test
