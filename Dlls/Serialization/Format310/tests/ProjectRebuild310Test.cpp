// The project-file step of the format-3.10 rebuild (1043): "Project.dat" is written again from the
// 3.10 binary project file's header (model 23) and the scan's counters, and a two-line project comment
// survives it with the other keys only "Project.dat" holds; a project file cut short fails the step and
// leaves "Project.dat" as it was.
#include "ProjectFiles410Fixture.h"

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "FormatProfile.h"
#include "SectionFileImage.h"

namespace ProjectRebuild310Test
{
class ProjectRebuild310 : public ProjectFiles410Fixture
{
protected:
    ProjectRebuild310() : ProjectFiles410Fixture("Tavo\\TavoSerialization_310.dll", 3.1f) {}

    void SaveProject()
    {
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        bundle.m_Settings.m_ModelCode = 23;
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteInt("AT", 6);
        keys.WriteInt("PC", 2);
        keys.WriteString("PCL-0", "first");
        keys.WriteString("PCL-1", "second");
    }
};

TEST_F(ProjectRebuild310, TheStepRewritesProjectDatAndKeepsTheTwoCommentLines)
{
    SaveProject();
    CCrossRefRegistry collector;
    ASSERT_EQ(
        ser410::RebuildProjectFileStep(ser310::kTavo310Profile, m_folder.Path().c_str(), "Line", collector), 1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");
    const SectionFileImage image(m_folder.File("Project.dat"));
    ASSERT_EQ(image.m_sections.count("PRJ"), 1u);
    const auto& keys = image.m_sections.at("PRJ");
    EXPECT_EQ(keys.at("OI"), "23");
    EXPECT_EQ(keys.at("PC"), "2");
    EXPECT_EQ(keys.at("PCL-0"), "first");
    EXPECT_EQ(keys.at("PCL-1"), "second");
    EXPECT_EQ(keys.at("AT"), "6");

    ProjectSettingsBundle read;
    Name(read.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &read), 1);
    EXPECT_STREQ(read.m_Settings.m_ProjectComment, "first\r\nsecond");
}

TEST_F(ProjectRebuild310, AProjectFileCutShortFailsTheStepAndLeavesProjectDat)
{
    SaveProject();
    m_folder.Write("Line.prj", TempFolder::Read(ProjectFile(".prj")).substr(0, 20));
    const std::string before = TempFolder::Read(m_folder.File("Project.dat"));
    CCrossRefRegistry collector;
    EXPECT_EQ(
        ser410::RebuildProjectFileStep(ser310::kTavo310Profile, m_folder.Path().c_str(), "Line", collector), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), before);
}
} // namespace ProjectRebuild310Test
