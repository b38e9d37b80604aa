// The project-file step of the format-2.80 rebuild (1043): the device addresses of the 464-byte project
// file, then those of the logging-settings file, then "Project.dat" written again from the project
// file's header (model 19) under the record's project name with the keys only "Project.dat" holds. A
// logging file that does not read fails the step after the project file's addresses; a project file
// cut short fails it before, and both leave "Project.dat" as it was.
#include "ProjectFiles410Fixture.h"

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format280/Files/CrossReferenceRebuild280.h"
#include "FormatProfile.h"
#include "LoggingSettings290Golden.h"
#include "SectionFileImage.h"

namespace ProjectRebuild280Test
{
class ProjectRebuild280 : public ProjectFiles410Fixture
{
protected:
    ProjectRebuild280() : ProjectFiles410Fixture("Mivo\\MivoSerialization_280.dll", 2.8f)
    {
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "prj";
                else if (message == WM_PDB_GET_LOGGING_SETTINGS_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "lgs";
                else if (message == WM_PDB_GET_VERSION)
                    *reinterpret_cast<float*>(lParam) = 2.8f;
                else
                    return 0;
                return 1;
            });
    }

    void SaveProject()
    {
        ProjectSettingsBundle bundle;
        DesignProject(bundle, {});
        bundle.m_Settings.m_ModelCode = 19;
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteString("PN", "Old");
        keys.WriteInt("PC", 2);
        keys.WriteString("PCL-0", "first");
        keys.WriteString("PCL-1", "second");
    }
    LRESULT Step(CCrossRefRegistry& collector)
    {
        return ser280::RebuildProjectFileStep(ser280::kMivo280Profile, m_folder.Path().c_str(), "Line", collector);
    }
};

TEST_F(ProjectRebuild280, TheStepCollectsBothFilesAddressesAndRewritesProjectDatUnderTheRecordsName)
{
    SaveProject();
    CCrossRefRegistry projectFileOnly;
    ASSERT_EQ(Step(projectFileOnly), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const size_t projectUses = projectFileOnly.TagUses().size();
    EXPECT_GT(projectUses, 0u);
    const SectionFileImage keys(m_folder.File("Project.dat"));
    ASSERT_EQ(keys.m_sections.count("PRJ"), 1u);
    EXPECT_EQ(keys.m_sections.at("PRJ").at("OI"), "19");
    EXPECT_EQ(keys.m_sections.at("PRJ").at("PN"), "Line");
    EXPECT_EQ(keys.m_sections.at("PRJ").at("PCL-1"), "second");

    m_folder.Write("Line.lgs", golden290::LoggingSettingsFile290(2));
    CCrossRefRegistry withLogging;
    ASSERT_EQ(Step(withLogging), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_GT(withLogging.TagUses().size(), projectUses) << "the logging file's addresses too";
}

TEST_F(ProjectRebuild280, AnUnreadableLoggingFileOrACutProjectFileFailsTheStepAndLeavesProjectDat)
{
    SaveProject();
    const std::string keys = TempFolder::Read(m_folder.File("Project.dat"));
    m_folder.Write("Line.lgs", golden290::LoggingSettingsFile290(2).substr(0, 100));
    CCrossRefRegistry collector;
    EXPECT_EQ(Step(collector), 0);
    EXPECT_GT(collector.TagUses().size(), 0u) << "the project file's addresses are collected";
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), keys);

    ::DeleteFileA(m_folder.File("Line.lgs").c_str());
    const std::string cut = TempFolder::Read(ProjectFile(".prj")).substr(0, 300);
    m_folder.Write("Line.prj", cut);
    CCrossRefRegistry none;
    EXPECT_EQ(Step(none), 0);
    EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), cut);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), keys);
}
} // namespace ProjectRebuild280Test
