// The picture files of format 2.90 through requests 1033 and 1035 of the installed Mivo 2.90 library
// and the rebuild's picture step (1043): "Picture.dat" with the pictures' file types but no memory-card
// flags; the picture bundle (its index size, one 8-byte index entry a picture by ascending number, each
// picture's 12-byte header, its data and its padded "library\name") and its packed copy, built from
// the tables with ExpectedBytes; the restore of the packed bundle into the picture manager with
// "Picture.dat" written anew, and a bundle naming a picture outside the picture folder refused.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CString.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format290/Serializer290Builds.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "FigureLibraryDouble.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ObjectsFileBytes.h"
#include "MessageBoxAnswerer.h"
#include "OlderPictureFilesFixture.h"
#include "PictureFiles410Fixture.h"
#include "PictureLibraryRows.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "TempFolder.h"

namespace PictureFiles290Tests
{
using PictureLibraryRows::PictureRow;
constexpr uint32_t kPacked = PictureEntryBase::kCompressed;
constexpr uint32_t kCard = PictureEntryBase::kStoredInConfiguration;

const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pbd"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pbz"}};

// A record's header: data size, row length, row count, coded flag, 0, record type 0 (a picture).
std::string Header(uint32_t length, int rowLength, int rows, int coded)
{
    return ExpectedBytes().U32(length).I16(rowLength).I16(rows).U8(coded).U8(0).U16(0).Bytes();
}

// Three pictures out of number order: a bitmap of a library (file type 1), one without a library whose
// entry carries the card flag this format does not keep (a name of five characters), and a JPEG without
// a library (file type 4, a name of four characters).
std::vector<PictureRow> GoldenPictures()
{
    return {
        {7, "Pump", 1, 4, 2, 0, "BMpumpXY", "Pumps"},
        {5, "Tank5", 1, 3, 2, kCard, std::string("ABC\0DEF\0", 8), ""},
        {3, "Logo", 4, 4, 1, 0, "jpgs", ""},
    };
}

std::string GoldenBundle()
{
    return ExpectedBytes()
        .U32(4 + 3 * 8)
        .U16(3).U16(0).U32(0)
        .U16(5).U16(0).U32(12 + 4 + 8)
        .U16(7).U16(0).U32(24 + 28)
        .Raw(Header(4, 4, 1, 0)).Raw("jpgs").Raw(std::string("Logo\0\0\0\0", 8))
        .Raw(Header(8, 3, 2, 0)).Raw(std::string("ABC\0DEF\0", 8)).Raw(std::string("Tank5\0\0\0", 8))
        .Raw(Header(8, 4, 2, 0)).Raw("BMpumpXY").PaddedText("Pumps\\Pump")
        .Bytes();
}

class PictureFiles290Test : public OlderPictureFilesFixture
{
protected:
    PictureFiles290Test()
        : OlderPictureFilesFixture("Mivo\\MivoSerialization_290.dll", kExtensions, &AnswerColoursAndVersion)
    {
        m_pictures = GoldenPictures();
    }

    LRESULT RebuildPictures(CCrossRefRegistry& collector)
    {
        return ser410::RebuildPictureStep(ser290::kMivo290Profile, m_project.Path().c_str(), "Line", collector);
    }
};

TEST_F(PictureFiles290Test, SaveWritesPictureDatWithFileTypesAndTheBundleByItsTables)
{
    ASSERT_EQ(Save(ListOf(m_pictures)), 1) << LastBox();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pbd")), GoldenBundle());
    EXPECT_EQ(Expanded(ProjectFile("pbz")), GoldenBundle());

    const SectionKeys expected = {
        {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Pumps"}}},
        {"LIB1", {{"PCNT", "1"}, {"LNM", "Pumps"}}},
        {"LIB2", {{"PCNT", "2"}, {"LNM", ""}}},
        {"PIC1-1", {{"PID", "7"}, {"PNAME", "Pump"}, {"PFILETYPE", "1"}, {"OC", "0"}, {"COMPRESS", "0"}}},
        {"PIC2-1", {{"PID", "5"}, {"PNAME", "Tank5"}, {"PFILETYPE", "1"}, {"OC", "0"}, {"COMPRESS", "0"}}},
        {"PIC2-2", {{"PID", "3"}, {"PNAME", "Logo"}, {"PFILETYPE", "4"}, {"OC", "0"}, {"COMPRESS", "0"}}},
    };
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), expected);

    CPictureLibraryList read;
    ASSERT_EQ(Load(read), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 2);
    EXPECT_EQ(Picture(read, 1, 1).m_FileType, 4);
    EXPECT_EQ(Picture(read, 1, 0).m_Flags, 0u) << "no card flag in this format";
}

// A project without "Picture.dat" reads as one without libraries, and the read leaves the folder as it
// was: no empty file is made for it.
TEST_F(PictureFiles290Test, AMissingPictureDatReadsAsNoLibrariesAndIsNotCreated)
{
    ASSERT_FALSE(Exists(m_project.File("Picture.dat")));
    CPictureLibraryList read;
    EXPECT_EQ(Load(read), 1) << LastBox();
    EXPECT_EQ(read.m_Libraries.GetSize(), 0);
    EXPECT_FALSE(Exists(m_project.File("Picture.dat")));
}

// The rebuild's picture step restores the packed bundle: each picture's rows, bottom row first, go to
// the picture manager under "LIB\<name>.SBP", every picture read is listed as packed, and
// "Picture.dat" is written from the restored list with the uses collected.
TEST_F(PictureFiles290Test, TheRebuildRestoresThePackedBundleAndWritesPictureDat)
{
    WritePacked(GoldenBundle());
    CCrossRefRegistry collector;
    NumberUseRef gauge;
    gauge.m_Number = 7;
    gauge.m_PartName = "Gauge";
    collector.AddPictureUse(3, 0, 2, gauge);
    ASSERT_EQ(RebuildPictures(collector), 1) << LastBox();
    const std::string lib = m_project.Path() + "LIB\\";
    ASSERT_EQ(m_stored.size(), 3u);
    EXPECT_EQ(m_stored[0].path, lib + "Logo.SBP");
    EXPECT_EQ(m_stored[1].rows, std::string("DEF\0ABC\0", 8));
    EXPECT_EQ(m_stored[2].path, lib + "Pump.SBP");
    EXPECT_EQ(m_stored[2].rows, "mpXYBMpu");

    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    EXPECT_EQ(keys.at("LIB").at("LCNT"), "2");
    const std::map<std::string, std::string> pump = {{"PID", "7"},      {"PNAME", "Pump"}, {"PFILETYPE", "0"},
                                                     {"OC", "1"},       {"COMPRESS", "1"}, {"1", "1,3,0,0,2,Gauge"}};
    EXPECT_EQ(keys.at("PIC2-1"), pump);
}

// A bundle naming a picture outside the picture folder (a drive, a step up the tree) is refused
// whole: nothing is stored and "Picture.dat" is not written.
TEST_F(PictureFiles290Test, ABundleNamingAPictureOutsideThePictureFolderIsRefused)
{
    const std::pair<std::string, std::string> names[] = {{"Tank5", "C:Tk5"}, {"Pumps\\Pump", "Pumps\\..\\P"}};
    for (const auto& [stored, unsafe] : names)
    {
        std::string bundle = GoldenBundle();
        bundle.replace(bundle.find(stored), stored.size(), unsafe);
        WritePacked(bundle);
        m_stored.clear();
        CCrossRefRegistry collector;
        EXPECT_EQ(RebuildPictures(collector), 0) << unsafe;
        EXPECT_TRUE(m_stored.empty()) << unsafe;
        EXPECT_EQ(::GetFileAttributesA(m_project.File("Picture.dat").c_str()), INVALID_FILE_ATTRIBUTES) << unsafe;
    }
}

// Seeded mutants of the bundle are restored whole or not at all: a refused one stores nothing and
// writes no "Picture.dat".
TEST_F(PictureFiles290Test, SeededMutantsOfTheBundleAreRestoredWholeOrNotAtAll)
{
    std::mt19937 random(2904);
    const int refused = RefusedMutants(GoldenBundle(), random, 120, "bundle ",
                                       [this](const std::string& bytes, const std::string& label) -> LRESULT
                                       {
                                           WritePacked(bytes);
                                           ::DeleteFileA(m_project.File("Picture.dat").c_str());
                                           m_stored.clear();
                                           CCrossRefRegistry collector;
                                           const LRESULT answer = RebuildPictures(collector);
                                           if (answer == 0)
                                           {
                                               EXPECT_TRUE(m_stored.empty()) << label;
                                               EXPECT_FALSE(Exists(m_project.File("Picture.dat"))) << label;
                                           }
                                           return answer;
                                       });
    EXPECT_GT(refused, 0);
}

// An objects picture (file type 12) stands in the bundle as its figure block, whose head is the
// record's header with the record type 1, then its name; the restore hands it to the current format's
// serializer, which writes it as an objects file in the picture folder.
class PictureObjects290Test : public PictureFiles290Test
{
protected:
    PictureObjects290Test()
    {
        m_vectorLine = m_figures.Add(Line(10, 20, 30, 20));
        m_pictures = {{4, "Arrow", 12, 21, 1, 0, "", "Shapes"}};
    }
    static std::string FigureBlock(int left, int top)
    {
        return Block(LineRecord(left, top, 21, 1, 0, 0, 20, 0), 1, 21, 1);
    }
    static std::string ObjectsBundle()
    {
        return ExpectedBytes()
            .U32(4 + 8)
            .U16(4).U16(0).U32(0)
            .Raw(FigureBlock(10, 20)).PaddedText("Shapes\\Arrow")
            .Bytes();
    }

    FigureLibraryDouble m_figures{m_process};
};

TEST_F(PictureObjects290Test, AnObjectsPictureStandsInTheBundleAsItsFigureBlockAndIsRestoredAsAnObjectsFile)
{
    ASSERT_EQ(Save(ListOf(m_pictures)), 1) << LastBox();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pbd")), ObjectsBundle());
    EXPECT_EQ(Expanded(ProjectFile("pbz")), ObjectsBundle());

    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    ::DeleteFileA(m_project.File("Picture.dat").c_str());
    CCrossRefRegistry collector;
    const LRESULT restored = RebuildPictures(collector);
    AfxFreeLibrary(current);
    ASSERT_EQ(restored, 1) << LastBox();
    const std::string path = m_project.File("LIB\\Arrow.NMF");
    EXPECT_EQ(TempFolder::Read(path), StandAlone(FigureBlock(0, 0), path));
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    EXPECT_EQ(keys.at("LIB1").at("LNM"), "Shapes");
    EXPECT_EQ(keys.at("PIC1-1").at("PFILETYPE"), "12");
}
} // namespace PictureFiles290Tests
