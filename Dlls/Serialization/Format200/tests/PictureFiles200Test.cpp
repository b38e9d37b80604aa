// The picture files of format 2.00 with the installed Brax 2.00 library in slot 19 and a recording
// picture manager: "Picture.dat" read by 1035 and written for the conversion in the later sections and
// keys, and the 2.00 store (the packed picture file, "LIB\PICTURES.IDX" and its ".LIB" files) imported,
// every picture's rows handed over bottom row first. The files are built from their tables
// (PictureFiles200Golden.h); damage is refused whole, listing and handing over nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "ExpectedBytes.h"
#include "Format200/Files/PictureLibraryFiles200.h"
#include "OlderPictureFilesFixture.h"
#include "PictureFiles200Golden.h"
#include "PictureListLines.h"
#include "Records/Values/IndexedTextRecord.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"

namespace PictureFiles200Tests
{
using namespace golden200;

const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pic"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"}};


class PictureFiles200Test : public OlderPictureFilesFixture
{
protected:
    PictureFiles200Test() : OlderPictureFilesFixture("Brax\\BraxSerialization_200.dll", kExtensions)
    {
        ::CreateDirectoryA(m_project.File("LIB").c_str(), nullptr);
    }

    void WriteIndex(const std::vector<IndexLibrary>& index, const std::vector<LibraryPicture>& tanks,
                    const std::vector<LibraryPicture>& misc)
    {
        m_project.Write("LIB\\PICTURES.IDX", PictureIndexFile(index));
        m_project.Write("LIB\\Tanks.LIB", LibraryFile(tanks));
        m_project.Write("LIB\\Misc.LIB", LibraryFile(misc));
    }
    void WriteGoldenStore()
    {
        WritePacked(GoldenPictureStore());
        WriteIndex(GoldenIndex(), GoldenTanks(), GoldenMisc());
    }
    LRESULT Import(CPictureLibraryList& list)
    {
        ser200::PictureLibraryFiles200 files;
        const LRESULT answer = files.ImportLegacyLibrary(m_project.Path().c_str(), list);
        m_handedOver = files.HandedOver().size();
        return answer;
    }

    size_t m_handedOver = 0;
};

// The index names the libraries and the ".LIB" files their pictures; the store's pictures go to the
// picture manager in table order, each under "LIB\<name>.SBP" with its rows bottom row first, as the
// store keeps them and the manager takes them (the row padding not copied), and the expansion stands
// beside the packed file.
TEST_F(PictureFiles200Test, TheStoreImportsByItsIndexAndHandsEveryPictureOver)
{
    WriteGoldenStore();
    CPictureLibraryList list;
    ASSERT_EQ(Import(list), 1) << LastBox();
    EXPECT_EQ(m_boxes.Count(), 0u);
    const std::vector<std::string> expected = {"[Tanks]", "7 Tnk 0x0/0 Tanks", "3 Pump 0x0/0 Tanks", "[Misc]",
                                               "300 V 0x0/0 Misc"};
    EXPECT_EQ(ListedPictures(list), expected);
    EXPECT_EQ(TempFolder::Read(ProjectFile("pic")), GoldenPictureStore());
    const std::string lib = m_project.Path() + "LIB\\";
    ASSERT_EQ(m_stored.size(), 3u);
    EXPECT_EQ(m_stored[0].path, lib + "Tnk.SBP");
    EXPECT_EQ(m_stored[0].rows, std::string("BOTTO\0\0\0TOPRW\0\0\0", 16));
    EXPECT_EQ(m_stored[0].number, 7);
    EXPECT_EQ(m_stored[1].rows, "ABCDEFGH");
    EXPECT_EQ(m_stored[2].path, lib + "V.SBP");
    EXPECT_EQ(m_stored[2].rows, std::string("r3\0\0r2\0\0r1\0\0", 12));
    EXPECT_EQ(m_stored[2].number, 300);
    EXPECT_EQ(m_handedOver, 3u);

    // The entries handed over keep their plain names, their sizes, and the packed flag.
    ser200::PictureLibraryFiles200 files;
    CPictureLibraryList again;
    ASSERT_EQ(files.ImportLegacyLibrary(m_project.Path().c_str(), again), 1);
    const CPictureEntry& tank = *files.HandedOver()[0];
    EXPECT_STREQ(tank.m_PictureName, "Tnk");
    EXPECT_EQ(tank.m_Width, 5);
    EXPECT_EQ(tank.m_Height, 2);
    EXPECT_EQ(tank.m_DataSize, 16);
    EXPECT_EQ(tank.m_Flags, PictureEntryBase::kCompressed);
}

// The real picture manager ("Brax\BraxPictureManager.dll", in the slot while it is loaded) takes
// every picture: it writes the rows under the picture's ".SBP" path as such files keep them, bottom row
// first, lists the picture by number in "Pic_Lib" with its row width, row count and data size, and hands
// its rows back top row first: the picture is the right way up (a picture handed over upside down
// comes back bottom row first).
TEST_F(PictureFiles200Test, TheBraxPictureManagerTakesEveryPicture)
{
    HINSTANCE manager = AfxLoadLibrary(InstalledFile("Brax\\BraxPictureManager.dll").c_str());
    ASSERT_NE(manager, nullptr);
    WriteGoldenStore();
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 1) << LastBox();
    EXPECT_EQ(TempFolder::Read(m_project.File("LIB\\Tnk.SBP")), std::string("BOTTO\0\0\0TOPRW\0\0\0", 16));
    EXPECT_EQ(TempFolder::Read(m_project.File("LIB\\V.SBP")), std::string("r3\0\0r2\0\0r1\0\0", 12));
    {
        // The list's libraries are the manager's objects: they go before the manager does.
        CPictureLibraryList taken;
        ASSERT_EQ(
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(&taken)),
            1);
        const std::vector<std::string> expected = {"[Pic_Lib]", "3 Pump 8x1/8 Pic_Lib",
                                                   "7 Tnk 5x2/16 Pic_Lib", "300 V 2x3/12 Pic_Lib"};
        EXPECT_EQ(ListedPictures(taken), expected);
        const std::map<int32_t, std::string> topRowFirst = {{3, "ABCDEFGH"},
                                                            {7, std::string("TOPRW\0\0\0BOTTO\0\0\0", 16)},
                                                            {300, std::string("r1\0\0r2\0\0r3\0\0", 12)}};
        const CPictureLibrary& library = *taken.GetLibrary(0);
        for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
        {
            CPictureEntry entry = *library.m_Pictures[i];
            PictureDataRequest request;
            ASSERT_NE(SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(&entry),
                                 reinterpret_cast<LPARAM>(&request)),
                      0);
            const std::unique_ptr<uint8_t[]> data(request.m_Data);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.get()), static_cast<size_t>(entry.m_DataSize)),
                      topRowFirst.at(entry.m_PictureNumber))
                << entry.m_PictureNumber;
        }
    }
    AfxFreeLibrary(manager);
}

// Where the index and its files disagree (no index, a ".LIB" file missing, one record more or fewer
// than its count, a library without a name, which names no file) the list is the one library "Pic_Lib" of the
// store's pictures, and every picture is still handed over. An empty index lists no library.
TEST_F(PictureFiles200Test, AnIndexThatDisagreesGivesTheStoresOneLibrary)
{
    const std::vector<std::string> fallback = {"[Pic_Lib]", "7 Tnk 5x2/16 Pic_Lib", "3 Pump 8x1/8 Pic_Lib",
                                               "300 V 2x3/12 Pic_Lib"};
    std::vector<LibraryPicture> longer = GoldenTanks(), shorter = GoldenTanks();
    longer.push_back({9, "Extra"});
    shorter.pop_back();
    struct Case
    {
        const char* name;
        std::vector<IndexLibrary> index;
        std::vector<LibraryPicture> tanks;
        bool withIndex;
        bool withMisc;
    };
    const Case cases[] = {
        {"no index", GoldenIndex(), GoldenTanks(), false, true},
        {"a missing .LIB file", GoldenIndex(), GoldenTanks(), true, false},
        {"a record more", GoldenIndex(), longer, true, true},
        {"a record fewer", GoldenIndex(), shorter, true, true},
        {"a library without a name", {{"Tanks", 2}, {"", 0}}, GoldenTanks(), true, true},
    };
    for (const Case& c : cases)
    {
        WritePacked(GoldenPictureStore());
        WriteIndex(c.index, c.tanks, GoldenMisc());
        if (!c.withIndex)
            ::DeleteFileA(m_project.File("LIB\\PICTURES.IDX").c_str());
        if (!c.withMisc)
            ::DeleteFileA(m_project.File("LIB\\Misc.LIB").c_str());
        m_stored.clear();
        CPictureLibraryList list;
        EXPECT_EQ(Import(list), 1) << c.name << LastBox();
        EXPECT_EQ(ListedPictures(list), fallback) << c.name;
        EXPECT_EQ(m_stored.size(), 3u) << c.name;
    }

    m_project.Write("LIB\\PICTURES.IDX", "");
    m_stored.clear();
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 1);
    EXPECT_EQ(list.m_Libraries.GetSize(), 0);
    EXPECT_EQ(m_stored.size(), 3u);

    // The index step alone takes the fallback from the expansion the import left.
    ::DeleteFileA(m_project.File("LIB\\PICTURES.IDX").c_str());
    ser200::PictureLibraryFiles200 files;
    CPictureLibraryList alone;
    EXPECT_EQ(files.ReadPictureIndex(m_project.Path().c_str(), alone), 1);
    EXPECT_EQ(ListedPictures(alone), fallback);
}

// A table size below 12 counts no picture (rounded down): no library, nothing handed over, answer 1.
TEST_F(PictureFiles200Test, ATableOfLessThanOnePictureHoldsNone)
{
    for (const std::string& store :
         {ExpectedBytes().U32(4).Bytes(), ExpectedBytes().U32(11).Raw("1234567").Bytes()})
    {
        WritePacked(store);
        m_stored.clear();
        CPictureLibraryList list;
        EXPECT_EQ(Import(list), 1) << LastBox();
        EXPECT_EQ(list.m_Libraries.GetSize(), 0);
        EXPECT_TRUE(m_stored.empty());
    }
}

// A picture the picture manager refuses stops the import with message 264: the pictures before it
// stay handed over, none after it is sent, and the list is left as it was.
TEST_F(PictureFiles200Test, ARefusedPictureStopsTheImport)
{
    WriteGoldenStore();
    int sent = 0;
    m_slots.AnswerPictureRequestsBy(
        [&sent](UINT message, WPARAM, LPARAM) -> LRESULT
        { return message == WM_PIC_STORE_PICTURE_ROWS ? (++sent == 2 ? 0 : 1) : 0; });
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 0);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(m_handedOver, 1u);
    EXPECT_EQ(list.m_Libraries.GetSize(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 264");
}

// Damage refuses the store whole: a table size that would wrap or runs past the file, a data size that
// is not the rows' (below or above), a negative width, rows or a name past the file, and any name
// (in the store, the index or a ".LIB" file) that would lead out of its folder. Nothing is listed or
// handed over, and an earlier expansion stays. Seeded mutants are read whole or refused the same way.
TEST_F(PictureFiles200Test, DamagedStoresAreRefusedWhole)
{
    const std::string golden = GoldenPictureStore();
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string bytes = golden;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const std::string tankHead = ExpectedBytes().I32(16).I16(5).I16(2).Bytes();
    auto tankWith = [&](int32_t size, int16_t width, int16_t height)
    { return replaced(tankHead, ExpectedBytes().I32(size).I16(width).I16(height).Bytes()); };
    struct Case
    {
        const char* name;
        std::string store;
        std::vector<LibraryPicture> tanks;
    };
    const std::vector<Case> cases = {
        {"a table size below its field",
         replaced(ExpectedBytes().U32(28).Bytes(), ExpectedBytes().U32(3).Bytes()), GoldenTanks()},
        {"a table past the file",
         replaced(ExpectedBytes().U32(28).Bytes(), ExpectedBytes().U32(0xFFFFFFF4u).Bytes()), GoldenTanks()},
        {"a data size below the rows", tankWith(15, 5, 2), GoldenTanks()},
        {"a data size above the rows", tankWith(24, 5, 2), GoldenTanks()},
        {"a negative data size", tankWith(-16, 5, 2), GoldenTanks()},
        {"a negative width", tankWith(16, -5, 2), GoldenTanks()},
        {"rows past the file", tankWith(0x7FFFFFF8, 4, 0x7FFF), GoldenTanks()},
        {"cut in the last name", golden.substr(0, golden.size() - 3), GoldenTanks()},
        {"cut in the last rows", golden.substr(0, golden.size() - 8), GoldenTanks()},
        {"a backslash in a name", replaced(std::string("Pump"), "P\\mp"), GoldenTanks()},
        {"a slash in a name", replaced(std::string("Pump"), "P/mp"), GoldenTanks()},
        {"a drive in a name", replaced(std::string("Pump"), "C:mp"), GoldenTanks()},
        {"two dots in a name", replaced(std::string("Pump"), "..mp"), GoldenTanks()},
        {"two dots in a .LIB name", golden, {{7, "Tnk"}, {3, "..\\Pump"}}},
    };
    for (const Case& c : cases)
    {
        WriteIndex(GoldenIndex(), c.tanks, GoldenMisc());
        m_project.Write("Line.pic", "old data");
        WritePacked(c.store);
        m_stored.clear();
        CPictureLibraryList list;
        EXPECT_EQ(Import(list), 0) << c.name;
        EXPECT_EQ(list.m_Libraries.GetSize(), 0) << c.name;
        EXPECT_TRUE(m_stored.empty()) << c.name;
        EXPECT_EQ(TempFolder::Read(ProjectFile("pic")), "old data") << c.name;
    }
    // A library name of the index that would reach outside "LIB\".
    WritePacked(golden);
    m_project.Write("LIB\\PICTURES.IDX", PictureIndexFile({{"..", 0}}));
    m_stored.clear();
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 0);
    EXPECT_TRUE(m_stored.empty());

    WriteIndex(GoldenIndex(), GoldenTanks(), GoldenMisc());
    std::mt19937 random(2001);
    const int refused = RefusedMutants(golden, random, 150, "store ",
                                       [&](const std::string& mutant, const std::string& label)
                                       {
                                           WritePacked(mutant);
                                           m_stored.clear();
                                           CPictureLibraryList read;
                                           const LRESULT answer = Import(read);
                                           if (answer == 0)
                                           {
                                               EXPECT_EQ(read.m_Libraries.GetSize(), 0) << label;
                                               EXPECT_TRUE(m_stored.empty()) << label;
                                           }
                                           return answer;
                                       });
    EXPECT_GT(refused, 0);
}

// No packed file: the import answers 0 with the missing-file message (212) and writes nothing.
TEST_F(PictureFiles200Test, AMissingPackedFileIsTold)
{
    CPictureLibraryList list;
    EXPECT_EQ(Import(list), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 212");
    EXPECT_FALSE(Exists(ProjectFile("pic")));
}

CPictureLibraryList TwoLibraries()
{
    CPictureLibraryList list;
    list.m_LastLibraryName = "Tanks";
    const char* names[2][3] = {{"Tnk", nullptr, nullptr}, {"A", "B", "C"}};
    const char* libraries[2] = {"Tanks", "Misc"};
    for (int i = 0; i < 2; ++i)
    {
        auto* library = list.m_Libraries.AddNew();
        library->m_LibraryName = libraries[i];
        for (int j = 0; j < 3 && names[i][j] != nullptr; ++j)
        {
            auto* picture = library->m_Pictures.AddNew();
            picture->m_PictureNumber = 10 * (i + 1) + j;
            picture->m_PictureName = names[i][j];
            picture->m_LibraryName = libraries[i];
        }
    }
    auto* use = list.GetLibrary(1)->m_Pictures[2]->m_References.AddNew();
    use->m_Index = 1; // code 7
    use->m_ScreenNumber = 12;
    use->m_ObjectNumber = 5;
    use->m_Text = "Gauge";
    auto* other = list.GetLibrary(1)->m_Pictures[2]->m_References.AddNew();
    other->m_Index = 4; // no code: written 0
    other->m_Text = "Odd";
    return list;
}

// "Picture.dat" by its table (1-based library and picture numbers in array order, the use lines of
// the file-type code), read back by 1035 from the project folder: a code other than 1 and 7 reads as
// -1, and a use line of fewer parts keeps its defaults.
TEST_F(PictureFiles200Test, PictureDatIsWrittenByItsTableAndReadBackBy1035)
{
    ser200::PictureLibraryFiles200 files;
    ASSERT_EQ(files.WritePictureDat(m_project.Path().c_str(), TwoLibraries()), 1) << LastBox();
    const SectionKeys expected = {
        {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Tanks"}}},
        {"LIB1", {{"PCNT", "1"}, {"LNM", "Tanks"}}},
        {"LIB2", {{"PCNT", "3"}, {"LNM", "Misc"}}},
        {"PIC1-1", {{"PID", "10"}, {"PNAME", "Tnk"}, {"OC", "0"}}},
        {"PIC2-1", {{"PID", "20"}, {"PNAME", "A"}, {"OC", "0"}}},
        {"PIC2-2", {{"PID", "21"}, {"PNAME", "B"}, {"OC", "0"}}},
        {"PIC2-3",
         {{"PID", "22"}, {"PNAME", "C"}, {"OC", "2"}, {"1", "7,12,0,0,5,Gauge"}, {"2", "0,0,0,0,0,Odd"}}},
    };
    EXPECT_EQ(ReadSectionKeys(m_project.File("Picture.dat"), true), expected);

    CPictureLibraryList read;
    ASSERT_EQ(Load(read), 1);
    EXPECT_STREQ(read.m_LastLibraryName, "Tanks");
    const std::vector<std::string> listed = {
        "[Tanks]", "10 Tnk 0x0/0 Tanks", "[Misc]", "20 A 0x0/0 Misc", "21 B 0x0/0 Misc", "22 C 0x0/0 Misc",
    };
    EXPECT_EQ(ListedPictures(read), listed);
    const auto& uses = Picture(read, 1, 2).m_References;
    ASSERT_EQ(uses.GetSize(), 2);
    EXPECT_EQ(uses[0]->m_Index, 1);
    EXPECT_EQ(uses[0]->m_ScreenNumber, 12u);
    EXPECT_EQ(uses[0]->m_ObjectNumber, 5u);
    EXPECT_EQ(uses[1]->m_Index, -1);

    // A short use line: the code and the screen number alone.
    PictureLibraryRows::WriteCountedPictureDat(m_project.File("Picture.dat"), 1, 1, 1, "7,3");
    CPictureLibraryList shortLine;
    ASSERT_EQ(Load(shortLine), 1);
    ASSERT_EQ(shortLine.m_Libraries.GetSize(), 1);
    ASSERT_EQ(Picture(shortLine, 0, 0).m_References.GetSize(), 1);
    const IndexedTextRecord& use = *Picture(shortLine, 0, 0).m_References[0];
    EXPECT_EQ(use.m_Index, 1);
    EXPECT_EQ(use.m_ScreenNumber, 3u);
    EXPECT_EQ(use.m_ObjectNumber, 0u);
    EXPECT_STREQ(use.m_Text, "");
}

// No "Picture.dat": 1035 answers 1 and leaves the list; a file counting more than it holds appends
// what it holds, without a message; a file that cannot be replaced keeps its old bytes (message 264).
TEST_F(PictureFiles200Test, PictureDatFailuresLeaveTheListAndTheFile)
{
    CPictureLibraryList list;
    list.m_Libraries.AddNew()->m_LibraryName = "Kept";
    EXPECT_EQ(Load(list), 1);
    EXPECT_EQ(list.m_Libraries.GetSize(), 1);

    PictureLibraryRows::WriteCountedPictureDat(m_project.File("Picture.dat"), 1, 2000000000, 0);
    EXPECT_EQ(Load(list), 1);
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_EQ(list.GetLibrary(1)->m_Pictures.GetSize(), 1);
    EXPECT_EQ(m_boxes.Count(), 0u);

    const std::string old = TempFolder::Read(m_project.File("Picture.dat"));
    HANDLE held = ::CreateFileA(m_project.File("Picture.dat").c_str(), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ser200::PictureLibraryFiles200 files;
    EXPECT_EQ(files.WritePictureDat(m_project.Path().c_str(), TwoLibraries()), 0);
    ::CloseHandle(held);
    EXPECT_EQ(TempFolder::Read(m_project.File("Picture.dat")), old);
    EXPECT_EQ(m_boxes.Last().text, "message 264");
}
} // namespace PictureFiles200Tests
