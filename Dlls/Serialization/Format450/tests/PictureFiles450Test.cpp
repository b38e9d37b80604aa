// The picture files of format 4.50 through the installed Rask library (the package and its import also
// through the Rask 4.70 library, which keeps them): "Picture.dat" without the
// key-colour key and keeping type 13, the package (every picture by number, the index's fourth byte 0,
// the colour-key word 0xFA000000 after every picture, names without extension, raster headers of the
// picture's packed flag) and its companion byte for byte from their layout tables with their packed
// copies (1033, 1095); the import of a package (1094) naming its pictures "<name>.SBP" of type 13 and
// handing their rows over in reverse order, a damaged package or a name leaving the folder refused
// whole; a "Picture.dat" counting more than it holds refused whole. The restore of a project's pictures from its packed package and companion, answering 0 when the
// package does not expand; the rebuild's picture step writing "Picture.dat" in this format's keys.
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
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ExpectedBytes.h"
#include "PictureLibraryRows.h"
#include "PictureProject450.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/PackagedPictureRebuild.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace PictureFiles450Tests
{
constexpr uint32_t kCard = PictureEntryBase::kStoredInConfiguration;
constexpr uint32_t kPacked = PictureEntryBase::kCompressed;
constexpr uint32_t kColourKeyWord = 0xFA000000;

using PictureLibraryRows::GoldenPictures;
using PictureLibraryRows::PictureRow;

std::string Header(uint32_t length, int width, int height, int packed)
{
    return ExpectedBytes().U32(length).I16(width).I16(height).U8(packed).U8(0).U16(0).Bytes();
}

// Each record: the next record's offset, the payload's size and the payload, the colour-key word, the
// padded name without extension and the padded library name; the picture kept on the card a zero word.
std::string GoldenPackage(uint32_t keyWord = kColourKeyWord)
{
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .I16(3).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(45)
        .I16(7).U8(0).U8(0).U32(77)
        .U32(45).U32(17).Raw(Header(5, 2, 2, 0)).Raw("\xFF\xD8jpg").U32(keyWord).PaddedText("Logo").PaddedText("Pumps")
        .U32(77).U32(4).U32(0).U32(keyWord).PaddedText("Card").PaddedText("Cards")
        .U32(123).U32(18).Raw(Header(6, 4, 2, 0)).Raw("BMpump").U32(keyWord).PaddedText("Pump").PaddedText("Pumps")
        .Bytes();
}

// The companion is the later format's card container, whose names had no extension already.
std::string GoldenCompanion()
{
    return PictureLibraryRows::GoldenCardContainer();
}

// A raster picture "Tank" of two rows of three bytes in library "Plant", and "Card" kept on the card in
// library "Pic_Lib", each record with the colour-key word.
std::string TankAndCardRecords(uint32_t keyWord)
{
    return ExpectedBytes()
        .U32(48).U32(20).Raw(Header(8, 3, 2, 0)).Raw("ABCDEFGH").U32(keyWord).PaddedText("Tank").PaddedText("Plant")
        .U32(80).U32(4).U32(0).U32(keyWord).PaddedText("Card").PaddedText("Pic_Lib")
        .Bytes();
}

// A package of those two pictures, numbers 4 and 5, and its companion with the card picture's one row.
std::string RestorePackage(uint32_t keyWord)
{
    return ExpectedBytes()
        .U32(28).U32(0x12345678).U16(9).U16(0)
        .I16(4).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(48)
        .Raw(TankAndCardRecords(keyWord))
        .Bytes();
}

std::string RestoreCompanion()
{
    return ExpectedBytes()
        .U32(28).U32(0x12345678).U16(23).U16(0)
        .I16(4).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(20)
        .U32(20).U32(4).U32(0).PaddedText("Tank")
        .U32(52).U32(16).Raw(Header(4, 1, 1, 0)).Raw(std::string("c\0\0\0", 4)).PaddedText("Card")
        .Bytes();
}

struct StoredPicture
{
    std::string path;
    std::string data;
    int32_t width, height, number;
};

class PictureFiles450Test : public ::testing::Test
{
protected:
    explicit PictureFiles450Test(const char* library = "Rask\\RaskSerialization_450.dll")
    {
        m_pictureManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return AnswerPictureRequest(message, wParam, lParam); });
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictureManager.Handle());
        m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
        EXPECT_NE(m_serializer, nullptr);
    }
    ~PictureFiles450Test() override
    {
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    }

    // The picture manager double: its libraries from the rows, a picture's data by number, and the
    // files it is given to store.
    LRESULT AnswerPictureRequest(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PIC_GET_LIBRARY_LIST)
        {
            PictureLibraryRows::FillList(*reinterpret_cast<CPictureLibraryList*>(lParam), m_pictures);
            return 1;
        }
        if (message == WM_PIC_GET_PICTURE_DATA)
            return m_giveData ? PictureLibraryRows::AnswerPictureData(m_pictures, wParam, lParam) : 0;
        if (message == WM_PIC_STORE_PICTURE_ROWS)
        {
            const auto& entry = *reinterpret_cast<const CPictureEntry*>(wParam);
            const auto& rows = *reinterpret_cast<const PictureFileData*>(lParam);
            m_stored.push_back({static_cast<LPCSTR>(entry.m_PictureName),
                                std::string(reinterpret_cast<const char*>(rows.m_Data), rows.m_Size), entry.m_Width,
                                entry.m_Height, entry.m_PictureNumber});
            return m_storeAnswer;
        }
        return 0;
    }

    LRESULT Save()
    {
        CPictureLibraryList list;
        list.m_LastLibraryName = "Pumps";
        PictureLibraryRows::FillList(list, m_pictures);
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list));
    }
    LRESULT Import(TempFolder& folder, CPictureLibraryList& list)
    {
        CString path = folder.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&path),
                          reinterpret_cast<LPARAM>(&list));
    }
    std::string ProjectFile(const char* ending) const { return m_files.File(ending); }
    static bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string Expanded(const std::string& packed) const { return m_files.Expanded(packed); }
    void WritePacked(const std::string& path, const std::string& bytes) { m_files.WritePacked(path, bytes); }
    static const CPictureEntry& Picture(const CPictureLibraryList& list, int library, int picture)
    {
        return *static_cast<const CPictureEntry*>(list.GetLibrary(library)->m_Pictures.GetAt(picture));
    }

    std::vector<PictureRow> m_pictures = GoldenPictures();
    bool m_giveData = true;
    LRESULT m_storeAnswer = 1;
    std::vector<StoredPicture> m_stored;

    SlotTableProcess m_process;
    PictureProject450 m_files{m_process};
    TempFolder& m_project = m_files.Folder();
    RecordingWindow m_pictureManager;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
};

// The Rask 4.70 library keeps the 4.50 package and companion, written and read alike.
class RaskPackageTest : public PictureFiles450Test, public ::testing::WithParamInterface<const char*>
{
protected:
    RaskPackageTest() : PictureFiles450Test(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(RaskBuilds, RaskPackageTest,
                         ::testing::Values("Rask\\RaskSerialization_450.dll", "Rask\\RaskSerialization_470.dll"));

TEST_P(RaskPackageTest, SaveWritesThePackageAndCompanionByTheirTablesWithTheirPackedCopies)
{
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), GoldenPackage());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcd")), GoldenCompanion());
    EXPECT_EQ(Expanded(ProjectFile("pcz")), GoldenPackage());
    EXPECT_EQ(Expanded(ProjectFile("pdz")), GoldenCompanion());
    EXPECT_EQ(m_boxes.Count(), 0u);

    // The folder export writes the package of the same colour-key word and no companion.
    TempFolder target;
    CString folder = target.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_PICTURES, reinterpret_cast<WPARAM>(&folder), 0), 1);
    EXPECT_EQ(TempFolder::Read(target.File("PROJECT.pcn")), GoldenPackage());
    EXPECT_FALSE(Exists(target.File("PROJECT.pcd")));
}

// An export that cannot get a picture's data answers 0 and keeps the package it replaces.
TEST_F(PictureFiles450Test, AFailedExportAnswersZeroAndKeepsTheOldPackage)
{
    TempFolder target;
    target.Write("PROJECT.pcn", "old");
    m_giveData = false;
    CString folder = target.Path().c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_PICTURES, reinterpret_cast<WPARAM>(&folder), 0), 0);
    EXPECT_EQ(TempFolder::Read(target.File("PROJECT.pcn")), "old");
    EXPECT_FALSE(Exists(target.File("PROJECT.pcz")));
}

// "Picture.dat" has no key-colour key; its type 13 reads back as 13, and a 4.70 file's key is ignored.
TEST_F(PictureFiles450Test, PictureDatHasNoKeyColourKeyAndKeepsTypeThirteen)
{
    m_pictures = {{4, "Old", 13, 1, 1, 0, "o", "Lib", 1, 0xFF04FF}};
    ASSERT_EQ(Save(), 1);
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    const SectionKeys expected = {
        {"LIB", {{"LCNT", "1"}, {"LASTLNM", "Pumps"}}},
        {"LIB1", {{"PCNT", "1"}, {"LNM", "Lib"}}},
        {"PIC1-1", {{"PID", "4"}, {"PNAME", "Old"}, {"PFILETYPE", "13"}, {"OC", "0"}, {"COMPRESS", "0"}}},
    };
    EXPECT_EQ(keys, expected);

    PictureLibraryFiles later; // a 4.70 file with the key "%d" set
    CPictureLibraryList list470;
    PictureLibraryRows::FillList(list470, m_pictures);
    ASSERT_EQ(later.WritePictureDat(m_project.Path().c_str(), list470), 1);
    CPictureLibraryList read;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&read)), 1);
    ASSERT_EQ(read.m_Libraries.GetSize(), 1);
    EXPECT_EQ(Picture(read, 0, 0).m_FileType, 13);
    EXPECT_EQ(Picture(read, 0, 0).m_KeyColourFlag, 0) << "the later key is not read";
}

// A "Picture.dat" that counts more libraries, pictures or uses than it holds reads what it holds, the
// count stopping at the highest entry there, with no message.
TEST_F(PictureFiles450Test, APictureDatCountingMoreThanItHoldsReadsWhatItHolds)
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
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&read)), 1)
            << c.name;
        ASSERT_EQ(read.m_Libraries.GetSize(), 1) << c.name;
        ASSERT_EQ(read.GetLibrary(0)->m_Pictures.GetSize(), 1) << c.name;
        EXPECT_EQ(Picture(read, 0, 0).m_PictureNumber, 4) << c.name;
        EXPECT_EQ(Picture(read, 0, 0).m_References.GetSize(), 1) << c.name;
        EXPECT_EQ(m_boxes.Count() - boxes, 0u) << c.name;
    }
}

// The import names every picture "<name>.SBP" in the folder's "LIB\" with type 13 and hands its rows
// over with its entry, bottom row first (a packed one unpacked first); the picture kept on the card has
// no data without its companion.
TEST_P(RaskPackageTest, TheImportNamesThePicturesSbpOfTypeThirteenWithTheirRowsReversed)
{
    TempFolder source;
    const std::string packedRows = source.File("rows.bin");
    source.Write("plain.bin", std::string("xy\0\0zw\0\0", 8));
    ASSERT_EQ(CPictureLibraryCodec().CompressFile(source.File("plain.bin").c_str(), packedRows.c_str()), 1);
    const std::string packed = TempFolder::Read(packedRows);
    const uint32_t packedSize = static_cast<uint32_t>(packed.size());
    const std::string package = ExpectedBytes()
                                    .U32(36).U32(0x12345678).U16(9).U16(0)
                                    .I16(3).U8(0).U8(0).U32(0)
                                    .I16(5).U8(1).U8(0).U32(48)
                                    .I16(9).U8(0).U8(0).U32(80)
                                    .Raw(TankAndCardRecords(0x01020304))
                                    .U32(0).U32(12 + packedSize).Raw(Header(packedSize, 2, 2, 1)).Raw(packed)
                                    .U32(0x0A0B0C0D).PaddedText("Logo").PaddedText("Plant")
                                    .Bytes();
    source.Write("PROJECT.pcn", package);
    CPictureLibraryList list;
    ASSERT_EQ(Import(source, list), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_STREQ(list.GetLibrary(0)->m_LibraryName, "Plant");
    EXPECT_STREQ(list.GetLibrary(1)->m_LibraryName, "Pic_Lib");
    const CPictureEntry& tank = Picture(list, 0, 0);
    EXPECT_STREQ(tank.m_PictureName, "Tank");
    EXPECT_EQ(tank.m_FileType, 13);
    EXPECT_EQ(Picture(list, 1, 0).m_Flags & kCard, kCard);
    EXPECT_EQ(Picture(list, 0, 1).m_Flags & kPacked, kPacked);
    ASSERT_EQ(m_stored.size(), 2u) << "the picture kept on the card has no data here";
    EXPECT_EQ(m_stored[0].path, source.Path() + "LIB\\Tank.SBP");
    EXPECT_EQ(m_stored[0].data, std::string("EFG\0ABC\0", 8));
    EXPECT_EQ(m_stored[1].path, source.Path() + "LIB\\Logo.SBP");
    EXPECT_EQ(m_stored[1].data, std::string("zw\0\0xy\0\0", 8));
    // Each hand-over's entry carries the picture's number and size, by which the picture manager gives
    // it back to a later write.
    EXPECT_EQ((std::vector<int32_t>{m_stored[0].number, m_stored[0].width, m_stored[0].height}),
              (std::vector<int32_t>{3, 3, 2}));
    EXPECT_EQ((std::vector<int32_t>{m_stored[1].number, m_stored[1].width, m_stored[1].height}),
              (std::vector<int32_t>{9, 2, 2}));
    EXPECT_FALSE(Exists(source.File("TempCompressed.sbp")));
    EXPECT_FALSE(Exists(source.File("TempDeCompressed.sbp")));

    // A name that leaves the picture folder, and an index past the package's end, are refused whole.
    for (const std::string& bad : {[&] { std::string b = package; b.replace(b.find("Tank"), 4, "..\\T"); return b; }(),
                                   package.substr(0, 30)})
    {
        source.Write("PROJECT.pcn", bad);
        m_stored.clear();
        CPictureLibraryList none;
        EXPECT_EQ(Import(source, none), 0);
        EXPECT_EQ(none.m_Libraries.GetSize(), 0);
        EXPECT_TRUE(m_stored.empty());
    }
}

// Seeded mutants of a package are imported whole or refused without adding or storing; a restore whose
// companion is damaged reads its package alone.
TEST_P(RaskPackageTest, DamagedPackagesAreRefusedWhole)
{
    TempFolder source;
    std::mt19937 random(4503);
    int refused = 0;
    for (int index = 0; index < 200; ++index)
    {
        source.Write("PROJECT.pcn", Mutate(RestorePackage(7), random));
        m_stored.clear();
        CPictureLibraryList list;
        if (Import(source, list) == 0)
        {
            ++refused;
            ASSERT_EQ(list.m_Libraries.GetSize(), 0) << "case " << index;
            ASSERT_TRUE(m_stored.empty()) << "case " << index;
        }
    }
    for (int index = 0; index < 100; ++index)
    {
        WritePacked(ProjectFile("pcz"), RestorePackage(7));
        WritePacked(ProjectFile("pdz"), Mutate(RestoreCompanion(), random));
        m_stored.clear();
        PictureLibraryFiles files(PictureLibraryFiles::kLayout450);
        files.SetProject(m_project.Path().c_str(), "Line");
        CPictureLibraryList list;
        ASSERT_EQ(files.RestorePackages(list), 1) << "case " << index << ": the package is read alone then";
        if (m_stored.size() == 1)
            ++refused; // the damaged companion gave nothing
    }
    EXPECT_GT(refused, 80);
}

// The restore expands the packed package (and, where the project keeps one, its companion, whose card
// pictures then give their data) and imports it; the colour-key word read becomes the worker's. Without
// a packed package there are no pictures; one that does not expand answers 0 and imports nothing, even
// with a good companion.
TEST_F(PictureFiles450Test, TheRestoreImportsThePackedPackageWithItsCompanion)
{
    WritePacked(ProjectFile("pcz"), RestorePackage(0x11223344));
    WritePacked(ProjectFile("pdz"), RestoreCompanion());
    PictureLibraryFiles files(PictureLibraryFiles::kLayout450);
    files.SetProject(m_project.Path().c_str(), "Line");
    CPictureLibraryList list;
    ASSERT_EQ(files.RestorePackages(list), 1);
    EXPECT_EQ(files.ColourKeyWord(), 0x11223344u);
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    ASSERT_EQ(m_stored.size(), 2u) << "the card picture's data from the companion";
    EXPECT_EQ(m_stored[1].path, m_project.Path() + "LIB\\Card.SBP");
    EXPECT_EQ(m_stored[1].data, std::string("c\0\0\0", 4));
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), RestorePackage(0x11223344));
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcd")), RestoreCompanion());

    m_stored.clear();
    m_project.Write("Line.pcz", "not packed");
    m_project.Write("Line.pcn", "kept");
    CPictureLibraryList none;
    EXPECT_EQ(files.RestorePackages(none), 0);
    EXPECT_EQ(none.m_Libraries.GetSize(), 0);
    EXPECT_TRUE(m_stored.empty());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), "kept");
    EXPECT_GE(m_boxes.Count(), 1u);

    DeleteFileA(ProjectFile("pcz").c_str());
    EXPECT_EQ(files.RestorePackages(none), 1) << "no packed package: no pictures";
    EXPECT_EQ(none.m_Libraries.GetSize(), 0);
}

// The rebuild's picture step writes "Picture.dat" of the restored pictures in this format's keys.
TEST_F(PictureFiles450Test, TheRebuildStepWritesPictureDatOfTheRestoredPictures)
{
    m_files.cardFlag = 0;
    WritePacked(ProjectFile("pcz"), RestorePackage(7));
    CCrossRefRegistry collector;
    ASSERT_EQ(RebuildPicturesFromPackages(ser450::kRask450Profile, m_project.Path().c_str(), "Line", collector), 1);
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    ASSERT_EQ(keys.count("PIC1-1"), 1u);
    EXPECT_EQ(keys.at("PIC1-1").at("PNAME"), "Tank");
    EXPECT_EQ(keys.at("PIC1-1").at("PFILETYPE"), "13");
    EXPECT_EQ(keys.at("PIC1-1").count("%d"), 0u);
}
} // namespace PictureFiles450Tests

namespace PictureFiles450Tests
{
// The Rask 4.70 profile's rebuild restores the same packed containers, which are all a Rask 4.70
// folder holds of its pictures, and writes "Picture.dat" in the keys of format 4.70.
TEST_F(PictureFiles450Test, TheRask470RebuildRestoresThePackagesAndWritesPictureDatInItsOwnKeys)
{
    m_files.cardFlag = 0;
    WritePacked(ProjectFile("pcz"), RestorePackage(7));
    CCrossRefRegistry collector;
    ASSERT_NE(kRask470Profile.rebuild, nullptr);
    ASSERT_NE(kRask470Profile.rebuild->pictureStep, nullptr);
    ASSERT_EQ(kRask470Profile.rebuild->pictureStep(kRask470Profile, m_project.Path().c_str(), "Line", collector), 1);
    ASSERT_FALSE(m_stored.empty()) << "the pictures handed to the picture manager";
    EXPECT_EQ(m_stored[0].path, m_project.Path() + "LIB\\Tank.SBP");
    const SectionKeys keys = ReadSectionKeys(m_project.File("Picture.dat"), true);
    ASSERT_EQ(keys.count("PIC1-1"), 1u);
    EXPECT_EQ(keys.at("PIC1-1").at("PNAME"), "Tank");
    EXPECT_EQ(keys.at("PIC1-1").count("%d"), 1u);
}
} // namespace PictureFiles450Tests
