// The project header's model byte and the device manager's project settings through every installed
// version serializer of the two series from format 4.10 on: a Seva build stores the code the project
// database gives the model's name, so another answered code is what the project reads back as and no
// answer stores 0; a Rask build stores the model itself and never asks. The device manager is handed the
// project settings before "Project.dat" is written by every build but the Rask 4.20 and 4.10 ones.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ProjectFiles410Fixture.h"

namespace ModelByteByBuildTest
{
struct Build
{
    const char* label;
    const char* library;
    float version;
    int32_t model;      // a model the build keeps
    bool asksDatabase;  // the header takes the database's code of the model's name
    bool tellsSettings; // the device manager is handed the settings before "Project.dat"
};

void PrintTo(const Build& build, std::ostream* out)
{
    *out << build.label;
}

const Build kBuilds[] = {
    {"Seva470", "Seva\\SevaSerialization_470.dll", 4.7f, 52, true, true},
    {"Seva450", "Seva\\SevaSerialization_450.dll", 4.5f, 52, true, true},
    {"Seva420", "Seva\\SevaSerialization_420.dll", 4.2f, 52, true, true},
    {"Rask470", "Rask\\RaskSerialization_470.dll", 4.7f, 38, false, true},
    {"Rask450", "Rask\\RaskSerialization_450.dll", 4.5f, 38, false, true},
    {"Rask420", "Rask\\RaskSerialization_420.dll", 4.2f, 40, false, false},
    {"Rask410", "Rask\\RaskSerialization_410.dll", 4.1f, 40, false, false},
};

// The model the database's stored code names instead of the one asked about: kept by every build's series.
int32_t OtherModel(const Build& build)
{
    return build.model == 52 ? 54 : 36;
}

class ModelByteByBuild : public ProjectFiles410Fixture, public ::testing::WithParamInterface<Build>
{
protected:
    ModelByteByBuild() : ProjectFiles410Fixture(GetParam().library, GetParam().version)
    {
        const RecordingWindow::Script files = m_database.GetScript();
        m_database.SetScript(
            [this, files](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_SETTINGS_FILE_NAME)
                {
                    m_askedModels += static_cast<int32_t>(wParam);
                    *reinterpret_cast<CString*>(lParam) = "model file";
                    return 1;
                }
                if (message == WM_PDB_GET_MODEL_OF_SETTINGS_FILE)
                {
                    if (m_storedCode == 0 || *reinterpret_cast<CString*>(wParam) != "model file")
                        return 0;
                    *reinterpret_cast<int32_t*>(lParam) = m_storedCode;
                    return 1;
                }
                return files(message, wParam, lParam);
            });
        m_devices.m_window.SetScript(
            [this, devices = m_devices.m_window.GetScript()](UINT message, WPARAM wParam,
                                                             LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_SET_PROJECT_SETTINGS)
                {
                    ++m_toldSettings;
                    m_toldModel = reinterpret_cast<const ProjectSettings*>(lParam)->m_ModelCode;
                    // "Project.dat" is written after the device manager has the settings.
                    m_projectDatBeforeTold =
                        GetFileAttributesA(m_folder.File("Project.dat").c_str()) != INVALID_FILE_ATTRIBUTES;
                }
                return devices ? devices(message, wParam, lParam) : 0;
            });
    }

    // Saves a project of the model; its header's model byte, or -1 without a file.
    int Saved(int32_t model)
    {
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        bundle.m_Settings.m_ModelCode = model;
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        const std::string image = TempFolder::Read(ProjectFile(".prj"));
        return image.size() > 16 ? static_cast<uint8_t>(image[16]) : -1;
    }

    int32_t LoadedModel()
    {
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        return loaded.m_Settings.m_ModelCode;
    }

    int32_t m_storedCode = 0; // the database's code of the model file; 0: it answers none
    int32_t m_askedModels = 0;
    int m_toldSettings = 0;
    int32_t m_toldModel = 0;
    bool m_projectDatBeforeTold = true;
};

TEST_P(ModelByteByBuild, TheModelByteIsTheDatabasesCodeInSevaBuildsAndTheModelInRaskOnes)
{
    const Build& build = GetParam();
    const int32_t other = OtherModel(build);
    m_storedCode = other;
    const int stored = Saved(build.model);
    EXPECT_EQ(stored, build.asksDatabase ? other : build.model);
    EXPECT_EQ(LoadedModel(), build.asksDatabase ? other : build.model)
        << "the project reads back as the model stored";
    EXPECT_EQ(m_askedModels, build.asksDatabase ? build.model : 0)
        << "the database is asked once, for the model";

    m_storedCode = 0;
    EXPECT_EQ(Saved(build.model), build.asksDatabase ? 0 : build.model) << "the database answers no code";
    EXPECT_EQ(LoadedModel(), build.asksDatabase ? -1 : build.model);

    // A model the build does not keep is stored as 0 without asking.
    m_askedModels = 0;
    m_storedCode = other;
    EXPECT_EQ(Saved(77), 0);
    EXPECT_EQ(m_askedModels, 0);
}

TEST_P(ModelByteByBuild, TheDeviceManagerIsHandedTheSettingsBeforeProjectDatWhereTheBuildDoesSo)
{
    const Build& build = GetParam();
    Saved(build.model);
    EXPECT_EQ(m_toldSettings, build.tellsSettings ? 1 : 0);
    if (build.tellsSettings)
    {
        EXPECT_EQ(m_toldModel, build.model);
        EXPECT_FALSE(m_projectDatBeforeTold);
    }
    EXPECT_NE(GetFileAttributesA(m_folder.File("Project.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

INSTANTIATE_TEST_SUITE_P(Builds, ModelByteByBuild, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build>& info)
                         { return std::string(info.param.label); });
} // namespace ModelByteByBuildTest
