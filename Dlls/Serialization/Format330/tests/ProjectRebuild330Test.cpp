// The project-file step of the format-3.30 rebuild (1043): "Project.dat" is written again from the
// binary project file's header and the scan's counters, and keeps every key only it holds (the
// comment, the values AT and CT, the download targets, the slaves and the master address) instead of
// starting from a default bundle. The whole pass reads the recipe file under this format's number of its
// read.
#include "ProjectFiles410Fixture.h"
#include "RebuiltScriptDat.h"

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Goldens.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "FormatProfile.h"
#include "RecordingWindow.h"
#include "SectionFileImage.h"
#include "SlotTable.h"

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
// 1053 is this format's recipe file read, 1055 its recipe block read: a whole recipe file passes the
// rebuild through the installed serializer, one cut short fails it, told, with the folder as it was.
TEST_F(ProjectRebuild330, TheRebuildReadsTheRecipeFileAndOneCutShortFailsIt)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    AnswerTheFolderExtensions();
    // The device manager lists no tags for the tag files the pass writes.
    RecordingWindow deviceManager(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            return message == WM_DM_COLLECT_DEVICE_DATA ? 1
                                                        : ::SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    const std::string recipes = golden410::RecipeFile();
    m_folder.Write("Line.rcs", recipes);
    ProjectSettings record;
    Name(record);
    CString folder = m_folder.Path().c_str();
    ASSERT_EQ(Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder), 1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");

    const std::string cut = recipes.substr(0, recipes.size() - 30); // inside an item
    m_folder.Write("Line.rcs", cut);
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));
    const size_t told = m_boxes.Count();
    EXPECT_EQ(Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder), 0);
    EXPECT_GT(m_boxes.Count(), told);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.rcs")), cut);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.m_window.Handle());
}

// The script requests are the 4.10 rows: the rebuild's script step keeps their keys in every series.
TEST_F(ProjectRebuild330, TheScriptStepKeepsScriptDatInTheKeysOfTheScriptRequests)
{
    for (const FormatProfile* profile : {&ser330::kLobi330Profile, &ser330::kTavo330Profile,
                                         &ser330::kBrax330Profile, &ser330::kCimo330Profile,
                                         &ser330::kMivo330Profile})
        ExpectTheRebuildKeepsScriptDatInTheCountKeysOfSC(*profile, m_folder.Path());
}
} // namespace ProjectRebuild330Test
