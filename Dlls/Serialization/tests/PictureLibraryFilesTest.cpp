// "Picture.dat": the libraries, pictures and uses written and read back, its keys as a plain reader of
// the scrambled file sees them, the codes of the usage lines, a write that cannot finish keeping the
// old file, and request 1035 reading the project's file or, inside a library screen, the library's.
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/Serializer470Builds.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
IndexedTextRecord* Use(int32_t kind, uint32_t screen, uint32_t object, const char* part)
{
    auto* use = new IndexedTextRecord();
    use->m_Index = kind;
    use->m_ScreenNumber = screen;
    use->m_field2 = {11, 12};
    use->m_ObjectNumber = object;
    use->m_Text = part;
    return use;
}

CPictureEntry* Picture(int32_t number, const char* name, int32_t type, uint32_t flags)
{
    auto* picture = new CPictureEntry();
    picture->m_PictureNumber = number;
    picture->m_PictureName = name;
    picture->m_FileType = type;
    picture->m_Flags = flags;
    return picture;
}

// Two libraries: "Pumps" with a compressed bitmap used three times and a card-kept vector picture,
// "Valves" with one JPEG and no uses.
void FillList(CPictureLibraryList& list)
{
    list.m_LastLibraryName = "Valves";
    auto* pumps = new CPictureLibrary();
    pumps->m_LibraryName = "Pumps";
    CPictureEntry* bitmap = Picture(3, "Pump A", 1, PictureEntryBase::kCompressed);
    bitmap->m_KeyColourFlag = 1;
    bitmap->m_References.Add(TakeOwnership(Use(0, 5, 2, "Lamp")));
    bitmap->m_References.Add(TakeOwnership(Use(1, 7, 4, "Tank, left")));
    bitmap->m_References.Add(TakeOwnership(Use(-1, 0, 0, "")));
    pumps->m_Pictures.Add(TakeOwnership(bitmap));
    pumps->m_Pictures.Add(TakeOwnership(Picture(4, "Outline", 12, PictureEntryBase::kStoredInConfiguration)));
    list.m_Libraries.Add(TakeOwnership(pumps));
    auto* valves = new CPictureLibrary();
    valves->m_LibraryName = "Valves";
    valves->m_Pictures.Add(TakeOwnership(Picture(9, "Valve", 4, 0)));
    list.m_Libraries.Add(TakeOwnership(valves));
}

std::string Read(CIniFile& ini, const char* section, const char* key)
{
    return static_cast<LPCSTR>(ini.GetString(key, "<none>", section));
}
} // namespace

TEST(PictureLibraryFiles, TheListReadsBackWithItsPicturesFlagsAndUses)
{
    ServiceDoubles services;
    TempFolder folder;
    CPictureLibraryList list;
    FillList(list);
    PictureLibraryFiles files;
    ASSERT_EQ(files.WritePictureDat(folder.Path().c_str(), list), 1);

    CPictureLibraryList back;
    ASSERT_EQ(files.ReadPictureDat(folder.Path().c_str(), back), 1);
    EXPECT_STREQ(back.m_LastLibraryName, "Valves");
    ASSERT_EQ(back.m_Libraries.GetSize(), 2);
    const CPictureLibrary& pumps = *back.GetLibrary(0);
    EXPECT_STREQ(pumps.m_LibraryName, "Pumps");
    ASSERT_EQ(pumps.m_Pictures.GetSize(), 2);
    const auto& bitmap = *static_cast<const CPictureEntry*>(pumps.m_Pictures.GetAt(0));
    EXPECT_EQ(bitmap.m_PictureNumber, 3);
    EXPECT_STREQ(bitmap.m_PictureName, "Pump A");
    EXPECT_STREQ(bitmap.m_LibraryName, "Pumps");
    EXPECT_EQ(bitmap.m_FileType, 1);
    EXPECT_EQ(bitmap.m_Flags, PictureEntryBase::kCompressed);
    EXPECT_EQ(bitmap.m_KeyColourFlag, 1);
    ASSERT_EQ(bitmap.m_References.GetSize(), 3);
    const struct
    {
        int32_t kind;
        uint32_t screen, object;
        const char* part;
    } uses[] = {{0, 5, 2, "Lamp"}, {1, 7, 4, "Tank, left"}, {-1, 0, 0, ""}};
    for (int k = 0; k < 3; ++k)
    {
        const auto& use = *static_cast<const IndexedTextRecord*>(bitmap.m_References.GetAt(k));
        EXPECT_EQ(use.m_Index, uses[k].kind) << k;
        EXPECT_EQ(use.m_ScreenNumber, uses[k].screen) << k;
        EXPECT_EQ(use.m_field2, (std::array<uint32_t, 2>{11, 12})) << k;
        EXPECT_EQ(use.m_ObjectNumber, uses[k].object) << k;
        EXPECT_STREQ(use.m_Text, uses[k].part) << k << ": a part name keeps its comma";
    }
    const auto& vector = *static_cast<const CPictureEntry*>(pumps.m_Pictures.GetAt(1));
    EXPECT_EQ(vector.m_FileType, 12);
    EXPECT_EQ(vector.m_Flags, PictureEntryBase::kStoredInConfiguration);
    EXPECT_STREQ(static_cast<const CPictureEntry*>(back.GetLibrary(1)->m_Pictures.GetAt(0))->m_PictureName, "Valve");
}

TEST(PictureLibraryFiles, ItsKeysAreScrambledAndHoldTheFilesCodes)
{
    ServiceDoubles services;
    TempFolder folder;
    CPictureLibraryList list;
    FillList(list);
    ASSERT_EQ(PictureLibraryFiles().WritePictureDat(folder.Path().c_str(), list), 1);
    const std::string raw = TempFolder::Read(folder.File("Picture.dat"));
    EXPECT_EQ(raw.find("PNAME"), std::string::npos) << "names, keys and values are scrambled";
    EXPECT_EQ(raw.find("Pumps"), std::string::npos);

    CIniFile ini(folder.File("Picture.dat").c_str(), 1);
    const struct
    {
        const char* section;
        const char* key;
        const char* value;
    } keys[] = {
        {"LIB", "LCNT", "2"},          {"LIB", "LASTLNM", "Valves"},    {"LIB1", "PCNT", "2"},
        {"LIB1", "LNM", "Pumps"},      {"LIB2", "PCNT", "1"},           {"PIC1-1", "PID", "3"},
        {"PIC1-1", "PNAME", "Pump A"}, {"PIC1-1", "PFILETYPE", "1"},    {"PIC1-1", "OC", "3"},
        {"PIC1-1", "%d", "1"},         {"PIC1-1", "COMPRESS", "1"},     {"PIC1-1", "STOREINCF", "<none>"},
        {"PIC1-1", "1", "1,5,11,12,2,Lamp"}, {"PIC1-1", "2", "7,7,11,12,4,Tank, left"},
        {"PIC1-1", "3", "0,0,11,12,0,"}, {"PIC1-2", "COMPRESS", "0"}, {"PIC1-2", "STOREINCF", "1"},
        {"PIC1-2", "OC", "0"},         {"PIC2-1", "PFILETYPE", "4"},   {"PIC3-1", "PID", "<none>"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(Read(ini, k.section, k.key), k.value) << k.section << " " << k.key;
}

TEST(PictureLibraryFiles, AnEmptyListWritesTheCountAloneAndReadingAppends)
{
    ServiceDoubles services;
    TempFolder folder;
    CPictureLibraryList empty;
    empty.m_LastLibraryName = "None";
    ASSERT_EQ(PictureLibraryFiles().WritePictureDat(folder.Path().c_str(), empty), 1);
    CIniFile ini(folder.File("Picture.dat").c_str(), 1);
    EXPECT_EQ(Read(ini, "LIB", "LCNT"), "0");
    EXPECT_EQ(Read(ini, "LIB1", "PCNT"), "<none>");

    CPictureLibraryList list;
    FillList(list);
    EXPECT_EQ(PictureLibraryFiles().ReadPictureDat(folder.Path().c_str(), list), 1);
    EXPECT_EQ(list.m_Libraries.GetSize(), 2) << "nothing added, nothing taken";
    EXPECT_STREQ(list.m_LastLibraryName, "None");

    TempFolder other;
    ASSERT_EQ(PictureLibraryFiles().WritePictureDat(other.Path().c_str(), list), 1);
    CPictureLibraryList twice;
    FillList(twice);
    PictureLibraryFiles().ReadPictureDat(other.Path().c_str(), twice);
    EXPECT_EQ(twice.m_Libraries.GetSize(), 4) << "a read appends to the libraries there";

    CPictureLibraryList none;
    EXPECT_EQ(PictureLibraryFiles().ReadPictureDat((folder.Path() + "nowhere\\").c_str(), none), 1);
    EXPECT_EQ(none.m_Libraries.GetSize(), 0);
}

// The keys an entry lacks read as their defaults; the entries a count names past the last one the file
// holds are not read (the test after this one).
TEST(PictureLibraryFiles, AnOldBitmapTypeAndMissingKeysReadAsTheirDefaults)
{
    ServiceDoubles services;
    TempFolder folder;
    {
        CIniFile ini(folder.File("Picture.dat").c_str(), 1);
        ini.WriteInt("LCNT", 1, "LIB");
        ini.WriteInt("PCNT", 2, "LIB1");
        ini.WriteInt("PFILETYPE", 13, "PIC1-1");
        ini.WriteInt("OC", 2, "PIC1-1");
        ini.WriteString("1", "7,42", "PIC1-1"); // a line cut after its screen number
        ini.WriteString("2", "", "PIC1-1");
        ini.WriteString("PNAME", "", "PIC1-2"); // a picture of no key but its empty name
    }
    CPictureLibraryList list;
    ASSERT_EQ(PictureLibraryFiles().ReadPictureDat(folder.Path().c_str(), list), 1);
    ASSERT_EQ(list.m_Libraries.GetSize(), 1);
    const CPictureLibrary& library = *list.GetLibrary(0);
    ASSERT_EQ(library.m_Pictures.GetSize(), 2);
    const auto& old = *static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(0));
    EXPECT_EQ(old.m_FileType, 1) << "13 reads as a bitmap";
    ASSERT_EQ(old.m_References.GetSize(), 2);
    const auto& cut = *static_cast<const IndexedTextRecord*>(old.m_References.GetAt(0));
    EXPECT_EQ(cut.m_Index, 1);
    EXPECT_EQ(cut.m_ScreenNumber, 42u);
    EXPECT_EQ(cut.m_field2, (std::array<uint32_t, 2>{0, 0}));
    EXPECT_EQ(cut.m_ObjectNumber, 0u);
    EXPECT_STREQ(cut.m_Text, "");
    EXPECT_EQ(static_cast<const IndexedTextRecord*>(old.m_References.GetAt(1))->m_Index, -1) << "an empty line";
    const auto& blank = *static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(1));
    EXPECT_EQ(blank.m_PictureNumber, 0);
    EXPECT_EQ(blank.m_FileType, 0);
    EXPECT_EQ(blank.m_Flags, 0u);
}

TEST(PictureLibraryFiles, ACountPastTheEntriesReadsUpToTheHighestOneHeld)
{
    ServiceDoubles services;
    TempFolder folder;
    {
        CIniFile ini(folder.File("Picture.dat").c_str(), 1);
        ini.WriteInt("LCNT", 3, "LIB");
        ini.WriteInt("PCNT", 5, "LIB1");
        ini.WriteString("LNM", "Pumps", "LIB1");
        ini.WriteInt("PID", 7, "PIC1-1");
        ini.WriteInt("OC", 9, "PIC1-1");
        ini.WriteString("1", "1,3,0,0,12,Lamp", "PIC1-1");
        ini.WriteInt("PID", 8, "PIC1-3"); // after a picture the file lacks: read, the lost one at its defaults
    }
    CPictureLibraryList list;
    ASSERT_EQ(PictureLibraryFiles().ReadPictureDat(folder.Path().c_str(), list), 1);
    ASSERT_EQ(list.m_Libraries.GetSize(), 1) << "libraries 2 and 3 are not in the file";
    const CPictureLibrary& library = *list.GetLibrary(0);
    ASSERT_EQ(library.m_Pictures.GetSize(), 3);
    EXPECT_EQ(static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(0))->m_References.GetSize(), 1);
    EXPECT_EQ(static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(1))->m_PictureNumber, 0);
    EXPECT_EQ(static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(2))->m_PictureNumber, 8);
}

TEST(PictureLibraryFiles, ScreenKindCodes)
{
    const struct
    {
        int32_t kind, code, back;
    } cases[] = {{0, 1, 0}, {1, 7, 1}, {-1, 0, -1}, {2, 0, -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(PictureLibraryFiles::EncodeScreenKind(c.kind), c.code) << c.kind;
        EXPECT_EQ(PictureLibraryFiles::DecodeScreenKind(c.code), c.back) << c.kind;
    }
}

TEST(PictureLibraryFiles, AWriteThatCannotFinishKeepsTheOldFile)
{
    ServiceDoubles services;
    MessageBoxAnswerer boxes;
    TempFolder folder;
    folder.Write("Picture.dat", "old");
    CreateDirectoryA(folder.File("Picture.dat.new").c_str(), nullptr); // nothing can be written beside it
    CPictureLibraryList list;
    FillList(list);
    EXPECT_EQ(PictureLibraryFiles().WritePictureDat(folder.Path().c_str(), list), 0);
    EXPECT_EQ(TempFolder::Read(folder.File("Picture.dat")), "old");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_DISK_FULL)));
    EXPECT_NE(boxes.Last().type & MB_ICONERROR, 0u);

    EXPECT_EQ(PictureLibraryFiles().WritePictureDat((folder.Path() + "missing\\").c_str(), list), 0);
    EXPECT_EQ(boxes.Count(), 2u);
}

TEST(PictureLibraryFiles, TheLoadRequestReadsTheLibraryScreensFileInsideItsScope)
{
    ServiceDoubles services;
    TempFolder project, library;
    services.m_projects.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_FOLDER)
                return 0;
            *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
            return 1;
        });
    CPictureLibraryList one, two;
    FillList(two);
    two.m_Libraries.DeleteAt(1);
    FillList(one);
    ASSERT_EQ(PictureLibraryFiles().WritePictureDat(project.Path().c_str(), one), 1);
    ASSERT_EQ(PictureLibraryFiles().WritePictureDat(library.Path().c_str(), two), 1);

    CSerializerWnd window(Seva470Build());
    ASSERT_EQ(window.Initialize(), 1);
    services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    auto load = [](CPictureLibraryList& list)
    { return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&list)); };
    CPictureLibraryList fromProject, fromLibrary, afterwards;
    EXPECT_EQ(load(fromProject), 1);
    EXPECT_EQ(fromProject.m_Libraries.GetSize(), 2);
    ProjectSettings scope;
    scope.m_ProjectFolder = library.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2, reinterpret_cast<LPARAM>(&scope)), 1);
    EXPECT_EQ(load(fromLibrary), 1);
    EXPECT_EQ(fromLibrary.m_Libraries.GetSize(), 1);
    SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0);
    EXPECT_EQ(load(afterwards), 1);
    EXPECT_EQ(afterwards.m_Libraries.GetSize(), 2);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, 0), 0);
    services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
}
