// The picture data of format 2.20 with the installed Brax 2.20 library in slot 19 and a recording picture
// manager: the packed data file expanded, every picture's rows handed over bottom row last at their
// offsets in the data size, and the pictures listed as "Pic_Lib"; request 1033 writes "Picture.dat" and
// packs the expansion back. The data file is built from its table here; a damaged one is refused whole,
// handing nothing over and writing no expansion.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "CString.h"
#include "ExpectedBytes.h"
#include "Format220/Files/PictureDataRequests220.h"
#include "OlderPictureFilesFixture.h"
#include "PictureListLines.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"

namespace PictureData220Tests
{
const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pic"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"}};

// The expanded data file: the index length L = 4 + 8n, each entry's 16-bit number and its 16-bit and
// 32-bit fields (patterned: nothing reads them), then each block: S, R, N, N rows of R rounded up to four
// bytes (stored first row first, '#' in the padding), the name padded to four bytes, a reserved word.
// Picture 12: R = 6, N = 2, S = 16; its first stored row lands at offset 8 of the bitmap, its second at 0;
// a 4-character name takes 8 bytes. Picture -3: R = 3, N = 1, S = 12: its row takes 4 bytes and lands at
// 12 - 4 = 8, the 8 bytes before it zero; a 5-character name takes 8 bytes.
// clang-format off
std::string GoldenDataFile()
{
    return ExpectedBytes()
        .U32(20)
        .I16(12).U16(0xBEEF).U32(0xDEADBEEF)
        .I16(-3).U16(0xBEEF).U32(0xDEADBEEF)
        .U32(16).I16(6).I16(2).Raw("BOTTOM##TOPROW##").Raw(std::string("Pump\0\0\0\0", 8)).U32(0xCAFEF00D)
        .U32(12).I16(3).I16(1).Raw("abc#").Raw(std::string("Valve\0\0\0", 8)).U32(0xCAFEF00D)
        .Bytes();
}
// clang-format on

// One picture block of a damaged file: an index of one entry, then the block.
std::string OnePicture(uint32_t dataSize, int16_t rowLength, int16_t rows, const std::string& storedRows,
                       const std::string& name, bool reserved = true)
{
    ExpectedBytes bytes;
    bytes.U32(12).I16(1).U16(0).U32(0).U32(dataSize).I16(rowLength).I16(rows).Raw(storedRows).PaddedText(name);
    if (reserved)
        bytes.U32(0);
    return bytes.Bytes();
}


class PictureData220Test : public OlderPictureFilesFixture
{
protected:
    PictureData220Test() : OlderPictureFilesFixture("Brax\\BraxSerialization_220.dll", kExtensions) {}

    LRESULT Import(CPictureLibraryList& list) { return ser220::ImportPictureData(m_project.Path().c_str(), list); }
};

TEST_F(PictureData220Test, TheDataFileExpandsAndEveryPictureIsHandedOver)
{
    WritePacked(GoldenDataFile());
    CPictureLibraryList list;
    ASSERT_EQ(Import(list), 1) << LastBox();
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(ListedPictures(list), (std::vector<std::string>{"[Pic_Lib]", "12 Pump 6x2/16 Pic_Lib", "-3 Valve 3x1/12 Pic_Lib"}));
    EXPECT_EQ(TempFolder::Read(ProjectFile("pic")), GoldenDataFile());
    const std::string lib = m_project.Path() + "LIB\\";
    ASSERT_EQ(m_stored.size(), 2u);
    EXPECT_EQ(m_stored[0].path, lib + "Pump.SBP");
    EXPECT_EQ(m_stored[0].rows, std::string("BOTTOM\0\0TOPROW\0\0", 16)) << "bottom row first, as the manager takes rows";
    EXPECT_EQ(m_stored[0].number, 12);
    EXPECT_EQ(m_stored[1].path, lib + "Valve.SBP");
    EXPECT_EQ(m_stored[1].rows, std::string("\0\0\0\0\0\0\0\0abc\0", 12));
    EXPECT_EQ(m_stored[1].number, -3);
}

// L = 4: no picture, nothing handed over, no library listed, and the answer 1.
TEST_F(PictureData220Test, AnEmptyIndexListsNothing)
{
    WritePacked(ExpectedBytes().U32(4).Bytes());
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 1) << LastBox();
    EXPECT_TRUE(m_stored.empty());
    EXPECT_EQ(list.m_Libraries.GetSize(), 0);
}

// Every bound is checked before anything is made: an index length below 4 or not 4 + 8n, rows that do not
// fit their data size or run past the file, negative sizes, a missing reserved word, and a name that would
// reach outside the picture folder. Each is refused whole: nothing is handed over or listed, no expansion
// is written, and the user is told.
TEST_F(PictureData220Test, ADamagedDataFileIsRefusedWhole)
{
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"index length below 4", ExpectedBytes().U32(3).Bytes()},
        {"index length 0", ExpectedBytes().U32(0).Bytes()},
        {"index length not 4 + 8n", ExpectedBytes().U32(13).I16(1).U16(0).U32(0).U8(0).Bytes()},
        {"index past the file", ExpectedBytes().U32(28).I16(1).U16(0).U32(0).Bytes()},
        {"rows above the data size", OnePicture(15, 6, 2, "BOTTOM##TOPROW##", "Pump")},
        {"a data size of gigabytes", OnePicture(0x7FFFFFF0, 4, 1, "abcd", "Pump")},
        {"rows past the file", OnePicture(16, 6, 2, "BOTTOM##", "")},
        {"a negative row length", OnePicture(16, -6, 2, "BOTTOM##TOPROW##", "Pump")},
        {"a negative row count", OnePicture(16, 6, -2, "", "Pump")},
        {"no reserved word", OnePicture(4, 4, 1, "abcd", "Pump", false)},
        {"a name up the folders", OnePicture(4, 4, 1, "abcd", "..\\Pump")},
        {"a name into a folder", OnePicture(4, 4, 1, "abcd", "sub\\Pump")},
        {"a name of a drive", OnePicture(4, 4, 1, "abcd", "C:Pump")},
        {"an empty name", OnePicture(4, 4, 1, "abcd", "")},
        {"a name without its zero", ExpectedBytes().U32(12).I16(1).U16(0).U32(0).U32(4).I16(4).I16(1).Raw("abcdPump").Bytes()},
    };
    for (const auto& c : cases)
    {
        WritePacked(c.bytes);
        const size_t boxes = m_boxes.Count();
        CPictureLibraryList list;
        EXPECT_EQ(Import(list), 0) << c.name;
        EXPECT_TRUE(m_stored.empty()) << c.name;
        EXPECT_EQ(list.m_Libraries.GetSize(), 0) << c.name;
        EXPECT_FALSE(Exists(ProjectFile("pic"))) << c.name;
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << c.name;
    }
}

// A missing data file and a packed file cut inside a group are told and refused alike.
TEST_F(PictureData220Test, AMissingOrCutPackedFileIsRefused)
{
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 0);
    EXPECT_EQ(m_boxes.Count(), 1u);
    m_project.Write("Line.pcz", std::string("\x81\x82\x83", 3));
    EXPECT_EQ(Import(list), 0);
    EXPECT_EQ(m_boxes.Count(), 2u);
    EXPECT_FALSE(Exists(ProjectFile("pic")));
}

// Seeded mutants of the golden: every one is either refused whole (nothing handed over, no expansion) or
// read whole, each picture handed over with a bitmap of its data size.
TEST_F(PictureData220Test, MutantsAreRefusedWholeOrReadWhole)
{
    std::mt19937 random(2201);
    RefusedMutants(GoldenDataFile(), random, 150, "data file ",
                   [this](const std::string& mutant, const std::string& label)
                   {
                       WritePacked(mutant);
                       ::DeleteFileA(ProjectFile("pic").c_str());
                       m_stored.clear();
                       CPictureLibraryList list;
                       const LRESULT answer = Import(list);
                       if (answer == 0)
                       {
                           EXPECT_TRUE(m_stored.empty()) << label;
                           EXPECT_FALSE(Exists(ProjectFile("pic"))) << label;
                       }
                       else
                           EXPECT_EQ(TempFolder::Read(ProjectFile("pic")), Expanded(ProjectFile("pcz"))) << label;
                       return answer;
                   });
}

// 1033: "Picture.dat" written from the list, then the expansion packed into the stored file, which expands
// to the same bytes. Without an expansion "Picture.dat" is still written and the answer is 0.
TEST_F(PictureData220Test, TheSaveWritesPictureDatAndPacksTheExpansion)
{
    m_project.Write("Line.pic", GoldenDataFile());
    CPictureLibraryList list;
    list.m_LastLibraryName = "Pic_Lib";
    auto* library = list.m_Libraries.AddNew();
    library->m_LibraryName = "Pic_Lib";
    library->m_Pictures.AddNew()->m_PictureNumber = 12;
    ASSERT_EQ(Save(list), 1) << LastBox();
    EXPECT_EQ(Expanded(ProjectFile("pcz")), GoldenDataFile());
    SectionKeys written = ReadSectionKeys(m_project.File("Picture.dat"), true);
    EXPECT_EQ(written["LIB"]["LCNT"], "1");
    EXPECT_EQ(written["PIC1-1"]["PID"], "12");

    ASSERT_TRUE(::DeleteFileA(ProjectFile("pic").c_str()));
    ASSERT_TRUE(::DeleteFileA(m_project.File("Picture.dat").c_str()));
    EXPECT_EQ(Save(list), 0);
    EXPECT_TRUE(Exists(m_project.File("Picture.dat")));
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PICTURE_LIBRARY, 0, 0), 0);
}
} // namespace PictureData220Tests
