// The picture containers built from the picture manager's libraries through the serializer's window:
// the picture and card containers byte for byte as their layout tables give them, their packed copies,
// a vector picture's figure block, repeated numbers, the card container only where the project keeps
// one, and a build that cannot get a picture's data keeping the old files (1033, 1095); and the readers:
// the folder import (1094), the card listing (1032) and the transfer package's container, each
// reading the whole container before it makes a figure or hands a file on, so that a damaged one (any
// seeded mutant of a container of every record kind) adds, makes and stores nothing.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "CStringArray.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/ObjectFileRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "ExpectedBytes.h"
#include "FigureLibraryDouble.h"
#include "Format470/Serializer470Builds.h"
#include "MessageBoxAnswerer.h"
#include "ObjectsFileBytes.h"
#include "PictureLibraryRows.h"
#include "Records/Values/CPictureLibraryList.h"
#include "RecordingWindow.h"
#include "Service/CSerializerWnd.h"
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace PictureContainerTests
{
using PictureLibraryRows::GoldenPictures;
using PictureLibraryRows::PictureRow;

// The 12 bytes in front of a bitmap's data inside a record: length 4, width 2, height 2,
// compressed 1, mark 1, format 2. `length` counts the data alone, so a record's payload size is
// this header plus the data: 12 + 5 = 17 for the first golden picture. The format number is not
// the file type an entry holds: a .bmp has 2 here and type 1 in the list, a .jpg 3 and 4.
std::string PictureHeader(uint32_t length, int width, int height, int compressed, int mark, int format)
{
    return ExpectedBytes().U32(length).I16(width).I16(height).U8(compressed).U8(mark).I16(format).Bytes();
}

// Numbers written out by hand, so the expectation does not depend on the code that writes or reads
// containers. The first word is where the records begin: 12 bytes of head plus three index entries
// of 8 give 36. Index offsets count from there, not from the start of the file.
std::string GoldenContainer()
{
    // A record is next-record offset 4, payload size 4, payload, key word 4 and two names, each
    // ended by a zero and padded to four bytes. The first is 4 + 4 + 17 + 4 + 12 + 8 = 49, the
    // card's 4 + 4 + 0 + 4 + 12 + 8 = 32 and the third 50, which gives the running offsets 49, 81
    // and 131. Changing a name or its data moves all the later ones.
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .I16(3).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(49)
        .I16(7).U8(0).U8(1).U32(81)
        // 3: 12 + payload 17 + "Logo.jpg" 12 + "Pumps" 8
        .U32(49).U32(17).Raw(PictureHeader(5, 2, 2, 0, 255, 3)).Raw("\xFF\xD8jpg").U32(0)
        .PaddedText("Logo.jpg").PaddedText("Pumps")
        // 5, on the card: no payload
        .U32(81).U32(0).U32(0).PaddedText("Card.bmp").PaddedText("Cards")
        // 7, keyed: the key-colour word
        .U32(131).U32(18).Raw(PictureHeader(6, 4, 2, 0, 255, 2)).Raw("BMpump").U32(0xF83F)
        .PaddedText("Pump.bmp").PaddedText("Pumps")
        .Bytes();
}

using PictureLibraryRows::GoldenCardContainer;

// What the database double answers for each extension message. With the project name "Plant" these
// give the four files the tests look for: Plant.pcn and Plant.pcd, and their packed copies
// Plant.pcz and Plant.pdz.
const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pcn"},
                                                 {WM_PDB_GET_CARD_CONTAINER_EXTENSION, "pcd"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"},
                                                 {WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, "pdz"}};

// Runs a real serializer window between doubles of the picture manager, the project database and
// the project manager, all reached through the slot table. A test changes the members the scripts
// read, sends a message and compares the files left in the temporary project folder.
class PictureContainers : public ::testing::Test
{
protected:
    PictureContainers()
    {
        // The scripts capture `this` and read the members when a message arrives, so a test may
        // change m_pictures, m_cardFlag or m_withoutData between two saves and the next one sees
        // the new values.
        m_pictureManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                                   { return AnswerPictures(message, wParam, lParam); });
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto extension = kExtensions.find(message);
                // The branches that fill lParam fall through to the 1 below; an unknown message
                // answers 0 and leaves lParam untouched.
                if (extension != kExtensions.end())
                    *reinterpret_cast<CString*>(lParam) = extension->second;
                else if (message == WM_PDB_RGB_TO_COLOUR) // the colour numbers of ServiceDoubles
                    *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) & 0xFF;
                else if (message == WM_PDB_COLOUR_TO_RGB)
                    *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) * 0x010101u;
                else if (message == WM_PDB_GET_VERSION)
                    *reinterpret_cast<float*>(lParam) = 4.7f;
                else
                    return 0;
                return 1;
            });
        m_services.m_projects.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Here wParam carries a path rather than lParam. The path is kept for the test to
                // compare, and the answer is 1 just when the caller also passed something in
                // lParam.
                if (message == WM_PM_READ_OTHER_PROJECT_SETTINGS)
                {
                    m_settingsReadFrom.push_back(static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam)));
                    return lParam != 0 ? 1 : 0;
                }
                if (message == WM_PM_GET_PROJECT_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
                else if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "Plant";
                else if (message == WM_PM_GET_FLAG_32)
                    *reinterpret_cast<int32_t*>(lParam) = m_cardFlag;
                else
                    return 0;
                return 1;
            });
        auto& table = m_services.m_process.Table();
        // The picture manager and the database are in their slots before Initialize runs. The
        // serializer's own slot comes last, because its window handle is read from m_window after
        // Initialize.
        table.RegisterSlot(SLOT_PICTURE_MANAGER, m_pictureManager.Handle());
        table.RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        EXPECT_EQ(m_window.Initialize(), 1);
        table.RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
    }
    ~PictureContainers() override
    {
        // The slot is emptied before the window goes, so the table does not keep the handle of a
        // destroyed window. Destroying the window here, in the body, also ends it while the
        // members that the scripts read still exist.
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window.DestroyWindow();
    }

    // Plays the picture manager: one message fills the caller's list from m_pictures, the other
    // gives the data of one picture. With m_withoutData set the list still arrives but each data
    // request fails, which stops a build halfway rather than at its start.
    LRESULT AnswerPictures(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PIC_GET_LIBRARY_LIST)
        {
            PictureLibraryRows::FillList(*reinterpret_cast<CPictureLibraryList*>(lParam), m_pictures, m_vectorLine);
            return 1;
        }
        if (message != WM_PIC_GET_PICTURE_DATA || m_withoutData)
            return 0;
        return PictureLibraryRows::AnswerPictureData(m_pictures, wParam, lParam);
    }

    // The list sent along is empty, yet the containers come out filled: their pictures are those
    // the picture manager's script answers, so a test sets m_pictures and not this list.
    LRESULT Save()
    {
        CPictureLibraryList forPictureDat;
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&forPictureDat));
    }
    // Expands into one fixed file that each call overwrites and returns its bytes. It uses EXPECT
    // because an ASSERT of the test library can't be used in a function that returns a value;
    // after a failure the comparison at the caller fails too.
    std::string Unpacked(const std::string& packed)
    {
        const std::string target = m_project.File("unpacked.bin");
        EXPECT_EQ(CPictureLibraryCodec().ExpandFile(packed.c_str(), target.c_str()), 1) << packed;
        return TempFolder::Read(target);
    }
    bool Exists(const std::string& path) const { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    // The declaration order matters: m_figures is built from m_services.m_process, so m_services
    // must come first, and m_window is destroyed before the doubles it talks to.
    ServiceDoubles m_services;
    FigureLibraryDouble m_figures{m_services.m_process};
    RecordingWindow m_pictureManager;
    RecordingWindow m_database;
    MessageBoxAnswerer m_boxes;
    TempFolder m_project;
    CSerializerWnd m_window{Seva470Build()};
    std::vector<PictureRow> m_pictures = GoldenPictures();
    // The answer to WM_PM_GET_FLAG_32. At 1 a save also writes the card container and its packed
    // copy; at 0 it removes the ones already there.
    int32_t m_cardFlag = 1;
    // The paths received with WM_PM_READ_OTHER_PROJECT_SETTINGS, in order of arrival.
    std::vector<std::string> m_settingsReadFrom;
    bool m_withoutData = false;
    // The figure reference put into the library list for a vector picture; 0 while a test has
    // none. It must be set before Save, since the list is filled during the save.
    uint32_t m_vectorLine = 0;
};

TEST_F(PictureContainers, BothContainersAndTheirPackedCopiesFollowTheirLayouts)
{
    ASSERT_EQ(Save(), 1);
    EXPECT_TRUE(Exists(m_project.File("Picture.dat")));
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")), GoldenContainer());
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcd")), GoldenCardContainer());
    EXPECT_EQ(Unpacked(m_project.File("Plant.pcz")), GoldenContainer());
    EXPECT_EQ(Unpacked(m_project.File("Plant.pdz")), GoldenCardContainer());
    // Three pictures give three requests: pictures 3 and 7 for the picture container and picture 5
    // for the card container, as its record in the first one has no payload.
    EXPECT_EQ(m_pictureManager.Count(WM_PIC_GET_PICTURE_DATA), 3) << "the card picture's data goes to the card";
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The golden pictures still include the one on the card. It keeps its entry and empty record in
// Plant.pcn, but its data is not asked for, so the requests drop from three to two.
TEST_F(PictureContainers, WithoutTheCardFlagNoCardContainerIsLeft)
{
    m_cardFlag = 0;
    // Files from an earlier save with the flag set must be deleted and not just left unwritten, or
    // the project would keep a card container that no longer matches its pictures.
    m_project.Write("Plant.pcd", "stale");
    m_project.Write("Plant.pdz", "stale");
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")), GoldenContainer());
    EXPECT_FALSE(Exists(m_project.File("Plant.pcd")));
    EXPECT_FALSE(Exists(m_project.File("Plant.pdz")));
    EXPECT_EQ(m_pictureManager.Count(WM_PIC_GET_PICTURE_DATA), 2);
}

TEST_F(PictureContainers, EmptyLibrariesAndRepeatedNumbers)
{
    m_pictures.clear();
    ASSERT_EQ(Save(), 1);
    // Without pictures just the head is left, and the records' offset is the head's own 12.
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")),
              ExpectedBytes().U32(12).U32(0x12345678).U16(9).U16(0).Bytes());
    // The packed copies by the codec's groups: literals with bit 7 set, a run of two more zeros as
    // 0x42, fillers, and the flag byte 0x80 closing each group of seven.
    const auto packedHead = [](uint8_t version)
    {
        // The head 0C 00 00 00 78 56 34 12 becomes 8C, 80, the run 42 and then F8 D6 B4 92: seven
        // codes, closed by a flag byte. The rest, 09 00 00 00, needs three codes, so four fillers
        // complete the second group. The card container differs only in its version: 23 gives 0x97
        // where 9 gives 0x89.
        return ExpectedBytes()
            .U8(0x8C).U8(0x80).U8(0x42).U8(0xF8).U8(0xD6).U8(0xB4).U8(0x92).U8(0x80)
            .U8(0x80 | version).U8(0x80).U8(0x42).U8(0).U8(0).U8(0).U8(0).U8(0x80)
            .Bytes();
    };
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcz")), packedHead(9));
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pdz")), packedHead(23));

    // Two pictures of one number: two entries, both for the one found later.
    m_cardFlag = 0;
    // Both rows have number 2, so the data is looked up by a number that is not unique. The later
    // row wins for both entries: "CD" and "Late.bmp" appear twice and "AB" nowhere. The number of
    // entries is not reduced.
    m_pictures = {{2, "Early", 1, 1, 1, 0, "AB", "L"}, {2, "Late", 1, 1, 1, 0, "CD", "L"}};
    ASSERT_EQ(Save(), 1);
    // After the next-record offset and the payload size: the payload, the key word and the names.
    const std::string body = ExpectedBytes().Raw(PictureHeader(2, 1, 1, 0, 255, 2)).Raw("CD").U32(0)
                                 .PaddedText("Late.bmp").PaddedText("L").Bytes();
    // The body is 14 + 4 + 12 + 4 = 34 bytes, so each record takes 42. The second entry therefore
    // points to 42, and the two next-record offsets are 42 and 84.
    const uint32_t length = static_cast<uint32_t>(8 + body.size());
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")),
              ExpectedBytes()
                  .U32(28).U32(0x12345678).U16(9).U16(0)
                  .I16(2).U8(0).U8(0).U32(0)
                  .I16(2).U8(0).U8(0).U32(length)
                  .U32(length).U32(14).Raw(body)
                  .U32(2 * length).U32(14).Raw(body)
                  .Bytes());
}

TEST_F(PictureContainers, AVectorPictureCarriesItsFigureBlock)
{
    m_cardFlag = 0;
    // The line runs from x 10 to x 30 with both ends counted, which is why the width is 21 in the
    // row below, in the line's record and in the block.
    m_vectorLine = m_figures.Add(Line(10, 20, 30, 20));
    // The row has no data bytes; its content comes from the figure in m_vectorLine. File type 12
    // gives the name its .nmf extension.
    m_pictures = {{4, "Arrow", 12, 21, 1, 0, "", "Shapes"}};
    ASSERT_EQ(Save(), 1);
    // A vector picture has no 12-byte picture header: the payload is the figure block itself, and
    // the payload size is the block's size. The record's length adds 12 for offset, size and key
    // word, 12 for "Arrow.nmf" and 8 for "Shapes".
    const std::string block = Block(LineRecord(10, 20, 21, 1, 0, 0, 20, 0), 1, 21, 1);
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")),
              ExpectedBytes()
                  .U32(20).U32(0x12345678).U16(9).U16(0)
                  .I16(4).U8(0).U8(0).U32(0)
                  .U32(static_cast<uint32_t>(12 + block.size() + 12 + 8)).U32(static_cast<uint32_t>(block.size()))
                  .Raw(block).U32(0).PaddedText("Arrow.nmf").PaddedText("Shapes")
                  .Bytes());
    EXPECT_EQ(m_figures.m_window.Count(WM_SE_GET_TYPE_CODE), 1) << "the figures of a picture are copies";
    // The temporary file in LIB must not outlast the save.
    EXPECT_FALSE(Exists(m_project.File("LIB\\nmftempdata.tmp")));
}

TEST_F(PictureContainers, ABuildWithoutAPicturesDataStopsAndKeepsTheOldFiles)
{
    // Old content in both files lets the test tell a kept file from one that was emptied, half
    // written or packed again.
    m_project.Write("Plant.pcn", "old");
    m_project.Write("Plant.pcz", "old packed");
    m_withoutData = true;
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")), "old");
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcz")), "old packed") << "no stale container is packed";
    // Replaces the fixture's script for the rest of this test. Now the list request fails as well,
    // so the build ends one step earlier than with m_withoutData and must leave the old container
    // alone in the same way.
    m_pictureManager.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    EXPECT_EQ(Save(), 0) << "no libraries from the picture manager";
    EXPECT_EQ(TempFolder::Read(m_project.File("Plant.pcn")), "old");
}

// An export names its files PROJECT, whatever the project is called, and puts them in the folder
// given in wParam. m_cardFlag is still 1 here, so it is the export itself and not the flag that
// leaves the card container out.
TEST_F(PictureContainers, AnExportWritesTheFoldersProjectContainerAndNoCardContainer)
{
    TempFolder target;
    // A packed card container already in the target folder has to disappear, since the export
    // writes none that could replace it.
    target.Write("PROJECT.pdz", "stale");
    CString folder = target.Path().c_str();
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_PICTURES, reinterpret_cast<WPARAM>(&folder), 0), 1);
    EXPECT_EQ(TempFolder::Read(target.File("PROJECT.pcn")), GoldenContainer());
    EXPECT_EQ(Unpacked(target.File("PROJECT.pcz")), GoldenContainer());
    EXPECT_FALSE(Exists(target.File("PROJECT.pcd")));
    EXPECT_FALSE(Exists(target.File("PROJECT.pdz")));
    EXPECT_FALSE(Exists(m_project.File("Plant.pcn"))) << "the project's files are not touched";
    // A request without a folder is refused with 0.
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_PICTURES, 0, 0), 0);
}

// The bytes a save writes for the arrow, with a file name of the caller's choice. The 12 in the
// record's length stands for the padded name, so the offset is right just for names of 8 to 11
// characters.
std::string VectorContainer(const std::string& fileName)
{
    const std::string block = Block(LineRecord(10, 20, 21, 1, 0, 0, 20, 0), 1, 21, 1);
    return ExpectedBytes()
        .U32(20).U32(0x12345678).U16(9).U16(0)
        .I16(4).U8(0).U8(0).U32(0)
        .U32(static_cast<uint32_t>(12 + block.size() + 12 + 8)).U32(static_cast<uint32_t>(block.size()))
        .Raw(block).U32(0).PaddedText(fileName.c_str()).PaddedText("Shapes")
        .Bytes();
}

// Casts the stored pointer to the picture entry without checking either index, so the caller has
// to know that the library and the picture exist.
const CPictureEntry& PictureAt(const CPictureLibraryList& list, int library, int picture)
{
    return *static_cast<const CPictureEntry*>(list.GetLibrary(library)->m_Pictures.GetAt(picture));
}

TEST_F(PictureContainers, AFolderImportRebuildsTheLibrariesOfItsContainer)
{
    TempFolder source;
    source.Write("PROJECT.pcn", GoldenContainer());
    CString folder = source.Path().c_str();
    CPictureLibraryList list;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&list)),
              1);
    // Each library stands where its first picture is, in index order.
    ASSERT_EQ(list.m_Libraries.GetSize(), 2);
    EXPECT_STREQ(list.GetLibrary(0)->m_LibraryName, "Pumps");
    EXPECT_STREQ(list.GetLibrary(1)->m_LibraryName, "Cards");
    ASSERT_EQ(list.GetLibrary(0)->m_Pictures.GetSize(), 2);
    // Names lose their extension, which becomes the file type, and the key flag comes from the
    // index entry. The card picture has no payload to take a header from, so its type, sizes and
    // data size stay 0, and its flag tells that the data is elsewhere.
    const struct
    {
        int library, index;
        int32_t number;
        const char* name;
        int32_t type, width, height, size, keyFlag;
        uint32_t flags;
    } expected[] = {{0, 0, 3, "Logo", 4, 2, 2, 5, 0, 0},
                    {0, 1, 7, "Pump", 1, 4, 2, 6, 1, 0},
                    {1, 0, 5, "Card", 0, 0, 0, 0, 0, PictureEntryBase::kStoredInConfiguration}};
    for (const auto& e : expected)
    {
        const CPictureEntry& picture = PictureAt(list, e.library, e.index);
        EXPECT_EQ(picture.m_PictureNumber, e.number) << e.name;
        EXPECT_STREQ(picture.m_PictureName, e.name);
        EXPECT_EQ(picture.m_FileType, e.type) << e.name;
        EXPECT_EQ(picture.m_Width, e.width) << e.name;
        EXPECT_EQ(picture.m_Height, e.height) << e.name;
        EXPECT_EQ(picture.m_DataSize, e.size) << e.name;
        EXPECT_EQ(picture.m_KeyColourFlag, e.keyFlag) << e.name;
        EXPECT_EQ(picture.m_Flags, e.flags) << e.name;
        EXPECT_STREQ(picture.m_LibraryName, list.GetLibrary(e.library)->m_LibraryName);
    }
    // The import creates the LIB folder even when no picture in the container is a vector one.
    EXPECT_NE(GetFileAttributesA(source.File("LIB").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PictureContainers, TheCardListingNamesTheFilesOfTheCardPictures)
{
    const std::string path = m_project.Write("Plant.pcn", GoldenContainer());
    CString container = path.c_str();
    CStringArray names;
    // The listing replaces what the array held, so an old name must not survive beside the new
    // ones.
    names.Add("left over");
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&container),
                         reinterpret_cast<LPARAM>(&names)),
              1);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_STREQ(names[0], "Card.bmp");

    // A container that does not exist counts as one without card pictures: the answer is 1, the
    // array is emptied and no message box appears. A damaged container, in contrast, answers 0.
    CString missing = m_project.File("None.pcn").c_str();
    names.Add("left over");
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&missing),
                         reinterpret_cast<LPARAM>(&names)),
              1);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(PictureContainers, ADamagedContainerOrANameLeavingItsFolderAddsNothing)
{
    // Each case changes one thing in a container that otherwise reads, so a refusal can be put
    // down to that change. The whole file is 36 + 131 = 167 bytes.
    const std::string good = GoldenContainer();
    std::string dataOffsetPastEnd = good;
    // The second byte of the records' offset: 36 becomes 0x1024, or 4132, far behind the 167
    // bytes.
    dataOffsetPastEnd[1] = 0x10;
    std::string payloadPastEnd = good;
    payloadPastEnd[36 + 4 + 1] = 0x10; // the first record's payload size
    std::string lengthPastPayload = good;
    // The first picture's data starts at byte 56, so 90 bytes would still end at 146, inside the
    // file. Only a comparison with the payload, which has 17 - 12 = 5 bytes left for data, finds
    // this one.
    lengthPastPayload[36 + 8] = 90; // the first picture's data length
    std::string outside = good;
    // Both replacement names have eight characters like the names they replace. Sizes, padding and
    // offsets stay right, and the name is the only thing left to refuse.
    outside.replace(good.find("Logo.jpg"), 8, "..\\x.jpg");
    std::string drive = good;
    drive.replace(good.find("Card.bmp"), 8, "C:ab.bmp");
    const struct
    {
        const char* what;
        // The cuts fall inside the 12-byte head, inside the index that ends at 36, and at 100,
        // within the card picture's record (85 to 117). In the last case the first record is
        // complete, yet its picture must not be added either.
        std::string bytes;
    } cases[] = {
        {"cut in its head", good.substr(0, 10)},
        {"cut in its index", good.substr(0, 30)},
        {"cut in a record", good.substr(0, 100)},
        {"an index past the end", dataOffsetPastEnd},
        {"a payload past the end", payloadPastEnd},
        {"data longer than its payload", lengthPastPayload},
        {"a name leaving the folder", outside},
        {"a name with a drive", drive},
    };
    for (const auto& c : cases)
    {
        // A folder of its own for each case, so no file from one case can influence the next.
        TempFolder source;
        source.Write("PROJECT.pcn", c.bytes);
        CString folder = source.Path().c_str();
        CPictureLibraryList list;
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                             reinterpret_cast<LPARAM>(&list)),
                  0)
            << c.what;
        EXPECT_EQ(list.m_Libraries.GetSize(), 0) << c.what;
        CString container = source.File("PROJECT.pcn").c_str();
        CStringArray names;
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&container),
                             reinterpret_cast<LPARAM>(&names)),
                  0)
            << c.what;
        EXPECT_EQ(names.GetSize(), 0) << c.what;
    }
}

TEST_F(PictureContainers, AnImportedVectorPictureKeepsItsFiguresAndIsWrittenAsAnObjectsFile)
{
    // Writing the arrow as an objects file goes through the serializer in this slot, so the slot
    // has to be filled while the import runs.
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_window.GetSafeHwnd());
    TempFolder source;
    source.Write("PROJECT.pcn", VectorContainer("Arrow.nmf"));
    CString folder = source.Path().c_str();
    CPictureLibraryList list;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                         reinterpret_cast<LPARAM>(&list)),
              1);
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
    ASSERT_EQ(list.m_Libraries.GetSize(), 1);
    const CPictureEntry& arrow = PictureAt(list, 0, 0);
    EXPECT_STREQ(arrow.m_PictureName, "Arrow");
    EXPECT_EQ(arrow.m_FileType, 12);
    // The checks below go through this pointer, so a null must end the test here.
    ASSERT_NE(arrow.m_ObjectRecord, nullptr);
    ASSERT_EQ(arrow.m_ObjectRecord->m_Objects.GetItemCount(), 1);
    EXPECT_EQ(m_figures.m_window.Count(WM_SE_CREATE_FIGURE_FROM_RECORD), 1) << "a figure copy";
    // The figure arrives at the block's corner and is written from there.
    const std::string path = source.File("LIB\\Arrow.nmf");
    EXPECT_EQ(TempFolder::Read(path), StandAlone(Block(LineRecord(0, 0, 21, 1, 0, 0, 20, 0), 1, 21, 1), path));
}

// A container of two bitmaps: "Dot.BMP" whole (its file header gives 10 bytes) and "Bar.bmp" packed,
// three bytes wide and two rows high, its rows rounded to four bytes.
std::string RasterContainer(TempFolder& folder, const std::string& dotData)
{
    // The length 8 is needed because the text contains zeros; without it the string would end
    // after "ABC". Each row is three pixels and one filling zero.
    const std::string rowsPath = folder.Write("rows.bin", std::string("ABC\0DEF\0", 8));
    EXPECT_EQ(CPictureLibraryCodec().CompressFile(rowsPath.c_str(), folder.File("rows.pck").c_str()), 1);
    const std::string packed = TempFolder::Read(folder.File("rows.pck"));
    // The first record's length and so the second one's offset: offset and size 8, header 12, the
    // data, key word 4, "Dot.BMP" 8 and "L" 4. With 10 bytes of data that is 46.
    const uint32_t first = static_cast<uint32_t>(8 + 12 + dotData.size() + 4 + 8 + 4);
    return ExpectedBytes()
        .U32(28).U32(0x12345678).U16(9).U16(0)
        .I16(1).U8(0).U8(0).U32(0)
        .I16(2).U8(0).U8(0).U32(first)
        .U32(first).U32(static_cast<uint32_t>(12 + dotData.size()))
        .Raw(PictureHeader(static_cast<uint32_t>(dotData.size()), 10, 1, 0, 255, 2)).Raw(dotData).U32(0)
        .PaddedText("Dot.BMP").PaddedText("L")
        .U32(0).U32(static_cast<uint32_t>(12 + packed.size()))
        .Raw(PictureHeader(static_cast<uint32_t>(packed.size()), 3, 2, 1, 255, 2)).Raw(packed).U32(0)
        .PaddedText("Bar.bmp").PaddedText("L")
        .Bytes();
}

// Goes through PictureLibraryFiles directly instead of a window message. Three readings follow one
// another: a packed package that succeeds, the same container with a picture manager that refuses,
// and a bitmap with a wrong size in its header.
TEST_F(PictureContainers, ThePackageContainerHandsEachPictureFileToThePictureManager)
{
    std::vector<std::pair<std::string, std::string>> stored;
    LRESULT storeAnswer = 1;
    m_pictureManager.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PIC_STORE_PICTURE_FILE)
                return 0;
            const auto& file = *reinterpret_cast<const PictureFileData*>(lParam);
            // The file is recorded before the answer is given, so one that the picture manager
            // then refuses is counted too. The size is passed along because the data contains
            // zeros.
            stored.emplace_back(static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam)),
                                std::string(reinterpret_cast<const char*>(file.m_Data), file.m_Size));
            return storeAnswer;
        });
    // A bitmap file holds its own size in the four bytes after "BM": 2 + 4 + 4 = 10, which agrees
    // with the data.
    const std::string dot = ExpectedBytes().Raw("BM").U32(10).Raw("abcd").Bytes();
    m_project.Write("Plant.pcn", RasterContainer(m_project, dot));
    ASSERT_EQ(CPictureLibraryCodec().CompressFile(m_project.File("Plant.pcn").c_str(),
                                                  m_project.File("Plant.pcz").c_str()),
              1);
    // With the plain container gone, the import has to unpack Plant.pcz itself. That puts
    // Plant.pcn back, and the second reading below uses it.
    DeleteFileA(m_project.File("Plant.pcn").c_str());
    CPictureLibraryList list;
    ASSERT_EQ(PictureLibraryFiles().ImportCompressedContainer(m_project.Path().c_str(), list, "Plant"), 1);
    EXPECT_EQ(m_settingsReadFrom, std::vector<std::string>{m_project.File("Plant.pcz")})
        << "the project manager reads the package's settings from the packed file's name";
    // A packed picture's rows come back in reverse order; a whole bitmap as it is.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {m_project.File("LIB\\Dot.BMP"), dot}, {m_project.File("LIB\\Bar.bmp"), std::string("DEF\0ABC\0", 8)}};
    EXPECT_EQ(stored, expected);
    ASSERT_EQ(list.m_Libraries.GetSize(), 1);
    EXPECT_EQ(PictureAt(list, 0, 0).m_FileType, 1) << "the extension in capitals";
    EXPECT_STREQ(PictureAt(list, 0, 0).m_PictureName, "Dot");
    // The entry keeps the mark that its data was packed in the container, although the picture
    // manager received the unpacked rows.
    EXPECT_EQ(PictureAt(list, 0, 1).m_Flags, PictureEntryBase::kCompressed);
    EXPECT_FALSE(Exists(m_project.File("TempCompressed.sbp")));
    EXPECT_FALSE(Exists(m_project.File("TempDeCompressed.sbp")));

    // A file the picture manager does not store ends the reading; what was read stays.
    stored.clear();
    // The first file is refused, so "Bar.bmp" is never offered. "Dot" is in the list by then and
    // stays there, and the user gets one message about the full disk.
    storeAnswer = 0;
    CPictureLibraryList partly;
    EXPECT_EQ(PictureLibraryFiles().ReadPictureContainer(m_project.Path().c_str(),
                                                         m_project.File("Plant.pcn").c_str(), partly),
              0);
    EXPECT_EQ(stored.size(), 1u);
    ASSERT_EQ(partly.m_Libraries.GetSize(), 1);
    EXPECT_EQ(partly.GetLibrary(0)->m_Pictures.GetSize(), 1);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_DISK_FULL)));

    // A bitmap whose own header claims more than its data hands nothing over.
    stored.clear();
    // The picture manager accepts files again, so the refusal can only come from the reader: the
    // header claims 4000 bytes where the data has 10. The check comes before any file is handed
    // over.
    storeAnswer = 1;
    m_project.Write("Long.pcn", RasterContainer(m_project, ExpectedBytes().Raw("BM").U32(4000).Raw("abcd").Bytes()));
    CPictureLibraryList refused;
    EXPECT_EQ(PictureLibraryFiles().ReadPictureContainer(m_project.Path().c_str(),
                                                         m_project.File("Long.pcn").c_str(), refused),
              0);
    EXPECT_TRUE(stored.empty());
}

// The figure block of the arrow: one line, 21 wide.
std::string ArrowBlock()
{
    return Block(LineRecord(10, 20, 21, 1, 0, 0, 20, 0), 1, 21, 1);
}

// A container of every record kind: the vector arrow, a whole bitmap, a picture on the card and a
// packed bitmap, in three libraries; the readers use neither the index offsets nor the next-record
// offsets, which stay 0.
std::string EveryKindContainer(TempFolder& folder, const std::string& dotName = "Dot.bmp")
{
    const std::string rowsPath = folder.Write("rows.bin", std::string("ABC\0DEF\0", 8));
    EXPECT_EQ(CPictureLibraryCodec().CompressFile(rowsPath.c_str(), folder.File("rows.pck").c_str()), 1);
    const std::string packed = TempFolder::Read(folder.File("rows.pck"));
    const std::string dot = ExpectedBytes().Raw("BM").U32(10).Raw("abcd").Bytes();
    const std::string block = ArrowBlock();
    // The arrow comes first, so damage in a later record is met after its figure block has been
    // read; a reader that made figures as it went would leave one behind. The records begin at 12
    // + 4 * 8 = 44. `dotName` puts a bad name into the second record.
    return ExpectedBytes()
        .U32(44).U32(0x12345678).U16(9).U16(0)
        .I16(4).U8(0).U8(0).U32(0)
        .I16(1).U8(0).U8(0).U32(0)
        .I16(5).U8(1).U8(0).U32(0)
        .I16(2).U8(0).U8(0).U32(0)
        .U32(0).U32(static_cast<uint32_t>(block.size())).Raw(block).U32(0)
        .PaddedText("Arrow.nmf").PaddedText("Shapes")
        .U32(0).U32(static_cast<uint32_t>(12 + dot.size())).Raw(PictureHeader(10, 10, 1, 0, 255, 2)).Raw(dot)
        .U32(0).PaddedText(dotName.c_str()).PaddedText("L")
        .U32(0).U32(0).U32(0).PaddedText("Card.bmp").PaddedText("Cards")
        .U32(0).U32(static_cast<uint32_t>(12 + packed.size()))
        .Raw(PictureHeader(static_cast<uint32_t>(packed.size()), 3, 2, 1, 255, 2)).Raw(packed).U32(0)
        .PaddedText("Bar.bmp").PaddedText("L")
        .Bytes();
}

// The readers of a container through the serializer's window with the current serializer in its slot
// (vector pictures are written as objects files) and a picture manager that stores every file.
class PictureContainerReaders : public PictureContainers
{
protected:
    PictureContainerReaders()
    {
        m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_window.GetSafeHwnd());
        // Replaces the script that the base class has just set. Library lists and picture data are
        // no longer answered, so these tests can read containers but not save them.
        m_pictureManager.SetScript(
            [this](UINT message, WPARAM, LPARAM) -> LRESULT
            {
                if (message != WM_PIC_STORE_PICTURE_FILE)
                    return 0;
                ++m_stored;
                return 1;
            });
    }
    ~PictureContainerReaders() override
    {
        // Runs before the base class's destructor, which destroys the window this slot still
        // points to.
        m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
    }

    // The import by window message from its own folder. Each call overwrites PROJECT.pcn, while
    // the contents of LIB stay until EmptyPictureFolders is called.
    LRESULT Import(const std::string& bytes, CPictureLibraryList& list)
    {
        m_source.Write("PROJECT.pcn", bytes);
        CString folder = m_source.Path().c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_PICTURES, reinterpret_cast<WPARAM>(&folder),
                          reinterpret_cast<LPARAM>(&list));
    }
    LRESULT ReadPackage(const std::string& bytes, CPictureLibraryList& list)
    {
        const std::string path = m_project.Write("Package.pcn", bytes);
        return PictureLibraryFiles().ReadPictureContainer(m_project.Path().c_str(), path.c_str(), list);
    }
    LRESULT ListCard(const std::string& bytes, CStringArray& names)
    {
        CString path = m_project.Write("Card.pcn", bytes).c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&path),
                          reinterpret_cast<LPARAM>(&names));
    }

    // A running total over the whole test, so a single reading is measured by the difference
    // before and after it.
    size_t Made() const { return m_figures.CreatedReferences().size(); }
    // Counts the figures held by the vector pictures of a list; a picture without an object record
    // adds nothing. Compared with the growth of Made, it shows whether a reader made a figure that
    // no list owns.
    static size_t FiguresKept(const CPictureLibraryList& list)
    {
        size_t figures = 0;
        for (int library = 0; library < list.m_Libraries.GetSize(); ++library)
            for (int k = 0; k < list.GetLibrary(library)->m_Pictures.GetSize(); ++k)
            {
                const CPictureEntry& picture = PictureAt(list, library, k);
                if (picture.m_ObjectRecord != nullptr)
                    figures += static_cast<size_t>(picture.m_ObjectRecord->m_Objects.GetItemCount());
            }
        return figures;
    }
    void EmptyPictureFolders()
    {
        // Files left by an earlier container would otherwise be taken for files that a refused one
        // had written.
        for (const std::string& folder : {m_source.File("LIB\\"), m_project.File("LIB\\")})
            for (const std::string& name : TempFolder::FilesIn(folder))
                ::DeleteFileA((folder + name).c_str());
    }

    // Both readers on the bytes: refused, they add, make, store and write nothing; read whole, the
    // figures made are those the list keeps. Either way the container stays as it was.
    LRESULT ReadChecked(const std::string& bytes, const std::string& label)
    {
        EmptyPictureFolders();
        const size_t made = Made();
        const int stored = m_stored;
        CPictureLibraryList imported;
        const LRESULT answer = Import(bytes, imported);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        // A successful import must keep each figure it made, and a refused one must have made
        // none. A figure made and then dropped on the way fails this in both cases.
        EXPECT_EQ(Made() - made, answer == 1 ? FiguresKept(imported) : 0u) << label << ": the import";
        if (answer == 0)
        {
            EXPECT_EQ(imported.m_Libraries.GetSize(), 0) << label;
            EXPECT_TRUE(TempFolder::FilesIn(m_source.File("LIB\\")).empty()) << label;
        }
        EXPECT_EQ(TempFolder::Read(m_source.File("PROJECT.pcn")), bytes) << label;

        const size_t madeBefore = Made();
        CPictureLibraryList package;
        const LRESULT read = ReadPackage(bytes, package);
        // The demand goes one way: what the import refuses the package reader must refuse too, but
        // the package reader may also refuse a container that the import accepts.
        EXPECT_TRUE(answer == 1 || read == 0) << label << ": the package reads what the import refuses";
        EXPECT_EQ(Made() - madeBefore, read == 1 ? FiguresKept(package) : 0u) << label << ": the package";
        if (read == 0)
        {
            EXPECT_EQ(package.m_Libraries.GetSize(), 0) << label;
            // `stored` was taken before the import, so this covers both readers: neither may have
            // handed over a file by the time the package is refused.
            EXPECT_EQ(m_stored, stored) << label << ": a file stored from a refused container";
            EXPECT_TRUE(TempFolder::FilesIn(m_project.File("LIB\\")).empty()) << label;
        }
        EXPECT_EQ(TempFolder::Read(m_project.File("Package.pcn")), bytes) << label;
        // The import's answer stands for the container, so a mutant that only the package reader
        // refuses counts as read.
        return answer;
    }

    // The import's folder is separate from m_project, which the package reader uses, so the files
    // each reader writes to LIB can be checked apart.
    TempFolder m_source;
    int m_stored = 0;
};

TEST_F(PictureContainerReaders, ARecordDamagedAfterAVectorPictureLeavesNoFigureMadeOrFileStored)
{
    const std::string golden = EveryKindContainer(m_project);
    ASSERT_EQ(ReadChecked(golden, "golden"), 1);
    EXPECT_EQ(Made(), 2u) << "the arrow, once by each reader";
    // Both files come from the package reader; the import hands none to the picture manager.
    EXPECT_EQ(m_stored, 2) << "the whole bitmap and the packed one";

    const std::string outside = EveryKindContainer(m_project, "..\\Dot.bmp");
    EXPECT_EQ(ReadChecked(outside, "a later name leaving the folder"), 0);
    std::string unreadableFigure = golden;
    const size_t line = golden.find(LineRecord(10, 20, 21, 1, 0, 0, 20, 0));
    // Adding 1 to npos wraps round to 0, so without this check the change would hit the
    // container's first byte and the test would pass for the wrong reason.
    ASSERT_NE(line, std::string::npos);
    unreadableFigure[line + 1] = 99; // no figure kind of that number
    EXPECT_EQ(ReadChecked(unreadableFigure, "a figure record that does not read"), 0);
    // The totals are still those of the golden container, so the two damaged ones added neither a
    // figure nor a stored file.
    EXPECT_EQ(Made(), 2u);
    EXPECT_EQ(m_stored, 2);
}

TEST_F(PictureContainerReaders, TheCardListingReadsAVectorPicturesFiguresWithoutMakingThem)
{
    CStringArray names;
    // The card picture is the third record and the next-record offsets are 0, so the listing
    // reaches it only by reading through the arrow's block and the bitmap.
    ASSERT_EQ(ListCard(EveryKindContainer(m_project), names), 1);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_STREQ(names[0], "Card.bmp");
    EXPECT_EQ(Made(), 0u);
}

TEST_F(PictureContainerReaders, EveryMutantOfAContainerIsReadWholeOrAddsMakesAndStoresNothing)
{
    const std::string golden = EveryKindContainer(m_project);
    // The fixed seed gives the same mutants on each run, so a label from a failure can be found
    // again.
    std::mt19937 random(1094);
    constexpr int kMutants = 300;
    const int refused = RefusedMutants(golden, random, kMutants, "",
                                       [this](const std::string& mutant, const std::string& label)
                                       {
                                           CStringArray names;
                                           const LRESULT listed = ListCard(mutant, names);
                                           // The array is new for each mutant, so a refused
                                           // listing must leave it at size 0.
                                           EXPECT_TRUE(listed == 1 || names.GetSize() == 0) << label;
                                           return ReadChecked(mutant, label);
                                       });
    // After a failed mutant the bounds below would add nothing to the failures already reported.
    if (HasFailure())
        return;
    // The bounds keep the test meaningful. More than 100 of the 300 mutants must be refused, or
    // the changes hardly touch what the readers check; and at least one must be read whole, or the
    // checks for a successful reading would not run on a mutant.
    EXPECT_GT(refused, kMutants / 3);
    EXPECT_LT(refused, kMutants);
}
} // namespace PictureContainerTests
