// The picture files of format 2.70 through requests 1033 and 1035 of the installed Cimo 2.70 library:
// "Picture.dat" without file types or memory-card flags, and the library data file (the data start,
// one 8-byte index entry a picture by ascending number, then each picture's 12-byte header, its data
// and its padded "library\name") with its packed copy, built from the tables with ExpectedBytes. The
// packed copy reads back into the picture manager with its rows bottom row first; damage of the data
// file is refused whole, touching nothing, and "Picture.dat" reads what it holds. The rebuild's picture step writes the collected uses in
// this format's keys.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "CString.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format270/Files/PictureFileRequests270.h"
#include "Format270/Serializer270Builds.h"
#include "MessageBoxAnswerer.h"
#include "OlderPictureFilesFixture.h"
#include "PictureLibraryRows.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "TempFolder.h"

namespace PictureFiles270Tests
{
using PictureLibraryRows::PictureRow;
constexpr uint32_t kPacked = PictureEntryBase::kCompressed;
constexpr uint32_t kCard = PictureEntryBase::kStoredInConfiguration;

const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pld"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "plz"}};

std::string Header(uint32_t length, int rowLength, int rows, int packed)
{
    return ExpectedBytes().U32(length).I16(rowLength).I16(rows).U8(packed).U16(0).U8(0).Bytes();
}

// The bytes the codec packs one row "xy" of two bytes into (its stride 4).
std::string PackedLogoRows(TempFolder& scratch)
{
    scratch.Write("logo.rows", std::string("xy\0\0", 4));
    EXPECT_EQ(CPictureLibraryCodec().CompressFile(scratch.File("logo.rows").c_str(),
                                                   scratch.File("logo.packed").c_str()),
              1);
    return TempFolder::Read(scratch.File("logo.packed"));
}

// Three pictures given out of number order: a packed one without a library (name of four characters),
// one kept on the memory card, which this format does not know (five characters), and one of a library.
std::vector<PictureRow> GoldenPictures(const std::string& packedLogo)
{
    return {
        {7, "Pump", 1, 4, 2, 0, "BMpumpXY", "Pumps"},
        {3, "Logo", 0, 2, 1, kPacked, packedLogo, ""},
        {5, "Tank5", 0, 3, 2, kCard, std::string("ABC\0DEF\0", 8), ""},
    };
}

// Entries of 12 + data + padded name bytes: "Logo" takes four zero bytes, "Tank5" three.
std::string GoldenDataFile(const std::string& packedLogo)
{
    const uint32_t logo = 12 + static_cast<uint32_t>(packedLogo.size()) + 8;
    return ExpectedBytes()
        .U32(4 + 3 * 8)
        .I16(3).U16(0).U32(0)
        .I16(5).U16(0).U32(logo)
        .I16(7).U16(0).U32(logo + 28)
        .Raw(Header(static_cast<uint32_t>(packedLogo.size()), 2, 1, 1)).Raw(packedLogo).Raw(std::string("Logo\0\0\0\0", 8))
        .Raw(Header(8, 3, 2, 0)).Raw(std::string("ABC\0DEF\0", 8)).Raw(std::string("Tank5\0\0\0", 8))
        .Raw(Header(8, 4, 2, 0)).Raw("BMpumpXY").PaddedText("Pumps\\Pump")
        .Bytes();
}

class PictureFiles270Test : public OlderPictureFilesFixture
{
protected:
    PictureFiles270Test() : OlderPictureFilesFixture("Cimo\\CimoSerialization_270.dll", kExtensions)
    {
        m_packedLogo = PackedLogoRows(m_scratch);
        m_pictures = GoldenPictures(m_packedLogo);
    }

    LRESULT ImportPacked(CPictureLibraryList& list)
    {
        ser410::CPictureTransferFiles files(ser270::kPictureFiles270);
        return files.ImportPackedPictures(m_project.Path().c_str(), list, "Line");
    }

    std::string m_packedLogo;
};

TEST_F(PictureFiles270Test, SaveWritesPictureDatAndTheLibraryDataFileByTheirTablesWithItsPackedCopy)
{
    m_project.Write("Line", "plain file"); // a card file name without extension would name it
    ASSERT_EQ(Save(ListOf(m_pictures)), 1) << LastBox();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), GoldenDataFile(m_packedLogo));
    EXPECT_EQ(Expanded(ProjectFile("plz")), GoldenDataFile(m_packedLogo));
    EXPECT_EQ(TempFolder::Read(m_project.File("Line")), "plain file");
    EXPECT_EQ(m_boxes.Count(), 0u);

    const SectionKeys expected = {
        {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Pumps"}}},
        {"LIB1", {{"PCNT", "1"}, {"LNM", "Pumps"}}},
        {"LIB2", {{"PCNT", "2"}, {"LNM", ""}}},
        {"PIC1-1", {{"PID", "7"}, {"PNAME", "Pump"}, {"OC", "0"}, {"COMPRESS", "0"}}},
        {"PIC2-1", {{"PID", "3"}, {"PNAME", "Logo"}, {"OC", "0"}, {"COMPRESS", "1"}}},
        {"PIC2-2", {{"PID", "5"}, {"PNAME", "Tank5"}, {"OC", "0"}, {"COMPRESS", "0"}}},
    };
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), expected);
}

// No pictures: "Picture.dat" counts none and the data file is its head alone.
TEST_F(PictureFiles270Test, AnEmptyListWritesTheHeadAlone)
{
    m_pictures.clear();
    ASSERT_EQ(Save(ListOf(m_pictures)), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), ExpectedBytes().U32(4).Bytes());
    const SectionKeys expected = {{"LIB", {{"LCNT", "0"}, {"LASTLNM", "Pumps"}}}};
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), expected);
}

// "Picture.dat" loads back into the list it was written from, uses and all, a use's name keeping its
// commas; a section written in parts, as a file of many uses is, reads whole.
TEST_F(PictureFiles270Test, PictureDatLoadsBackWithItsUsesAndSectionsWrittenInParts)
{
    CPictureLibraryList list = ListOf(m_pictures);
    auto* use = new IndexedTextRecord();
    use->m_Index = 1;
    use->m_ScreenNumber = 12;
    use->m_ObjectNumber = 4;
    use->m_Text = "Gauge, left";
    list.GetLibrary(0)->m_Pictures[0]->m_References.Add(TakeOwnership(use));
    ASSERT_EQ(Save(list), 1);
    CPictureLibraryList read;
    ASSERT_EQ(Load(read), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 2);
    EXPECT_STREQ(read.m_LastLibraryName, "Pumps");
    const CPictureEntry& pump = Picture(read, 0, 0);
    EXPECT_EQ(pump.m_PictureNumber, 7);
    EXPECT_STREQ(pump.m_LibraryName, "Pumps");
    ASSERT_EQ(pump.m_References.GetSize(), 1);
    const auto& readUse = *static_cast<const IndexedTextRecord*>(pump.m_References.GetAt(0));
    EXPECT_EQ(readUse.m_Index, 1);
    EXPECT_EQ(readUse.m_ScreenNumber, 12u);
    EXPECT_EQ(readUse.m_ObjectNumber, 4u);
    EXPECT_STREQ(readUse.m_Text, "Gauge, left");
    EXPECT_EQ(Picture(read, 1, 0).m_Flags, kPacked);
    EXPECT_EQ(Picture(read, 1, 1).m_Flags, 0u) << "no card flag in this format";

    // 120 uses in three parts of one section, as the flushing of a large file leaves them.
    const std::string path = m_project.File("Picture.dat");
    DeleteFileA(path.c_str());
    {
        CIniFile ini(path.c_str(), 1);
        ini.SetWholeFileMode(TRUE);
        ASSERT_TRUE(ini.Open(TRUE));
        ini.WriteInt("LCNT", 1, "LIB");
        ini.WriteInt("PCNT", 1, "LIB1");
        ini.WriteString("LNM", "Pumps", "LIB1");
        ini.WriteInt("PID", 7, "PIC1-1");
        ini.WriteInt("OC", 120, "PIC1-1");
        for (int item = 1; item <= 120; ++item)
        {
            if (item == 51 || item == 101)
                ini.Save();
            CString line;
            line.Format("1,%d,0,0,2,Part", item);
            CString key;
            key.Format("%d", item);
            ini.WriteString(key, line, "PIC1-1");
        }
        ini.Save();
    }
    CPictureLibraryList many;
    ASSERT_EQ(Load(many), 1);
    ASSERT_EQ(Picture(many, 0, 0).m_References.GetSize(), 120);
    EXPECT_EQ(static_cast<const IndexedTextRecord*>(Picture(many, 0, 0).m_References.GetAt(119))->m_ScreenNumber, 120u);
}

// A "Picture.dat" naming more libraries, pictures or uses than it holds reads what it holds, the count
// stopping at the highest entry there, with no message.
TEST_F(PictureFiles270Test, APictureDatNamingMoreThanItHoldsReadsWhatItHolds)
{
    const struct
    {
        const char* name;
        int libraries, pictures, uses;
    } cases[] = {{"whole", 1, 1, 1}, {"a library more", 2, 1, 1}, {"a picture more", 1, 2, 1},
                 {"a use more", 1, 1, 2}, {"a huge count", 1, 0x7FFFFFFF, 1}};
    const std::string path = m_project.File("Picture.dat");
    for (const auto& c : cases)
    {
        PictureLibraryRows::WriteCountedPictureDat(path, c.libraries, c.pictures, c.uses);
        CPictureLibraryList read;
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Load(read), 1) << c.name;
        ASSERT_EQ(read.m_Libraries.GetSize(), 1) << c.name;
        ASSERT_EQ(read.GetLibrary(0)->m_Pictures.GetSize(), 1) << c.name;
        EXPECT_EQ(Picture(read, 0, 0).m_PictureNumber, 4) << c.name;
        EXPECT_EQ(Picture(read, 0, 0).m_References.GetSize(), 1) << c.name;
        EXPECT_EQ(m_boxes.Count() - boxes, 0u) << c.name;
    }
}

// A save whose data file cannot be built (a picture's data not given, a name that would leave the
// picture folder on reading back) answers 0, keeps the old data file and packs nothing.
TEST_F(PictureFiles270Test, ASaveThatCannotBuildTheDataFileAnswersZeroAndPacksNothing)
{
    const struct
    {
        const char* name;
        bool giveData;
        const char* pictureName;
    } cases[] = {{"no data", false, "Pump"}, {"a name up the tree", true, "..\\Pump"}, {"a drive", true, "C:Pump"}};
    for (const auto& c : cases)
    {
        m_project.Write("Line.pld", "old data");
        DeleteFileA(ProjectFile("plz").c_str());
        m_giveData = c.giveData;
        m_pictures = {{7, c.pictureName, 1, 4, 2, 0, "BMpumpXY", "Pumps"}};
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Save(ListOf(m_pictures)), 0) << c.name;
        EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), "old data") << c.name;
        EXPECT_FALSE(Exists(ProjectFile("plz"))) << c.name;
        EXPECT_EQ(m_boxes.Count() - boxes, c.giveData ? 1u : 0u) << c.name;
    }
}

// The packed copy reads back: each picture's rows, bottom row first, go to the picture manager under
// "LIB\<name>.SBP" (a packed picture unpacked first); a name without a library joins "Pic_Lib", and
// every picture read is listed as packed. The expansion stands as the data file.
TEST_F(PictureFiles270Test, ThePackedCopyReadsBackIntoThePictureManagerWithItsRowsReversed)
{
    WritePacked(GoldenDataFile(m_packedLogo));
    CPictureLibraryList list;
    ASSERT_EQ(ImportPacked(list), 1) << LastBox();
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_STREQ(list.GetLibrary(0)->m_LibraryName, "Pic_Lib");
    EXPECT_STREQ(list.GetLibrary(1)->m_LibraryName, "Pumps");
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 2);
    const CPictureEntry& tank = Picture(list, 0, 1);
    EXPECT_STREQ(tank.m_PictureName, "Tank5");
    EXPECT_EQ(tank.m_PictureNumber, 5);
    EXPECT_EQ(tank.m_Width, 3);
    EXPECT_EQ(tank.m_Height, 2);
    EXPECT_EQ(tank.m_Flags, kPacked);
    const std::string lib = m_project.Path() + "LIB\\";
    ASSERT_EQ(m_stored.size(), 3u);
    EXPECT_EQ(m_stored[0].path, lib + "Logo.SBP");
    EXPECT_EQ(m_stored[0].rows, std::string("xy\0\0", 4));
    EXPECT_EQ(m_stored[1].rows, std::string("DEF\0ABC\0", 8));
    EXPECT_EQ(m_stored[2].path, lib + "Pump.SBP");
    EXPECT_EQ(m_stored[2].rows, "mpXYBMpu");
    EXPECT_EQ(m_stored[2].number, 7);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), GoldenDataFile(m_packedLogo));
    EXPECT_FALSE(Exists(m_project.File("TempCompressed.sbp")));
    EXPECT_FALSE(Exists(m_project.File("TempDeCompressed.sbp")));
}

// Damage is refused whole: a count, data size or name running past the file, rows that are not the
// header's rows, a name leaving the picture folder, a number twice; nothing is stored or listed and
// the data file is not replaced. Seeded mutants are read whole or refused the same way.
TEST_F(PictureFiles270Test, DamagedDataFilesAreRefusedWhole)
{
    const std::string golden = GoldenDataFile(m_packedLogo);
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string bytes = golden;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const std::string tankHeader = Header(8, 3, 2, 0);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut in the index", golden.substr(0, 14)},
        {"cut in a name", golden.substr(0, golden.size() - 3)},
        {"data start past the file", replaced(ExpectedBytes().U32(28).Bytes(), ExpectedBytes().U32(0x7FFFFFF0).Bytes())},
        {"data size past the file", replaced(tankHeader, Header(0xFFFFFF00u, 3, 2, 0))},
        {"rows not the data", replaced(tankHeader, Header(8, 3, 3, 0))},
        {"a name leaving the folder", replaced(std::string("Tank5", 5), "C:Tk5")},
        {"a number twice", replaced(ExpectedBytes().I16(5).Bytes(), ExpectedBytes().I16(3).Bytes())},
    };
    for (const auto& [name, bytes] : cases)
    {
        m_project.Write("Line.pld", "old data");
        WritePacked(bytes);
        m_stored.clear();
        CPictureLibraryList list;
        EXPECT_EQ(ImportPacked(list), 0) << name;
        EXPECT_EQ(list.m_Libraries.GetSize(), 0) << name;
        EXPECT_TRUE(m_stored.empty()) << name;
        EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), "old data") << name;
    }

    std::mt19937 random(2703);
    int refused = 0;
    for (int index = 0; index < 150; ++index)
    {
        WritePacked(Mutate(golden, random));
        m_stored.clear();
        CPictureLibraryList list;
        if (ImportPacked(list) == 0)
        {
            ++refused;
            EXPECT_EQ(list.m_Libraries.GetSize(), 0) << index;
            EXPECT_TRUE(m_stored.empty()) << index;
        }
    }
    EXPECT_GT(refused, 0);

    // A packed file cut short does not expand.
    WritePacked(golden);
    const std::string packed = TempFolder::Read(ProjectFile("plz"));
    m_project.Write("Line.plz", packed.substr(0, packed.size() / 2));
    CPictureLibraryList list;
    EXPECT_EQ(ImportPacked(list), 0);
    EXPECT_TRUE(m_stored.empty());
}

// The rebuild's step: "Picture.dat" read in this format's keys, its old uses replaced by the collected
// ones and written back in the same keys; a damaged one gives the entries it holds.
TEST_F(PictureFiles270Test, TheRebuildStepWritesTheCollectedUsesInThisFormatsKeys)
{
    CPictureLibraryList list = ListOf(m_pictures);
    auto* old = new IndexedTextRecord();
    old->m_Text = "gone";
    list.GetLibrary(0)->m_Pictures[0]->m_References.Add(TakeOwnership(old));
    ASSERT_EQ(Save(list), 1);
    CCrossRefRegistry collector;
    NumberUseRef gauge;
    gauge.m_Number = 7;
    gauge.m_PartName = "Gauge";
    collector.AddPictureUse(3, 0, 2, gauge);
    ASSERT_EQ(ser270::RebuildPictureStep(ser270::kCimo270Profile, m_project.Path().c_str(), "Line", collector), 1);
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    const std::map<std::string, std::string> pump = {
        {"PID", "7"}, {"PNAME", "Pump"}, {"OC", "1"}, {"COMPRESS", "0"}, {"1", "1,3,0,0,2,Gauge"}};
    EXPECT_EQ(keys.at("PIC1-1"), pump);
    EXPECT_EQ(keys.at("PIC2-1").at("OC"), "0");

    // A file that counts more libraries than it holds gives the step the ones it holds.
    PictureLibraryRows::WriteCountedPictureDat(m_project.File("Picture.dat"), 3, 1, 1);
    EXPECT_EQ(ser270::RebuildPictureStep(ser270::kCimo270Profile, m_project.Path().c_str(), "Line", collector), 1);
    const SectionKeys rewritten = ReadSectionKeys(m_project.File("Picture.dat"), true);
    EXPECT_EQ(rewritten.at("LIB").at("LCNT"), "1");
    EXPECT_EQ(rewritten.at("PIC1-1").at("PID"), "4");
    EXPECT_EQ(rewritten.at("PIC1-1").at("OC"), "0") << "picture 4 has no collected use";
}
// A folder with the packed copy: the rebuild's step hands its pictures to the picture manager, as a
// conversion of the project needs them, and keeps "Picture.dat"'s libraries; a packed copy that does
// not read fails the step and leaves "Picture.dat" as it was.
TEST_F(PictureFiles270Test, TheRebuildStepHandsThePackedPicturesToThePictureManager)
{
    ASSERT_EQ(Save(ListOf(m_pictures)), 1);
    m_stored.clear();
    CCrossRefRegistry collector;
    ASSERT_EQ(
        ser270::RebuildPictureStep(ser270::kCimo270Profile, m_project.Path().c_str(), "Line", collector), 1);
    ASSERT_EQ(m_stored.size(), 3u);
    EXPECT_EQ(m_stored[2].path, m_project.Path() + "LIB\\Pump.SBP");
    EXPECT_EQ(m_stored[2].number, 7);
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    EXPECT_EQ(keys.at("PIC1-1").at("PNAME"), "Pump");

    const std::string picturesBefore = TempFolder::Read(m_project.File("Picture.dat"));
    const std::string packed = TempFolder::Read(ProjectFile("plz"));
    m_project.Write("Line.plz", packed.substr(0, packed.size() / 2));
    m_stored.clear();
    EXPECT_EQ(
        ser270::RebuildPictureStep(ser270::kCimo270Profile, m_project.Path().c_str(), "Line", collector), 0);
    EXPECT_TRUE(m_stored.empty());
    EXPECT_EQ(TempFolder::Read(m_project.File("Picture.dat")), picturesBefore);
}
} // namespace PictureFiles270Tests
