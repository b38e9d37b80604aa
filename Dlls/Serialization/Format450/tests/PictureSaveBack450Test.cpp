// A 4.50 project's picture files read and written again through the installed Rask 4.50 library and the
// installed Rask picture manager: the packed package and companion restored (their rows handed to the
// picture manager), "Picture.dat" loaded, and the whole saved back (1033) give "Picture.dat", the package
// and the companion and their packed copies as they were, byte for byte but for the one rule a test
// names: a packed picture comes back as its unpacked rows.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "CString.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "PictureProject450.h"
#include "Module.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SectionKeyImage.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace PictureSaveBack450Tests
{
constexpr uint32_t kColourKeyWord = 0xFA000000; // a new worker's word

std::string Header(uint32_t length, int width, int height, int packed)
{
    return ExpectedBytes().U32(length).I16(width).I16(height).U8(packed).U8(0).U16(0).Bytes();
}

// "Tank" (2) of two rows of three bytes in "Plant", "Card" (5) kept on the card in "Plant", and "Logo"
// (8) of two rows of two bytes in "Pic_Lib"; rows top row first, their padding zero.
const std::string kTankRows("ABC\0EFG\0", 8);
const std::string kLogoRows("xy\0\0zw\0\0", 8);
const std::string kCardRow("c\0\0\0", 4);

// The package: its head, the index by number (the card byte, the fourth byte 0, the record's offset),
// then each record's next offset, payload size and payload (a picture header and its rows; a zero word
// for the picture on the card), the colour-key word and the padded name and library name.
std::string Package(const std::string& logoRecordPayload = Header(8, 2, 2, 0) + kLogoRows)
{
    const uint32_t logoSize = static_cast<uint32_t>(logoRecordPayload.size());
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .I16(2).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(48)
        .I16(8).U8(0).U8(0).U32(80)
        .U32(48).U32(20).Raw(Header(8, 3, 2, 0)).Raw(kTankRows).U32(kColourKeyWord).PaddedText("Tank").PaddedText("Plant")
        .U32(80).U32(4).U32(0).U32(kColourKeyWord).PaddedText("Card").PaddedText("Plant")
        .U32(80 + 28 + logoSize).U32(logoSize).Raw(logoRecordPayload).U32(kColourKeyWord).PaddedText("Logo")
        .PaddedText("Pic_Lib")
        .Bytes();
}

// The companion: the same index with the offsets of its own records, which hold the card picture's
// payload and a zero word for every other, each with its padded name.
std::string Companion()
{
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(23).U16(0)
        .I16(2).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(20)
        .I16(8).U8(0).U8(0).U32(52)
        .U32(20).U32(4).U32(0).PaddedText("Tank")
        .U32(52).U32(16).Raw(Header(4, 1, 1, 0)).Raw(kCardRow).PaddedText("Card")
        .U32(72).U32(4).U32(0).PaddedText("Logo")
        .Bytes();
}

// "Picture.dat" by its table: the libraries in order, each picture with its number, name, type 13, use
// count, packed flag, card mark and its uses.
const SectionKeys kPictureDat = {
    {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Plant"}}},
    {"LIB1", {{"PCNT", "2"}, {"LNM", "Plant"}}},
    {"LIB2", {{"PCNT", "1"}, {"LNM", "Pic_Lib"}}},
    {"PIC1-1",
     {{"PID", "2"}, {"PNAME", "Tank"}, {"PFILETYPE", "13"}, {"OC", "2"}, {"COMPRESS", "0"},
      {"1", "1,3,0,0,12,Tank level"}, {"2", "7,1,2,0,4,Popup, with a comma"}}},
    {"PIC1-2",
     {{"PID", "5"}, {"PNAME", "Card"}, {"PFILETYPE", "13"}, {"OC", "0"}, {"COMPRESS", "0"}, {"STOREINCF", "1"}}},
    {"PIC2-1", {{"PID", "8"}, {"PNAME", "Logo"}, {"PFILETYPE", "13"}, {"OC", "1"}, {"COMPRESS", "0"}, {"1", "1,1,0,0,2,"}}},
};

class PictureSaveBack450Test : public ::testing::Test
{
protected:
    PictureSaveBack450Test()
    {
        m_pictureManager = AfxLoadLibrary(InstalledFile("Rask\\RaskPictureManager.dll").c_str());
        m_serializer = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_450.dll").c_str());
        EXPECT_NE(m_pictureManager, nullptr);
        EXPECT_NE(m_serializer, nullptr);
    }
    ~PictureSaveBack450Test() override
    {
        for (HINSTANCE library : {m_serializer, m_pictureManager})
            if (library != nullptr)
                AfxFreeLibrary(library);
    }

    std::string ProjectFile(const char* ending) const { return m_files.File(ending); }
    void WritePacked(const char* ending, const std::string& bytes) { m_files.WritePacked(ProjectFile(ending), bytes); }
    std::string Expanded(const char* ending) const { return m_files.Expanded(ProjectFile(ending)); }
    void WritePictureDat(const SectionKeys& keys)
    {
        CIniFile ini(m_project.File("Picture.dat").c_str(), 1);
        ini.SetWholeFileMode(TRUE);
        ASSERT_TRUE(ini.Open(TRUE));
        for (const auto& [section, values] : keys)
            for (const auto& [key, value] : values)
                ini.WriteString(key.c_str(), value.c_str(), section.c_str());
        ini.Save();
    }

    // The project's packages restored into the picture manager as the rebuild's picture step restores
    // them; then its "Picture.dat" loaded and everything saved again, the old files gone first.
    void RestoreLoadAndSave()
    {
        PictureLibraryFiles files(PictureLibraryFiles::kLayout450);
        files.SetProject(m_project.Path().c_str(), "Line");
        CPictureLibraryList restored;
        ASSERT_EQ(files.RestorePackages(restored), 1);
        CPictureLibraryList list;
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list)), 1);
        for (const char* ending : {"pcn", "pcd", "pcz", "pdz"})
            DeleteFileA(ProjectFile(ending).c_str());
        DeleteFileA(m_project.File("Picture.dat").c_str());
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list)), 1);
    }

    SlotTableProcess m_process;
    PictureProject450 m_files{m_process};
    TempFolder& m_project = m_files.Folder();
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_pictureManager = nullptr;
    HINSTANCE m_serializer = nullptr;
};

TEST_F(PictureSaveBack450Test, ThePictureFilesSaveBackToTheSameBytes)
{
    WritePictureDat(kPictureDat);
    WritePacked("pcz", Package());
    WritePacked("pdz", Companion());
    RestoreLoadAndSave();
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), kPictureDat);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), Package());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcd")), Companion());
    EXPECT_EQ(Expanded("pcz"), Package());
    EXPECT_EQ(Expanded("pdz"), Companion());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The rule: the picture manager holds a packed picture's rows unpacked, so its record comes back as
// those rows with the packed flag off; the other records are as they were.
TEST_F(PictureSaveBack450Test, APackedPictureComesBackAsItsUnpackedRows)
{
    m_project.Write("rows.bin", kLogoRows);
    ASSERT_EQ(CPictureLibraryCodec().CompressFile(m_project.File("rows.bin").c_str(), m_project.File("rows.pak").c_str()),
              1);
    const std::string packed = TempFolder::Read(m_project.File("rows.pak"));
    WritePictureDat(kPictureDat);
    WritePacked("pcz", Package(Header(static_cast<uint32_t>(packed.size()), 2, 2, 1) + packed));
    WritePacked("pdz", Companion());
    RestoreLoadAndSave();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), Package());
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcd")), Companion());
}
} // namespace PictureSaveBack450Tests
