// The project-file step of the format-3.30 rebuild (1043): "Project.dat" is written again from the
// binary project file's header and the scan's counters, and keeps every key only it holds (the
// comment, the values AT and CT, the download targets, the slaves and the master address) instead of
// starting from a default bundle.
#include "ProjectFiles410Fixture.h"

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "FormatProfile.h"
#include "SectionFileImage.h"

namespace ProjectRebuild330Test
{
class ProjectRebuild330 : public ProjectFiles410Fixture
{
protected:
    ProjectRebuild330() : ProjectFiles410Fixture("Lobi\\LobiSerialization_330.dll", 3.3f) {}
};

TEST_F(ProjectRebuild330, TheStepRewritesProjectDatAndKeepsTheKeysOnlyItHolds)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    bundle.m_Settings.m_ModelCode = 21;
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    {
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteInt("AT", 6);
        keys.WriteInt("CT", 5);
        keys.WriteInt("PC", 1);
        keys.WriteString("PCL-0", "kept");
        keys.WriteInt("COUNT", 1, "IPADDRESS");
        keys.WriteString("DOWNLOAD TO", "10.0.0.2", "1");
        keys.WriteInt("SLAVE NO", 7, "SLAVE_2");
        keys.WriteString("MASTER_IP_ADDRESS", "10.0.0.9", "MASTER_IP_ADDRESS_SECTION");
    }
    CCrossRefRegistry collector;
    ASSERT_EQ(
        ser410::RebuildProjectFileStep(ser330::kLobi330Profile, m_folder.Path().c_str(), "Line", collector),
        1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");

    ProjectSettingsBundle read;
    Name(read.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &read), 1);
    const ProjectSettings& s = read.m_Settings;
    EXPECT_EQ(s.m_ModelCode, 21);
    EXPECT_EQ(s.m_ValueAT, 6u);
    EXPECT_STREQ(s.m_ProjectComment, "kept");
    EXPECT_EQ(read.m_Settings.DownloadTargets().m_Entries.GetSize(), 1);
    EXPECT_EQ(s.m_SlaveNumbers[1], 7);
    EXPECT_STREQ(s.m_MasterIpAddress, "10.0.0.9");
    const SectionFileImage image(m_folder.File("Project.dat"));
    ASSERT_EQ(image.m_sections.count("PRJ"), 1u);
    EXPECT_EQ(image.m_sections.at("PRJ").at("CT"), "5") << "the value Project.dat held";
    EXPECT_EQ(image.m_sections.at("PRJ").at("OI"), "21");
}
} // namespace ProjectRebuild330Test
