// The transfer archive through the installed archive packer: the build folder's layout as it arrives
// in the archive, the files the special models leave out, a failed recipe copy that keeps the build
// failed, and the archive that is never left half-written.
#include <gtest/gtest.h>

#include "CTime.h"
#include "InstallationFolder.h"
#include "PackedProjectFile.h"
#include "StampedWorkingFolder.h"
#include "TransferFixture.h"

namespace TransferArchiveTests
{
// The build folder's name is made from this time: 2026-12-20 12:30:05 gives ~20261220123005, the
// name BuildFolder() spells out. Changing one means changing the other.
__time64_t FixedNoon()
{
    return CTime(2026, 12, 20, 12, 30, 5).GetTime();
}

// Adds a picture, two recipe files and a fixed clock to the transfer fixture. A test adjusts
// m_record, runs Build and then looks into the archive, the build folder or the recorded progress
// lines.
class TransferArchiveTest : public TransferFixture
{
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        CTime::SetClock(&FixedNoon);
        m_project.Write("Title.BMP", "BITMAP");
        m_record.m_ProjectFiles.Add("Title.BMP");
        m_runtime.Write("Data.csv", "1,2");
        m_runtime.Write("Table.txt", "3");
        // Recipe files are listed by full path, whereas the project file above is listed by name
        // alone.
        m_record.m_RecipeFiles.Add(m_runtime.File("Data.csv").c_str());
        m_record.m_RecipeFiles.Add(m_runtime.File("Table.txt").c_str());
        m_record.m_RecipeOption = 1;
        m_record.m_SystemProgramOption = 1;
        m_record.m_FontOption = 1;
        m_record.m_TargetSubFolder = m_output.Path().c_str();
        m_record.m_PortName = "COM1";
    }
    void TearDown() override
    {
        // The clock is set for the whole class CTime, so it must be put back or later tests would
        // run at the fixed time.
        CTime::SetClock(nullptr);
        TransferFixture::TearDown();
    }
    int Build(const CString& pluginsFolder = Plugins())
    {
        auto builder = Builder();
        builder.SetPluginsFolder(pluginsFolder);
        const int result = builder.BuildTransferArchive(m_record);
        // The list is copied out because the builder ends with this function and the tests read it
        // afterwards.
        m_packed = builder.FileList();
        return result;
    }
    static CString Plugins() { return (InstallationFolder() + "PLUGINS\\").c_str(); }
    std::string BuildFolder() const { return m_temporary.File("~20261220123005\\"); }
    std::string Archive() const { return m_output.File("Line1.zvp"); }
    // Unpacks the whole archive into a fresh folder on each call, so no file of an earlier call
    // can satisfy a check. An absent file gives a marker text, which keeps it distinct from a file
    // that is present but empty.
    std::string Unpacked(const std::string& file)
    {
        TempFolder into;
        EXPECT_EQ(PackedProjectFile::Unpack(Plugins(), Archive().c_str(), into.Path().c_str()), 1);
        return Exists(into.File(file)) ? TempFolder::Read(into.File(file)) : std::string("(missing)");
    }

    TempFolder m_output;
    CStringArray m_packed;
};

TEST_F(TransferArchiveTest, TheArchiveHoldsThePlainLayoutWithRecipesAndTheCommunicationSettings)
{
    m_databaseModel = 20;
    ASSERT_EQ(Build(), 1);
    ASSERT_TRUE(Exists(Archive()));
    EXPECT_FALSE(Exists(Archive() + ".partial"));
    struct Stored
    {
        const char* path;
        const char* contents;
    };
    // The names are those of the archive's layout, not of the sources: Title.BMP arrives as
    // PROJECT.BMP and Data.csv as DATA.CSV. The loader is stored twice, under SYSTEM and under
    // FONT.
    const Stored stored[] = {
        {"USRDAT\\DRIVER\\DRIVER.G2F", "DRV"},   {"USRDAT\\SYSTEM\\BRAX.BIN", "SYSTEM"},
        {"USRDAT\\SYSTEM\\LOADER.BIN", "LOAD"},  {"USRDAT\\FONT\\EXFONT.BIN", "FONTS"},
        {"USRDAT\\FONT\\LOADER.BIN", "LOAD"},    {"USRDAT\\PROJECT\\MAIN.O2F", "MAINDATA"},
        {"USRDAT\\PROJECT\\PROJECT.DAT", "LINE"}, {"USRDAT\\PROJECT\\PROJECT.BMP", "BITMAP"},
        {"RECIPE\\DATA.CSV", "1,2"},             {"RECIPE\\TABLE.TXT", "3"},
    };
    for (const Stored& s : stored)
        EXPECT_EQ(Unpacked(s.path), s.contents) << s.path;
    // rfind with position 0 tests only how the text begins, so the settings after the section name
    // are not pinned.
    EXPECT_EQ(Unpacked("CommSettings.ini").rfind("[RUNTIME]", 0), 0u);
    // The ten files of the table above and CommSettings.ini.
    EXPECT_EQ(m_packed.GetSize(), 11);
    // After packing the build folder goes whole: nothing of it is left in the temporary folder.
    EXPECT_FALSE(Exists(BuildFolder()));
    // The space is asked for the drive of the output folder, the text before its first backslash,
    // such as C: for a path on that drive.
    EXPECT_EQ(m_spaceFolders.front(), m_output.Path().substr(0, m_output.Path().find('\\')));
}

TEST_F(TransferArchiveTest, TheSpecialModelsLeaveThePictureFilesOutAndPackTheRecipeFilesToo)
{
    m_record.m_ModelCode = 52;
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(Unpacked("USRDAT\\PROJECT\\PROJECT.BMP"), "(missing)");
    EXPECT_EQ(Lines(1025).size(), 2u + 2u + 1u) << "two recipe files, two project files, the closing line";
    // The last entry packed is the recipe file's own source path, not that of a copy in the build
    // folder.
    EXPECT_STREQ(m_packed[m_packed.GetSize() - 1], m_record.m_RecipeFiles[1]);
}

TEST_F(TransferArchiveTest, AFailedRecipeCopyKeepsTheBuildFailedThoughTheProjectFilesCopyWell)
{
    // A folder put in the way of the first recipe file's copy once the build folder is made (while the
    // free space is asked).
    auto builder = TransferFolderBuilder(
        [this](const CString&, uint64_t& bytes)
        {
            ::CreateDirectoryA((BuildFolder() + "RECIPE").c_str(), nullptr);
            ::CreateDirectoryA((BuildFolder() + "RECIPE\\DATA.CSV").c_str(), nullptr);
            // Reports 2 to the power of 40 bytes free, so the space test passes and the build
            // reaches the copy that the folder named DATA.CSV blocks.
            bytes = 1ull << 40;
            return true;
        });
    builder.SetPluginsFolder(Plugins());
    EXPECT_EQ(builder.BuildTransferArchive(m_record), 0);
    EXPECT_FALSE(Exists(Archive()));
    // A failed copy leaves the build folder in place, whereas a failed packing removes it.
    EXPECT_EQ(TempFolder::Read(BuildFolder() + "USRDAT\\PROJECT\\MAIN.O2F"), "MAINDATA")
        << "the project files are copied and kept";
    EXPECT_FALSE(Exists(BuildFolder() + "RECIPE\\TABLE.TXT")) << "no further recipe file";
    EXPECT_EQ(Lines(1026).back(), "M4304");
}

TEST_F(TransferArchiveTest, ABuildFolderAnotherBuildHoldsIsLeftAloneForTheNextSecond)
{
    const std::string held = BuildFolder() + "HELD.TXT";
    ::CreateDirectoryA(BuildFolder().c_str(), nullptr);
    m_temporary.Write("~20261220123005\\HELD.TXT", "another build's");
    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(TempFolder::Read(held), "another build's");
    EXPECT_TRUE(NamesIn(BuildFolder() + "USRDAT").empty()) << "nothing built into the held folder";
    EXPECT_FALSE(Exists(m_temporary.File("~20261220123006"))) << "the next second's folder, built and gone";
    EXPECT_EQ(Unpacked("USRDAT\\PROJECT\\PROJECT.BMP"), "BITMAP");
}

TEST_F(TransferArchiveTest, EveryBuildFolderNameHeldEndsTheBuildWithoutTouchingThem)
{
    // Occupies the name of each second the builder may try, beginning at the fixed time. Name and
    // limit come from StampedWorkingFolder itself, so the test follows a change to either.
    for (int second = 0; second < StampedWorkingFolder::kMaxTries; ++second)
        ::CreateDirectoryA(StampedWorkingFolder::NameAt(m_temporary.Path().c_str(),
                                                         CTime(FixedNoon() + second)),
                           nullptr);
    EXPECT_EQ(Build(), 0);
    EXPECT_FALSE(Exists(Archive()));
    EXPECT_TRUE(NamesIn(BuildFolder()).empty()) << "nothing built into a held folder";
    EXPECT_EQ(Lines(1026).back(), "M4304");
}

TEST_F(TransferArchiveTest, WithoutThePackerNoArchiveIsWrittenAndTheBuildFilesGo)
{
    // An archive of an earlier build under the same name must survive a build that cannot pack.
    m_output.Write("Line1.zvp", "previous");
    TempFolder noPlugins;
    EXPECT_EQ(Build(noPlugins.Path().c_str()), 0);
    EXPECT_EQ(TempFolder::Read(Archive()), "previous");
    EXPECT_FALSE(Exists(BuildFolder()));
    EXPECT_EQ(Lines(1026).back(), "M4304");
}

TEST_F(TransferArchiveTest, NoTemporaryFolderEndsTheBuildWithTheHubsAnswer)
{
    m_temporaryAnswer = 0;
    EXPECT_EQ(Build(), 0);
    // The build ends before it reports its first progress line.
    EXPECT_TRUE(m_progress.empty());
    EXPECT_TRUE(NamesIn(m_temporary.Path().substr(0, m_temporary.Path().size() - 1)).empty());
}

TEST_F(TransferArchiveTest, AnOutputFolderWithoutABackslashGivesAnEmptyDriveForTheSpaceTest)
{
    // With no backslash in the folder there is no text before one, so the space test is handed an
    // empty drive. Its refusal then ends the build with message M283.
    m_record.m_TargetSubFolder = "relative";
    auto builder = TransferFolderBuilder([this](const CString& folder, uint64_t& bytes)
                                         {
                                             m_spaceFolders.push_back(static_cast<LPCSTR>(folder));
                                             bytes = 0;
                                             return false;
                                         });
    EXPECT_EQ(builder.BuildTransferArchive(m_record), 0);
    EXPECT_EQ(m_spaceFolders, (std::vector<std::string>{""}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"M283"}));
}

TEST_F(TransferArchiveTest, AMissingLoaderEndsTheBuildBeforeAnythingIsCopied)
{
    ::DeleteFileA(m_runtime.File("loader.bin").c_str());
    EXPECT_EQ(Build(), 0);
    // Asserted rather than expected, as Last() below needs a recorded box.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("loader.bin"), std::string::npos) << m_boxes.Last().text;
    // The other source files are present, so an empty USRDAT shows that the loader is checked
    // before the first copy.
    EXPECT_TRUE(NamesIn(BuildFolder() + "USRDAT").empty());
    EXPECT_FALSE(Exists(Archive()));
    EXPECT_EQ(Lines(1026), (std::vector<std::string>{"M4304"}));
}
} // namespace TransferArchiveTests
