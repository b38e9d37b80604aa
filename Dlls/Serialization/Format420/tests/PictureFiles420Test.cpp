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

class SevaPictureFiles420Test : public PictureFiles410Fixture
{
protected:
    SevaPictureFiles420Test() : PictureFiles410Fixture("Seva\\SevaSerialization_420.dll") { m_pictures = Pictures420(); }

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

    TempFolder m_source;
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
    SevaPictureImport420Test() : m_standIn(AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str()))
    {
        EXPECT_NE(m_standIn, nullptr);
    }
    ~SevaPictureImport420Test() override
    {
        if (m_standIn != nullptr)
            AfxFreeLibrary(m_standIn);
    }
    std::string Stored(const char* name) const { return TempFolder::Read(m_source.File(std::string("LIB\\") + name)); }

    HINSTANCE m_standIn;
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
    auto patched = [&good](size_t offset, const std::string& bytes)
    {
        std::string damaged = good;
        damaged.replace(offset, bytes.size(), bytes);
        return damaged;
    };
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"rows past the data", patched(36 + 8 + 6, ExpectedBytes().U16(9).Bytes())},
        {"library name past the end", good.substr(0, good.size() - 4)},
        {"record length past the end", patched(36 + 4, ExpectedBytes().U32(100000).Bytes())},
        {"a file name leaving the folder", patched(36 + 8 + 16 + 4, std::string("..\\L", 4))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPictureLibraryList list;
        EXPECT_EQ(Import(c.bytes, list), 0);
        EXPECT_EQ(list.m_Libraries.GetSize(), 0);
        EXPECT_FALSE(Exists(m_source.File("LIB\\Tank.bmp")));
    }
}

TEST_F(SevaPictureImport420Test, EveryMutantOfAFileOfNamedRecordsIsReadWholeOrAddsAndStoresNothing)
{
    std::mt19937 random(420);
    const int refused = RefusedMutants(SevaPictureTransfer(), random, 150, "",
                                       [&](const std::string& mutant, const std::string& label)
                                       {
                                           SCOPED_TRACE(label);
                                           ::DeleteFileA(m_source.File("LIB\\Tank.bmp").c_str());
                                           ::DeleteFileA(m_source.File("LIB\\Logo.jpeg").c_str());
                                           CPictureLibraryList list;
                                           const size_t boxes = m_boxes.Count();
                                           const LRESULT answer = Import(mutant, list);
                                           // A picture the picture manager does not take ends the
                                           // import with text 264, the pictures before it kept.
                                           const bool refusedByOwner = m_boxes.Count() > boxes &&
                                                                       m_boxes.Boxes().back().text == "message 264";
                                           if (answer == 0 && !refusedByOwner)
                                           {
                                               EXPECT_EQ(list.m_Libraries.GetSize(), 0);
                                               EXPECT_FALSE(Exists(m_source.File("LIB\\Tank.bmp")));
                                           }
                                           return answer;
                                       });
    EXPECT_GT(refused, 0);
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

// The Rask 4.20 library keeps the 4.10 "Picture.dat" and transfer files, and lists no card pictures.
class RaskPictureFiles420Test : public PictureFiles410Fixture
{
protected:
    RaskPictureFiles420Test() : PictureFiles410Fixture("Rask\\RaskSerialization_420.dll") {}
};

TEST_F(RaskPictureFiles420Test, SaveWritesThe410Files)
{
    m_pictures = Pictures420();
    ASSERT_EQ(Save(), 1) << ShownTexts();
    EXPECT_EQ(TempFolder::Read(ProjectFile("ptf")), GoldenTransfer());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcf")), GoldenCardTransfer());
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    ASSERT_EQ(keys.count("PIC1-1"), 1u);
    EXPECT_EQ(keys.at("PIC1-1").count("%d"), 0u);
    CStringArray names;
    CString file = ProjectFile("ptf").c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&file),
                         reinterpret_cast<LPARAM>(&names)),
              0);
}
} // namespace PictureFiles420Test
