// The binary project file's exchange where the 3.42 builds and the Tavo builds depart from format 3.30:
// the Tavo builds (3.30 and 3.42) keep the project option in header byte 22 both ways, and the 3.42
// builds of every series read the serial into its own setting alone, the value "CT" from "Project.dat";
// the other series' 3.30 builds neither write nor read byte 22 and copy the serial into both.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectFiles410Fixture.h"

namespace ProjectFile342Test
{
struct Build
{
    const char* library;
    float version;
    int32_t model;
    bool optionByte22;
    bool serialIsValueCT;
};

const Build kBuilds[] = {
    {"Tavo\\TavoSerialization_342.dll", 3.42f, 23, true, false},
    {"Tavo\\TavoSerialization_330.dll", 3.3f, 23, true, true},
    {"Lobi\\LobiSerialization_342.dll", 3.42f, 21, false, false},
    {"Brax\\BraxSerialization_342.dll", 3.42f, 14, false, false},
    {"Cimo\\CimoSerialization_342.dll", 3.42f, 15, false, false},
    {"Lobi\\LobiSerialization_330.dll", 3.3f, 21, false, true},
    {"Rask\\RaskSerialization_342.dll", 3.42f, 40, false, false},
};

class ProjectFile342 : public ProjectFiles410Fixture, public ::testing::WithParamInterface<Build>
{
protected:
    ProjectFile342() : ProjectFiles410Fixture(GetParam().library, GetParam().version) {}

    // Saves the designed settings with the option; the stored header byte 22.
    uint8_t SavedOption(int32_t option)
    {
        ProjectSettingsBundle bundle;
        DesignProject(bundle, {});
        bundle.m_Settings.m_ModelCode = GetParam().model;
        bundle.m_Settings.m_Opt22 = option;
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        const std::string image = TempFolder::Read(ProjectFile(".prj"));
        EXPECT_GT(image.size(), 22u);
        return image.size() > 22 ? static_cast<uint8_t>(image[22]) : 0;
    }

    ProjectSettings Loaded()
    {
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        loaded.m_Settings.m_ValueCT = 99;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        return loaded.m_Settings;
    }
};

TEST_P(ProjectFile342, TheTavoBuildsKeepTheProjectOptionInHeaderByte22)
{
    const Build& build = GetParam();
    EXPECT_EQ(SavedOption(2), build.optionByte22 ? 2 : 0);
    ProjectSettings loaded = Loaded();
    EXPECT_EQ(loaded.m_ModelCode, build.model);
    EXPECT_EQ(loaded.m_Opt22, build.optionByte22 ? 2 : ProjectSettings().m_Opt22);
    EXPECT_EQ(SavedOption(7), 0) << "a value out of range leaves the fresh worker's 0";
    // A byte 22 the editor never wrote is read as it stands.
    std::string image = TempFolder::Read(ProjectFile(".prj"));
    image[22] = 5;
    m_folder.Write("Line.prj", image);
    EXPECT_EQ(Loaded().m_Opt22, build.optionByte22 ? 5 : ProjectSettings().m_Opt22);
}

TEST_P(ProjectFile342, TheSerialIsTheValueCTInFormat330Alone)
{
    SavedOption(0);
    {
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteInt("CT", 5);
    }
    const ProjectSettings loaded = Loaded();
    EXPECT_EQ(loaded.m_Opt280, 0x01020304u);
    EXPECT_EQ(loaded.m_ValueCT, GetParam().serialIsValueCT ? 0x01020304u : 5u);
}

INSTANTIATE_TEST_SUITE_P(Builds, ProjectFile342, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build>& info)
                         {
                             std::string name = info.param.library;
                             name = name.substr(name.find('\\') + 1);
                             return name.substr(0, name.find('.'));
                         });
} // namespace ProjectFile342Test
