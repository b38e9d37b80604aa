// The transfer into a folder: the plain form's layout and the package form's, the question before
// existing transfer data is replaced, the free-space test, files that are missing or cannot be
// written, and the progress window's lines.
#include <gtest/gtest.h>

#include "TransferFixture.h"

namespace TransferFolderBuilderTests
{
class TransferFolderBuilderTest : public TransferFixture
{
protected:
    // The project's picture data files beside its other files, and a picture of its library.
    void AddPictureData()
    {
        m_project.Write("Line1.j2f", "J2FDATA");
        m_project.Write("Line1.K2F", "K2");
        ::CreateDirectoryA(m_project.File("Lib").c_str(), nullptr);
        m_project.Write("Lib\\Pump.bmp", "BMP");
    }
};

TEST_F(TransferFolderBuilderTest, ThePlainFormCopiesEveryFileUnderUsrdatInUpperCase)
{
    m_project.Write("Data.dat", "DATA");
    m_record.m_ProjectFiles.Add("Data.dat"); // the same extension: only the later file remains
    AddPictureData();
    m_record.m_PictureOption = 1;
    auto builder = Builder();
    ASSERT_EQ(builder.BuildPlainFolder(m_record), 1);

    const std::string plain = Card("\\USRDAT\\");
    EXPECT_EQ(TempFolder::Read(plain + "DRIVER\\DRIVER.G2F"), "DRV");
    EXPECT_EQ(TempFolder::Read(plain + "SYSTEM\\BRAX.BIN"), "SYSTEM");
    EXPECT_EQ(TempFolder::Read(plain + "FONT\\EXFONT.BIN"), "FONTS");
    EXPECT_EQ(NamesIn(plain + "PROJECT"), (std::vector<std::string>{"MAIN.O2F", "PROJECT.DAT"}));
    EXPECT_EQ(TempFolder::Read(plain + "PROJECT\\PROJECT.DAT"), "DATA");
    EXPECT_EQ(TempFolder::Read(Card("\\PICTURE\\PROJECT.J2F")), "J2FDATA");
    EXPECT_EQ(TempFolder::Read(Card("\\PICTURE\\PROJECT.K2F")), "K2");
    EXPECT_EQ(NamesIn(Card("\\PICTURE")).size(), 2u) << "only the picture data files";
    EXPECT_FALSE(Exists(Card("\\VQDATA")));
    // The space test asks about the target folder for every byte to be written.
    EXPECT_EQ(m_spaceFolders, (std::vector<std::string>{m_target.Path()}));

    EXPECT_EQ(Lines(1025).front(), "M4301 Main.o2f...");
    EXPECT_EQ(Lines(1028).front(), std::to_string(100.0f / 3));
    EXPECT_EQ(Lines(1025).back(), "A4305");
    const std::vector<WPARAM> codes = ProgressCodes();
    EXPECT_EQ(std::vector<WPARAM>(codes.end() - 6, codes.end()),
              (std::vector<WPARAM>{1025, 1031, 1026, 1029, 1031, 1036}));
    EXPECT_EQ(Lines(1026).back(), "M4306");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"M4316", "M4307"}));
}

TEST_F(TransferFolderBuilderTest, AnEmptyProjectListStillCopiesTheRuntimeFiles)
{
    m_record.m_ProjectFiles.RemoveAll();
    auto builder = Builder();
    EXPECT_EQ(builder.BuildPlainFolder(m_record), 1);
    EXPECT_TRUE(Exists(Card("\\USRDAT\\DRIVER\\DRIVER.G2F")));
    EXPECT_TRUE(NamesIn(Card("\\USRDAT\\PROJECT")).empty());
}

TEST_F(TransferFolderBuilderTest, ExistingTransferDataIsReplacedOnlyWhenTheUserSaysYes)
{
    struct Case
    {
        int answer;
        int result;
    };
    for (const Case c : {Case{IDYES, 1}, Case{IDNO, 0}})
    {
        TempFolder target;
        m_record.m_TargetFolder = target.Path().c_str();
        const std::string card = target.Path() + "Card";
        ::CreateDirectoryA(card.c_str(), nullptr);
        ::CreateDirectoryA((card + "\\VQDATA").c_str(), nullptr);
        ::CreateDirectoryA((card + "\\VQDATA\\OLD").c_str(), nullptr);
        target.Write("Card\\VQDATA\\OLD\\Line1.ZVQ", "old");
        const size_t boxesBefore = m_boxes.Count();
        m_boxes.Queue(c.answer);
        auto builder = Builder();
        EXPECT_EQ(builder.BuildPlainFolder(m_record), c.result) << c.answer;
        const MessageBoxAnswerer::Box question = m_boxes.Boxes()[boxesBefore];
        EXPECT_EQ(question.text, "M4300 Card") << c.answer;
        EXPECT_EQ(question.type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_TRUE(IsDirectory(card + "\\VQDATA")) << "emptied, never deleted";
        EXPECT_EQ(Exists(card + "\\VQDATA\\OLD"), c.answer == IDNO);
        EXPECT_EQ(Exists(card + "\\USRDAT\\PROJECT\\MAIN.O2F"), c.answer == IDYES);
        EXPECT_EQ(Exists(card + "\\USRDAT"), c.answer == IDYES) << "made after the old package folder was emptied";
        EXPECT_EQ(Lines(1026).back(), c.answer == IDYES ? "M4306" : "M4304");
        m_progress.clear();
    }
}

TEST_F(TransferFolderBuilderTest, AVolumeWithoutMoreFreeBytesThanNeededIsRefused)
{
    // Project files 8 + 4, runtime files 3 + 6 + 5: 26 bytes to write.
    for (const uint64_t freeBytes : {26ull, 27ull})
    {
        TempFolder target;
        m_record.m_TargetFolder = target.Path().c_str();
        auto builder = Builder(freeBytes);
        const size_t boxesBefore = m_boxes.Count();
        EXPECT_EQ(builder.BuildPlainFolder(m_record), freeBytes > 26 ? 1 : 0) << freeBytes;
        EXPECT_EQ(m_boxes.Boxes()[boxesBefore].text, freeBytes > 26 ? "M4316" : "M283") << freeBytes;
        EXPECT_EQ(Exists(target.Path() + "Card\\USRDAT\\DRIVER"), freeBytes > 26) << freeBytes;
        EXPECT_EQ(Lines(1026).back(), freeBytes > 26 ? "M4306" : "M4304") << freeBytes;
    }
    TransferFolderBuilder failedQuery([](const CString&, uint64_t&) { return false; });
    EXPECT_EQ(failedQuery.HasFreeSpace("C:\\", 0), 0) << "a failed query counts as no free bytes";
}

TEST_F(TransferFolderBuilderTest, AMissingFileEndsTheBuildAtOnceWithTheFileError)
{
    struct Case
    {
        bool package;
        const char* missing;
    };
    for (const Case c : {Case{false, "Line.dat"}, Case{true, "font.bin"}, Case{false, "font.bin"}})
    {
        TempFolder target;
        m_record.m_TargetFolder = target.Path().c_str();
        const std::string moved = std::string(c.missing) + ".away";
        TempFolder& folder = std::string(c.missing) == "Line.dat" ? m_project : m_runtime;
        ::MoveFileA(folder.File(c.missing).c_str(), folder.File(moved).c_str());
        m_progress.clear();
        const size_t boxesBefore = m_boxes.Count();
        auto builder = Builder();
        EXPECT_EQ(c.package ? builder.BuildPackageFolder(m_record) : builder.BuildPlainFolder(m_record), 0)
            << c.missing;
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1) << c.missing;
        EXPECT_NE(m_boxes.Last().text.find(c.missing), std::string::npos) << m_boxes.Last().text;
        EXPECT_TRUE(NamesIn(target.Path() + "Card\\USRDAT").empty()) << c.missing;
        EXPECT_FALSE(Exists(target.Path() + "Card\\VQDATA\\Line1.ZVQ")) << c.missing;
        EXPECT_EQ(Lines(1026), (std::vector<std::string>{"M4304"})) << c.missing;
        EXPECT_EQ(ProgressCodes().back(), 1036u) << "the progress window is closed";
        ::MoveFileA(folder.File(moved).c_str(), folder.File(c.missing).c_str());
    }
}

TEST_F(TransferFolderBuilderTest, EmptyingTheOldTransferDataNeverFollowsALinkOutOfIt)
{
    m_project.Write("precious.dat", "keep me");
    ::CreateDirectoryA(Card().c_str(), nullptr);
    ::CreateDirectoryA(Card("\\VQDATA").c_str(), nullptr);
    const std::string link = Card("\\VQDATA\\link");
    const std::string project = m_project.Path().substr(0, m_project.Path().size() - 1);
    if (!::CreateSymbolicLinkA(link.c_str(), project.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) ||
        (::GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "no directory links on this file system";
    EXPECT_EQ(TransferFolderBuilder::EmptyFolderTree(Card("\\VQDATA").c_str()), 1);
    EXPECT_FALSE(Exists(link));
    EXPECT_EQ(TempFolder::Read(m_project.File("precious.dat")), "keep me");
}

TEST_F(TransferFolderBuilderTest, AProjectFileThatCannotBeWrittenStopsTheCopiesAndFailsTheBuild)
{
    // A file in the place of the plain folder: nothing can be written below it.
    ::CreateDirectoryA(Card().c_str(), nullptr);
    m_target.Write("Card\\USRDAT", "in the way");
    auto builder = Builder();
    EXPECT_EQ(builder.BuildPlainFolder(m_record), 0);
    EXPECT_EQ(Lines(1025).front(), "M4301 Main.o2f...");
    EXPECT_EQ(Lines(1026), (std::vector<std::string>{"M4302", "M4304", "M4304"}))
        << "no further project file is tried after the first failure";
    EXPECT_EQ(m_boxes.Boxes().back().text.find("M4307"), std::string::npos);
}

TEST_F(TransferFolderBuilderTest, CopyTransferFileNamesTheMissingSourceAndWritesUpperCaseNames)
{
    EXPECT_EQ(TransferFolderBuilder::CopyTransferFile(m_project.File("Main.o2f").c_str(),
                                                      m_target.File("copy.bin").c_str()),
              1);
    EXPECT_EQ(NamesIn(m_target.Path().substr(0, m_target.Path().size() - 1)),
              (std::vector<std::string>{"COPY.BIN"}));
    EXPECT_EQ(TransferFolderBuilder::CopyTransferFile(m_project.File("none.bin").c_str(),
                                                      m_target.File("none.bin").c_str()),
              0);
    EXPECT_EQ(m_boxes.Last().text.rfind("A42A43", 0), 0u) << m_boxes.Last().text;
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(Exists(m_target.File("NONE.BIN")));
}

TEST_F(TransferFolderBuilderTest, ThePackageFormPacksTheProjectAndCopiesTheExtrasBesideIt)
{
    AddPictureData();
    m_listedPictures = {"Pump.bmp", "..\\Line.dat"}; // a name that leads out is not copied
    ::CreateDirectoryA(m_project.File("SLib").c_str(), nullptr);
    m_project.Write("SLib\\Bell.wav", "RING");
    m_soundFiles = {"Bell.wav"};
    ::CreateDirectoryA(m_project.File("MLib").c_str(), nullptr);
    m_project.Write("MLib\\movie.lst", "MOVIES");
    m_runtime.Write("Data.csv", "1,2");
    m_runtime.Write("Notes.txt", "skip");
    m_record.m_RecipeFiles.Add(m_runtime.File("Notes.txt").c_str());
    m_record.m_RecipeFiles.Add(m_runtime.File("Data.csv").c_str());
    m_record.m_RecipeOption = 1;
    auto builder = Builder();
    ASSERT_EQ(builder.BuildPackageFolder(m_record), 1);

    EXPECT_EQ(NamesIn(Card("\\VQDATA")), (std::vector<std::string>{"Line1.ZVQ"}));
    EXPECT_EQ(NamesIn(Card("\\RECIPE")), (std::vector<std::string>{"DATA.CSV"}));
    EXPECT_EQ(NamesIn(Card("\\PICTURE")), (std::vector<std::string>{"PUMP.BMP"}));
    EXPECT_EQ(m_pictureContainer, m_project.File("Line1.pcx"));
    EXPECT_EQ(TempFolder::Read(Card("\\SOUND\\BELL.WAV")), "RING");
    EXPECT_EQ(TempFolder::Read(Card("\\MOVIE\\MOVIE.LST")), "MOVIES");
    EXPECT_FALSE(Exists(Card("\\USRDAT")));
    EXPECT_FALSE(Exists(m_target.File("Line.dat")));
    EXPECT_EQ(Lines(1025).front(), "M4301 Data.csv...");
}

TEST_F(TransferFolderBuilderTest, TheSeriesTableChoosesTheFolderForm)
{
    auto builder = Builder();
    EXPECT_EQ(builder.BuildSeriesFolder(TransferFolderForm::Package, m_record), 1);
    EXPECT_TRUE(Exists(Card("\\VQDATA\\Line1.ZVQ")));
    m_boxes.Queue(IDYES);
    EXPECT_EQ(builder.BuildSeriesFolder(TransferFolderForm::Plain, m_record), 1);
    EXPECT_TRUE(Exists(Card("\\USRDAT\\PROJECT\\MAIN.O2F")));
    EXPECT_TRUE(NamesIn(Card("\\VQDATA")).empty()) << "the package of the other form was emptied";
}

TEST_F(TransferFolderBuilderTest, AProjectFileNamedByItsFullPathIsReadFromThere)
{
    m_record.m_ProjectFiles.Add(m_runtime.Write("Saved.m2f", "SAVED").c_str());
    auto builder = Builder();
    ASSERT_EQ(builder.BuildPlainFolder(m_record), 1);
    EXPECT_EQ(TempFolder::Read(Card("\\USRDAT\\PROJECT\\SAVED.M2F")), "SAVED");
    EXPECT_EQ(Lines(1025)[2], "M4301 Saved.m2f...");
}
} // namespace TransferFolderBuilderTests
