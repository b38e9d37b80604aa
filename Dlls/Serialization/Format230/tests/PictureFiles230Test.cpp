// The picture files of format 2.30 through requests 1033 and 1035 of the installed Lobi 2.30 library:
// "Picture.dat" without file types, memory-card or packed flags, and the picture transfer file (the
// data start H = 4 + 8N, one index entry a picture by ascending number, then each picture's block: data
// size, row width, row count, the rows, the padded name and a zero word) with its packed copy, built
// from the tables with ExpectedBytes. The import hands each picture's rows, bottom row first, to the
// picture manager; damage is refused whole, touching nothing.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "CString.h"
#include "ExpectedBytes.h"
#include "Format230/Serializer230Builds.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "FormatProfile.h"
#include "OlderPictureFilesFixture.h"
#include "PictureLibraryRows.h"
#include "Records/Values/IndexedTextRecord.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"
#include "SideFiles/IFreeSpaceQuery.h"
#include "TempFolder.h"

namespace PictureFiles230Tests
{
using PictureLibraryRows::PictureRow;
constexpr uint32_t kPacked = PictureEntryBase::kCompressed;

const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pld"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "plz"}};

const ser410::CPictureTransferFiles::Layout& Layout230()
{
    return ser410::CPictureTransferFiles::LayoutOf(ser230::kLobi230Profile);
}

std::string Head(uint32_t size, int16_t rowWidth, int16_t rows)
{
    return ExpectedBytes().U32(size).I16(rowWidth).I16(rows).Bytes();
}

// Given out of number order: a name of four characters without a folder, one of five, one of a folder.
std::vector<PictureRow> GoldenPictures()
{
    return {
        {7, "Pump", 1, 4, 2, 0, "BMpumpXY", "Pumps"},
        {3, "Logo", 0, 2, 1, 0, std::string("xy\0\0", 4), ""},
        {5, "Tank5", 0, 3, 2, 0, std::string("ABC\0DEF\0", 8), ""},
    };
}

// Blocks of 8 + data + padded name + 4 bytes: "Logo" takes four zero bytes, "Tank5" three.
std::string GoldenTransferFile()
{
    return ExpectedBytes()
        .U32(4 + 3 * 8)
        .I16(3).I16(0).U32(0)
        .I16(5).I16(0).U32(24)
        .I16(7).I16(0).U32(52)
        .Raw(Head(4, 2, 1)).Raw(std::string("xy\0\0", 4)).Raw(std::string("Logo\0\0\0\0", 8)).U32(0)
        .Raw(Head(8, 3, 2)).Raw(std::string("ABC\0DEF\0", 8)).Raw(std::string("Tank5\0\0\0", 8)).U32(0)
        .Raw(Head(8, 4, 2)).Raw("BMpumpXY").PaddedText("Pumps\\Pump").U32(0)
        .Bytes();
}

class PictureFiles230Test : public OlderPictureFilesFixture
{
protected:
    PictureFiles230Test() : OlderPictureFilesFixture("Lobi\\LobiSerialization_230.dll", kExtensions)
    {
        m_pictures = GoldenPictures();
    }

    LRESULT ImportPacked(CPictureLibraryList& list)
    {
        ser410::CPictureTransferFiles files(Layout230());
        return files.ImportPackedPictures(m_project.Path().c_str(), list, "Line");
    }
};

TEST_F(PictureFiles230Test, SaveWritesPictureDatAndTheTransferFileByTheirTablesWithItsPackedCopy)
{
    ASSERT_EQ(Save(ListOf(m_pictures)), 1) << LastBox();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), GoldenTransferFile());
    EXPECT_EQ(Expanded(ProjectFile("plz")), GoldenTransferFile());
    EXPECT_EQ(m_boxes.Count(), 0u);
    const SectionKeys expected = {
        {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Pumps"}}},
        {"LIB1", {{"PCNT", "1"}, {"LNM", "Pumps"}}},
        {"LIB2", {{"PCNT", "2"}, {"LNM", ""}}},
        {"PIC1-1", {{"PID", "7"}, {"PNAME", "Pump"}, {"OC", "0"}}},
        {"PIC2-1", {{"PID", "3"}, {"PNAME", "Logo"}, {"OC", "0"}}},
        {"PIC2-2", {{"PID", "5"}, {"PNAME", "Tank5"}, {"OC", "0"}}},
    };
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), expected);

    // Read back (1035), a use's file-type code mapped back and its name keeping its commas.
    CPictureLibraryList list = ListOf(m_pictures);
    auto* use = new IndexedTextRecord();
    use->m_Index = 1;
    use->m_ScreenNumber = 12;
    use->m_Text = "Gauge, left";
    list.GetLibrary(0)->m_Pictures[0]->m_References.Add(TakeOwnership(use));
    ASSERT_EQ(Save(list), 1);
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true).at("PIC1-1").at("1"), "7,12,0,0,0,Gauge, left");
    CPictureLibraryList read;
    ASSERT_EQ(Load(read), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 2);
    const auto& readUse = *static_cast<const IndexedTextRecord*>(Picture(read, 0, 0).m_References.GetAt(0));
    EXPECT_EQ(readUse.m_Index, 1);
    EXPECT_EQ(readUse.m_ScreenNumber, 12u);
    EXPECT_STREQ(readUse.m_Text, "Gauge, left");
    EXPECT_STREQ(Picture(read, 1, 1).m_PictureName, "Tank5");
}

// No pictures: the transfer file is the four bytes 4, 0, 0, 0.
TEST_F(PictureFiles230Test, AnEmptyListWritesTheDataStartAlone)
{
    m_pictures.clear();
    ASSERT_EQ(Save(ListOf(m_pictures)), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), std::string("\x04\0\0\0", 4));
}

class FixedVolume : public IFreeSpaceQuery
{
public:
    explicit FixedVolume(uint64_t bytes) : m_bytes(bytes) {}
    uint64_t FreeBytesAt(const CString&) const override { return m_bytes; }

private:
    uint64_t m_bytes;
};

// The room a build needs is twice the sum of 16 + data size + stored name size a picture: 2 x (28 +
// 32 + 36) bytes for the golden pictures. One byte less writes nothing and tells the full disk.
TEST_F(PictureFiles230Test, TheBuildNeedsRoomForTwiceItsEstimate)
{
    const FixedVolume exact(192), short_(191);
    ser410::CPictureTransferFiles files(Layout230());
    files.SetFreeSpaceQuery(short_);
    EXPECT_EQ(files.BuildTransferFiles(), 0);
    EXPECT_EQ(m_boxes.Count(), 1u);
    EXPECT_FALSE(Exists(ProjectFile("pld")));
    files.SetFreeSpaceQuery(exact);
    EXPECT_EQ(files.BuildTransferFiles(), 1) << LastBox();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pld")), GoldenTransferFile());
}

// The packed copy reads back: each picture's rows, bottom row first, go to the picture manager under
// "LIB\<name>.SBP"; a name without a folder joins "Pic_Lib", a folder names its group, and every
// picture read is listed as packed.
TEST_F(PictureFiles230Test, ThePackedCopyReadsBackIntoThePictureManagerWithItsRowsReversed)
{
    WritePacked(GoldenTransferFile());
    CPictureLibraryList list;
    ASSERT_EQ(ImportPacked(list), 1) << LastBox();
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_STREQ(list.GetLibrary(0)->m_LibraryName, "Pic_Lib");
    EXPECT_STREQ(list.GetLibrary(1)->m_LibraryName, "Pumps");
    const CPictureEntry& tank = Picture(list, 0, 1);
    EXPECT_STREQ(tank.m_PictureName, "Tank5");
    EXPECT_EQ(tank.m_PictureNumber, 5);
    EXPECT_EQ(tank.m_Width, 3);
    EXPECT_EQ(tank.m_Height, 2);
    EXPECT_EQ(tank.m_DataSize, 8);
    EXPECT_EQ(tank.m_Flags, kPacked);
    const std::string lib = m_project.Path() + "LIB\\";
    ASSERT_EQ(m_stored.size(), 3u);
    EXPECT_EQ(m_stored[0].path, lib + "Logo.SBP");
    EXPECT_EQ(m_stored[1].rows, std::string("DEF\0ABC\0", 8));
    EXPECT_EQ(m_stored[2].path, lib + "Pump.SBP");
    EXPECT_EQ(m_stored[2].rows, "mpXYBMpu");
}

// Damage is refused whole: a data start that is no index of whole entries, a block, row or name running
// past the file, rows that are not the block's data, a name that would leave the picture folder (a
// drive, "..", "/" or a second backslash), a block without its zero word; nothing is stored or listed.
// Seeded mutants are read whole or refused the same way.
TEST_F(PictureFiles230Test, DamagedTransferFilesAreRefusedWhole)
{
    const std::string golden = GoldenTransferFile();
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string bytes = golden;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const std::string tankHead = Head(8, 3, 2);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut in the index", golden.substr(0, 14)},
        {"cut in the last zero word", golden.substr(0, golden.size() - 2)},
        {"a data start below 4", replaced(ExpectedBytes().U32(28).Bytes(), ExpectedBytes().U32(2).Bytes())},
        {"a data start of part of an entry", replaced(ExpectedBytes().U32(28).Bytes(), ExpectedBytes().U32(27).Bytes())},
        {"a data start past the file", replaced(ExpectedBytes().U32(28).Bytes(), ExpectedBytes().U32(0x7FFFFFF0).Bytes())},
        {"a data size past the file", replaced(tankHead, Head(0x7FFFFF00u, 3, 2))},
        {"more rows than the data", replaced(tankHead, Head(8, 3, 3))},
        {"a row wider than its stride", replaced(tankHead, Head(8, 5, 2))},
        {"a drive in the name", replaced(std::string("Tank5", 5), "C:Tk5")},
        {"a name with two dots", replaced(std::string("Tank5", 5), "T..k5")},
        {"a slash in the name", replaced(std::string("Tank5", 5), "T/nk5")},
        {"a second backslash", replaced("Pumps\\Pump", "Pumps\\P\\mp")},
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

    std::mt19937 random(2303);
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
}
} // namespace PictureFiles230Tests
