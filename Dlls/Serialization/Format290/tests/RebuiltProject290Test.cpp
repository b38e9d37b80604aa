// The project rebuild (1043) of a format-2.90 project through the installed Mivo 2.90 library in slot
// 19 beside the installed current serializer: the screen files listed in "Screens.dat", "Project.dat"
// rebuilt from the 2.90 project file's header with the keys only it holds, the logging-settings file
// read for its uses and left as it is; a project file or recipe file cut short answers 0 with the
// folder as it was.
#include "Screens290Fixture.h"

#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "DataFiles410Goldens.h"
#include "Goldens290.h"
#include "LoggingSettings290Golden.h"
#include "ProjectFile290Golden.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/ScreensFile.h"
#include "UsageUpdateFixture.h"

namespace RebuiltProject290Test
{
const UsageUpdateRow kMivo290 = {2.9f,
                                  "Mivo\\MivoSerialization_290.dll",
                                  {{WM_PDB_GET_TRANSFER_FILE_EXTENSION, "prj"},
                                   {WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, "log"},
                                   {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, "rcs"}}};

// The project database names the project file "<project>.prj", the logging-settings file
// "<project>.log" and the recipe file "<project>.rcs"; the screens' font, picture-manager and security
// doubles stand as for the 2.90 screen tests.
class RebuiltProject290 : public UsageUpdateFixture
{
protected:
    RebuiltProject290() : UsageUpdateFixture(kMivo290)
    {
        StandInScreenServices(m_services, m_pictures, m_users);
        m_entities.m_keepFiguresWhole = true;
    }

    // The project file of one address entry, "Project.dat" with a two-line comment, a base screen
    // number 3 and a popup number 2.
    void WriteProject()
    {
        m_folder.Write("Line.prj", golden290::ExpectedProjectImage290({{"OPER", 2, 0x0002, "Line hall"}},
                                                                      golden290::ProjectTrigger::Off));
        CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        dat.WriteInt("PC", 2);
        dat.WriteString("PCL-0", "line one");
        dat.WriteString("PCL-1", "line two");
        m_folder.Write("B3.scr", golden290::BaseScreen());
        m_folder.Write("P2.scr", golden290::PopupScreen(0));
    }

    RecordingWindow m_pictures;
    RecordingWindow m_users;
};

TEST_F(RebuiltProject290, TheRebuildListsTheScreensAndRebuildsProjectDatFromTheProjectFile)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    const std::string projectFile = TempFolder::Read(m_folder.File("Line.prj"));
    const std::string logging = golden290::LoggingSettingsFile290(2);
    m_folder.Write("Line.log", logging);

    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    CScreenIndexRecord list;
    ASSERT_EQ(ScreensFile::Read(m_folder.Path().c_str(), list, ScreensFile::kLayout270), 1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetScreen(0)->m_ScreenNumber, 3);
    EXPECT_STREQ(list.GetScreen(0)->m_FileName, "B3.scr");
    EXPECT_EQ(list.GetScreen(1)->m_ScreenKind, 1);

    CIniFile dat(m_folder.File("Project.dat").c_str(), "PRJ", 1);
    EXPECT_STREQ(dat.GetString("PN", ""), "Line") << "the rebuild's project name";
    EXPECT_EQ(dat.GetInt("OI", 0), 19);
    EXPECT_STREQ(dat.GetString("PCL-1", ""), "line two") << "the keys only Project.dat holds stay";
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), projectFile);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.log")), logging) << "read only";
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(RebuiltProject290, AProjectFileCutShortAnswersZeroWithTheFolderAsItWas)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    const std::string cut = TempFolder::Read(m_folder.File("Line.prj")).substr(0, 300);
    m_folder.Write("Line.prj", cut);
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));

    EXPECT_EQ(Update(), 0);
    EXPECT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Screens.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.prj")), cut);
}
// The recipe file is read under this format's number of its read (1053; 1055 is the recipe block read
// here): a whole file passes, one cut short fails the rebuild, told, with the folder as it was.
TEST_F(RebuiltProject290, TheRecipeFileIsReadAndOneCutShortFailsTheRebuild)
{
    ASSERT_NE(m_library, nullptr);
    WriteProject();
    const std::string recipes = golden410::RecipeFile();
    m_folder.Write("Line.rcs", recipes);
    ASSERT_EQ(Update(), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    ::DeleteFileA(m_folder.File("Screens.dat").c_str());

    const std::string cut = recipes.substr(0, recipes.size() - 30); // inside an item
    m_folder.Write("Line.rcs", cut);
    const std::string projectDat = TempFolder::Read(m_folder.File("Project.dat"));
    EXPECT_EQ(Update(), 0);
    EXPECT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Screens.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Project.dat")), projectDat);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.rcs")), cut);
}
} // namespace RebuiltProject290Test
