// The project-file step of the format-2.90 rebuild (1043): "Project.dat" is written again from the
// 2.90 binary project file's header (model 19) with the keys only "Project.dat" holds, a project file
// that names another project is written again under the current name, and a project file cut short
// fails the step and leaves both files as they were.
#include "ProjectFiles410Fixture.h"

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format290/Serializer290Builds.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "FormatProfile.h"
#include "SectionFileImage.h"

namespace ProjectRebuild290Test
{
constexpr size_t kProjectNameField = 120;

class ProjectRebuild290 : public ProjectFiles410Fixture
{
protected:
    ProjectRebuild290() : ProjectFiles410Fixture("Mivo\\MivoSerialization_290.dll", 2.9f) {}

    void SaveProject()
    {
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        bundle.m_Settings.m_ModelCode = 19;
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteInt("PC", 2);
        keys.WriteString("PCL-0", "first");
        keys.WriteString("PCL-1", "second");
    }
    LRESULT Step()
    {
        CCrossRefRegistry collector;
        return ser410::RebuildProjectFileStep(ser290::kMivo290Profile, m_folder.Path().c_str(), "Line", collector);
    }
};

TEST_F(ProjectRebuild290, TheStepRewritesProjectDatAndTheProjectFileUnderTheCurrentName)
{
    SaveProject();
    std::string image = TempFolder::Read(ProjectFile(".prj"));
    image.replace(kProjectNameField, 5, std::string("Old\0\0", 5));
    m_folder.Write("Line.prj", image);
    ASSERT_EQ(Step(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const SectionFileImage keys(m_folder.File("Project.dat"));
    ASSERT_EQ(keys.m_sections.count("PRJ"), 1u);
    EXPECT_EQ(keys.m_sections.at("PRJ").at("OI"), "19");
    EXPECT_EQ(keys.m_sections.at("PRJ").at("PCL-1"), "second");
    const std::string rewritten = TempFolder::Read(ProjectFile(".prj"));
    ASSERT_EQ(rewritten.size(), image.size());
    EXPECT_EQ(rewritten.substr(kProjectNameField, 5), std::string("Line\0", 5));
    EXPECT_EQ(rewritten.substr(0, kProjectNameField), image.substr(0, kProjectNameField));

    ProjectSettingsBundle read;
    Name(read.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &read), 1);
    EXPECT_STREQ(read.m_Settings.m_ProjectComment, "first\r\nsecond");
}

TEST_F(ProjectRebuild290, AProjectFileCutShortFailsTheStepAndLeavesBothFiles)
{
    SaveProject();
    const std::string cut = TempFolder::Read(ProjectFile(".prj")).substr(0, 300);
    m_folder.Write("Line.prj", cut);
    const std::string keys = TempFolder::Read(m_folder.File("Project.dat"));
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), cut);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), keys);
}
} // namespace ProjectRebuild290Test
