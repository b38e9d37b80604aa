// The packed project file through the installed archive packer: every file of the project folder
// with its subfolders, the parent folder made for a packed project, the core's project file let go
// and taken again, and a failed packing that keeps the previous file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "PackedProjectFile.h"
#include "ProjectManagerFixture.h"
#include "TempFolder.h"

namespace PackedProjectFileTests
{
// True for a folder as well as a file; whatever makes the attribute query fail counts as missing.
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class PackedProjectFileTest : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // Only the request for the project extensions is answered; other messages to the database
        // get 0. With the project name set below, "vqz" makes the expected packed file Line1.vqz.
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_PROJECT_EXTENSIONS)
                    return 0;
                reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
                return 1;
            });
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_CORE, m_core);
        // The packer is looked for under this program folder, so it has to be the installed one;
        // the test of a failed packing swaps it for an empty folder.
        m_window.SetProgramFolder(InstallationFolder().c_str());
        m_project.Write("Project.dat", "[Project]\r\nName=Line1\r\n");
        m_project.Write("S0001.scr", std::string(3000, 'x'));
        ::CreateDirectoryA(m_project.File("LIB").c_str(), nullptr);
        m_project.Write("LIB\\Pump.bmp", "BMpicture");
        // The message carries a pointer to this local string, so the string has to outlive the
        // call.
        CString folder = m_project.Path().c_str();
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder));
        ProjectSettings& settings = m_window.Settings();
        settings.m_ProjectName = "Line1";
        settings.m_ModelCode = 52;
    }
    // Turns the folder project of SetUp into one packed beside its folder. Without this call the
    // project file belongs inside the project folder itself, as the last test shows for both
    // settings.
    void PackIntoParent(const std::string& parent)
    {
        m_window.Settings().SaveMode() = 137;
        m_window.Settings().m_ProjectPath = parent.c_str();
    }
    // Unpacks the whole archive into a fresh folder on each call, so nothing from an earlier call
    // can be found by mistake. The result of the unpacking is checked too: otherwise an unreadable
    // archive would give "(missing)" and satisfy the tests that expect a file to be left out.
    std::string Unpacked(const std::string& archive, const std::string& file)
    {
        TempFolder into;
        EXPECT_EQ(PackedProjectFile::Unpack((InstallationFolder() + "PLUGINS\\").c_str(), archive.c_str(),
                                            into.Path().c_str()),
                  1);
        return Exists(into.File(file)) ? TempFolder::Read(into.File(file)) : std::string("(missing)");
    }

    RecordingWindow m_database, m_core;
    TempFolder m_project, m_parent;
};

TEST_F(PackedProjectFileTest, APackedProjectHoldsEveryFileOfTheFolderInItsParentFolder)
{
    // "Projects" does not exist yet inside the temporary folder, so the packing has to make it.
    const std::string parent = m_parent.File("Projects\\");
    PackIntoParent(parent);
    ASSERT_EQ(m_window.PackProjectFolder(), 1);
    const std::string archive = parent + "Line1.vqz";
    ASSERT_TRUE(Exists(archive)) << "the parent folder is made";
    EXPECT_FALSE(Exists(archive + ".partial"));
    EXPECT_EQ(Unpacked(archive, "S0001.scr"), std::string(3000, 'x'));
    EXPECT_EQ(Unpacked(archive, "LIB\\Pump.bmp"), "BMpicture") << "subfolders keep their place";
    // The whole list of requests is compared, so the order counts: the core lets go of the project
    // file first and takes it again afterwards, once each.
    EXPECT_EQ(m_core.Requests(), (std::vector<UINT>{WM_CORE_CLOSE_PROJECT_FILE, WM_CORE_OPEN_PROJECT_FILE}));
}

TEST_F(PackedProjectFileTest, AFolderProjectIsNotPackedIntoItsOwnNextFile)
{
    // PackIntoParent is not called, so the archive lands in the very folder that is being packed
    // and lies there when the second packing starts.
    ASSERT_EQ(m_window.PackProjectFolder(), 1);
    const std::string archive = m_project.File("Line1.vqz");
    const std::string first = TempFolder::Read(archive);
    ASSERT_EQ(m_window.PackProjectFolder(), 1);
    // Were the first archive packed into the second, the second would grow by about the size of
    // the first.
    EXPECT_EQ(TempFolder::Read(archive).size(), first.size()) << "the second file holds the same files";
    EXPECT_EQ(Unpacked(archive, "Line1.vqz"), "(missing)");
}

// A working copy that a killed save left behind holds that save's side files and the open project's
// lock file: none goes into the packed project, and the packer's own unfinished archive beside the
// packed project goes at the next save.
TEST_F(PackedProjectFileTest, TheSideFilesOfAKilledSaveStayOutOfThePackedProject)
{
    // One name for each pattern to be left out, with one of them in a subfolder, so the filter has
    // to work below the top folder too.
    const std::vector<std::string> sideFiles = {"Project.dat.new", "Screens.dat.replaced", "bsk1F.tmp",
                                                "Line1.vqz.partial", "LIB\\bskA07.tmp", "~Line1vqz.tmp"};
    for (const std::string& name : sideFiles)
        m_project.Write(name, "left by a killed save");
    // Near misses of the side file pattern: this name has the ending without the "bsk" prefix, the
    // next one the prefix without the ending. Both belong to the user and have to be packed.
    m_project.Write("notes.tmp", "the user's");
    m_project.Write("bsk.txt", "the user's too");
    PackIntoParent(m_parent.Path());
    // Lies in the target folder, not in the project folder: this one has to be deleted, while the
    // side files above are merely left out of the archive.
    m_parent.Write("bsk2B.tmp", "an unfinished archive");

    ASSERT_EQ(m_window.PackProjectFolder(), 1);

    const std::string archive = m_parent.File("Line1.vqz");
    for (const std::string& name : sideFiles)
        EXPECT_EQ(Unpacked(archive, name), "(missing)") << name;
    EXPECT_EQ(Unpacked(archive, "notes.tmp"), "the user's");
    EXPECT_EQ(Unpacked(archive, "bsk.txt"), "the user's too");
    EXPECT_FALSE(Exists(m_parent.File("bsk2B.tmp")));
}

TEST_F(PackedProjectFileTest, AFailedPackingKeepsThePreviousFileAndReopensTheProjectFile)
{
    PackIntoParent(m_parent.Path());
    const std::string archive = m_parent.File("Line1.vqz");
    m_parent.Write("Line1.vqz", "the previous packed project");
    // An empty folder in place of the program folder: no packer is found there, so the packing
    // fails with 0.
    TempFolder noPacker;
    m_window.SetProgramFolder(noPacker.Path().c_str());
    EXPECT_EQ(m_window.PackProjectFolder(), 0);
    EXPECT_EQ(TempFolder::Read(archive), "the previous packed project");
    // The project file is taken again after a failure too; otherwise the core would be left
    // without it.
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_PROJECT_FILE), 1);
}

TEST_F(PackedProjectFileTest, TheProjectFilePathFollowsTheSaveModeAndTheDatabasesModel)
{
    // Replaces the script of SetUp. The extension depends on the model passed in wParam, and only
    // the model 54 that the database itself reports gives "v54"; the model code 52 in the settings
    // would give "other".
    m_database.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_MODEL)
                *reinterpret_cast<int32_t*>(lParam) = 54;
            else if (message == WM_PDB_GET_PROJECT_EXTENSIONS)
                reinterpret_cast<CStringArray*>(lParam)->Add(wParam == 54 ? "v54" : "other");
            return 1;
        });
    m_window.Settings().m_ProjectFolder = "C:\\Work\\Line1\\";
    CString path;
    ASSERT_EQ(Send(WM_PM_GET_PROJECT_FILE_PATH, 0, reinterpret_cast<LPARAM>(&path)), 1);
    EXPECT_EQ(path, CString("C:\\Work\\Line1\\Line1.v54")) << "a folder project keeps its file in the folder";
    // Only the save mode and the parent path change here, and the same request then leaves the
    // project folder for the parent.
    PackIntoParent("D:\\Projects\\");
    Send(WM_PM_GET_PROJECT_FILE_PATH, 0, reinterpret_cast<LPARAM>(&path));
    EXPECT_EQ(path, CString("D:\\Projects\\Line1.v54"));
}
} // namespace PackedProjectFileTests
