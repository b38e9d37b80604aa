// The controller-native tag stations beside a project (".ABTag.DAT", 1106 and 1107) through the installed
// Seva 4.50 library, which keeps the later format's file; the Rask series' set has neither request.
#include "ProjectFilesFixture.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "SectionKeyImage.h"

namespace ControllerStations450Tests
{
class ControllerStations450Test : public ProjectFilesFixture
{
protected:
    explicit ControllerStations450Test(const char* library = "Seva\\SevaSerialization_450.dll")
        : ProjectFilesFixture(library)
    {
    }

    ProjectSettings Stations()
    {
        ProjectSettings settings;
        Name(settings);
        settings.m_TagProtocolKind = 2;
        for (DWORD station : {4u, 0u})
            settings.m_StationNumbers.Add(station);
        settings.m_StationNames.SetSize(16);
        settings.m_StationNames[4] = "Press";
        return settings;
    }
};

TEST_F(ControllerStations450Test, TheStationsAreWrittenAndReadBackAsTheLaterFormatKeepsThem)
{
    m_currentSettings.m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    ProjectSettings settings = Stations();
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_ABTAG_FILE, 0, &settings), 1);
    const SectionKeys expected = {
        {"PROTOCOL_NAME", {{"HOSTIF", "Ethernet/IP(Logix Native Tag)"}}},
        {"STATION_NOS", {{"TotalStations", "2"}, {"1", "4"}, {"2", "0"}}},
        {"STATION_NAME", {{"4", "Press"}}},
    };
    EXPECT_EQ(ReadSectionKeys(ProjectFile(".ABTag.DAT"), false), expected);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE, 0, &loaded), 1);
    EXPECT_EQ(loaded.m_Settings.m_TagProtocolKind, 2u);
    ASSERT_EQ(loaded.m_Settings.m_StationNumbers.GetSize(), 2);
    EXPECT_EQ(loaded.m_Settings.m_StationNumbers[0], 4u);
    EXPECT_EQ(loaded.m_Settings.m_StationNames[4], "Press");

    // A file naming a station without a name slot is refused whole.
    m_folder.Write("Line.ABTag.DAT", "[STATION_NOS]\r\nTotalStations=1\r\n1=16\r\n");
    ProjectSettingsBundle refused;
    Name(refused.m_Settings);
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE, 0, &refused), 0);
    EXPECT_EQ(refused.m_Settings.m_StationNumbers.GetSize(), 0);
}

class RaskControllerStations450Test : public ControllerStations450Test
{
protected:
    RaskControllerStations450Test() : ControllerStations450Test("Rask\\RaskSerialization_450.dll") {}
};

TEST_F(RaskControllerStations450Test, TheRaskLibraryAnswersNeitherRequest)
{
    m_currentSettings.m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    ProjectSettings settings = Stations();
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_ABTAG_FILE, 0, &settings), 0);
    EXPECT_EQ(GetFileAttributesA(ProjectFile(".ABTag.DAT").c_str()), INVALID_FILE_ATTRIBUTES);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE, 0, &loaded), 0);
    EXPECT_EQ(loaded.m_Settings.m_TagProtocolKind, ProjectSettings().m_TagProtocolKind);
}
} // namespace ControllerStations450Tests
