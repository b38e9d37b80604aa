// The picture files of a format-4.20 project through the installed libraries: the Seva "Picture.dat"
// with the key-colour key "%d", the Seva transfer file of named records (the key-colour byte and word,
// the name with its type's extension, the library's name, an unpacked header of the kind of its type, no
// payload for a card picture) and its card transfer file of names alone, both byte for byte from their
// layout tables; the import of such a file with its rows bottom row first; the card pictures a file
// lists (1032); damaged files and their seeded mutants refused whole (but for a picture the picture
// manager does not take, which keeps those before it); and the Rask 4.20 library, which keeps the 4.10
// files.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CStringArray.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "FormatProfile.h"
#include "PictureFiles410Fixture.h"
#include "PictureFiles420Golden.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"
#include "SideFiles/PictureLibraryFiles.h"

namespace PictureFiles420Test
{
using golden420::kPictureKeyColour;
using golden420::SevaCardPictureTransfer;
using golden420::SevaPictureTransfer;

// The goldens' pictures with types and key colours: the JPEG "Logo" has the key flag on another
// colour, the bitmap "Tank" the panel's key colour, the card picture "Card" no type.
std::vector<PictureRow> Pictures420()
{
    std::vector<PictureRow> pictures = GoldenPictures();
    pictures[0].fileType = 1;
    pictures[0].keyColourFlag = 1;
    pictures[0].keyColour = kPictureKeyColour;
    pictures[1].fileType = 5;
    pictures[1].keyColourFlag = 1;
    pictures[1].keyColour = 0x00FF00;
    return pictures;
}

// A 4.20 library's picture files with the import of a folder's transfer file, the card pictures it lists
// and, for the import tests, every seeded mutant of a file read whole or adding and storing nothing.
class PictureFiles420Base : public PictureFiles410Fixture
{
protected:
    explicit PictureFiles420Base(const char* library) : PictureFiles410Fixture(library) {}

    LRESULT Import(const std::string& bytes, CPictureLibraryList& list)
    {
        m_source.Write("PROJECT.ptf", bytes);
        CString folder = m_source.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                          reinterpret_cast<LPARAM>(&list));
    }
    LRESULT ListCard(const std::string& path, CStringArray& names)
    {
        CString file = path.c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&file),
                          reinterpret_cast<LPARAM>(&names));
    }
    static const CPictureEntry& Picture(const CPictureLibraryList& list, int library, int index)
    {
        return *static_cast<CPictureEntry*>(list.GetLibrary(library)->m_Pictures.GetAt(index));
    }
    std::string Stored(const char* name) const { return TempFolder::Read(m_source.File(std::string("LIB\\") + name)); }
    static std::string Patched(const std::string& good, size_t offset, const std::string& bytes)
    {
        std::string damaged = good;
        damaged.replace(offset, bytes.size(), bytes);
        return damaged;
    }
    // Each damaged file, named by what is wrong with it, answers 0, lists nothing and stores no picture.
    void ExpectRefusedWhole(const std::vector<std::pair<const char*, std::string>>& damaged, const char* stored)
    {
        for (const auto& [what, bytes] : damaged)
        {
            SCOPED_TRACE(what);
            CPictureLibraryList list;
            EXPECT_EQ(Import(bytes, list), 0);
            EXPECT_EQ(list.m_Libraries.GetSize(), 0);
            EXPECT_FALSE(Exists(m_source.File(std::string("LIB\\") + stored)));
        }
    }
    // The mutants refused; each refused one (but for a picture the picture manager does not take, which
    // ends the import with text 264 and keeps the pictures before it) lists nothing and stores none of the
    // files named.
    int RefusedMutantsOf(const std::string& golden, unsigned seed, int count, const std::vector<const char*>& stored)
    {
        std::mt19937 random(seed);
        return RefusedMutants(golden, random, count, "",
                              [&](const std::string& mutant, const std::string& label)
                              {
                                  SCOPED_TRACE(label);
                                  for (const char* name : stored)
                                      ::DeleteFileA(m_source.File(std::string("LIB\\") + name).c_str());
                                  CPictureLibraryList list;
                                  const size_t boxes = m_boxes.Count();
                                  const LRESULT answer = Import(mutant, list);
                                  const bool refusedByOwner =
                                      m_boxes.Count() > boxes && m_boxes.Boxes().back().text == "message 264";
                                  if (answer == 0 && !refusedByOwner)
                                  {
                                      EXPECT_EQ(list.m_Libraries.GetSize(), 0);
                                      for (const char* name : stored)
                                          EXPECT_FALSE(Exists(m_source.File(std::string("LIB\\") + name))) << name;
                                  }
                                  return answer;
                              });
    }

    TempFolder m_source;
};

// The real picture manager, "Seva\\SevaPictureManager.dll", which takes the slot from the double while
// it is loaded and writes each picture's rows under its path.
class InstalledPictureManager
{
public:
    InstalledPictureManager() : m_library(AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str()))
    {
        EXPECT_NE(m_library, nullptr);
    }
    ~InstalledPictureManager()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    InstalledPictureManager(const InstalledPictureManager&) = delete;
    InstalledPictureManager& operator=(const InstalledPictureManager&) = delete;

private:
    HINSTANCE m_library;
};

class SevaPictureFiles420Test : public PictureFiles420Base
{
protected:
    SevaPictureFiles420Test() : PictureFiles420Base("Seva\\SevaSerialization_420.dll") { m_pictures = Pictures420(); }
};

TEST_F(SevaPictureFiles420Test, SaveWritesPictureDatWithTheKeyColourKeyAndBothTransferFilesOfNamedRecords)
{
    ASSERT_EQ(Save(), 1) << ShownTexts();
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), SevaPictureTransfer());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcf")), SevaCardPictureTransfer());
    EXPECT_EQ(Expanded(ProjectFile("ptz")), SevaPictureTransfer());
    EXPECT_EQ(Expanded(ProjectFile("pcz")), SevaCardPictureTransfer());
    EXPECT_EQ(m_boxes.Count(), 0u) << ShownTexts();

    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), golden420::SevaPictureDat());

    CPictureLibraryList read;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&read)), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 2);
    EXPECT_EQ(Picture(read, 0, 0).m_KeyColourFlag, 1);
    EXPECT_EQ(Picture(read, 0, 1).m_KeyColourFlag, 0);
    EXPECT_EQ(Picture(read, 1, 0).m_KeyColourFlag, 1);
}

// A "Picture.dat" of format 4.10, without the key, reads with the key flag 0; no pictures give the bare
// head.
TEST_F(SevaPictureFiles420Test, AnOlderPictureDatReadsWithoutKeyColourAndNoPicturesGiveTheBareHead)
{
    m_pictures.clear();
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), ExpectedBytes().U32(12).U32(0x12345678).U16(9).U16(0).Bytes());

    m_project.Write("Picture.dat", "");
    {
        PictureLibraryFiles files;
        CPictureLibraryList older;
        FillList(older, Pictures420());
        ASSERT_EQ(files.WritePictureDat(m_project.Path().c_str(), older, PictureLibraryFiles::kDatLayout410), 1);
    }
    CPictureLibraryList read;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&read)), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 2);
    EXPECT_EQ(Picture(read, 0, 0).m_PictureNumber, 30);
    EXPECT_EQ(Picture(read, 0, 0).m_KeyColourFlag, 0);
}

// The import takes each record's library and file name, its type from its header's kind, and hands the
// rows bottom row first to the picture manager under the file name in "LIB\"; a card picture's data is
// not in the file, so it is passed over.
class SevaPictureImport420Test : public SevaPictureFiles420Test
{
protected:
    InstalledPictureManager m_standIn;
};

TEST_F(SevaPictureImport420Test, ImportTakesTheNamesLibrariesAndTypesOfTheRecordsAndTurnsTheRows)
{
    CPictureLibraryList list;
    ASSERT_EQ(Import(SevaPictureTransfer(), list), 1) << ShownTexts();
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_EQ(CString(list.GetLibrary(0)->m_LibraryName), "Pic_Lib");
    EXPECT_EQ(CString(list.GetLibrary(1)->m_LibraryName), "Plant");
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 1);
    ASSERT_EQ(list.GetLibrary(1)->m_Pictures.GetSize(), 1);
    const CPictureEntry& logo = Picture(list, 0, 0);
    EXPECT_EQ(logo.m_PictureNumber, 10);
    EXPECT_EQ(CString(logo.m_PictureName), "Logo");
    EXPECT_EQ(logo.m_FileType, 4);
    EXPECT_EQ(logo.m_Flags, 0u) << "the named records' data is never packed";
    const CPictureEntry& tank = Picture(list, 1, 0);
    EXPECT_EQ(tank.m_PictureNumber, 30);
    EXPECT_EQ(CString(tank.m_PictureName), "Tank");
    EXPECT_EQ(tank.m_FileType, 1);
    EXPECT_EQ(tank.m_Width, 3);
    EXPECT_EQ(tank.m_Height, 2);
    EXPECT_EQ(Stored("Logo.jpeg"), std::string("xy\0\0", 4));
    EXPECT_EQ(Stored("Tank.bmp"), std::string("EFG\0ABC\0", 8));
    EXPECT_EQ(logo.m_KeyColourFlag, 0);
    EXPECT_EQ(tank.m_KeyColourFlag, 1) << "the key-colour byte";
    EXPECT_EQ(tank.m_KeyColour, kPictureKeyColour);
}

// The rebuild's picture step of the Seva 4.20 profile: the packed transfer file of named records with
// its packed card file, the pictures handed to the picture manager and "Picture.dat" written with the
// key-colour key from them.
TEST_F(SevaPictureImport420Test, TheRebuildReadsThePackedFilesOfNamedRecordsIntoPictureDat)
{
    auto pack = [this](const char* name, const std::string& bytes)
    {
        const std::string plain = m_project.Write("plain.bin", bytes);
        ASSERT_EQ(CPictureLibraryCodec().CompressFile(plain.c_str(), ProjectFile(name).c_str()), 1);
        ::DeleteFileA(plain.c_str());
    };
    pack("ptz", SevaPictureTransfer());
    pack("pcz", SevaCardPictureTransfer());
    CCrossRefRegistry collector;
    ASSERT_EQ(ser410::RebuildPictureStep(ser420::kSeva420Profile, m_project.Path().c_str(), "Line", collector), 1)
        << ShownTexts();
    EXPECT_EQ(TempFolder::Read(m_project.File("LIB\\Card.sbp")), std::string("c\0\0\0", 4)) << "from the card file";
    EXPECT_EQ(TempFolder::Read(m_project.File("LIB\\Tank.bmp")), std::string("EFG\0ABC\0", 8));
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    ASSERT_EQ(keys.count("PIC2-2"), 1u) << "Plant: the card picture and the bitmap";
    EXPECT_EQ(keys.at("PIC2-2").at("PNAME"), "Tank");
    EXPECT_EQ(keys.at("PIC2-2").at("%d"), "1");
    EXPECT_EQ(keys.at("PIC2-1").at("STOREINCF"), "1");
}

TEST_F(SevaPictureImport420Test, ADamagedFileOfNamedRecordsAddsAndStoresNothing)
{
    const std::string good = SevaPictureTransfer();
    ExpectRefusedWhole({{"rows past the data", Patched(good, 36 + 8 + 6, ExpectedBytes().U16(9).Bytes())},
                        {"library name past the end", good.substr(0, good.size() - 4)},
                        {"record length past the end", Patched(good, 36 + 4, ExpectedBytes().U32(100000).Bytes())},
                        {"a file name leaving the folder", Patched(good, 36 + 8 + 16 + 4, std::string("..\\L", 4))}},
                       "Tank.bmp");
}

TEST_F(SevaPictureImport420Test, EveryMutantOfAFileOfNamedRecordsIsReadWholeOrAddsAndStoresNothing)
{
    EXPECT_GT(RefusedMutantsOf(SevaPictureTransfer(), 420, 150, {"Tank.bmp", "Logo.jpeg"}), 0);
}

TEST_F(SevaPictureFiles420Test, TheCardPicturesOfATransferFileAreListedByTheirFileNames)
{
    ASSERT_EQ(Save(), 1);
    CStringArray names;
    ASSERT_EQ(ListCard(ProjectFile("ptf"), names), 1);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names.GetAt(0), "Card.sbp");

    names.Add("stale");
    EXPECT_EQ(ListCard(m_project.File("none.ptf"), names), 1) << "no file lists none";
    EXPECT_EQ(names.GetSize(), 0);
    m_project.Write("cut.ptf", SevaPictureTransfer().substr(0, 70));
    names.Add("stale");
    EXPECT_EQ(ListCard(m_project.File("cut.ptf"), names), 0);
    EXPECT_EQ(names.GetSize(), 0);
}

// The Rask 4.20 library keeps the 4.10 "Picture.dat" and card transfer file; its transfer file's records
// close with the picture stamp and both names. It lists no card pictures.
class RaskPictureFiles420Test : public PictureFiles420Base
{
protected:
    RaskPictureFiles420Test() : PictureFiles420Base("Rask\\RaskSerialization_420.dll") {}
};

TEST_F(RaskPictureFiles420Test, SaveWritesTransferRecordsClosedByTheStampAndBothNames)
{
    m_pictures = Pictures420();
    ASSERT_EQ(Save(), 1) << ShownTexts();
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), golden420::RaskPictureTransfer());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcf")), SevaCardPictureTransfer());
    EXPECT_EQ(Expanded(ProjectFile("ptz")), golden420::RaskPictureTransfer());
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    ASSERT_EQ(keys.count("PIC1-1"), 1u);
    EXPECT_EQ(keys.at("PIC1-1").count("%d"), 0u);
    CStringArray names;
    CString file = ProjectFile("ptf").c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&file),
                         reinterpret_cast<LPARAM>(&names)),
              0);
}

// The import of the Rask records through the real picture manager: every "Pic_Lib" picture in one
// library, listed once with its first picture; "pic_lib" a library of its own; plain pictures of type 0
// stored as "<name>.SBP", rows bottom row first; whatever stamp a record holds.
class RaskPictureImport420Test : public RaskPictureFiles420Test
{
protected:
    InstalledPictureManager m_standIn;
};

TEST_F(RaskPictureImport420Test, ImportGathersPicLibOnceKeepsOtherCaseApartAndTypesPlainPicturesZero)
{
    CPictureLibraryList list;
    ASSERT_EQ(Import(golden420::RaskPictureImport(0x01020304), list), 1) << ShownTexts();
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_EQ(CString(list.GetLibrary(0)->m_LibraryName), "Pic_Lib");
    EXPECT_EQ(CString(list.GetLibrary(1)->m_LibraryName), "pic_lib");
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 2);
    ASSERT_EQ(list.GetLibrary(1)->m_Pictures.GetSize(), 1);
    const CPictureEntry& logo = Picture(list, 0, 0);
    const CPictureEntry& tank = Picture(list, 0, 1);
    const CPictureEntry& cup = Picture(list, 1, 0);
    EXPECT_EQ(CString(logo.m_PictureName), "Logo");
    EXPECT_EQ(logo.m_Flags, kPacked);
    EXPECT_EQ(CString(cup.m_PictureName), "Cup");
    EXPECT_EQ(cup.m_PictureNumber, 20);
    EXPECT_EQ((std::vector<int32_t>{logo.m_FileType, cup.m_FileType, tank.m_FileType}),
              (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ((std::vector<int32_t>{tank.m_PictureNumber, tank.m_Width, tank.m_Height}),
              (std::vector<int32_t>{30, 3, 2}));
    EXPECT_EQ(Stored("Logo.SBP"), std::string("xy\0\0", 4));
    EXPECT_EQ(Stored("Cup.SBP"), std::string("c\0\0\0", 4));
    EXPECT_EQ(Stored("Tank.SBP"), std::string("EFG\0ABC\0", 8));
    EXPECT_FALSE(Exists(m_source.File("TempCompressed.sbp")));
}

// A data area below the 12-byte head or past the end, a record or name past the end, and a picture name
// leaving the folder are refused whole; a file of no pictures imports none, with no library, and
// answers 1. Every seeded mutant reads whole or adds and stores nothing.
TEST_F(RaskPictureImport420Test, DamagedRecordsAreRefusedWholeAndAnEmptyFileImportsNothing)
{
    const std::string good = golden420::RaskPictureImport(0xFA000000);
    const size_t cupName = 36 + 48 + 8 + 16 + 4;
    ExpectRefusedWhole({{"a data area inside the head", Patched(good, 0, ExpectedBytes().U32(4).Bytes())},
                        {"a data area past the end", Patched(good, 0, ExpectedBytes().U32(100036).Bytes())},
                        {"a record length past the end", Patched(good, 36 + 48 + 4, ExpectedBytes().U32(100000).Bytes())},
                        {"a library name past the end", good.substr(0, good.size() - 4)},
                        {"a picture name leaving the folder", Patched(good, cupName, "../")},
                        {"a picture name with a drive", Patched(good, cupName, "C:p")}},
                       "Logo.SBP");

    CPictureLibraryList none;
    EXPECT_EQ(Import(ExpectedBytes().U32(12).U32(0x12345678).U16(9).U16(0).Bytes(), none), 1);
    EXPECT_EQ(none.m_Libraries.GetSize(), 0) << "no \"Pic_Lib\" without a picture";

    EXPECT_GT(RefusedMutantsOf(good, 4201, 150, {"Logo.SBP", "Cup.SBP", "Tank.SBP"}), 0);
}
} // namespace PictureFiles420Test
