// A scrambled "Picture.dat" whose counts or names a damage made huge, through request 1035 of an
// installed library of every layout of the file (the current format's, 4.50's and 4.20's of both series,
// 2.90's, 2.80's, 2.70's, 2.60's on 2.70's layout, 2.30's with the builds on its rows, and 2.00's): an
// entry the file lacks reads with its keys' defaults and the read goes on, a count beyond the entries
// the file holds stops at the last one there, a name longer than a folder or file name can be is cut to
// 255 characters, and each answers within a second with the libraries and pictures it could read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageBoxAnswerer.h"
#include "PictureFileSlots.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace DamagedPictureDatTests
{
const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pbd"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pbz"}};

class DamagedPictureDat : public ::testing::TestWithParam<const char*>
{
protected:
    // The undamaged file: library "Pumps" of the pictures "Pump" (number 7, one use) and "Valve" (8, none).
    void WritePictureDat(const std::function<void(CIniFile&)>& damage)
    {
        const std::string path = m_project.File("Picture.dat");
        ::DeleteFileA(path.c_str());
        CIniFile ini(path.c_str(), 1);
        ini.SetWholeFileMode(TRUE);
        ASSERT_TRUE(ini.Open(TRUE));
        ini.WriteInt("LCNT", 1, "LIB");
        ini.WriteString("LASTLNM", "Pumps", "LIB");
        ini.WriteInt("PCNT", 2, "LIB1");
        ini.WriteString("LNM", "Pumps", "LIB1");
        ini.WriteInt("PID", 7, "PIC1-1");
        ini.WriteString("PNAME", "Pump", "PIC1-1");
        ini.WriteInt("OC", 1, "PIC1-1");
        ini.WriteString("1", "1,3,0,0,12,Lamp", "PIC1-1");
        ini.WriteInt("PID", 8, "PIC1-2");
        ini.WriteString("PNAME", "Valve", "PIC1-2");
        ini.WriteInt("OC", 0, "PIC1-2");
        damage(ini);
        ASSERT_TRUE(ini.Save());
    }
    // Request 1035 into a fresh list: 1 within a second.
    void Load(CPictureLibraryList& list)
    {
        const DWORD start = ::GetTickCount();
        EXPECT_EQ(
            SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list)), 1);
        EXPECT_LT(::GetTickCount() - start, 1000u);
    }
    static const CPictureEntry& Picture(const CPictureLibraryList& list, int picture)
    {
        return *static_cast<const CPictureEntry*>(list.GetLibrary(0)->m_Pictures.GetAt(picture));
    }

    SlotTableProcess m_process;
    TempFolder m_project;
    MessageBoxAnswerer m_boxes;
    PictureFileSlots m_slots{m_process, m_project, GetParam(), kExtensions,
                             [](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }};
};

TEST_P(DamagedPictureDat, HugeCountsReadTheEntriesTheFileHolds)
{
    const struct
    {
        const char* what;
        std::function<void(CIniFile&)> damage;
    } cases[] = {
        {"no damage", [](CIniFile&) {}},
        {"LCNT 2147483647", [](CIniFile& ini) { ini.WriteInt("LCNT", 2147483647, "LIB"); }},
        {"PCNT 65536", [](CIniFile& ini) { ini.WriteInt("PCNT", 65536, "LIB1"); }},
        {"OC 2147483647", [](CIniFile& ini) { ini.WriteInt("OC", 2147483647, "PIC1-1"); }},
    };
    for (const auto& c : cases)
    {
        WritePictureDat(c.damage);
        CPictureLibraryList list;
        Load(list);
        ASSERT_EQ(list.m_Libraries.GetSize(), 1) << c.what;
        ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 2) << c.what;
        EXPECT_STREQ(list.GetLibrary(0)->m_LibraryName, "Pumps") << c.what;
        EXPECT_EQ(Picture(list, 0).m_PictureNumber, 7) << c.what;
        EXPECT_EQ(Picture(list, 0).m_References.GetSize(), 1) << c.what;
        EXPECT_EQ(Picture(list, 1).m_PictureNumber, 8) << c.what;
        EXPECT_EQ(m_boxes.Count(), 0) << c.what;
    }
}

// A lost section or key costs only its own entry, read with the keys' defaults: library 2 lost before
// library 3, picture 3 lost before picture 4, use 2 lost before use 3; a huge count beyond them stops at
// the last entry held.
TEST_P(DamagedPictureDat, ALostEntryReadsWithItsDefaultsAndTheLaterOnesAreKept)
{
    const auto library3 = [](CIniFile& ini)
    {
        ini.WriteString("LNM", "Tanks", "LIB3");
        ini.WriteInt("PCNT", 1, "LIB3");
        ini.WriteInt("PID", 9, "PIC3-1");
        ini.WriteString("PNAME", "Tank", "PIC3-1");
    };
    for (const int count : {3, 2147483647})
    {
        WritePictureDat(
            [&](CIniFile& ini)
            {
                ini.WriteInt("LCNT", count, "LIB");
                library3(ini);
            });
        CPictureLibraryList list;
        Load(list);
        ASSERT_EQ(list.m_Libraries.GetSize(), 3) << count;
        EXPECT_STREQ(list.GetLibrary(1)->m_LibraryName, "") << "library 2 at its defaults";
        EXPECT_EQ(list.GetLibrary(1)->m_Pictures.GetSize(), 0);
        EXPECT_STREQ(list.GetLibrary(2)->m_LibraryName, "Tanks");
        ASSERT_EQ(list.GetLibrary(2)->m_Pictures.GetSize(), 1);
        EXPECT_EQ(static_cast<const CPictureEntry*>(list.GetLibrary(2)->m_Pictures.GetAt(0))->m_PictureNumber, 9);
        EXPECT_EQ(Picture(list, 1).m_PictureNumber, 8) << "library 1 whole";
    }

    WritePictureDat(
        [](CIniFile& ini)
        {
            ini.WriteInt("PCNT", 4, "LIB1");
            ini.WriteInt("PID", 10, "PIC1-4");
            ini.WriteInt("OC", 3, "PIC1-1");
            ini.WriteString("3", "2,5,0,0,14,Pipe", "PIC1-1");
        });
    CPictureLibraryList list;
    Load(list);
    ASSERT_EQ(list.m_Libraries.GetSize(), 1);
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 4);
    EXPECT_EQ(Picture(list, 2).m_PictureNumber, 0) << "picture 3 at its defaults";
    EXPECT_STREQ(Picture(list, 2).m_PictureName, "");
    EXPECT_EQ(Picture(list, 3).m_PictureNumber, 10);
    ASSERT_EQ(Picture(list, 0).m_References.GetSize(), 3);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_P(DamagedPictureDat, AnOverlongNameIsCutToWhatAFileNameHolds)
{
    const std::string longName(65537, 'N');
    WritePictureDat(
        [&](CIniFile& ini)
        {
            ini.WriteString("LNM", longName.c_str(), "LIB1");
            ini.WriteString("PNAME", longName.c_str(), "PIC1-2");
            ini.WriteInt("PCNT", 65536, "LIB1");
        });
    CPictureLibraryList list;
    Load(list);
    ASSERT_EQ(list.m_Libraries.GetSize(), 1);
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 2);
    EXPECT_EQ(std::string(list.GetLibrary(0)->m_LibraryName), longName.substr(0, 255));
    EXPECT_EQ(std::string(Picture(list, 0).m_LibraryName), longName.substr(0, 255));
    EXPECT_EQ(std::string(Picture(list, 1).m_PictureName), longName.substr(0, 255));
    EXPECT_STREQ(Picture(list, 0).m_PictureName, "Pump");
}

INSTANTIATE_TEST_SUITE_P(Libraries, DamagedPictureDat,
                         ::testing::Values("Seva\\SevaSerialization_470.dll",
                                           "Seva\\SevaSerialization_450.dll",
                                           "Rask\\RaskSerialization_450.dll",
                                           "Seva\\SevaSerialization_420.dll",
                                           "Rask\\RaskSerialization_420.dll",
                                           "Mivo\\MivoSerialization_290.dll",
                                           "Brax\\BraxSerialization_280.dll",
                                           "Cimo\\CimoSerialization_270.dll",
                                           "Lobi\\LobiSerialization_260.dll",
                                           "Brax\\BraxSerialization_240.dll",
                                           "Brax\\BraxSerialization_230.dll",
                                           "Mivo\\MivoSerialization_220.dll",
                                           "Brax\\BraxSerialization_200.dll"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         {
                             std::string name = info.param;
                             return name.substr(0, name.find('\\')) + name.substr(name.rfind('_') + 1, 3);
                         });
} // namespace DamagedPictureDatTests
