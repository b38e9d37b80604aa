// "Picture.dat" in the format-2.80 layout: every picture's file type ("PFILETYPE") written and read
// back; a file format 2.70 wrote, which has no such key, reads every picture with type 0.
#include <gtest/gtest.h>

#include <string>

#include "CIniFile.h"
#include "Format280/Files/PictureFileRequests280.h"
#include "MessageBoxAnswerer.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace PictureDat280Test
{
// One library "Pumps" of a picture of each type given, numbered from 1.
CPictureLibraryList Pictures(std::initializer_list<int32_t> types)
{
    CPictureLibraryList list;
    auto* library = new CPictureLibrary;
    library->m_LibraryName = "Pumps";
    int32_t number = 1;
    for (int32_t type : types)
    {
        auto* entry = new CPictureEntry;
        entry->m_LibraryName = "Pumps";
        entry->m_PictureNumber = number;
        // The increment stands in the name, after the number was stored, so both agree: the first
        // picture is number 1 named "P1", the second 2 named "P2".
        entry->m_PictureName = ("P" + std::to_string(number++)).c_str();
        entry->m_FileType = type;
        library->m_Pictures.Add(TakeOwnership(entry));
    }
    list.m_Libraries.Add(TakeOwnership(library));
    return list;
}

// Looks at library 0 alone, so the list must hold at least one; the types come in stored order,
// which lets a comparison catch swapped pictures too.
std::vector<int32_t> TypesOf(const CPictureLibraryList& list)
{
    std::vector<int32_t> types;
    for (int i = 0; i < list.GetLibrary(0)->m_Pictures.GetSize(); ++i)
        types.push_back(static_cast<const CPictureEntry*>(list.GetLibrary(0)->m_Pictures[i])->m_FileType);
    return types;
}

TEST(PictureDat280, ThePicturesFileTypesAreKeptAndA270FileReadsThemAsZero)
{
    SlotTableProcess process;
    MessageBoxAnswerer boxes;
    TempFolder folder;
    const CString path = folder.Path().c_str();
    const PictureLibraryFiles files;
    const PictureLibraryFiles::DatLayout& layout280 = ser280::kPictureFiles280.dat;
    ASSERT_EQ(files.WritePictureDat(path, Pictures({12, 13, 0}), layout280), 1);
    CIniFile written((path + "Picture.dat"), "PIC1-1", 1);
    // The fallback -1 is none of the types written, so a missing key cannot pass for a stored
    // type, not even for 0.
    EXPECT_EQ(written.GetInt("PFILETYPE", -1, "PIC1-1"), 12);
    EXPECT_EQ(written.GetInt("STOREINCF", -1, "PIC1-1"), -1) << "no memory-card flag";
    CPictureLibraryList read;
    ASSERT_EQ(files.ReadPictureDat(path, read, layout280), 1);
    EXPECT_EQ(TypesOf(read), (std::vector<int32_t>{12, 13, 0}));

    // Written over the file above, whose first two pictures had the key with 12 and 13; the -1
    // read next therefore also shows that no old key outlives the rewrite.
    ASSERT_EQ(files.WritePictureDat(path, Pictures({12, 13}), PictureLibraryFiles::kDatLayout270), 1);
    EXPECT_EQ(CIniFile((path + "Picture.dat"), "PIC1-1", 1).GetInt("PFILETYPE", -1, "PIC1-1"), -1);
    CPictureLibraryList older;
    // The newer layout reads the older file with answer 1: a missing key is no failure. As the
    // pictures were given 12 and 13, the zeros can only come from the absent key.
    ASSERT_EQ(files.ReadPictureDat(path, older, layout280), 1);
    EXPECT_EQ(TypesOf(older), (std::vector<int32_t>{0, 0}));
}
} // namespace PictureDat280Test
