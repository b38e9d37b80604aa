// A 4.50 project's picture files read and written again through the installed Rask 4.50 library and the
// installed Rask picture manager: the packed package and companion restored (their rows handed to the
// picture manager), "Picture.dat" loaded, and the whole saved back (1033) give "Picture.dat", the package
// and the companion and their packed copies as they were, byte for byte but for the one rule a test
// names: a packed picture comes back as its unpacked rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CIniFile.h"
#include "CString.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "PictureFiles450Golden.h"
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
using golden450::GoldenPicture;

const std::vector<GoldenPicture> kPictures = golden450::GoldenPictures450(true);
// The uses of "Tank" and "Logo"; "Card" has none.
const SectionKeys kPictureDat = golden450::PictureDat(
    kPictures, {{"1,3,0,0,12,Tank level", "7,1,2,0,4,Popup, with a comma"}, {}, {"1,1,0,0,2,"}});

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
    WritePacked("pcz", golden450::PicturePackage(kPictures));
    WritePacked("pdz", golden450::PictureCompanion(kPictures));
    RestoreLoadAndSave();
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), kPictureDat);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), golden450::PicturePackage(kPictures));
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcd")), golden450::PictureCompanion(kPictures));
    EXPECT_EQ(Expanded("pcz"), golden450::PicturePackage(kPictures));
    EXPECT_EQ(Expanded("pdz"), golden450::PictureCompanion(kPictures));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The rule: the picture manager holds a packed picture's rows unpacked, so its record comes back as
// those rows with the packed flag off; the other records are as they were.
TEST_F(PictureSaveBack450Test, APackedPictureComesBackAsItsUnpackedRows)
{
    std::vector<GoldenPicture> packed = kPictures;
    GoldenPicture& logo = packed.back();
    m_project.Write("rows.bin", logo.rows);
    ASSERT_EQ(CPictureLibraryCodec().CompressFile(m_project.File("rows.bin").c_str(), m_project.File("rows.pak").c_str()),
              1);
    logo.storedData = TempFolder::Read(m_project.File("rows.pak"));
    logo.packed = true;
    WritePictureDat(kPictureDat);
    WritePacked("pcz", golden450::PicturePackage(packed));
    WritePacked("pdz", golden450::PictureCompanion(packed));
    RestoreLoadAndSave();
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcn")), golden450::PicturePackage(kPictures));
    EXPECT_EQ(TempFolder::Read(ProjectFile("pcd")), golden450::PictureCompanion(kPictures));
}
} // namespace PictureSaveBack450Tests
